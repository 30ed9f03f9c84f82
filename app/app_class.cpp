// Start-up runs in a fixed order (see the header); the application's menu
// handlers all report their command as not handled, as the window's do, so
// both run while the calculator is in front. Paste is the one exception: it
// replaces the display itself, and the framework's own paste must not then
// insert the clipboard a second time.
#include "app/app_class.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/calc_win_link.h"
#include "app/menu_bar.h"
#include "app/prefs_win.h"
#include "app/zoom_steps.h"
#include "core/unit_table.h"
#include "tavrel/platform/services.h"
#include "tavrel/platform/window_system_calls.h"
#include "ui/tools_win.h"

namespace tavrel::app {
namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kUnitCommands{{
    {"UnitInches",      "inch"},
    {"UnitFeet",        "foot"},
    {"UnitFootInch",    "ft-in"},
    {"UnitYards",       "yard"},
    {"UnitMiles",       "mile"},
    {"UnitMillimeters", "mm"},
    {"UnitCentimeters", "cm"},
    {"UnitMeters",      "me"},
    {"UnitKilometers",  "km"},
}};
// Like kUnitCommands above, each pair ties a menu item name to the text handed to the calculator
// window. registerMenuHandlers adds one handler per pair.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kLcdCommands{{
    {"LCD1_2",     "1/2"},
    {"LCD1_4",     "1/4"},
    {"LCD1_8",     "1/8"},
    {"LCD1_16",    "1/16"},
    {"LCD1_32",    "1/32"},
    {"LCD1_64",    "1/64"},
    {"LCD1_100",   "1/100"},
    {"LCDDecimal", "decimal"},
}};
// clang-format on

}  // namespace

// The calculator window's saved state lives in the preferences file.
class AppClass::WindowState : public ui::WindowPrefs {
  public:
    // Each read passes the caller's fallback to the preference store, which returns it for a
    // missing name.
    WindowState(PrefStore& prefs, AppClass& owner) : prefs_(prefs), owner_(owner) {}
    std::int32_t number(std::string_view name, std::int32_t fallback) const override {
        return prefs_.GetPrefNumber(name, fallback);
    }
    bool boolean(std::string_view name, bool fallback) const override {
        return prefs_.GetPrefBoolean(name, fallback);
    }
    void setNumber(std::string_view name, std::int32_t value) override {
        prefs_.SetPrefNumber(name, value);
    }
    void setBoolean(std::string_view name, bool value) override {
        prefs_.SetPrefBoolean(name, value);
    }
    // A failure is told once, by the shell, whichever window wrote last.
    void write() override { owner_.shell().writePrefs(); }

  private:
    PrefStore& prefs_;
    AppClass& owner_;
};

// The shell's windows reach the calculator through the link; sizing is the
// window's own.
class AppClass::Link : public CalcWinAdapter {
  public:
    explicit Link(ui::calcWin& win) : CalcWinAdapter(win), win_(win) {}
    // Overrides the adapter's show-and-focus with the calculator window's own sizeWindow.
    void sizeWindow() override { win_.sizeWindow(); }

  private:
    ui::calcWin& win_;
};

// The fading timer reads the preferences window's choice at every step.
class AppClass::Transparency : public ui::TransparencySettings {
  public:
    explicit Transparency(Shell& shell) : shell_(shell) {}
    // With no preferences window made yet, or one with no mode chosen, the mode is None. The cast
    // goes through int, so the two enums' values must line up.
    ui::TransparencyMode mode() const override {
        const prefsWin* w = shell_.existingPrefsWin();
        const auto m = w ? w->transMode() : std::nullopt;
        return m ? static_cast<ui::TransparencyMode>(static_cast<int>(*m))
                 : ui::TransparencyMode::None;
    }
    // Without a preferences window the level is 100.
    int level() const override {
        const prefsWin* w = shell_.existingPrefsWin();
        return w ? w->trans.value() : 100;
    }

  private:
    Shell& shell_;
};

