// Each tool's drawing, read back from its SVG: every result the tool shows
// is written on it, its geometry measures what the results say at a true
// scale, and a broken rule of the stair code is drawn in its own colour.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "builder/tool_fields.h"
#include "drawn.h"

namespace tavrel::drawing::test {
namespace {

// Turns inches into millimetres, divided further by the ratio when a drawing scale applies.
constexpr double kMillimetresPerInch = 25.4;
// Compared as an exact string against stroke or fill, so a different spelling of the same colour
// would not match.
const std::string kBrokenInk = "#c81010";

// A parameter for EveryTool: the test-name suffix, the tool passed to draw, and the typed inputs.
struct ToolRowCase {
    std::string name;
    std::string tool;
    Typed typed;
};

// gtest prints a failing parameter with this, so the message shows the tool and its inputs rather
// than raw bytes.
std::ostream& operator<<(std::ostream& os, const ToolRowCase& c) {
    return os << describe(c.tool, c.typed);
}

// clang-format off
const ToolRowCase kEveryTool[] = {
    {"StairsFeet",        "stairs",    {{"rise", "4'8\""}, {"run", "5'9\""}}},
    {"StairsMetric",      "stairs",    {{"rise", "2800m"}, {"run", "3600m"}}},
    {"StairsNoRun",       "stairs",    {{"rise", "9'"}, {"headroom", "6'"}}},
    {"RafterOverhang",    "rafter",    {{"pitch", "6"}, {"run", "12'"}, {"overhang", "16\""}}},
    {"RafterSpanMetric",  "rafter",    {{"pitch", "30°"}, {"span", "7.2M"}}},
    {"HipRegular",        "hip",       {{"pitch", "8"}, {"run", "8'"}}},
    {"HipIrregular",      "hip",       {{"pitch", "8"}, {"run", "8'"}, {"pitch2", "12"}}},
    {"Squareup",          "squareup",  {{"length", "20'"}, {"width", "12' 6 1/2\""}}},
    {"Concrete",          "concrete",  {{"length", "20'"}, {"width", "10'"}, {"depth", "4\""}, {"waste", "10"}}},
    {"ConcreteMetric",    "concrete",  {{"length", "6M"}, {"width", "3M"}, {"depth", "100m"}}},
    {"Boardfeet",         "boardfeet", {{"thickness", "2"}, {"width", "6"}, {"length", "8"}, {"quantity", "10"}, {"price", "2.50"}}},
    {"BoardfeetMetric",   "boardfeet", {{"thickness", "50m"}, {"width", "150m"}, {"length", "2.4M"}}},
    {"Rakewall",          "rakewall",  {{"pitch", "6"}}},
    {"Roof",              "roof",      {{"area", "1500"}, {"pitch", "6"}}},
    {"ArcDeep",           "arc",       {{"span", "10'"}, {"rise", "2'"}}},
    {"ArcFlat",           "arc",       {{"span", "10'"}, {"rise", "2\""}}},
    {"CrownSquare",       "crown",     {}},
    {"CrownOctagon",      "crown",     {{"sides", "8"}, {"spring", "45"}}},
    {"Layout",            "layout",    {{"span", "6'"}}},
    {"LayoutCount",       "layout",    {{"span", "3M"}, {"count", "5"}}},
};
// clang-format on

class EveryTool : public testing::TestWithParam<ToolRowCase> {};

// For every item of every shown result, at least one text element must contain it as a substring.
// For example, item "7" is found in a label "7 risers".
TEST_P(EveryTool, EveryResultShownIsALabel) {
    const Drawn d = draw(GetParam().tool, GetParam().typed);
    // Stopping here keeps an unparsed SVG, which has no texts, from producing one failure per
    // result item.
    ASSERT_EQ(d.doc.error, "");
    const std::vector<std::string> texts = d.doc.texts();
    for (const builder::ResultText& r : d.evaluation.results)
        for (const std::string& item : r.items) {
            bool found = false;
            for (const std::string& t : texts) found = found || t.find(item) != std::string::npos;
            EXPECT_TRUE(found) << r.name << " = " << item << " is written nowhere";
        }
}

// The page checks are repeated for each of the two ratios passed to draw.
TEST_P(EveryTool, PageIsMillimetresOfPaper) {
    for (int ratio : {0, 20}) {
        const Drawn d = draw(GetParam().tool, GetParam().typed, ratio);
        ASSERT_EQ(d.doc.root.name, "svg");
        const std::string w = d.doc.root.attr("width"), h = d.doc.root.attr("height");
        // The viewBox must be "0 0" followed by the bare numbers of width and height. For example,
        // width "297mm" and height "210mm" need "0 0 297 210", so one user unit is one millimetre
        // of paper.
        ASSERT_TRUE(w.ends_with("mm") && h.ends_with("mm")) << w << " " << h;
        EXPECT_EQ(d.doc.root.attr("viewBox"),
                  "0 0 " + w.substr(0, w.size() - 2) + " " + h.substr(0, h.size() - 2));
        // Nothing drawn off the page.
        for (const Element& e : d.doc.elements)
            for (At p : pointsOf(e)) {
                EXPECT_GE(p.x, 0) << e.attr("class");
                EXPECT_LE(p.x, number(w)) << e.attr("class");
                EXPECT_GE(p.y, 0) << e.attr("class");
                EXPECT_LE(p.y, number(h)) << e.attr("class");
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, EveryTool, testing::ValuesIn(kEveryTool),
                         [](const auto& info) { return info.param.name; });

// Straight-line distance between two points, in the drawing's millimetres.
double length(At a, At b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The example every stair book gives: 4'8" of rise over 5'9" of run.
TEST(StairDrawing, SevenRisersOfEightAndSixTreadsOfElevenAndAHalf) {
    // At 1:10 one inch of stair is 2.54 mm of paper.
    const Drawn d = draw("stairs", {{"rise", "4'8\""}, {"run", "5'9\""}}, 10);
    std::vector<const Element*> steps;
    // Labels can carry the steps class too, so only the polyline is taken as the profile.
    for (const Element* e : d.doc.byClass("steps"))
        if (e->name == "polyline") steps.push_back(e);
    ASSERT_EQ(steps.size(), 1u) << "one profile of risers and treads";
    const std::vector<At> p = pointsOf(*steps.front());
    // 25.4 / 10 = 2.54 mm of paper per inch at 1:10.
    const double mmPerInch = kMillimetresPerInch / 10;
    int risers = 0, treads = 0;
    // Each segment is classed as a riser if it is vertical, and must otherwise be a level tread.
    // The rise is 56", and 56/7 = 8" per riser; the run is 69", and 69/6 = 11.5" per tread. Both
    // are checked within 0.5%.
    for (std::size_t i = 1; i < p.size(); ++i) {
        // SVG y grows downward, so a positive dy is a climb.
        const double dx = p[i].x - p[i - 1].x, dy = p[i - 1].y - p[i].y;  // up is less y
        if (std::fabs(dx) < 1e-6) {
            ++risers;
            EXPECT_NEAR(dy, 8 * mmPerInch, 8 * mmPerInch * 0.005) << "riser " << risers;
        } else {
            // A sloped segment would make the riser and tread counts meaningless, so the test
            // stops.
            ASSERT_NEAR(dy, 0, 1e-6);
            ++treads;
            EXPECT_NEAR(dx, 11.5 * mmPerInch, 11.5 * mmPerInch * 0.005) << "tread " << treads;
        }
    }
    EXPECT_EQ(risers, 7);
    EXPECT_EQ(treads, 6);
    // The profile is expected to start at the bottom step and end at the top, giving a slope of
    // 56/69, from 4'8" = 56" and 5'9" = 69".
    const double totalRise = p.front().y - p.back().y, totalRun = p.back().x - p.front().x;
    EXPECT_NEAR(totalRise / totalRun, 56.0 / 69.0, 56.0 / 69.0 * 0.005);
}

// What the drawing measures, against what the results (or the inputs) say;
// both in millimetres of paper at 1:10, or in degrees.
struct GeometryCase {
    // Appears only in the test name suffix.
    std::string name;
    std::string tool;
    Typed typed;
    // Reads a length or angle out of the parsed SVG.
    std::function<double(const SvgDocument&)> measured;
    // Derives the value the drawing should show, from the tool's output or from the inputs.
    std::function<double(const Drawn&)> expected;
};

// Lets gtest name a failing case by its tool and inputs.
std::ostream& operator<<(std::ostream& os, const GeometryCase& c) {
    return os << describe(c.tool, c.typed);
}

// The at-th line, shape or arc of a role (its labels aside).
const Element& first(const SvgDocument& doc, const std::string& role, std::size_t at = 0) {
    // Returned when the role has fewer than at+1 non-text elements. It is static so the returned
    // reference outlives the call. Its empty points make the measuring lambdas return 0, so a
    // missing element fails by value rather than crashing.
    static const Element none;
    std::vector<const Element*> found;
    for (const Element* e : doc.byClass(role))
        if (e->name != "text") found.push_back(e);
    // The index counts only non-text elements of the role, in document order.
    return at < found.size() ? *found[at] : none;
}

// Converts inches to millimetres of paper at 1:10. For example, 16" gives 40.64 mm.
double atTen(double inches) {
    return inches * kMillimetresPerInch / 10;
}

// Gives the angle of the first segment in degrees, counterclockwise from +x, with y flipped to
// point up. For example, (0,10)→(10,0) gives 45. Fewer than two points gives 0.
double directionOf(const Element& e) {
    const auto p = pointsOf(e);
    if (p.size() < 2) return 0;
    return std::atan2(p[0].y - p[1].y, p[1].x - p[0].x) * 180 / std::numbers::pi;
}

// clang-format off
const GeometryCase kGeometry[] = {
    {"SquareupDiagonal", "squareup", {{"length", "20'"}, {"width", "12'"}},
     [](const SvgDocument& d) { auto p = pointsOf(first(d, "diagonal")); return p.size() == 2 ? length(p[0], p[1]) : 0; },
     [](const Drawn& d) { return atTen(d.out.values[builder::squareup::diagonal][0]); }},
    {"ArcRadius", "arc", {{"span", "10'"}, {"rise", "2'"}},
     [](const SvgDocument& d) { return arcRadius(first(d, "arc")); },
     [](const Drawn& d) { return atTen(d.out.values[builder::arc::radius][0]); }},
    {"RakewallIncrease", "rakewall", {{"pitch", "6"}, {"spacing", "24\""}},
     [](const SvgDocument& d) {
         // The second stud's drawn length minus the first's, which relies on the studs appearing
         // shortest first in document order.
         auto a = pointsOf(first(d, "stud", 0)), b = pointsOf(first(d, "stud", 1));
         return (a.size() == 2 && b.size() == 2) ? length(b[0], b[1]) - length(a[0], a[1]) : 0; },
     [](const Drawn& d) { return atTen(d.out.values[builder::rakewall::increase][0]); }},
    {"RakewallSpacing", "rakewall", {{"pitch", "6"}, {"spacing", "24\""}},
     [](const SvgDocument& d) {
         auto a = pointsOf(first(d, "stud", 0)), b = pointsOf(first(d, "stud", 1));
         // The horizontal gap between the first points of the first two studs, expected to be 24"
         // at 1:10 (60.96 mm).
         return (a.size() == 2 && b.size() == 2) ? b[0].x - a[0].x : 0; },
     [](const Drawn&) { return atTen(24); }},
    {"HipJackSpacing", "hip", {{"pitch", "8"}, {"run", "8'"}},
     [](const SvgDocument& d) {
         auto a = pointsOf(first(d, "jack", 0)), b = pointsOf(first(d, "jack", 1));
         // The first jack is expected to lie to the right of the second, 16" away (40.64 mm).
         return (a.size() == 2 && b.size() == 2) ? a[0].x - b[0].x : 0; },
     [](const Drawn&) { return atTen(16); }},
    {"HipJackRunFallsBySpacing", "hip", {{"pitch", "8"}, {"run", "8'"}},
     [](const SvgDocument& d) {
         auto a = pointsOf(first(d, "jack", 0)), b = pointsOf(first(d, "jack", 1));
         // The first jack's drawn length is expected to exceed the second's by the same 16".
         return (a.size() == 2 && b.size() == 2) ? length(a[0], a[1]) - length(b[0], b[1]) : 0; },
     [](const Drawn&) { return atTen(16); }},
    {"RafterSlope", "rafter", {{"pitch", "7"}, {"run", "10'"}, {"overhang", "1'"}},
     [](const SvgDocument& d) { return directionOf(first(d, "rafter")); },
     [](const Drawn& d) { return d.out.values[builder::rafter::angle][0]; }},
    {"RafterRun", "rafter", {{"pitch", "7"}, {"run", "10'"}, {"overhang", "1'"}},
     [](const SvgDocument& d) { auto p = pointsOf(first(d, "rafter")); return p.size() == 2 ? p[1].x - p[0].x : 0; },
     [](const Drawn& d) { return atTen(d.out.values[builder::rafter::runOut][0] + 12); }},
    {"CrownCorner", "crown", {{"corner", "135"}},
     [](const SvgDocument& d) { return directionOf(first(d, "wall", 1)) - directionOf(first(d, "wall", 0)); },
     [](const Drawn& d) { return d.out.values[builder::crown::cornerOut][0]; }},
    {"LayoutOnCentre", "layout", {{"span", "6'"}},
     [](const SvgDocument& d) {
         // Only the first point of each member is needed, so non-empty is enough.
         auto a = pointsOf(first(d, "member", 0)), b = pointsOf(first(d, "member", 1));
         return (!a.empty() && !b.empty()) ? b[0].x - a[0].x : 0; },
     [](const Drawn& d) { return atTen(d.out.values[builder::layout::ocOut][0]); }},
    {"StairOpening", "stairs", {{"rise", "8'9\""}, {"run", "11'"}},
     [](const SvgDocument& d) {
         // The dimension line is the third stroke of its dimension (after two extension lines).
         auto p = pointsOf(first(d, "opening", 2)); return p.size() == 2 ? length(p[0], p[1]) : 0; },
     [](const Drawn& d) { return atTen(d.out.values[builder::stairs::opening][0]); }},
};
// clang-format on

class Geometry : public testing::TestWithParam<GeometryCase> {};

// Every case is drawn at 1:10, which is why the expected values go through atTen.
TEST_P(Geometry, MatchesTheResultsWithinHalfAPercent) {
    const Drawn d = draw(GetParam().tool, GetParam().typed, 10);
    const double expected = GetParam().expected(d);
    // A zero expected value would give zero tolerance, and a missing element also measures 0, so
    // the test would pass on nothing.
    ASSERT_GT(std::fabs(expected), 0);
    // The tolerance is 0.5% of the expected value. For example, 40.64 mm allows ±0.2032 mm.
    EXPECT_NEAR(GetParam().measured(d.doc), expected, std::fabs(expected) * 0.005);
}

INSTANTIATE_TEST_SUITE_P(Tools, Geometry, testing::ValuesIn(kGeometry),
                         [](const auto& info) { return info.param.name; });

// A true scale: so many millimetres of paper for so many of the real thing.
struct ScaleCase {
    std::string name;
    // The scale denominator passed to draw.
    int ratio;
    // Equal to 1000 / ratio. For example, 1:20 gives 50.
    double paperPerMetre;  // mm
};

// clang-format off
const ScaleCase kScales[] = {
    {"OneToOne",   1,  1000},
    {"OneToTen",   10, 100},
    {"OneToTwenty", 20, 50},
    {"OneToFifty", 50, 20},
};
// clang-format on

class TrueScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(TrueScale, PaperStandsForItsShareOfTheRealLength) {
    // As paperPerMetre shows, "1000m" is taken as one metre and "500m" as half of one.
    const Drawn d = draw("squareup", {{"length", "1000m"}, {"width", "500m"}}, GetParam().ratio);
    // The rectangle's four points: p0→p1 spans the length, and p1→p2 spans the width at half of
    // it.
    const auto p = pointsOf(first(d.doc, "rectangle"));
    ASSERT_EQ(p.size(), 4u);
    // fabs lets the rectangle be drawn in either direction.
    EXPECT_NEAR(std::fabs(p[1].x - p[0].x), GetParam().paperPerMetre, 1e-3);
    EXPECT_NEAR(std::fabs(p[2].y - p[1].y), GetParam().paperPerMetre / 2, 1e-3);
    // The page holds the drawing whole, however large it must be.
    EXPECT_GE(number(d.doc.root.attr("width")), GetParam().paperPerMetre);
    // Needs an exact text such as "Scale 1:20", with nothing added.
    bool scaleNamed = false;
    for (const std::string& t : d.doc.texts())
        scaleNamed = scaleNamed || t == "Scale 1:" + std::to_string(GetParam().ratio);
    EXPECT_TRUE(scaleNamed) << "the title block names the scale";
}

TEST(TrueScale, FeetAndInchesAtOneToTwenty) {
    // 20' at 1:20 is a foot of paper.
    const Drawn d = draw("squareup", {{"length", "20'"}, {"width", "10'"}}, 20);
    const auto p = pointsOf(first(d.doc, "rectangle"));
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(std::fabs(p[1].x - p[0].x), 12 * kMillimetresPerInch, 1e-3);
}

TEST(FittedScale, TheTitleBlockNamesTheScaleDrawn) {
    // No ratio is passed, and the test expects a fit-to-page scale for a 10 m length.
    const Drawn d = draw("squareup", {{"length", "10000m"}, {"width", "5000m"}});
    const auto p = pointsOf(first(d.doc, "rectangle"));
    ASSERT_EQ(p.size(), 4u);
    const double drawn = std::fabs(p[1].x - p[0].x);  // mm of paper for 10 000 mm
    std::string named;
    for (const std::string& t : d.doc.texts())
        if (t.starts_with("Scale: fit to page, 1:")) named = t;
    ASSERT_NE(named, "");
    // The search from index 6 skips the colon of "Scale:" at index 5 and finds the one in "1:".
    // For example, "Scale: fit to page, 1:50" gives 50, so 10000 / 50 = 200 mm should be drawn,
    // within 1%.
    const double ratio = number(named.substr(named.find(':', 6) + 1));
    EXPECT_NEAR(10000 / ratio, drawn, drawn * 0.01) << named;
}

INSTANTIATE_TEST_SUITE_P(Ratios, TrueScale, testing::ValuesIn(kScales),
                         [](const auto& info) { return info.param.name; });

// A broken rule draws what it measures in the broken-rule ink, and says so
// under the drawing; a rule kept leaves it in its usual ink.
struct BrokenCase {
    std::string name;
    // The stair inputs passed to draw.
    Typed typed;
    // The class whose elements must all be in the broken ink, or all out of it.
    std::string role;
    // Whether the rule is expected broken for these inputs.
    bool broken;
};

// clang-format off
const BrokenCase kBroken[] = {
    {"RiserOverIrc",      {{"rise", "9'"}, {"riser", "9\""}},                          "riser",    true},
    {"RiserWithinIrc",    {{"rise", "8'9\""}},                                         "riser",    false},
    {"HeadroomShort",     {{"rise", "8'9\""}, {"headroom", "6'"}},                     "headroom", true},
    {"HeadroomEnough",    {{"rise", "8'9\""}},                                         "headroom", false},
    {"TreadShortUk",      {{"rise", "2800m"}, {"tread", "200m"}, {"code", "uk"}},    "tread",    true},
    {"PitchSteepUk",      {{"rise", "2800m"}, {"run", "2000m"}, {"code", "uk"}},     "stringer", true},
    {"NoCodeNothingBroken", {{"rise", "9'"}, {"riser", "9\""}, {"code", "none"}},      "riser",    false},
};
// clang-format on

std::string inkOf(const Element& e) {
    // Uses the stroke unless it is empty or "none", then falls back to the fill, so outlines and
    // filled text are both coloured by what shows.
    const std::string stroke = e.attr("stroke");
    return stroke.empty() || stroke == "none" ? e.attr("fill") : stroke;
}

class BrokenRule : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRule, IsDrawnInItsColour) {
    const Drawn d = draw("stairs", GetParam().typed);
    const auto drawn = d.doc.byClass(GetParam().role);
    // With no elements of the role, the loop below would pass without checking anything.
    ASSERT_FALSE(drawn.empty());
    for (const Element* e : drawn)
        EXPECT_EQ(inkOf(*e) == kBrokenInk, GetParam().broken)
            << e->name << " " << e->text << " in " << inkOf(*e);
    // The note must be a "broken"-class element whose text starts with "broken:" and which is in
    // the broken ink; a kept rule must have no such element.
    bool told = false;
    for (const Element* e : d.doc.byClass("broken"))
        told = told || (e->text.starts_with("broken:") && inkOf(*e) == kBrokenInk);
    EXPECT_EQ(told, GetParam().broken) << "the broken rule is written under the drawing";
}

INSTANTIATE_TEST_SUITE_P(Stairs, BrokenRule, testing::ValuesIn(kBroken),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tavrel::drawing::test
