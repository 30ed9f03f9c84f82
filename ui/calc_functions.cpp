// The function keys: square (Shift: reciprocal), square root, reciprocal,
// sign change, and sine, cosine, tangent with their inverses. Each reads the
// display into tempReg, computes on the master value (functions/), and moves
// the result through the register commands and a calculation step whose
// operator is a tape tag, so the tape records entry and result. A refused
// power, a unit where none is allowed or a result without a finite value is
// a calculation error: beep, registers cleared, display empty.
#include <array>
#include <cmath>

#include "core/convert_unit.h"
#include "core/display_format.h"
#include "core/unit_table.h"
#include "functions/unary.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

constexpr const char* kResultMark = "\u25CA";

struct TrigKey {
    std::string_view control;
    TrigFunction f;
};

constexpr std::array<TrigKey, 3> kTrigKeys{{
    {"BBsin", TrigFunction::sin},
    {"BBcos", TrigFunction::cos},
    {"BBtan", TrigFunction::tan},
}};

// The keys togTrig swaps, in the order it swaps them.
constexpr std::array<std::string_view, 8> kTrigAndTriangleKeys{
    "BBsin", "BBcos", "BBtan", "BBinv", "bbtPitch", "bbtRise", "bbtRun", "bbtDiag"};

}  // namespace

bool calcWin::readDisplayIntoTemp() {
    return calc_.readOperand();
}

void calcWin::BBsq_myAction() {
    if (app().input().eventModifiers().shift) {
        get<myBevelButton>("BBinvx").push();
        return;
    }
    if (!readDisplayIntoTemp()) return;
    mixedUnitCU& t = calc_.registers().tempReg;
    tapeArea.display("x^2");
    const FunctionResult r = squareOf(t.masterUnit, t.unit, t.power);
    if (r.outcome != FunctionOutcome::ok) {
        calc_.error();
        return;
    }
    t.masterUnit = r.masterUnit;
    t.power = r.power;
    convertGlobaltoLocalUnits(t, core_.decimalSeparator);
    calc_.cleanReg(RegisterCommand::RunningFromTemp);
    calc_.calculateFunction(kResultMark);
}

void calcWin::BBsqrt_myAction() {
    if (!readDisplayIntoTemp()) return;
    mixedUnitCU& t = calc_.registers().tempReg;
    calc_.calculateFunction("\u221A");
    const FunctionResult r = rootOf(t.masterUnit, t.power);
    if (r.outcome != FunctionOutcome::ok) {
        calc_.error();
        return;
    }
    t.masterUnit = r.masterUnit;
    t.power = r.power;
    convertGlobaltoLocalUnits(t, core_.decimalSeparator);
    showResult(t.valueString);
    if (calc_.resultShown()) calc_.cleanReg(RegisterCommand::RunningFromTemp);
    calc_.calculateFunction(kResultMark);
    calc_.markResultShown();
    enableUnitChoices();
    calc_.noteKey("=");
}

void calcWin::BBinvx_myAction() {
    if (!readDisplayIntoTemp()) return;
    tapeArea.display("1/x");
    calc_.markResultShown();
    enableUnitChoices();
    calc_.noteKey("=");
    mixedUnitCU& t = calc_.registers().tempReg;
    const FunctionResult r = reciprocalOf(t.masterUnit, t.unit, t.power);
    if (r.outcome == FunctionOutcome::refused) {
        // A dimension has no reciprocal here: say so, but keep the calculation.
        calc_.cleanReg(RegisterCommand::ShowError);
        core_.soundBeep();
        return;
    }
    if (r.outcome == FunctionOutcome::noValue) {
        calc_.error();
        return;
    }
    t.masterUnit = r.masterUnit;
    convertGlobaltoLocalUnits(t, core_.decimalSeparator);
    showResult(t.valueString);
    if (calc_.resultShown()) {
        calc_.cleanReg(RegisterCommand::RunningFromTemp);
        calc_.markEntryStarted();
    }
    enableUnitChoices();
    calc_.noteKey("=");
    // The reciprocal as shown, rounded to its display precision.
    if (!readDisplayIntoTemp()) return;
    calc_.calculateFunction(kResultMark);
    calc_.markResultShown();
    enableUnitChoices();
    calc_.noteKey("=");
}

