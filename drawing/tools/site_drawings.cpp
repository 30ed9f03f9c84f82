// Site and materials drawings: the square-up rectangle and its diagonal,
// labelled blocks for concrete and lumber, the arc with its chord, rise and
// radius, the crown molding's corner seen from above, and a layout of
// members between two ends with every mark.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "builder/tool_fields.h"
#include "drawing/tools/sketch.h"

namespace tavrel::drawing {
namespace {

double rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// A block in oblique view: the front face length by height, the depth
// receding up and to the right at half its length.
void block(Sketch& s, double length, double height, double depth, std::string role) {
    const double dx = depth * 0.5 * std::cos(rad(30)), dy = depth * 0.5 * std::sin(rad(30));
    // The front, top and side faces are filled first, so the outlines drawn after them stay
    // visible.
    s.region({{0, 0}, {length, 0}, {length, height}, {0, height}}, Ink::Fill, role);
    s.region({{0, height}, {length, height}, {length + dx, height + dy}, {dx, height + dy}},
             Ink::Fill, role);
    s.region({{length, 0}, {length + dx, dy}, {length + dx, height + dy}, {length, height}},
             Ink::Fill, role);
    // This traces the six-cornered silhouette; the three lines after it add the inner edges where
    // the faces meet.
    s.polyline({{0, 0},
                {length, 0},
                {length + dx, dy},
                {length + dx, height + dy},
                {dx, height + dy},
                {0, height}},
               true, Ink::Outline, role);
    s.polyline({{0, height}, {length, height}, {length + dx, height + dy}}, false, Ink::Outline,
               role);
    s.line({length, 0}, {length, height}, Ink::Outline, role);
}

}  // namespace

void drawSquareup(Sketch& s) {
    using namespace builder::squareup;
    const double l = s.in()[length], w = s.in()[width];
    s.polyline({{0, 0}, {l, 0}, {l, w}, {0, w}}, true, Ink::Member, "rectangle");
    s.line({0, 0}, {l, w}, Ink::Outline, "diagonal");
    // An offset of 0 puts the diagonal's dimension on the drawn diagonal itself, while the sides
    // are dimensioned 8 outside.
    s.dimension({0, 0}, {l, w}, s.text(diagonal), 0, Ink::Dimension, "diagonal");
    s.dimension({0, 0}, {l, 0}, s.length(l), -8, Ink::Dimension, "length");
    s.dimension({l, 0}, {l, w}, s.length(w), -8, Ink::Dimension, "width");
}

void drawConcrete(Sketch& s) {
    using namespace builder::concrete;
    const double l = s.in()[length], w = s.in()[width], d = s.in()[depth];
    // The depth is passed as the block's height and the width as its receding edge, so the front
    // face shows length by depth.
    block(s, l, d, w, "block");
    s.dimension({0, 0}, {l, 0}, s.length(l), -8, Ink::Dimension, "length");
    s.dimension({0, 0}, {0, d}, s.length(d), 8, Ink::Dimension, "depth");
    const double dx = w * 0.5 * std::cos(rad(30)), dy = w * 0.5 * std::sin(rad(30));
    // Placed at the middle of the receding top edge and turned 30 degrees to follow it.
    s.label({l + dx / 2, d + dy / 2}, s.length(w), 2, -1, 30, Align::Start, Ink::Dimension,
            "width");
    std::string volumeLine = "volume " + s.text(volume);
    if (s.has(yards)) volumeLine += ", " + s.text(yards);
    // "with waste" is added only when the waste input is positive; the volume text itself comes
    // from the computed result.
    if (s.in()[waste] > 0) volumeLine += " with waste";
    s.note(volumeLine, Ink::Note, "volume");
}

void drawBoardfeet(Sketch& s) {
    using namespace builder::boardfeet;
    const double t = s.in()[thickness], w = s.in()[width], l = s.in()[length];
    // The thickness is the front face's height and the width recedes, as with the concrete block.
    block(s, l, t, w, "board");
    s.dimension({0, 0}, {l, 0}, s.length(l), -8, Ink::Dimension, "length");
    s.dimension({0, 0}, {0, t}, s.length(t), 8, Ink::Dimension, "thickness");
    const double dx = w * 0.5 * std::cos(rad(30)), dy = w * 0.5 * std::sin(rad(30));
    s.label({l + dx / 2, t + dy / 2}, s.length(w), 2, -1, 30, Align::Start, Ink::Dimension,
            "width");
    const double count = s.in()[quantity];
    std::string line = s.text(feet) + " board feet";
    // The count is truncated to a whole number for the text, so 2.5 reads "2 boards"; a count of
    // exactly 1 adds nothing.
    if (count != 1) line += " in " + std::to_string(static_cast<long long>(count)) + " boards";
    s.note(line, Ink::Note, "boardfeet");
    if (s.has(cost)) s.note("cost " + s.text(cost), Ink::Note, "cost");
    if (s.has(volume)) s.note("volume " + s.text(volume), Ink::Note, "volume");
}

void drawArc(Sketch& s) {
    using namespace builder::arc;
    const double chord = s.in()[span], h = s.in()[rise];
    const double r = s.value(radius), included = s.value(angle);
    // With the centre r below the top, the arc's highest point is (0, h), h above the chord line.
    const double centreY = h - r;
    // The arc starts at 90 minus half the included angle and sweeps the whole angle
    // counter-clockwise, so it is symmetric about the y axis; an included angle of 60 runs from 60
    // to 120 degrees.
    s.arc({0, centreY}, r, 90 - included / 2, included, Ink::Member, "arc");
    s.line({-chord / 2, 0}, {chord / 2, 0}, Ink::Outline, "chord");
    s.dimension({-chord / 2, 0}, {chord / 2, 0}, s.length(chord), -8, Ink::Dimension, "chord");
    s.dimension({0, 0}, {0, h}, s.length(h), 0, Ink::Dimension, "rise");
    s.label({0, h}, s.text(length), 0, 2, 0, Align::Middle, Ink::Note, "length");
    // The centre is drawn when it lies near; a flat arc's lies far below,
    // and a short leader towards it carries the radius instead.
    if (r <= 1.5 * chord) {
        s.line({0, centreY}, {-chord / 2, 0}, Ink::Hidden, "radius");
        s.dimension({0, centreY}, {chord / 2, 0}, s.text(radius), 0, Ink::Dimension, "radius");
        s.arc({0, centreY}, r / 4, 90 - included / 2, included, Ink::Dimension, "angle");
        s.label({0, centreY + r / 4}, s.text(angle), 0, 1.5, 0, Align::Middle, Ink::Note, "angle");
    } else {
        // This is the point on the arc above a quarter of the chord. The square root is real here
        // because in this branch r is over 1.5 chords, and so more than a quarter chord.
        const double x = chord / 4, y = centreY + std::sqrt(r * r - x * x);
        // The point is at distance r from the centre, so scaling both offsets by k brings it to r
        // minus a quarter chord. With a chord of 8 and r of 20, k is 0.9 and the leader is 2 long.
        const double k = 1 - chord / 4 / r;  // a quarter of the chord towards the centre
        s.line({x, y}, {x * k, centreY + (y - centreY) * k}, Ink::Dimension, "radius");
        s.label({x * k, centreY + (y - centreY) * k}, "R " + s.text(radius), 1.5, 0, 0,
                Align::Start, Ink::Note, "radius");
        s.note("included angle " + s.text(angle), Ink::Note, "angle");
    }
}

void drawCrown(Sketch& s) {
    using namespace builder::crown;
    // The corner from above: two walls meeting at the corner's angle, the
    // molding along each (its projection drawn at a sixth of the walls),
    // the two pieces meeting on the miter line that halves the corner.
    constexpr double kWall = 24, kProjection = 4;
    // The walls and projection are fixed sizes, so only the corner angle changes the drawing.
    const double corner = s.value(cornerOut);
    const double half = rad(corner / 2);
    const Point wallEnd2{kWall * std::cos(rad(corner)), kWall * std::sin(rad(corner))};
    // Dividing by the sine of the half angle puts the inner point kProjection from both walls. A
    // 90-degree corner gives meet of about 5.66 and inner at (4, 4).
    const double meet = kProjection / std::sin(half);
    const Point inner{meet * std::cos(half), meet * std::sin(half)};
    // Inside the room, a projection away from each wall.
    const Point in1{kWall, kProjection};
    // This is the second wall's normal turned towards the room; for a 90-degree corner it is (1,
    // 0), which puts in2 at (4, 24).
    const double n2x = std::sin(rad(corner)), n2y = -std::cos(rad(corner));
    const Point in2{wallEnd2.x + n2x * kProjection, wallEnd2.y + n2y * kProjection};
    s.region({{0, 0}, {kWall, 0}, in1, inner}, Ink::Fill, "molding");
    s.region({{0, 0}, inner, in2, wallEnd2}, Ink::Fill, "molding");
    s.line({0, 0}, {kWall, 0}, Ink::Member, "wall");
    s.line({0, 0}, wallEnd2, Ink::Member, "wall");
    s.line({0, 0}, inner, Ink::Outline, "miter");
    s.line(inner, in1, Ink::Outline, "molding");
    s.line(inner, in2, Ink::Outline, "molding");
    s.arc({0, 0}, kWall * 0.6, 0, corner, Ink::Dimension, "corner");
    s.label({kWall * 0.6 * std::cos(half), kWall * 0.6 * std::sin(half)}, s.text(cornerOut), 0, 1.5,
            0, Align::Middle, Ink::Note, "corner");
    s.label({inner.x, inner.y}, "miter " + s.text(miter) + ", bevel " + s.text(bevel), 0, -4, 0,
            Align::Start, Ink::Note, "cut");
    s.note(
        "saw: miter " + s.text(miter) + " from square, bevel " + s.text(bevel) + " from vertical",
        Ink::Note, "saw");
    s.note("protractor: miter " + s.text(miterProtractor) + " to the fence, bevel " +
               s.text(bevelProtractor) + " to the table",
           Ink::Note, "protractor");
    // The spring angle is an input, not a computed result, so it is formatted here as an angle
    // with the input's own format.
    s.note("spring angle " +
               builder::formatResult(builder::ResultKind::Angle, s.in()[spring], s.in().format),
           Ink::Note, "spring");
}

void drawLayout(Sketch& s) {
    using namespace builder::layout;
    const double total = s.in()[span], w = s.in()[width];
    // Each end stands at least a sixth of the span or three member widths tall; a span of 96 with
    // a width of 1.5 gives 16.
    const double tall = std::max(total / 6, 3 * w);
    // The two ends, then each member at its mark.
    s.region({{-w, 0}, {0, 0}, {0, tall}, {-w, tall}}, Ink::Fill, "end");
    s.region({{total, 0}, {total + w, 0}, {total + w, tall}, {total, tall}}, Ink::Fill, "end");
    s.line({-w, 0}, {total + w, 0}, Ink::Outline, "base");
    const std::size_t n = s.out().values[edges].size();
    for (std::size_t i = 0; i < n; ++i) {
        const double e = s.value(edges, i);
        // Each member is a rectangle from its near edge e to e plus w; its centre is labelled
        // above and its edge below, both turned 90 degrees.
        s.polyline({{e, 0}, {e + w, 0}, {e + w, tall}, {e, tall}}, true, Ink::Member, "member");
        s.label({e + w / 2, tall}, s.text(centres, i), 0, 1.5, 90, Align::Start, Ink::Note,
                "centre");
        s.label({e, 0}, s.text(edges, i), 0, -1.5, 90, Align::End, Ink::Note, "edge");
    }
    // The span dimension sits 24 below the base so it clears the edge labels written under the
    // members.
    s.dimension({0, 0}, {total, 0}, s.length(total), -24, Ink::Dimension, "span");
    // With no members, the gap is dimensioned across the whole span.
    const double firstEdge = n > 0 ? s.value(edges, 0) : total;
    s.dimension({0, tall / 2}, {firstEdge, tall / 2}, s.text(gapOut), 0, Ink::Dimension, "gap");
    // The spacing is shown only between the first two centres, and only when there are at least
    // two members.
    if (n >= 2)
        s.dimension({s.value(centres, 0), tall}, {s.value(centres, 1), tall}, s.text(ocOut), 22,
                    Ink::Dimension, "oc");
    std::string line = s.text(countOut) + " members, gap " + s.text(gapOut);
    if (s.has(ocOut)) line += ", on centre " + s.text(ocOut);
    s.note(line, Ink::Note, "count");
    s.note("marks above: to centres; below: to near edges", Ink::Note, "marks");
}

}  // namespace tavrel::drawing
