// The tape control: a read-only text area whose whole state is its text.
// The line forms come from the tape module; this class binds them to the
// area (appending, caret, scrolling) and raises myOpen when it opens. Lines
// pass through a kept surface, which also writes them to the tape file once
// the window gives it a store.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tape/kept_tape.h"
#include "tape/tape.h"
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

    // A value line ends what a clear left to undo.
    void display(const std::string& tag, StepOutcome outcome = StepOutcome::Done) {
        undo_.reset();
        tape_.display(tag, outcome);
    }
    void clear() { tape_.clear(); }
    // The clear commands' clear: what the tape held stays until the next
    // value line, for Undo. Cleared again before that (Clear Tape runs once
    // per menu handler), the text kept is still the one the user lost.
    void clearUndoably() {
        std::string before = text();
        clear();
        if (!undo_) undo_ = std::move(before);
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
        setScrollPosition(static_cast<long long>(lineCount()));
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
    TextAreaTapeSurface surface_;
    KeptTapeSurface kept_;
    tavrel::Tape tape_;
    std::optional<std::string> undo_;
};

}  // namespace tavrel::ui
