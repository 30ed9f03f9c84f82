// Steps kept beside the tape's text, so that a calculation can be replayed.
// Whoever writes the tape (the window, or a reading of a saved tape) adds one
// step per operator line, in line order, and one barrier per line that no
// step can replay (a function key, a triangle leg). An edit replaces one
// step's operand and runs the calculator again from the start of that
// step's calculation, on through every later step that continued from it
// (a chain after "=", a shown result read again) and every calculation that
// took a value from a line the replay changed. It gives back the new text of
// each line that changed; the text itself stays with its owner.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tape/replay_calculator.h"

namespace tavrel {

enum class StepKind { Operator, Barrier };

// Fresh: the registers were cleared before the step (a new calculation);
// Continues: the step goes on from what the line before it left.
enum class StepStart { Fresh, Continues };

// Where the operand came from: typed, the running result the display showed,
// or a value taken back from a tape line.
enum class OperandSource { Typed, Shown, Line };

struct TapeStep {
    StepKind kind = StepKind::Operator;
    std::size_t line = 0;  // its tape line, from 0
    std::string operand;   // the text read as the operand
    std::string tag;       // "+", "-", "*", "\\" or "="; a barrier's own tag
    // False for a division right after a result: it only replaces the pending operator.
    bool applies = true;
    StepStart start = StepStart::Fresh;
    OperandSource source = OperandSource::Typed;
    std::size_t sourceLine = 0;  // OperandSource::Line
    // The pop-ups' unit and precision, when the lock applied to the step.
    std::optional<ShownForm> locked;
    // The running value was converted to this form since the step before.
    std::optional<ShownForm> convertedTo;
};

// The text of one tape line as the replay writes it (no note).
struct LineChange {
    std::size_t line = 0;
    std::string text;
};

struct ReplayResult {
    // Why the edit was not made (named by 1-based line numbers); empty when it was.
    std::string refusal;
    std::vector<LineChange> changes;  // lines whose text changed, in order
    // Set when the tape's last step was replayed: the calculator as it ended.
    std::shared_ptr<const ReplayCalculator> last;
};

class TapeSteps {
  public:
    void clear() { steps_.clear(); }
    // Steps come in line order.
    void add(TapeStep step) { steps_.push_back(std::move(step)); }
    // The steps of later lines, after these.
    void append(TapeSteps&& later) {
        steps_.insert(steps_.end(), std::make_move_iterator(later.steps_.begin()),
                      std::make_move_iterator(later.steps_.end()));
    }
    const std::vector<TapeStep>& steps() const { return steps_; }
    // The operator step whose operand is on this line.
    const TapeStep* operandAt(std::size_t line) const;

    // Gives the step on `line` this operand (typed, unless a source is given)
    // and replays. `lines` are the tape's lines as they stand (with notes).
    // A refused edit changes nothing.
    ReplayResult replace(std::size_t line, const std::string& operand,
                         std::span<const std::string_view> lines, char decimalSeparator,
                         OperandSource source = OperandSource::Typed, std::size_t sourceLine = 0);

  private:
    std::optional<std::size_t> indexAt(std::size_t line) const;
    std::size_t runStart(std::size_t k) const;

    std::vector<TapeStep> steps_;
};

// A tape line's parts: value, padding, tag, and after two spaces a note.
struct LineParts {
    bool valueLine = false;  // has the padding that ends a value
    std::string_view value;
    std::string_view tag;
    std::string_view body;  // value, padding and tag: the line without its note
    std::string_view note;
};
LineParts lineParts(std::string_view line);

// Notes are one short line: line breaks and runs of blanks become one space
// (a double space would read as the end of a value), at most kNoteLimit characters.
inline constexpr std::size_t kNoteLimit = 60;
std::string noteText(std::string_view typed);
// A line with a note after its tag; an empty note gives the body alone.
std::string withNote(std::string_view body, std::string_view note);

}  // namespace tavrel
