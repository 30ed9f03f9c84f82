// The replay walks the steps from the start of the edited step's
// calculation. A run of steps shares one set of registers: it ends where the
// next calculation starts afresh. After a run, only a later step that reads a
// changed line can make another run replay, so the rest of a long tape costs
// one look at each step. New texts are gathered and handed back only when
// the whole replay succeeded, so a refusal leaves everything as it was.
#include "tape/tape_steps.h"

#include <algorithm>

#include "tape/tape.h"
#include "tape/tape_csv.h"

namespace tavrel {
namespace {

// Turns a 0-based tape index into the 1-based number users see.
std::string lineNumber(std::size_t line) {
    return "line " + std::to_string(line + 1);
}

}  // namespace

// Splits at double spaces: "12.5     +  kitchen" gives value "12.5", tag "+", body "12.5     +"
// and note "kitchen". A line without a double space is not a value line, and its body is the whole
// line.
LineParts lineParts(std::string_view line) {
    LineParts p;
    p.body = line;
    const std::size_t pad = line.find("  ");
    if (pad == std::string_view::npos) return p;
    p.valueLine = true;
    p.value = line.substr(0, pad);
    const std::size_t tag = line.find_first_not_of(' ', pad);
    // Padding with no tag after it leaves the tag empty, and the readers refuse that.
    if (tag == std::string_view::npos) return p;
    const std::size_t tagEnd = line.find("  ", tag);
    p.tag = line.substr(tag, tagEnd == std::string_view::npos ? tagEnd : tagEnd - tag);
    if (tagEnd == std::string_view::npos) return p;
    // The body stops before the note's padding, so a replay compares and rewrites a line without
    // its note.
    p.body = line.substr(0, tagEnd);
    const std::size_t note = line.find_first_not_of(' ', tagEnd);
    if (note != std::string_view::npos) p.note = line.substr(note);
    return p;
}

std::string noteText(std::string_view typed) {
    std::string note;
    std::size_t chars = 0;
    bool blank = false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        // Control characters, DEL and spaces only mark a gap. The gap becomes one space only
        // before a later character, so leading and trailing blanks vanish: " a\t  b " gives "a b".
        if (c < 0x20 || c == 0x7F || c == ' ') {
            blank = !note.empty();
            continue;
        }
        // UTF-8 continuation bytes (10xxxxxx) are not counted, and the limit is checked only at a
        // lead byte, so a multi-byte character is kept or dropped whole. A pending space counts
        // toward kNoteLimit.
        const bool starts = (c & 0xC0) != 0x80;
        if (starts && chars + (blank ? 1 : 0) >= kNoteLimit) break;
        if (blank && starts) {
            note += ' ';
            ++chars;
            blank = false;
        }
        note += static_cast<char>(c);
        if (starts) ++chars;
    }
    return note;
}

// The two spaces let lineParts read the note as a note; an empty note leaves the body unchanged.
std::string withNote(std::string_view body, std::string_view note) {
    std::string line(body);
    if (!note.empty()) {
        line += "  ";
        line += note;
    }
    return line;
}

std::optional<std::size_t> TapeSteps::indexAt(std::size_t line) const {
    // lower_bound relies on steps_ being ordered by line; only an exact line match counts.
    const auto it = std::lower_bound(steps_.begin(), steps_.end(), line,
                                     [](const TapeStep& s, std::size_t l) { return s.line < l; });
    if (it == steps_.end() || it->line != line) return std::nullopt;
    return static_cast<std::size_t>(it - steps_.begin());
}

const TapeStep* TapeSteps::operandAt(std::size_t line) const {
    const std::optional<std::size_t> i = indexAt(line);
    // Null both for a line without a step and for a barrier, which has no editable operand.
    if (!i || steps_[*i].kind != StepKind::Operator) return nullptr;
    return &steps_[*i];
}

std::size_t TapeSteps::runStart(std::size_t k) const {
    while (k > 0 && steps_[k].start == StepStart::Continues) --k;
    return k;
}

