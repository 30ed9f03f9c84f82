// The View menu's zoom steps as data: each step's menu item and its percent
// of the design size. Zooming in or out walks the table; a stored zoom is
// read back within its ends.
#pragma once

#include <span>
#include <string_view>

namespace tavrel::app {

struct ZoomStep {
    std::string_view item;  // the View menu's item
    int percent;
};

// The preference the zoom is kept in; without it, the desktop's default.
inline constexpr std::string_view kZoomPref = "zoom";

std::span<const ZoomStep> zoomSteps();
// The next step above (below) the zoom; the last (first) step stays.
int zoomIn(int percent);
int zoomOut(int percent);
// A stored zoom within the steps' ends (a hand-edited file may hold anything).
int storedZoom(int percent);

}  // namespace tavrel::app
