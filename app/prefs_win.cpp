// Built from its design table; the handlers are wired after the design values
// are set, so only the open handlers' settings raise changes. Every write goes
// through the shell, which tells a failure once; the handlers then go on.
#include "app/prefs_win.h"

#include <algorithm>
#include <string>

#include "app/shell.h"
#include "app/shell_design.h"
#include "tavrel/platform/group_box.h"

namespace tavrel::app {

namespace {

using Kind = ui::ControlClass;

// These are the slider bounds. A level becomes the window's transparency as level × 0.01, so 10
// gives 0.1 and 100 gives 1.0. kLevelDesign is the slider's value until trans_Open reads the
// stored level.
constexpr int kLevelMin = 10;
constexpr int kLevelMax = 100;
constexpr int kLevelDesign = 75;

// clang-format off
constexpr ui::ControlDesign kPrefsWin[] = {
    {"GroupBox1",    Kind::GroupBox,    "",          8,   107, 206, 152, "transparency",              0},
    {"trans",        Kind::Slider,      "GroupBox1", 16,  216, 142, 16,  "",                          0},
    {"rbTrans",      Kind::RadioButton, "GroupBox1", 16,  158, 142, 20,  "always transparent",        0, {}, "", "", "", -1, 0, "", 2},
    {"rbTrans",      Kind::RadioButton, "GroupBox1", 16,  180, 194, 20,  "transparent by mouse over", 0, {}, "", "", "", -1, 0, "", 3},
    {"rbTrans",      Kind::RadioButton, "GroupBox1", 16,  135, 142, 20,  "no transparency",           0, {}, "", "", "", -1, 0, "", 1},
    {"transPercent", Kind::Label,       "GroupBox1", 163, 212, 38,  20,  "100%",                      0},
    {"bypassSplash", Kind::CheckBox,    "",          15,  48,  186, 25,  "bypass splash screen",      10},
    {"checkUpdate",  Kind::CheckBox,    "",          15,  26,  186, 25,  "check for updates weekly",  10},
    {"keepTape",     Kind::CheckBox,    "",          15,  73,  186, 25,  "Keep the tape between runs", 10},
    {"PushButton1",  Kind::PushButton,  "",          134, 266, 80,  20,  "OK",                        0},
    {"GroupBox2",    Kind::GroupBox,    "",          8,   8,   206, 92,  "general",                   0},
};
// clang-format on

}  // namespace

// build() runs in the initializer of trans, the first declared reference member, so the design
// controls exist before any get looks one up. Members are initialized in declaration order, so
// moving another member above trans would break this.
prefsWin::prefsWin(platform::Application& app, Shell& shell)
    : Window(app, "prefsWin", platform::WindowKind::Sheet),
      trans(build().get<platform::Slider>("trans")),
      rbTrans(get<platform::RadioGroup>("rbTrans")),
      transPercent(get<platform::Label>("transPercent")),
      bypassSplash(get<platform::CheckBox>("bypassSplash")),
      checkUpdate(get<platform::CheckBox>("checkUpdate")),
      keepTape(get<platform::CheckBox>("keepTape")),
      PushButton1(get<platform::PushButton>("PushButton1")),
      shell_(shell) {
    trans.setRange(kLevelMin, kLevelMax);
    trans.setSteps(1, 20);
    trans.setLiveScroll(true);
    trans.setValue(kLevelDesign);
    transPercent.setAlignment(platform::Alignment::Right);
    PushButton1.setDefault(true);

    trans.onOpen = [this] { trans_Open(); };
    trans.onChange = [this] { trans_Change(); };
    trans.onClose = [this] { trans_Close(); };
    rbTrans.onOpen = [this] { rbTrans_Open(); };
    rbTrans.onChange = [this] { rbTrans_Action(); };
    transPercent.onOpen = [this] { transPercent.setText(std::to_string(trans.value())); };
    // bypassSplash, checkUpdate and keepTape all show as checked when their preference is missing.
    bypassSplash.onOpen = [this] {
        bypassSplash.setEnabled(true);
        bypassSplash.setValue(shell_.prefs().GetPrefBoolean("bypassSplash", true));
    };
    // A box change is stored in the list and written at once. If the write fails the shell reports
    // it, and the new value still stays in the list.
    bypassSplash.onChange = [this] {
        shell_.prefs().SetPrefBoolean("bypassSplash", bypassSplash.value());
        shell_.writePrefs();
    };
    checkUpdate.onOpen = [this] {
        checkUpdate.setValue(shell_.prefs().GetPrefBoolean("checkUpdate", true));
    };
    checkUpdate.onChange = [this] {
        shell_.prefs().SetPrefBoolean("checkUpdate", checkUpdate.value());
        shell_.writePrefs();
    };
    keepTape.onOpen = [this] {
        keepTape.setValue(shell_.prefs().GetPrefBoolean("keepTape", true));
    };
    keepTape.onChange = [this] { keepTape_Action(); };
    PushButton1.onAction = [this] { PushButton1_Action(); };
    onClose = [this] { hide(); };
}

prefsWin& prefsWin::build() {
    setTitle("tavrel Preferences");
    setSize(221, 295);
    setCloseBox(false);
    setResizable(false);
    buildControls(*this, kPrefsWin);
    return *this;
}

// Radio indexes 0, 1 and 2 map to modes 1, 2 and 3, so index 1 gives Always. A negative index
// means no button is selected yet.
std::optional<TransparencyMode> prefsWin::transMode() const {
    if (rbTrans.value() < 0) return std::nullopt;
    return static_cast<TransparencyMode>(rbTrans.value() + 1);
}

// This is the inverse of transMode: MouseOver (3) selects index 2.
void prefsWin::selectMode(TransparencyMode mode) {
    rbTrans.setValue(static_cast<int>(mode) - 1);
}

void prefsWin::showOrHide() {
    if (visible())
        hide();
    else
        showAsSheetOf(shell_.calc().window());
}

// The slider's current value is the fallback, so with no stored level it stays at kLevelDesign. A
// stored 150 becomes 100, and a stored 5 becomes 10.
void prefsWin::trans_Open() {
    // A hand-edited level outside the slider's range is limited to it.
    trans.setValue(
        std::clamp(shell_.prefs().GetPrefNumber("trans", trans.value()), kLevelMin, kLevelMax));
}

// A level of 75 sets the window's transparency to 0.75. An empty transMode compares unequal to
// None, so the level is applied even before a mode is selected. Only under None does the label
// alone change.
void prefsWin::trans_Change() {
    if (transMode() != TransparencyMode::None)
        shell_.calc().setTransparency(static_cast<float>(trans.value()) * 0.01f);
    transPercent.setText(std::to_string(trans.value()) + "%");
}

void prefsWin::trans_Close() {
    shell_.prefs().SetPrefNumber("trans", trans.value());
    shell_.writePrefs();
}

// A missing preference reads as true, so checking the box then stores nothing and writes nothing.
void prefsWin::keepTape_Action() {
    // The open handler's setting is the stored value: nothing to store or apply.
    const bool on = keepTape.value();
    if (on == shell_.prefs().GetPrefBoolean("keepTape", true)) return;
    shell_.prefs().SetPrefBoolean("keepTape", on);
    shell_.writePrefs();
    // The tape follows the choice even when it could not be stored.
    shell_.calc().setKeepTape(on);
}

// A missing transType reads as 1, which is None; a stored 0 or 4 also gives None.
void prefsWin::rbTrans_Open() {
    // A stored mode that names no button selects "no transparency".
    const int stored = shell_.prefs().GetPrefNumber("transType", 1);
    selectMode(stored >= 1 && stored <= 3 ? static_cast<TransparencyMode>(stored)
                                          : TransparencyMode::None);
}

// None restores full opacity and stops the mouse-over timer, Always applies the slider's level,
// and MouseOver only starts the timer. The mode's number is then stored (Always as 2). The change
// is applied before the write, so it holds whether or not the write succeeds.
void prefsWin::rbTrans_Action() {
    const auto mode = transMode();
    if (!mode) return;
    switch (*mode) {
        case TransparencyMode::None:
            shell_.calc().setTransparency(1.0f);
            shell_.calc().setTransparencyTimer(false);
            break;
        case TransparencyMode::Always:
            shell_.calc().setTransparency(static_cast<float>(trans.value()) * 0.01f);
            break;
        case TransparencyMode::MouseOver:
            shell_.calc().setTransparencyTimer(true);
            break;
    }
    shell_.prefs().SetPrefNumber("transType", static_cast<int>(*mode));
    shell_.writePrefs();
}

// Nothing is written here, because every setting was already stored by its own handler.
void prefsWin::PushButton1_Action() {
    hide();
    shell_.calc().returnToCalculator();
}

}  // namespace tavrel::app