ReplayResult TapeSteps::replace(std::size_t line, const std::string& operand,
                                std::span<const std::string_view> lines, char decimalSeparator,
                                OperandSource source, std::size_t sourceLine) {
    ReplayResult result;
    const std::optional<std::size_t> edited = indexAt(line);
    if (!edited || steps_[*edited].kind != StepKind::Operator) {
        result.refusal = "There is no entry to edit on " + lineNumber(line) + ".";
        return result;
    }
    // Only a typed operand is checked here; a Line source is checked when the replay reads it, and
    // a failure there refuses the edit.
    if (source == OperandSource::Typed && !readableOperand(operand, decimalSeparator)) {
        result.refusal = "\"" + operand + "\" is not a value.";
        return result;
    }

    // The new texts so far, by line; where none, the line as it stands.
    std::vector<std::int32_t> changeAt(lines.size(), -1);
    const auto textOf = [&](std::size_t l) -> std::string_view {
        if (l >= lines.size()) return {};
        return changeAt[l] >= 0 ? std::string_view(result.changes[changeAt[l]].text)
                                : lineParts(lines[l]).body;
    };
    const auto changed = [&](std::size_t l) { return l < lines.size() && changeAt[l] >= 0; };
    // Operands as the replay read them, kept only when it succeeds.
    std::vector<std::pair<std::size_t, std::string>> operands;
    // Clears the gathered changes so a refusal carries no partial edit; steps_ is untouched until
    // the replay has succeeded.
    const auto refuse = [&](std::string why) {
        result.refusal = std::move(why);
        result.changes.clear();
        result.last.reset();
        return result;
    };

    const std::size_t n = steps_.size();
    auto calc = std::make_shared<ReplayCalculator>(decimalSeparator);
    std::size_t k = runStart(*edited);
    // A barrier earlier in the edited step's run means the registers at the edit depend on a value
    // the replay cannot recompute.
    for (std::size_t b = k; b < *edited; ++b)
        if (steps_[b].kind == StepKind::Barrier)
            return refuse("The entry goes on from " + lineNumber(steps_[b].line) + " (" +
                          steps_[b].tag + "), which the tape cannot recompute.");
    bool lastReplayed = false;
    while (k < n) {
        // One run: from its fresh start to the next one.
        calc->reset();
        bool runChanged = false;
        const std::size_t first = k;
        // The first step of a run is taken even if it is marked Continues, which happens when
        // runStart stops at step 0.
        for (; k < n && (k == first || steps_[k].start == StepStart::Continues); ++k) {
            const TapeStep& s = steps_[k];
            if (s.kind == StepKind::Barrier) {
                if (runChanged)
                    return refuse(lineNumber(s.line) + " (" + s.tag +
                                  ") uses a value this edit changes, which the tape cannot "
                                  "recompute.");
                // Nothing before it changed: neither does anything that follows it.
                while (k + 1 < n && steps_[k + 1].start == StepStart::Continues) ++k;
                continue;
            }
            // The first step runs on a freshly reset calculator, so a conversion is applied only
            // to a value carried from earlier in the run.
            if (s.convertedTo && k != first) calc->convert(*s.convertedTo);
            std::string text;
            if (k == *edited)
                text = source == OperandSource::Line
                           ? std::string(lineParts(textOf(sourceLine)).value)
                           : operand;
            else if (s.source == OperandSource::Shown && k != first)
                text = calc->shown();
            else if (s.source == OperandSource::Line)
                text = std::string(lineParts(textOf(s.sourceLine)).value);
            else
                text = s.operand;
            const std::optional<std::string> written = calc->step(text, s.tag, s.applies, s.locked);
            if (!written)
                return refuse(lineNumber(s.line) + " would read \"" + text +
                              "\", which is not a value.");
            // Operands that differ are stored only after the whole replay succeeds.
            if (text != s.operand) operands.emplace_back(k, text);
            std::size_t l = s.line;
            // A step may write several CR-separated lines, starting at its own line. Each line
            // that differs is recorded once, and a later write to the same line overwrites the
            // recorded text. Lines past the tape's end are ignored.
            for (const std::string_view out : splitLines(*written, '\r')) {
                if (l < lines.size() && out != textOf(l)) {
                    if (changeAt[l] >= 0) {
                        result.changes[changeAt[l]].text = out;
                    } else {
                        changeAt[l] = static_cast<std::int32_t>(result.changes.size());
                        result.changes.push_back({l, std::string(out)});
                    }
                    runChanged = true;
                }
                ++l;
            }
            // True only when the tape's last step was replayed, so result.last holds registers
            // that match the tape's end.
            lastReplayed = k + 1 == n;
        }
        // The next run that reads a changed line; none: the replay is done.
        while (k < n && !(steps_[k].kind == StepKind::Operator &&
                          steps_[k].source == OperandSource::Line && changed(steps_[k].sourceLine)))
            ++k;
        if (k == n) break;
        const std::size_t start = runStart(k);
        for (std::size_t b = start; b < k; ++b)
            if (steps_[b].kind == StepKind::Barrier)
                return refuse(lineNumber(steps_[k].line) +
                              " takes a changed value but goes on from " +
                              lineNumber(steps_[b].line) + " (" + steps_[b].tag +
                              "), which the tape cannot recompute.");
        // That step's run is replayed from its fresh start, but only if no barrier lies between
        // that start and the step.
        k = start;
    }

    TapeStep& e = steps_[*edited];
    e.source = source;
    e.sourceLine = sourceLine;
    for (auto& [index, text] : operands) steps_[index].operand = std::move(text);
    if (source == OperandSource::Typed) e.operand = operand;
    // Changes are handed back in tape order.
    std::sort(result.changes.begin(), result.changes.end(),
              [](const LineChange& a, const LineChange& b) { return a.line < b.line; });
    if (lastReplayed) result.last = std::move(calc);
    return result;
}

}  // namespace tavrel
