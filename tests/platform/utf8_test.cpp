// Character counts and offsets of display and tape texts: ASCII is counted a
// word at a time, so each row puts a character of several bytes (or a broken
// one) before, on and after an eight-byte boundary.
#include "tavrel/platform/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tavrel::platform {
namespace {

struct Utf8Case {
    const char* label;
    std::string text;
    std::size_t length;
    std::size_t charIndex;   // a character position...
    std::size_t byteOffset;  // ...and where it starts
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.label;
}

class Utf8Counts : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Counts, CountCharactersAndFindTheirBytes) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(utf8::length(c.text), c.length);
    EXPECT_EQ(utf8::byteOffset(c.text, c.charIndex), c.byteOffset);
    // Past the end stays at the end.
    EXPECT_EQ(utf8::byteOffset(c.text, c.length + 3), c.text.size());
    EXPECT_EQ(utf8::substr(c.text, c.charIndex, 1).size(),
              utf8::byteOffset(c.text, c.charIndex + 1) - c.byteOffset);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Counts, ::testing::Values(
    Utf8Case{"Empty",              "",                                   0,  0,  0},
    Utf8Case{"SevenAscii",         "12'6 1/",                            7,  5,  5},
    Utf8Case{"EightAscii",         "12'6 1/2",                           8,  8,  8},
    Utf8Case{"SeventeenAscii",     "28'8 27/32+29'7 1",                  17, 16, 16},
    Utf8Case{"PrimeAtSeven",       "1234567\u2032 3",                    10, 8,  10},
    Utf8Case{"PrimeAtEight",       "12345678\u2032 3",                   11, 9,  11},
    Utf8Case{"PrimeAfterSixteen",  "1234567812345678\u2032",             17, 16, 16},
    Utf8Case{"OffsetBeforeMark",   "1234567812345678\u00B0 after",       23, 17, 18},
    Utf8Case{"TwoByteAtStart",     "\u00F7 12345678",                    10, 1,  2},
    Utf8Case{"TruncatedSequence",  std::string("1234567\xE2\x80") + "8", 9,  8,  9},
    Utf8Case{"StrayContinuation",  std::string("12345678\x80") + "9",    10, 9,  9}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

}  // namespace
}  // namespace tavrel::platform
