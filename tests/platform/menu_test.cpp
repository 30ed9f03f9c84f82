// Menu command routing, enabling passes and shortcuts.
#include <gtest/gtest.h>

#include <ostream>

#include "fixture.h"

namespace tavrel::platform {
namespace {

using testing::AppFixture;

// SetUp gives the bar one Edit menu of four items, the last three with shortcut notations, and
// keeps the first as clearCalc.
class MenuTest : public ::testing::Test, protected AppFixture {
  protected:
    MenuItem* clearCalc = nullptr;
    void SetUp() override {
        Menu& edit = app.menuBar().append("UntitledMenu2", "Edit");
        clearCalc = &edit.append("EditClearCalc", "Clear Calc");
        edit.append("UnitInches", "Inches", "Cmd+I");
        edit.append("UnitFootInch", "Foot/inch", "Cmd+Shift+F");
        edit.append("UnitFeet", "Foot", "Cmd+F");
    }
};

// Returning false from the window handler passes the command on to the application's; returning
// true stops it there, which the log's window, app, window shows.
TEST_F(MenuTest, WindowHandlerRunsFirstThenTheApplicationsWhenUnhandled) {
    bool windowHandles = false;
    window.addMenuHandler("EditClearCalc", [&] {
        log.push_back("window");
        return windowHandles;
    });
    // Registered in lower case yet run for EditClearCalc: command names match ignoring case.
    app.addMenuHandler("editclearcalc", [&] {
        log.push_back("app");
        return true;
    });
    EXPECT_TRUE(app.runMenuCommand("EditClearCalc"));
    windowHandles = true;
    EXPECT_TRUE(app.runMenuCommand("EditClearCalc"));
    EXPECT_EQ(log, (std::vector<std::string>{"window", "app", "window"}));
}

TEST_F(MenuTest, EnablingPassStartsAllEnabledAndDisabledItemsDoNotRun) {
    app.onEnableMenuItems = [&] { clearCalc->setEnabled(false); };
    app.addMenuHandler("EditClearCalc", [&] {
        log.push_back("ran");
        return true;
    });
    // runMenuCommand runs an enabling pass first; the hook disables the item, so the command is
    // refused and its handler never logs.
    EXPECT_FALSE(app.runMenuCommand("EditClearCalc"));
    app.onEnableMenuItems = nullptr;
    // With no hook the pass still enables every item first, so the item disabled earlier comes
    // back.
    app.requestMenuEnabling();
    EXPECT_TRUE(clearCalc->enabled());
    EXPECT_TRUE(app.runMenuCommand("EditClearCalc"));
    EXPECT_EQ(log, (std::vector<std::string>{"ran"}));
}

TEST_F(MenuTest, ItemsAreFoundIgnoringCaseAndAgainAfterTheBarChanges) {
    MenuBar& bar = app.menuBar();
    EXPECT_EQ(bar.findItem("editclearcalc"), clearCalc);
    EXPECT_EQ(bar.items().size(), 4u);
    // The handle resolves its name against the bar on each get, ignoring case.
    MenuItemRef feet("UNITFEET");
    MenuItem* first = feet.get(bar);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "UnitFeet");
    // A submenu's items are found too; a repeated name finds the first.
    Menu& sub = clearCalc->makeSubmenu();
    MenuItem& deep = sub.append("Deep", "Deep");
    bar.menu(0).append("deep", "Second");
    EXPECT_EQ(bar.findItem("DEEP"), &deep);
    // Index 1 shows that a submenu's items are listed right after the item that owns them, ahead
    // of the later items of the same menu.
    EXPECT_EQ(bar.items()[1], &deep);
    EXPECT_EQ(feet.get(bar), first);
    // Items gone: the handle and the index follow.
    bar.menu(0).removeAll();
    EXPECT_EQ(feet.get(bar), nullptr);
    EXPECT_EQ(bar.findItem("Deep"), nullptr);
    EXPECT_TRUE(bar.items().empty());
    MenuItem& again = bar.menu(0).append("UnitFeet", "Foot");
    // Appending a new item of the same name lets the old handle find it again.
    EXPECT_EQ(feet.get(bar), &again);
}

TEST_F(MenuTest, APassEnablesItemsDisabledAcrossChangesOfTheBar) {
    MenuBar& bar = app.menuBar();
    // Disabled before the More menu is added; the count still includes it afterwards.
    clearCalc->setEnabled(false);  // before the index exists
    Menu& more = bar.append("More", "More");
    MenuItem& late = more.append("Late", "Late");
    EXPECT_EQ(bar.disabledCount(), 1u);
    late.setEnabled(false);
    EXPECT_EQ(bar.disabledCount(), 2u);
    // One pass enables both, wherever and whenever they were disabled, bringing the count to zero.
    app.requestMenuEnabling();
    EXPECT_TRUE(clearCalc->enabled());
    EXPECT_TRUE(late.enabled());
    EXPECT_EQ(bar.disabledCount(), 0u);
    // A disabled item that goes leaves no count behind.
    late.setEnabled(false);
    more.removeAll();
    EXPECT_EQ(bar.disabledCount(), 0u);
}

TEST_F(MenuTest, ShortcutRunsItsCommandOtherKeysReachTheWindow) {
    for (auto name : {"UnitInches", "UnitFootInch", "UnitFeet"})
        app.addMenuHandler(name, [this, name] {
            log.push_back(name);
            return true;
        });
    window.onKeyDown = [&](const KeyEvent& k) {
        log.push_back("key " + k.text);
        return true;
    };
    app.typeKey(KeyEvent::of("i", Modifiers::withCommand()));
    app.typeKey(KeyEvent::of("F", Modifiers::withCommand() | Modifiers::withShift()));
    app.typeKey(KeyEvent::of("f", Modifiers::withCommand()));
    app.typeKey(KeyEvent::of("i"));
    EXPECT_EQ(log, (std::vector<std::string>{"UnitInches", "UnitFootInch", "UnitFeet", "key i"}));
}

TEST_F(MenuTest, ControlShortcutsRunAndADisabledItemsShortcutGoesNowhere) {
    MenuItem& inches = *app.menuBar().findItem("UnitInches");
    inches.setShortcut(Shortcut::parse("Ctrl+I"));
    app.addMenuHandler("UnitInches", [&] {
        log.push_back("UnitInches");
        return false;  // not handled: the key is still the menu's
    });
    window.onKeyDown = [&](const KeyEvent& k) {
        log.push_back("key " + k.text);
        return true;
    };
    // Even with the handler returning false the key stays with the menu: typeKey reports it
    // handled and the window never logs it.
    EXPECT_TRUE(app.typeKey(KeyEvent::of("i", Modifiers::withControl())));
    app.onEnableMenuItems = [&] { inches.setEnabled(false); };
    // Now the enabling pass disables the item, so its shortcut runs nothing, yet the key is still
    // reported handled and kept from the window.
    EXPECT_TRUE(app.typeKey(KeyEvent::of("i", Modifiers::withControl())));
    EXPECT_EQ(log, (std::vector<std::string>{"UnitInches"}));
}

struct ShortcutCase {
    const char* name;
    const char* notation;
    const char* typed;
    Modifiers modifiers;
    bool matches;
};

// Lets gtest print a case by name, notation and typed text in failure messages.
void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << c.name << ": " << c.notation << " with \"" << c.typed << "\"";
}

