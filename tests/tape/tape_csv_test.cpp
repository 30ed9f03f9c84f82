// The tape's CSV rows from hand-written tape text: line kinds the window
// cannot produce yet (pitch lines, volumes, a tape whose stamp was trimmed
// away), and the quoting of fields.
#include "tape/tape_csv.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

// One hand-written tape line and the row it must give; the feet-and-inches cases show the number
// in decimal feet, e.g. 3'-6 1/2" is 3 + 6.5/12 = 3.5416666667 and -2'-3 1/4" is -(2 + 3.25/12) =
// -2.2708333333.
struct RowCase {
    const char* name;
    const char* line;
    TapeRow row;  // date and time left empty: the line stands under no stamp
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(CsvRow, ReadsValueTagNumberAndUnit) {
    // The case's line gets a CR appended because tapeRows reads CR-ended lines, so each case
    // yields exactly one row.
    const auto rows = tapeRows(std::string(GetParam().line) + "\r", '.');
    ASSERT_EQ(rows.size(), 1u);
    const TapeRow& got = rows[0];
    const TapeRow& want = GetParam().row;
    // Date is checked empty because no stamp stands above the line; time is not compared.
    EXPECT_EQ(got.date, "");
    EXPECT_EQ(got.value, want.value);
    EXPECT_EQ(got.tag, want.tag);
    EXPECT_EQ(got.number, want.number);
    EXPECT_EQ(got.unit, want.unit);
    EXPECT_EQ(got.note, want.note);
}

// Units come back as short codes ("m sq" as mm2, "y cu" as yd3), a pitch in inches keeps its rise
// 9.0 in, and a value with no unit (degrees, a function's argument) or an error's empty value
// gives an empty unit or number.
INSTANTIATE_TEST_SUITE_P(
    Lines, CsvRow,
    ::testing::Values(RowCase{"FeetInchesInFeet",
                              "3'-6 1/2\"     +",
                              {"", "", "3'-6 1/2\"", "+", "3.5416666667", "ft", ""}},
                      RowCase{"NegativeFeetInches",
                              "-2'-3 1/4\"     =",
                              {"", "", "-2'-3 1/4\"", "=", "-2.2708333333", "ft", ""}},
                      RowCase{"SquareMillimetres",
                              "1114836.48m sq     \u25CA",
                              {"", "", "1114836.48m sq", "\u25CA", "1114836.48", "mm2", ""}},
                      RowCase{"CubicYards",
                              "2.0y cu     \u25CA",
                              {"", "", "2.0y cu", "\u25CA", "2.0", "yd3", ""}},
                      RowCase{"PitchInInches",
                              "9\" in 12\"  ptch",
                              {"", "", "9\" in 12\"", "ptch", "9.0", "in", ""}},
                      RowCase{"PitchInDegrees",
                              "36.87\u00B0  ptch",
                              {"", "", "36.87\u00B0", "ptch", "36.87", "", ""}},
                      RowCase{"FunctionTag", "0.5  asin", {"", "", "0.5", "asin", "0.5", "", ""}},
                      RowCase{"EmptyValueOfAnError", "     =", {"", "", "", "=", "", "", ""}},
                      RowCase{"NoteAfterTheTag",
                              "2.0'     -  less door",
                              {"", "", "2.0'", "-", "2.0", "ft", "less door"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stamp is a date line, a time line and a dash line; the rows below it take the date as
// year-month-day and the time in 24 hours (1:40:05 pm becomes 13:40:05), while stamp, dash and
// blank lines give no row of their own.
TEST(CsvRows, StampsDateTheRowsBelowAndOtherLinesGiveNone) {
    const std::string tape =
        "1.0     +\r"
        "Mon, Dec 7, 2026\r8:15:00 am\r------------------\r"
        "2.0     =\r\r------------------\r"
        "Tue, Dec 8, 2026\r1:40:05 pm\r------------------\r"
        "3.0     -\r";
    const auto rows = tapeRows(tape, '.');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].date, "");
    EXPECT_EQ(rows[1].date, "2026-12-07");
    EXPECT_EQ(rows[1].time, "08:15:00");
    EXPECT_EQ(rows[2].date, "2026-12-08");
    EXPECT_EQ(rows[2].time, "13:40:05");
}

// Quoting happens only when a field holds a double quote, comma or newline, and inner quotes are
// doubled: 3'-6" becomes "3'-6""".
TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(csvField("2.0'"), "2.0'");
    EXPECT_EQ(csvField(""), "");
    EXPECT_EQ(csvField("3'-6\""), "\"3'-6\"\"\"");
    EXPECT_EQ(csvField("1,5'"), "\"1,5'\"");
    EXPECT_EQ(csvField("a\nb"), "\"a\nb\"");
}

TEST(PlainText, HasLfLineEnds) {
    // Every CR becomes an LF, and an empty line stays as an empty line.
    EXPECT_EQ(tapePlainText("a     +\r\rb\r"), "a     +\n\nb\n");
}

}  // namespace
}  // namespace tavrel
