// Zoom on the headless desktop: the View menu's commands walk the steps,
// the choice is kept in the preferences and read back at start-up (a
// hand-edited value within the steps' ends), never larger than the
// calculator's screen holds, and every window stays wholly on its screen
// as the zoom changes.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/help_window.h"
#include "app/prefs_win.h"
#include "app_fixture.h"
#include "tavrel/platform/window_system_calls.h"

namespace tavrel::app {
namespace {

using testing::AppFixture;
using testing::StoredPrefs;

struct ZoomCase {
    const char* label;
    StoredPrefs prefs;                  // before start-up
    int desktopZoom;                    // the desktop's own default
    std::vector<const char*> commands;  // View menu items, in order
    int zoom;                           // then
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.label;
}

class ZoomCommands : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomCommands, WalkTheStepsAndAreKept) {
    const ZoomCase& c = GetParam();
    AppFixture f;
    f.host.desktop().setDefaultZoom(c.desktopZoom);
    testing::storeBeforeStart(f.dir.path, c.prefs);
    f.start();
    for (const char* item : c.commands) f.app.runMenuCommand(item);
    EXPECT_EQ(f.app.zoom(), c.zoom);
    EXPECT_EQ(f.win().zoom(), c.zoom);
    f.app.requestMenuEnabling();
    for (const char* step : {"ViewZoom100", "ViewZoom150", "ViewZoom200"})
        EXPECT_EQ(f.item(step).checked(), "ViewZoom" + std::to_string(c.zoom) == step) << step;
    // A chosen zoom is in the file at once; one never chosen stays as it was.
    if (!c.commands.empty()) {
        platform::headless::HeadlessFiles files(f.dir.path);
        EXPECT_EQ(testing::savedPrefs(files)->GetPrefNumber("zoom", c.desktopZoom), c.zoom);
    }
}

// The headless main screen (1440 × 900, 22-line menu bar) holds the
// calculator at its minimum height up to 242 %; larger steps are greyed.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Zoom, ZoomCommands, ::testing::Values(
    ZoomCase{"DesktopsOwnAtFirst",   {},                    150, {},                                 150},
    ZoomCase{"InOneStep",            {},                    100, {"ViewZoomIn"},                     125},
    ZoomCase{"InAndOutAgain",        {},                    100, {"ViewZoomIn", "ViewZoomIn", "ViewZoomOut"}, 125},
    ZoomCase{"OutStopsAtTheFirst",   {},                    100, {"ViewZoomOut"},                    100},
    ZoomCase{"AStepChosen",          {},                    100, {"ViewZoom200"},                    200},
    ZoomCase{"ResetToTheDesktops",   {{"zoom", "200"}},     150, {"ViewZoomReset"},                  150},
    ZoomCase{"StoredIsRestored",     {{"zoom", "175"}},     100, {},                                 175},
    ZoomCase{"BetweenStepsGoesOn",   {{"zoom", "160"}},     100, {"ViewZoomIn"},                     175},
    ZoomCase{"HandEditedTooSmall",   {{"zoom", "20"}},      150, {},                                 100},
    ZoomCase{"HandEditedLetters",    {{"zoom", "big"}},     150, {},                                 100},
    ZoomCase{"HandEditedTooLarge",   {{"zoom", "5000"}},    100, {},                                 242},
    ZoomCase{"StepBeyondTheScreen",  {},                    100, {"ViewZoom300"},                    100},
    ZoomCase{"InStopsAtTheScreen",   {{"zoom", "200"}},     100, {"ViewZoomIn", "ViewZoomIn"},       242}
), [](const auto& info) { return std::string(info.param.label); });
// clang-format on

// The window's whole frame on the usable area of the screen it is on.
void expectWhollyOn(const platform::Window& w, const platform::Rect& area) {
    const platform::Rect shown = w.screenBounds();
    EXPECT_GE(shown.left, area.left) << w.name();
    EXPECT_LE(shown.left + shown.width, area.left + area.width) << w.name();
    EXPECT_GE(shown.top - platform::GetWindowMarginTop(w), area.top) << w.name();
    EXPECT_LE(shown.top + shown.height, area.top + area.height) << w.name();
}

