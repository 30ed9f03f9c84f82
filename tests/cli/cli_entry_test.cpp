// Whole sequences typed and pasted the way builders do, through the
// command-line program: the right number, or a refusal on standard error
// with exit status 2 and the entry kept in the display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using tavrel::clitest::CliRun;
using tavrel::clitest::runCli;

// One scripted run. Each string in args reaches the program as one argument, and out is the
// expected standard output, one display line per key argument. err is the exact standard-error
// text.
struct Typed {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    std::string err;  // empty: nothing refused
};

void PrintTo(const Typed& t, std::ostream* os) {
    *os << t.name;
}

class Entries : public ::testing::TestWithParam<Typed> {};

TEST_P(Entries, GiveTheRightNumberOrARefusal) {
    const CliRun r = runCli(GetParam().args);
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.err, GetParam().err);
    // Any refusal must make the run exit with 2 even though the display still printed; a run with
    // nothing refused exits 0.
    EXPECT_EQ(r.status, GetParam().err.empty() ? 0 : 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cli, Entries,
    ::testing::Values(
        Typed{"CentimetresPlusMillimetres", {"5cm+25mm="}, "7.5c\n", ""},
        Typed{"KilometresTyped",            {"5km="}, "5.0k\n", ""},
        Typed{"FeetAndDoubledApostrophe",   {"12'6''="}, "12'-6\"\n", ""},
        Typed{"FeetSpelledTimesInches",     {"12ft*6in="}, "6.0' sq\n", ""},
        Typed{"SpaceAfterAnOperator",       {"5'+ 3'="}, "8.0'\n", ""},
        Typed{"LeadingSpace",               {" 2M+1M="}, "3.0M\n", ""},
        Typed{"StrayLettersKept",           {"5hello="}, "5hello\n",
                                            "tavrel-cli: 1 beep in \"5hello=\"\n"},
        Typed{"DoubledInchMarkKept",        {"6\"\"="}, "6\"\"\n",
                                            "tavrel-cli: 1 beep in \"6\"\"=\"\n"},
        Typed{"UnreadableFractionsKept",    {"1/2 1/2\"="}, "1/2 1/2\"\n",
                                            "tavrel-cli: 1 beep in \"1/2 1/2\"=\"\n"},
        // The kept entry is mended and then read.
        Typed{"RefusedThenMended",          {"5z3=", "{bs}{bs}'="}, "5z3\n5.0'\n",
                                            "tavrel-cli: 1 beep in \"5z3=\"\n"},
        Typed{"DivideSignDivides",          {"10'\u00F72="}, "5.0'\n", ""},
        Typed{"FeetInchesDividedByTwo",     {"3'6\u00F72="}, "1'-9\"\n", ""},
        // The zero read from an empty display must not linger past the next read.
        Typed{"EmptyEqualsThenRise",        {"=", "26.5c{rise}+", "18m="}, "\n26.5c\n28.3c\n", ""},
        Typed{"EmptyEqualsThenPitch",       {"=", "45{ptch}*", "2\"{diag}"}, "\n45.0\n90.0\"\n", ""},
        Typed{"EmptyEqualsThenSquare",      {"=", "4{x^2}+", "5'="}, "\n16.0\n\n",
                                            "tavrel-cli: 1 beep in \"5'=\"\n"},
        Typed{"PastedWithLineEnd",          {"{paste=7'3 1/4\"\n}", "+1'="}, "7'3 1/4\"\n8'-3 1/4\"\n", ""},
        Typed{"OwnAreaPastedBack",          {"10'*12'=", "{copy}C{paste}", "\\10'="},
                                            "120.0' sq\n120.0' sq\n12.0'\n", ""},
        Typed{"OnlyTheDigitsHeld",          {"99999999999999999999'="}, "100000000000000000000.0'\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Windows, KeysReachTheCalculatorWhateverACommandOpened) {
    // Each menu argument still prints the display unchanged: empty before any sum, then 4.0 and
    // 9.0 again. So opening help, the stairs tool or preferences never takes the keys that follow.
    const CliRun r = runCli({"{menu=HelptavrelHelp}", "2+2=", "{menu=ToolsStairs}",
                             "3*3=", "{menu=Preferences}", "1+1="});
    EXPECT_EQ(r.out, "\n4.0\n4.0\n9.0\n9.0\n2.0\n");
}

TEST(ErrorsOnTheTape, ReadErrorNeverANumber) {
    // --now fixes the tape's date and time so the output compares exactly. 10\0 divides by zero
    // and 5'+6 adds feet to a plain number. Each of the three key arguments prints an empty
    // display line, and the tape shows error where each result would stand.
    const CliRun r = runCli({"--tape", "--now=2026-12-11T14:05:09", "10\\0=", "5'+6=", "{tape=6}"});
    EXPECT_EQ(r.out,
              "\n\n\n"
              "Fri, Dec 11, 2026\n2:05:09 pm\n------------------\n"
              "10.0     \\\n     =\nerror     \u25CA\n\n"
              "5.0'     +\n     =\nerror     \u25CA\n\n");
    // Errors that reach only the tape still make the run fail with 2.
    EXPECT_EQ(r.status, 2);
}

TEST(ErrorsOnTheTape, CsvLeavesTheNumberEmpty) {
    // In CSV the error row keeps error in the value column but leaves number and unit empty. The
    // 10.0 row has the number 10.0 and no unit, because it was typed without a mark.
    const CliRun r = runCli({"--csv", "--now=2026-12-11T14:05:09", "10\\0="});
    EXPECT_EQ(r.out,
              "date,time,value,tag,number,unit,note\n"
              "2026-12-11,14:05:09,10.0,\\,10.0,,\n"
              "2026-12-11,14:05:09,,=,,,\n"
              "2026-12-11,14:05:09,error,\u25CA,,,\n");
}

}  // namespace
