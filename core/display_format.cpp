// Formatting of values. The arithmetic on the pieces is the calculator's own
// rounding rule (nearest simple fraction first, then 1/F); the text writer
// uses std::to_chars so the output never depends on the C locale.
#include "display_format.h"

#include <charconv>
#include <cmath>
#include <numeric>

#include "unit_table.h"

namespace tavrel {
namespace {

// Round half upward, as the numerator rule says.
double roundHalfUp(double v) {
    return std::floor(v + 0.5);
}

// Appends the whole number's digits: a display text is written piece by
// piece into one string, on every step.
void appendWhole(std::string& out, double v) {
    const double a = std::fabs(v);
    if (a < 100) {  // most inches, numerators and denominators: two digits at most
        const int n = static_cast<int>(a);
        if (n >= 10) out += static_cast<char>('0' + n / 10);
        out += static_cast<char>('0' + n % 10);
        return;
    }
    char buf[400];
    // Whole numbers that fit an integer are written as one; larger ones in
    // plain digits all the same.
    auto r = a < 9e15 ? std::to_chars(buf, buf + sizeof buf, static_cast<long long>(a))
                      : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, 0);
    out.append(buf, r.ptr);
}

std::string wholeText(double v) {
    std::string s;
    appendWhole(s, v);
    return s;
}

// Reduce n/d; carry a whole unit into `whole` (away from zero) when n == d.
void normalise(double& whole, double& n, double& d, bool negative) {
    if (n == d) {
        whole += negative ? -1 : 1;
        n = d = 0;
        return;
    }
    // Removing the whole common divisor (not only factors of two) keeps the
    // 1/F fallback's text equal to what it reads back as.
    if (d > 0 && n > 0) {
        auto g = std::gcd(static_cast<long long>(n), static_cast<long long>(d));
        n /= static_cast<double>(g);
        d /= static_cast<double>(g);
    }
    if (n == 0) d = 0;
}

// How far a value of this magnitude, in this unit and power, may be from the
// true one after its trip through master units: the factor pair's mismatch
// and the double's own rounding, taken over the magnitude's power-of-ten
// bucket so that a value and its read-back are judged alike.
double unheldPart(double magnitude, Unit unit, int power) {
    const int p = power < 1 ? 0 : (power > 3 ? 3 : power);
    const UnitInfo* u = findUnit(unit);
    double bucket = 1;
    while (bucket < magnitude && bucket < 1e300) bucket *= 10;
    return ((u ? u->mismatchPow[p] : 0.0) + 2e-15) * bucket;
}

// The largest denominator, at most the precision asked for, whose step the
// value holds (its error under a quarter step); 0 when not even halves are.
int heldDenominator(double unheldPerUnit, int fractType) {
    int n = fractType;
    if (n == 100) {
        if (unheldPerUnit * 100 < 0.25) return 100;
        n = 64;
    }
    while (n >= 2 && unheldPerUnit * n >= 0.25) n /= 2;
    return n >= 2 ? n : 0;
}

// Whole digits are shown down to the power of ten the value still holds;
// below it they are zeros, never the double's noise.
double heldStep(double unheld) {
    return unheld < 0.25 ? 1 : std::pow(10.0, std::ceil(std::log10(unheld * 4)));
}

std::string heldWholeText(double v, double step) {
    if (step <= 1) return wholeText(v);
    const long long q = std::llround(std::fabs(v) / step);
    if (q == 0) return "0";
    const auto zeros = static_cast<std::size_t>(std::lround(std::log10(step)));
    return std::to_string(q) + std::string(zeros, '0');
}

bool nearWhole(double v) {
    double f = v - std::floor(v);
    return f <= 0.005 || f >= 0.995;
}

}  // namespace

int chooseDenominator(double x, int fractType) {
    if (fractType == 100) {
        for (int d = 2; d <= 99; ++d)
            if (nearWhole(x * d)) return d;
        return 100;
    }
    for (int d = 2; d < fractType; d *= 2)
        if (nearWhole(x * d)) return d;
    return fractType;
}

std::string formatDecimal(double magnitude, int decimals, char decimalSeparator) {
    char buf[420];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    auto dot = s.find('.');
    if (dot == std::string::npos) {
        s += ".0";
        dot = s.size() - 2;
    }
    while (s.size() > dot + 2 && s.back() == '0') s.pop_back();
    s[dot] = decimalSeparator;
    return s;
}

int decimalPlaces(double magnitude, Unit unit, int power) {
    // A text with D decimals is read back as t * to * from (the factors are
    // not exact reciprocals), with the master value kept to ten decimals and
    // doubles good for ~16 digits. Show only as many decimals as survive that
    // round trip. The error is bounded per power-of-ten bucket so that a value
    // and its read-back always get the same number of places.
    static constexpr double kStep[] = {1,    1e-1, 1e-2, 1e-3, 1e-4, 1e-5,
                                       1e-6, 1e-7, 1e-8, 1e-9, 1e-10};
    const int p = power < 1 ? 0 : (power > 3 ? 3 : power);
    const UnitInfo* u = findUnit(unit);
    double from = 1.0, mismatch = 0.0;
    int masterExtraDecimals = 0;
    if (u) {
        from = u->fromMasterPow[p];
        mismatch = u->mismatchPow[p];
        masterExtraDecimals = u->toMasterDecimals * p;
    }
    double bucket = 1;
    while (bucket < magnitude && bucket < 1e300) bucket *= 10;
    const double relative = (mismatch + 2e-15) * bucket;
    int places = 10;
    for (; places > 1; --places) {
        const double lost = places + masterExtraDecimals > 10 ? 0.5e-10 * from : 0.0;
        if (relative + lost < 0.4 * kStep[places]) break;
    }
    return places;
}

