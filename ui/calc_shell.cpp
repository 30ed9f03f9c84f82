// The window's life in the shell: its open and close handlers, the three
// sizing states chosen by the two disclosure widgets and the size box, and
// the mouse-over transparency timer. The saved state comes from and goes to
// windowPrefs; the transparency choice is read from `transparency` at every
// step, so a change made meanwhile takes effect within the fade.
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "tavrel/platform/services.h"
#include "tavrel/platform/timer.h"
#include "tavrel/platform/window_system_calls.h"
#include "ui/calc_win.h"

namespace tavrel::ui {
namespace {

constexpr int kWindowWidth = 247;
constexpr int kMinimumHeight = 355;
constexpr int kTapeHeightAtMinimum = 555;
constexpr int kLowestTop = 38;  // below the menu bar
constexpr int kFadeStep = 3;

}  // namespace

void calcWin::wireShell() {
    onOpen = [this] {
        platform::SetWindowCollapseWidget(*this, true);
        activateSelf();
    };
    onClose = [this] { Event_Close(); };
    onResizing = [this] { Event_Resizing(); };
    onZoomed = [this] { Event_Zoomed(); };
    get<myWigit>("wigitMinimize").myAction = [this] { sizeWindow(); };
    get<myWigit>("wigitTape").myAction = [this] { sizeWindow(); };
    get<platform::Timer>("TimerCheckTransparency").onAction = [this] {
        TimerCheckTransparency_Action();
    };
}

void calcWin::Event_Close() {
    auto& tape = get<myWigit>("wigitTape");
    if (windowPrefs) {
        windowPrefs->setNumber("winWidth", width());
        windowPrefs->setNumber("winLeft", left());
        windowPrefs->setNumber("winTop", top());
        windowPrefs->setBoolean("tapeVisible", tape.value);
        windowPrefs->setBoolean("Minimize", get<myWigit>("wigitMinimize").value);
        windowPrefs->setNumber("selfHeight", tape.selfHeight);
        // A settings file that cannot be written must not keep the program
        // from quitting; the user is told and the old file stays as it was.
        try {
            windowPrefs->write();
        } catch (const std::exception& e) {
            app().services().system().messageBox(std::string("Your settings could not be saved: ") +
                                                 e.what());
        }
    }
    app().quit();
}

void calcWin::sizeWindow() {
    auto& minimize = get<myWigit>("wigitMinimize");
    auto& tape = get<myWigit>("wigitTape");
    const bool opening = !visible();
    if (opening) {
        show();
        auto pref = [this](std::string_view name, std::int32_t fallback) {
            return windowPrefs ? windowPrefs->number(name, fallback) : fallback;
        };
        auto flag = [this](std::string_view name, bool fallback) {
            return windowPrefs ? windowPrefs->boolean(name, fallback) : fallback;
        };
        // Stored places and sizes are read as the nearest usable ones: a
        // hand-edited 2147483647 must not wrap into a negative size.
        const auto screens = app().services().desktop().screens();
        const int reach =
            screens.empty() ? 16384
                            : std::max(screens.front().bounds.width, screens.front().bounds.height);
        setPosition(std::clamp(pref("winLeft", 15), -reach, reach),
                    std::clamp(pref("winTop", 50), -reach, reach));
        tape.selfHeight =
            std::clamp(pref("selfHeight", 600), kMinimumHeight,
                       std::max(kTapeHeightAtMinimum,
                                screens.empty() ? reach : screens.front().bounds.height));
        if (flag("tapeVisible", true)) tape.push();
        if (flag("minimize", true)) minimize.push();
        fitTapeToScreen();
    }
    sizeForState();
    if (opening) placeOnScreen();
    app().requestMenuEnabling();
    displayField.setFocus();
}

// A height taller than the screen (saved at another scale or zoom, or on a
// bigger screen) would hide the newest tape lines below its edge.
void calcWin::fitTapeToScreen() {
    auto& tape = get<myWigit>("wigitTape");
    if (const auto area = openingArea()) {
        const int room = designFitting(area->top + area->height - lowestTop(*area) - frameBelow());
        if (tape.selfHeight > room) tape.selfHeight = std::max(kMinimumHeight, room);
    }
}

// The largest zoom at which the full calculator, at its minimum height and
// with its title bar, fits the usable area of its screen.
int calcWin::largestZoom() const {
    const auto area = openingArea();
    if (!area) return platform::Application::kMaximumZoom;
    const int room = area->top + area->height - lowestTop(*area) - frameBelow();
    return std::min(area->width * 100 / kWindowWidth, room * 100 / kMinimumHeight);
}

// A new zoom: the tape fits the screen again and the whole window stays on it.
void calcWin::Event_Zoomed() {
    if (!visible()) return;
    auto& tape = get<myWigit>("wigitTape");
    if (tape.value && get<myWigit>("wigitMinimize").value) {
        const int before = tape.selfHeight;
        fitTapeToScreen();
        if (tape.selfHeight != before) sizeForState();
    }
    placeOnScreen();
}

void calcWin::sizeForState() {
    auto& minimize = get<myWigit>("wigitMinimize");
    auto& tape = get<myWigit>("wigitTape");
    if (minimize.value && tape.value) {
        tapeArea.setVisible(true);
        platform::SmoothResize(*this, width(), tape.selfHeight, 0);
        tapeArea.setHeight(height() - tape.top() - tape.height() - 4);
    } else if (minimize.value) {
        platform::SmoothResize(*this, width(), kMinimumHeight, 0);
        tapeArea.setVisible(false);
    } else {
        platform::SmoothResize(*this, width(), get("GroupBox1").height() + 14, 0);
        tapeArea.setVisible(false);
    }
    setWidth(kWindowWidth);
}

// The usable area of the screen the window opens on: the one holding its
// saved top-left corner, else the main screen (the saved one may be gone).
std::optional<platform::Rect> calcWin::openingArea() const {
    const auto screens = app().services().desktop().screens();
    if (screens.empty()) return std::nullopt;
    for (const platform::Screen& s : screens)
        if (s.bounds.contains(left(), top())) return s.available;
    return screens.front().available;
}

// The frame's border below the content, where the window system draws one.
int calcWin::frameBelow() const {
    const platform::Rect shown = screenBounds();
    const platform::Rect frame = app().services().desktop().structureBounds(*this);
    return std::max(0, frame.top + frame.height - shown.top - shown.height);
}

// The highest the window's content may start: its title bar below the top
// of the usable area, and below a menu bar across the screen's top.
int calcWin::lowestTop(const platform::Rect& area) const {
    return std::max(area.top + platform::GetWindowMarginTop(*this), kLowestTop);
}

// Wholly on that screen's usable area, title bar included.
void calcWin::placeOnScreen() {
    keepOnScreen(kLowestTop);
}

void calcWin::Event_Resizing() {
    auto& tape = get<myWigit>("wigitTape");
    if (height() > kMinimumHeight) {
        tape.setClosed(false);
        get<myWigit>("wigitMinimize").setClosed(false);
        tape.selfHeight = height();
        tapeArea.setVisible(true);
        tapeArea.setHeight(height() - tape.top() - tape.height() - 5);
    } else {
        tape.setClosed(true);
        tape.selfHeight = kTapeHeightAtMinimum;
    }
}

void calcWin::TimerCheckTransparency_Action() {
    try {
        auto mode = [this] { return transparency ? transparency->mode() : TransparencyMode::None; };
        auto level = [this] { return transparency ? transparency->level() : 100; };
        const int margin = platform::GetWindowMarginTop(*this);
        const platform::Point m = app().services().desktop().mousePosition();
        // The title bar counts as part of the window, the frame does not.
        const platform::Rect shown = screenBounds();
        const bool over = shown.left < m.x && m.x < shown.left + shown.width &&
                          shown.top - margin < m.y && m.y < shown.top + shown.height;
        const float now = platform::GetWindowTransparency(*this);
        if (over) {
            if (mode() == TransparencyMode::MouseOver && now < 1.0f) {
                for (int p = level(); p <= 100; p += kFadeStep) {
                    platform::SetWindowTransparency(*this, static_cast<float>(p * 0.01));
                    refresh();
                }
                platform::SetWindowTransparency(*this, 1.0f);
            }
        } else if (now == 1.0f && mode() == TransparencyMode::MouseOver) {
            for (int p = 100; p >= level(); p -= kFadeStep) {
                platform::SetWindowTransparency(*this, static_cast<float>(p * 0.01));
                refresh();
            }
        }
    } catch (...) {
        // Off, so the message does not come back every 200 ms.
        app().services().system().messageBox("failed in calcWin.TimerCheckTransparency.action");
        get<platform::Timer>("TimerCheckTransparency").setMode(platform::TimerMode::Off);
    }
}

}  // namespace tavrel::ui
