// The calculator as the replay drives it: one step at a time from an
// operand text, with the unit and precision rule the step was taken under.
// Every use of the calculation core by the replay is here, so the rest of
// the replay only sees steps, texts and forms.
#pragma once

#include <optional>
#include <string>

#include "core/calculator.h"
#include "core/core_services.h"
#include "core/unit_table.h"

namespace tavrel {

// The unit and precision a value is shown in.
struct ShownForm {
    Unit unit = Unit::None;
    Precision precision = Precision::Decimal;
    friend bool operator==(const ShownForm&, const ShownForm&) = default;
};

class ReplayCalculator : private CalculatorHost {
  public:
    explicit ReplayCalculator(char decimalSeparator);
    ReplayCalculator(const ReplayCalculator&) = delete;
    ReplayCalculator& operator=(const ReplayCalculator&) = delete;

    // Registers cleared, nothing pending: a calculation's start.
    void reset();
    // One operator key ("+", "-", "*", "\\", "="). `applies` false is a
    // division right after a result, which only replaces the pending
    // operator; `locked` the pop-ups' form when the lock applied. Gives the
    // lines the step writes on the tape (CR-ended), or none when the operand
    // text cannot be read.
    std::optional<std::string> step(const std::string& operand, const std::string& tag,
                                    bool applies, const std::optional<ShownForm>& locked);
    // A conversion of the running value, as the unit and precision pop-ups make it.
    void convert(const ShownForm& form);

    // The running value as the display shows it, and its form.
    const std::string& shown() const { return shown_; }
    ShownForm runningForm() const;
    // Gives the live calculator the replayed registers, so its next key goes
    // on from the replayed result (it ran the same operators: what is pending
    // is the same).
    void handOver(Calculator& live) const;

  private:
    std::string displayText() const override { return display_; }
    void setDisplayText(const std::string& text) override;
    void recordOnTape(const std::string& tag, StepOutcome outcome) override;
    void lockAndFollow(mixedUnitCU& running, char decimalSeparator) override;

    CoreServices services_;
    Calculator calc_;
    std::string display_;  // what the step reads as its operand
    std::string shown_;    // what the step showed
    std::string lines_;
    std::optional<ShownForm> locked_;
};

// Whether an operand text reads as a value.
bool readableOperand(const std::string& text, char decimalSeparator);

}  // namespace tavrel
