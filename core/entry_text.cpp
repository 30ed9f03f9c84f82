// The text is cut into tokens (numbers, fraction bars, dashes, spaces, unit
// spellings, area and volume marks), the tokens are read as at most two
// quantities, each an amount with an optional unit, and the quantities are
// written back in the parser's form. Anything left over is a refusal.
#include "entry_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

#include "convert_unit.h"
#include "unit_table.h"

namespace tavrel {
namespace {

// How a unit or mark may be written. Single letters follow the key map
// (case matters where the key map says so: "m" millimetres, "M" metres);
// longer spellings are read in any case.
struct Spelling {
    std::string_view text;
    std::string_view unit;  // unit code, or "" for an area or volume mark
    int power;              // 2 or 3 for the marks, 0 for units
    bool anyCase;
};

// clang-format off
constexpr std::array<Spelling, 49> kSpellings{{
    {"\"",          "in", 0, false},
    {"''",          "in", 0, false},
    {"\u2033",      "in", 0, false},  // double prime
    {"\u201D",      "in", 0, false},  // closing double quote, as word processors write it
    {"\u201C",      "in", 0, false},
    {"i",           "in", 0, true},
    {"in",          "in", 0, true},
    {"inch",        "in", 0, true},
    {"inches",      "in", 0, true},
    {"'",           "ft", 0, false},
    {"\u2032",      "ft", 0, false},  // prime
    {"\u2019",      "ft", 0, false},  // closing single quote
    {"f",           "ft", 0, true},
    {"ft",          "ft", 0, true},
    {"foot",        "ft", 0, true},
    {"feet",        "ft", 0, true},
    {"y",           "yd", 0, true},
    {"yd",          "yd", 0, true},
    {"yds",         "yd", 0, true},
    {"yard",        "yd", 0, true},
    {"yards",       "yd", 0, true},
    {"e",           "mi", 0, true},
    {"mi",          "mi", 0, true},
    {"mile",        "mi", 0, true},
    {"miles",       "mi", 0, true},
    {"m",           "mm", 0, false},
    {"mm",          "mm", 0, true},
    {"millimeter",  "mm", 0, true},
    {"millimeters", "mm", 0, true},
    {"millimetre",  "mm", 0, true},
    {"millimetres", "mm", 0, true},
    {"c",           "cm", 0, false},
    {"cm",          "cm", 0, true},
    {"centimeter",  "cm", 0, true},
    {"centimeters", "cm", 0, true},
    {"centimetre",  "cm", 0, true},
    {"centimetres", "cm", 0, true},
    {"M",           "me", 0, false},
    {"meter",       "me", 0, true},
    {"meters",      "me", 0, true},
    {"metre",       "me", 0, true},
    {"metres",      "me", 0, true},
    {"k",           "km", 0, true},
    {"km",          "km", 0, true},
    {"kilometer",   "km", 0, true},
    {"kilometers",  "km", 0, true},
    {"kilometre",   "km", 0, true},
    {"sq",          "",   2, true},
    {"cu",          "",   3, true},
}};
// clang-format on

enum class Kind { Number, Slash, Dash, Space, Unit, Power };

// Views into the text being read: reading allocates nothing per token.
struct Token {
    Kind kind;
    std::string_view text;  // Number: its digits and point as written
    std::string_view unit;  // Unit
    int power = 0;          // Power
};

using Tokens = std::pmr::vector<Token>;

constexpr char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWith(std::string_view text, std::string_view prefix, bool anyCase) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char a = text[i], b = prefix[i];
        if (a != b && !(anyCase && lowerAscii(a) == lowerAscii(b))) return false;
    }
    return true;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// White space a copy may carry: spaces, tabs, line ends, the no-break space.
std::size_t blankAt(std::string_view t, std::size_t i) {
    if (i >= t.size()) return 0;
    const char c = t[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') return 1;
    if (t.substr(i, 2) == "\u00A0") return 2;
    return 0;
}

std::string_view trimmed(std::string_view t) {
    std::size_t first = 0;
    while (first < t.size()) {
        const std::size_t n = blankAt(t, first);
        if (n == 0) break;
        first += n;
    }
    t.remove_prefix(first);
    for (;;) {
        if (!t.empty() && blankAt(t, t.size() - 1) == 1) {
            t.remove_suffix(1);
        } else if (t.size() >= 2 && t.substr(t.size() - 2) == "\u00A0") {
            t.remove_suffix(2);
        } else {
            return t;
        }
    }
}

// For each first byte (letters lower-cased), the spellings that start with
// it, as bits of their places in kSpellings: a unit is found without a walk
// of the whole table.
constexpr auto kSpellingsStartingWith = [] {
    static_assert(kSpellings.size() <= 64);
    std::array<std::uint64_t, 256> index{};
    for (std::size_t i = 0; i < kSpellings.size(); ++i)
        index[static_cast<unsigned char>(lowerAscii(kSpellings[i].text.front()))] |=
            std::uint64_t{1} << i;
    return index;
}();

// The longest spelling at `t` ("mm" before "m", "inch" before "in").
const Spelling* spellingAt(std::string_view t) {
    const char c = t.front();
    // Only letters, the two marks and the typographic marks (UTF-8, lead byte
    // 0xE2) start a spelling.
    if (!isLetter(c) && c != '\'' && c != '"' && static_cast<unsigned char>(c) != 0xE2)
        return nullptr;
    const Spelling* best = nullptr;
    for (std::uint64_t m = kSpellingsStartingWith[static_cast<unsigned char>(lowerAscii(c))];
         m != 0; m &= m - 1) {
        const Spelling& s = kSpellings[static_cast<std::size_t>(std::countr_zero(m))];
        if (!startsWith(t, s.text, s.anyCase)) continue;
        if (best == nullptr || s.text.size() > best->text.size()) best = &s;
    }
    return best;
}

bool isDigitOrPoint(char c, char decimalSeparator) {
    return (c >= '0' && c <= '9') || c == '.' || c == decimalSeparator;
}

// False when a character has no place in an entry or a number has two points.
bool tokens(std::string_view t, char decimalSeparator, Tokens& out) {
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (const std::size_t blank = blankAt(t, i); blank > 0) {
            if (out.empty() || out.back().kind != Kind::Space) out.push_back({Kind::Space, {}, {}});
            i += blank;
            continue;
        }
        if (isDigitOrPoint(c, decimalSeparator)) {
            const std::size_t from = i;
            bool point = false, digit = false;
            for (; i < t.size() && isDigitOrPoint(t[i], decimalSeparator); ++i) {
                if (t[i] >= '0' && t[i] <= '9') {
                    digit = true;
                } else {
                    if (point) return false;  // a second decimal point
                    point = true;
                }
            }
            if (!digit) return false;  // a point alone
            out.push_back({Kind::Number, t.substr(from, i - from), {}});
            continue;
        }
        if (c == '/' || c == '-') {
            out.push_back({c == '/' ? Kind::Slash : Kind::Dash, {}, {}});
            ++i;
            continue;
        }
        const Spelling* s = spellingAt(t.substr(i));
        if (s == nullptr) return false;
        const std::size_t end = i + s->text.size();
        if (s->power != 0) {
            out.push_back({Kind::Power, {}, {}, s->power});
        } else {
            out.push_back({Kind::Unit, {}, s->unit});
            // "ft2", "m3": a spelled unit with the power written after it.
            if (isLetter(s->text.back()) && end < t.size() && (t[end] == '2' || t[end] == '3') &&
                (end + 1 == t.size() || blankAt(t, end + 1) > 0)) {
                out.push_back({Kind::Power, {}, {}, t[end] - '0'});
                i = end + 1;
                continue;
            }
        }
        i = end;
    }
    return true;
}

// A number as the parser reads it: "." as its point.
void appendNumber(std::string& out, std::string_view digits) {
    const std::size_t from = out.size();
    out.append(digits);
    for (std::size_t i = from; i < out.size(); ++i)
        if (out[i] < '0' || out[i] > '9') out[i] = '.';
}

double numberOf(std::string_view digits) {
    std::string plain;
    appendNumber(plain, digits);
    double v = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), v, std::chars_format::fixed);
    return v;
}

