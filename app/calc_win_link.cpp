// Each operation goes straight to the calculator window's controls.
#include "app/calc_win_link.h"

#include "tavrel/platform/timer.h"
#include "ui/calc_win.h"

namespace tavrel::app {

platform::Window& CalcWinAdapter::window() {
    return win_;
}

void CalcWinAdapter::setTransparency(float opacity) {
    win_.setOpacity(opacity);
}

// Multiple mode keeps the transparency check firing repeatedly; Off stops it.
void CalcWinAdapter::setTransparencyTimer(bool on) {
    win_.get<platform::Timer>("TimerCheckTransparency")
        .setMode(on ? platform::TimerMode::Multiple : platform::TimerMode::Off);
}

// Brings the calculator forward and focuses its display by the alternate focus call.
void CalcWinAdapter::returnToCalculator() {
    win_.activateSelf();
    win_.displayField.setFocusAlt();
}

// Shows the window only if it is hidden, then always focuses the display.
void CalcWinAdapter::sizeWindow() {
    if (!win_.visible()) win_.show();
    win_.displayField.setFocus();
}

void CalcWinAdapter::focusDisplay() {
    win_.displayField.setFocus();
}

void CalcWinAdapter::setKeepTape(bool on) {
    win_.setKeepTape(on);
}

}  // namespace tavrel::app
