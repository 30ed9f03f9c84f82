// Field texts in three steps: strip the field's own marks (°, %, $, "/12"),
// check the dimension's form token by token, then read it with ConvertUnit
// and turn the value into the field's unit.
#include "builder/field_reader.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/convert_unit.h"
#include "core/unit_table.h"

namespace tavrel::builder {
namespace {

// Pitch and Angle fields strip this sign by kDegree.size() rather than by one char, so the text
// must carry it in the same encoding as this literal.
constexpr std::string_view kDegree = "\u00B0";
// ConvertUnit's master value for a length typed with a metric unit is in centimetres; readField
// divides by this to get inches, e.g. a master of 254 gives 100.
constexpr double kCmPerInch = 2.54;
// Divides a square-centimetre master into square feet: a master of 929.0304 reads as 1 sq ft.
constexpr double kSquareCmPerSquareFoot = 30.48 * 30.48;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Only spaces are trimmed; tabs and line breaks are left for normaliseText.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Num is a run of digits and dots, Slash a '/', Sep a space or a hyphen after the sign, and Mark
// one of the listed quote or letter characters.
enum class Tok { Num, Slash, Sep, Mark };
struct Token {
    Tok kind;
    // The character of a Mark token; 0 for every other kind.
    char mark;
};

// Plain is an amount with no mark and Marked one with a mark; Square or Cube is returned whenever
// "sq" or "cu" was seen; anything the grammar refuses is Bad.
enum class Form { Bad, Plain, Marked, Square, Cube };

// The forms the parser reads completely:
//   amount [mark]    or    amount feet-mark amount [inch-mark]
// where amount is N, N/N or N N/N, with "sq" or "cu" anywhere.
class FormCheck {
  public:
    // Tokenises in one pass and never stops early; a stray character or a malformed number only
    // sets bad_, and form() reports it.
    explicit FormCheck(std::string_view text) {
        std::size_t i = 0;
        // Only a leading '-' is a sign; a later hyphen becomes a Sep, so "5-1/2" tokenises like "5
        // 1/2".
        if (i < text.size() && text[i] == '-') ++i;  // the sign
        while (i < text.size()) {
            const char c = text[i];
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            if (isDigit(c) || c == '.') {
                int dots = 0, digits = 0;
                while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) {
                    (text[i] == '.' ? dots : digits) += 1;
                    ++i;
                }
                // "1.2.3" (two dots) and "." (no digit) are bad, but the token is still pushed so
                // the scan goes on.
                if (dots > 1 || digits == 0) bad_ = true;
                tokens_.push_back({Tok::Num, 0});
                continue;
            }
            // "sq" and "cu" only set a flag and push no token, so they may stand anywhere, e.g.
            // "12sq'" tokenises as Num then Mark with square_ set.
            if ((c == 's' || c == 'S') && (next == 'q' || next == 'Q')) {
                square_ = true;
                i += 2;
                continue;
            }
            if ((c == 'c' || c == 'C') && (next == 'u' || next == 'U')) {
                cube_ = true;
                i += 2;
                continue;
            }
            if (c == '/')
                tokens_.push_back({Tok::Slash, 0});
            else if (c == ' ' || c == '-')
                tokens_.push_back({Tok::Sep, 0});
            else if (std::string_view("\"'ifyemcMk").find(c) != std::string_view::npos)
                tokens_.push_back({Tok::Mark, c});
            else
                bad_ = true;
            ++i;
        }
    }

    // Walks the tokens with the cursor at_, so it is meant to be called once. For example, 5' 6
    // 1/2" gives Num Mark Sep Num Sep Num Slash Num Mark, which reads as amount, foot mark,
    // amount, inch mark, end, and returns Marked.
    Form form() {
        if (bad_ || (square_ && cube_)) return Form::Bad;
        skipSeps();
        if (!amount()) return Form::Bad;
        skipSeps();
        const char first = mark();
        skipSeps();
        if (!atEnd()) {
            // A second amount may follow only a feet mark (' or f).
            if (first != '\'' && first != 'f') return Form::Bad;
            if (!amount()) return Form::Bad;
            skipSeps();
            const char second = mark();
            // After the second amount only an inch mark (" or i) or nothing may follow.
            if (second != 0 && second != '"' && second != 'i') return Form::Bad;
            skipSeps();
            if (!atEnd()) return Form::Bad;
        }
        if (square_) return Form::Square;
        if (cube_) return Form::Cube;
        // readPlain relies on this to refuse text such as "5'", which the parser would read
        // without complaint.
        return first == 0 ? Form::Plain : Form::Marked;
    }

