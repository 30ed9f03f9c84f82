// The power rules of square, root and reciprocal, the refusal of results
// without a finite value, and the trigonometric keys' angle constant.
#include "functions/unary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "functions/trig.h"

namespace tavrel {
namespace {

enum class Fn { square, root, reciprocal };

// The input value, unit code and power, then the expected outcome, value and power.
struct PowerCase {
    const char* name;
    Fn fn;
    double m;
    const char* unit;
    int power;
    FunctionOutcome outcome;
    double resultM;
    int resultPower;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.name;
}

class PowerRules : public ::testing::TestWithParam<PowerCase> {};

// rootOf takes no unit; only square and reciprocal are given one.
TEST_P(PowerRules, OutcomeValueAndPower) {
    const PowerCase& c = GetParam();
    FunctionResult r;
    switch (c.fn) {
        case Fn::square:
            r = squareOf(c.m, unitFromCode(c.unit).value(), c.power);
            break;
        case Fn::root:
            r = rootOf(c.m, c.power);
            break;
        case Fn::reciprocal:
            r = reciprocalOf(c.m, unitFromCode(c.unit).value(), c.power);
            break;
    }
    EXPECT_EQ(r.outcome, c.outcome);
    // Value and power are only defined for an ok outcome, so they are not compared otherwise.
    if (c.outcome != FunctionOutcome::ok) return;
    EXPECT_DOUBLE_EQ(r.masterUnit, c.resultM);
    EXPECT_EQ(r.power, c.resultPower);
}

constexpr auto ok = FunctionOutcome::ok;
constexpr auto refused = FunctionOutcome::refused;
constexpr auto noValue = FunctionOutcome::noValue;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Functions, PowerRules, ::testing::Values(
    PowerCase{"SquareOfPlainKeepsPower", Fn::square, 3, "nu", 0, ok, 9, 0},
    PowerCase{"SquareOfLengthIsArea", Fn::square, 30.48, "ft", 1, ok, 929.0304, 2},
    PowerCase{"SquareOfAreaRefused", Fn::square, 4, "ft", 2, refused, 0, 0},
    PowerCase{"SquareOfVolumeRefused", Fn::square, 4, "me", 3, refused, 0, 0},
    PowerCase{"SquareOverflowHasNoValue", Fn::square, 1e200, "nu", 0, noValue, 0, 0},
    PowerCase{"RootOfAreaIsLength", Fn::root, 929.0304, "ft", 2, ok, 30.48, 1},
    PowerCase{"RootOfPlainStaysPlain", Fn::root, 16, "nu", 0, ok, 4, 0},
    PowerCase{"RootOfLengthRefused", Fn::root, 9, "ft", 1, refused, 0, 0},
    PowerCase{"RootOfVolumeRefused", Fn::root, 8, "ft", 3, refused, 0, 0},
    PowerCase{"RootOfNegativeHasNoValue", Fn::root, -4, "nu", 0, noValue, 0, 0},
    PowerCase{"ReciprocalOfPlain", Fn::reciprocal, 4, "NU", 0, ok, 0.25, 0},
    PowerCase{"ReciprocalOfLengthRefused", Fn::reciprocal, 4, "in", 1, refused, 0, 0},
    PowerCase{"ReciprocalOfZeroHasNoValue", Fn::reciprocal, 0, "nu", 0, noValue, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Angles convert with 57.29575496 degrees per radian, the calculator's
// published constant, not pi/180: its sine of 30 degrees has always been
// 0.5000001943, and users compare figures with work done on it. Expected
// values are worked out apart from the code, from that constant alone.
struct AngleCase {
    const char* name;
    TrigFunction fn;
    bool inverse;
    double x;
    double expected;
};

void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.name;
}

class Angles : public ::testing::TestWithParam<AngleCase> {};

// The tolerance is relative, 1e-12, plus an absolute 1e-15, so results near zero such as the
// cosine of 90 can still be compared.
TEST_P(Angles, ConvertWithTheCalculatorsOwnConstant) {
    const AngleCase& c = GetParam();
    const double got = applyTrig(c.fn, c.inverse, c.x);
    EXPECT_NEAR(got, c.expected, std::fabs(c.expected) * 1e-12 + 1e-15);
}

constexpr auto sinF = TrigFunction::sin;
constexpr auto cosF = TrigFunction::cos;
constexpr auto tanF = TrigFunction::tan;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Functions, Angles, ::testing::Values(
    AngleCase{"SineOf30",             sinF, false, 30,  0.500000194317896},
    AngleCase{"CosineOf60",           cosF, false, 60,  0.49999961136413246},
    AngleCase{"TangentOf45",          tanF, false, 45,  1.0000006731372078},
    AngleCase{"CosineOf90NotZero",    cosF, false, 90,  -6.731369812049704e-07},
    AngleCase{"TangentOf90IsFinite",  tanF, false, 90,  -1485581.7284168394},
    AngleCase{"ArcSineOfHalf",        sinF, true,  0.5, 29.99998714403616},
    AngleCase{"ArcCosineOfHalf",      cosF, true,  0.5, 59.99997428807232},
    AngleCase{"ArcTangentOf1",        tanF, true,  1,   44.99998071605423},
    AngleCase{"ArcSineOf1",           sinF, true,  1,   89.99996143210846}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Trig, SnapsOnlyStrictlyWithinATenThousandth) {
    // Only values strictly within 1e-4 of a whole number snap: 29.99999 and -1.00005 do, while
    // 2.0002 and 0.5 do not. The arcsine of 2 is expected to come back non-finite.
    EXPECT_EQ(snapToWhole(29.99999), 30.0);
    EXPECT_EQ(snapToWhole(-1.00005), -1.0);
    EXPECT_EQ(snapToWhole(2.0002), 2.0002);
    EXPECT_EQ(snapToWhole(0.5), 0.5);
    EXPECT_FALSE(std::isfinite(applyTrig(TrigFunction::sin, true, 2)));
    EXPECT_EQ(trigCaption(TrigFunction::cos, true), "acos");
}

}  // namespace
}  // namespace tavrel
