// Strict left-to-right arithmetic on master values, with the power tracked so
// lengths multiply into areas and volumes and divide back.
#include "calculator.h"

#include <cmath>

#include "convert_unit.h"
#include "display_format.h"
#include "entry_text.h"
#include "unit_table.h"

namespace tavrel {
namespace {

// Copies the value fields one by one into an existing register; RunningFromTemp and
// TempFromRunning move values this way.
void copyValue(const mixedUnitCU& from, mixedUnitCU& to) {
    to.valueString = from.valueString;
    to.decimal_1 = from.decimal_1;
    to.decimal_2 = from.decimal_2;
    to.denominator = from.denominator;
    to.neumerator = from.neumerator;
    to.unit = from.unit;
    to.originalInput = from.originalInput;
    to.masterUnit = from.masterUnit;
    to.power = from.power;
    to.fractType = from.fractType;
}

bool isNu(const mixedUnitCU& v) {
    return v.unit == Unit::Number;
}

}  // namespace

// The default host runs the shared conversion for display, which also writes valueString.
void CalculatorHost::lockAndFollow(mixedUnitCU& running, char decimalSeparator) {
    convertGlobaltoLocalUnits(running, decimalSeparator);
}

void Calculator::applyPending() {
    mixedUnitCU& r = regs_.runningReg;
    const mixedUnitCU& t = regs_.tempReg;
    const Operator op = pending_;
    const bool arithmetic = op == Operator::Add || op == Operator::Subtract ||
                            op == Operator::Multiply || op == Operator::Divide;
    if (arithmetic && runningEmpty_) {
        // Zero read from an empty display: the operand now given decides what
        // it was zero of, so "- 5' =" is minus five feet.
        r.unit = t.unit;
        r.power = t.power;
        r.fractType = t.fractType;
    }
    // The running value stays empty only if both operands were empty, so "0 + 0" read from blank
    // displays is still unitless for the next operand.
    if (arithmetic) runningEmpty_ = runningEmpty_ && operandEmpty_;
    switch (op) {
        case Operator::Add:
        case Operator::Subtract:
            r.masterUnit =
                op == Operator::Add ? r.masterUnit + t.masterUnit : r.masterUnit - t.masterUnit;
            // Adding a length to an area (power 1 and power 2) is a calculation error.
            if (r.power != t.power) error();
            r.power = t.power;
            break;
        // Two values with units add powers (ft × ft gives power 2). Number × length takes the
        // length's unit, and since a number's power is 0 the sum is the length's power. Length ×
        // number keeps the running unit and power.
        case Operator::Multiply:
            r.masterUnit *= t.masterUnit;
            if (!isNu(r) && !isNu(t)) {
                r.power += t.power;
            } else if (isNu(r) && !isNu(t)) {
                r.unit = t.unit;
                r.power += t.power;
            }
            break;
        case Operator::Divide:
            // Area / length gives 2 − 1 = 1. A number divisor leaves the power as it is, and
            // number / length stays a plain number.
            r.masterUnit /= t.masterUnit;
            if (!isNu(r) && !isNu(t)) r.power -= t.power;
            break;
        // No arithmetic here: the operand becomes the running value, which is how the first
        // operand of a chain is loaded.
        case Operator::None:
        case Operator::Equals:
            cleanReg(RegisterCommand::RunningFromTemp);
            break;
        case Operator::Function:
            break;
    }
}

void Calculator::calculate(Operator op) {
    step(op, std::string(operatorText(op)));
}

void Calculator::calculateFunction(const std::string& tapeTag) {
    step(Operator::Function, tapeTag);
}

void Calculator::step(Operator op, const std::string& tapeTag) {
    stepFailed_ = false;
    // With a result already shown, the pending operator is not applied again. Two operator keys in
    // a row therefore only replace the pending one.
    if (!keys_.resultShown) applyPending();
    mixedUnitCU& r = regs_.runningReg;
    // Only powers 0 to 3 have a display form (2 is sq, 3 is cu), so ft × ft × ft × ft is an error.
    if (r.power > 3 || r.power < 0) error();
    // A division by zero has no value to show: treat it as any other error.
    if (!std::isfinite(r.masterUnit)) error();
    pending_ = op;
    // lockAndFollow ends by writing the value's text, so it is not written again.
    host_.lockAndFollow(r, services_.decimalSeparator);
    // A result the display cannot hold (beyond about 1e250) is no answer either.
    if (r.valueString.size() > kDisplayLimit) {
        error();
        // error() ran ClearAll, which reset pending_ to None, so the new operator is set again and
        // the cleared register is formatted anew.
        pending_ = op;
        host_.lockAndFollow(r, services_.decimalSeparator);
    }
    // The tape entry follows formatting and is marked Failed if error() ran anywhere in this step.
    host_.recordOnTape(tapeTag, stepFailed_ ? StepOutcome::Failed : StepOutcome::Done);
    host_.setDisplayText(r.valueString);
    keys_.resultShown = true;
    host_.selectFromCaret(100);
}

void Calculator::cleanReg(RegisterCommand command) {
    switch (command) {
        case RegisterCommand::ShowError:
            host_.setDisplayText("error");
            keys_.resultShown = true;
            break;
        case RegisterCommand::ClearAll:
            pending_ = Operator::None;
            runningEmpty_ = false;
            operandEmpty_ = false;
            regs_.tempReg.clear();
            regs_.runningReg.clear();
            host_.setDisplayText("");
            keys_.resultShown = true;
            break;
        case RegisterCommand::RunningFromTemp:
            copyValue(regs_.tempReg, regs_.runningReg);
            // The empty flag travels with the value it describes.
            runningEmpty_ = operandEmpty_;
            break;
        case RegisterCommand::TempFromRunning:
            copyValue(regs_.runningReg, regs_.tempReg);
            operandEmpty_ = runningEmpty_;
            break;
        case RegisterCommand::ClearTemp:
            regs_.tempReg.clear();
            operandEmpty_ = false;
            break;
    }
}

void Calculator::error() {
    // stepFailed_ lets step() mark the tape entry Failed.
    stepFailed_ = true;
    services_.soundBeep();
    cleanReg(RegisterCommand::ShowError);
    cleanReg(RegisterCommand::ClearAll);
    keys_.resultShown = true;
}

bool Calculator::readOperand() {
    const std::string shown = host_.displayText();
    std::optional<mixedUnitCU> operand = readEntry(shown, services_);
    entryRefused_ = !operand.has_value();
    if (entryRefused_) {
        services_.soundBeep();
        return false;
    }
    // A display holding only blanks counts as empty; a refused read leaves both the flag and
    // tempReg as they were.
    operandEmpty_ = withoutSurroundingBlanks(shown).empty();
    regs_.tempReg = std::move(*operand);
    return true;
}

void Calculator::operatorStep(Operator op) {
    if (!readOperand()) {
        // The entry stays in the display, to be mended.
        keys_.resultShown = false;
        return;
    }
    calculate(op);
    keys_.resultShown = true;
    host_.enableUnitChoices();
    keys_.lastKey = std::string(operatorText(op));
}

void Calculator::operatorKey(Operator op) {
    // Clearing resultShown first makes step() apply the pending operator even right after a
    // result, unlike divisionKey.
    keys_.resultShown = false;
    operatorStep(op);
}

void Calculator::divisionKey() {
    keys_.conversionShown = false;
    operatorStep(Operator::Divide);
}

bool displayTextRuleChanges(std::string_view text, char decimalSeparator, DisplayOrigin origin) {
    if (text.empty()) return false;
    // Returns true for a zero result shown as "0" separator "0" (such as "0,0" with a comma), or
    // for any text ending in '@' or '#'.
    if (origin == DisplayOrigin::Result && text.size() == 3 && text[0] == '0' &&
        text[1] == decimalSeparator && text[2] == '0')
        return true;
    return text.back() == '@' || text.back() == '#';
}

std::string displayTextRule(const std::string& text, char decimalSeparator, DisplayOrigin origin) {
    if (!displayTextRuleChanges(text, decimalSeparator, origin)) return text;
    std::string s = text;
    // A zero result shows as empty; a typed "0.0" arrives with origin Entry and stays.
    if (origin == DisplayOrigin::Result && s == std::string{'0', decimalSeparator, '0'}) s.clear();
    if (s.empty()) return s;
    const char last = s.back();
    const bool spaceBefore = s.size() >= 2 && s[s.size() - 2] == ' ';
    // Earlier marks are dropped so a newly typed one replaces them. "10 sq@" loses " sq" to become
    // "10@", then ends as "10 sq"; "10 @" already has its space and ends as "10 sq".
    for (const char* mark : {" sq", " cu"})
        for (auto at = s.find(mark); at != std::string::npos; at = s.find(mark)) s.erase(at, 3);
    const auto at = s.find(last);
    const char* word = last == '@' ? "sq" : "cu";
    s.replace(at, 1, spaceBefore ? std::string(word) : std::string(" ") + word);
    return s;
}

}  // namespace tavrel
