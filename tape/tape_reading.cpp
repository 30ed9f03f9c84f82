// Plain text is checked line by line: an empty line, a separator, the two
// stamp lines above a separator, a value line whose value reads as a value
// (or is empty, or a failed step's "error"), or a line of a tool's record
// (its title above a value line, its notes below). CSV rows are checked
// field by field and written back into the tape's line forms.
#include "tape/tape_reading.h"

#include <cstdio>
#include <vector>

#include "core/unit_table.h"
#include "tape/tape.h"
#include "tape/tape_csv.h"

namespace tavrel {
namespace {

// The 18-hyphen line that closes each stamp; when steps are read back it also ends a calculation.
constexpr std::string_view kSeparator = "------------------";
// The tag of a line that shows a result: directly under "=" it is read with that step, and
// anywhere else addStepsFromLines takes it as a function's result.
constexpr std::string_view kResultMark = "\u25CA";
// Matched as a prefix of the first line, so a CSV is recognised whether or not it has the trailing
// note column.
constexpr std::string_view kCsvHeader = "date,time,value,tag,number,unit";

// Only these tags make an operator step; any other tag on a value line, apart from the result
// mark, makes a barrier that the replay cannot recompute.
bool isOperator(std::string_view tag) {
    return tag == "+" || tag == "-" || tag == "*" || tag == "\\" || tag == "=";
}

// An empty value and "error" pass without parsing, because a step may leave the value blank or
// fail; any other value must parse as an operand.
bool valueReads(std::string_view value, char decimalSeparator) {
    return value.empty() || value == kErrorValue ||
           readableOperand(std::string(value), decimalSeparator);
}

std::string refusedLine(std::size_t line) {
    return "This is not a tape tavrel wrote: line " + std::to_string(line + 1) + " cannot be read.";
}

// The lines of a file, LF, CRLF or CR ended.
std::vector<std::string_view> fileLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each CR or LF ends a line, but a CR directly followed by LF ends only one: "a\r\nb"
        // gives "a", "b", while "a\n\nb" keeps the empty middle line.
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text after the last line end is a line too; a trailing end adds no empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::optional<std::size_t> firstUnreadableLine(std::span<const std::string_view> lines,
                                               char decimalSeparator) {
    // True from a record's title until the next empty line, so the note lines below a record's
    // values are accepted.
    bool inRecord = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            inRecord = false;
            continue;
        }
        if (line == kSeparator) continue;
        const LineParts p = lineParts(line);
        if (p.valueLine) {
            // A value line needs a tag after its padding and a value that reads.
            if (p.tag.empty() || !valueReads(p.value, decimalSeparator)) return i;
            continue;
        }
        // The stamp's date line stands two lines above a separator and its time line one line
        // above; either position is accepted here.
        const bool stamp = (i + 2 < lines.size() && lines[i + 2] == kSeparator) ||
                           (i + 1 < lines.size() && lines[i + 1] == kSeparator);
        // Any non-value line directly above a value line is taken as a title and opens a record.
        const bool title = i + 1 < lines.size() && lineParts(lines[i + 1]).valueLine;
        if (title) inRecord = true;
        // A line that is none of these, such as free text with an empty line below it, refuses the
        // whole file at this line.
        if (!stamp && !title && !inRecord) return i;
    }
    return std::nullopt;
}

// One CSV record's fields (quotes doubled inside quoted fields); none when malformed.
std::optional<std::vector<std::string>> csvFields(std::string_view row) {
    // Starts with one empty field, so an empty row yields one field and "a," yields two.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < row.size() && row[i + 1] == '"')
                fields.back() += '"', ++i;
            else
                quoted = false;
        } else if (c == '"' && fields.back().empty()) {
            // A quote opens quoting only at the start of a field: a,"b,""c""",d yields a, then
            // b,"c", then d.
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '"') {
            // A quote inside an unquoted field makes the row malformed; so does a quote left open
            // at the end.
            return std::nullopt;
        } else {
            fields.back() += c;
        }
    }
    if (quoted) return std::nullopt;
    return fields;
}

// "2026-12-11" and "18:02:08" back into the stamp's own forms.
std::optional<LocalDateTime> isoStamp(const std::string& date, const std::string& time) {
    LocalDateTime t;
    char end = 0;
    // The trailing %c makes any text after the last number raise the count to 4, so "2026-12-11x"
    // is refused; exactly 3 conversions means the whole form matched.
    if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &t.year, &t.month, &t.day, &end) != 3 ||
        std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &t.hour, &t.minute, &t.second, &end) != 3)
        return std::nullopt;
    // sscanf accepts signs, so the lower bounds are checked as well as the upper ones.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 60 || t.year < 1 || t.hour < 0 || t.minute < 0 || t.second < 0)
        return std::nullopt;
    return t;
}

