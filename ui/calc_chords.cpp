// Keyboard chords for the keys no typed character reaches (the triangle and
// trigonometry keys, lock, MEM, square, root, sign, the toggles) and for the
// Option-clicks. A chord is Ctrl (the model's Command), maybe Shift, and a
// letter or Delete; it presses its key with the modifiers its click would
// hold, or runs a menu command. The same table gives every key's tool tip
// its keyboard line, typed characters included.
#include <array>
#include <cctype>
#include <string_view>

#include "tavrel/platform/bevel_button.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

struct KeyChord {
    char letter;  // lower case; 0: the Delete key
    bool shift;
    std::string_view control;  // pressed; empty: the menu item runs
    bool option;               // pressed as an Option-click
    std::string_view menuItem;
};

// clang-format off
constexpr auto kChords = std::to_array<KeyChord>({
    {'r', false, "bbtRise",   false, ""},
    {'u', false, "bbtRun",    false, ""},
    {'h', false, "bbtPitch",  false, ""},
    {'d', false, "bbtDiag",   false, ""},
    {'g', false, "togTrig",   false, ""},
    {'n', true,  "BBsin",     false, ""},
    {'o', true,  "BBcos",     false, ""},
    {'a', true,  "BBtan",     false, ""},
    {'i', true,  "BBinv",     false, ""},
    {'l', false, "bbLock",    false, ""},
    {'j', false, "BBmemory",  false, ""},
    {'r', true,  "BBsqrt",    false, ""},
    {'x', true,  "BBsq",      false, ""},
    {'y', true,  "BBinvx",    false, ""},
    {'n', false, "BBneg",     false, ""},
    {'u', true,  "togUnit",   false, ""},
    {0,   true,  "BBclear",   true,  ""},
    // A second chord for Kilometers: on the common (US) layout its Ctrl+Shift+/
    // is the same keys as Help's Ctrl+?.
    {'k', true,  "",          false, "UnitKilometers"},
});

// The keyboard way of the keys a typed character (or a menu) reaches.
struct TypedWay {
    std::string_view control;
    std::string_view way;
};

constexpr auto kTyped = std::to_array<TypedWay>({
    {"PB0", "0"}, {"PB1", "1"}, {"PB2", "2"}, {"PB3", "3"}, {"PB4", "4"},
    {"PB5", "5"}, {"PB6", "6"}, {"PB7", "7"}, {"PB8", "8"}, {"PB9", "9"},
    {"PBdecimal", "."},
    {"PBeq",      "= or Return"},
    {"BBadd",     "+"},
    {"BBsub",     "-"},
    {"BBmult",    "* or x"},
    {"BBdiv",     "\\ or ?"},
    {"BBfract",   "/"},
    {"BBspc",     "Space"},
    {"BBsquare",  "@"},
    {"BBcubic",   "#"},
    {"BBclear",   "Shift+C or Esc"},
    {"BBdel",     "Backspace"},
    {"BBinch",    "\" or i"},
    {"BBft",      "' or f"},
    {"BByds",     "y"},
    {"BBmi",      "e"},
    {"BBmm",      "m"},
    {"BBcm",      "c"},
    {"BBm",       "Shift+M"},
    {"BBkm",      "k"},
    {"PMUnit",    "the Unit menu's shortcuts"},
    {"PMLCD",     "the LCD menu's shortcuts"},
    {"wigitMinimize", "Ctrl+Shift+T"},
    {"wigitTape", "Ctrl+T"},
});
// clang-format on

std::string chordText(const KeyChord& c) {
    std::string s = c.shift ? "Ctrl+Shift+" : "Ctrl+";
    if (c.letter == 0) return s + "Delete";
    return s + static_cast<char>(std::toupper(static_cast<unsigned char>(c.letter)));
}

}  // namespace

bool calcWin::keyChord(const platform::KeyEvent& key) {
    // F1: Help's second way, as its Ctrl+? needs Shift on most layouts.
    if (key.code == platform::keys::Help) {
        app().runMenuCommand("HelptavrelHelp");
        return true;
    }
    if (!key.modifiers.command || key.modifiers.option) return false;
    // Zoom In's second chord, Ctrl++: Shift and = on most layouts, or the
    // keypad's +, neither of which is the menu's Ctrl+=.
    if (key.code == '+') {
        app().runMenuCommand("ViewZoomIn");
        return true;
    }
    char letter = 0;
    if (key.code == platform::keys::ForwardDelete || key.code == platform::keys::Backspace)
        letter = 0;
    else if (key.code < 128 && std::isalpha(static_cast<int>(key.code)))
        letter = static_cast<char>(std::tolower(static_cast<int>(key.code)));
    else
        return false;
    for (const KeyChord& c : kChords) {
        if (c.letter != letter || c.shift != key.modifiers.shift) continue;
        if (c.control.empty()) {
            app().runMenuCommand(c.menuItem);
            return true;
        }
        const std::string name(c.control);
        if (name == "BBmemory") {
            dropMemoryMenu();
            return true;
        }
        platform::InputState::EventScope held(app().input(),
                                              platform::Modifiers{false, c.option, false, false});
        auto* bevel = find<platform::BevelButton>(name);
        if (auto* w = find<PictureWigit>(name))
            w->push();
        else if (bevel && bevel->toggleType() != platform::BevelToggle::Normal)
            bevel->click();  // a toggle's press from code would leave its value alone
        else
            press(name);
        return true;
    }
    return false;
}

// The memory key's rows, dropped from the keyboard at the key's place.
void calcWin::dropMemoryMenu() {
    auto& memory = get<myMenuBB>("BBmemory");
    std::vector<std::string> rows;
    for (int k = 0; k < memory.rowCount(); ++k) rows.push_back(memory.rowText(k));
    const platform::Point at{left() + memory.left(), top() + memory.top() + memory.height()};
    if (const auto row = app().services().desktop().popupMenu(rows, at))
        memory.chooseMenuRowByUser(*row, app().input().modifiersNow());
}

std::string calcWin::keyboardWay(std::string_view control) {
    std::string way;
    for (const TypedWay& t : kTyped)
        if (t.control == control) way = t.way;
    for (const KeyChord& c : kChords) {
        if (c.control != control) continue;
        if (!way.empty()) way += ", ";
        way += chordText(c) + (c.option ? " (as Option-click)" : "");
    }
    return way;
}

void calcWin::wireChords() {
    // Each key's tool tip ends with its keyboard way.
    for (std::size_t i = 0; i < controlCount(); ++i) {
        platform::Control& c = control(i);
        c.setKeyboardHint(keyboardWay(c.name()));
    }
}

}  // namespace tavrel::ui
