// Transparency: the three modes chosen in the preferences window, their effect
// on the calculator window, and the mouse-over fades step by step on the
// virtual clock, with the level read afresh at every step and the title bar
// counted as part of the window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "app/prefs_win.h"
#include "app_fixture.h"
#include "tavrel/platform/timer.h"
#include "tavrel/platform/window_system_calls.h"

namespace tavrel::app {
namespace {

using app::TransparencyMode;
using testing::AppFixture;

struct Choice : ui::TransparencySettings {
    TransparencyMode chosen = TransparencyMode::MouseOver;
    int percent = 75;
    std::function<void()> onRead;
    ui::TransparencyMode mode() const override {
        if (onRead) onRead();
        return static_cast<ui::TransparencyMode>(static_cast<int>(chosen));
    }
    int level() const override {
        if (onRead) onRead();
        return percent;
    }
};

// Every opacity the window is given, in hundredths.
struct OpacityLog : platform::WindowView {
    // Each opacity given to the window, in hundredths; lround makes a float such as 0.7599 come
    // out as 76.
    std::vector<int> steps;
    std::function<void(int)> onStep;
    // Only opacity changes are logged, and onStep runs after the push, so it sees the value just
    // recorded.
    void changed(platform::Window& w, platform::WindowProperty what) override {
        if (what != platform::WindowProperty::Opacity) return;
        steps.push_back(static_cast<int>(std::lround(w.opacity() * 100)));
        if (onStep) onStep(steps.back());
    }
    void controlAdded(platform::Window&, platform::Control&) override {}
};

// Inclusive run in either direction: range(100, 10, -3) is 100, 97, ..., 10, which is 31 values,
// and range(100, 76, -3) ends at 76 because 73 would pass the end.
std::vector<int> range(int from, int to, int step) {
    std::vector<int> out;
    for (int p = from; step > 0 ? p <= to : p >= to; p += step) out.push_back(p);
    return out;
}

// The mode and level are chosen in the preferences window, as the user does.
class Fades : public ::testing::Test {
  protected:
    AppFixture f;
    OpacityLog log;
    prefsWin* prefs = nullptr;
    platform::Timer* timer = nullptr;

