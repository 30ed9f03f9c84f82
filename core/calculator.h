// The calculation step. An operator key reads the display text into tempReg,
// applies the pending operator to runningReg on master values, lets the host
// give the result its unit and precision (lock and follow), formats it,
// records the step on the tape and shows it. Everything outside the registers
// (display, tape, pop-ups) is reached through CalculatorHost, so the step runs
// with or without a window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core_services.h"
#include "mixed_unit.h"
#include "operators.h"

namespace tavrel {

struct Registers {
    mixedUnitCU runningReg = mixedUnitCU{};
    mixedUnitCU tempReg = mixedUnitCU{};
};

// How a calculation step ended: a failed one (a calculation error) has no
// value to show, and the tape says so.
enum class StepOutcome { Done, Failed };

class CalculatorHost {
  public:
    virtual ~CalculatorHost() = default;
    virtual std::string displayText() const = 0;
    // Assigning the text runs the display's change handlers.
    virtual void setDisplayText(const std::string& text) = 0;
    // Select `length` characters from the caret (the result is replaced by the next key).
    virtual void selectFromCaret(int /*length*/) {}
    virtual void recordOnTape(const std::string& /*tag*/, StepOutcome /*outcome*/) {}
    // Gives the result its unit and precision and converts it for display,
    // writing its text (valueString): an override must do so as well.
    virtual void lockAndFollow(mixedUnitCU& running, char decimalSeparator);
    // Enables the unit and precision choices after a key.
    virtual void enableUnitChoices() {}
};

// What the keys leave behind for the next key. Kept together so a window
// can be put back as it was made.
struct KeyState {
    bool resultShown = false;      // the display shows a result, not an entry
    std::string lastKey;           // the window's last entry key or operator
    bool conversionShown = false;  // set by conversions, cleared by the division key
};

class Calculator {
  public:
    Calculator(CalculatorHost& host, const CoreServices& services)
        : host_(host), services_(services) {}

    Registers& registers() { return regs_; }
    const Registers& registers() const { return regs_; }
    const CoreServices& services() const { return services_; }

    // One calculation step with a new pending operator.
    void calculate(Operator op);
    // One calculation step for a function key: its result stands, the tape
    // shows tapeTag, and the next operator keeps the running value.
    void calculateFunction(const std::string& tapeTag);
    void cleanReg(RegisterCommand command);
    void error();

    // The operator keys: add, subtract, multiply and equals.
    void operatorKey(Operator op);
    // The division key: right after a result it only replaces the pending operator.
    void divisionKey();

    // Reads the display into tempReg. A text that cannot be read whole is
    // refused: a beep, false, and the registers and display stay as they were.
    bool readOperand();
    // Whether the last read of the display was refused.
    bool entryRefused() const { return entryRefused_; }

    Operator pendingOperator() const { return pending_; }

    // The display shows a result (the next entry key replaces it) or an entry.
    bool resultShown() const { return keys_.resultShown; }
    void markResultShown() { keys_.resultShown = true; }
    void markEntryStarted() { keys_.resultShown = false; }

    const std::string& lastKey() const { return keys_.lastKey; }
    bool lastKeyWasEquals() const { return keys_.lastKey == "="; }
    void noteKey(std::string_view key) { keys_.lastKey.assign(key); }

    // A unit or precision conversion is showing in the display.
    bool conversionShown() const { return keys_.conversionShown; }
    void markConversionShown() { keys_.conversionShown = true; }

    const KeyState& keyState() const { return keys_; }
    void restoreKeyState(KeyState state) { keys_ = std::move(state); }

  private:
    void step(Operator op, const std::string& tapeTag);
    void applyPending();
    // Runs one operator key's step unless the display is refused.
    void operatorStep(Operator op);

    Operator pending_ = Operator::None;
    KeyState keys_;

    // The last read of the display found it empty (nothing typed, nothing
    // shown): that zero has no unit of its own and takes the other
    // operand's. Refreshed by every read, carried into the running value by
    // RunningFromTemp, dropped by ClearAll.
    bool operandEmpty_ = false;
    bool runningEmpty_ = false;
    bool entryRefused_ = false;
    bool stepFailed_ = false;  // error() ran inside the current step

    CalculatorHost& host_;
    const CoreServices& services_;
    Registers regs_;
};

// The display holds at most this many characters; a key that would make it
// longer beeps and enters nothing, a longer result is a calculation error.
inline constexpr std::size_t kDisplayLimit = 255;

// Where a text in the display comes from: typed (or edited) by the user, or
// shown by the program as a result.
enum class DisplayOrigin { Entry, Result };

// The display field's text rule, run after every change of its text: a zero
// result in decimal form shows empty (a typed "0.0" stays: it may go on to
// "0.05"), "@" and "#" become the area and volume marks.
std::string displayTextRule(const std::string& text, char decimalSeparator,
                            DisplayOrigin origin = DisplayOrigin::Result);
// Whether the rule would change the text: most texts it leaves as they are,
// and the display asks on every key.
bool displayTextRuleChanges(std::string_view text, char decimalSeparator,
                            DisplayOrigin origin = DisplayOrigin::Result);

}  // namespace tavrel
