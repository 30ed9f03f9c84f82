// Correcting the tape. Each operator key tells the tape what its step was
// (operand, where the operand came from, the lock, a conversion since the
// step before); an edit hands the steps and the tape's lines to the replay,
// then writes the lines it changed back with their notes, marks them, and,
// when the replay ran the tape's last step, lets the calculator go on from
// the replayed result. Edits, notes and a cleared tape share one undo
// history, back to the last clear.
#include <algorithm>

#include "core/display_format.h"
#include "core/entry_text.h"
#include "core/unit_table.h"
#include "files/safe_file.h"
#include "tape/tape_csv.h"
#include "tape/tape_reading.h"
#include "tavrel/platform/utf8.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

// Returned, after a beep, when noteTapeLine is asked for a line past the tape's end, a line that
// is not a value line, or a value line with no tag.
constexpr std::string_view kNoEntry = "Only a value line takes a note.";

std::size_t stepEnd(const TapeStep& s) {
    return s.line + (s.tag == "=" ? 3 : 1);
}

}  // namespace

// Builds the step before the calculator runs the key and holds it in stepCapture_. Only a
// recordOnTape call made while the key is being handled finds that capture, because it is reset
// right after.
void calcWin::operatorPressed(Operator op) {
    const mixedUnitCU& r = calc_.registers().runningReg;
    TapeStep step;
    step.tag = std::string(operatorText(op));
    // A Divide key pressed over a shown result is recorded as not applying. Every other key
    // applies.
    step.applies = op != Operator::Divide || !calc_.resultShown();
    step.start =
        calc_.pendingOperator() == Operator::None ? StepStart::Fresh : StepStart::Continues;
    const std::string& shown = displayField.text();  // only looked at before the step runs
    // The display still shows exactly what a re-entry put there, so the operand came from that
    // tape line. Any typing since then changes the text and breaks the link.
    if (reentered_ && reentered_->second == shown) {
        step.source = OperandSource::Line;
        step.sourceLine = reentered_->first;
    } else if (calc_.resultShown() && step.start == StepStart::Continues &&
               shown == displayTextRule(r.valueString, core_.decimalSeparator)) {
        // A continued step whose display still matches the running value, formatted as shown,
        // takes the shown result as its operand.
        step.source = OperandSource::Shown;
    }
    // A conversion is recorded only on a continued step, and only when the unit or fraction form
    // differs from the one saved after the previous recorded step.
    const ShownForm form{r.unit, r.fractType};
    if (step.start == StepStart::Continues && lastStepForm_ && form != *lastStepForm_)
        step.convertedTo = form;
    stepCapture_ = std::move(step);
    if (op == Operator::Divide)
        calc_.divisionKey();
    else
        calc_.operatorKey(op);
    // Both are cleared here so that a tape line written outside an operator key finds no capture
    // and no re-entry link.
    stepCapture_.reset();
    reentered_.reset();
}

// Only a line whose tag matches the captured operator completes the step and announces it. Every
// line, matched or not, then goes to the tape's display.
void calcWin::recordOnTape(const std::string& tag, StepOutcome outcome) {
    if (stepCapture_ && stepCapture_->tag == tag) {
        stepCapture_->operand = calc_.registers().tempReg.valueString;
        // With the lock on, or during a unit key step, the step keeps the unit and precision
        // menus' choice. An empty precision menu or an unknown number falls back to decimal, and
        // an unknown unit code falls back to none.
        if (bbLock.value() || unitKeyStep_) {
            const std::string lcd = PMLCD.menuValue();
            stepCapture_->locked = ShownForm{
                unitFromCode(PMUnit.menuValue()).value_or(Unit::None),
                lcd.empty() ? Precision::Decimal
                            : precisionFromNumber(std::stoi(lcd)).value_or(Precision::Decimal)};
        }
        tapeArea.announceStep(std::move(*stepCapture_));
        stepCapture_.reset();
        const mixedUnitCU& r = calc_.registers().runningReg;
        // This form becomes the reference for the next step's conversion test in operatorPressed.
        lastStepForm_ = ShownForm{r.unit, r.fractType};
    }
    tapeArea.display(tag, outcome);
}

// Turns the character offset into a byte offset, then counts the CRs before it. An offset on the
// first line gives 0, and one just after the first CR gives 1.
std::size_t calcWin::tapeLineAt(std::size_t offset) const {
    const std::string& t = tapeArea.text();
    const std::size_t at = platform::utf8::byteOffset(t, offset);
    return static_cast<std::size_t>(std::count(t.begin(), t.begin() + static_cast<long>(at), '\r'));
}

std::optional<std::string> calcWin::tapeOperand(std::size_t line) const {
    if (const TapeStep* s = tapeArea.steps().operandAt(line)) return s->operand;
    return std::nullopt;
}

