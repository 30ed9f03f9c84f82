// The keys' context menus: what a Shift- or Option-click on a key does,
// reached by a contextual click instead, since many window managers take
// Alt-click for themselves. A row presses its key with the modifiers its
// click would hold; the memory key's rows add the display to, or subtract it
// from, each remembered value. The rows are data, one per line.
#include <algorithm>
#include <array>
#include <string_view>

#include "tavrel/platform/contextual_menu.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

struct KeyMenuRow {
    std::string_view key;
    std::string_view row;
    bool shift;
    bool option;
};

// clang-format off
constexpr auto kKeyMenuRows = std::to_array<KeyMenuRow>({
    {"BBclear", "Clear Calc",          false, false},
    {"BBclear", "Clear Tape",          false, true},
    {"BBsq",    "Square",              false, false},
    {"BBsq",    "Reciprocal (1/x)",    true,  false},
    {"BBinch",  "Inches",              false, false},
    {"BBinch",  "Inches, decimal",     true,  false},
    {"BBinch",  "Inches, 1/64",        false, true},
    {"BBft",    "Feet",                false, false},
    {"BBft",    "Feet and inches",     false, true},
    {"BByds",   "Yards",               false, false},
    {"BByds",   "Yards, decimal",      true,  false},
    {"BByds",   "Yards, 1/64",         false, true},
    {"BBmi",    "Miles",               false, false},
    {"BBmi",    "Miles, decimal",      true,  false},
    {"BBmi",    "Miles, 1/64",         false, true},
    {"BBmm",    "Millimeters",         false, false},
    {"BBmm",    "Millimeters, decimal",true,  false},
    {"BBmm",    "Millimeters, 1/100",  false, true},
    {"BBcm",    "Centimeters",         false, false},
    {"BBcm",    "Centimeters, decimal",true,  false},
    {"BBcm",    "Centimeters, 1/100",  false, true},
    {"BBm",     "Meters",              false, false},
    {"BBm",     "Meters, decimal",     true,  false},
    {"BBm",     "Meters, 1/100",       false, true},
    {"BBkm",    "Kilometers",          false, false},
    {"BBkm",    "Kilometers, decimal", true,  false},
    {"BBkm",    "Kilometers, 1/100",   false, true},
});
// clang-format on

constexpr std::string_view kAddTo = "Add Display to ";
constexpr std::string_view kSubtractFrom = "Subtract Display from ";

}  // namespace

bool calcWin::keyMenu(const std::string& keyName) {
    auto& menu = get<platform::ContextualMenu>("ContextualMenuKeys");
    menu.removeAllRows();
    auto& memory = get<myMenuBB>("BBmemory");
    if (keyName == "BBmemory") {
        // One pair of rows per remembered value, in the memory menu's order.
        for (int k = myMenuBB::kFirstValueRow; k < memory.rowCount(); ++k) {
            menu.addRow(std::string(kAddTo) + memory.rowText(k).substr(1));
            menu.addRow(std::string(kSubtractFrom) + memory.rowText(k).substr(1));
        }
    } else {
        for (const KeyMenuRow& r : kKeyMenuRows)
            if (r.key == keyName) menu.addRow(std::string(r.row));
    }
    if (menu.rows().empty()) return false;
    const std::optional<std::string> chosen = menu.popup();
    if (!chosen) return true;
    if (keyName == "BBmemory") {
        const auto& rows = menu.rows();
        const auto at = std::find(rows.begin(), rows.end(), *chosen) - rows.begin();
        const int k = myMenuBB::kFirstValueRow + static_cast<int>(at / 2);
        memoryChoice(k, platform::Modifiers{true, at % 2 == 1, false, false});
        return true;
    }
    for (const KeyMenuRow& r : kKeyMenuRows) {
        if (r.key != keyName || r.row != *chosen) continue;
        platform::InputState::EventScope held(app().input(),
                                              platform::Modifiers{r.shift, r.option, false, false});
        press(keyName);
    }
    return true;
}

void calcWin::wireKeyMenus() {
    for (std::string_view name : {"BBclear", "BBsq", "BBinch", "BBft", "BByds", "BBmi", "BBmm",
                                  "BBcm", "BBm", "BBkm", "BBmemory"}) {
        const std::string key(name);
        get(key).onContextualClick = [this, key](int, int) { return keyMenu(key); };
    }
}

}  // namespace tavrel::ui