struct Amount {
    std::string_view whole;  // may be empty when a fraction stands alone
    std::string_view numerator, denominator;
    bool fraction() const { return !denominator.empty(); }
    void appendTo(std::string& out) const {
        appendNumber(out, whole);
        if (!fraction()) return;
        if (!whole.empty()) out += ' ';
        appendNumber(out, numerator);
        out += '/';
        appendNumber(out, denominator);
    }
};

double valueOf(const Amount& a) {
    double v = a.whole.empty() ? 0 : numberOf(a.whole);
    if (a.fraction()) v += numberOf(a.numerator) / numberOf(a.denominator);
    return v;
}

struct Quantity {
    Amount amount;
    std::string_view unit;  // empty: no unit written
};

// Reads at most two quantities from the tokens (spaces and one dash may
// stand between them; area and volume marks are skipped, counted apart);
// false when a token is out of place or a third quantity follows.
class QuantityReader {
  public:
    explicit QuantityReader(const Tokens& t) : t_(t) {}

    bool read(std::array<Quantity, 2>& out, std::size_t& count) {
        count = 0;
        skip();
        while (at_ < t_.size()) {
            if (count == out.size()) return false;
            Quantity& q = out[count++];
            if (!amount(q.amount)) return false;
            skip();
            if (is(Kind::Unit)) {
                q.unit = t_[at_].unit;
                ++at_;
            }
            skip();
            // A dash may stand between two quantities ("20'-6"), never after the last.
            if (is(Kind::Dash)) {
                if (q.unit.empty()) return false;
                ++at_;
                skip();
                if (at_ >= t_.size()) return false;
            }
        }
        return count > 0;
    }

