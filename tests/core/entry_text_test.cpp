// Entry text as builders type and paste it: each row is a text and the value
// it reads as (shown as the parser shows it), or its refusal.
#include "core/entry_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/convert_unit.h"

namespace tavrel {
namespace {

// shows is the parser's value string for the text; separator is the decimal separator in force,
// '.' unless the case gives one.
struct EntryCase {
    const char* name;
    std::string text;
    std::optional<std::string> shows;  // none: refused
    char separator = '.';
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

// Reads the text with a fresh service set and a beep counter. It returns the value string, or
// nullopt when readEntry refuses.
std::optional<std::string> readAs(const std::string& text, char separator) {
    int beeps = 0;
    const CoreServices services{separator, [&beeps] { ++beeps; }};
    const std::optional<mixedUnitCU> v = readEntry(text, services);
    if (!v) return std::nullopt;
    // What the rule lets through, the parser reads without a beep.
    EXPECT_EQ(beeps, 0) << text;
    return v->valueString;
}

class Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entry, ReadsAsMeantOrIsRefused) {
    EXPECT_EQ(readAs(GetParam().text, GetParam().separator), GetParam().shows);
}

// An empty optional, named so the tables read "refused" where no value is expected.
const std::optional<std::string> refused;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Spellings, Entry,
    ::testing::Values(
        EntryCase{"Millimetres",       "5mm",          "5.0m"},
        EntryCase{"Centimetres",       "5cm",          "5.0c"},
        EntryCase{"Kilometres",        "5km",          "5.0k"},
        EntryCase{"KilometresKey",     "5k",           "5.0k"},
        EntryCase{"MetresAreCapitalM", "5M",           "5.0M"},
        EntryCase{"SmallMIsMm",        "5m",           "5.0m"},
        EntryCase{"MetresSpelled",     "5 metres",     "5.0M"},
        EntryCase{"Feet",              "5ft",          "5.0'"},
        EntryCase{"FeetWord",          "5 feet",       "5.0'"},
        EntryCase{"Inches",            "5in",          "5.0\""},
        EntryCase{"InchWord",          "5 1/2 inches", "5 1/2\""},
        EntryCase{"TwoApostrophes",    "6''",          "6.0\""},
        EntryCase{"Yards",             "5yd",          "5.0y"},
        EntryCase{"Miles",             "5mi",          "5.0e"},
        EntryCase{"UpperCaseSpelling", "5 FT",         "5.0'"},
        EntryCase{"Primes",            "5\u2032 6\u2033", "5'-6\""},
        EntryCase{"WordProcessorQuotes", "5\u2019 6\u201D", "5'-6\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Mixed forms must give the larger unit first: "2M 50c" reads as 2.5M, but "50c 2M", inches before
// feet and yards with feet are refused.
INSTANTIATE_TEST_SUITE_P(
    MixedForms, Entry,
    ::testing::Values(
        EntryCase{"FeetInchesDoubledApostrophe", "12'6''",       "12'-6\""},
        EntryCase{"FeetInchesSpelled",           "12ft 6 1/2in", "12'-6 1/2\""},
        EntryCase{"FeetInchesHyphen",            "20'-6 1/2\"",  "20'-6 1/2\""},
        EntryCase{"FeetInchesNoInchMark",        "20'6 1/2",     "20'-6 1/2\""},
        EntryCase{"MetresAndCentimetres",        "2M 50c",       "2.5M"},
        EntryCase{"MetresAndMillimetresSpelled", "1 metre 5mm",  "1.005M"},
        EntryCase{"AreaBeforeTheUnit",           "10.125 sq m",  "10.125m sq"},
        EntryCase{"AreaSpelledAfter",            "10 sq ft",     "10.0' sq"},
        EntryCase{"AreaSymbol",                  "10 ft2",       "10.0' sq"},
        EntryCase{"VolumeSymbol",                "2 m3",         "2.0m cu"},
        EntryCase{"FeetInchesArea",              "1'4 1/2\" sq", "1.375' sq"},
        EntryCase{"SmallerUnitFirstRefused",     "50c 2M",       refused},
        EntryCase{"InchesThenFeetRefused",       "6\" 5'",       refused},
        EntryCase{"YardsAndFeetRefused",         "2y 1'",        refused}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of these texts must be refused outright, and none may read as a partial value.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Entry,
    ::testing::Values(
        EntryCase{"StrayLetters",        "5hello",     refused},
        EntryCase{"LetterBetweenNumbers", "5x3",       refused},
        EntryCase{"DoubledInchMark",     "6\"\"",      refused},
        EntryCase{"DoubledFeetMark",     "5'' '",      refused},
        EntryCase{"TwoUnitsInARow",      "5cm mm",     refused},
        EntryCase{"TwoPowers",           "5' sq cu",   refused},
        EntryCase{"AreaOfNothing",       "10 sq",      refused},
        EntryCase{"TwoFractions",        "1/2 1/2\"",  refused},
        EntryCase{"NumberBeforeInches",  "5 6\"",      refused},
        EntryCase{"ThreeNumbers",        "1 2 3",      refused},
        EntryCase{"SecondPoint",         "1.2.3",      refused},
        EntryCase{"OverZero",            "3/0",        refused},
        EntryCase{"OpenFraction",        "3/",         refused},
        EntryCase{"DecimalWithFraction", "5.5 1/2\"",  refused},
        EntryCase{"UnitAlone",           "ft",         refused},
        EntryCase{"SignAlone",           "-",          refused},
        EntryCase{"TrailingDash",        "5'-",        refused},
        EntryCase{"Grouping",            "1,234",      refused},
        EntryCase{"CapitalCIsNoUnit",    "5C",         refused}),
    [](const auto& info) { return std::string(info.param.name); });

// Pasted and program-made texts read back. Surrounding whitespace, tabs and no-break spaces are
// trimmed, and empty or blank text reads as zero. A pitch reads as its first value, and with ','
// in force a '.' is accepted but a ',' under '.' is refused.
INSTANTIATE_TEST_SUITE_P(
    PastesAndOwnTexts, Entry,
    ::testing::Values(
        EntryCase{"EmptyIsZero",           "",                 "0.0"},
        EntryCase{"BlankIsZero",           " \t\r\n",          "0.0"},
        EntryCase{"TrailingLineEnd",       "7'3 1/4\"\n",      "7'-3 1/4\""},
        EntryCase{"SpreadsheetCell",       "\t7'3 1/4\"\r\n",  "7'-3 1/4\""},
        EntryCase{"LeadingSpace",          " 2M",              "2.0M"},
        EntryCase{"NoBreakSpace",          "\u00A03'\u00A0",   "3.0'"},
        EntryCase{"DisplayedFeetInches",   "5'-6 1/2\"",       "5'-6 1/2\""},
        EntryCase{"DisplayedNegative",     "-0'-6\"",          "-0'-6\""},
        EntryCase{"DisplayedHalfInch",     " 1/2\"",           " 1/2\""},
        EntryCase{"DisplayedArea",         "120.0' sq",        "120.0' sq"},
        EntryCase{"DisplayedVolume",       "3.0M cu",          "3.0M cu"},
        EntryCase{"DisplayedZeroYards",    "y",                "0.0y"},
        EntryCase{"TapePitchInches",       "9\" in 12\"",      "9.0\""},
        EntryCase{"TapePitchOfZeroInches", "\" in 12\"",      "0.0\""},
        EntryCase{"TapePitchDegrees",      "36.87\u00B0",      "36.87"},
        EntryCase{"NegativeDecimal",       "-12.5'",           "-12.5'"},
        EntryCase{"MinusSign",             "\u22123.5'",       "-3.5'"},
        EntryCase{"DecimalComma",          "5,25m",            "5,25m", ','},
        EntryCase{"PointWhereCommaIsLocal", "2.5M",            "2,5M",  ','},
        EntryCase{"CommaWherePointIsLocal", "2,5M",            refused}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Plain typed entries take a short way to their form; wherever it gives
// one, it must be the general reader's.
struct PlainCase {
    // form is the short way's answer, or nullopt where the text must be left to the general
    // reader.
    const char* name;
    const char* text;
    std::optional<std::string> form;  // none: left to the general reader
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class PlainEntry : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainEntry, TakesTheGeneralReadersForm) {
    const PlainCase& c = GetParam();
    // When the short way gives a form, it must equal canonicalEntry's form with '.' as the
    // separator.
    const std::optional<std::string> plain = plainEntryCanonical(c.text);
    EXPECT_EQ(plain, c.form);
    if (plain) {
        EXPECT_EQ(plain, canonicalEntry(c.text, '.'));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Typed, PlainEntry, ::testing::Values(
    PlainCase{"FeetInchesFraction",   "28'8 27/32",    "28'8 27/32\""},
    PlainCase{"FeetInchesMarked",     "28'8 27/32\"",  "28'8 27/32\""},
    PlainCase{"FeetInches",           "12'6",          "12'6\""},
    PlainCase{"FeetAndAFraction",     "3'1/2",         "3'1/2\""},
    PlainCase{"Feet",                 "12'",           "12'"},
    PlainCase{"InchesFraction",       "8 1/2\"",       "8 1/2\""},
    PlainCase{"FractionalFeet",       "8 1/2'",        "8 1/2'"},
    PlainCase{"Number",               "5",             "5"},
    PlainCase{"FractionAlone",        "27/32",         "27/32"},
    PlainCase{"ZeroDenominator",      "5 1/0",         std::nullopt},
    PlainCase{"FractionFeetThenInch", "1/2'6",         std::nullopt},
    PlainCase{"TwoPrimes",            "12'6''",        std::nullopt},
    PlainCase{"Decimal",              "3.5'",          std::nullopt},
    PlainCase{"Blank",                "5 ",            std::nullopt},
    PlainCase{"Negative",             "-5'",           std::nullopt},
    PlainCase{"Empty",                "",              std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PlainEntry, AgreesWithTheGeneralReaderOnEveryShortText) {
    // Every text of up to five characters from digits, the marks, space
    // and slash (and random longer ones) that the short way reads.
    constexpr std::string_view kAlphabet = "0125 /'\"";
    // Counts the texts the short way accepted. The final check needs more than 1000, so the sweep
    // cannot pass by accepting almost nothing.
    int read = 0;
    // The alphabet has no point or comma, so an accepted text must give the same form under both
    // separators.
    const auto check = [&](const std::string& t) {
        const std::optional<std::string> plain = plainEntryCanonical(t);
        if (!plain) return;
        ++read;
        ASSERT_EQ(plain, canonicalEntry(t, '.')) << '"' << t << '"';
        ASSERT_EQ(plain, canonicalEntry(t, ',')) << '"' << t << '"';
    };
    std::string t;
    // Every text of length 1 to 5 over the 8-character alphabet: 8 + 64 + 512 + 4096 + 32768 =
    // 37448 texts.
    for (std::size_t length = 1; length <= 5; ++length) {
        std::size_t combinations = 1;
        for (std::size_t i = 0; i < length; ++i) combinations *= kAlphabet.size();
        for (std::size_t k = 0; k < combinations; ++k) {
            t.clear();
            // Writes k in base 8, least significant digit first, each digit choosing a character.
            // For k = 10 and length 2, 10 % 8 = 2 gives '2' and 10 / 8 = 1 gives '1', so the text
            // is "21".
            for (std::size_t n = k, i = 0; i < length; ++i, n /= kAlphabet.size())
                t += kAlphabet[n % kAlphabet.size()];
            check(t);
        }
    }
    // A fixed seed makes the 200000 random texts the same on every run, so a failure can be
    // repeated.
    std::uint32_t seed = 20261213;
    for (int k = 0; k < 200000; ++k) {
        seed = seed * 1103515245u + 12345u;
        t.clear();
        // Takes bits from 16 up of the linear congruential state, whose low bits repeat quickly.
        // (seed >> 16) % 10 gives lengths 6 to 15.
        for (std::size_t i = 0, n = 6 + (seed >> 16) % 10; i < n; ++i) {
            seed = seed * 1103515245u + 12345u;
            t += kAlphabet[(seed >> 16) % kAlphabet.size()];
        }
        check(t);
    }
    // The random texts are longer than five characters, so they go beyond the lengths the
    // exhaustive part covered.
    EXPECT_GT(read, 1000);
}

}  // namespace
}  // namespace tavrel