// Rebuilds the whole text from the pre-edit lines, swapping in each changed line with the note the
// old line carried. A single cursor walks r.changes alongside the lines, so the changes must come
// in line order. With marks null, as for a fresh edit, each changed line is marked on top of the
// current marks. Undo and redo pass the marks saved with the change, and those are used as they
// stand.
void calcWin::applyReplay(const ReplayResult& r, std::span<const std::string_view> lines,
                          const std::vector<bool>* marks) {
    std::vector<bool> marked = marks ? *marks : tapeArea.marks();
    marked.resize(lines.size() + 1);
    std::string text;
    text.reserve(tapeArea.text().size() + 64);
    std::size_t next = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (next < r.changes.size() && r.changes[next].line == i) {
            text += withNote(r.changes[next].text, lineParts(lines[i]).note);
            if (!marks) marked[i] = true;
            ++next;
        } else {
            text += lines[i];
        }
        text += '\r';
    }
    // When no line is left marked, an empty vector is passed rather than one that is all false.
    if (std::find(marked.begin(), marked.end(), true) == marked.end()) marked.clear();
    tapeArea.replaceText(std::move(text), std::move(marked));
    // The replay ran the last step and nothing came after it: the display
    // and the next key go on from the replayed result.
    const auto& steps = tapeArea.steps().steps();
    if (r.last && !steps.empty() && stepEnd(steps.back()) == lines.size()) {
        r.last->handOver(calc_);
        showResult(r.last->shown());
        calc_.markResultShown();
    }
}

// Returns empty on success. On a refusal it beeps and returns the replay's text, leaving the tape
// and both histories as they were.
std::string calcWin::editTapeLine(std::size_t line, const std::string& typed) {
    const std::string text(withoutSurroundingBlanks(typed));
    // The lines are views into before, so before must stay alive through the replay and
    // applyReplay.
    const std::string before = tapeArea.text();
    const std::vector<std::string_view> lines = splitLines(before, '\r');
    TapeChange change;
    change.line = line;
    change.after = text;
    change.marksBefore = tapeArea.marks();
    // The old operand and its source are kept so that undo can replay the line with them. A line
    // without a step leaves them empty.
    if (const TapeStep* s = tapeArea.steps().operandAt(line)) {
        change.before = s->operand;
        change.beforeSource = s->source;
        change.beforeSourceLine = s->sourceLine;
    }
    const ReplayResult r = tapeArea.steps().replace(line, text, lines, core_.decimalSeparator);
    if (!r.refusal.empty()) {
        core_.soundBeep();
        return r.refusal;
    }
    applyReplay(r, lines, nullptr);
    change.marksAfter = tapeArea.marks();
    // Recording a new change drops every redo.
    undoChanges_.push_back(std::move(change));
    redoChanges_.clear();
    return {};
}

// Swaps only the note, keeping the line's body. The marks are carried over and no replay runs.
void calcWin::setNote(std::size_t line, const std::string& note) {
    const std::string before = tapeArea.text();
    const std::vector<std::string_view> lines = splitLines(before, '\r');
    std::string text;
    text.reserve(before.size() + note.size() + 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += i == line ? withNote(lineParts(lines[i]).body, note) : std::string(lines[i]);
        text += '\r';
    }
    tapeArea.replaceText(std::move(text), tapeArea.marks());
}

std::string calcWin::noteTapeLine(std::size_t line, const std::string& typed) {
    const std::vector<std::string_view> lines = splitLines(tapeArea.text(), '\r');
    if (line >= lines.size() || !lineParts(lines[line]).valueLine ||
        lineParts(lines[line]).tag.empty()) {
        core_.soundBeep();
        return std::string(kNoEntry);
    }
    TapeChange change;
    change.kind = TapeChange::Kind::Note;
    change.line = line;
    change.before = std::string(lineParts(lines[line]).note);
    change.after = noteText(typed);
    // An unchanged note records nothing, so undo never steps through a change that did nothing.
    if (change.after == change.before) return {};
    setNote(line, change.after);
    undoChanges_.push_back(std::move(change));
    redoChanges_.clear();
    return {};
}

bool calcWin::canUndoTape() const {
    // A cleared tape counts as undoable even when there are no edits since. undoTape reaches the
    // clear only after every edit and note has been undone.
    return tapeArea.canUndoClear() || !undoChanges_.empty();
}

bool calcWin::canRedoTape() const {
    return !redoChanges_.empty();
}

std::string calcWin::undoCaption() const {
    if (!undoChanges_.empty())
        return undoChanges_.back().kind == TapeChange::Kind::Edit ? "Undo Edit" : "Undo Note";
    return tapeArea.canUndoClear() ? "Undo Clear Tape" : "Undo";
}

std::string calcWin::redoCaption() const {
    if (redoChanges_.empty()) return "Redo";
    return redoChanges_.back().kind == TapeChange::Kind::Edit ? "Redo Edit" : "Redo Note";
}

