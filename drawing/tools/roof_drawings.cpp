// Roof framing drawings: the common rafter in side view (run, rise, length,
// overhang, and the angles of its seat and plumb cuts), the hip corner in
// plan with every jack at its spacing, the rake wall's studs in elevation,
// and the roof plane in section with its pitch.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "builder/tool_fields.h"
#include "drawing/tools/sketch.h"

namespace tavrel::drawing {
namespace {

double rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

void drawRafter(Sketch& s) {
    using namespace builder::rafter;
    const double r = s.value(runOut), h = s.value(rise);
    const double slope = s.value(angle);
    const double overhangRun = s.in()[overhang];
    const double tailDrop = overhangRun * h / r;
    const double mark = std::max(r, h) / 8;  // the size of the cut marks

    // The plate under the seat, the rafter, and its plumb cut at the ridge.
    s.line({-mark, 0}, {mark, 0}, Ink::Outline, "plate");
    s.line({-overhangRun, -tailDrop}, {r, h}, Ink::Member, "rafter");
    s.line({r, h + mark / 2}, {r, h - mark}, Ink::Outline, "plumb");
    s.dimension({0, 0}, {r, 0}, s.text(runOut), -8, Ink::Dimension, "run");
    s.dimension({r, 0}, {r, h}, s.text(rise), -20, Ink::Dimension, "rise");
    s.dimension({0, 0}, {r, h}, s.text(length), 8, Ink::Dimension, "length");
    if (overhangRun > 0)
        s.dimension({-overhangRun, -tailDrop}, {0, 0}, s.text(tail), 8, Ink::Dimension, "tail");
    else
        s.note("overhang " + s.text(tail), Ink::Note, "tail");

    // The seat cut meets the rafter at its angle; the plumb cut at the complement.
    s.arc({0, 0}, mark, 0, slope, Ink::Dimension, "seat");
    s.label({mark * std::cos(rad(slope / 2)), mark * std::sin(rad(slope / 2))}, s.text(angle), 2, 0,
            0, Align::Start, Ink::Note, "seat");
    s.arc({r, h}, mark / 2, 180 + slope, 90 - slope, Ink::Dimension, "plumb");
    // Right of the plumb line, clear of the rafter; the rise is dimensioned past it.
    s.label({r, h - mark * 0.75}, s.text(complement), 1.5, 0, 0, Align::Start, Ink::Note, "plumb");
    s.note("length per foot of run " + s.text(perfoot), Ink::Note, "perfoot");
}

void drawHip(Sketch& s) {
    using namespace builder::hip;
    // Wall A along x, its rafters running up the drawing; wall B along y,
    // its rafters running right. The hip runs from the corner to where the
    // two runs meet.
    const bool irregular = s.has(run2);
    const double runA = s.in()[run];
    const double runB = irregular ? s.value(run2) : runA;
    const double spacingOnWall = s.in()[spacing];

    s.line({0, 0}, {runB * 1.5, 0}, Ink::Member, "wall");
    s.line({0, 0}, {0, runA * 1.3}, Ink::Member, "wall");
    s.line({runB, runA}, {runB * 1.5, runA}, Ink::Outline, "ridge");
    s.line({0, 0}, {runB, runA}, Ink::Member, "hip");
    const double hipDirection = directionOf(runB, runA);
    s.label({runB * 0.55, runA * 0.55}, s.text(hipLength), 0, 1.5, hipDirection, Align::Middle,
            Ink::Note, "hip");
    s.label({runB, runA}, "hip " + s.text(angle), 3, -4, 0, Align::Start, Ink::Note, "hip-angle");

    // The commons, then each jack at its spacing from the common; a jack's
    // length is written outside its wall, where the short ones near the
    // corner leave room.
    s.line({runB, 0}, {runB, runA}, Ink::Outline, "common");
    s.label({runB, runA / 2}, s.text(common), 1.5, 0, 90, Align::Middle, Ink::Note, "common");
    s.line({0, runA}, {runB, runA}, Ink::Outline, "common2");
    s.label({runB / 2, runA}, s.text(irregular ? common2 : common), 0, 1.5, 0, Align::Middle,
            Ink::Note, "common2");
    const std::size_t jacksA = s.out().values[jacks].size();
    for (std::size_t k = 0; k < jacksA; ++k) {
        const double x = runB - (static_cast<double>(k) + 1) * spacingOnWall;
        s.line({x, 0}, {x, x * runA / runB}, Ink::Outline, "jack");
        s.label({x, 0}, s.text(jacks, k), 1, -1.5, 90, Align::End, Ink::Note, "jack");
    }
    const std::size_t second = irregular ? jacks2 : jacks;
    for (std::size_t k = 0; k < s.out().values[second].size(); ++k) {
        const double y = runA - (static_cast<double>(k) + 1) * spacingOnWall;
        s.line({0, y}, {y * runB / runA, y}, Ink::Outline, "jack2");
        s.label({0, y}, s.text(second, k), -1.5, -1, 0, Align::End, Ink::Note, "jack2");
    }
    // Dimensions beyond the jacks' lengths.
    constexpr double kPastLabels = 26;
    if (jacksA > 0)
        s.dimension({runB - spacingOnWall, 0}, {runB, 0}, s.length(spacingOnWall), -kPastLabels,
                    Ink::Dimension, "spacing");
    s.dimension({0, 0}, {runB, 0}, irregular ? s.text(run2) : s.length(runB), -kPastLabels - 8,
                Ink::Dimension, "run2");
    s.dimension({0, 0}, {0, runA}, s.length(runA), kPastLabels, Ink::Dimension, "run");
}

void drawRakewall(Sketch& s) {
    using namespace builder::rakewall;
    // Six studs show the pattern; each is longer than the first by its
    // share of the increase.
    constexpr int kStuds = 6;
    const double gap = s.in()[spacing], rise = s.value(increase);
    const double first = std::max(3 * gap, 2 * rise);
    const double end = (kStuds - 1) * gap;
    s.line({0, 0}, {end, 0}, Ink::Member, "plate");
    s.line({0, first}, {end, first + (kStuds - 1) * rise}, Ink::Member, "top-plate");
    for (int k = 0; k < kStuds; ++k) {
        const double x = k * gap, top = first + k * rise;
        s.line({x, 0}, {x, top}, Ink::Member, "stud");
        if (k > 0)
            s.label({x, top / 2}, "+" + s.length(k * rise), -1.5, 0, 90, Align::Middle, Ink::Note,
                    "stud");
    }
    s.label({0, first / 2}, "first stud", -1.5, 0, 90, Align::Middle, Ink::Note, "stud");
    s.dimension({0, 0}, {gap, 0}, s.length(gap), -8, Ink::Dimension, "spacing");
    s.dimension({gap, first}, {gap, first + rise}, s.text(increase), -6, Ink::Dimension,
                "increase");
    s.note("studs longer than the first by " + s.text(increase) + " each", Ink::Note, "increase");
}

void drawRoof(Sketch& s) {
    using namespace builder::roof;
    // The plan area as a square of that area, and the plane over it in
    // section; a pitch triangle of 12 and the rise on the slope.
    const double side = std::sqrt(s.in()[area]) * 12;
    const double p = s.in()[builder::roof::pitch];
    const double top = side * p / 12;
    s.region({{0, 0}, {side, 0}, {side, top}}, Ink::Fill, "section");
    s.line({0, 0}, {side, top}, Ink::Member, "roof-plane");
    s.line({0, 0}, {side, 0}, Ink::Hidden, "plan");
    const double unit = side / 4;
    s.line({side / 2, side / 2 * p / 12}, {side / 2 + unit, side / 2 * p / 12}, Ink::Dimension,
           "pitch");
    s.line({side / 2 + unit, side / 2 * p / 12}, {side / 2 + unit, (side / 2 + unit) * p / 12},
           Ink::Dimension, "pitch");
    s.label({side / 2 + unit / 2, side / 2 * p / 12}, "12", 0, -3.5, 0, Align::Middle,
            Ink::Dimension, "pitch");
    char pitchText[32];
    const auto written =
        std::to_chars(pitchText, pitchText + sizeof pitchText, std::round(p * 100) / 100);
    s.label({side / 2 + unit, (side / 2 + unit / 2) * p / 12}, std::string(pitchText, written.ptr),
            1.5, 0, 0, Align::Start, Ink::Dimension, "pitch");
    s.label({side / 2, top / 2}, s.text(roofArea), 0, 1.5, directionOf(side, top), Align::End,
            Ink::Note, "roof-area");
    s.note("roof area " + s.text(roofArea) + ", " + s.text(squares) + " squares, order " +
               s.text(order),
           Ink::Note, "squares");
}

}  // namespace tavrel::drawing