// The release numbers come from build-time macros, with a Final stage and 0 as the last field.
platform::AppVersion builtVersion() {
    return {TAVREL_VERSION_MAJOR, TAVREL_VERSION_MINOR, TAVREL_VERSION_PATCH,
            platform::ReleaseStage::Final, 0};
}

// The order matters: link_ needs calcWin_, shell_ needs link_, and transparency_ needs shell_. The
// menu handlers are registered before calcWin_ exists, but they read calcWin_ and shell_ only when
// an item runs.
AppClass::AppClass(platform::Application& app, ui::TapeKeeping keeping)
    : app_(app),
      prefs_(app.services().files()),
      windowState_(std::make_unique<WindowState>(prefs_, *this)) {
    // The version is set first, since the about window's labels read it when they open.
    app_.version() = builtVersion();
    buildMenuBar(app_.menuBar());
    app_.onOpen = [this] { Event_Open(); };
    app_.onActivate = [this] { Event_Activate(); };
    app_.onDeactivate = [this] { Event_Deactivate(); };
    app_.onEnableMenuItems = [this] { Event_EnableMenuItems(); };
    registerMenuHandlers();
    calcWin_ = app_.makeWindow<ui::calcWin>(std::move(keeping));
    link_ = std::make_unique<Link>(*calcWin_);
    shell_ = std::make_unique<Shell>(app_, prefs_, *link_);
    transparency_ = std::make_unique<Transparency>(*shell_);
    calcWin_->windowPrefs = windowState_.get();
    calcWin_->transparency = transparency_.get();
    calcWin_->showHelp = [this] { shell_->HelpWindow(); };
    calcWin_->toggleTransparency = [this] { toggleTransparency(); };
    // The update timer is wired last, once the shell exists.
    shell_->wireUpdateTimer();
}

// The callbacks capture this. The application and the shared calculator window can outlive this
// object, so each callback is cleared to stop it calling into a destroyed AppClass.
AppClass::~AppClass() {
    app_.onOpen = nullptr;
    app_.onActivate = nullptr;
    app_.onDeactivate = nullptr;
    app_.onEnableMenuItems = nullptr;
    calcWin_->windowPrefs = nullptr;
    calcWin_->transparency = nullptr;
    calcWin_->showHelp = nullptr;
    calcWin_->toggleTransparency = nullptr;
}

// Opens the Tools window on the tool for the given menu row; the row is passed through unchanged.
ui::toolsWin* AppClass::ToolsWin(std::size_t row) {
    return ui::openToolRow(app_, *calcWin_, row);
}

// Any opacity below 1.0 counts as transparent and selects None. A fully opaque window selects
// Always.
void AppClass::toggleTransparency() {
    // Through the preferences window, so it shows and stores the change and
    // the fading timer stops or starts with it.
    prefsWin& prefs = shell_->PrefsWin();
    prefs.selectMode(calcWin_->opacity() < 1.0f ? TransparencyMode::None
                                                : TransparencyMode::Always);
}

// The desktop's zoom is passed through storedZoom, like every zoom this class stores.
int AppClass::defaultZoom() const {
    return storedZoom(app_.services().desktop().defaultZoom());
}

// No larger than the screen holds: the whole window stays on it.
int AppClass::fittingZoom(int percent) const {
    // The cap is the larger of the smallest step and what the screen holds, so the smallest step
    // stays allowed even on a small screen. Example, if storedZoom leaves 300 as is: a 300 request
    // with largestZoom 200 gives 200.
    return std::min(storedZoom(percent),
                    std::max(zoomSteps().front().percent, calcWin_->largestZoom()));
}

// The preference is written only when the applied zoom differs from the stored one, with an unset
// value read as the default. Choosing the default on a fresh file therefore writes nothing.
void AppClass::setZoom(int percent) {
    app_.setZoom(fittingZoom(percent));
    if (prefs_.GetPrefNumber(kZoomPref, defaultZoom()) == app_.zoom()) return;
    prefs_.SetPrefNumber(kZoomPref, app_.zoom());
    shell_->writePrefs();
}

