// The stair code check: every rule of the chosen code listed with its
// clause, passed or broken, each rule tried at its limits; and the layout
// offered when a rule the riser count decides is broken, which must itself
// keep every such rule with the run (or tread) the user fixed.
#include <gtest/gtest.h>

#include <algorithm>

#include "builder/tool_fields.h"
#include "tool_case.h"

namespace tavrel::builder {
namespace {

// A stairs input and the check lines expected for it. StairCode needs the whole list in order,
// while RuleAtLimit only needs each listed line to appear somewhere among the checks.
struct CheckCase {
    // Used as the generated test name, so it must be unique within its instantiation.
    std::string name;
    Typed typed;
    // Exact strings with the tool's formatting: feet and inches to sixteenths, or metric values to
    // one decimal place. An empty list, as in NoCodeNoLines, means code none produces no checks at
    // all.
    std::vector<std::string> lines;
};

// Every row runs the stairs tool, so only the typed fields vary and "stairs" is passed to
// describe.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << describe("stairs", c.typed);
}

// Whole check lists, in the code's order, with the layout line last.
class StairCode : public ::testing::TestWithParam<CheckCase> {};

// Requires the whole check list, rule by rule in the code's order, ending with any layout line
// that is offered.
TEST_P(StairCode, ListsEveryRuleOfTheCode) {
    const Evaluation e = run("stairs", GetParam().typed);
    // Stops on an input error and shows its text, rather than reporting a misleading mismatch of
    // empty check lists.
    ASSERT_TRUE(e.ok()) << e.error;
    // Vector equality: a missing rule, an extra line or clauses in a different order each fail the
    // row.
    EXPECT_EQ(e.checks, GetParam().lines);
}

// With rise 62 and riser 7 3/4, 62 / 7.75 gives exactly 8 risers, so the riser sits at the IRC
// maximum and passes.
const std::string kRiserOk = "passed: riser 0'-7 3/4\" is at most 0'-7 3/4\" (IRC R311.7.5.1)";
// Rows that type neither run nor tread expect a tread of exactly 10", which is the IRC minimum and
// so passes.
const std::string kTread10 = "passed: tread 0'-10\" is at least 0'-10\" (IRC R311.7.5.2)";
// A tread under 11" needs a nosing. With no nosing typed the rule can be neither passed nor
// broken, so it reads "to check". Rows that type a nosing get passed or broken instead.
const std::string kNosingToCheck =
    "to check: tread 0'-10\" is under 0'-11\", so it needs a nosing of 0'-0 3/4\" to 0'-1 1/4\" "
    "(IRC R311.7.5.3)";
// Expected in every IRC row that types no headroom.
const std::string kHeadroomOk = "passed: headroom 6'-8\" is at least 6'-8\" (IRC R311.7.2)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Stairs, StairCode,
    ::testing::Values(
        CheckCase{"ComplyingStairListsEveryRulePassed", {{"rise", "8'9\""}, {"run", "11'4 1/2\""}, {"width", "36"}},
                  {"passed: riser 0'-7 1/2\" is at most 0'-7 3/4\" (IRC R311.7.5.1)",
                   "passed: tread 0'-10 1/2\" is at least 0'-10\" (IRC R311.7.5.2)",
                   "to check: tread 0'-10 1/2\" is under 0'-11\", so it needs a nosing of 0'-0 3/4\" to 0'-1 1/4\" (IRC R311.7.5.3)",
                   kHeadroomOk,
                   "passed: width 3'-0\" is at least 3'-0\" (IRC R311.7.1)"}},
        CheckCase{"RiserOfExactly7And3QuartersComplies", {{"rise", "62"}, {"riser", "7 3/4"}},
                  {kRiserOk, kTread10, kNosingToCheck, kHeadroomOk}},
        // Shown at 1/16 the riser reads 7 3/4": the line shows why it is over.
        CheckCase{"RiserJustOverTheLimitShowsTheDecimals", {{"rise", "62 1/16"}, {"riser", "7 3/4"}},
                  {"broken: riser 7.76\" is over 7.75\" (IRC R311.7.5.1)", kTread10, kNosingToCheck, kHeadroomOk,
                   "complies with 9 risers of 0'-6 7/8\" and 8 treads of 0'-10\""}},
        // 8 risers would leave 7 treads of 9 6/7" in the fixed run: none complies.
        CheckCase{"FixedRunWithNoComplyingCountGivesTheShortestRun", {{"rise", "4'8\""}, {"run", "5'9\""}},
                  {"broken: riser 0'-8\" is over 0'-7 3/4\" (IRC R311.7.5.1)",
                   "passed: tread 0'-11 1/2\" is at least 0'-10\" (IRC R311.7.5.2)",
                   "passed: no nosing needed, tread 0'-11 1/2\" is at least 0'-11\" (IRC R311.7.5.3)",
                   kHeadroomOk,
                   "no riser count complies with the run of 5'-9\"; the shortest run that does is 5'-10\", "
                   "with 8 risers of 0'-7\" and 7 treads of 0'-10\""}},
        CheckCase{"FixedRunWithAnotherCountThatComplies", {{"rise", "100"}, {"run", "130"}, {"riser", "8 1/2"}},
                  {"broken: riser 0'-8 5/16\" is over 0'-7 3/4\" (IRC R311.7.5.1)",
                   "passed: tread 0'-11 13/16\" is at least 0'-10\" (IRC R311.7.5.2)",
                   "passed: no nosing needed, tread 0'-11 13/16\" is at least 0'-11\" (IRC R311.7.5.3)",
                   kHeadroomOk,
                   "complies with 13 risers of 0'-7 11/16\" and 12 treads of 0'-10 13/16\""}},
        CheckCase{"EveryRuleBrokenAtOnce",
                  {{"rise", "48"}, {"riser", "8"}, {"run", "45"}, {"headroom", "78"}, {"width", "30"}, {"nosing", "1 1/2"}},
                  {"broken: riser 0'-8\" is over 0'-7 3/4\" (IRC R311.7.5.1)",
                   "broken: tread 0'-9\" is under 0'-10\" (IRC R311.7.5.2)",
                   "broken: nosing 0'-1 1/2\" is over 0'-1 1/4\" (IRC R311.7.5.3)",
                   "broken: headroom 6'-6\" is under 6'-8\" (IRC R311.7.2)",
                   "broken: width 2'-6\" is under 3'-0\" (IRC R311.7.1)",
                   "no riser count complies with the run of 3'-9\"; the shortest run that does is 5'-6\", "
                   "with 7 risers of 0'-6 7/8\" and 6 treads of 0'-11\""}},
        CheckCase{"MetricStairDefaultsToTheUkCode", {{"rise", "2800m"}, {"run", "3600m"}, {"riser", "220m"}},
                  {"passed: riser 215.4m is within 150.0m to 220.0m (ADK 1.3, Table 1.1)",
                   "passed: tread 300.0m is within 220.0m to 300.0m (ADK 1.3, Table 1.1)",
                   "broken: 2R+G 730.8m is over 700.0m (ADK 1.3, Table 1.1)",
                   "passed: pitch 35.68\u00B0 is at most 42.00\u00B0 (ADK 1.3, Table 1.1)",
                   "passed: headroom 2050.0m is at least 2000.0m (ADK 1.10)",
                   "complies with 14 risers of 200.0m and 13 treads of 276.9m"}},
        CheckCase{"DinShortestRunKeepsItsGoing", {{"rise", "2800m"}, {"run", "2500m"}, {"code", "din"}},
                  {"passed: riser 175.0m is within 140.0m to 200.0m (DIN 18065 Table 1)",
                   "broken: tread 166.7m is under 230.0m (DIN 18065 Table 1)",
                   "passed: headroom 2050.0m is at least 2000.0m (DIN 18065 6.4)",
                   "no riser count complies with the run of 2500.0m; the shortest run that does is 2990.0m, "
                   "with 14 risers of 200.0m and 13 treads of 230.0m"}},
        CheckCase{"RiseTooLowForAnyRiser", {{"rise", "100m"}},
                  {"broken: riser 100.0m is under 150.0m (ADK 1.3, Table 1.1)",
                   "passed: tread 260.0m is within 220.0m to 300.0m (ADK 1.3, Table 1.1)",
                   "broken: 2R+G 460.0m is under 550.0m (ADK 1.3, Table 1.1)",
                   "passed: pitch 21.04\u00B0 is at most 42.00\u00B0 (ADK 1.3, Table 1.1)",
                   "passed: headroom 2050.0m is at least 2000.0m (ADK 1.10)",
                   "no riser count complies with every rule of the code"}},
        CheckCase{"NoCodeNoLines", {{"rise", "48"}, {"riser", "8"}, {"code", "none"}}, {}},
        CheckCase{"CodeOverridesTheUnitsDefault", {{"rise", "2000m"}, {"code", "IRC"}},
                  {"passed: riser 181.8m is at most 196.9m (IRC R311.7.5.1)",
                   "passed: tread 260.0m is at least 254.0m (IRC R311.7.5.2)",
                   "to check: tread 260.0m is under 279.4m, so it needs a nosing of 19.1m to 31.8m (IRC R311.7.5.3)",
                   "passed: headroom 2050.0m is at least 2032.0m (IRC R311.7.2)"}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// One rule at a time, at its limit (passed) and just past it (broken): the
// row's line must be among the checks.
class RuleAtLimit : public ::testing::TestWithParam<CheckCase> {};

// Membership rather than equality, so each row pins one rule's line and is unaffected by the lines
// of the other rules.
TEST_P(RuleAtLimit, GivesTheLine) {
    const Evaluation e = run("stairs", GetParam().typed);
    ASSERT_TRUE(e.ok()) << e.error;
    // The message prints the whole check list, so a wording or rounding difference shows beside
    // the expected line. For example, TreadJustUnder10 types riser 7 over rise 70, giving 10
    // risers and 9 treads; 89.9 / 9 is about 9.989, shown as 9.99.
    for (const std::string& line : GetParam().lines)
        EXPECT_NE(std::find(e.checks.begin(), e.checks.end(), line), e.checks.end())
            << line << "\n  not in:\n"
            << ::testing::PrintToString(e.checks);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Irc, RuleAtLimit,
    ::testing::Values(
        CheckCase{"TreadAt10", {{"rise", "70"}, {"run", "90"}, {"riser", "7"}}, {kTread10}},
        CheckCase{"TreadJustUnder10", {{"rise", "70"}, {"run", "89.9"}, {"riser", "7"}},
                  {"broken: tread 9.99\" is under 10.0\" (IRC R311.7.5.2)"}},
        CheckCase{"NosingAtThreeQuarters", {{"rise", "70"}, {"run", "90"}, {"riser", "7"}, {"nosing", "3/4"}},
                  {"passed: nosing 0'-0 3/4\" is within 0'-0 3/4\" to 0'-1 1/4\" (IRC R311.7.5.3)"}},
        CheckCase{"NosingUnderThreeQuarters", {{"rise", "70"}, {"run", "90"}, {"riser", "7"}, {"nosing", "11/16"}},
                  {"broken: nosing 0'-0 11/16\" is under 0'-0 3/4\" (IRC R311.7.5.3)"}},
        CheckCase{"NosingAtOneAndAQuarter", {{"rise", "70"}, {"run", "90"}, {"riser", "7"}, {"nosing", "1 1/4"}},
                  {"passed: nosing 0'-1 1/4\" is within 0'-0 3/4\" to 0'-1 1/4\" (IRC R311.7.5.3)"}},
        CheckCase{"NoNosingNeededAt11", {{"rise", "70"}, {"run", "99"}, {"riser", "7"}, {"nosing", "2"}},
                  {"passed: no nosing needed, tread 0'-11\" is at least 0'-11\" (IRC R311.7.5.3)"}},
        CheckCase{"HeadroomJustUnder", {{"rise", "70"}, {"headroom", "6'7 15/16"}},
                  {"broken: headroom 6'-7 15/16\" is under 6'-8\" (IRC R311.7.2)"}},
        CheckCase{"WidthAt36", {{"rise", "70"}, {"width", "3'"}},
                  {"passed: width 3'-0\" is at least 3'-0\" (IRC R311.7.1)"}},
        CheckCase{"WidthJustUnder", {{"rise", "70"}, {"width", "35 15/16"}},
                  {"broken: width 2'-11 15/16\" is under 3'-0\" (IRC R311.7.1)"}}),
    [](const auto& info) { return info.param.name; });

// These rows type metric figures and no code, relying on metric units choosing the UK code, as
// MetricStairDefaultsToTheUkCode shows. Each pair straddles a limit. Rise 1650 with riser 165
// gives 10 risers, and 2 × 165 + 220 = 550 is at the 2R+G minimum. 2 × 164.5 + 220 = 549 is just
// under it. 2 × 200 + 300 = 700 is at the maximum, and 2 × 200.5 + 300 = 701 is just over.
INSTANTIATE_TEST_SUITE_P(
    Uk, RuleAtLimit,
    ::testing::Values(
        CheckCase{"RiseAt220", {{"rise", "2200m"}, {"riser", "220m"}},
                  {"passed: riser 220.0m is within 150.0m to 220.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"RiseOver220", {{"rise", "2210m"}, {"riser", "221m"}},
                  {"broken: riser 221.0m is over 220.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"RiseAt150", {{"rise", "1500m"}, {"riser", "150m"}},
                  {"passed: riser 150.0m is within 150.0m to 220.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"RiseUnder150", {{"rise", "1490m"}, {"riser", "149m"}},
                  {"broken: riser 149.0m is under 150.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"GoingAt220", {{"rise", "1750m"}, {"riser", "175m"}, {"tread", "220m"}},
                  {"passed: tread 220.0m is within 220.0m to 300.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"GoingUnder220", {{"rise", "1750m"}, {"riser", "175m"}, {"tread", "219m"}},
                  {"broken: tread 219.0m is under 220.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"GoingAt300", {{"rise", "1750m"}, {"riser", "175m"}, {"tread", "300m"}},
                  {"passed: tread 300.0m is within 220.0m to 300.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"GoingOver300", {{"rise", "1750m"}, {"riser", "175m"}, {"tread", "301m"}},
                  {"broken: tread 301.0m is over 300.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"TwoRisersAndGoingAt550", {{"rise", "1650m"}, {"riser", "165m"}, {"tread", "220m"}},
                  {"passed: 2R+G 550.0m is within 550.0m to 700.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"TwoRisersAndGoingUnder550", {{"rise", "1645m"}, {"riser", "164.5m"}, {"tread", "220m"}},
                  {"broken: 2R+G 549.0m is under 550.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"TwoRisersAndGoingAt700", {{"rise", "2000m"}, {"riser", "200m"}, {"tread", "300m"}},
                  {"passed: 2R+G 700.0m is within 550.0m to 700.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"TwoRisersAndGoingOver700", {{"rise", "2005m"}, {"riser", "200.5m"}, {"tread", "300m"}},
                  {"broken: 2R+G 701.0m is over 700.0m (ADK 1.3, Table 1.1)"}},
        CheckCase{"PitchUnder42", {{"rise", "2200m"}, {"riser", "220m"}, {"tread", "245m"}},
                  {"passed: pitch 41.92\u00B0 is at most 42.00\u00B0 (ADK 1.3, Table 1.1)"}},
        // 42.004° shows as 42.00°: the line shows the third place.
        CheckCase{"PitchJustOver42", {{"rise", "2200m"}, {"riser", "220m"}, {"tread", "244.3m"}},
                  {"broken: pitch 42.004\u00B0 is over 42.0\u00B0 (ADK 1.3, Table 1.1)"}},
        CheckCase{"HeadroomAt2000", {{"rise", "2200m"}, {"headroom", "2000m"}},
                  {"passed: headroom 2000.0m is at least 2000.0m (ADK 1.10)"}},
        CheckCase{"HeadroomUnder2000", {{"rise", "2200m"}, {"headroom", "1999m"}},
                  {"broken: headroom 1999.0m is under 2000.0m (ADK 1.10)"}}),
    [](const auto& info) { return info.param.name; });

// Every row must type code din, since metric figures alone choose the UK code. Rises are whole
// multiples of the riser, for example 2000 / 200 = 10, so the riser sits exactly on the limit with
// no rounding.
INSTANTIATE_TEST_SUITE_P(
    Din, RuleAtLimit,
    ::testing::Values(
        CheckCase{"RiseAt200", {{"rise", "2000m"}, {"riser", "200m"}, {"code", "din"}},
                  {"passed: riser 200.0m is within 140.0m to 200.0m (DIN 18065 Table 1)"}},
        CheckCase{"RiseOver200", {{"rise", "2010m"}, {"riser", "201m"}, {"code", "din"}},
                  {"broken: riser 201.0m is over 200.0m (DIN 18065 Table 1)"}},
        CheckCase{"RiseAt140", {{"rise", "1400m"}, {"riser", "140m"}, {"code", "din"}},
                  {"passed: riser 140.0m is within 140.0m to 200.0m (DIN 18065 Table 1)"}},
        CheckCase{"RiseUnder140", {{"rise", "1390m"}, {"riser", "139m"}, {"code", "din"}},
                  {"broken: riser 139.0m is under 140.0m (DIN 18065 Table 1)"}},
        CheckCase{"GoingAt230", {{"rise", "1750m"}, {"riser", "175m"}, {"tread", "230m"}, {"code", "din"}},
                  {"passed: tread 230.0m is within 230.0m to 370.0m (DIN 18065 Table 1)"}},
        CheckCase{"GoingUnder230", {{"rise", "1750m"}, {"riser", "175m"}, {"tread", "229m"}, {"code", "din"}},
                  {"broken: tread 229.0m is under 230.0m (DIN 18065 Table 1)"}},
        CheckCase{"GoingAt370", {{"rise", "1750m"}, {"riser", "175m"}, {"tread", "370m"}, {"code", "din"}},
                  {"passed: tread 370.0m is within 230.0m to 370.0m (DIN 18065 Table 1)"}},
        CheckCase{"GoingOver370", {{"rise", "1750m"}, {"riser", "175m"}, {"tread", "371m"}, {"code", "din"}},
                  {"broken: tread 371.0m is over 370.0m (DIN 18065 Table 1)"}},
        CheckCase{"HeadroomAt2000", {{"rise", "2000m"}, {"headroom", "2000m"}, {"code", "din"}},
                  {"passed: headroom 2000.0m is at least 2000.0m (DIN 18065 6.4)"}},
        CheckCase{"HeadroomUnder2000", {{"rise", "2000m"}, {"headroom", "1999m"}, {"code", "din"}},
                  {"broken: headroom 1999.0m is under 2000.0m (DIN 18065 6.4)"}},
        CheckCase{"WidthAt800", {{"rise", "2000m"}, {"width", "800m"}, {"code", "din"}},
                  {"passed: width 800.0m is at least 800.0m (DIN 18065 Table 1)"}},
        CheckCase{"WidthUnder800", {{"rise", "2000m"}, {"width", "799m"}, {"code", "din"}},
                  {"broken: width 799.0m is under 800.0m (DIN 18065 Table 1)"}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Property: whatever layout is offered, laid out with its own run and riser
// count, breaks none of the rules the riser count decides.
struct LayoutCode {
    // Label printed for the case and used as the test name suffix.
    const char* name;
    // Typed as the code field in every run of the sweep, including the recheck of the offered
    // layout.
    const char* code;
    const char* unit;  // the unit the rises and runs are typed in
    // A scale of 25.4 turns the loop's inch values into millimetres, so Uk and Din sweep the same
    // physical rises and runs as Irc.
    double scale;      // typed figures per inch
};

// Prints only the name, since the rest of the case is fixed per code.
void PrintTo(const LayoutCode& c, std::ostream* os) {
    *os << c.name;
}

// Parameterised over codes only; each test sweeps its own grid of rises and runs and keeps no
// state between codes.
class OfferedLayout : public ::testing::TestWithParam<LayoutCode> {};

// Keeps the rules a riser count can change: riser, tread, nosing, 2R+G and pitch. It drops the
// headroom and width lines, which no layout affects.
bool layoutRule(const std::string& line) {
    return line.find("headroom") == std::string::npos && line.find("width") == std::string::npos;
}

// For each rise and run on a grid, when the last check line offers a layout, the layout is typed
// back in and must break none of the rules it was offered to keep.
TEST_P(OfferedLayout, KeepsEveryRuleItWasOfferedFor) {
    const LayoutCode& c = GetParam();
    // Converts inches to typed text in the case's unit. std::to_string prints six decimals, so 20
    // inches in Uk becomes "508.000000m".
    auto text = [&](double inches) { return std::to_string(inches * c.scale) + c.unit; };
    int offered = 0;
    // Rises 20, 26.3 and so on up to 158.6 give 23 values. The odd step keeps rises from landing
    // only on whole fractions.
    for (double rise = 20; rise <= 160; rise += 6.3) {
        // Runs 10 to 257.8 in steps of 17.7 give 15 values, so each code makes 23 × 15 = 345 runs.
        for (double length = 10; length <= 260; length += 17.7) {
            const Evaluation e =
                run("stairs", {{"rise", text(rise)}, {"run", text(length)}, {"code", c.code}});
            ASSERT_TRUE(e.ok()) << e.error;
            // The conditional yields a string value in either branch, so the reference binds to a
            // temporary that lives for the loop body. An empty check list gives an empty line,
            // which is then skipped.
            const std::string& last = e.checks.empty() ? std::string() : e.checks.back();
            // Two forms offer a layout: "complies with N risers…" and "…the shortest run that does
            // is …, with N risers…". Any other last line is skipped, including "no riser count
            // complies with every rule of the code", which has neither form.
            if (last.rfind("complies with ", 0) != 0 &&
                last.find("the shortest run that does is ") == std::string::npos)
                continue;
            // Counts the layouts actually rechecked; the final expectation needs enough of them.
            ++offered;
            // "... N risers of R and M treads of T": lay out N risers over M treads of T.
            const auto at = last.find(", with ") != std::string::npos
                                ? last.find(", with ") + 7
                                : std::string("complies with ").size();
            // The parse starts 7 characters past ", with " in the shortest-run form, or just past
            // "complies with " otherwise. stoi reads the leading digits and stops at " risers",
            // for example 13.
            const int risers = std::stoi(last.substr(at));
            // Skips the 11 characters of " treads of " and keeps the tread exactly as printed,
            // such as "0'-10 13/16\"" or "276.9m", so the recheck uses the rounded value the user
            // sees.
            const auto treadAt = last.rfind(" treads of ") + 11;
            const std::string tread = last.substr(treadAt);
            // No run is typed, so the tread comes from the offered text. The riser is rise /
            // risers: rise 100 with 13 risers types "7.692308\"" in Irc.
            const Typed again{{"rise", text(rise)},
                              {"riser", text(rise / risers)},
                              {"tread", tread},
                              {"code", c.code}};
            // The offered layout must itself be valid input, or the test stops with its error.
            const Evaluation check = run("stairs", again);
            ASSERT_TRUE(check.ok()) << check.error;
            for (const std::string& line : check.checks) {
                if (!layoutRule(line)) continue;
                // Only a "broken" prefix fails; "to check" nosing lines are allowed, since the
                // layout types no nosing.
                EXPECT_EQ(line.rfind("broken", 0), std::string::npos)
                    << line << "\n  for rise " << text(rise) << " run " << text(length)
                    << ", offered: " << last;
            }
        }
    }
    // Guards against a sweep that passes without testing anything. If the offered lines were
    // worded differently, every case would be skipped and no layout rechecked.
    EXPECT_GT(offered, 10);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Codes, OfferedLayout,
    ::testing::Values(LayoutCode{"Irc", "irc", "\"", 1},
                      LayoutCode{"Uk", "uk", "m", 25.4},
                      LayoutCode{"Din", "din", "m", 25.4}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace tavrel::builder
