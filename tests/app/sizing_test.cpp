// The calculator window's sizing: the state restored from the preferences at
// the first sizing (with the screen limits), the disclosure widgets, and the
// rules the size box follows.
#include <gtest/gtest.h>

#include <ostream>

#include "app_fixture.h"
#include "tavrel/platform/window_system_calls.h"

namespace tavrel::app {
namespace {

using testing::AppFixture;
using testing::StoredPrefs;

struct RestoreCase {
    const char* label;
    StoredPrefs prefs;
    // These are the expected place and height after start; the width is 247 in every case.
    int left, top, height;
    bool tapeShown;
    int tapeHeight;  // when shown
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.label;
}

class Restore : public ::testing::TestWithParam<RestoreCase> {};

// On the 1440 × 900 screen with a window 247 wide, a left of 2000 or INT_MAX gives 1193 = 1440 −
// 247. A top of 700 or INT_MAX gives 300 = 900 − 600, a left of −30 or INT_MIN gives 0, and a top
// of 10 or INT_MIN is raised to 38.
TEST_P(Restore, FirstSizingTakesTheSavedStateOnScreen) {
    const RestoreCase& c = GetParam();
    AppFixture f;
    // The prefs are stored before start so the first sizing reads them.
    testing::storeBeforeStart(f.dir.path, c.prefs);
    f.start();
    ui::calcWin& w = f.win();
    EXPECT_EQ(w.left(), c.left);
    EXPECT_EQ(w.top(), c.top);
    EXPECT_EQ(w.width(), 247);
    // A reduced window is 86 high with the tape hidden, and no tape gives 355. The huge saved
    // height becomes 862, which from top 38 ends at 900. The tape area is 243 high for 600, 343
    // for 700 and 505 for 862.
    EXPECT_EQ(w.height(), c.height);
    EXPECT_EQ(w.tapeArea.visible(), c.tapeShown);
    if (c.tapeShown) {
        EXPECT_EQ(w.tapeArea.height(), c.tapeHeight);
    }
    // After the sizing, focus is on the display field.
    EXPECT_EQ(w.focus(), &w.displayField);
}

// The headless main screen is 1440 × 900.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizing, Restore, ::testing::Values(
    RestoreCase{"Defaults",          {},                                             15,   50,  600, true,  243},
    RestoreCase{"TopBelowMenuBar",   {{"winTop", "10"}},                             15,   38,  600, true,  243},
    RestoreCase{"OnASecondMonitor",  {{"winLeft", "2000"}},                          1193, 50,  600, true,  243},
    RestoreCase{"BelowTheScreen",    {{"winTop", "700"}},                            15,   300, 600, true,  243},
    RestoreCase{"LeftOfTheScreen",   {{"winLeft", "-30"}},                           0,    50,  600, true,  243},
    RestoreCase{"SavedHeight",       {{"selfHeight", "700"}},                        15,   50,  700, true,  343},
    RestoreCase{"Reduced",           {{"Minimize", "false"}, {"tapeVisible", "true"}}, 15, 50,  86,  false, 0},
    RestoreCase{"NoTape",            {{"tapeVisible", "false"}},                     15,   50,  355, false, 0},
    RestoreCase{"ReducedNoTape",     {{"Minimize", "false"}, {"tapeVisible", "false"}}, 15, 50, 86,  false, 0},
    RestoreCase{"HugeHeight",        {{"selfHeight", "2147483647"}},                 15,   38,  862, true,  505},
    RestoreCase{"NegativeHeight",    {{"selfHeight", "-2147483648"}, {"tapeVisible", "false"}}, 15, 50, 355, false, 0},
    RestoreCase{"HugePlace",         {{"winLeft", "2147483647"}, {"winTop", "2147483647"}},   1193, 300, 600, true, 243},
    RestoreCase{"HugeNegativePlace", {{"winLeft", "-2147483648"}, {"winTop", "-2147483648"}}, 0,    38,  600, true, 243}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(Sizing, ReducedWindowComesBackWithTheTapeAtTheSavedHeight) {
    AppFixture f;
    testing::storeBeforeStart(
        f.dir.path, {{"Minimize", "false"}, {"tapeVisible", "true"}, {"selfHeight", "650"}});
    f.start();
    ASSERT_EQ(f.win().height(), 86);
    auto& minimize = f.win().get<ui::myWigit>("wigitMinimize");
    // Opening the minimize widget brings back the saved height of 650, with the tape shown.
    minimize.mouseDownByUser(5, 5);
    EXPECT_EQ(f.win().height(), 650);
    EXPECT_TRUE(f.win().tapeArea.visible());
    EXPECT_EQ(f.win().tapeArea.height(), 650 - 357);
}

TEST(Sizing, EverySizingIsAnimatedAboutTheTopLeftCorner) {
    AppFixture f;
    f.start();
    f.win().moveByUser(200, 150);
    // Animated resizes are counted before the reduce, so exactly one more is expected.
    const int before = f.host.desktop().animatedResizes();
    f.app.runMenuCommand("Helpminimize");
    EXPECT_EQ(f.host.desktop().animatedResizes(), before + 1);
    // Reducing keeps the top-left corner at 200, 150 and the width of 247, with the reduced height
    // 86.
    EXPECT_EQ(f.win().bounds(), (platform::Rect{200, 150, 247, 86}));
}

TEST(Sizing, ScreenLimitsApplyOnlyAtStartUp) {
    AppFixture f;
    f.start();
    // The point 1400, 5 lies outside what start-up allows, which is a left of at most 1193 and a
    // top of at least 38.
    f.win().moveByUser(1400, 5);
    f.app.runMenuCommand("HelpTape");
    // Toggling the tape twice resizes twice, yet the place is left alone.
    f.app.runMenuCommand("HelpTape");
    EXPECT_EQ(f.win().left(), 1400);
    EXPECT_EQ(f.win().top(), 5);
}

// The size box: the window at a height, then the widgets, selfHeight and tape.
struct DragCase {
    const char* label;
    bool startReduced;
    int dragTo;
    bool minimizeOpen, tapeOpen;
    int selfHeight;
    bool tapeShown;
    int tapeHeight;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.label;
}

class Drag : public ::testing::TestWithParam<DragCase> {};

TEST_P(Drag, SizeBoxFollowsTheRules) {
    const DragCase& c = GetParam();
    AppFixture f;
    f.start();
    ui::calcWin& w = f.win();
    if (c.startReduced) f.app.runMenuCommand("Helpminimize");
    // A drag to 700 keeps both widgets open with selfHeight 700, and 900 is held to 800. A drag to
    // 355 or below closes the tape widget and stores 555. A reduced window dragged to 400 opens
    // both widgets; dragged to 355, it stays closed with the tape hidden.
    w.resizeByUser(247, c.dragTo);
    auto& tape = w.get<ui::myWigit>("wigitTape");
    EXPECT_EQ(w.get<ui::myWigit>("wigitMinimize").value, c.minimizeOpen);
    EXPECT_EQ(tape.value, c.tapeOpen);
    EXPECT_EQ(tape.selfHeight, c.selfHeight);
    EXPECT_EQ(w.tapeArea.visible(), c.tapeShown);
    if (c.tapeShown) {
        EXPECT_EQ(w.tapeArea.height(), c.tapeHeight);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizing, Drag, ::testing::Values(
    DragCase{"Taller",            false, 700, true,  true,  700, true,  342},
    DragCase{"ToTheMaximum",      false, 900, true,  true,  800, true,  442},
    DragCase{"ToTheMinimum",      false, 355, true,  false, 555, true,  243},
    DragCase{"BelowTheMinimum",   false, 200, true,  false, 555, true,  243},
    DragCase{"ReducedDraggedOpen",true,  400, true,  true,  400, true,  42},
    DragCase{"ReducedToMinimum",  true,  355, false, false, 555, false, 0}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(Sizing, TapeOpenedAfterDraggingToTheMinimumGives555) {
    AppFixture f;
    f.start();
    // Dragging to the minimum first stores selfHeight 555, as in the Drag cases.
    f.win().resizeByUser(247, 355);
    f.app.runMenuCommand("HelpTape");
    // Opening the tape then returns the window to 555, with a tape area 198 high.
    EXPECT_EQ(f.win().height(), 555);
    EXPECT_EQ(f.win().tapeArea.height(), 555 - 357);
}

TEST(Sizing, WidthStaysAndControlsBeyondItKeepTheirPlaces) {
    AppFixture f;
    f.start();
    std::vector<std::pair<std::string, int>> beyond;
    for (std::size_t i = 0; i < f.win().controlCount(); ++i) {
        const platform::Control& c = f.win().control(i);
        // This records the controls placed at or beyond 247, outside the window's width.
        if (c.left() >= 247) beyond.emplace_back(c.name(), c.left());
    }
    // Without such controls the check below would test nothing.
    ASSERT_FALSE(beyond.empty());
    // A wider drag and both menu toggles must neither widen the window nor move those controls.
    f.win().resizeByUser(400, 800);
    f.app.runMenuCommand("Helpminimize");
    f.app.runMenuCommand("HelpTape");
    EXPECT_EQ(f.win().width(), 247);
    for (const auto& [name, left] : beyond) EXPECT_EQ(f.win().get(name).left(), left) << name;
}

}  // namespace
}  // namespace tavrel::app

namespace tavrel::app {
namespace {

struct PlaceCase {
    const char* label;
    StoredPrefs prefs;
    platform::Screen screen;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.label;
}

class Placement : public ::testing::TestWithParam<PlaceCase> {};

// Whatever was saved (at another scale, on a bigger or a missing screen),
// the window opens wholly on the usable area of the screen, title bar
// included, and a saved height that cannot fit shrinks to what does.
TEST_P(Placement, WindowOpensWhollyOnTheScreen) {
    const PlaceCase& c = GetParam();
    AppFixture f;
    // The case's screen is the only one, and it is set before start.
    f.host.desktop().setScreens({c.screen});
    testing::storeBeforeStart(f.dir.path, c.prefs);
    f.start();
    ui::calcWin& w = f.win();
    const platform::Rect& a = c.screen.available;
    // This is the window's top margin, the title bar, so the top check keeps the title bar on the
    // usable area.
    const int margin = platform::GetWindowMarginTop(w);
    EXPECT_GE(w.left(), a.left);
    EXPECT_LE(w.left() + w.width(), a.left + a.width);
    EXPECT_GE(w.top() - margin, a.top);
    EXPECT_LE(w.top() + w.height(), a.top + a.height);
    // The tape stays shown, whatever had to shrink.
    EXPECT_TRUE(w.tapeArea.visible());
    EXPECT_LE(w.tapeArea.top() + w.tapeArea.height(), w.height()) << "the newest tape lines show";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizing, Placement, ::testing::Values(
    PlaceCase{"TallSavedHeight",   {{"selfHeight", "1400"}},                    {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}},
    PlaceCase{"TallOnAPanelScreen",{{"selfHeight", "1400"}, {"winTop", "300"}}, {{0, 0, 1920, 1080}, {0, 28, 1920, 1020}}},
    PlaceCase{"FarBelow",          {{"winTop", "5000"}},                        {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}},
    PlaceCase{"FarRight",          {{"winLeft", "5000"}},                       {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}},
    PlaceCase{"SmallScreen",       {{"winLeft", "700"}, {"winTop", "500"}},     {{0, 0, 800, 600}, {0, 24, 800, 576}}},
    PlaceCase{"PanelOnTheLeft",    {{"winLeft", "0"}},                          {{0, 0, 1280, 800}, {48, 0, 1232, 800}}}
), [](const auto& info) { return std::string(info.param.label); });
// clang-format on

}  // namespace
}  // namespace tavrel::app
