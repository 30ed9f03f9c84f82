// Result texts. Feet-inches come from convertGlobaltoLocalUnits on a value
// built from the inches; decimal texts from the core's decimal writer, with
// a fixed number of places per unit so that a metric result reads like a
// tape measure rather than to ten decimals.
#include "builder/result_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "builder/geometry.h"
#include "core/display_format.h"
#include "core/mixed_unit.h"
#include "core/unit_table.h"

namespace tavrel::builder {
namespace {

// Lengths are held in inches. Master units are centimetres, as feetInches builds them, so metric
// output goes inches to centimetres to the unit.
constexpr double kCmPerInch = 2.54;
// Areas and volumes arrive in square and cubic feet and are converted only for a metric format.
constexpr double kSquareMetresPerSquareFoot = 0.09290304;
constexpr double kCubicMetresPerCubicFoot = 0.028316846592;
constexpr std::string_view kDegree = "\u00B0";

struct MetricPlaces {
    std::string_view unit;
    int decimals;  // a tenth of a millimetre, or finer
};
// clang-format off
constexpr std::array kMetricPlaces{
    MetricPlaces{"mm", 1},
    MetricPlaces{"cm", 2},
    MetricPlaces{"me", 4},
    MetricPlaces{"km", 7},
};
// clang-format on
constexpr int kDecimalFeetPlaces = 4;

// A unit not in the table gets 4 places.
int metricDecimals(std::string_view unit) {
    for (const MetricPlaces& m : kMetricPlaces)
        if (sameCode(m.unit, unit)) return m.decimals;
    return 4;
}

// std::round rounds halves away from zero, e.g. roundTo(1.25, 1) gives 12.5, rounds to 13, and
// returns 1.3.
double roundTo(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

// Matches "0", "0.00" or "0,0", so a value that rounds to zero is never written with a minus.
bool allZero(std::string_view digits) {
    return digits.find_first_not_of("0.,") == std::string_view::npos;
}

// A signed decimal with the core's writer (trailing zeros dropped). Rounded
// first so that a half in the written digits goes up, as on a tape measure,
// rather than following the binary value just below it.
std::string signedDecimal(double v, int decimals, char separator) {
    // The magnitude is written, then the sign is added back, so -0.00004 at four places reads "0",
    // not "-0".
    std::string s = formatDecimal(std::fabs(roundTo(v, decimals)), decimals, separator);
    if (v < 0 && !allZero(s)) s.insert(s.begin(), '-');
    return s;
}

// Exactly two decimals, as angles and money are written.
std::string twoDecimals(double v, char separator) {
    char buf[420];
    // Always two places, e.g. 12.5 is written "12.50", before the '.' is swapped for the
    // separator.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    if (auto dot = s.find('.'); dot != std::string::npos) s[dot] = separator;
    if (v < 0 && !allZero(s)) s.insert(s.begin(), '-');
    return s;
}

std::string wholeNumber(double v) {
    char buf[420];
    // Rounded before writing; to_chars supplies the minus for negatives.
    auto r = std::to_chars(buf, buf + sizeof buf, std::round(v), std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

mixedUnitCU feetInches(double inches, const LengthFormat& format) {
    mixedUnitCU v;
    v.unit = Unit::FeetInches;
    v.power = 1;
    // The fields accept only the precisions the calculator has.
    v.fractType = precisionFromNumber(format.fractType).value_or(Precision::Sixteenths);
    v.masterUnit = inches * kCmPerInch;
    // The calculator fills valueString and the feet, inch and fraction parts from the centimetre
    // master.
    convertGlobaltoLocalUnits(v, format.decimalSeparator);
    return v;
}

}  // namespace

// Three ways: metric is written in the format's unit with its places and suffix; fractType 0 as
// decimal feet, e.g. 30 inches as "2.5'"; otherwise as feet-inches at the precision.
std::string formatLength(double inches, const LengthFormat& format) {
    if (format.metric) {
        const double v = inches * kCmPerInch * factorFromMaster(format.unit, 1);
        const UnitInfo* u = findUnit(format.unit);
        return signedDecimal(v, metricDecimals(format.unit), format.decimalSeparator) +
               std::string(u ? u->suffix : "");
    }
    if (format.fractType == 0)
        return signedDecimal(inches / 12, kDecimalFeetPlaces, format.decimalSeparator) + "'";
    return feetInches(inches, format).valueString;
}

// Mirrors formatLength's rounding so computations can use the figure the user reads. For example,
// with decimal feet 30.00001 inches rounds to 2.5 feet and returns 30. The feet-inch parts are
// summed as a magnitude, and the sign comes from the input.
double shownLength(double inches, const LengthFormat& format) {
    if (format.metric) {
        const double v = inches * kCmPerInch * factorFromMaster(format.unit, 1);
        return roundTo(v, metricDecimals(format.unit)) * factorToMaster(format.unit, 1) /
               kCmPerInch;
    }
    if (format.fractType == 0) return roundTo(inches / 12, kDecimalFeetPlaces) * 12;
    const mixedUnitCU v = feetInches(inches, format);
    // With a denominator of zero there is no fraction to add.
    const double fraction = v.denominator != 0 ? v.neumerator / v.denominator : 0;
    const double magnitude = std::fabs(v.decimal_1) * 12 + v.decimal_2 + fraction;
    return inches < 0 ? -magnitude : magnitude;
}

std::string formatResult(ResultKind kind, double value, const LengthFormat& format) {
    const char sep = format.decimalSeparator;
    switch (kind) {
        case ResultKind::Length:
            return formatLength(value, format);
        case ResultKind::Angle:
            return twoDecimals(value, sep) + std::string(kDegree);
        case ResultKind::Count:
            return wholeNumber(value);
        case ResultKind::Area:
            // Metric formats give square or cubic metres; cubic yards and the plain kinds always
            // keep two decimals.
            return format.metric ? twoDecimals(value * kSquareMetresPerSquareFoot, sep) + "M sq"
                                 : twoDecimals(value, sep) + "' sq";
        case ResultKind::Volume:
            return format.metric ? twoDecimals(value * kCubicMetresPerCubicFoot, sep) + "M cu"
                                 : twoDecimals(value, sep) + "' cu";
        case ResultKind::CubicYards:
            return twoDecimals(value, sep) + "y cu";
        case ResultKind::BoardFeet:
        case ResultKind::Money:
        case ResultKind::Number:
            return twoDecimals(value, sep);
    }
    // Reached only by a kind outside the enumerators: the text is empty.
    return {};
}

namespace {

// clang-format off
struct MeasureName {
    Measure measure;
    std::string_view name;
};
// Names that start each check line; measureName gives empty text for a measure not listed here.
constexpr std::array kMeasureNames{
    MeasureName{Measure::Riser,             "riser"},
    MeasureName{Measure::Tread,             "tread"},
    MeasureName{Measure::TwoRisersAndGoing, "2R+G"},
    MeasureName{Measure::Pitch,             "pitch"},
    MeasureName{Measure::Headroom,          "headroom"},
    MeasureName{Measure::Width,             "width"},
    MeasureName{Measure::Nosing,            "nosing"},
};
// clang-format on

std::string_view measureName(Measure m) {
    for (const MeasureName& n : kMeasureNames)
        if (n.measure == m) return n.name;
    return {};
}

// Pitch figures are degrees; every other measure is a length.
std::string figure(double v, bool angle, const LengthFormat& f) {
    return angle ? formatResult(ResultKind::Angle, v, f) : formatLength(v, f);
}

// The figure to the places (decimal inches, the metric unit, or degrees)
// that tell it from the limit.
std::string figureAt(double v, bool angle, int places, const LengthFormat& f) {
    const char sep = f.decimalSeparator;
    // Decimal inches with an inch mark are used instead of feet-inches, so that more places can be
    // added.
    if (angle) return signedDecimal(v, places, sep) + std::string(kDegree);
    if (f.metric) {
        const UnitInfo* u = findUnit(f.unit);
        return signedDecimal(v * kCmPerInch * factorFromMaster(f.unit, 1), places, sep) +
               std::string(u ? u->suffix : "");
    }
    return signedDecimal(v, places, sep) + "\"";
}

// The figure and its limit as two texts that differ when the numbers do.
std::pair<std::string, std::string> apart(double v, double limit, bool angle,
                                          const LengthFormat& f) {
    std::pair<std::string, std::string> texts{figure(v, angle, f), figure(limit, angle, f)};
    // At sixteenths, a riser of 7.751 and a limit of 7.75 both read as the same feet-inch text; at
    // 2 places both read "7.75"; at 3 they read "7.751" and "7.75". After 8 places the texts are
    // returned even if still equal.
    for (int places = 2; texts.first == texts.second && places <= 8; ++places)
        texts = {figureAt(v, angle, places, f), figureAt(limit, angle, places, f)};
    return texts;
}

}  // namespace

// step is the smallest change the text shows, in inches. At sixteenths 9.01 becomes 9.01 · 16 =
// 144.16, ceil gives 145, and the result is 9.0625. The 1e-9 keeps an exact multiple such as
// 9.0625 from rising a step.
double ceilShown(double inches, const LengthFormat& format) {
    double step;  // inches
    if (format.metric)
        step = std::pow(10.0, -metricDecimals(format.unit)) * factorToMaster(format.unit, 1) /
               kCmPerInch;
    else if (format.fractType == 0)
        step = 12 * std::pow(10.0, -kDecimalFeetPlaces);
    else
        step = 1.0 / format.fractType;
    return std::ceil(inches / step - 1e-9) * step;
}

std::string codeCheckText(const CodeCheck& c, const LengthFormat& f) {
    const bool angle = c.measure == Measure::Pitch;
    const std::string name(measureName(c.measure));
    const std::string clause = " (" + std::string(c.clause) + ")";
    // Open limits are infinities, so finiteness chooses between "within", "at most" and "at
    // least".
    const bool hasLow = std::isfinite(c.low), hasHigh = std::isfinite(c.high);
    switch (c.verdict) {
        case Verdict::NotNeeded:
            return "passed: no nosing needed, tread " + formatLength(c.value, f) + " is at least " +
                   formatLength(kNosingNeededUnder, f) + clause;
        case Verdict::ToCheck:
            return "to check: tread " + formatLength(c.value, f) + " is under " +
                   formatLength(kNosingNeededUnder, f) + ", so it needs a nosing of " +
                   formatLength(c.low, f) + " to " + formatLength(c.high, f) + clause;
        case Verdict::Broken: {
            // Only a value above a finite high is "over"; any other broken value is reported
            // against the low limit.
            const bool over = hasHigh && c.value > c.high;
            const auto [v, limit] = apart(c.value, over ? c.high : c.low, angle, f);
            return "broken: " + name + " " + v + (over ? " is over " : " is under ") + limit +
                   clause;
        }
        case Verdict::Passed:
            break;
    }
    std::string s = "passed: " + name + " " + figure(c.value, angle, f);
    if (hasLow && hasHigh)
        s += " is within " + figure(c.low, angle, f) + " to " + figure(c.high, angle, f);
    else if (hasHigh)
        s += " is at most " + figure(c.high, angle, f);
    else
        s += " is at least " + figure(c.low, angle, f);
    return s + clause;
}

// A layout has one tread fewer than risers. A NotNeeded layout gives empty text, meaning no line.
std::string layoutText(const StairLayout& l, const LengthFormat& f) {
    const std::string steps = std::to_string(l.risers) + " risers of " + formatLength(l.riser, f) +
                              " and " + std::to_string(l.risers - 1) + " treads of " +
                              formatLength(l.tread, f);
    switch (l.kind) {
        case StairLayout::Kind::Complies:
            return "complies with " + steps;
        case StairLayout::Kind::ShortestRun:
            return std::string("no riser count complies with ") +
                   (l.runFixed ? "the run of " : "treads of ") + formatLength(l.fixed, f) +
                   "; the shortest run that does is " + formatLength(l.run, f) + ", with " + steps;
        case StairLayout::Kind::None:
            return "no riser count complies with every rule of the code";
        case StairLayout::Kind::NotNeeded:
            break;
    }
    return {};
}

// Only a trailing degree sign is dropped; other suffixes are kept because the parser reads them.
std::string entryText(std::string_view resultText) {
    if (resultText.size() >= kDegree.size() &&
        resultText.substr(resultText.size() - kDegree.size()) == kDegree)
        resultText.remove_suffix(kDegree.size());
    return std::string(resultText);
}

}  // namespace tavrel::builder
