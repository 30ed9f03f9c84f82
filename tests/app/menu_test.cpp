// The menu bar: its menus, items and shortcuts as this desktop shows them,
// the enabling pass's enabled states and check marks after typical
// calculations, and what each command does.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "app/help_window.h"
#include "app/menu_bar.h"
#include "app/prefs_win.h"
#include "app_fixture.h"
#include "tavrel/platform/window_system_calls.h"
#include "ui/tools_win.h"

namespace tavrel::app {
namespace {

using testing::AppFixture;

// Collects a menu's item captions in order; separators appear as "-", so the expected lists also
// pin where they sit.
std::vector<std::string> captions(const platform::Menu& m) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < m.itemCount(); ++i) out.push_back(m.item(i).caption());
    return out;
}

TEST(MenuBar, MenusAndItemsInOrderWithApplicationItemsClosingHelp) {
    platform::MenuBar bar;
    buildMenuBar(bar);
    ASSERT_EQ(bar.menuCount(), 7u);
    std::vector<std::string> heads;
    for (std::size_t i = 0; i < bar.menuCount(); ++i) heads.push_back(bar.menu(i).caption());
    EXPECT_EQ(heads,
              (std::vector<std::string>{"File", "Edit", "LCD", "Unit", "View", "Tools", "Help"}));
    EXPECT_EQ(captions(*bar.findMenu("File")),
              (std::vector<std::string>{"Open Tape…", "Page Setup", "Print Tape", "Save Tape As…",
                                        "Quit"}));
    // Menus are looked up here as "UntitledMenu2" for Edit and "HelpMenu" for Help, so these
    // lookup strings are not the captions the menu bar shows.
    EXPECT_EQ(captions(*bar.findMenu("UntitledMenu2")),
              (std::vector<std::string>{"Undo", "Redo", "-", "Cut", "Copy Calc", "Copy Tape",
                                        "Paste", "Clear", "-", "Clear Calc", "Clear Tape"}));
    EXPECT_EQ(captions(*bar.findMenu("lcd")),
              (std::vector<std::string>{"1/2", "1/4", "1/8", "1/16", "1/32", "1/64", "1/100", "-",
                                        "Decimal"}));
    EXPECT_EQ(captions(*bar.findMenu("unit")),
              (std::vector<std::string>{"Inches", "Foot", "Foot/inch", "Yards", "Miles", "-",
                                        "Millimeters", "Centimeters", "Meters", "Kilometers"}));
    EXPECT_EQ(captions(*bar.findMenu("View")),
              (std::vector<std::string>{"Zoom In", "Zoom Out", "Reset Zoom", "-", "100 %", "125 %",
                                        "150 %", "175 %", "200 %", "250 %", "300 %"}));
    // The application's own items, About and Preferences, come after the help, website, update and
    // dock items; Tape and Minimize close the menu after a separator.
    EXPECT_EQ(captions(*bar.findMenu("HelpMenu")),
              (std::vector<std::string>{"tavrel Help", "-", "tavrel website", "Check for update",
                                        "Minimize to dock", "-", "&About tavrel", "Preferences...",
                                        "-", "Tape", "Minimize"}));
    EXPECT_EQ(captions(*bar.findMenu("Tools")),
              (std::vector<std::string>{"Stairs", "Common rafter", "Hip and jacks", "Square-up",
                                        "Concrete", "Board feet", "Rake wall", "Roof area", "Arc",
                                        "Crown molding", "Layout"}));
    // The Tools item names carry a Tools prefix; the first and last of the 11 are pinned by index
    // 0 and 10.
    EXPECT_EQ(bar.findMenu("Tools")->itemCount(), 11u);
    EXPECT_EQ(bar.findMenu("Tools")->item(0).name(), "ToolsStairs");
    EXPECT_EQ(bar.findMenu("Tools")->item(10).name(), "ToolsLayout");
    EXPECT_TRUE(bar.findItem("FileSaveTapeAs")->autoEnable());
    EXPECT_FALSE(bar.findItem("AppleAboutTavrel")->autoEnable());
    EXPECT_TRUE(bar.findItem("Preferences")->autoEnable());
    EXPECT_FALSE(bar.findItem("EditCopyCalc")->autoEnable());
}

