// The steps are in rising order; zooming walks them from wherever the zoom
// is, so a zoom between two steps (hand-edited) moves to the nearer one
// in the direction asked.
#include "app/zoom_steps.h"

#include <algorithm>
#include <array>

namespace tavrel::app {
namespace {

// clang-format off
constexpr auto kSteps = std::to_array<ZoomStep>({
    {"ViewZoom100", 100},
    {"ViewZoom125", 125},
    {"ViewZoom150", 150},
    {"ViewZoom175", 175},
    {"ViewZoom200", 200},
    {"ViewZoom250", 250},
    {"ViewZoom300", 300},
});
// clang-format on

}  // namespace

std::span<const ZoomStep> zoomSteps() {
    return kSteps;
}

int zoomIn(int percent) {
    for (const ZoomStep& s : kSteps)
        if (s.percent > percent) return s.percent;
    return kSteps.back().percent;
}

int zoomOut(int percent) {
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
        if (it->percent < percent) return it->percent;
    return kSteps.front().percent;
}

int storedZoom(int percent) {
    return std::clamp(percent, kSteps.front().percent, kSteps.back().percent);
}

}  // namespace tavrel::app
