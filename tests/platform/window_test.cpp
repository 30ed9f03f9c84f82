// Windows: control lookup, key and mouse delivery, focus, activation, close.
#include <gtest/gtest.h>

#include <array>

#include "fixture.h"

namespace tavrel::platform {
namespace {

using testing::AppFixture;

// The tests use app, window, host, log and logs() from AppFixture; expectations on log read it as
// the ordered record of handlers made by logs(name).
class WindowTest : public ::testing::Test, protected AppFixture {};

// Control onOpen handlers run in the order the controls were added, and the window's onOpen runs
// after them.
TEST_F(WindowTest, ControlsOpenInCreationOrderBeforeTheWindow) {
    Window w(app, "calcWin");
    for (auto name : {"GroupBox1", "PMUnit", "EditFract1"}) {
        auto& c = w.add<Label>(name);
        c.onOpen = logs(name);
    }
    w.onOpen = logs("window");
    w.open();
    EXPECT_EQ(log, (std::vector<std::string>{"GroupBox1", "PMUnit", "EditFract1", "window"}));
}

TEST_F(WindowTest, FindIsTypedAndIgnoresCase) {
    auto& group = window.add<GroupBox>("GroupBox1");
    auto& field = window.addIn<TextField>(group, "EditFract1");
    // find<T> ignores case and gives nullptr for a name held by another type; get<T> throws
    // std::out_of_range for an absent name.
    EXPECT_EQ(window.find<TextField>("editfract1"), &field);
    EXPECT_EQ(window.find<PopupMenu>("EditFract1"), nullptr);
    EXPECT_THROW(window.get<TextField>("missing"), std::out_of_range);
    EXPECT_EQ(field.parent(), &group);
    // visible() is the control's own flag; isShown() also follows the hidden parent.
    group.setVisible(false);
    EXPECT_TRUE(field.visible());
    EXPECT_FALSE(field.isShown());
}

// A window's spoken captions are whole captions: "x^2" is "square", but a
// caption that merely contains a symbol ("x^2 key", "+/") is said as written.
TEST_F(WindowTest, SpokenCaptionsReplaceOnlyWholeCaptionsOfTheirOwnWindow) {
    static constexpr std::array<SpokenCaption, 2> kWords{{{"x^2", "square"}, {"+", "plus"}}};
    window.setSpokenCaptions(kWords);
    EXPECT_EQ(window.spokenCaption("x^2"), "square");
    EXPECT_EQ(window.spokenCaption("+"), "plus");
    // Only an exact caption is replaced: "x^2 key" and "+/" merely contain a word and come back as
    // written.
    EXPECT_EQ(window.spokenCaption("x^2 key"), "x^2 key");
    EXPECT_EQ(window.spokenCaption("+/"), "+/");
    EXPECT_EQ(window.spokenCaption(""), "");
    Window other(app, "other");
    EXPECT_EQ(other.spokenCaption("+"), "+") << "a window without words says its captions";
}

TEST_F(WindowTest, KeyWithoutFocusGoesToTheWindowHandler) {
    auto& field = window.add<TextField>("f");
    std::string got;
    window.onKeyDown = [&](const KeyEvent& k) {
        got = k.text;
        return false;
    };
    // With no focus, the key reaches onKeyDown and the field stays empty.
    window.typeKey(KeyEvent::of("7"));
    EXPECT_EQ(got, "7");
    EXPECT_EQ(field.text(), "");
    field.setFocus();
    got.clear();
    // The focused field now takes the key, and the window handler is not called.
    window.typeKey(KeyEvent::of("8"));
    EXPECT_EQ(got, "");
    EXPECT_EQ(field.text(), "8");
}

TEST_F(WindowTest, FocusChangeRunsLostThenGotAndSkipsControlsThatTakeNoFocus) {
    auto& a = window.add<TextField>("a");
    auto& b = window.add<TextArea>("b");
    auto& button = window.add<BevelButton>("bb");
    a.onLostFocus = logs("a lost");
    b.onGotFocus = logs("b got");
    a.setFocus();
    // a's first setFocus logs nothing because a has no onGotFocus; moving to b runs a's
    // onLostFocus, then b's onGotFocus.
    b.setFocus();
    // The bevel button takes no focus, so b stays focused.
    button.setFocus();
    EXPECT_EQ(window.focus(), &b);
    EXPECT_EQ(log, (std::vector<std::string>{"a lost", "b got"}));
}

TEST_F(WindowTest, ClickGoesToTheTopmostControlWithItsModifiers) {
    auto& below = window.add<PushButton>("below");
    auto& above = window.add<PushButton>("above");
    below.setBounds(10, 10, 40, 20);
    // below spans x 10 to 50 and above x 30 to 70: x 35 lies in both and goes to above, which was
    // added later; x 15 lies only in below.
    above.setBounds(30, 10, 40, 20);
    Modifiers seen;
    below.onAction = logs("below");
    above.onAction = [&] {
        log.push_back("above");
        // The click's modifiers are readable through app.input() while the handler runs.
        seen = app.input().eventModifiers();
    };
    window.click(35, 15, Modifiers::withOption());
    window.click(15, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"above", "below"}));
    EXPECT_EQ(seen, Modifiers::withOption());
}