// A running value with unit Number is a plain number; any other unit counts as having one.
bool AppClass::checkUnit() const {
    return calcWin_->calculator().registers().runningReg.unit != Unit::Number;
}

// The registers are emptied and the calculator hidden until the about window closes. The
// preference file must be loaded before the zoom and keepTape reads below.
void AppClass::Event_Open() {
    Registers& regs = calcWin_->calculator().registers();
    regs.runningReg = mixedUnitCU{};
    regs.tempReg = mixedUnitCU{};
    calcWin_->hide();
    prefs_.InitPrefFile(kPrefsFileName);
    // Before any window shows, so each opens at its size.
    app_.setZoom(fittingZoom(prefs_.GetPrefNumber(kZoomPref, defaultZoom())));
    // The window opened keeping its tape; the preference may turn that off.
    if (!prefs_.GetPrefBoolean("keepTape", true)) calcWin_->setKeepTape(false);
    // A supplied showAboutWindow replaces the shell's about window; its closing must then call
    // aboutClosed.
    if (showAboutWindow)
        showAboutWindow();
    else
        shell_->AboutTavrel();
    // The separator is stored as its character code. The header's default is 46 until this runs.
    decimalLocalized = static_cast<std::int32_t>(app_.services().locale().decimalSeparator());
}

// Does what the about window's own close handler does: shows the calculator and marks the launch
// done.
void AppClass::aboutClosed() {
    link_->sizeWindow();
    shell_->doneLaunch = true;
}

// Bringing the application forward un-collapses the calculator window.
void AppClass::Event_Activate() {
    platform::SetWindowCollapsed(*calcWin_, false);
}

// Clears focus in whichever window is active, if any.
void AppClass::Event_Deactivate() {
    if (platform::Window* w = app_.activeWindow()) w->setFocus(nullptr);
}

// Runs on every menu-enable pass. The about item is re-enabled each time, and the unit menus
// follow the calculator's state.
void AppClass::Event_EnableMenuItems() {
    if (platform::MenuItem* about = aboutItem_.get(app_.menuBar())) about->setEnabled(true);
    calcWin_->enableUnitMenus(app_.menuBar());
    // Undo and Redo say what they undo: an edit, a note or a cleared tape.
    if (platform::MenuItem* undo = undoItem_.get(app_.menuBar())) {
        undo->setEnabled(calcWin_->canUndoTape());
        undo->setCaption(calcWin_->undoCaption());
    }
    if (platform::MenuItem* redo = redoItem_.get(app_.menuBar())) {
        redo->setEnabled(calcWin_->canRedoTape());
        redo->setCaption(calcWin_->redoCaption());
    }
    // The pass runs after every calculation: the items are held, and what the
    // screen holds is asked once.
    platform::MenuBar& bar = app_.menuBar();
    const std::span<const ZoomStep> steps = zoomSteps();
    // The zoom item references are built once, on the first pass, in zoomSteps() order, so index i
    // matches steps[i].
    if (zoomItems_.empty())
        for (const ZoomStep& step : steps) zoomItems_.emplace_back(std::string(step.item));
    const int zoom = app_.zoom();
    const int largest = std::max(steps.front().percent, calcWin_->largestZoom());
    const auto fitting = [&](int percent) { return std::min(storedZoom(percent), largest); };
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (platform::MenuItem* item = zoomItems_[i].get(bar)) {
            // A step is checked when it is the current zoom. It is enabled only if fitting leaves
            // it unchanged, that is, the screen holds it.
            item->setChecked(steps[i].percent == zoom);
            item->setEnabled(fitting(steps[i].percent) == steps[i].percent);
        }
    if (platform::MenuItem* in = zoomInItem_.get(bar))
        in->setEnabled(fitting(zoomIn(zoom)) != zoom);
    if (platform::MenuItem* out = zoomOutItem_.get(bar)) out->setEnabled(zoomOut(zoom) != zoom);
}

