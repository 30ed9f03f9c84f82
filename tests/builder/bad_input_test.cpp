// Bad inputs give one line naming the field, and no result at all: missing
// and unreadable values, values out of range, forms the parser would read
// only in part, impossible shapes and results that are not finite.
#include <gtest/gtest.h>

#include "tool_case.h"

namespace tavrel::builder {
namespace {

// One row of a table: the tool to run, the fields as the user typed them, and the one-line error
// the evaluation must report in place of any result.
struct BadCase {
    // Becomes the test's name through the lambda in each instantiation, so it must be unique
    // within its instantiation and use only letters, digits and underscores, as gtest requires.
    std::string name;
    std::string tool;
    // Field name and text pairs handed to run unchanged. An empty list, as in MissingRequired,
    // types no field at all, and that row expects the first required field to be reported missing.
    Typed typed;
    // Compared whole with EXPECT_EQ, so any change to a tool's wording, quoting or field order in
    // a message must be made in these rows too.
    std::string error;
};

// Prints the tool and the typed fields rather than the struct, so a failing row shows the input
// that was run instead of gtest's byte dump.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << describe(c.tool, c.typed);
}

// Empty fixture: each row builds its own evaluation and shares no state with the others.
class BadInput : public ::testing::TestWithParam<BadCase> {};

// A failure must be total: the message matches, it has no line break, and the results, checks and
// inputs are all empty, so no partial answer appears next to the error.
TEST_P(BadInput, IsOneLineNamingTheFieldAndNoNumber) {
    // run is called once per row and the same Evaluation serves every expectation below.
    const Evaluation e = run(GetParam().tool, GetParam().typed);
    EXPECT_EQ(e.error, GetParam().error);
    // Checked apart from the equality: a row whose expected error held a line break would pass
    // EXPECT_EQ and still fail here.
    EXPECT_EQ(e.error.find('\n'), std::string::npos);
    EXPECT_TRUE(e.results.empty());
    EXPECT_TRUE(e.checks.empty());
    // Inputs must be empty as well, so an error never reports the fields read before the one that
    // failed.
    EXPECT_TRUE(e.inputs.empty());
}

// Two hundred nines read as about 1e200, which a double holds, so each field parses. Length times
// width is about 1e400, past the largest double (about 1.8e308), so only the volume fails. That is
// why VolumeBeyondADouble expects "volume: no finite result", while the 400-digit row fails at
// reading with "cannot read".
const std::string kHuge(200, '9');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, BadInput,
    ::testing::Values(
        BadCase{"MissingRequired", "stairs", {}, "rise: missing"},
        BadCase{"EmptyIsMissing", "squareup", {{"length", "  "}, {"width", "3"}}, "length: missing"},
        BadCase{"ZeroRise", "stairs", {{"rise", "0"}}, "rise: must be above zero"},
        BadCase{"NegativeRun", "stairs", {{"rise", "8'"}, {"run", "-5'"}}, "run: must be above zero"},
        BadCase{"NegativeWaste", "concrete", {{"length", "1"}, {"width", "1"}, {"depth", "1"}, {"waste", "-5"}},
                "waste: must not be negative"},
        BadCase{"UnknownMark", "stairs", {{"rise", "5x"}}, "rise: cannot read \"5x\""},
        BadCase{"LettersBeforeTheNumber", "stairs", {{"rise", "abc 5"}}, "rise: cannot read \"abc 5\""},
        BadCase{"TwoNumbersWithoutFeetMark", "stairs", {{"rise", "5 6\""}}, "rise: cannot read \"5 6\"\""},
        BadCase{"MetresThenMillimetres", "stairs", {{"rise", "5M 3m"}}, "rise: cannot read \"5M 3m\""},
        BadCase{"TwoDecimalPoints", "stairs", {{"rise", "1.2.3"}}, "rise: cannot read \"1.2.3\""},
        BadCase{"FractionWithoutDenominator", "stairs", {{"rise", "3/"}}, "rise: cannot read \"3/\""},
        BadCase{"MoreDigitsThanADouble", "squareup", {{"length", std::string(400, '9')}, {"width", "1"}},
                "length: cannot read \"" + std::string(400, '9') + "\""},
        BadCase{"AreaForALength", "stairs", {{"rise", "5' sq"}}, "rise: takes a length, not \"5' sq\""},
        BadCase{"LengthForAnArea", "roof", {{"area", "40'"}, {"pitch", "4"}}, "area: takes an area, not \"40'\""},
        BadCase{"UnitOnACount", "boardfeet", {{"thickness", "1"}, {"width", "4"}, {"length", "8"}, {"quantity", "2'"}},
                "quantity: takes a plain number, not \"2'\""},
        BadCase{"FractionalCount", "boardfeet", {{"thickness", "1"}, {"width", "4"}, {"length", "8"}, {"quantity", "1.5"}},
                "quantity: must be a whole number"},
        BadCase{"PrecisionNotOffered", "squareup", {{"length", "3"}, {"width", "4"}, {"prec", "10"}},
                "prec: takes 2, 4, 8, 16, 32, 64 or decimal, not \"10\""},
        BadCase{"PitchOf90Degrees", "rafter", {{"pitch", "90\u00B0"}, {"run", "10'"}}, "pitch: must be between 0 and 90 degrees"},
        BadCase{"StraightCorner", "crown", {{"corner", "180"}}, "corner: must be between 0 and 180 degrees"},
        BadCase{"FlatSpring", "crown", {{"spring", "0"}}, "spring: must be between 0 and 90 degrees"},
        BadCase{"UnknownField", "stairs", {{"rise", "8'"}, {"steps", "3"}}, "stairs has no field \"steps\""},
        BadCase{"FieldGivenTwice", "stairs", {{"rise", "8'"}, {"RISE", "9'"}}, "rise: given twice"},
        BadCase{"UnknownCode", "stairs", {{"rise", "8'"}, {"code", "ibc"}}, "code: takes irc, uk, din or none, not \"ibc\""},
        BadCase{"CodeAsANumber", "stairs", {{"rise", "8'"}, {"code", "1"}}, "code: takes irc, uk, din or none, not \"1\""},
        BadCase{"NegativeNosing", "stairs", {{"rise", "8'"}, {"nosing", "-1"}}, "nosing: must not be negative"},
        BadCase{"UnreadableNosing", "stairs", {{"rise", "8'"}, {"nosing", "1x"}}, "nosing: cannot read \"1x\""},
        BadCase{"LayoutWithoutSpan", "layout", {{"width", "1 1/2"}}, "span: missing"},
        BadCase{"UnreadableSpan", "layout", {{"span", "13'x"}}, "span: cannot read \"13'x\""},
        BadCase{"ZeroMemberWidth", "layout", {{"span", "13'"}, {"width", "0"}}, "width: must be above zero"},
        BadCase{"NegativeGap", "layout", {{"span", "13'"}, {"gap", "-4"}}, "gap: must be above zero"},
        BadCase{"CountNotWhole", "layout", {{"span", "13'"}, {"count", "2.5"}}, "count: must be a whole number"},
        BadCase{"CountZero", "layout", {{"span", "13'"}, {"count", "0"}}, "count: must be above zero"},
        BadCase{"CountAsALength", "layout", {{"span", "13'"}, {"count", "3'"}}, "count: takes a plain number, not \"3'\""},
        BadCase{"ZeroSpacing", "layout", {{"span", "13'"}, {"oc", "0"}}, "oc: must be above zero"},
        BadCase{"SidesUnderThree", "crown", {{"sides", "2"}}, "sides: must be from 3 to 360 sides"},
        BadCase{"SidesNotWhole", "crown", {{"sides", "6.5"}}, "sides: must be a whole number"}),
    [](const auto& info) { return info.param.name; });

