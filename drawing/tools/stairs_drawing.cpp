// The stair in side view: each riser and tread as one profile from the
// lower floor to the upper, the nosing (stringer) line, the floor above cut
// in section with the stairwell opening in it, and the headroom line under
// it. Every rule of the code that is broken draws what it measures in the
// broken-rule ink and is written under the drawing.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "builder/tool_fields.h"
#include "drawing/tools/sketch.h"

namespace tavrel::drawing {

void drawStairs(Sketch& s) {
    using namespace builder::stairs;
    const builder::Inputs& in = s.in();
    const int n = static_cast<int>(s.value(risers));
    const double h = s.value(riserHeight), t = s.value(treadDepth);
    const double rise = n * h, run = (n - 1) * t;
    const double floorDepth = in[builder::stairs::floor], headroomHeight = in[headroom];

    std::set<builder::Measure> broken;
    for (const builder::CodeCheck& c : s.out().checks)
        if (c.verdict == builder::Verdict::Broken) broken.insert(c.measure);
    auto ink = [&](std::initializer_list<builder::Measure> measures, Ink otherwise) {
        for (builder::Measure m : measures)
            if (broken.count(m)) return Ink::Broken;
        return otherwise;
    };
    using M = builder::Measure;

    // The floors: the lower one at the foot, the upper one cut in section at
    // the top of the stair and again where the opening in it ends.
    const double ledge = std::max(t, 2 * floorDepth);
    const double openingLength = s.value(opening);
    const double openingStart = run - openingLength;
    s.line({std::min(-t, openingStart - ledge), 0}, {0, 0}, Ink::Outline, "floor");
    if (floorDepth > 0) {
        s.region({{run, rise - floorDepth},
                  {run + ledge, rise - floorDepth},
                  {run + ledge, rise},
                  {run, rise}},
                 Ink::Fill, "floor-above");
        s.region({{openingStart - ledge, rise - floorDepth},
                  {openingStart, rise - floorDepth},
                  {openingStart, rise},
                  {openingStart - ledge, rise}},
                 Ink::Fill, "floor-above");
    }
    s.line({run, rise}, {run + ledge, rise}, Ink::Outline, "floor-above");
    s.line({openingStart - ledge, rise}, {openingStart, rise}, Ink::Outline, "floor-above");

    // The steps: riser, tread, riser… up to the upper floor.
    std::vector<Point> steps{{0, 0}};
    for (int k = 1; k <= n; ++k) {
        steps.push_back({(k - 1) * t, k * h});
        if (k < n) steps.push_back({k * t, k * h});
    }
    s.polyline(std::move(steps), false,
               ink({M::Riser, M::Tread, M::TwoRisersAndGoing}, Ink::Member), "steps");

    // The stringer along the nosings, dimensioned below the steps on the line
    // of their inner corners (as long, and clear of the steps).
    s.line({0, h}, {run, rise}, ink({M::Pitch}, Ink::Hidden), "stringer");
    if (n > 1)
        s.dimension({0, 0}, {run, rise - h}, s.text(stringer), -8, ink({M::Pitch}, Ink::Dimension),
                    "stringer");
    // The incline, between the first tread and the nosing line.
    s.arc({0, h}, 0.8 * t, 0, s.value(incline), ink({M::Pitch}, Ink::Dimension), "incline");
    const double middle = s.value(incline) / 2 * std::numbers::pi / 180;
    s.label({0.8 * t * std::cos(middle), h + 0.8 * t * std::sin(middle)}, s.text(incline), 1.5, 0,
            0, Align::Start, ink({M::Pitch}, Ink::Note), "incline");

    // One riser and one tread, dimensioned.
    s.dimension({0, 0}, {0, h}, s.text(riserHeight), 8,
                ink({M::Riser, M::TwoRisersAndGoing}, Ink::Dimension), "riser");
    if (n > 1)
        s.dimension({(n - 2) * t, (n - 1) * h}, {run, (n - 1) * h}, s.text(treadDepth), 5,
                    ink({M::Tread, M::TwoRisersAndGoing, M::Nosing}, Ink::Dimension), "tread");

    // Totals: the run along the foot, the rise and the floor on the right.
    s.dimension({0, 0}, {run, 0}, s.length(run), -8 - (n > 1 ? 10 : 0), Ink::Dimension, "run");
    s.dimension({run + ledge, 0}, {run + ledge, rise}, s.length(in[builder::stairs::rise]), -16,
                Ink::Dimension, "rise");
    if (floorDepth > 0)
        s.dimension({run + ledge, rise - floorDepth}, {run + ledge, rise}, s.length(floorDepth), -6,
                    Ink::Dimension, "floor");

    // The opening in the floor above, and the headroom under its edge.
    s.dimension({openingStart, rise}, {run, rise}, s.text(opening), 8,
                ink({M::Headroom}, Ink::Dimension), "opening");
    // Headroom is measured up from the nosing line under the opening's edge
    // (at the foot when the opening reaches past it).
    const double edge = std::max(openingStart, 0.0);
    const double nosingAtEdge = h + edge * h / t;
    if (edge > 0)
        s.line({0, h + headroomHeight}, {edge, nosingAtEdge + headroomHeight},
               ink({M::Headroom}, Ink::Hidden), "headroom");
    s.dimension({edge, nosingAtEdge}, {edge, nosingAtEdge + headroomHeight},
                s.length(headroomHeight), 6, ink({M::Headroom}, Ink::Dimension), "headroom");

    s.note(s.text(risers) + " risers of " + s.text(riserHeight) + ", " + s.text(treads) +
               " treads of " + s.text(treadDepth),
           ink({M::Riser, M::Tread, M::TwoRisersAndGoing}, Ink::Note), "steps");
    s.note("over/under " + s.text(overunder), Ink::Note, "overunder");
    for (const builder::CodeCheck& c : s.out().checks)
        if (c.verdict == builder::Verdict::Broken)
            s.note(builder::codeCheckText(c, in.format), Ink::Broken, "broken");
    if (s.out().layout.kind != builder::StairLayout::Kind::NotNeeded)
        s.note(builder::layoutText(s.out().layout, in.format), Ink::Note, "layout");
}

}  // namespace tavrel::drawing