// A note is undone by writing back the old note. An edit is undone by replaying its line with the
// old operand and source, then restoring the marks saved before the edit.
void calcWin::undoTape() {
    if (undoChanges_.empty()) {
        if (tapeArea.canUndoClear()) tapeArea.undoClear();
        return;
    }
    TapeChange change = std::move(undoChanges_.back());
    undoChanges_.pop_back();
    if (change.kind == TapeChange::Kind::Note) {
        setNote(change.line, change.before);
    } else {
        const std::string before = tapeArea.text();
        const std::vector<std::string_view> lines = splitLines(before, '\r');
        const ReplayResult r =
            tapeArea.steps().replace(change.line, change.before, lines, core_.decimalSeparator,
                                     change.beforeSource, change.beforeSourceLine);
        if (!r.refusal.empty()) {
            core_.soundBeep();
            return;
        }
        applyReplay(r, lines, &change.marksBefore);
    }
    // Only a change that was actually undone reaches the redo history. A refused replay returns
    // before this point.
    redoChanges_.push_back(std::move(change));
}

void calcWin::redoTape() {
    if (redoChanges_.empty()) return;
    TapeChange change = std::move(redoChanges_.back());
    redoChanges_.pop_back();
    if (change.kind == TapeChange::Kind::Note) {
        setNote(change.line, change.after);
    } else {
        const std::string before = tapeArea.text();
        const std::vector<std::string_view> lines = splitLines(before, '\r');
        const ReplayResult r =
            tapeArea.steps().replace(change.line, change.after, lines, core_.decimalSeparator);
        if (!r.refusal.empty()) {
            core_.soundBeep();
            return;
        }
        applyReplay(r, lines, &change.marksAfter);
    }
    undoChanges_.push_back(std::move(change));
}

// Used when a tape is opened, because the recorded changes, the last step's form and the re-entry
// link all describe the old text.
void calcWin::forgetTapeChanges() {
    undoChanges_.clear();
    redoChanges_.clear();
    lastStepForm_.reset();
    reentered_.reset();
}

// Returns empty on success, or otherwise a message for the user. The file is read up to one byte
// past the limit, so a file exactly at the limit passes and a file one byte longer is refused.
std::string calcWin::openTape(const std::filesystem::path& file, bool replace) {
    std::string error;
    const std::optional<files::FileHandle> handle =
        files::openRegular(file, files::Access::Read, error);
    if (!handle) return "The tape cannot be opened: " + error;
    const std::optional<std::string> content =
        files::readHead(handle->fd(), TapeStore::kReadLimit + 1, error);
    if (!content) return "The tape cannot be opened: " + error;
    if (content->size() > TapeStore::kReadLimit)
        return "The tape cannot be opened: " + file.string() + " is too long for a tape.";
    std::string_view text(*content);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's mark
    const TapeReading read = readTapeFile(text, core_.decimalSeparator);
    if (!read.error.empty()) return file.filename().string() + ": " + read.error;

    std::string tape = replace ? std::string() : tapeArea.text();
    // When appending, the added steps are numbered from the current line count, so they point at
    // lines below the existing tape.
    const std::size_t first = replace ? 0 : splitLines(tape, '\r').size();
    if (!tape.empty() && !tape.ends_with('\r')) tape += '\r';
    tape += read.text;
    // Replacing clears the tape in a way that Undo Clear Tape can bring back.
    if (replace) tapeArea.clearUndoably();
    const std::vector<std::string_view> added = splitLines(read.text, '\r');
    addStepsFromLines(added, first, tapeArea.steps(), core_.decimalSeparator);
    // Edits recorded against the old text would replay on the wrong lines, so the history is
    // dropped.
    forgetTapeChanges();
    tapeArea.replaceText(std::move(tape), {});
    tapeArea.setScrollPosition(static_cast<long long>(tapeArea.lineCount()));
    // The next key starts a calculation of its own below the opened tape.
    calc_.cleanReg(RegisterCommand::ClearAll);
    return {};
}

// Asks whether to replace or append only when the tape holds recorded steps. Dismissing either the
// file dialog or that menu opens nothing and returns false.
bool calcWin::openTapeAsked() {
    platform::Services& s = app().services();
    const std::optional<std::filesystem::path> file = s.desktop().openFileDialog("Open Tape");
    if (!file) return false;
    bool replace = true;
    if (!tapeArea.steps().steps().empty()) {
        const platform::Point at{left() + width() / 2, top() + height() / 2};
        const std::optional<int> row = s.desktop().popupMenu(
            {"Replace the Current Tape", "Keep the Current Tape and Add This One"}, at);
        if (!row) return false;
        replace = *row == 0;
    }
    const std::string message = openTape(*file, replace);
    if (message.empty()) return true;
    s.system().messageBox(message);
    return false;
}

}  // namespace tavrel::ui
