// One replayed step runs the calculator's own step, with a host that hands
// it the operand text, catches the tape lines and applies the recorded lock.
#include "tape/replay_calculator.h"

#include "core/display_format.h"
#include "core/entry_text.h"
#include "core/unit_table.h"
#include "tape/tape.h"

namespace tavrel {

ReplayCalculator::ReplayCalculator(char decimalSeparator)
    : services_{decimalSeparator, {}}, calc_(*this, services_) {}

void ReplayCalculator::reset() {
    calc_.cleanReg(RegisterCommand::ClearAll);
    calc_.markEntryStarted();
    calc_.noteKey({});
}

std::optional<std::string> ReplayCalculator::step(const std::string& operand,
                                                  const std::string& tag, bool applies,
                                                  const std::optional<ShownForm>& locked) {
    display_ = operand;
    locked_ = locked;
    lines_.clear();
    const std::optional<Operator> op = operatorFromText(tag);
    if (!op) return std::nullopt;
    // An operator key always applies what is pending; the division key only
    // during an entry.
    if (applies)
        calc_.markEntryStarted();
    else
        calc_.markResultShown();
    if (!calc_.readOperand()) return std::nullopt;
    calc_.calculate(*op);
    calc_.markResultShown();
    calc_.noteKey(tag);
    return lines_;
}

// The display's own rule: a zero result shows empty, as the window shows it.
void ReplayCalculator::setDisplayText(const std::string& text) {
    shown_ = displayTextRule(text, services_.decimalSeparator);
}

void ReplayCalculator::recordOnTape(const std::string& tag, StepOutcome outcome) {
    lines_ = stepLines(calc_.registers(), tag, outcome);
}

// As the window's rule: under the lock the result takes the pop-ups' unit
// (a plain number keeps none) and precision.
void ReplayCalculator::lockAndFollow(mixedUnitCU& r, char decimalSeparator) {
    if (locked_) {
        if (!(locked_->unit == Unit::Number && r.unit != Unit::Number)) r.unit = locked_->unit;
        r.fractType = locked_->precision;
    }
    convertGlobaltoLocalUnits(r, decimalSeparator);
}

void ReplayCalculator::convert(const ShownForm& form) {
    mixedUnitCU& r = calc_.registers().runningReg;
    r.unit = form.unit;
    r.fractType = form.precision;
    convertGlobaltoLocalUnits(r, services_.decimalSeparator);
    r.display(services_.decimalSeparator);
    setDisplayText(r.valueString);
}

ShownForm ReplayCalculator::runningForm() const {
    const mixedUnitCU& r = calc_.registers().runningReg;
    return {r.unit, r.fractType};
}

void ReplayCalculator::handOver(Calculator& live) const {
    live.registers() = calc_.registers();
}

bool readableOperand(const std::string& text, char decimalSeparator) {
    return readEntry(text, CoreServices{decimalSeparator, {}}).has_value();
}

}  // namespace tavrel
