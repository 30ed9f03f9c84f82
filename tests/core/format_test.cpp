// Writing values: each row is a master value at a unit and precision and the
// exact text it must show.
#include <gtest/gtest.h>

#include "core/convert_unit.h"
#include "core/display_format.h"

namespace tavrel {
namespace {

// One row of the format table. The master is in centimetres. Power is 1 for a length, 2 for an
// area and 3 for a volume. fractType is a precision number for precisionFromNumber, where 0 gives
// the decimal form. The separator defaults to a point.
struct FormatCase {
    const char* name;
    double master;
    const char* unit;
    int power;
    int fractType;
    const char* text;
    char separator = '.';
};

// Makes gtest name a failing row by its name alone instead of dumping its fields.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

// Builds the value by hand instead of parsing text, so only the writer, convertGlobaltoLocalUnits,
// decides the text checked here.
TEST_P(FormatTable, ShowsExactText) {
    const FormatCase& c = GetParam();
    mixedUnitCU v;
    v.masterUnit = c.master;
    v.unit = unitFromCode(c.unit).value();
    v.power = c.power;
    v.fractType = precisionFromNumber(c.fractType).value();
    // The row's separator goes to the writer. In CommaSeparator, 250 cm is 2.5 metres and is
    // written "2,5M".
    convertGlobaltoLocalUnits(v, c.separator);
    EXPECT_EQ(v.valueString, c.text);
}

// Centimetres per inch and per foot; every master below is a count of these, so the unit being
// written converts from centimetres. Worked example for AlmostSixInches: 5.99 inches at sixteenths
// is 95.84 sixteenths, which rounds to 96/16 and is shown as 6". For
// FootThreeThreeThirtySecondsMm, 15 3/32 inches times 25.4 gives 383.38125 mm.
constexpr double kIn = 2.54, kFt = 30.48;

INSTANTIATE_TEST_SUITE_P(
    Texts, FormatTable,
    ::testing::Values(
        FormatCase{"FiveFeetCarriesInches", 5 * kFt, "fi", 1, 16, "5'-0\""},
        FormatCase{"MinusFiveFeet", -5 * kFt, "fi", 1, 16, "-5'-0\""},
        FormatCase{"FiveFeetDecimalFeet", 5 * kFt, "ft", 1, 0, "5.0'"},
        FormatCase{"FiveFeetAtHalves", 5 * kFt, "ft", 1, 2, "5'"},
        FormatCase{"FiveFeetAt64ths", 5 * kFt, "ft", 1, 64, "5'"},
        FormatCase{"FiveFeetAt100ths", 5 * kFt, "ft", 1, 100, "5'"},
        FormatCase{"SixtySixInches", 66 * kIn, "fi", 1, 64, "5'-6\""},
        FormatCase{"MinusSixInches", -6 * kIn, "fi", 1, 64, "-0'-6\""},
        FormatCase{"HalfInchLeadingSpace", 0.5 * kIn, "in", 1, 64, " 1/2\""},
        FormatCase{"ZeroInches", 0, "in", 1, 16, "\""},
        FormatCase{"ZeroFeetInches", 0, "fi", 1, 16, "0'-0\""},
        FormatCase{"PlainZero", 0, "nu", 0, 0, "0.0"},
        FormatCase{"NewValueIsPlain", 0, "", 0, 0, "0.0"},
        FormatCase{"ThirdInch", kIn / 3, "in", 1, 100, " 1/3\""},
        FormatCase{"ThirtySevenHundredths", 0.37 * kIn, "in", 1, 100, " 37/100\""},
        FormatCase{"PlainFiveSeventeen32At16", 5 + 17.0 / 32, "nu", 0, 16, "5 9/16"},
        FormatCase{"InchesFiveSeventeen32At16", (5 + 17.0 / 32) * kIn, "in", 1, 16, "5 1/2\""},
        FormatCase{"AlmostSixInches", 5.99 * kIn, "in", 1, 16, "6\""},
        FormatCase{"MinusAlmostSixInches", -5.99 * kIn, "in", 1, 16, "-6\""},
        FormatCase{"MinusFiveAndAHalfInches", -5.5 * kIn, "in", 1, 16, "-5 1/2\""},
        FormatCase{"FootThreeThreeThirtySecondsMm", (15 + 3.0 / 32) * kIn, "mm", 1, 0,
                   "383.38125m"},
        FormatCase{"FootThreeThreeThirtySecondsFi", (15 + 3.0 / 32) * kIn, "fi", 1, 32,
                   "1'-3 3/32\""},
        FormatCase{"SquareFootDecimal", kFt* kFt, "ft", 2, 0, "1.0' sq"},
        FormatCase{"SquareFootIgnoresFraction", kFt* kFt, "ft", 2, 16, "1.0' sq"},
        FormatCase{"SquareFeetInchesBecomesFeet", kFt* kFt, "fi", 2, 64, "1.0' sq"},
        FormatCase{"CubicYard", 91.44 * 91.44 * 91.44, "yd", 3, 0, "1.0y cu"},
        FormatCase{"MinusFivePlainAt16", -5, "nu", 0, 16, "-5"},
        FormatCase{"CommaSeparator", 250, "me", 1, 0, "2,5M", ','},
        FormatCase{"FalseUnitShowsMaster", 12.5, "false", 1, 0, "12.5"},
        FormatCase{"NoUnitAreaHasNoMark", 11, "false", 2, 0, "11.0"},
        FormatCase{"EmptyUnitVolumeHasNoMark", 0, "", 3, 0, "0.0"},
        FormatCase{"PowerZeroBecomesPlain", 7, "in", 0, 0, "7.0"},
        FormatCase{"UppercaseCodeIsSame", 2.54, "IN", 1, 0, "1.0\""},
        // Read-back safety: no minus on a zero, no exponent, no "inf".
        FormatCase{"TinyNegativeIsZero", -1e-13, "nu", 0, 0, "0.0"},
        FormatCase{"TinyNegativeFractionIsZero", -1e-6 * kIn, "in", 1, 16, "\""},
        FormatCase{"FeetInchesDecimalIsDecimalFeet", 18 * kIn, "fi", 1, 0, "1.5'"},
        FormatCase{"HugeIsPlainDigits", 1e20, "nu", 0, 0, "100000000000000000000.0"},
        FormatCase{"ReducedFallbackFraction", 0.2548 * kIn, "in", 1, 100, " 1/4\""},
        FormatCase{"MillimetreDecimalsThatReadBack", 1.23456789012, "mm", 1, 0, "12.345678901m"}),
    [](const auto& info) { return std::string(info.param.name); });

// Five feet as the calculator holds it (152.4 cm, read from the text) comes
// back slightly below five feet through the from-master factor: at every
// precision the inches must carry into the feet, not show 4'-12" or 4'-11 63/64".
TEST(Format, FiveFeetAsHeldShowsFiveFeetAtEveryPrecision) {
    // Each typed text is parsed with -1 as its power, so the unit and precision come from the
    // overrides given to ConvertUnit.
    const CoreServices services;
    // Four spellings of the same length: 5 feet, 60 inches, 152.4 cm and 1524 mm.
    for (const char* typed : {"5'", "60\"", "152.4c", "1524m"}) {
        // Every fraction precision offered, from halves up to the 100 case.
        for (int fract : {2, 4, 8, 16, 32, 64, 100})
            EXPECT_EQ(ConvertUnit(typed, -1, Unit::FeetInches, precisionFromNumber(fract), services)
                          .valueString,
                      "5'-0\"")
                << typed << " at 1/" << fract;
        // Decimal feet and sixty-fourth inches must also land exactly on five feet, with no
        // trailing digits left over from the conversion.
        EXPECT_EQ(ConvertUnit(typed, -1, Unit::Feet, Precision::Decimal, services).valueString,
                  "5.0'")
            << typed;
        EXPECT_EQ(
            ConvertUnit(typed, -1, Unit::Inches, Precision::SixtyFourths, services).valueString,
            "60\"")
            << typed;
    }
}

// chooseDenominator takes a fractional part and a largest allowed denominator. These rows fix
// which denominator it returns.
TEST(Format, DenominatorSearchPrefersSimpleFractions) {
    // An exact half gives 2 whatever the largest denominator allowed, including when that largest
    // is 2 itself (next row).
    EXPECT_EQ(chooseDenominator(0.5, 64), 2);
    EXPECT_EQ(chooseDenominator(0.5, 2), 2);
    // 0.3 has no exact denominator up to 16, so the largest allowed, 16, is returned.
    EXPECT_EQ(chooseDenominator(0.3, 16), 16);
    // One third is found at 3 even though the largest allowed is 100.
    EXPECT_EQ(chooseDenominator(1.0 / 3, 100), 3);
    EXPECT_EQ(chooseDenominator(0.998, 8), 2);  // near a whole number from below
    // Both 0.998 and 0.996 are within half an eighth of 1, yet only 0.998 gives 2. These two rows
    // bound how close to a whole number from below the simple answer is chosen.
    EXPECT_EQ(chooseDenominator(0.996, 8), 8);
}

}  // namespace
}  // namespace tavrel