TEST_F(WindowTest, ClickOnBackgroundOrGroupBoxReachesTheWindowWithContextualFlag) {
    auto& group = window.add<GroupBox>("g");
    group.setBounds(0, 0, 100, 100);
    bool contextual = false;
    window.onMouseDown = [&](int x, int y) {
        log.push_back(std::to_string(x) + "," + std::to_string(y));
        contextual = app.input().contextualClick();
        return true;
    };
    // The group box covers (50,60), yet the press reaches the window; the last argument marks it
    // contextual.
    EXPECT_TRUE(window.mouseDown(50, 60, {}, true));
    EXPECT_EQ(log, (std::vector<std::string>{"50,60"}));
    EXPECT_TRUE(contextual);
    // The contextual flag reads false once mouseDown returns.
    EXPECT_FALSE(app.input().contextualClick());
}

TEST_F(WindowTest, DisabledControlSwallowsTheClick) {
    auto& b = window.add<PushButton>("b");
    b.setBounds(0, 0, 50, 50);
    b.setEnabled(false);
    b.onAction = logs("action");
    window.onMouseDown = [&](int, int) {
        log.push_back("window");
        return true;
    };
    // Inside the disabled button's bounds, the click runs no action and does not fall through to
    // the window.
    window.click(10, 10);
    b.click();
    EXPECT_TRUE(log.empty());
    b.push();  // pressing from code still runs it
    EXPECT_EQ(log, (std::vector<std::string>{"action"}));
}

TEST_F(WindowTest, MouseMovesRaiseEnterAndExit) {
    auto& p = window.add<PopupMenu>("p");
    p.setBounds(10, 10, 80, 20);
    p.onMouseEnter = logs("enter");
    p.onMouseExit = logs("exit");
    // Bounds span x 10 to 90 and y 10 to 30, giving an enter, then a move inside that raises
    // nothing, then an exit.
    window.mouseMoveTo(20, 20);
    window.mouseMoveTo(25, 20);
    window.mouseMoveTo(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(WindowTest, ReturnPressesTheDefaultButtonWhenNothingConsumesIt) {
    auto& ok = window.add<PushButton>("OK");
    ok.setDefault(true);
    ok.onAction = logs("ok");
    // With nothing focused and no onKeyDown, Return presses the default button.
    window.typeKey(KeyEvent::ofCode(keys::Return));
    EXPECT_EQ(log, (std::vector<std::string>{"ok"}));
}

TEST_F(WindowTest, UserResizeIsHeldToTheLimitsButCodeIsNot) {
    window.setMinimumSize(247, 355);
    window.setMaximumSize(247, 800);
    window.onResizing = logs("resizing");
    window.onResized = logs("resized");
    // The user's 300 by 900 is clamped to the maximum, 247 by 800.
    window.resizeByUser(300, 900);
    EXPECT_EQ(window.width(), 247);
    EXPECT_EQ(window.height(), 800);
    // Height 86 is under the minimum of 355 yet is kept; the log holds one resizing and one
    // resized in all.
    window.setSize(247, 86);
    EXPECT_EQ(window.height(), 86);
    EXPECT_EQ(log, (std::vector<std::string>{"resizing", "resized"}));
}

TEST_F(WindowTest, ActivationFollowsShowAndHide) {
    Window other(app, "prefs");
    window.onDeactivate = logs("win off");
    window.onActivate = logs("win on");
    other.onActivate = logs("prefs on");
    other.onDeactivate = logs("prefs off");
    // Showing other deactivates window first; hiding it hands activation back in reverse order.
    other.show();
    EXPECT_EQ(app.activeWindow(), &other);
    other.hide();
    EXPECT_EQ(app.activeWindow(), &window);
    EXPECT_EQ(log, (std::vector<std::string>{"win off", "prefs on", "prefs off", "win on"}));
}

TEST_F(WindowTest, CloseCanBeCancelledAndClosedWindowsAreReleasedAtTheNextTurn) {
    auto w = app.makeWindow<Window>("about");
    std::weak_ptr<Window> weak = w;
    bool cancel = true;
    w->onCancelClose = [&] { return cancel; };
    auto& timer = w->add<Timer>("t");
    timer.setMode(TimerMode::Multiple);
    // While onCancelClose returns true, close() returns false and the window stays open.
    EXPECT_FALSE(w->close());
    cancel = false;
    w->onClose = logs("close");
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(timer.armed());
    w.reset();
    EXPECT_FALSE(weak.expired());  // a handler of the closing window may still run
    // The dropped window lives on until the loop runs its pending work.
    host.loop().runPending();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
}

// A backend mirrors controls through the view hook.
struct RecordingView : ControlView {
    std::vector<Property> seen;
    void changed(Control&, Property p) override { seen.push_back(p); }
};

TEST_F(WindowTest, ViewHearsOnlyRealPropertyChanges) {
    auto& field = window.add<TextField>("f");
    RecordingView view;
    field.setView(&view);
    field.setCaption("x");
    // A caption set to its current value reports nothing; setText reports Text, then Selection.
    field.setCaption("x");
    field.setText("1");
    EXPECT_EQ(view.seen,
              (std::vector<Property>{Property::Caption, Property::Text, Property::Selection}));
}

}  // namespace
}  // namespace tavrel::platform
