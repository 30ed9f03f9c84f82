// The parser keeps its cursor in an object made per call, so parses never
// share state. Positions are 1-based and move leftwards; a position outside
// the text reads as no character, which matches no test. All tested
// characters are ASCII, so the text is walked byte by byte.
#include "convert_unit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "display_format.h"
#include "unit_table.h"

namespace tavrel {
namespace {

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Position of `mark` (two lower-case letters) ignoring case, or npos.
std::size_t findMark(const std::string& text, const char* mark) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (lowerAscii(text[i]) == mark[0] && lowerAscii(text[i + 1]) == mark[1]) return i;
    return std::string::npos;
}

void removeEveryMark(std::string& text, const char* mark) {
    for (auto at = findMark(text, mark); at != std::string::npos; at = findMark(text, mark))
        text.erase(at, 2);
}

bool isDigitOrPoint(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

class Parser {
  public:
    Parser(mixedUnitCU& local, const CoreServices& services) : local_(local), services_(services) {}

    void parse() {
        sLoc_ = static_cast<int>(local_.originalInput.size());
        // Most entries hold no letter of "sq" or "cu": they need no search for the marks.
        mayHoldMark_ = std::any_of(local_.originalInput.begin(), local_.originalInput.end(),
                                   [](char c) { return (c | 0x20) == 's' || (c | 0x20) == 'c'; });
        if (auto at = local_.originalInput.find(services_.decimalSeparator);
            at != std::string::npos)
            local_.originalInput[at] = '.';
        local_.unit = getUnit(local_.unit);
        local_.decimal_2 = getNumber();
        if (at() == '/') {
            local_.denominator = local_.decimal_2;
            local_.decimal_2 = 0;
            --sLoc_;
            local_.neumerator = getNumber();
            local_.decimal_2 = getNumber();
        }
        if (!endOfString()) {
            local_.unit = getUnit(local_.unit);
            local_.decimal_1 = getNumber();
        }
        local_.masterUnit = convertLocalToGlobalUnits();
        if (!local_.originalInput.empty() && local_.originalInput.front() == '-')
            local_.masterUnit = -local_.masterUnit;
        // The text is written once, by the conversion for display that
        // ConvertUnit always runs next.
    }

  private:
    char at() const {
        const std::string& t = local_.originalInput;
        if (sLoc_ < 1 || sLoc_ > static_cast<int>(t.size())) return '\0';
        return t[static_cast<std::size_t>(sLoc_ - 1)];
    }
    bool endOfString() const { return sLoc_ <= 0; }

    void error() {
        local_.clear();
        services_.soundBeep();
    }

    Unit getUnit(Unit previous) {
        Unit found = Unit::NoMark;
        for (;;) {
            const char c = at();
            if (c == '-' && sLoc_ == 1) return previous;
            if (c == ' ' || c == '-') {
                --sLoc_;
                continue;
            }
            if (!mayHoldMark_) break;
            if (findMark(local_.originalInput, "sq") != std::string::npos) {
                removeEveryMark(local_.originalInput, "sq");
                local_.power = 2;
                sLoc_ -= 2;
                continue;
            }
            if (findMark(local_.originalInput, "cu") != std::string::npos) {
                removeEveryMark(local_.originalInput, "cu");
                local_.power = 3;
                sLoc_ -= 2;
                continue;
            }
            mayHoldMark_ = false;  // none left: the text only loses characters
            break;
        }
        const char c = at();
        if (isDigitOrPoint(c)) {
            found = Unit::Number;
        } else if (c != '\0') {
            for (const UnitInfo& u : unitTable()) {
                if (u.inputMark == c) found = u.unit;
            }
            if (c == 'i') found = Unit::Inches;
            if (c == 'f') found = Unit::Feet;
            if (found != Unit::NoMark) --sLoc_;
        }
        if (local_.power <= 0 && found != Unit::Number) local_.power = 1;
        if ((previous == Unit::Inches || previous == Unit::Number) && found == Unit::Feet)
            return Unit::FeetInches;
        if (previous == Unit::Inches && found == Unit::NoMark) return Unit::Inches;
        return found;
    }

    double getNumber() {
        while (at() == ' ') --sLoc_;
        int count = 0;
        bool point = false;
        while (isDigitOrPoint(at())) {
            if (at() == '.') {
                if (point) {
                    error();  // the text is empty now, so the run ends
                    break;
                }
                point = true;
            }
            --sLoc_;
            ++count;
        }
        const std::string& t = local_.originalInput;
        const auto from = static_cast<std::size_t>(sLoc_);  // sLoc_ + 1, 1-based
        if (count == 0 || from >= t.size()) return 0;
        const char* first = t.data() + from;
        const char* last =
            first + std::min<std::size_t>(static_cast<std::size_t>(count), t.size() - from);
        if (!point && count <= 15) {
            // Whole numbers, the most typed, are exact as integers.
            std::int64_t whole = 0;
            for (const char* c = first; c != last; ++c) whole = whole * 10 + (*c - '0');
            return static_cast<double>(whole);
        }
        double value = 0;
        auto r = std::from_chars(first, last, value, std::chars_format::fixed);
        if (r.ec == std::errc::result_out_of_range) {
            error();  // more digits than a double holds: unreadable
            return 0;
        }
        if (r.ec != std::errc{}) return 0;  // "." alone
        return value;
    }

    double convertLocalToGlobalUnits() {
        mixedUnitCU& v = local_;
        if (v.neumerator > 0 && v.denominator == 0) {
            error();
            return 0;
        }
        const bool fraction = v.neumerator != 0 && v.denominator != 0;
        const double n = fraction ? v.decimal_2 + v.neumerator / v.denominator : v.decimal_2;
        double master;
        if (v.unit == Unit::FeetInches) {
            // A length's factor is the number itself: pow(x, 1) is x exactly.
            const double factor = v.power == 1 ? 30.48 : std::pow(30.48, v.power);
            master = (v.decimal_1 + n / 12) * factor;
        } else if (findUnit(v.unit) != nullptr) {
            master = n * factorToMaster(v.unit, v.power);
        } else {
            master = n;
        }
        const bool inchLike = v.unit == Unit::Inches || v.unit == Unit::FeetInches;
        if (inchLike && fraction) {
            const double d = v.denominator;
            const bool binary = d == 2 || d == 4 || d == 8 || d == 16 || d == 32 || d == 64;
            v.fractType = binary ? Precision::SixtyFourths : Precision::AnyDenominator;
        } else if (v.unit == Unit::FeetInches && v.fractType == Precision::Decimal) {
            v.fractType = Precision::SixtyFourths;
        }
        if (v.unit == Unit::Number)
            v.power = 0;
        else if (v.power < 0)
            v.power = 1;
        return roundToTenDecimals(master);
    }

    mixedUnitCU& local_;
    const CoreServices& services_;
    int sLoc_ = 0;
    bool mayHoldMark_ = true;
};

}  // namespace

double roundToTenDecimals(double v) {
    if (!std::isfinite(v)) return v;
    const double a = std::fabs(v);
    if (a < 4e5) {
        // Exact arithmetic for the common case: p + e is a * 1e10 exactly, and
        // k / 1e10 is the double nearest the decimal, as reading it would give.
        const double p = a * 1e10;
        const double e = std::fma(a, 1e10, -p);
        const double f = std::floor(p);
        const double frac = p - f;
        // Only a product rounded to exactly half needs the residual; an exact
        // half goes to even, as the written form rounds it.
        const bool up = frac > 0.5 || (frac == 0.5 && (e > 0 || (e == 0 && std::fmod(f, 2) != 0)));
        const double r = (up ? f + 1 : f) / 1e10;
        return v < 0 ? -r : r;
    }
    char buf[420];
    auto w = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 10);
    double out = 0;
    std::from_chars(buf, w.ptr, out, std::chars_format::fixed);
    return out;
}

mixedUnitCU ConvertUnit(std::string_view input, int power, std::optional<Unit> unit,
                        std::optional<Precision> fractType, const CoreServices& services) {
    mixedUnitCU local;
    local.originalInput = std::string(input);
    local.power = power;
    Parser(local, services).parse();
    if (unit) local.unit = *unit;
    if (fractType) local.fractType = *fractType;
    convertGlobaltoLocalUnits(local, services.decimalSeparator);
    return local;
}

}  // namespace tavrel
