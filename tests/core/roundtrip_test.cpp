// Property: a display text, read back with the value's own unit and
// precision, shows the same text again. Seeded, so a failure reproduces.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/convert_unit.h"
#include "core/display_format.h"
#include "core/unit_table.h"

namespace tavrel {
namespace {

// Units drawn at random. Number is the only one given power 0 (see the power choice below).
const Unit kUnits[] = {Unit::Inches,     Unit::Feet,        Unit::FeetInches,  Unit::Yards,
                       Unit::Miles,      Unit::Millimetres, Unit::Centimetres, Unit::Metres,
                       Unit::Kilometres, Unit::Number};
const Precision kFracts[] = {Precision::Decimal,      Precision::Halves,
                             Precision::Quarters,     Precision::Eighths,
                             Precision::Sixteenths,   Precision::ThirtySeconds,
                             Precision::SixtyFourths, Precision::AnyDenominator};

// Factor from centimetres to the value's own unit at its power. Feet-inches uses feet per
// centimetre, 1/30.48, raised to the power. Every other unit asks factorFromMaster.
double factorFromMasterFor(const mixedUnitCU& v) {
    if (v.unit == Unit::FeetInches) return std::pow(0.032808398950131, v.power);
    return factorFromMaster(v.unit, v.power);
}

struct RoundTripCase {
    const char* name;
    double minExp, maxExp;  // magnitudes 10^minExp .. 10^maxExp in the value's unit
    char separator;
    bool decimalOnly = false;  // fraction forms hold their read-back up to about 1e7
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, DisplayTextReadsBackAsItself) {
    const RoundTripCase& c = GetParam();
    // Fixed seed, so a failing case reproduces.
    std::mt19937_64 rng(20261211);
    std::uniform_real_distribution<double> exponent(c.minExp, c.maxExp);
    CoreServices services{c.separator, {}};
    int failures = 0;
    // Stops after five failures so one broken path does not flood the output.
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        mixedUnitCU v;
        v.unit = kUnits[rng() % std::size(kUnits)];
        // Powers 1 to 3 for real units.
        v.power = v.unit == Unit::Number ? 0 : static_cast<int>(1 + rng() % 3);
        v.fractType = c.decimalOnly ? Precision::Decimal : kFracts[rng() % std::size(kFracts)];
        // The format table shows a decimal feet-inches value is written as decimal feet
        // (FeetInchesDecimalIsDecimalFeet). Outside the decimal-only case, this combination is
        // therefore moved to sixty-fourths.
        if (v.unit == Unit::FeetInches && v.fractType == Precision::Decimal && !c.decimalOnly)
            v.fractType = Precision::SixtyFourths;
        const double local = std::pow(10.0, exponent(rng)) * ((rng() & 1) ? -1 : 1);
        // The local magnitude is turned into a master by dividing by the factor. For example, 2
        // feet at power 1 becomes 2 × 30.48 = 60.96 cm.
        v.masterUnit = local / factorFromMasterFor(v);
        convertGlobaltoLocalUnits(v, c.separator);
        const std::string shown = v.valueString;
        // Read back with the shown value's unit and precision as overrides. The check compares
        // texts, not numbers.
        mixedUnitCU back = ConvertUnit(shown, -1, v.unit, v.fractType, services);
        if (back.valueString != shown) {
            ++failures;
            ADD_FAILURE() << "shown " << shown << " read back as " << back.valueString << " (unit "
                          << unitCode(v.unit) << ", power " << v.power << ", fract "
                          << precisionNumber(v.fractType) << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Magnitudes, RoundTrip,
                         ::testing::Values(RoundTripCase{"Tiny", -12, -3, '.'},
                                           RoundTripCase{"Everyday", -3, 4, '.'},
                                           RoundTripCase{"Large", 4, 7, '.'},
                                           RoundTripCase{"HugeDecimal", 7, 12, '.', true},
                                           RoundTripCase{"EverydayComma", -3, 4, ','}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrel
