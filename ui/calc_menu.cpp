// The window's side of the menu bar: its own handlers (run before the
// application's, and reporting every command as not handled so the
// application's run too), the Unit and LCD commands the application's
// handlers call, and their part of the enabling pass, which follows the
// running value and the pop-ups.
#include <array>
#include <string_view>

#include "core/unit_table.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

struct UnitMenuRow {
    std::string_view item;
    Unit unit;  // the running value's unit that checks it
};
struct LcdMenuRow {
    std::string_view item;
    Precision fractType;  // the running value's precision that checks it
};

// clang-format off
constexpr std::array<UnitMenuRow, 9> kUnitMenu{{
    {"UnitInches",      Unit::Inches},
    {"UnitFeet",        Unit::Feet},
    {"UnitFootInch",    Unit::FeetInches},
    {"UnitYards",       Unit::Yards},
    {"UnitMiles",       Unit::Miles},
    {"UnitMillimeters", Unit::Millimetres},
    {"UnitCentimeters", Unit::Centimetres},
    {"UnitMeters",      Unit::Metres},
    {"UnitKilometers",  Unit::Kilometres},
}};
constexpr std::array<LcdMenuRow, 8> kLcdMenu{{
    {"LCD1_2",     Precision::Halves},
    {"LCD1_4",     Precision::Quarters},
    {"LCD1_8",     Precision::Eighths},
    {"LCD1_16",    Precision::Sixteenths},
    {"LCD1_32",    Precision::ThirtySeconds},
    {"LCD1_64",    Precision::SixtyFourths},
    {"LCD1_100",   Precision::AnyDenominator},
    {"LCDDecimal", Precision::Decimal},
}};
// clang-format on

}  // namespace

void calcWin::wireMenus() {
    // The Unit and LCD commands are converted by the application's handlers;
    // the window's only pass them on.
    for (const UnitMenuRow& r : kUnitMenu)
        addMenuHandler(std::string(r.item), [] { return false; });
    for (const LcdMenuRow& r : kLcdMenu) addMenuHandler(std::string(r.item), [] { return false; });
    addMenuHandler("EditClearCalc", [this] {
        get<myBevelButton>("BBclear").push();
        return false;
    });
    addMenuHandler("EditClearTape", [this] {
        get<myPushButton>("pbTapeClr").push();
        return false;
    });
}

void calcWin::unitMenuCommand(const std::string& item) {
    // An entry being typed is completed first, as the unit pop-up does, so
    // the command converts what the user sees rather than the value before it.
    if (!calc_.resultShown()) {
        PMUnit.selfPressed = true;
        PBeq.push();
    }
    if (calc_.registers().runningReg.unit == Unit::Number) {
        PMUnit.selfPressed = false;
        return;
    }
    PMUnit.selfPressed = true;
    changeUnit(item);
    PMUnit.selfPressed = false;
}

void calcWin::lcdMenuCommand(const std::string& item) {
    // Likewise: otherwise the "=" would run nested inside the conversion,
    // which then shows the new precision while the pop-up shows the old.
    if (!calc_.resultShown()) {
        PMLCD.selfPressed = true;
        PBeq.push();
    }
    PMLCD.selfPressed = true;
    changeLCD(item);
    PMLCD.selfPressed = false;
}

bool calcWin::unitMenusCurrent() const {
    const UnitMenuInputs& s = unitMenusSetFrom_;
    const mixedUnitCU& r = calc_.registers().runningReg;
    return s.valid && s.lcdEnabled == PMLCD.enabled() && s.unitEnabled == PMUnit.enabled() &&
           s.fractType == r.fractType && s.unit == r.unit &&
           s.barGeneration == app().menuBar().generation();
}

void calcWin::enableUnitMenus(platform::MenuBar& bar) {
    if (lcdItems_.empty()) {
        for (const LcdMenuRow& row : kLcdMenu) lcdItems_.emplace_back(std::string(row.item));
        for (const UnitMenuRow& row : kUnitMenu) unitItems_.emplace_back(std::string(row.item));
    }
    const mixedUnitCU& r = calc_.registers().runningReg;
    for (std::size_t i = 0; i < kLcdMenu.size(); ++i) {
        if (platform::MenuItem* item = lcdItems_[i].get(bar)) {
            item->setEnabled(PMLCD.enabled());
            item->setChecked(r.fractType == kLcdMenu[i].fractType);
        }
    }
    for (std::size_t i = 0; i < kUnitMenu.size(); ++i) {
        if (platform::MenuItem* item = unitItems_[i].get(bar)) {
            item->setEnabled(PMUnit.enabled());
            item->setChecked(kUnitMenu[i].unit == r.unit);
        }
    }
    if (&bar == &app().menuBar()) noteUnitMenuInputs();
}

void calcWin::noteUnitMenuInputs() {
    const mixedUnitCU& r = calc_.registers().runningReg;
    unitMenusSetFrom_ = {true,        PMLCD.enabled(), PMUnit.enabled(),
                         r.fractType, r.unit,          app().menuBar().generation()};
}

}  // namespace tavrel::ui