class ShortcutMatch : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutMatch, Matches) {
    const auto& c = GetParam();
    auto s = Shortcut::parse(c.notation);
    // Each notation must parse before its match is checked.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->matches(KeyEvent::of(c.typed, c.modifiers)), c.matches);
}

constexpr Modifiers kCmd = Modifiers::withCommand();
constexpr Modifiers kCmdShift = Modifiers::withCommand() | Modifiers::withShift();
constexpr Modifiers kCmdOption = Modifiers::withCommand() | Modifiers::withOption();

// Letters ignore case but Shift must agree; a character such as ? carries its Shift with it, so
// Cmd+? matches ? typed with Shift, while a different character never matches.
INSTANTIATE_TEST_SUITE_P(
    Notations, ShortcutMatch,
    ::testing::Values(ShortcutCase{"LetterIgnoresCase", "Cmd+t", "T", kCmd, true},
                      ShortcutCase{"ShiftMustMatchForLetters", "Cmd+t", "t", kCmdShift, false},
                      ShortcutCase{"ShiftedLetter", "Cmd+Shift+t", "T", kCmdShift, true},
                      ShortcutCase{"NeedsCommand", "Cmd+P", "p", {}, false},
                      ShortcutCase{"OptionComma", "Cmd+Option+,", ",", kCmdOption, true},
                      ShortcutCase{"OptionMissing", "Cmd+Option+,", ",", kCmd, false},
                      ShortcutCase{"ShiftImpliedByCharacter", "Cmd+?", "?", kCmdShift, true},
                      ShortcutCase{"OtherCharacter", "Cmd+?", "/", kCmdShift, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard edit commands need no registered handler: cutting the first two characters copies them
// to the clipboard, and pasting at the caret left at 0 puts them back.
TEST_F(MenuTest, StandardEditCommandsActOnTheFocusedField) {
    auto& field = window.add<TextField>("f");
    field.setText("12.5");
    field.setFocus();
    field.setSelection(0, 2);
    EXPECT_TRUE(app.runMenuCommand("EditCut"));
    EXPECT_EQ(host.clipboard().text(), "12");
    EXPECT_EQ(field.text(), ".5");
    EXPECT_TRUE(app.runMenuCommand("EditPaste"));
    EXPECT_EQ(field.text(), "12.5");
}

}  // namespace
}  // namespace tavrel::platform