// Collects every non-separator item, then requires each name to be new to the set. Each shortcut,
// turned back into a key event, must find that same item, so two items sharing a chord would make
// one of them fail.
TEST(MenuBar, EveryShortcutReachesItsOwnItemAndNoNameRepeats) {
    platform::MenuBar bar;
    buildMenuBar(bar);
    std::vector<const platform::MenuItem*> items;
    bar.forEachItem([&](platform::MenuItem& item) {
        if (!item.isSeparator()) items.push_back(&item);
    });
    std::set<std::string> names;
    for (const platform::MenuItem* a : items) {
        SCOPED_TRACE(a->name());
        EXPECT_TRUE(names.insert(a->name()).second);
        if (!a->shortcut()) continue;
        // The key the item's shortcut stands for reaches this item, no other.
        const auto key = platform::KeyEvent::of(a->shortcut()->key, a->shortcut()->modifiers);
        EXPECT_EQ(bar.findByShortcut(key), a);
    }
    const auto& save = bar.findItem("FileSaveTapeAs")->shortcut();
    ASSERT_TRUE(save.has_value());
    // The loop skips items without a shortcut, so Save Tape As's chord is also pinned by value.
    EXPECT_EQ(*save, platform::Shortcut::parse("Ctrl+Shift+S"));
}

// Only Cmd becomes Ctrl: Option and the key stay as written, and an empty string stays empty.
TEST(MenuBar, CommandIsControlHere) {
    EXPECT_EQ(desktopShortcut("Cmd+Shift+P"), "Ctrl+Shift+P");
    EXPECT_EQ(desktopShortcut("Cmd+^"), "Ctrl+^");
    EXPECT_EQ(desktopShortcut("Cmd+Option+,"), "Ctrl+Option+,");
    EXPECT_EQ(desktopShortcut(""), "");
}

// One parameter row: label names the case, text and mods build the key event, and item is the
// single handler expected to run.
struct KeyCase {
    const char* label;
    const char* text;
    platform::Modifiers mods;
    const char* item;
};

// Lets gtest print a case by its label instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.label;
}

class Shortcuts : public ::testing::TestWithParam<KeyCase> {};

// Every item's handler is replaced by one that records its name and reports handled. The result
// must therefore be exactly one name: the chord reached its own item and no other handler ran.
TEST_P(Shortcuts, ControlKeyRunsItsCommand) {
    const KeyCase& c = GetParam();
    AppFixture f;
    f.start();
    f.type("5=");          // the Unit and LCD items need a value
    f.shell.setZoom(150);  // and the View menu's a zoom with steps either side
    std::vector<std::string> ran;
    platform::MenuBar& bar = f.app.menuBar();
    bar.forEachItem([&](platform::MenuItem& item) {
        f.app.addMenuHandler(item.name(), [&ran, name = item.name()] {
            ran.push_back(name);
            return true;
        });
    });
    EXPECT_TRUE(f.app.typeKey(platform::KeyEvent::of(c.text, c.mods)));
    EXPECT_EQ(ran, std::vector<std::string>{c.item});
}