TapeReading readCsv(std::span<const std::string_view> rows, char decimalSeparator) {
    TapeReading r;
    std::string date, time;
    // Row 0 is the header.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty()) continue;
        const std::optional<std::vector<std::string>> f = csvFields(rows[i]);
        // Six fields for a file written without the note column, seven with it.
        if (!f || (f->size() != 6 && f->size() != 7)) return {{}, refusedLine(i)};
        const std::string& value = (*f)[2];
        const std::string& tag = (*f)[3];
        const std::string note = f->size() == 7 ? noteText((*f)[6]) : std::string();
        // A double space or a line break in a value or tag would make lineParts split the rebuilt
        // line differently, so such rows are refused.
        if (tag.empty() || tag.find("  ") != std::string::npos ||
            value.find("  ") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos ||
            tag.find_first_of("\r\n") != std::string::npos || !valueReads(value, decimalSeparator))
            return {{}, refusedLine(i)};
        // A stamp is written whenever date or time differ from the previous row. Rows before any
        // stamp have empty date and time, which match the initial empty strings, so they get no
        // stamp, just as tapeRows gives them.
        if ((*f)[0] != date || (*f)[1] != time) {
            date = (*f)[0];
            time = (*f)[1];
            const std::optional<LocalDateTime> t = isoStamp(date, time);
            if (!t) return {{}, refusedLine(i)};
            // These are the forms isoDate and isoTime turn back into ISO, so a tape survives a
            // round trip through CSV.
            r.text +=
                abbreviatedDate(*t) + '\r' + longTime(*t) + '\r' + std::string(kSeparator) + '\r';
        }
        r.text += withNote(value + tagPadding(tag) + tag, note) + '\r';
        // A result row is followed by the empty line a step writes after its result.
        if (tag == kResultMark) r.text += '\r';
    }
    return r;
}

}  // namespace

// Tags shorter than four characters end six characters after the value: "+" gets five spaces, and
// so does "◊", which is one code point. Tags of four or more characters get the two spaces that
// lineParts needs.
std::string tagPadding(std::string_view tag) {
    const std::size_t n = characterCount(tag);
    return std::string(n < 4 ? 6 - n : 2, ' ');
}

TapeReading readTapeFile(std::string_view fileText, char decimalSeparator) {
    const std::vector<std::string_view> lines = fileLines(fileText);
    // The first line must be the header exactly, or the header followed by ",note" alone.
    if (!lines.empty() && lines[0].starts_with(kCsvHeader) &&
        (lines[0] == kCsvHeader || lines[0].substr(kCsvHeader.size()) == ",note"))
        return readCsv(lines, decimalSeparator);
    if (const std::optional<std::size_t> bad = firstUnreadableLine(lines, decimalSeparator))
        return {{}, refusedLine(*bad)};
    // Plain text is kept line for line and rewritten with CR ends, so a file with LF or CRLF ends
    // becomes the tape's own form.
    TapeReading r;
    for (const std::string_view line : lines) {
        r.text += line;
        r.text += '\r';
    }
    return r;
}

void addStepsFromLines(std::span<const std::string_view> lines, std::size_t firstLine,
                       TapeSteps& steps, char decimalSeparator) {
    // What the previous line set up: Nothing at the start or after a separator, Barrier after a
    // non-operator step, Result after "=", and Operator otherwise.
    enum class Before { Nothing, Operator, Result, Barrier };
    ReplayCalculator calc(decimalSeparator);
    Before before = Before::Nothing;
    std::string shown;  // what the display showed after the line before
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // A separator ends the calculation, so the next operator step starts fresh.
        if (line == kSeparator) {
            before = Before::Nothing;
            continue;
        }
        const LineParts p = lineParts(line);
        // Stamp, title and note lines carry no step.
        if (!p.valueLine) continue;
        if (p.tag == kResultMark) {
            // A function's result: the display shows it.
            shown = std::string(p.value);
            continue;
        }
        TapeStep s;
        s.line = firstLine + i;
        s.tag = std::string(p.tag);
        s.operand = std::string(p.value);
        // The operand matches the display; this is only meaningful once something was shown.
        const bool readsShown = before != Before::Nothing && s.operand == shown;
        if (!isOperator(p.tag)) {
            s.kind = StepKind::Barrier;
            // A barrier continues whatever came before it, so an edit that reaches back past it
            // can be refused.
            s.start = before == Before::Nothing ? StepStart::Fresh : StepStart::Continues;
            steps.add(std::move(s));
            before = Before::Barrier;
            continue;
        }
        // After "=" an entry starts anew; the shown result read again goes on.
        s.start = before == Before::Nothing || (before == Before::Result && !readsShown)
                      ? StepStart::Fresh
                      : StepStart::Continues;
        // An entry equal to the running result may have been typed; only a
        // result read again after "=" is taken as the result itself.
        if (readsShown && before == Before::Result) s.source = OperandSource::Shown;
        // A "\\" step whose operand is the shown value is recorded as not applied, and it is
        // replayed that way.
        s.applies = !(s.tag == "\\" && readsShown);
        if (s.start == StepStart::Fresh) calc.reset();
        // After a barrier the calculator does not know the display, so the step is not computed
        // and shown becomes empty; the next step then cannot match it as the shown value.
        const std::optional<std::string> written =
            before == Before::Barrier ? std::nullopt
                                      : calc.step(s.operand, s.tag, s.applies, std::nullopt);
        shown = written ? calc.shown() : std::string();
        before = Before::Operator;
        if (s.tag == "=") {
            before = Before::Result;
            // The result line under "=" is consumed here, so it is not taken as a function's
            // result above, and its text becomes the shown value.
            if (i + 1 < lines.size() && lineParts(lines[i + 1]).tag == kResultMark) {
                shown = std::string(lineParts(lines[i + 1]).value);
                ++i;
            }
        }
        steps.add(std::move(s));
    }
}

}  // namespace tavrel