void calcWin::BBneg_myAction() {
    if (!calc_.conversionShown()) {
        // Nothing was converted: the sign of the text itself, also mid-entry.
        std::string text = displayField.text();
        if (!text.empty() && text[0] == '-') {
            text.erase(0, 1);
        } else if (displayWouldOverflow("-")) {
            core_.soundBeep();  // the full display takes no sign either
            return;
        } else {
            text.insert(0, 1, '-');
        }
        displayField.setText(text);
        return;
    }
    PBeq.push();
    mixedUnitCU& r = calc_.registers().runningReg;
    r.masterUnit *= -1;
    convertGlobaltoLocalUnits(r, core_.decimalSeparator);
    calc_.cleanReg(RegisterCommand::TempFromRunning);
    calc_.calculateFunction("+/-");
}

std::optional<double> calcWin::chkTrigTolerance(double x) {
    if (calc_.registers().tempReg.unit == Unit::Number && std::isfinite(x)) return snapToWhole(x);
    calc_.error();
    return std::nullopt;
}

void calcWin::pushInv() {
    for (const TrigKey& k : kTrigKeys)
        get(k.control).setCaption(std::string(trigCaption(k.f, false)));
    auto& inv = get<myBevelButtonColor>("BBinv");
    inv.setValue(false);
    inv.setCaption("inv");
}

void calcWin::trigKey_myAction(TrigFunction f) {
    const bool inverse = get<myBevelButtonColor>("BBinv").value();
    if (!readDisplayIntoTemp()) return;
    mixedUnitCU& t = calc_.registers().tempReg;
    tapeArea.display(std::string(trigCaption(f, inverse)));
    if (const std::optional<double> v = chkTrigTolerance(applyTrig(f, inverse, t.masterUnit))) {
        t.masterUnit = *v;
        convertGlobaltoLocalUnits(t, core_.decimalSeparator);
        showResult(t.valueString);
        if (inverse) pushInv();
        // Applied to a shown result, cosine and tangent replace the running value.
        if (f != TrigFunction::sin && calc_.resultShown())
            calc_.cleanReg(RegisterCommand::RunningFromTemp);
    }
    calc_.markResultShown();
    enableUnitChoices();
    tapeArea.display(kResultMark);
}

void calcWin::BBinv_myAction() {
    auto& inv = get<myBevelButtonColor>("BBinv");
    for (const TrigKey& k : kTrigKeys)
        get(k.control).setCaption(std::string(trigCaption(k.f, inv.value())));
    inv.setCaption(inv.value() ? "reg" : "inv");
}

void calcWin::togTrig_myAction() {
    for (std::string_view name : kTrigAndTriangleKeys) {
        platform::Control& key = get(name);
        key.setVisible(!key.visible());
    }
    get<myWigit1>("togTrig").refresh();
}

void calcWin::wireFunctions() {
    get<myBevelButton>("BBsq").myAction = [this] { BBsq_myAction(); };
    get<myBevelButton>("BBsqrt").myAction = [this] { BBsqrt_myAction(); };
    get<myBevelButton>("BBinvx").myAction = [this] { BBinvx_myAction(); };
    get<myBevelButton>("BBneg").myAction = [this] { BBneg_myAction(); };
    for (const TrigKey& k : kTrigKeys) {
        const TrigFunction f = k.f;
        get<myBevelButton>(k.control).myAction = [this, f] { trigKey_myAction(f); };
    }
    get<myBevelButtonColor>("BBinv").myAction = [this] { BBinv_myAction(); };
    auto& toggle = get<myWigit1>("togTrig");
    toggle.myAction = [this] { togTrig_myAction(); };
    // The picture names the set a click brings, as the unit toggle's does.
    toggle.onPaint = [this, &toggle](platform::Graphics& g) {
        if (platform::PicturePtr p = toggle.value ? images_.trig() : images_.tri())
            g.drawPicture(*p, toggle.x, toggle.y);
    };
}

}  // namespace tavrel::ui