// The kCmd rows give chords with the model's Command modifier rather than Control, so both
// spellings of zoom-in are covered.
constexpr platform::Modifiers kCtrl = platform::Modifiers::withControl();
constexpr platform::Modifiers kCtrlShift = kCtrl | platform::Modifiers::withShift();
constexpr platform::Modifiers kCtrlOption = kCtrl | platform::Modifiers::withOption();
constexpr platform::Modifiers kCmd = platform::Modifiers::withCommand();
constexpr platform::Modifiers kCmdShift = kCmd | platform::Modifiers::withShift();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Menu, Shortcuts, ::testing::Values(
    KeyCase{"PageSetup",      "P", kCtrlShift,  "FilePageSetup"},
    KeyCase{"Print",          "p", kCtrl,       "FilePrintTape"},
    KeyCase{"SaveTapeAs",     "S", kCtrlShift,  "FileSaveTapeAs"},
    KeyCase{"Quit",           "q", kCtrl,       "FileQuit"},
    KeyCase{"CopyCalc",       "c", kCtrl,       "EditCopyCalc"},
    KeyCase{"CopyTape",       "c", kCtrlOption, "EditCopyTape"},
    KeyCase{"Sixteenths",     "6", kCtrl,       "LCD1_16"},
    KeyCase{"SixtyFourths",   "^", kCtrlShift,  "LCD1_64"},
    KeyCase{"Decimal",        "D", kCtrlShift,  "LCDDecimal"},
    KeyCase{"ZoomIn",         "=", kCtrl,       "ViewZoomIn"},
    // Ctrl++ is the window's chord; the desktop's Control key is the model's Command
    KeyCase{"ZoomInByPlus",   "+", kCmdShift,   "ViewZoomIn"},
    KeyCase{"ZoomInByKeypad", "+", kCmd,        "ViewZoomIn"},
    KeyCase{"ZoomOut",        "-", kCtrl,       "ViewZoomOut"},
    KeyCase{"ZoomReset",      "0", kCtrl,       "ViewZoomReset"},
    KeyCase{"FootInch",       "F", kCtrlShift,  "UnitFootInch"},
    KeyCase{"Foot",           "f", kCtrl,       "UnitFeet"},
    KeyCase{"Millimeters",    "M", kCtrlShift,  "UnitMillimeters"},
    KeyCase{"ToDock",         "m", kCtrl,       "HelpMinimzetodock"},
    KeyCase{"Centimeters",    ",", kCtrlShift,  "UnitCentimeters"},
    KeyCase{"Preferences",    ",", kCtrl,       "Preferences"},
    KeyCase{"About",          ",", kCtrlOption, "AppleAboutTavrel"},
    KeyCase{"Help",           "?", kCtrlShift,  "HelptavrelHelp"},
    KeyCase{"Tape",           "t", kCtrl,       "HelpTape"},
    KeyCase{"Minimize",       "T", kCtrlShift,  "Helpminimize"}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(Shortcuts, ADisabledItemsShortcutIsSwallowed) {
    AppFixture f;
    f.start();
    f.type("12");
    f.type("{esc}");
    f.win().displayField.setText("");
    f.win().PMUnit.setEnabled(false);
    EXPECT_TRUE(f.app.typeKey(platform::KeyEvent::of("i", kCtrl)));
    EXPECT_EQ(f.win().displayField.text(), "");
}

// After typing a script: the items' enabled states and the checked items.
struct EnableCase {
    // keys is the script typed. The two flags are the expected enabled state of every LCD and Unit
    // item, and each checked name is the one item of that menu expected checked.
    const char* label;
    const char* keys;
    bool lcdEnabled;
    bool unitEnabled;
    const char* lcdChecked;  // "" none
    const char* unitChecked;
};

void PrintTo(const EnableCase& c, std::ostream* os) {
    *os << c.label;
}

class Enabling : public ::testing::TestWithParam<EnableCase> {};

// After one explicit pass, each row is checked. LCD and Unit items follow the case, Undo/Redo and
// the zoom ends have fixed expectations, and every other item must be enabled and unchecked.
TEST_P(Enabling, ChecksFollowTheRunningValueAndEnablingThePopUps) {
    const EnableCase& c = GetParam();
    AppFixture f;
    f.start();
    f.type(c.keys);
    f.app.requestMenuEnabling();
    for (const MenuRow& row : menuRows()) {
        platform::MenuItem& item = f.item(row.item);
        const std::string_view name = row.item;
        // Separators in these two menus are kept out of the LCD and Unit checks.
        const bool lcd = row.menu == "lcd" && item.caption() != "-";
        const bool unit = row.menu == "unit" && item.caption() != "-";
        SCOPED_TRACE(row.item);
        if (lcd) {
            EXPECT_EQ(item.enabled(), c.lcdEnabled);
            // When the case's checked name is empty, no item name equals it, so no item in that
            // menu may be checked. "Cleared", for instance, expects both menus disabled with
            // Decimal still checked.
            EXPECT_EQ(item.checked(), name == c.lcdChecked);
        } else if (unit) {
            EXPECT_EQ(item.enabled(), c.unitEnabled);
            EXPECT_EQ(item.checked(), name == c.unitChecked);
        } else if (name == "EditUndo" || name == "EditRedo") {
            EXPECT_FALSE(item.enabled()) << "no row clears or edits the tape, so nothing to undo";
        } else if (name == "ViewZoomOut" || name == "ViewZoom100") {
            // The headless desktop's zoom is the smallest step: nothing to zoom out to.
            EXPECT_EQ(item.enabled(), name == "ViewZoom100");
            EXPECT_EQ(item.checked(), name == "ViewZoom100");
        } else if (name == "ViewZoom250" || name == "ViewZoom300") {
            // A 900-line screen holds the calculator up to 242 %.
            EXPECT_FALSE(item.enabled());
            EXPECT_FALSE(item.checked());
        } else {
            EXPECT_TRUE(item.enabled());
            EXPECT_FALSE(item.checked());
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Menu, Enabling, ::testing::Values(
    EnableCase{"Fresh",            "",              true,  false, "LCDDecimal", ""},
    EnableCase{"FeetInches",       "3'6\"=",        true,  true,  "LCD1_64",    "UnitFootInch"},
    EnableCase{"DecimalFeet",      "3.5'=",         true,  true,  "LCDDecimal", "UnitFeet"},
    EnableCase{"Metres",           "2M=",           true,  true,  "LCDDecimal", "UnitMeters"},
    EnableCase{"Unitless",         "5=",            true,  true,  "LCDDecimal", ""},
    EnableCase{"Cleared",          "3'6\"=C",       false, false, "LCDDecimal", ""}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(Enabling, ACheckFollowsTheRunningValueNotThePopUp) {
    // 3'6" shown in sixteenths checks LCD1_16. Multiplying by 2' gives an area, which the running
    // register holds as Decimal, so the check moves to Decimal though the pop-up was set to 1/16.
    AppFixture f;
    f.start();
    f.type("3'6\"=");
    f.app.runMenuCommand("LCD1_16");
    f.app.requestMenuEnabling();
    EXPECT_TRUE(f.item("LCD1_16").checked());
    f.type("*2'=");  // an area is shown decimal whatever the pop-up said
    f.app.requestMenuEnabling();
    EXPECT_EQ(f.win().calculator().registers().runningReg.fractType, Precision::Decimal);
    EXPECT_TRUE(f.item("LCDDecimal").checked());
}

// What the window's keys leave in the Unit and LCD items without an
// explicit pass: the window asks for one only when what it reads changed,
// so a missed request shows as a state a fresh pass would correct. (Keys
// that disable the pop-ups, "C" or a new entry, ask for none: the pass
// before a menu shows sets the items then.)
struct ItemState {
    // Defaulted equality lets whole lists of item states compare in one EXPECT_EQ.
    bool enabled;
    bool checked;
    friend bool operator==(const ItemState&, const ItemState&) = default;
};

// States are collected in the menu bar's item order, so equal vectors mean every item matches
// position by position.
std::vector<ItemState> itemStates(AppFixture& f) {
    std::vector<ItemState> out;
    for (platform::MenuItem* item : f.app.menuBar().items())
        out.push_back({item->enabled(), item->checked()});
    return out;
}

class KeysKeepMenus : public ::testing::TestWithParam<const char*> {};

// An explicit pass first gives a known start. The states the keys leave are then compared with
// what a second, fresh pass sets.
TEST_P(KeysKeepMenus, AsAFreshPassWouldSetThem) {
    AppFixture f;
    f.start();
    f.app.requestMenuEnabling();
    // The parameters are scripts with quotes and braces, which gtest cannot use in test names,
    // hence the Keys0 to Keys7 names built from the index.
    f.type(GetParam());
    const std::vector<ItemState> left = itemStates(f);
    f.app.requestMenuEnabling();
    EXPECT_EQ(left, itemStates(f));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Menu, KeysKeepMenus, ::testing::Values(
    "3'6\"=",
    "3'6\"=C2'=",
    "2M=",
    "12'6 1/2*4=+3'9 1/4",
    "5=3.5'=",
    "3'6\"={PMLCD=1/8}",
    "3'6\"={PMUnit=meter}*2=",
    "{togUnit}{mm}4{+/-}"),
    [](const auto& info) { return "Keys" + std::to_string(info.index); });
// clang-format on

TEST(KeysKeepMenus, KeysThatChangeNothingTheItemsShowRequestNoPass) {
    // Typing the second entry "4 1/2" changes nothing the items read, so the request count stays.
    // "=" gives a result with a new unit and precision and raises it.
    AppFixture f;
    f.start();
    f.type("3'6\"+");
    const int before = f.app.enablingRequests();
    f.type("4 1/2");
    EXPECT_EQ(f.app.enablingRequests(), before);
    f.type("=");  // the result's unit and precision are new
    EXPECT_GT(f.app.enablingRequests(), before);
}

// Keys request passes; one runs only when something looks at the items, and
// a shortcut sees them as the keys left them.
TEST(KeysKeepMenus, APassWaitsForTheItemsToBeRead) {
    // Requests accumulate while typing, but no pass runs. The first read of an item runs exactly
    // one held pass, and a second read runs none.
    AppFixture f;
    f.start();
    EXPECT_FALSE(f.item("UnitFeet").checked());
    const int passes = f.app.enablingPasses();
    const int requests = f.app.enablingRequests();
    f.type("3'6\"+4 1/2=C2.5'=*3=C");
    EXPECT_GT(f.app.enablingRequests(), requests);
    EXPECT_EQ(f.app.enablingPasses(), passes);
    // The display is empty: the Unit items are disabled, and their shortcut
    // is swallowed.
    EXPECT_FALSE(f.item("UnitFeet").enabled());
    EXPECT_EQ(f.app.enablingPasses(), passes + 1);
    EXPECT_FALSE(f.item("UnitInches").enabled());
    EXPECT_EQ(f.app.enablingPasses(), passes + 1);
    f.type("7'=");
    EXPECT_TRUE(f.app.typeKey(platform::KeyEvent::of("i", platform::Modifiers::withControl())));
    EXPECT_EQ(f.win().displayField.text(), "84.0\"");
    // A write to an item runs the held pass first, so the pass cannot undo it.
    f.type("+1'=");
    f.item("UnitInches").setEnabled(false);
    EXPECT_FALSE(f.item("UnitInches").enabled());
}

// keys is typed, then item's command is run; display is the exact display text expected
// afterwards.
struct CommandCase {
    const char* label;
    const char* keys;
    const char* item;
    const char* display;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.label;
}

class Commands : public ::testing::TestWithParam<CommandCase> {};

// Worked rows: 1'+6" then Inches shows 18.0", so the pending addition 12 + 6 is completed first.
// "5=3.3" then 1/8 completes the entry and rounds to eighths: 3.3 × 8 = 26.4, nearest 26, and 26/8
// = 3 1/4.
TEST_P(Commands, ConvertTheDisplayedValue) {
    const CommandCase& c = GetParam();
    AppFixture f;
    f.start();
    f.type(c.keys);
    f.app.runMenuCommand(c.item);
    EXPECT_EQ(f.win().displayField.text(), c.display);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Menu, Commands, ::testing::Values(
    CommandCase{"FootToMillimetres",   "1'=",    "UnitMillimeters", "304.8m"},
    CommandCase{"FootToInches",        "2.5'=",  "UnitInches",      "30.0\""},
    CommandCase{"EntryCompletedFirst", "12'",    "UnitInches",      "144.0\""},
    CommandCase{"EntryAfterPlus",      "1'+6\"", "UnitInches",      "18.0\""},
    CommandCase{"UnitlessUnchanged",   "5=",     "UnitInches",      "5.0"},
    CommandCase{"UnitlessInEighths",   "5.25=",  "LCD1_8",          "5 1/4"},
    CommandCase{"FeetInchesToDecimal", "3'6\"=", "LCDDecimal",      "3.5'"},
    CommandCase{"LcdEntryCompleted",   "5=3.3",  "LCD1_8",          "3 1/4"}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(Commands, LcdCommandDuringAnEntryLeavesThePopUpShowingTheNewPrecision) {
    // The command during an entry both converts and sets the pop-up's text to 1/8, and the next
    // pass checks LCD1_8 from that state.
    AppFixture f;
    f.start();
    f.type("5=3.3");
    f.app.runMenuCommand("LCD1_8");
    EXPECT_EQ(f.win().PMLCD.text(), "1/8");
    f.app.requestMenuEnabling();
    EXPECT_TRUE(f.item("LCD1_8").checked());
}

// Converting feet to millimetres and back must give 1.0' again. The tape text captured before must
// be unchanged, since a unit command converts without pressing =.
TEST(Commands, UnitCommandKeepsTheFullValueWithoutAnEquals) {
    AppFixture f;
    f.start();
    f.type("1'=");
    const std::string tapeBefore = f.win().tapeArea.text();
    f.app.runMenuCommand("UnitMillimeters");
    f.app.runMenuCommand("UnitFeet");
    EXPECT_EQ(f.win().displayField.text(), "1.0'");
    EXPECT_EQ(f.win().tapeArea.text(), tapeBefore) << "no = was pressed";
}

// BBclear's action is wrapped to count calls before running the old one. With the calculator in
// front, one Clear Calc clicks it twice (0 to 2). After another window is opened and shown, one
// Clear Calc clicks it once (2 to 3).
TEST(Commands, ClearCalcRunsTwiceWhileTheCalculatorIsInFrontOnceOtherwise) {
    AppFixture f;
    f.start();
    int clears = 0;
    auto& clear = f.win().get<ui::myBevelButton>("BBclear");
    clear.myAction = [&, old = clear.myAction] {
        ++clears;
        old();
    };
    f.app.runMenuCommand("EditClearCalc");
    EXPECT_EQ(clears, 2);
    platform::Window other(f.app, "other");
    other.open();
    other.show();
    f.app.runMenuCommand("EditClearCalc");
    EXPECT_EQ(clears, 3);
}

// The tape text captured before any calculation is what Clear Tape must restore exactly.
TEST(Commands, ClearTapeLeavesOnlyTheStamp) {
    AppFixture f;
    f.start();
    const std::string fresh = f.win().tapeArea.text();
    f.type("2+3=");
    ASSERT_NE(f.win().tapeArea.text(), fresh);
    f.app.runMenuCommand("EditClearTape");
    EXPECT_EQ(f.win().tapeArea.text(), fresh);
}

// The heights trace the window: 86 when reduced, 600 once Tape opens both keypad and tape, and 355
// after Tape again closes only the tape. The minimize widget stays set throughout.
TEST(Commands, TapeOpensKeyPadAndTapeFromTheReducedWindowThenClosesOnlyTheTape) {
    AppFixture f;
    f.start();
    f.app.runMenuCommand("Helpminimize");
    EXPECT_EQ(f.win().height(), 86);
    f.win().get<ui::myWigit>("wigitTape").setClosed(true);  // tape closed too
    f.app.runMenuCommand("HelpTape");
    EXPECT_EQ(f.win().height(), 600);
    EXPECT_TRUE(f.win().tapeArea.visible());
    f.app.runMenuCommand("HelpTape");
    EXPECT_EQ(f.win().height(), 355);
    EXPECT_FALSE(f.win().tapeArea.visible());
    EXPECT_TRUE(f.win().get<ui::myWigit>("wigitMinimize").value);
}

// Minimize to dock toggles: collapsed after the first run, restored after the second.
TEST(Commands, MinimizeToDockTwiceGoesAndComesBack) {
    AppFixture f;
    f.start();
    f.app.runMenuCommand("HelpMinimzetodock");
    EXPECT_TRUE(platform::GetWindowCollapsed(f.win()));
    f.app.runMenuCommand("HelpMinimzetodock");
    EXPECT_FALSE(platform::GetWindowCollapsed(f.win()));
}

// Exactly one address is handed to the system, and nothing was opened before it.
TEST(Commands, WebsiteOpensTheProductPage) {
    AppFixture f;
    f.start();
    f.app.runMenuCommand("Helptavrelwebsite");
    EXPECT_EQ(f.host.system().openedUrls(),
              std::vector<std::string>{"https://www.tavrel.org/tavrel/"});
}

// The user's move to 99,88 must reach the saved preferences; -1 is only the default returned if
// winLeft was never written.
TEST(Commands, QuitClosesTheCalculatorAndSavesItsState) {
    AppFixture f;
    f.start();
    f.win().moveByUser(99, 88);
    f.app.typeKey(platform::KeyEvent::of("q", kCtrl));
    EXPECT_TRUE(f.win().isClosed());
    EXPECT_TRUE(f.host.loop().quitRequested());
    EXPECT_EQ(testing::savedPrefs(f.host.files())->GetPrefNumber("winLeft", -1), 99);
}

// 3' + 6" = 3.5', and Copy Calc copies exactly that display text; Copy Tape copies the tape text
// whole.
TEST(Commands, CopyCalcAndCopyTapeTakeTheWholeText) {
    AppFixture f;
    f.start();
    f.type("3'+6\"=");
    f.app.runMenuCommand("EditCopyCalc");
    EXPECT_EQ(f.host.clipboard().text(), "3.5'");
    f.app.runMenuCommand("EditCopyTape");
    EXPECT_EQ(f.host.clipboard().text(), f.win().tapeArea.text());
}

// The clipboard text ends in CR LF. The display must hold the value once, without the line break
// and without a second copy.
TEST(Commands, PasteReplacesTheDisplayOnce) {
    AppFixture f;
    f.start();
    f.type("7");
    f.host.clipboard().setText("12'6\"\r\n");
    f.app.runMenuCommand("EditPaste");
    EXPECT_EQ(f.win().displayField.text(), "12'6\"")
        << "the framework's paste must not add it again";
}

// Preferences toggles: the first run shows the sheet attached to the calculator window, and the
// second hides that same window.
TEST(Commands, PreferencesShowsTheSheetAndHidesItAgain) {
    AppFixture f;
    f.start();
    f.app.runMenuCommand("Preferences");
    prefsWin* prefs = f.shell.shell().existingPrefsWin();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->visible());
    EXPECT_EQ(prefs->sheetParent(), &f.win());
    f.app.runMenuCommand("Preferences");
    EXPECT_FALSE(prefs->visible());
}

TEST(Commands, HelpShowsTheHelpWindow) {
    AppFixture f;
    f.start();
    f.app.runMenuCommand("HelptavrelHelp");
    ASSERT_NE(f.shell.shell().existingHelp(), nullptr);
    EXPECT_TRUE(f.shell.shell().existingHelp()->visible());
}

// The save answer is queued before Ctrl+Shift+S. rfind at position 0 is a starts-with test for the
// byte prefix and CSV header, and the 2+3 result must appear as a row with value and number 5.0.
TEST(Commands, SaveTapeAsWritesTheTapeToTheChosenFile) {
    AppFixture f;
    f.start();
    f.type("2+3=");
    const auto file = f.dir.path / "job.csv";
    f.host.desktop().answerSaveFile(file);
    EXPECT_TRUE(f.app.typeKey(platform::KeyEvent::of("S", kCtrlShift)));
    ASSERT_EQ(f.host.desktop().shownSaveDialogs().size(), 1u);
    const std::string csv = f.dir.read("job.csv");
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                        "date,time,value,tag,number,unit,note\n",
                        0),
              0u)
        << csv;
    EXPECT_NE(csv.find(",5.0,◊,5.0,,\n"), std::string::npos) << csv;
    // Cancelled: nothing written, nothing said.
    std::filesystem::remove(file);
    // With the file removed, the second run must show a second dialog, write nothing and report no
    // message.
    f.app.runMenuCommand("FileSaveTapeAs");
    EXPECT_EQ(f.host.desktop().shownSaveDialogs().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(f.host.system().messages().empty());
}

// After a pass, every Tools item must be enabled and open the same toolsWin. The window must be
// moved to that item's row and titled "Tools: " plus its caption; the first window seen is kept to
// compare pointers.
TEST(Commands, EveryToolsItemShowsTheOneToolsWindowOnItsTool) {
    AppFixture f;
    f.start();
    f.app.requestMenuEnabling();
    const auto items = toolsMenuItems();
    ASSERT_EQ(items.size(), 11u);
    ui::toolsWin* first = nullptr;
    for (std::size_t row = 0; row < items.size(); ++row) {
        SCOPED_TRACE(items[row].item);
        EXPECT_TRUE(f.item(items[row].item).enabled());
        f.app.runMenuCommand(items[row].item);
        auto* w = dynamic_cast<ui::toolsWin*>(f.app.findWindow("toolsWin"));
        ASSERT_NE(w, nullptr);
        if (!first) first = w;
        EXPECT_EQ(w, first) << "one window for every tool";
        EXPECT_TRUE(w->visible());
        EXPECT_EQ(w->toolRow(), row);
        EXPECT_EQ(w->title(), "Tools: " + items[row].caption);
    }
}

// Square-up with 30' by 20' writes to the calculator's tape: the diagonal is √(900 + 400) = √1300
// ≈ 36.0555', i.e. 36' and 0.666". In sixteenths 0.666 × 16 = 10.66 rounds to 11, giving 36'-0
// 11/16".
TEST(Commands, TheToolsWindowWritesOnTheCalculatorsTapeAndDisplay) {
    AppFixture f;
    f.start();
    f.app.runMenuCommand("ToolsSquareup");
    auto* w = dynamic_cast<ui::toolsWin*>(f.app.findWindow("toolsWin"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->tool().name, "squareup");
    for (const auto& [field, text] : {std::pair{"length", "30'"}, std::pair{"width", "20'"}}) {
        // Each field is focused before typing, so the text goes into that field.
        w->field("squareup", field).setFocus();
        w->typeText(text);
    }
    w->PBrecord.click();
    EXPECT_NE(f.win().tapeArea.text().find(std::string(w->tool().title)), std::string::npos);
    EXPECT_NE(f.win().tapeArea.text().find("36'-0 11/16\"  diagonal"), std::string::npos)
        << f.win().tapeArea.text();
    // Entering result 0 of the tool puts the same diagonal on the calculator's display.
    w->enterResult(0, 0);
    EXPECT_EQ(f.win().displayField.text(), "36'-0 11/16\"");
}

}  // namespace
}  // namespace tavrel::app