    // The mouse is moved away last, so a MouseOver choice begins fading at the first tick.
    void SetUp() override {
        f.start();
        prefs = &f.shell.shell().PrefsWin();
        f.win().setView(&log);
        timer = &f.win().get<platform::Timer>("TimerCheckTransparency");
        mouseAway();
    }
    // The log member is destroyed before the fixture, so the window has to drop it here.
    void TearDown() override { f.win().setView(nullptr); }
    // The level is set before the mode is selected, so selecting the mode acts on that level.
    void choose(TransparencyMode mode, int level) {
        prefs->trans.setValue(level);
        prefs->selectMode(mode);
    }
    // The choice read through a stand-in, to change it within a fade.
    void readFrom(Choice& choice) {
        choose(choice.chosen, choice.percent);
        f.win().transparency = &choice;
    }
    void mouseAt(int x, int y) { f.host.desktop().setMousePosition({x, y}); }
    void mouseAway() { mouseAt(1000, 800); }
    void mouseOver() { mouseAt(f.win().left() + 100, f.win().top() + 100); }
    // One timer period, then what the window was given meanwhile.
    std::vector<int> tick() {
        // Cleared first, so the result holds only what changed during this one 200 ms period.
        log.steps.clear();
        f.host.loop().advanceMs(200);
        return log.steps;
    }
};

TEST_F(Fades, LevelTenOutInThirtyOneStepsAndBackToExactlyOne) {
    choose(TransparencyMode::MouseOver, 10);
    EXPECT_EQ(tick(), range(100, 10, -3));
    EXPECT_EQ(tick(), std::vector<int>{}) << "stays faded";
    mouseOver();
    // Back from 10 in steps of 3 reaches exactly 100 after 30 steps, and 100 is then given once
    // more as the fade ends.
    std::vector<int> back = range(10, 100, 3);
    back.push_back(100);
    EXPECT_EQ(tick(), back);
    EXPECT_EQ(f.win().opacity(), 1.0f);
    EXPECT_EQ(tick(), std::vector<int>{});
}

TEST_F(Fades, LevelSeventyFiveStopsAtSeventySixAndComesBackFromTheLevel) {
    choose(TransparencyMode::MouseOver, 75);
    EXPECT_EQ(tick(), range(100, 76, -3));
    mouseOver();
    // The fade back starts from the level, 75, and not from the last fade-out step, 76.
    EXPECT_EQ(tick(), (std::vector<int>{75, 78, 81, 84, 87, 90, 93, 96, 99, 100}));
}

TEST_F(Fades, LevelHundredSetsOpaqueOnceEachTime) {
    choose(TransparencyMode::MouseOver, 100);
    EXPECT_EQ(tick(), std::vector<int>{100});
    EXPECT_EQ(tick(), std::vector<int>{100});
    EXPECT_EQ(f.win().opacity(), 1.0f);
}

TEST_F(Fades, LevelIsReadAgainAtEveryStep) {
    Choice choice;
    choice.percent = 10;
    readFrom(choice);
    log.onStep = [&](int p) {
        // Because the level is read afresh, the new level 60 ends the fade at 61, the last value
        // not below 60, instead of at 10.
        if (p == 70) choice.percent = 60;
    };
    EXPECT_EQ(tick(), range(100, 61, -3));
}

TEST_F(Fades, TitleBarCountsAsTheWindowTheFrameDoesNot) {
    choose(TransparencyMode::MouseOver, 40);
    tick();
    // margin is the title bar's height above top(), so top() - margin + 1 is inside the title bar
    // and top() - margin is the frame line above it.
    const int margin = platform::GetWindowMarginTop(f.win());
    ASSERT_GT(margin, 0);
    mouseAt(f.win().left() + 10, f.win().top() - margin + 1);  // in the title bar
    EXPECT_FALSE(tick().empty());
    EXPECT_EQ(f.win().opacity(), 1.0f);
    // left() + width() is the first column past the content, on the frame, so the mouse counts as
    // away and a fade out starts with 100.
    mouseAt(f.win().left() + f.win().width(), f.win().top() + 10);  // the right frame
    EXPECT_EQ(tick().front(), 100);
    mouseAt(f.win().left() + 10, f.win().top() - margin);  // the frame above the title
    EXPECT_EQ(tick(), std::vector<int>{}) << "already faded";
    EXPECT_LT(f.win().opacity(), 1.0f);
}

TEST_F(Fades, AlwaysTransparentAfterMouseOverSetsTheLevelAndTheTimerChangesNothing) {
    choose(TransparencyMode::MouseOver, 10);
    tick();
    prefs->selectMode(TransparencyMode::Always);
    prefs->trans.setValue(50);
    EXPECT_EQ(f.win().opacity(), 0.5f);
    EXPECT_TRUE(timer->armed());
    mouseOver();
    EXPECT_EQ(tick(), std::vector<int>{});
    mouseAway();
    EXPECT_EQ(tick(), std::vector<int>{});
}

TEST_F(Fades, NoTransparencyIsOpaqueWithTheTimerOff) {
    choose(TransparencyMode::MouseOver, 10);
    tick();
    prefs->selectMode(TransparencyMode::None);
    EXPECT_EQ(f.win().opacity(), 1.0f);
    EXPECT_FALSE(timer->armed());
    EXPECT_EQ(tick(), std::vector<int>{});
}

TEST_F(Fades, AFailureIsShownOnceAndStopsTheTimer) {
    ui::TransparencySettings* real = f.win().transparency;
    Choice choice;
    choice.percent = 10;
    readFrom(choice);
    // Every read now throws, so the first tick's failure is shown and stops the timer; the second
    // tick runs nothing and adds no message.
    choice.onRead = [] { throw std::runtime_error("gone"); };
    tick();
    tick();
    EXPECT_EQ(f.host.system().messages(),
              std::vector<std::string>{"failed in calcWin.TimerCheckTransparency.action"});
    EXPECT_FALSE(timer->armed());
    // With the real settings back, selecting None and then MouseOver arms the timer again, and a
    // full 31-step fade to 10 follows.
    f.win().transparency = real;
    choose(TransparencyMode::None, 10);
    choose(TransparencyMode::MouseOver, 10);
    EXPECT_EQ(tick().size(), 31u);
}

}  // namespace
}  // namespace tavrel::app
