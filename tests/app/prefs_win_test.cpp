// The preferences window: what its creation applies to the calculator window
// and stores, and what each user action changes.
#include "app/prefs_win.h"

#include <gtest/gtest.h>

#include <ostream>

#include "shell_fixture.h"
#include "tavrel/platform/timer.h"

namespace tavrel::app {
namespace {

using testing::ShellFixture;

// A preferences file before start-up, and the state creating the window
// leaves: calcWin's opacity, the fading timer, the label, the mode stored.
struct StartCase {
    const char* label;
    // nullopt starts the shell with no preferences file.
    std::optional<std::string> file;
    float opacity;
    bool timerOn;
    // This is the expected transPercent text right after creation.
    const char* percent;
    int sliderValue;
    TransparencyMode mode;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.label;
}

class PrefsWinStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(PrefsWinStartTest, CreationAppliesAndStoresTheStoredSettings) {
    // Level 40 with mode 2 gives opacity 0.40, while mode 1 keeps the window opaque. Mode 3 starts
    // the fading timer, with opacity 0.40 at level 40 but 1.0 when no level is stored. The level
    // is limited to 10 through 100 (5 gives 10, 250 gives 100), and a missing level shows 75. The
    // values 0 and 7 and the word "three" all select None.
    const StartCase& c = GetParam();
    ShellFixture f(c.file);
    prefsWin& w = f.shell->PrefsWin();
    EXPECT_FALSE(w.visible());
    EXPECT_FLOAT_EQ(f.calc->opacity(), c.opacity);
    EXPECT_EQ(f.transparencyTimerOn(), c.timerOn);
    EXPECT_EQ(w.transPercent.text(), c.percent);
    EXPECT_EQ(w.trans.value(), c.sliderValue);
    EXPECT_EQ(w.transMode(), c.mode);
    // The stored transType must equal the selected mode's integer value.
    EXPECT_EQ(f.storedNumber("transType", 0), static_cast<int>(c.mode));
    // bypassSplash is enabled in every case.
    EXPECT_TRUE(w.bypassSplash.enabled());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, PrefsWinStartTest, ::testing::Values(
    StartCase{"no_file",                  std::nullopt,                      1.0f,  false, "75",  75,  TransparencyMode::None},
    StartCase{"level_40_always",          "trans\n40\ntransType\n2\n",       0.40f, false, "40",  40,  TransparencyMode::Always},
    StartCase{"level_40_mode_1_opaque",   "trans\n40\ntransType\n1\n",       1.0f,  false, "40",  40,  TransparencyMode::None},
    StartCase{"mouse_over_design_level",  "transType\n3\n",                  1.0f,  true,  "75",  75,  TransparencyMode::MouseOver},
    StartCase{"mouse_over_level_40",      "trans\n40\ntransType\n3\n",       0.40f, true,  "40",  40,  TransparencyMode::MouseOver},
    StartCase{"level_below_range",        "trans\n5\ntransType\n2\n",        0.10f, false, "10",  10,  TransparencyMode::Always},
    StartCase{"level_above_range",        "trans\n250\ntransType\n2\n",      1.0f,  false, "100", 100, TransparencyMode::Always},
    StartCase{"mode_7_selects_1",         "trans\n40\ntransType\n7\n",       1.0f,  false, "40",  40,  TransparencyMode::None},
    StartCase{"mode_0_selects_1",         "transType\n0\n",                  1.0f,  false, "75",  75,  TransparencyMode::None},
    StartCase{"mode_letters_select_1",    "transType\nthree\n",              1.0f,  false, "75",  75,  TransparencyMode::None}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(PrefsWinTest, FirstStartStoresModeAndBothCheckBoxesAndTheLevelOnlyAtQuit) {
    ShellFixture f;
    prefsWin& w = f.shell->PrefsWin();
    // With no file, both check boxes start ticked.
    EXPECT_TRUE(w.bypassSplash.value());
    EXPECT_TRUE(w.checkUpdate.value());
    // Creation writes the mode and both boxes at once, in this order, but not the level.
    EXPECT_EQ(f.prefsFile(), "transType\n1\nbypassSplash\ntrue\ncheckUpdate\ntrue\n");
    w.close();
    // Closing appends the level, 75.
    EXPECT_EQ(f.prefsFile(), "transType\n1\nbypassSplash\ntrue\ncheckUpdate\ntrue\ntrans\n75\n");
}

TEST(PrefsWinTest, StoredFalseCheckBoxesStayUntickedAndAreNotWritten) {
    ShellFixture f("bypassSplash\nfalse\ncheckUpdate\nFALSE\ntransType\n1\n");
    prefsWin& w = f.shell->PrefsWin();
    EXPECT_FALSE(w.bypassSplash.value());
    EXPECT_FALSE(w.checkUpdate.value());
    // The file is unchanged, even the upper-case FALSE, so nothing was rewritten.
    EXPECT_EQ(f.prefsFile(), "bypassSplash\nfalse\ncheckUpdate\nFALSE\ntransType\n1\n");
}

TEST(PrefsWinTest, SliderMovesOpacityOnlyOutsideModeOne) {
    ShellFixture f;
    prefsWin& w = f.shell->PrefsWin();
    // In the no-transparency mode, dragging only updates the label.
    w.trans.dragByUser(50);
    EXPECT_FLOAT_EQ(f.calc->opacity(), 1.0f);
    EXPECT_EQ(w.transPercent.text(), "50%");
    w.rbTrans.clickButton(1);  // always transparent
    // Switching to always-transparent applies the slider's 50 at once.
    EXPECT_FLOAT_EQ(f.calc->opacity(), 0.50f);
    w.trans.dragByUser(30);
    EXPECT_FLOAT_EQ(f.calc->opacity(), 0.30f);
    EXPECT_EQ(f.storedNumber("transType", 0), 2);
    EXPECT_EQ(f.storedNumber("trans", -1), -1) << "the level is stored only at quit";
}

TEST(PrefsWinTest, NoTransparencyWhileFadedMakesTheWindowOpaqueAndStopsTheTimer) {
    ShellFixture f("trans\n40\ntransType\n3\n");
    prefsWin& w = f.shell->PrefsWin();
    // Mouse-over mode from the file starts the fading timer.
    ASSERT_TRUE(f.transparencyTimerOn());
    // This stands for the window as the timer would leave it, faded out.
    f.calc->setOpacity(0.4f);
    w.rbTrans.clickButton(0);  // no transparency
    EXPECT_FLOAT_EQ(f.calc->opacity(), 1.0f);
    EXPECT_FALSE(f.transparencyTimerOn());
    EXPECT_EQ(f.storedNumber("transType", 0), 1);
}

TEST(PrefsWinTest, CheckBoxesAreStoredAtOnce) {
    ShellFixture f;
    prefsWin& w = f.shell->PrefsWin();
    w.checkUpdate.click();
    w.bypassSplash.click();
    // Each click is written straight away, the unticked boxes now false, in the first-start order.
    EXPECT_EQ(f.prefsFile(), "transType\n1\nbypassSplash\nfalse\ncheckUpdate\nfalse\n");
}

TEST(PrefsWinTest, SheetShowsAndHidesAndOkReturnsToTheCalculator) {
    ShellFixture f;
    f.calc->show();
    prefsWin& w = f.shell->PrefsWin();
    w.showOrHide();
    EXPECT_TRUE(w.visible());
    // The preferences show as a sheet on the calculator window.
    EXPECT_EQ(w.sheetParent(), f.calc.get());
    w.showOrHide();
    EXPECT_FALSE(w.visible());
    w.showOrHide();
    // Front requests are counted before OK, so the check below sees only new ones.
    const int fronted = f.host.desktop().frontRequests();
    w.PushButton1.click();
    EXPECT_FALSE(w.visible());
    // The tape's got-focus handler brings the program forward again.
    EXPECT_GT(f.host.desktop().frontRequests(), fronted);
}

// A quit request (SIGTERM) handled while the failure's box is open closes the
// calculator, which writes again: that must not stack a second box on the
// first, which would hold the quit until someone answers both.
TEST(PrefsWinTest, AWriteWhileTheFailureIsShownOpensNoSecondBox) {
    ShellFixture f;
    f.shell->PrefsWin();
    // Removing the folder makes every later write fail.
    std::filesystem::remove_all(f.dir.path);
    int nested = 0;
    // This runs while a failure box is shown; the first time, it writes again, as a quit would.
    f.host.system().whileShown = [&](const std::string&) {
        if (++nested == 1) {
            EXPECT_FALSE(f.shell->writePrefs());
        }
    };
    EXPECT_FALSE(f.shell->writePrefs());
    // The count is still 1: the nested write failed without showing a box of its own, so this
    // callback did not run a second time.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(f.host.system().messages().size(), 1u);
    // The callback is cleared so the host no longer holds one that refers to nested, a local
    // destroyed before f.
    f.host.system().whileShown = nullptr;
}

TEST(PrefsWinTest, AWriteFailureIsToldOnceAndTheHandlersGoOn) {
    ShellFixture f;
    prefsWin& w = f.shell->PrefsWin();
    const std::filesystem::path folder = f.dir.path;
    std::filesystem::remove_all(folder);
    // The failing write inside the click handler must not throw out of it, and the box still
    // unticks.
    EXPECT_NO_THROW(w.checkUpdate.click());
    EXPECT_FALSE(w.checkUpdate.value());
    w.rbTrans.clickButton(1);  // always transparent: applied, though not stored
    // The default level 75 is applied as opacity 0.75 even though storing the mode failed.
    EXPECT_FLOAT_EQ(f.calc->opacity(), 0.75f);
    w.close();  // the level at quit fails too
    ASSERT_EQ(f.host.system().messages().size(), 1u);
    // rfind at position 0 tests that the single message starts with this text.
    EXPECT_EQ(f.host.system().messages()[0].rfind("Your settings could not be saved: ", 0), 0u);
    // Once a write succeeds, the next failure is told again.
    std::filesystem::create_directories(folder);
    // A write into the recreated folder succeeds, which resets the told-once state.
    EXPECT_TRUE(f.shell->writePrefs());
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(f.shell->writePrefs());
    EXPECT_EQ(f.host.system().messages().size(), 2u);
}

TEST(PrefsWinTest, KeepTapeBoxShowsTheStoredValueAndStoresAChangeAtOnce) {
    ShellFixture f("keepTape\nfalse\ntransType\n1\n");
    f.calc->setKeepTape(false);  // as start-up does with this file
    prefsWin& w = f.shell->PrefsWin();
    EXPECT_EQ(w.keepTape.caption(), "Keep the tape between runs");
    EXPECT_FALSE(w.keepTape.value());
    // Opening adds the check boxes after the stored keepTape pair and leaves that pair where it
    // was.
    EXPECT_EQ(f.prefsFile(),
              "keepTape\nfalse\ntransType\n1\nbypassSplash\ntrue\ncheckUpdate\ntrue\n");
    // Each click flips the calculator's keepTape and rewrites its pair in place.
    w.keepTape.click();
    EXPECT_TRUE(f.calc->keepTape());
    EXPECT_EQ(f.prefsFile(),
              "keepTape\ntrue\ntransType\n1\nbypassSplash\ntrue\ncheckUpdate\ntrue\n");
    w.keepTape.click();
    EXPECT_FALSE(f.calc->keepTape());
    EXPECT_EQ(f.prefsFile(),
              "keepTape\nfalse\ntransType\n1\nbypassSplash\ntrue\ncheckUpdate\ntrue\n");
}

TEST(PrefsWinTest, KeepTapeBoxIsTickedWithoutAFileAndWritesNothingAtOpen) {
    ShellFixture f;
    prefsWin& w = f.shell->PrefsWin();
    // Without a file the box is ticked, matching the calculator, and no keepTape pair is written
    // at open.
    EXPECT_TRUE(w.keepTape.value());
    EXPECT_TRUE(f.calc->keepTape());
    EXPECT_EQ(f.prefsFile().find("keepTape"), std::string::npos);
}

TEST(PrefsWinTest, KeepTapeBoxOverlapsNoOtherControlAndEveryControlFitsTheWindow) {
    ShellFixture f;
    prefsWin& w = f.shell->PrefsWin();
    const std::vector<platform::Control*> others = {
        &w.trans, &w.rbTrans, &w.transPercent, &w.bypassSplash, &w.checkUpdate, &w.PushButton1};
    // Two rectangles overlap only when both their horizontal and their vertical spans intersect;
    // edges that merely touch do not count.
    auto overlap = [](const platform::Control& a, const platform::Control& b) {
        return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
               a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
    };
    for (const platform::Control* c : others) {
        SCOPED_TRACE(c->name());
        EXPECT_FALSE(overlap(w.keepTape, *c));
        // Each listed control must end inside the window's width and height.
        EXPECT_LE(c->left() + c->width(), w.width());
        EXPECT_LE(c->top() + c->height(), w.height());
    }
    // Each check box lies inside the "general" box, the transparency controls in theirs.
    const platform::Control& general = w.get("GroupBox2");
    const platform::Control& transparency = w.get("GroupBox1");
    // Edges may coincide with the group box's own edges.
    auto inside = [](const platform::Control& c, const platform::Control& box) {
        return c.left() >= box.left() && c.top() >= box.top() &&
               c.left() + c.width() <= box.left() + box.width() &&
               c.top() + c.height() <= box.top() + box.height();
    };
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &w.checkUpdate, &w.bypassSplash, &w.keepTape})
        EXPECT_TRUE(inside(*c, general)) << c->name();
    for (const platform::Control* c :
         std::initializer_list<const platform::Control*>{&w.trans, &w.rbTrans, &w.transPercent})
        EXPECT_TRUE(inside(*c, transparency)) << c->name();
    // The two group boxes must not overlap each other.
    EXPECT_FALSE(overlap(general, transparency));
}

}  // namespace
}  // namespace tavrel::app

