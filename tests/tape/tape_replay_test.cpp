// Replaying a tape read back from its text: each case is a tape as the
// calculator writes it, one operand replaced, and the lines that must read
// differently afterwards (every other line must stay as it was).
#include <gtest/gtest.h>

#include <map>

#include "tape/tape_csv.h"
#include "tape/tape_reading.h"
#include "tape/tape_steps.h"

namespace tavrel {
namespace {

// One replay: a tape, the zero-based index of the line whose operand is replaced, the new operand,
// and either the expected changes or part of the expected refusal.
struct ReplayCase {
    const char* name;
    const char* tape;  // CR-ended lines
    std::size_t line;
    const char* operand;
    std::map<std::size_t, std::string> changed;  // line → its new text
    // Left empty, the edit is expected to succeed.
    const char* refusal = "";                    // part of the refusal, when refused
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.name;
}

class Replay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(Replay, ChangesExactlyTheDependentLines) {
    const ReplayCase& c = GetParam();
    // The whole tape is split at CR and read into steps from its first line before the replacement
    // is asked for.
    const std::vector<std::string_view> lines = splitLines(c.tape, '\r');
    TapeSteps steps;
    addStepsFromLines(lines, 0, steps, '.');
    const ReplayResult r = steps.replace(c.line, c.operand, lines, '.');
    if (*c.refusal) {
        EXPECT_NE(r.refusal.find(c.refusal), std::string::npos) << r.refusal;
        // A refused edit must report no changed line at all.
        EXPECT_TRUE(r.changes.empty());
        return;
    }
    ASSERT_EQ(r.refusal, "");
    std::map<std::size_t, std::string> got;
    // Gathering the changes into a map and comparing whole maps fails on a missing change and on
    // any extra one alike.
    for (const LineChange& ch : r.changes) got[ch.line] = ch.text;
    EXPECT_EQ(got, c.changed);
}

const char* const kWorkedExample =
    "4'-8 3/8\"     +\r4'-7 1/2\"     =\r9'-3 7/8\"     \u25CA\r\r"
    "9'-3 7/8\"     \\\r2.0     =\r4'-7 15/16\"     \u25CA\r\r";

// Traced: 4'-9 3/8" + 4'-7 1/2" = 9'-4 7/8" and half of it is 4'-8 7/16"; 1 + 5 + 4 = 10; 9'-3
// 7/8" / 4 = 27.96875 in = 2'-3 31/32"; 4 + 3 = 7 while the later 7 + 1 = 8 stays; 1 + 5 + 3 = 9.
// An edited operand is rewritten in the tape's own form (4'9 3/8" as 4'-9 3/8", 5 as 5.0), and a
// changed line's text carries no note even where the line had one.
INSTANTIATE_TEST_SUITE_P(
    Tapes, Replay,
    ::testing::Values(
        // The result chained after "=" and divided (the division only
        // replaced the pending "=") follows the edit.
        ReplayCase{"FirstOfChainedCalculations",
                   kWorkedExample,
                   0,
                   "4'9 3/8\"",
                   {{0, "4'-9 3/8\"     +"},
                    {2, "9'-4 7/8\"     \u25CA"},
                    {4, "9'-4 7/8\"     \\"},
                    {6, "4'-8 7/16\"     \u25CA"}}},
        ReplayCase{"MiddleOfAChain",
                   "1.0     +\r2.0     +\r4.0     =\r7.0     \u25CA\r\r",
                   1,
                   "5",
                   {{1, "5.0     +"}, {3, "10.0     \u25CA"}}},
        ReplayCase{"LastOfTheChainOnly",
                   kWorkedExample,
                   5,
                   "4",
                   {{5, "4.0     ="}, {6, "2'-3 31/32\"     \u25CA"}}},
        // A new entry after "=" starts its own calculation: it stays as it was.
        ReplayCase{
            "IndependentCalculationUntouched",
            "2.0     +\r3.0     =\r5.0     \u25CA\r\r7.0     +\r1.0     =\r8.0     \u25CA\r\r",
            0,
            "4",
            {{0, "4.0     +"}, {2, "7.0     \u25CA"}}},
        // Read back, an entry equal to the running result is taken as typed:
        // only the window knows whether the user typed it.
        ReplayCase{"EqualEntryAfterAnOperatorIsTyped",
                   "1.0     +\r2.0     +\r3.0     =\r6.0     \u25CA\r\r",
                   1,
                   "5",
                   {{1, "5.0     +"}, {3, "9.0     \u25CA"}}},
        // A length plus a plain number: the step fails as a typed one does.
        ReplayCase{"EditIntroducesAnError",
                   "3.0'     +\r2.0'     =\r5.0'     \u25CA\r\r",
                   1,
                   "2",
                   {{1, "     ="}, {2, "error     \u25CA"}}},
        ReplayCase{"EditRemovesAnError",
                   "3.0'     +\r     =\rerror     \u25CA\r\r",
                   1,
                   "2'",
                   {{1, "2.0'     ="}, {2, "5.0'     \u25CA"}}},
        ReplayCase{"NotesStayOutOfTheReplay",
                   "2.0     +  north wall\r3.0     =\r5.0     \u25CA  total\r\r",
                   1,
                   "4",
                   {{1, "4.0     ="}, {2, "6.0     \u25CA"}}},
        ReplayCase{"UnreadableTextRefused",
                   "2.0     +\r3.0     =\r5.0     \u25CA\r\r",
                   0,
                   "5'x'",
                   {},
                   "is not a value"},
        ReplayCase{"ResultLineIsNoEntry",
                   "2.0     +\r3.0     =\r5.0     \u25CA\r\r",
                   2,
                   "4",
                   {},
                   "no entry to edit on line 3"},
        // After a function key the running value is the function's: the
        // tape cannot recompute it, and says so rather than guess.
        ReplayCase{"GoesOnFromAFunction",
                   "7.0'   x^2\r49.0' sq     \u25CA\r\r49.0' sq     +\r1.0' sq     =\r"
                   "50.0' sq     \u25CA\r\r",
                   4,
                   "1'",
                   {},
                   "line 1 (x^2)"},
        ReplayCase{"FunctionUsesTheChangedResult",
                   "3.0'     +\r4.0'     =\r7.0'     \u25CA\r\r7.0'   x^2\r49.0' sq     \u25CA\r\r",
                   0,
                   "2'",
                   {},
                   "line 5 (x^2) uses a value this edit changes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Replay, RefusedEditLeavesTheStepsAsTheyWere) {
    const std::vector<std::string_view> lines = splitLines(kWorkedExample, '\r');
    TapeSteps steps;
    addStepsFromLines(lines, 0, steps, '.');
    EXPECT_NE(steps.replace(0, "5'x'", lines, '.').refusal, "");
    const ReplayResult again = steps.replace(0, "4'-8 3/8\"", lines, '.');
    EXPECT_EQ(again.refusal, "");
    EXPECT_TRUE(again.changes.empty());  // the same operand replays the same tape
}

// When an edit reaches the tape's last calculation, last holds a calculator showing its new result
// (4'-8 7/16", as in the first worked case).
TEST(Replay, ReachingTheLastStepHandsOverTheCalculator) {
    const std::vector<std::string_view> lines = splitLines(kWorkedExample, '\r');
    TapeSteps steps;
    addStepsFromLines(lines, 0, steps, '.');
    const ReplayResult r = steps.replace(0, "4'9 3/8\"", lines, '.');
    ASSERT_TRUE(r.last);
    EXPECT_EQ(r.last->shown(), "4'-8 7/16\"");
    // An edit the last calculation does not depend on hands over nothing.
    const std::vector<std::string_view> two =
        splitLines("2.0     =\r2.0     \u25CA\r\r7.0     =\r7.0     \u25CA\r\r", '\r');
    TapeSteps independent;
    addStepsFromLines(two, 0, independent, '.');
    // Editing the first of two separate calculations leaves the last one alone, so last stays
    // empty.
    EXPECT_FALSE(independent.replace(0, "3", two, '.').last);
}

struct NoteCase {
    const char* name;
    const char* typed;
    const char* kept;
};

class Note : public ::testing::TestWithParam<NoteCase> {};

// noteText turns what was typed into the note kept on a line.
TEST_P(Note, IsOneShortLine) {
    EXPECT_EQ(noteText(GetParam().typed), GetParam().kept);
}

// Blanks, tabs, CR and LF collapse to single spaces and are trimmed from both ends, a long note is
// cut short, a note with two-byte UTF-8 characters comes back whole, and blanks alone give an
// empty note.
INSTANTIATE_TEST_SUITE_P(
    Texts, Note,
    ::testing::Values(
        NoteCase{"AsTyped", "north wall", "north wall"},
        NoteCase{"BlanksCollapse", "  less \t door\r\nframe ", "less door frame"},
        NoteCase{"LongCut",
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                 "aaaaaaaa"},
        NoteCase{"WideCharactersCountOnce", "\u00E9tage \u00E9tage", "\u00E9tage \u00E9tage"},
        NoteCase{"EmptyStaysEmpty", " \t ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A line's note follows the tag after two spaces; body is the line without its note, and withNote
// puts a note back or returns the body as is for an empty note.
TEST(LineParts, NoteFollowsTheTag) {
    const LineParts p = lineParts("4'-8 3/8\"     +  north wall");
    EXPECT_EQ(p.value, "4'-8 3/8\"");
    EXPECT_EQ(p.tag, "+");
    EXPECT_EQ(p.note, "north wall");
    EXPECT_EQ(p.body, "4'-8 3/8\"     +");
    EXPECT_EQ(withNote(p.body, "south"), "4'-8 3/8\"     +  south");
    EXPECT_EQ(withNote(p.body, ""), p.body);
}

// Exactly one of tape and error is non-empty in each case.
struct FileCase {
    const char* name;
    const char* file;
    const char* tape;   // the tape text read, when read
    const char* error;  // the refusal, when refused
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class TapeFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(TapeFile, ReadsWhatTheProgramWroteAndNothingElse) {
    // The text read uses CR line ends, as the tape does.
    const TapeReading r = readTapeFile(GetParam().file, '.');
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_EQ(r.text, GetParam().tape);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TapeFile,
    ::testing::Values(
        FileCase{"PlainTextWithNotesAndAStamp",
                 "Fri, Dec 11, 2026\n2:05:09 pm\n------------------\n3.0'     +  north wall\n"
                 "4.0'     =\n7.0'     \u25CA  total\n\n",
                 "Fri, Dec 11, 2026\r2:05:09 pm\r------------------\r3.0'     +  north wall\r"
                 "4.0'     =\r7.0'     \u25CA  total\r\r",
                 ""},
        FileCase{"AToolRecord", "Stairs\n9.0\"  rise\n3 risers\n\n",
                 "Stairs\r9.0\"  rise\r3 risers\r\r", ""},
        FileCase{
            "CsvWithNotes",
            "date,time,value,tag,number,unit,note\n"
            "2026-12-11,14:05:09,\"3'-6 1/2\"\"\",+,3.5416666667,ft,north wall\n"
            "2026-12-11,14:05:09,4.0',=,4.0,ft,\n"
            "2026-12-11,14:05:09,\"7'-6 1/2\"\"\",\u25CA,7.5416666667,ft,\"less door, frame\"\n",
            "Fri, Dec 11, 2026\r2:05:09 pm\r------------------\r3'-6 1/2\"     +  north wall\r"
            "4.0'     =\r7'-6 1/2\"     \u25CA  less door, frame\r\r",
            ""},
        FileCase{"CsvWithoutTheNoteColumn",
                 "date,time,value,tag,number,unit\n2026-12-11,14:05:09,5.0,\u25CA,5.0,\n",
                 "Fri, Dec 11, 2026\r2:05:09 pm\r------------------\r5.0     \u25CA\r\r", ""},
        FileCase{"ProseRefusedAtItsFirstLine", "Dear builder,\nthe wall is long.\n", "",
                 "This is not a tape tavrel wrote: line 1 cannot be read."},
        FileCase{"BadValueNamedByItsLine", "3.0'     +\nthree feet     =\n", "",
                 "This is not a tape tavrel wrote: line 2 cannot be read."},
        FileCase{"CsvBadRowNamedByItsLine",
                 "date,time,value,tag,number,unit,note\n2026-12-11,14:05:09,5.0,+,5.0,,\n"
                 "2026-12-11,14:05:09,\"open quote,+,5.0,,\n",
                 "", "This is not a tape tavrel wrote: line 3 cannot be read."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrel
