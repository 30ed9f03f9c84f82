// The tape control: a read-only text area whose text is what the user sees.
// The line forms come from the tape module; this class binds them to the
// area (appending, caret, scrolling) and raises myOpen when it opens. Lines
// pass through a kept surface, which also writes them to the tape file once
// the window gives it a store. Beside the text it keeps the steps of every
// calculation since the last clear (the window says what each operator line
// was; any other value line of a step is a barrier), and the marks of the
// lines an edit changed, shown in a colour of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tape/kept_tape.h"
#include "tape/tape.h"
#include "tape/tape_steps.h"
#include "tavrel/platform/text_area.h"

namespace tavrel::ui {

// The tape module's view of a text area.
class TextAreaTapeSurface : public TapeSurface {
  public:
    explicit TextAreaTapeSurface(platform::TextArea& area) : area_(area) {}
    const std::string& text() const override { return area_.text(); }
    void append(std::string_view more) override { area_.append(more); }
    void clearText() override { area_.setText(std::string()); }
    std::size_t length() const override { return area_.length(); }
    void setSelStart(std::size_t position) override { area_.setSelStart(position); }
    long scrollPosition() const override { return static_cast<long>(area_.scrollPosition()); }
    void setScrollPosition(long topLine) override { area_.setScrollPosition(topLine); }

  private:
    platform::TextArea& area_;
};

class Tape : public platform::TextArea {
  public:
    Tape(platform::Window& window, std::string name, const Registers& registers, StampSource now)
        : platform::TextArea(window, std::move(name)),
          surface_(*this),
          kept_(surface_),
          tape_(kept_, registers, std::move(now)) {}

    std::function<void()> myOpen;

    // A value line ends what a clear left to undo. The step the window
    // announced is kept for the line; without one the line is a barrier.
    void display(const std::string& tag, StepOutcome outcome = StepOutcome::Done) {
        undo_.reset();
        const std::size_t line = lineCount() - 1;
        const std::size_t before = lineCount();
        tape_.display(tag, outcome);
        if (lineCount() == before) {
            nextStep_.reset();
            return;
        }
        TapeStep step;
        if (nextStep_ && nextStep_->tag == tag) {
            step = std::move(*nextStep_);
        } else {
            step.kind = StepKind::Barrier;
            step.tag = tag;
            step.start = continuesRun && continuesRun() ? StepStart::Continues : StepStart::Fresh;
        }
        nextStep_.reset();
        step.line = line;
        steps_.add(std::move(step));
    }
    // What the next display() writes, when it is an operator step.
    void announceStep(TapeStep step) { nextStep_ = std::move(step); }
    // Whether a line written now goes on from the running value.
    std::function<bool()> continuesRun;
    // The steps, the saved tape's first read when asked for (see below).
    TapeSteps& steps() {
        readSaved();
        return steps_;
    }
    const TapeSteps& steps() const {
        readSaved();
        return steps_;
    }
    // The first `lines` lines (the saved tape shown at start) are read into
    // steps only when first needed, by an edit or F2: a long kept tape costs
    // nothing at start.
    void stepsFromSaved(std::size_t lines, char decimalSeparator) {
        unread_ = lines;
        separator_ = decimalSeparator;
    }

    void clear() {
        tape_.clear();
        steps_.clear();
        unread_ = 0;
        marks_.clear();
    }
    // The clear commands' clear: what the tape held stays until the next
    // value line, for Undo. Cleared again before that (Clear Tape runs once
    // per menu handler), the text kept is still the one the user lost.
    void clearUndoably() {
        std::string before = text();
        TapeSteps steps = std::move(steps_);
        const std::size_t unread = unread_;
        clear();
        if (!undo_) {
            undo_ = std::move(before);
            undoSteps_ = std::move(steps);
            undoUnread_ = unread;
        }
    }
    bool canUndoClear() const { return undo_.has_value(); }
    void forgetUndo() { undo_.reset(); }
    // Puts the cleared text back, on the screen and in the tape file.
    void undoClear() {
        if (!undo_) return;
        std::string restored = std::move(*undo_);
        undo_.reset();
        if (TapeStore* store = kept_.store(); store && !store->replace(restored)) {
            const std::string reason = store->error();
            kept_.keepIn(nullptr);
            if (kept_.onFailure) kept_.onFailure(reason);
        }
        setText(std::move(restored));
        steps_ = std::move(undoSteps_);
        unread_ = undoUnread_;
        setScrollPosition(static_cast<long long>(lineCount()));
    }

    // Replaces the whole text (an edit's replay, a note, a tape opened), on
    // the screen and in the tape file; the marked lines show marked.
    void replaceText(std::string text, std::vector<bool> marks) {
        marks_ = std::move(marks);
        if (TapeStore* store = kept_.store(); store && !store->replace(text)) {
            const std::string reason = store->error();
            kept_.keepIn(nullptr);
            if (kept_.onFailure) kept_.onFailure(reason);
        }
        const long long top = static_cast<long long>(scrollPosition());
        showMarked(std::move(text));
        setScrollPosition(top);
    }
    const std::vector<bool>& marks() const { return marks_; }
    // Saving the tape takes the marks away.
    void unmark() {
        if (marks_.empty()) return;
        marks_.clear();
        const long long top = static_cast<long long>(scrollPosition());
        showMarked(text());
        setScrollPosition(top);
    }
    void timeStamp() { tape_.timeStamp(); }
    void lineFeed() { tape_.lineFeed(); }
    void carriageReturn() { tape_.carriageReturn(); }
    void insertAtEnd() { tape_.insertAtEnd(); }
    KeptTapeSurface& kept() { return kept_; }
    void record(std::string_view title, std::span<const TapeValue> values,
                std::span<const std::string> notes) {
        undo_.reset();
        tape_.record(title, values, notes);
    }

    void opened() override {
        platform::TextArea::opened();
        if (myOpen) myOpen();
    }

  private:
    void showMarked(std::string text);
    void readSaved() const;

    TextAreaTapeSurface surface_;
    KeptTapeSurface kept_;
    tavrel::Tape tape_;
    std::optional<std::string> undo_;
    mutable TapeSteps steps_;
    mutable std::size_t unread_ = 0;  // saved lines not read into steps yet
    char separator_ = '.';
    TapeSteps undoSteps_;
    std::size_t undoUnread_ = 0;
    std::optional<TapeStep> nextStep_;
    std::vector<bool> marks_;  // by line; empty: none marked
};

}  // namespace tavrel::ui