  private:
    bool is(Kind k, std::size_t ahead = 0) const {
        return at_ + ahead < t_.size() && t_[at_ + ahead].kind == k;
    }
    static bool skippable(Kind k) { return k == Kind::Space || k == Kind::Power; }
    void skip() {
        while (at_ < t_.size() && skippable(t_[at_].kind)) ++at_;
    }
    // "/" with spaces allowed on either side, then the denominator.
    bool fractionAfter(std::size_t from, Amount& a, std::size_t& next) const {
        std::size_t i = from;
        while (i < t_.size() && t_[i].kind == Kind::Space) ++i;
        if (i >= t_.size() || t_[i].kind != Kind::Slash) return false;
        ++i;
        while (i < t_.size() && t_[i].kind == Kind::Space) ++i;
        if (i >= t_.size() || t_[i].kind != Kind::Number) return false;
        a.denominator = t_[i].text;
        next = i + 1;
        return true;
    }
    bool amount(Amount& a) {
        if (!is(Kind::Number)) return false;
        const std::string_view first = t_[at_].text;
        std::size_t next = 0;
        if (fractionAfter(at_ + 1, a, next)) {  // "1/2"
            a.numerator = first;
            at_ = next;
        } else if (is(Kind::Space, 1) && is(Kind::Number, 2) && fractionAfter(at_ + 3, a, next)) {
            // "5 1/2": a whole number, then its fraction
            if (first.find_first_not_of("0123456789") != std::string_view::npos) return false;
            a.whole = first;
            a.numerator = t_[at_ + 2].text;
            at_ = next;
        } else {
            a.whole = first;
            ++at_;
        }
        return !a.fraction() || a.denominator.find_first_of("123456789") != std::string_view::npos;
    }

    const Tokens& t_;
    std::size_t at_ = 0;
};

char markOf(std::string_view unit) {
    if (unit == "in") return '"';
    if (unit == "ft") return '\'';
    const UnitInfo* u = findUnit(unit);
    return u ? u->inputMark : '\0';
}