namespace tavrel::app {
namespace {

struct OnTopCase {
    const char* label;
    bool canKeepOnTop;
};

class KeptOnTop : public ::testing::TestWithParam<OnTopCase> {};

// Where the window system cannot keep the calculator on top (Wayland), the
// window says so, below everything else and inside the window; elsewhere
// the note is not there.
TEST_P(KeptOnTop, ThePreferencesSayWhenItCannotBeHad) {
    ShellFixture f;
    // This is set before PrefsWin() is first called.
    f.host.desktop().setCanKeepOnTop(GetParam().canKeepOnTop);
    prefsWin& w = f.shell->PrefsWin();
    EXPECT_EQ(w.keptOnTopNote.isShown(), !GetParam().canKeepOnTop);
    // Where the calculator can stay on top, the case ends once the note is found hidden.
    if (GetParam().canKeepOnTop) return;
    EXPECT_NE(w.keptOnTopNote.text().find("stay above other windows"), std::string::npos);
    const platform::Control& note = w.keptOnTopNote;
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const platform::Control& c = w.control(i);
        // The note itself and hidden controls are skipped.
        if (&c == &note || !c.isShown()) continue;
        SCOPED_TRACE(c.name());
        // Only vertical bands are compared, so each shown control must lie wholly above or below
        // the note, even if it sits beside it.
        const bool apart =
            c.top() + c.height() <= note.top() || note.top() + note.height() <= c.top();
        EXPECT_TRUE(apart) << "overlaps the note";
        EXPECT_LE(c.top() + c.height(), w.height());
    }
    EXPECT_LE(note.top() + note.height(), w.height());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Desktops, KeptOnTop, ::testing::Values(
    OnTopCase{"X11", true},
    OnTopCase{"Wayland", false}
), [](const auto& info) { return std::string(info.param.label); });
// clang-format on

}  // namespace
}  // namespace tavrel::app
