// Reading dimensions: each row is a text and what the parser must make of it.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "core/convert_unit.h"

namespace tavrel {
namespace {

// One parse row: the text typed, then the expected unit code, power, master in centimetres and
// precision number. It also holds how many beeps are expected and the separator the services use.
struct ParseCase {
    const char* name;
    const char* input;
    const char* unit;
    int power;
    double master;
    int fractType;
    int beeps = 0;
    char separator = '.';
};

// Names a failing row by its name alone.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsUnitPowerMasterAndPrecision) {
    const ParseCase& c = GetParam();
    int beeps = 0;
    // The callback counts every beep the parser makes. Only the malformed rows expect 1.
    CoreServices services{c.separator, [&] { ++beeps; }};
    // Power -1 and no unit or precision override, so everything is taken from the text.
    mixedUnitCU v = ConvertUnit(c.input, -1, std::nullopt, std::nullopt, services);
    EXPECT_EQ(unitCode(v.unit), c.unit);
    EXPECT_EQ(v.power, c.power);
    // Relative tolerance of 1e-9, with a floor of 1 so near-zero masters get an absolute 1e-9. For
    // example, the 750000 cm kilometre row allows 7.5e-4.
    EXPECT_NEAR(v.masterUnit, c.master, 1e-9 * std::max(1.0, std::fabs(c.master)));
    // For example, inch fractions read back as 64, decimals as 0 and "1/3\"" as 100.
    EXPECT_EQ(precisionNumber(v.fractType), c.fractType);
    EXPECT_EQ(beeps, c.beeps);
}

// Centimetres per inch and per foot. For example, "5 1/2e" is 5.5 miles of 160934.4 cm each, and
// "35.5m" is 35.5 mm, a master of 3.55 cm.
constexpr double kIn = 2.54, kFt = 30.48;
// Four hundred nines: the TooManyDigitsBeep row expects one beep and a master of 0.
const std::string kManyNines(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Readings, ParseTable,
    ::testing::Values(
        ParseCase{"InchFraction", "55 1/2\"", "in", 1, 55.5 * kIn, 64},
        ParseCase{"InchDecimal", "55.5\"", "in", 1, 55.5 * kIn, 0},
        ParseCase{"FeetFractionIsDecimal", "100 1/2'", "ft", 1, 100.5 * kFt, 0},
        ParseCase{"FeetLetter", "100.5f", "ft", 1, 100.5 * kFt, 0},
        ParseCase{"FeetInchesSpace", "20' 6 1/2\"", "fi", 1, (20 + 6.5 / 12) * kFt, 64},
        ParseCase{"FeetInchesNoMark", "20'6 1/2", "fi", 1, (20 + 6.5 / 12) * kFt, 64},
        ParseCase{"FeetInchesHyphen", "20'-6 1/2\"", "fi", 1, (20 + 6.5 / 12) * kFt, 64},
        ParseCase{"FeetInchesWhole", "20'6", "fi", 1, 20.5 * kFt, 64},
        ParseCase{"FeetInchesWholeMark", "20' 6\"", "fi", 1, 20.5 * kFt, 64},
        ParseCase{"Yards", "20.5y", "yd", 1, 20.5 * 91.44, 0},
        ParseCase{"MilesFraction", "5 1/2e", "mi", 1, 5.5 * 160934.4, 0},
        ParseCase{"Millimetres", "35.5m", "mm", 1, 3.55, 0},
        ParseCase{"Centimetres", "13 1/4c", "cm", 1, 13.25, 0},
        ParseCase{"Metres", "25.125M", "me", 1, 2512.5, 0},
        ParseCase{"Kilometres", "7.5k", "km", 1, 750000, 0},
        ParseCase{"SquareBeforeMark", "10.125 sq m", "mm", 2, 0.10125, 0},
        ParseCase{"SquareAfterMark", "10.125m sq", "mm", 2, 0.10125, 0},
        ParseCase{"SquareFoot", "1' sq", "ft", 2, kFt* kFt, 0},
        ParseCase{"CubicYard", "1y cu", "yd", 3, 91.44 * 91.44 * 91.44, 0},
        ParseCase{"SquareUpperCase", "10' SQ", "ft", 2, 10 * kFt* kFt, 0},
        ParseCase{"SquareFeetInchesShownAsFeet", "1'4 1/2\" sq", "ft", 2, (1 + 4.5 / 12) * kFt* kFt,
                  0},
        ParseCase{"SquareFeetTickAfter", "10 sq'", "ft", 2, 10 * kFt* kFt, 0},
        ParseCase{"SquareFeetWordIsNoUnit", "10 sq ft", "false", 2, 0, 0},
        ParseCase{"NegativeInches", "-3 1/2\"", "in", 1, -3.5 * kIn, 64},
        ParseCase{"PlainNumber", "12", "nu", 0, 12, 0},
        ParseCase{"CubicSwallowsTheC", "5cu", "nu", 0, 5, 0},
        ParseCase{"OnlyLastGroupsRead", "1 2 3", "nu", 0, 3, 0},
        ParseCase{"DigitLeftOfInchesIsPlain", "5 6\"", "nu", 0, 6, 0},
        ParseCase{"ThirdOfInchIs100", "1/3\"", "in", 1, kIn / 3, 100},
        ParseCase{"HalfInchLeadingSpace", " 1/2\"", "in", 1, 0.5 * kIn, 64},
        ParseCase{"NegativeZeroFeet", "-0'-6\"", "fi", 1, -0.5 * kFt, 64},
        ParseCase{"NegativeFeetInches", "-5'-6 1/2\"", "fi", 1, -(5 + 6.5 / 12) * kFt, 64},
        ParseCase{"SpaceBeforeSlashNumerator", "1 /2", "nu", 0, 0.5, 0},
        ParseCase{"SpaceAfterSlashBreaks", "1/ 2", "false", 1, 2, 0},
        ParseCase{"SpacesAroundSlashBreak", "1 / 2", "false", 1, 2, 0},
        ParseCase{"UnknownMark", "5x", "false", 1, 0, 0},
        ParseCase{"UnknownMarkThenNumber", "5x3", "false", 1, 3, 0},
        ParseCase{"Empty", "", "false", 1, 0, 0}, ParseCase{"MinusAlone", "-", "", 1, 0, 0},
        ParseCase{"TrailingPoint", "5.", "nu", 0, 5, 0},
        ParseCase{"LeadingPoint", ".5", "nu", 0, 0.5, 0},
        ParseCase{"MasterRoundedToTenDecimals", "1/3c", "cm", 1, 0.3333333333, 0},
        ParseCase{"TwoPointsBeep", "1.2.3", "false", 1, 0, 0, 1},
        ParseCase{"FractionWithoutDenominatorBeeps", "3/", "nu", 0, 0, 0, 1},
        ParseCase{"TooManyDigitsBeep", kManyNines.c_str(), "nu", 0, 0, 0, 1},
        ParseCase{"CommaSeparator", "5,25m", "mm", 1, 0.525, 0, 0, ','},
        ParseCase{"OnlyFirstCommaReplaced", "1,5,5", "false", 1, 5, 0, 0, ','}),
    [](const auto& info) { return std::string(info.param.name); });

// One exact conversion per unit factor, each to a neighbouring unit. A unit
// reached with a repeating decimal shows all ten places only while its two
// factors agree, so a wrong digit in either direction shows in the text.
struct FactorCase {
    const char* name;
    const char* input;
    // Code of the unit the text is converted to; it is passed as the unit override.
    const char* unit;
    // Expected text in decimal form. For example, 1 km becomes "0.6213711922e" with all ten
    // places.
    const char* text;
};

void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitFactors : public ::testing::TestWithParam<FactorCase> {};

// Each row parses its input and rewrites it at Decimal precision in the neighbouring unit.
TEST_P(UnitFactors, ConvertToANeighbourExactly) {
    CoreServices s;
    EXPECT_EQ(
        ConvertUnit(GetParam().input, -1, unitFromCode(GetParam().unit), Precision::Decimal, s)
            .valueString,
        GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Neighbours, UnitFactors,
    ::testing::Values(
        FactorCase{"InchToFoot",             "1\"",    "ft", "0.0833333333'"},
        FactorCase{"FootToInch",             "2.5'",   "in", "30.0\""},
        FactorCase{"FootToYard",             "1'",     "yd", "0.3333333333y"},
        FactorCase{"YardToFoot",             "2y",     "ft", "6.0'"},
        FactorCase{"YardToMile",             "880y",   "mi", "0.5e"},
        FactorCase{"MileToFoot",             "1e",     "ft", "5280.0'"},
        FactorCase{"MileToKilometre",        "1e",     "km", "1.609344k"},
        FactorCase{"KilometreToMile",        "1k",     "mi", "0.6213711922e"},
        FactorCase{"KilometreToMetre",       "1.5k",   "me", "1500.0M"},
        FactorCase{"MetreToKilometre",       "250M",   "km", "0.25k"},
        FactorCase{"MetreToCentimetre",      "1.25M",  "cm", "125.0c"},
        FactorCase{"CentimetreToFoot",       "1c",     "ft", "0.032808399'"},
        FactorCase{"CentimetreToMillimetre", "2.5c",   "mm", "25.0m"},
        FactorCase{"MillimetreToCentimetre", "35m",    "cm", "3.5c"},
        FactorCase{"MillimetreToInch",       "1m",     "in", "0.0393700787\""},
        FactorCase{"InchToMillimetre",       "2\"",    "mm", "50.8m"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Parse, StartingPowerSurvivesAMarkButNotAPlainNumber) {
    CoreServices s;
    // The text "5'" carries a mark, so the starting power of 2 is kept.
    EXPECT_EQ(ConvertUnit("5'", 2, std::nullopt, std::nullopt, s).power, 2);
    // A plain number drops the starting power to 0.
    EXPECT_EQ(ConvertUnit("5", 2, std::nullopt, std::nullopt, s).power, 0);
}

TEST(Parse, OverridesReplaceUnitAndPrecisionAfterTheMasterValue) {
    CoreServices s;
    // The unit override changes only the display: the master stays at 12 inches in centimetres,
    // 30.48.
    mixedUnitCU v = ConvertUnit("12\"", -1, Unit::Feet, std::nullopt, s);
    EXPECT_NEAR(v.masterUnit, 12 * kIn, 1e-9);
    EXPECT_EQ(v.valueString, "1.0'");
    // 15.240 cm is exactly 6 inches, so feet-inches at sixteenths shows 0'-6".
    mixedUnitCU w = ConvertUnit("15.240c", 1, Unit::FeetInches, Precision::Sixteenths, s);
    EXPECT_EQ(w.valueString, "0'-6\"");
}

TEST(Parse, MemoryRebuildFromMasterCentimetres) {
    CoreServices s;
    // 929.0304 is 30.48 squared, one square foot in square centimetres. With power 2 and decimal
    // feet it reads "1.0' sq".
    mixedUnitCU v = ConvertUnit("929.0304c", 2, Unit::Feet, Precision::Decimal, s);
    EXPECT_EQ(v.valueString, "1.0' sq");
}

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

// The fast rounding of master values must agree with writing the number with
// ten decimals and reading it back, at every magnitude and at exact halves.
TEST(MasterRounding, AgreesWithTheWrittenForm) {
    // Reference rounding: the value is written in fixed form with ten decimals and parsed back.
    auto written = [](double v) {
        // 420 chars hold the fixed form of any finite double with ten decimals: at most 309
        // integer digits plus sign, point and ten places.
        char buf[420];
        auto w = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 10);
        double out = 0;
        std::from_chars(buf, w.ptr, out, std::chars_format::fixed);
        return out;
    };
    // Fixed seed, so any failing value recurs on the next run.
    std::mt19937_64 rng(7);
    // Magnitudes from 1e-12 to 1e7, with either sign.
    std::uniform_real_distribution<double> exponent(-12, 7);
    for (int i = 0; i < 200000; ++i) {
        double v = std::pow(10.0, exponent(rng)) * ((rng() & 1) ? -1 : 1);
        // Every fourth value is an integer below 100000 times 2^-k with k below 40. These are
        // exact in binary, so many land exactly on a tie at the eleventh decimal.
        if (i % 4 == 0)
            v = std::ldexp(static_cast<double>(rng() % 100000), -static_cast<int>(rng() % 40));
        // ASSERT stops at the first mismatch instead of reporting up to 200000.
        ASSERT_EQ(roundToTenDecimals(v), written(v)) << v;
    }
    // 2^-11 is 0.00048828125, and 3*2^-11 is 0.00146484375. Cut to ten decimals, each ends in an
    // exact 5 at the eleventh place, so these check how ties are broken.
    for (double half :
         {std::ldexp(1.0, -11), 3 * std::ldexp(1.0, -11), 0.00048828125, 12345.00048828125})
        EXPECT_EQ(roundToTenDecimals(half), written(half)) << half;
}

}  // namespace
}  // namespace tavrel