bool metric(std::string_view unit) {
    return unit == "mm" || unit == "cm" || unit == "me" || unit == "km";
}

std::string shortestDecimal(double v) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

}  // namespace

std::optional<std::string> canonicalEntry(std::string_view text, char decimalSeparator) {
    std::string_view t = trimmed(text);
    if (t.empty()) return std::string();
    std::string body;
    if (t.front() == '-') {
        body += '-';
        t = trimmed(t.substr(1));
    } else if (t.substr(0, 3) == "\u2212") {  // the minus sign
        body += '-';
        t = trimmed(t.substr(3));
    }
    // The tape's pitch lines: inches of rise per foot of run, or degrees.
    enum class Pitch { None, Inches, Degrees };
    Pitch pitch = Pitch::None;
    if (constexpr std::string_view kPer12 = " in 12\""; t.ends_with(kPer12)) {
        t.remove_suffix(kPer12.size());
        pitch = Pitch::Inches;
    } else if (constexpr std::string_view kDegree = "\u00B0"; t.ends_with(kDegree)) {
        t.remove_suffix(kDegree.size());
        pitch = Pitch::Degrees;
    }
    if (t.empty()) return std::nullopt;
    // An entry's tokens fit on the stack; a long pasted line's go to the heap.
    std::array<std::byte, 24 * sizeof(Token)> room;
    std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
    Tokens tok(&arena);
    tok.reserve(16);
    if (!tokens(t, decimalSeparator, tok)) return std::nullopt;
    // The area or volume mark may stand anywhere after the first number, once.
    int power = 0;
    for (std::size_t i = 0; i < tok.size(); ++i) {
        if (tok[i].kind != Kind::Power) continue;
        if (power != 0 || i == 0) return std::nullopt;
        power = tok[i].power;
    }
    // A zero at a fraction precision shows as its unit's mark alone ("y").
    if (tok.size() == 1 && tok[0].kind == Kind::Unit && t.size() == 1 &&
        markOf(tok[0].unit) == t[0]) {
        tok.insert(tok.begin(), Token{Kind::Number, "0", {}});
    }
    std::array<Quantity, 2> qs;
    std::size_t count = 0;
    if (!QuantityReader(tok).read(qs, count)) return std::nullopt;
    const Quantity& a = qs[0];
    std::string_view unit = a.unit;
    if (count == 1) {
        a.amount.appendTo(body);
        if (pitch == Pitch::Degrees && !unit.empty()) return std::nullopt;
        if (pitch == Pitch::Inches) {
            if (!unit.empty() && unit != "in") return std::nullopt;
            unit = "in";
        }
        if (!unit.empty()) body += markOf(unit);
    } else {
        if (pitch != Pitch::None) return std::nullopt;
        const Quantity& b = qs[1];
        if (a.unit == "ft" && (b.unit.empty() || b.unit == "in") && !a.amount.fraction()) {
            a.amount.appendTo(body);
            body += '\'';
            b.amount.appendTo(body);
            body += '"';
        } else if (metric(a.unit) && metric(b.unit) &&
                   factorToMaster(a.unit, 1) > factorToMaster(b.unit, 1)) {
            const double ratio = factorToMaster(b.unit, 1) / factorToMaster(a.unit, 1);
            body += shortestDecimal(valueOf(a.amount) + valueOf(b.amount) * ratio);
            body += markOf(a.unit);
        } else {
            return std::nullopt;
        }
    }
    if (power != 0) {
        if (unit.empty()) return std::nullopt;  // an area of what?
        body += power == 2 ? " sq" : " cu";
    }
    return body;
}

std::optional<mixedUnitCU> readEntry(std::string_view text, const CoreServices& services) {
    const std::optional<std::string> canonical = canonicalEntry(text, services.decimalSeparator);
    if (!canonical) return std::nullopt;
    return ConvertUnit(*canonical, -1, std::nullopt, std::nullopt, services);
}

std::string_view withoutSurroundingBlanks(std::string_view text) {
    return trimmed(text);
}

}  // namespace tavrel