struct PlaceCase {
    const char* label;
    StoredPrefs prefs;
    platform::Screen screen;
    std::optional<const char*> command;  // a zoom chosen once the window is up
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.label;
}

class ZoomedPlacement : public ::testing::TestWithParam<PlaceCase> {};

// At any zoom, saved place and height whatever they are, the calculator is
// wholly on its screen with the newest tape lines in view.
TEST_P(ZoomedPlacement, CalculatorStaysWhollyOnItsScreen) {
    const PlaceCase& c = GetParam();
    AppFixture f;
    f.host.desktop().setScreens({c.screen});
    testing::storeBeforeStart(f.dir.path, c.prefs);
    f.start();
    if (c.command) f.app.runMenuCommand(*c.command);
    ui::calcWin& w = f.win();
    expectWhollyOn(w, c.screen.available);
    EXPECT_GT(w.zoom(), 100);
    EXPECT_EQ(w.width(), 247) << "the design width, whatever the zoom";
    if (w.tapeArea.visible()) {
        EXPECT_LE(w.tapeArea.top() + w.tapeArea.height(), w.height())
            << "the newest tape lines show";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Zoom, ZoomedPlacement, ::testing::Values(
    PlaceCase{"TallAt200",          {{"zoom", "200"}, {"selfHeight", "800"}},        {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},  std::nullopt},
    PlaceCase{"BottomRightAt300",   {{"zoom", "300"}, {"winLeft", "2400"}, {"winTop", "1300"}}, {{0, 0, 2560, 1440}, {0, 32, 2560, 1408}}, std::nullopt},
    PlaceCase{"LaptopAsked300",     {{"zoom", "300"}},                               {{0, 0, 1366, 768}, {0, 0, 1366, 740}},    std::nullopt},
    PlaceCase{"ZoomedInWhenLow",    {{"zoom", "125"}, {"winLeft", "1500"}, {"winTop", "500"}}, {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}, "ViewZoom200"},
    PlaceCase{"ZoomedInReduced",    {{"zoom", "125"}, {"Minimize", "false"}, {"winTop", "1000"}}, {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}, "ViewZoom300"},
    PlaceCase{"SecondScreenAt250",  {{"zoom", "250"}, {"winLeft", "2000"}, {"winTop", "900"}}, {{1920, 0, 1920, 1200}, {1920, 0, 1920, 1200}}, std::nullopt}
), [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(ZoomedPlacement, AReducedWindowKeepsItsHeightAsTheZoomChanges) {
    AppFixture f;
    testing::storeBeforeStart(f.dir.path, {{"Minimize", "false"}});
    f.start();
    ASSERT_EQ(f.win().height(), 86);
    f.app.runMenuCommand("ViewZoom200");
    EXPECT_EQ(f.win().height(), 86) << "a shrink to fit never grows a window";
    EXPECT_EQ(f.win().screenBounds().height, 172);
}

// The shell's windows too: a resizable one shrinks to the screen, a fixed
// one is moved onto it.
TEST(ZoomedPlacement, ShellWindowsStayWhollyOnTheScreen) {
    AppFixture f;
    f.host.desktop().setScreens({{{0, 0, 1366, 768}, {0, 0, 1366, 740}}});
    f.start();
    f.app.runMenuCommand("ViewZoom175");
    ASSERT_EQ(f.app.zoom(), 175);
    helpWindow& help = f.shell.shell().HelpWindow();
    prefsWin& prefs = f.shell.shell().PrefsWin();
    prefs.showOrHide();
    ASSERT_TRUE(help.visible());
    ASSERT_TRUE(prefs.visible());
    EXPECT_LT(help.height(), 523) << "shrunk to the screen";
    expectWhollyOn(help, {0, 0, 1366, 740});
    expectWhollyOn(prefs, {0, 0, 1366, 740});
    // Moved far off and zoomed again: back on the screen.
    help.moveByUser(1300, 700);
    f.app.runMenuCommand("ViewZoom125");
    expectWhollyOn(help, {0, 0, 1366, 740});
}

}  // namespace
}  // namespace tavrel::app
