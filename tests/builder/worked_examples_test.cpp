// The worked examples of builders' references, figure by figure, and the
// same tools with metric lengths. A figure a reference rounds differently
// from the formula is checked at the formula's value (noted on its row).
#include <gtest/gtest.h>

#include "builder/result_format.h"
#include "core/convert_unit.h"
#include "core/unit_table.h"
#include "tool_case.h"

namespace tavrel::builder {
namespace {

// One expected figure: a result's name, the position of one entry in that result's item list, and
// the exact text that entry must show. Rows give "(absent)" for a result or position the tool must
// leave out, such as run2 on a regular hip or yards on a metric slab.
struct Figure {
    std::string result;
    // Zero-based, so jacks 2 is the third jack and centres 27 is the last of 28 balusters; centres
    // 28 lies past the end and is expected absent.
    std::size_t item;
    std::string text;
};

// One parameter row: the tool is run on the typed field texts, each listed figure is compared, and
// checks must equal the tool's check messages.
struct Example {
    std::string name;
    std::string tool;
    Typed typed;
    std::vector<Figure> figures;
    // Empty for every row but the published stair case, which carries four code checks and one
    // line on the nearest complying run.
    std::vector<std::string> checks;
};

// Lets gtest name a failing row by its tool and typed fields, as built by describe, instead of
// dumping the struct.
void PrintTo(const Example& e, std::ostream* os) {
    *os << describe(e.tool, e.typed);
}

class WorkedExamples : public ::testing::TestWithParam<Example> {};

// Figures are compared one by one, so a row lists only the ones it cares about. In the stair row,
// 4'8" is 56", or 7 risers of 8", and 5'9" is 69", or 6 treads of 11 1/2". In the rafter row a 28'
// span gives a 14' run and 14 × 7/12 = 8 1/6' of rise, so the rafter is √(196 + 66.69) ≈ 16.208' =
// 16'-2 1/2".
TEST_P(WorkedExamples, GiveEveryPublishedFigure) {
    const Example& x = GetParam();
    // For 30' by 20' the diagonal is √1300 ≈ 36.0555' = 36'-0 11/16". The slab is 48 × 26 × 4/12 =
    // 416 cu ft, which over 27 is 15.41 cubic yards. Then 1 × 10 × 10 / 12 = 8.33 board feet,
    // costing 1.25 at .15.
    const Evaluation e = run(x.tool, x.typed);
    // A failed evaluation ends the row here and shows its error text, since the figures would mean
    // nothing.
    ASSERT_TRUE(e.ok()) << e.error;
    // Each figure is the formula rounded to the shown precision. For a 96" span and 12" of rise,
    // the radius is (48² + 12²)/24 = 102" = 8'-6". A 16" rake wall at pitch 7 rises 16 × 7/12 =
    // 9.333", which is nearest 9 5/16".
    for (const Figure& f : x.figures)
        EXPECT_EQ(item(e, f.result, f.item), f.text) << f.result << " #" << f.item;
    // The checks are compared as one list, so a missing, extra or reordered message fails the row.
    EXPECT_EQ(e.checks, x.checks);
}

// Every result goes into the calculator's display as an entry: its text
// (without the degree sign) must read back as a value, never as an
// unrecognised unit.
TEST_P(WorkedExamples, EveryResultReadsBackAsAnEntry) {
    const Evaluation e = run(GetParam().tool, GetParam().typed);
    ASSERT_TRUE(e.ok()) << e.error;
    for (const ResultText& r : e.results) {
        for (const std::string& text : r.items) {
            // Each item is read the way a typed entry would be, with default services, after
            // entryText has taken off any degree sign.
            const mixedUnitCU v =
                ConvertUnit(entryText(text), -1, std::nullopt, std::nullopt, CoreServices{});
            // Plain counts such as 28 and marked lengths such as 15.41y cu alike must not come
            // back as Unit::NoMark, and each must give a value string.
            EXPECT_FALSE(v.unit == Unit::NoMark) << r.name << ": " << text;
            EXPECT_EQ(v.valueString.empty(), false) << r.name << ": " << text;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Published, WorkedExamples,
    ::testing::Values(
        // The reference gives the incline as 34.8°; at two decimals the formula gives 34.82°.
        Example{"StairsRise4ft8Run5ft9", "stairs", {{"rise", "4'8\""}, {"run", "5'9\""}},
                {{"risers", 0, "7"}, {"riser", 0, "0'-8\""}, {"treads", 0, "6"},
                 {"tread", 0, "0'-11 1/2\""}, {"stringer", 0, "7'-0 1/16\""},
                 {"incline", 0, "34.82\u00B0"}, {"opening", 0, "10'-9 3/8\""},
                 {"overunder", 0, "0'-0\""}},
                {"broken: riser 0'-8\" is over 0'-7 3/4\" (IRC R311.7.5.1)",
                 "passed: tread 0'-11 1/2\" is at least 0'-10\" (IRC R311.7.5.2)",
                 "passed: no nosing needed, tread 0'-11 1/2\" is at least 0'-11\" (IRC R311.7.5.3)",
                 "passed: headroom 6'-8\" is at least 6'-8\" (IRC R311.7.2)",
                 "no riser count complies with the run of 5'-9\"; the shortest run that does is 5'-10\", "
                 "with 8 risers of 0'-7\" and 7 treads of 0'-10\""}},
        Example{"RafterPitch7Span28", "rafter", {{"pitch", "7"}, {"span", "28'"}},
                {{"run", 0, "14'-0\""}, {"rise", 0, "8'-2\""}, {"length", 0, "16'-2 1/2\""},
                 {"perfoot", 0, "1'-1 7/8\""}, {"angle", 0, "30.26\u00B0"},
                 {"complement", 0, "59.74\u00B0"}, {"tail", 0, "0'-0\""}},
                {}},
        Example{"HipPitch7Run20ft5At64", "hip",
                {{"pitch", "7"}, {"run", "20'5\""}, {"spacing", "16\""}, {"prec", "64"}},
                {{"common", 0, "23'-7 41/64\""}, {"hip", 0, "31'-2 51/64\""},
                 {"jacks", 0, "22'-1 7/64\""}, {"jacks", 1, "20'-6 19/32\""},
                 {"jacks", 2, "19'-0 1/16\""}, {"run2", 0, "(absent)"}},
                {}},
        Example{"SquareUp30By20", "squareup", {{"length", "30'"}, {"width", "20'"}},
                {{"diagonal", 0, "36'-0 11/16\""}}, {}},
        Example{"ConcreteSlab48By26By4", "concrete",
                {{"length", "48'"}, {"width", "26'"}, {"depth", "4"}},
                {{"volume", 0, "416.00' cu"}, {"yards", 0, "15.41y cu"}}, {}},
        Example{"BoardFeet1By10By10At15Cents", "boardfeet",
                {{"thickness", "1"}, {"width", "10"}, {"length", "10"}, {"price", ".15"}},
                {{"boardfeet", 0, "8.33"}, {"cost", 0, "1.25"}}, {}},
        Example{"BoardFeet14Pieces1By4By8", "boardfeet",
                {{"thickness", "1"}, {"width", "4"}, {"length", "8"}, {"quantity", "14"}},
                {{"boardfeet", 0, "37.33"}, {"cost", 0, "(absent)"}, {"volume", 0, "(absent)"}}, {}},
        Example{"RakeWall16OnCentrePitch7", "rakewall", {{"spacing", "16\""}, {"pitch", "7"}},
                {{"increase", 0, "0'-9 5/16\""}}, {}},
        Example{"ArcSpan96Rise12", "arc", {{"span", "96\""}, {"rise", "12\""}},
                {{"radius", 0, "8'-6\""}, {"angle", 0, "56.14\u00B0"}, {"length", 0, "8'-3 15/16\""}},
                {}},
        Example{"Crown52Over38", "crown", {{"spring", "38"}, {"corner", "90"}},
                {{"miter", 0, "31.62\u00B0"}, {"bevel", 0, "33.86\u00B0"}}, {}},
        Example{"Crown45Over45", "crown", {{"spring", "45\u00B0"}, {"corner", "90"}},
                {{"miter", 0, "35.26\u00B0"}, {"bevel", 0, "30.00\u00B0"}}, {}},
        // A hexagon's inside corners are 120 degrees; the protractor reads the
        // complements of the saw's scales.
        Example{"CrownRoundAHexagon", "crown", {{"sides", "6"}},
                {{"corner", 0, "120.00\u00B0"}, {"miter", 0, "19.57\u00B0"}, {"bevel", 0, "23.20\u00B0"},
                 {"miterangle", 0, "70.43\u00B0"}, {"bevelangle", 0, "66.80\u00B0"}}, {}},
        Example{"CrownOctagonAt45Spring", "crown", {{"spring", "45"}, {"sides", "8"}},
                {{"corner", 0, "135.00\u00B0"}, {"miter", 0, "16.32\u00B0"}, {"bevel", 0, "15.70\u00B0"}}, {}},
        // 28 balusters leave 29 gaps of 114/29" = 3.93", under the 4" sphere.
        Example{"BalustersUnderTheLargestGap", "layout", {{"span", "156"}},
                {{"count", 0, "28"}, {"gap", 0, "0'-3 15/16\""}, {"oc", 0, "0'-5 7/16\""},
                 {"centres", 0, "0'-4 11/16\""}, {"centres", 1, "0'-10 1/8\""}, {"centres", 27, "12'-7 5/16\""},
                 {"centres", 28, "(absent)"},
                 {"edges", 0, "0'-3 15/16\""}, {"edges", 27, "12'-6 9/16\""}}, {}},
        Example{"EvenCountOfPickets", "layout", {{"span", "8'"}, {"width", "3 1/2"}, {"count", "9"}},
                {{"count", 0, "9"}, {"gap", 0, "0'-6 7/16\""}, {"oc", 0, "0'-9 15/16\""},
                 {"centres", 0, "0'-8 3/16\""}, {"centres", 8, "7'-3 13/16\""},
                 {"edges", 0, "0'-6 7/16\""}, {"edges", 8, "7'-2 1/16\""}}, {}},
        // 16" wanted over 12': 9 spaces of 16.17" on centre are the nearest.
        Example{"StudsNearestSixteenOnCentre", "layout", {{"span", "12'"}, {"oc", "16"}},
                {{"count", 0, "8"}, {"gap", 0, "1'-2 11/16\""}, {"oc", 0, "1'-4 3/16\""},
                 {"centres", 0, "1'-3 7/16\""}, {"centres", 7, "10'-8 9/16\""},
                 {"edges", 0, "1'-2 11/16\""}, {"edges", 7, "10'-7 13/16\""}}, {}},
        Example{"SpanWithinOneGapNeedsNoMember", "layout", {{"span", "3"}},
                {{"count", 0, "0"}, {"gap", 0, "0'-3\""}, {"oc", 0, "(absent)"}, {"centres", 0, "(absent)"}}, {}}),
    [](const auto& info) { return info.param.name; });

// 6M by 8M gives 10.0M, and with mixed units the first length sets the unit. So 600m with 8'
// (2438.4 mm) gives √(600² + 2438.4²) ≈ 2511.1m, while 8' with 600m (1.9685') gives √(64 + 3.875)
// ≈ 8.2386' = 8'-2 7/8". A 10 by 5 by 0.1 m slab is 5 m³, or 5.50M cu with 10% waste. 100 m² at
// pitch 12 is 141.42 m², about 1522 sq ft, so 15.22 squares and 16 to order.
INSTANTIATE_TEST_SUITE_P(
    Metric, WorkedExamples,
    ::testing::Values(
        Example{"SquareUp6By8Metres", "squareup", {{"length", "6M"}, {"width", "8M"}},
                {{"diagonal", 0, "10.0M"}}, {}},
        Example{"MetricFirstLengthChoosesTheUnit", "squareup", {{"length", "600m"}, {"width", "8'"}},
                {{"diagonal", 0, "2511.1m"}}, {}},
        Example{"EnglishFirstLengthKeepsFeet", "squareup", {{"length", "8'"}, {"width", "600m"}},
                {{"diagonal", 0, "8'-2 7/8\""}}, {}},
        // 600 mm jacks on a metric run: the common (7.62 m) less k·600·√193/12 mm.
        Example{"HipMetricRunSpacesJacksAt600", "hip", {{"pitch", "7"}, {"run", "6.2230M"}},
                {{"common", 0, "7.2044M"}, {"jacks", 0, "6.5098M"}, {"jacks", 1, "5.8151M"}}, {}},
        Example{"ConcreteInMetresHasNoYards", "concrete",
                {{"length", "10M"}, {"width", "5M"}, {"depth", "100m"}, {"waste", "10%"}},
                {{"volume", 0, "5.50M cu"}, {"yards", 0, "(absent)"}}, {}},
        // 21 of 40 mm under the 100 mm sphere: 22 gaps of 2160/22 mm.
        Example{"BalustersMetricUnderTheSphere", "layout", {{"span", "3000m"}},
                {{"count", 0, "21"}, {"gap", 0, "98.2m"}, {"oc", 0, "138.2m"},
                 {"centres", 0, "118.2m"}, {"edges", 20, "2861.8m"}}, {}},
        Example{"DefaultsFollowTheFirstLengthGiven", "layout", {{"width", "40m"}, {"span", "10'"}},
                {{"count", 0, "22"}, {"gap", 0, "94.3m"}}, {}},
        // 20 boards of 25 by 150 mm, 3 m long: 0.225 cubic metres.
        Example{"BoardsInMetricByTheCubicMetre", "boardfeet",
                {{"thickness", "25m"}, {"width", "150m"}, {"length", "3M"}, {"quantity", "20"}},
                {{"volume", 0, "0.23M cu"}, {"boardfeet", 0, "95.35"}}, {}},
        Example{"RoofMetricAreaInSquareMetres", "roof", {{"area", "100M sq"}, {"pitch", "12"}, {"waste", "0"}},
                {{"area", 0, "141.42M sq"}, {"squares", 0, "15.22"}, {"order", 0, "16"}}, {}}),
    [](const auto& info) { return info.param.name; });

// Pitch 6/12 on the default 16" spacing rises 8". Pitch 7 at 1/4 precision turns 9.333" into 9
// 1/4". A 1000 sq ft roof at pitch 12 is 1414.21 of slope, or 1555.63 with 10% waste. At pitch
// 0.0001 the area is a hair over 1000, and the order must stay 10. For 100" of rise, 13 risers of
// 7.692" round to 7 11/16", totalling 99 15/16", hence the 1/16". A 12' run at 6 rises 6', so
// pitch 12 runs 6' and the hip is √(144 + 36 + 36) ≈ 14.697' = 14'-8 3/8".
INSTANTIATE_TEST_SUITE_P(
    Forms, WorkedExamples,
    ::testing::Values(
        // 58 / 7 1/2 is 7.73: the count rounds up to 8, not down to 7.
        Example{"RiserCountRoundsToNearest", "stairs", {{"rise", "58"}, {"code", "none"}},
                {{"risers", 0, "8"}, {"riser", 0, "0'-7 1/4\""}, {"treads", 0, "7"}}, {}},
        Example{"PitchInDegrees", "rafter", {{"pitch", "45\u00B0"}, {"run", "10'"}},
                {{"rise", 0, "10'-0\""}, {"angle", 0, "45.00\u00B0"}}, {}},
        Example{"PitchWrittenOver12", "rakewall", {{"pitch", "6/12"}},
                {{"increase", 0, "0'-8\""}}, {}},
        Example{"DecimalPrecisionInFeet", "squareup", {{"length", "3'"}, {"width", "4'"}, {"prec", "decimal"}},
                {{"diagonal", 0, "5.0'"}}, {}},
        Example{"PrecisionAsFraction", "rakewall", {{"pitch", "7"}, {"prec", "1/4"}},
                {{"increase", 0, "0'-9 1/4\""}}, {}},
        Example{"RoofDefaultWasteTenPercent", "roof", {{"area", "1000"}, {"pitch", "12"}},
                {{"area", 0, "1555.63' sq"}, {"squares", 0, "15.56"}, {"order", 0, "16"}}, {}},
        Example{"RoofWholeSquaresNotRoundedUpByNoise", "roof", {{"area", "1000' sq"}, {"pitch", "0.0001"}, {"waste", "0"}},
                {{"squares", 0, "10.00"}, {"order", 0, "10"}}, {}},
        Example{"RafterOverhangAlongTheRafter", "rafter", {{"pitch", "12"}, {"run", "10'"}, {"overhang", "12"}},
                {{"tail", 0, "1'-5\""}}, {}},
        Example{"IrregularHipUsesTheSecondPitch", "hip",
                {{"pitch", "6"}, {"run", "12'"}, {"pitch2", "12"}, {"spacing", "24"}},
                {{"run2", 0, "6'-0\""}, {"hip", 0, "14'-8 3/8\""}, {"common2", 0, "8'-5 13/16\""},
                 {"jacks", 0, "8'-11 5/16\""}, {"jacks2", 0, "7'-0 7/8\""}}, {}},
        // Two equal pitches make the regular hip: the general formula must agree with it.
        Example{"EqualPitchesGiveTheRegularHip", "hip",
                {{"pitch", "7"}, {"run", "20'5\""}, {"pitch2", "7"}, {"prec", "64"}},
                {{"hip", 0, "31'-2 51/64\""}, {"jacks", 0, "22'-1 7/64\""},
                 {"jacks2", 2, "19'-0 1/16\""}, {"common2", 0, "23'-7 41/64\""}},
                {}},
        Example{"OverUnderOfARoundedRiser", "stairs", {{"rise", "100"}, {"tread", "11"}, {"code", "none"}},
                {{"risers", 0, "13"}, {"riser", 0, "0'-7 11/16\""}, {"overunder", 0, "0'-0 1/16\""}},
                {}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace tavrel::builder