// Every handler made here returns false, reporting the command as not handled.
void AppClass::on(std::string item, std::function<void()> effect) {
    app_.addMenuHandler(std::move(item), [effect = std::move(effect)] {
        effect();
        return false;
    });
}

void AppClass::registerMenuHandlers() {
    auto win = [this]() -> ui::calcWin& { return *calcWin_; };
    on("FilePageSetup", [win] { win().pageSetup(); });
    on("FilePrintTape", [win] { win().printTape(); });
    on("FileSaveTapeAs", [win] { win().saveTapeAs(); });
    on("FileQuit", [this] { app_.quit(); });
    on("EditCopyCalc", [win] { win().copyCalc(); });
    on("EditCopyTape", [win] { win().copyTape(); });
    // Paste alone returns true, so the framework does not paste the clipboard a second time.
    app_.addMenuHandler("EditPaste", [win] {
        win().pasteCalc();
        return true;
    });
    on("EditUndo", [win] { win().undoTape(); });
    on("EditRedo", [win] { win().redoTape(); });
    on("FileOpenTape", [win] { win().openTapeAsked(); });
    // The clear commands push the window's own buttons, running exactly what a click on them runs.
    on("EditClearCalc", [win] { win().get<ui::myBevelButton>("BBclear").push(); });
    on("EditClearTape", [win] { win().get<ui::myPushButton>("pbTapeClr").push(); });
    for (const auto& [item, text] : kLcdCommands)
        on(std::string(item), [win, t = std::string(text)] { win().lcdMenuCommand(t); });
    for (const auto& [item, text] : kUnitCommands)
        on(std::string(item), [win, t = std::string(text)] { win().unitMenuCommand(t); });
    // One handler per Tools menu row, capturing the row index that ToolsWin turns into a tool.
    const auto tools = toolsMenuItems();
    for (std::size_t row = 0; row < tools.size(); ++row)
        on(tools[row].item, [this, row] { ToolsWin(row); });
    on("HelptavrelHelp", [this] { shell_->HelpWindow(); });
    on("Helptavrelwebsite", [this] { shell_->openWebsite(); });
    on("Helpversioncheck", [this] { shell_->checkForUpdateNow(); });
    // The same choice as at open: a supplied showAboutWindow, else the shell's window.
    on("AppleAboutTavrel", [this] {
        if (showAboutWindow)
            showAboutWindow();
        else
            shell_->AboutTavrel();
    });
    on("Preferences", [this] { shell_->PrefsWin().showOrHide(); });
    // With the window minimised, pushing the tape widget toggles the tape. Otherwise the window is
    // minimised first, and the tape is pushed only if it is not already shown.
    on("HelpTape", [win] {
        auto& minimize = win().get<ui::myWigit>("wigitMinimize");
        auto& tape = win().get<ui::myWigit>("wigitTape");
        if (minimize.value) {
            tape.push();
        } else {
            minimize.push();
            if (!tape.value) tape.push();
        }
    });
    // Zoom in, out, reset and every step go through setZoom, so each request is fitted to the
    // screen and stored.
    on("ViewZoomIn", [this] { setZoom(zoomIn(app_.zoom())); });
    on("ViewZoomOut", [this] { setZoom(zoomOut(app_.zoom())); });
    on("ViewZoomReset", [this] { setZoom(defaultZoom()); });
    for (const ZoomStep& step : zoomSteps())
        on(std::string(step.item), [this, percent = step.percent] { setZoom(percent); });
    on("Helpminimize", [win] { win().get<ui::myWigit>("wigitMinimize").push(); });
    // Toggles the calculator window's collapsed state by reading it and setting the opposite.
    on("HelpMinimzetodock",
       [win] { platform::SetWindowCollapsed(win(), !platform::GetWindowCollapsed(win())); });
}

}  // namespace tavrel::app