void convertGlobaltoLocalUnits(mixedUnitCU& v, char decimalSeparator) {
    const double m = v.masterUnit;
    const bool negative = m < 0;
    if (v.power < 1) v.unit = Unit::Number;
    if (v.power > 1) {
        v.fractType = Precision::Decimal;
        if (v.unit == Unit::FeetInches) v.unit = Unit::Feet;
    }
    // Feet-inches has no decimal form: show decimal feet instead of letting a
    // zero denominator carry a whole inch into the value.
    if (v.unit == Unit::FeetInches && v.fractType == Precision::Decimal) v.unit = Unit::Feet;

    if (v.unit == Unit::FeetInches) {
        constexpr double kFeetPerCm = 0.032808398950131;
        // A length's factor is the number itself: pow(x, 1) is x exactly.
        const double feet = m * (v.power == 1 ? kFeetPerCm : std::pow(kFeetPerCm, v.power));
        const double a = std::fabs(feet);
        const double whole = std::floor(a);
        const double inches = (a - whole) * 12;
        double wholeInches = std::floor(inches);
        const double x = inches - wholeInches;
        // Far beyond a building's size the smallest steps are no longer held.
        const int held =
            heldDenominator(unheldPart(a, Unit::Feet, v.power) * 12, precisionNumber(v.fractType));
        double d = held == 0 ? 1 : chooseDenominator(x, held);
        double n = roundHalfUp(x * d);
        v.decimal_1 = negative ? -whole : whole;
        normalise(wholeInches, n, d, false);
        v.decimal_2 = wholeInches;
        v.neumerator = n;
        v.denominator = d;
        if (v.decimal_2 == 12) {
            v.decimal_2 = 0;
            v.decimal_1 += negative ? -1 : 1;
        }
    } else {
        const bool hasFactor = findUnit(v.unit) != nullptr;
        const double local = hasFactor ? m * factorFromMaster(v.unit, v.power) : m;
        if (v.fractType == Precision::Decimal) {
            v.decimal_1 = v.neumerator = v.denominator = 0;
            v.decimal_2 = local;
        } else {
            const double a = std::fabs(local);
            double whole = std::floor(a);
            const double x = a - whole;
            const int held =
                heldDenominator(unheldPart(a, v.unit, v.power), precisionNumber(v.fractType));
            double d = held == 0 ? 1 : chooseDenominator(x, held);
            double n = roundHalfUp(x * d);
            normalise(whole, n, d, false);
            v.decimal_2 = negative ? -whole : whole;
            v.decimal_1 = 0;
            v.neumerator = n;
            v.denominator = d;
        }
    }
    v.display(decimalSeparator);
}

void mixedUnitCU::display(char decimalSeparator) {
    std::string s;
    const bool negative = masterUnit < 0;
    if (!std::isfinite(masterUnit) || !std::isfinite(decimal_2)) {
        // Only a failed calculation produces these, and it clears the value.
        valueString.clear();
        return;
    }
    if (unit == Unit::FeetInches) {
        const bool zero = decimal_1 == 0 && decimal_2 == 0 &&
                          (fractType == Precision::Decimal || neumerator == 0);
        if (negative && !zero) s += '-';
        const double feetStep = heldStep(unheldPart(std::fabs(decimal_1), Unit::Feet, power));
        if (feetStep <= 1)
            appendWhole(s, decimal_1);
        else
            s += heldWholeText(decimal_1, feetStep);
        s += "'-";
        appendWhole(s, decimal_2);
        if (fractType != Precision::Decimal && neumerator != 0) {
            s += ' ';
            appendWhole(s, neumerator);
            s += '/';
            appendWhole(s, denominator);
        }
        s += '"';
        valueString = std::move(s);
        return;
    }
    std::string number;
    bool zero;
    const double step = heldStep(unheldPart(std::fabs(decimal_2), unit, power));
    if (fractType != Precision::Decimal) {
        if (decimal_2 != 0) number = heldWholeText(decimal_2, step);
        if (neumerator != 0) {
            number += ' ';
            appendWhole(number, neumerator);
            number += '/';
            appendWhole(number, denominator);
        }
        zero = decimal_2 == 0 && neumerator == 0;
    } else {
        const double a = std::fabs(decimal_2);
        if (step > 1)
            number = heldWholeText(a, step) + decimalSeparator + '0';
        else
            number = formatDecimal(a, decimalPlaces(a, unit, power), decimalSeparator);
        zero = number.find_first_not_of(std::string("0") + decimalSeparator) == std::string::npos;
    }
    if (negative && !zero) s += '-';
    s += number;
    // The area and volume marks stand only after a unit mark: without one the
    // text would read back as a plain number and show differently.
    if (const UnitInfo* u = findUnit(unit)) {
        s += u->suffix;
        s += powerSuffix(power);
    }
    valueString = std::move(s);
}

}  // namespace tavrel