// Each field in these rows reads correctly on its own; the error comes from how the fields
// combine. The field named is the one the tool blames: "count" when gap and count are both given,
// "oc" when count and oc are, and "sides" when corner and sides are.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BadInput,
    ::testing::Values(
        BadCase{"ArcRiseOverHalfTheSpan", "arc", {{"span", "96"}, {"rise", "49"}},
                "rise: is more than half the span: no arc fits"},
        BadCase{"RafterWithoutRunOrSpan", "rafter", {{"pitch", "7"}}, "run: missing (or give the span)"},
        BadCase{"RafterWithRunAndSpan", "rafter", {{"pitch", "7"}, {"run", "10'"}, {"span", "20'"}},
                "span: give the run or the span, not both"},
        BadCase{"OneRiserCannotShareARun", "stairs", {{"rise", "6"}, {"run", "10"}},
                "run: one riser has no treads to share the run"},
        BadCase{"JackSpacingTooFine", "hip", {{"pitch", "7"}, {"run", "100'"}, {"spacing", "1/64"}},
                "spacing: gives more than 1000 jacks"},
        BadCase{"GapAndCount", "layout", {{"span", "13'"}, {"gap", "4"}, {"count", "20"}},
                "count: give only one of gap, count and oc"},
        BadCase{"CountAndSpacing", "layout", {{"span", "13'"}, {"count", "20"}, {"oc", "16"}},
                "oc: give only one of gap, count and oc"},
        BadCase{"SpacingWiderThanTheSpan", "layout", {{"span", "10"}, {"oc", "24"}},
                "oc: is wider than the span: no member fits"},
        BadCase{"MembersWiderThanTheSpan", "layout", {{"span", "10"}, {"count", "7"}},
                "width: the members are wider than the span"},
        BadCase{"TooManyMembers", "layout", {{"span", "10000'"}, {"gap", "1/64"}, {"width", "1/64"}},
                "span: needs more than 10000 members"},
        BadCase{"CornerAndSides", "crown", {{"corner", "90"}, {"sides", "6"}},
                "sides: give corner or sides, not both"},
        BadCase{"VolumeBeyondADouble", "concrete", {{"length", kHuge}, {"width", kHuge}, {"depth", "1"}},
                "volume: no finite result"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace tavrel::builder