  private:
    bool atEnd() const { return at_ >= tokens_.size(); }
    // The index is bounds-checked, so the lookahead in amount() is false past the end.
    bool is(std::size_t i, Tok k) const { return i < tokens_.size() && tokens_[i].kind == k; }
    void skipSeps() {
        while (is(at_, Tok::Sep)) ++at_;
    }
    char mark() {
        if (!is(at_, Tok::Mark)) return 0;
        return tokens_[at_++].mark;
    }
    // N, N/N, or N N/N; the bar stands right between its numbers.
    bool amount() {
        if (!is(at_, Tok::Num)) return false;
        // "3/4" is Num Slash Num: three tokens are consumed.
        if (is(at_ + 1, Tok::Slash)) {
            if (!is(at_ + 2, Tok::Num)) return false;
            at_ += 3;
            return true;
        }
        // A mixed number "1 3/4" needs exactly one Sep here, because at_+2 must be a Num. After
        // that, "1 3/" gives false rather than falling back to a plain 1.
        if (is(at_ + 1, Tok::Sep) && is(at_ + 2, Tok::Num) && is(at_ + 3, Tok::Slash)) {
            std::size_t j = at_ + 1;
            while (is(j, Tok::Sep)) ++j;
            if (!is(j, Tok::Num) || !is(j + 1, Tok::Slash) || !is(j + 2, Tok::Num)) return false;
            at_ = j + 3;
            return true;
        }
        // A lone N takes one token.
        ++at_;
        return true;
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    bool bad_ = false;
    bool square_ = false;
    bool cube_ = false;
};

// power is as ConvertUnit reports it. readField treats 0 as a value with no metric unit, 1 as a
// length, 2 as an area and 3 as a volume.
struct Parsed {
    double master = 0;
    std::string unit;
    int power = 0;
};

// Reads a dimension with the calculator's parser; false when it is unreadable.
bool parseDimension(std::string_view text, const CoreServices& services, Form& form, Parsed& out) {
    // The local separator is read as a point; only the first, as the parser does.
    std::string t(text);
    // Only the first separator is replaced, e.g. "1,5" with ',' becomes "1.5". A second ',' stays
    // and FormCheck refuses it.
    if (auto at = t.find(services.decimalSeparator); at != std::string::npos) t[at] = '.';
    // The form is checked before parsing, so text the parser would read only partly is refused
    // outright.
    form = FormCheck(t).form();
    if (form == Form::Bad) return false;
    bool beeped = false;
    // The text already uses '.', so the parser is given '.' as its separator. Any beep it raises
    // only sets the flag, and a beep marks the text unreadable.
    CoreServices quiet{'.', [&beeped] { beeped = true; }};
    const mixedUnitCU v = ConvertUnit(t, -1, std::nullopt, std::nullopt, quiet);
    // A NoMark or Cleared result is also treated as unreadable, as is a non-finite value below.
    if (beeped || v.unit == Unit::NoMark || v.unit == Unit::Cleared) return false;
    if (!std::isfinite(v.masterUnit)) return false;
    out = {v.masterUnit, std::string(unitCode(v.unit)), v.power};
    return true;
}

std::string quoted(std::string_view text) {
    return "cannot read \"" + std::string(text) + "\"";
}

// Angle bounds are exclusive, so an Acute value of 90 fails. The side count is inclusive, so both
// 3 and 360 pass.
std::string checkRange(Range range, double v) {
    switch (range) {
        case Range::Any:
            return {};
        case Range::Positive:
            return v > 0 ? std::string() : "must be above zero";
        case Range::NonNegative:
            return v >= 0 ? std::string() : "must not be negative";
        case Range::Acute:
            return v > 0 && v < 90 ? std::string() : "must be between 0 and 90 degrees";
        case Range::Corner:
            return v > 0 && v < 180 ? std::string() : "must be between 0 and 180 degrees";
        case Range::Polygon:
            return v >= 3 && v <= 360 ? std::string() : "must be from 3 to 360 sides";
    }
    // Reached only by a value outside the enumerators, which gets no error.
    return {};
}

// Reads a bare number only; any mark, sq or cu is refused with its own message, even though the
// parser read it.
std::string readPlain(std::string_view text, const CoreServices& services, double& out) {
    Form form;
    Parsed p;
    if (!parseDimension(text, services, form, p)) return quoted(text);
    if (form != Form::Plain) return "takes a plain number, not \"" + std::string(text) + "\"";
    out = p.master;
    return {};
}

// "decimal" gives 0. "16" and "1/16" both give 16. Only the powers of two from 2 to 64 are
// accepted, compared as exact text, so "016" and "1/1" fail.
std::string readPrecision(std::string_view text, int& fractType) {
    if (sameCode(text, "decimal")) {
        fractType = 0;
        return {};
    }
    std::string_view n = text;
    if (n.substr(0, 2) == "1/") n.remove_prefix(2);
    for (int f = 2; f <= 64; f *= 2) {
        if (n == std::to_string(f)) {
            fractType = f;
            return {};
        }
    }
    return "takes 2, 4, 8, 16, 32, 64 or decimal, not \"" + std::string(text) + "\"";
}

// clang-format off
constexpr std::array<std::pair<std::string_view, StairCode>, 4> kStairCodes{{
    {"irc",  StairCode::irc},
    {"uk",   StairCode::uk},
    {"din",  StairCode::din},
    {"none", StairCode::none},
}};
// clang-format on

std::string readStairCode(std::string_view text, double& out) {
    // The code is stored as its enum value in a double, since a field value is a double;
    // computeStairs casts it back.
    for (const auto& [name, code] : kStairCodes) {
        if (sameCode(text, name)) {
            out = static_cast<double>(code);
            return {};
        }
    }
    return "takes irc, uk, din or none, not \"" + std::string(text) + "\"";
}

}  // namespace

bool isMetricUnit(std::string_view code) {
    return sameCode(code, "mm") || sameCode(code, "cm") || sameCode(code, "me") ||
           sameCode(code, "km");
}

// The ends are trimmed of spaces, then each run of blanks becomes one space, e.g. "3   1/2"
// becomes "3 1/2".
std::string normaliseText(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : trim(text)) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (blank) {
            space = true;
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// out is reset first, so unit stays empty unless a metric unit was typed. Most kinds fall through
// to the shared tail: error, then finiteness, then range.
std::string readField(const FieldRow& field, std::string_view text, const CoreServices& services,
                      FieldValue& out) {
    out = FieldValue{};
    std::string error;
    switch (field.kind) {
        case FieldKind::Length:
        case FieldKind::FeetLength: {
            Form form;
            Parsed p;
            if (!parseDimension(text, services, form, p)) return quoted(text);
            // sq or cu, or a parsed power above 1, means an area or volume was typed.
            if (form == Form::Square || form == Form::Cube || p.power > 1)
                return "takes a length, not \"" + std::string(text) + "\"";
            // With no metric unit the master is used as inches in a Length field and times 12 in a
            // FeetLength field, e.g. 10 there gives 120.
            if (p.power == 0) {
                out.value = field.kind == FieldKind::FeetLength ? p.master * 12 : p.master;
            } else {
                // The unit is kept so that results can be written in the unit the user typed.
                out.value = p.master / kCmPerInch;
                out.unit = p.unit;
            }
            break;
        }
        case FieldKind::Area: {
            Form form;
            Parsed p;
            if (!parseDimension(text, services, form, p)) return quoted(text);
            // Powers 1 and 3 and cube forms are refused; a power-0 value is taken as square feet.
            if (form == Form::Cube || p.power == 1 || p.power == 3)
                return "takes an area, not \"" + std::string(text) + "\"";
            out.value = p.power == 0 ? p.master : p.master / kSquareCmPerSquareFoot;
            if (p.power == 2) out.unit = p.unit;
            break;
        }
        case FieldKind::Pitch: {
            // "30°" gives 12 · tan 30° ≈ 6.93, a rise in twelve. The 0 to 90 check is done here
            // because the tangent grows without bound near 90.
            if (endsWith(text, kDegree)) {
                double degrees = 0;
                error = readPlain(trim(text.substr(0, text.size() - kDegree.size())), services,
                                  degrees);
                if (!error.empty()) return error;
                if (!(degrees > 0 && degrees < 90)) return "must be between 0 and 90 degrees";
                out.value = 12 * std::tan(degrees * std::numbers::pi / 180);
                return {};
            }
            // "7/12" is seven in twelve, as roofers write it, not a fraction.
            if (endsWith(text, "/12") && text.size() > 3)
                text = trim(text.substr(0, text.size() - 3));
            error = readPlain(text, services, out.value);
            break;
        }
        case FieldKind::Angle:
            if (endsWith(text, kDegree)) text = trim(text.substr(0, text.size() - kDegree.size()));
            error = readPlain(text, services, out.value);
            break;
        case FieldKind::Count:
            error = readPlain(text, services, out.value);
            // Whole means equal to its floor, so "2.5" is refused and "-3" passes this test.
            if (error.empty() && out.value != std::floor(out.value))
                return "must be a whole number";
            break;
        case FieldKind::Money:
            if (!text.empty() && text.front() == '$') text = trim(text.substr(1));
            error = readPlain(text, services, out.value);
            break;
        case FieldKind::Percent:
            if (endsWith(text, "%")) text = trim(text.substr(0, text.size() - 1));
            error = readPlain(text, services, out.value);
            // "15%" and "15" both give 0.15. On a read error the division is harmless, because the
            // error is returned below.
            out.value /= 100;
            break;
        case FieldKind::Precision: {
            int fractType = 16;
            // Returns without the finiteness and range checks; on failure out keeps the default
            // 16.
            error = readPrecision(text, fractType);
            out.value = fractType;
            return error;
        }
        case FieldKind::StairCode:
            return readStairCode(text, out.value);
    }
    // The shared tail: a read error first, then a non-finite value reported as unreadable, then
    // the field's range.
    if (!error.empty()) return error;
    if (!std::isfinite(out.value)) return quoted(text);
    return checkRange(field.range, out.value);
}

}  // namespace tavrel::builder
