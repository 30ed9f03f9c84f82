// Correcting the tape through the headless window: edits replay what
// depends on them with the units, precisions and lock that applied at each
// step, the display follows an edit of the running calculation, notes go
// through save and reopen, undo and redo walk back to the last clear, and a
// file the program did not write is refused by its line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "session.h"
#include "tape/tape_csv.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

// The tape's lines below the session's stamp (three lines).
std::vector<std::string> body(const cli::Session& s) {
    std::vector<std::string> lines = s.tapeLines();
    lines.erase(lines.begin(), lines.begin() + 3);
    return lines;
}

struct EditCase {
    const char* name;
    std::vector<std::string> keys;
    std::size_t line;  // tape line, from 1, as {tape=N}
    const char* text;
    std::vector<std::string> tape;  // below the stamp, after the edit
    const char* display;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class TapeEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(TapeEdit, ReplaysWithWhatAppliedAtEachStep) {
    const EditCase& c = GetParam();
    cli::Session s;
    for (const std::string& k : c.keys) ASSERT_TRUE(s.run(k)) << k;
    EXPECT_EQ(s.window().editTapeLine(c.line - 1, c.text), "");
    EXPECT_EQ(body(s), c.tape);
    EXPECT_EQ(s.window().displayField.text(), c.display);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TapeEdit,
    ::testing::Values(EditCase{"WorkedExample",
                               {"4'8 3/8\"+4'7 1/2\"=\\2="},
                               4,
                               "4'9 3/8\"",
                               {"4'-9 3/8\"     +", "4'-7 1/2\"     =", "9'-4 7/8\"     \u25CA", "",
                                "9'-4 7/8\"     \\", "2.0     =", "4'-8 7/16\"     \u25CA", ""},
                               "4'-8 7/16\""},
                      // The result converted to millimetres before the chain went on: the
                      // replay converts the new result the same way.
                      EditCase{"ConversionBetweenCalculations",
                               {"5'+3'=", "{PMUnit=mm}", "+1M="},
                               4,
                               "6'",
                               {"6.0'     +", "3.0'     =", "9.0'     \u25CA", "", "2743.2m     +",
                                "1.0M     =", "3743.2m     \u25CA", ""},
                               "3743.2m"},
                      // The precision changed to 1/4 before the chain went on.
                      EditCase{"PrecisionChangedMidTape",
                               {"1'2 1/16\"+1\"=", "{PMLCD=1/4}", "+1\"="},
                               4,
                               "1'3 1/16\"",
                               {"1'-3 1/16\"     +", "1.0\"     =", "1'-4 1/16\"     \u25CA", "",
                                "1'-4\"     +", "1.0\"     =", "1'-5\"     \u25CA", ""},
                               "1'-5\""},
                      // Locked on inches at 1/8 for the first calculation only.
                      EditCase{"LockAppliedToItsStepsOnly",
                               {"1'+1'=", "{bbLock}", "{PMUnit=inch}", "{PMLCD=1/8}",
                                "+3'=", "{bbLock}", "7'+1'="},
                               4,
                               "2'",
                               {"2.0'     +", "1.0'     =", "3.0'     \u25CA", "", "36.0\"     +",
                                "3.0'     =", "72\"     \u25CA", "", "7.0'     +",
                                "1.0'     =", "8.0'     \u25CA", ""},
                               "8.0'"},
                      // A later calculation that took a value from an edited line follows it.
                      EditCase{
                          "ValueTakenBackFromALine",
                          {"5+3=", "C", "{tape=6}", "+1="},
                          4,
                          "6",
                          {"6.0     +", "3.0     =", "9.0     \u25CA", "", "------------------",
                           "9.0     +", "1.0     =", "10.0     \u25CA", ""},
                          "10.0"},
                      EditCase{"IndependentCalculationAndDisplayStay",
                               {"5+3=", "7+1="},
                               4,
                               "6",
                               {"6.0     +", "3.0     =", "9.0     \u25CA", "", "7.0     +",
                                "1.0     =", "8.0     \u25CA", ""},
                               "8.0"},
                      EditCase{"ErrorThenTheChainGoesOnFromIt",
                               {"3'+2'=", "+1'="},
                               5,
                               "2",
                               {"3.0'     +", "     =", "error     \u25CA", "", "0.0     +",
                                "1.0'     =", "1.0'     \u25CA", ""},
                               "1.0'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TapeEdit, ChangedLinesAreMarkedUntilSaved) {
    cli::Session s;
    ASSERT_TRUE(s.run("5+3="));
    ASSERT_TRUE(s.run("7+1="));
    ASSERT_EQ(s.window().editTapeLine(3, "6"), "");
    const std::vector<bool>& marks = s.window().tapeArea.marks();
    for (std::size_t line = 0; line < 11; ++line)
        EXPECT_EQ(line < marks.size() && marks[line], line == 3 || line == 5) << line;
    EXPECT_FALSE(s.window().tapeArea.styledText().runs().empty());
    const fs::path file =
        fs::temp_directory_path() / ("tavrel-marks-" + std::to_string(::getpid()) + ".txt");
    s.platform().desktop().answerSaveFile(file);
    ASSERT_TRUE(s.window().saveTapeAs());
    EXPECT_TRUE(s.window().tapeArea.marks().empty());
    EXPECT_TRUE(s.window().tapeArea.styledText().runs().empty());
    fs::remove(file);
}

TEST(TapeEdit, RefusalChangesNothingAndSaysWhy) {
    cli::Session s;
    ASSERT_TRUE(s.run("5+3="));
    const std::string before = s.window().tapeArea.text();
    EXPECT_EQ(s.window().editTapeLine(3, "5'x'"), "\"5'x'\" is not a value.");
    EXPECT_EQ(s.window().editTapeLine(5, "1"), "There is no entry to edit on line 6.");
    EXPECT_EQ(s.window().tapeArea.text(), before);
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_FALSE(s.window().canUndoTape());
}

TEST(TapeEdit, UndoAndRedoWalkEditsAndNotesBackToTheClear) {
    cli::Session s;
    ASSERT_TRUE(s.run("5+3="));
    auto& w = s.window();
    const std::string original = w.tapeArea.text();
    ASSERT_EQ(w.editTapeLine(3, "6"), "");
    const std::string edited = w.tapeArea.text();
    ASSERT_EQ(w.noteTapeLine(3, "north wall"), "");
    const std::string noted = w.tapeArea.text();
    EXPECT_EQ(w.undoCaption(), "Undo Note");
    w.undoTape();
    EXPECT_EQ(w.tapeArea.text(), edited);
    EXPECT_EQ(w.undoCaption(), "Undo Edit");
    w.undoTape();
    EXPECT_EQ(w.tapeArea.text(), original);
    EXPECT_EQ(w.displayField.text(), "8.0");  // the display follows the running calculation
    EXPECT_TRUE(w.tapeArea.marks().empty());
    EXPECT_FALSE(w.canUndoTape());
    EXPECT_EQ(w.redoCaption(), "Redo Edit");
    w.redoTape();
    w.redoTape();
    EXPECT_EQ(w.tapeArea.text(), noted);
    EXPECT_EQ(w.displayField.text(), "9.0");
    EXPECT_FALSE(w.canRedoTape());
    // A new change ends what could be redone; the clear ends the history.
    w.undoTape();
    ASSERT_EQ(w.noteTapeLine(4, "x"), "");
    EXPECT_FALSE(w.canRedoTape());
    ASSERT_TRUE(s.run("{option+CLR}"));
    EXPECT_EQ(w.undoCaption(), "Undo Clear Tape");
    w.undoTape();
    EXPECT_FALSE(w.canUndoTape());
    // The steps came back with the text: the tape still corrects.
    EXPECT_EQ(w.editTapeLine(3, "1"), "");
}

TEST(TapeEdit, MenuUndoSaysWhatItUndoes) {
    cli::Session s;
    ASSERT_TRUE(s.run("5+3="));
    ASSERT_EQ(s.window().editTapeLine(3, "6"), "");
    s.app().requestMenuEnabling();
    s.platform().loop().runPending();
    EXPECT_EQ(s.app().menuBar().findItem("EditUndo")->caption(), "Undo Edit");
    s.app().runMenuCommand("EditUndo");
    s.app().requestMenuEnabling();
    s.platform().loop().runPending();
    EXPECT_EQ(s.app().menuBar().findItem("EditRedo")->caption(), "Redo Edit");
    EXPECT_TRUE(s.app().menuBar().findItem("EditRedo")->enabled());
    EXPECT_EQ(s.window().displayField.text(), "8.0");
}

struct Reopen : ::testing::TestWithParam<const char*> {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tavrel-reopen-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

// Saved as text or CSV, a noted tape reopens with its notes and its steps.
TEST_P(Reopen, NotesAndStepsComeBack) {
    const fs::path file = dir / (std::string("job.") + GetParam());
    {
        cli::Session s;
        ASSERT_TRUE(s.run("4'8 3/8\"+4'7 1/2\"=\\2="));
        ASSERT_EQ(s.window().noteTapeLine(3, "north wall"), "");
        ASSERT_EQ(s.window().noteTapeLine(9, "half, each side"), "");
        s.platform().desktop().answerSaveFile(file);
        ASSERT_TRUE(s.window().saveTapeAs());
    }
    cli::Session s;
    ASSERT_EQ(s.window().openTape(file, true), "");
    // The reopened tape's calculation is not the calculator's: a key starts anew.
    EXPECT_EQ(s.window().displayField.text(), "");
    const std::vector<std::string> lines = s.tapeLines();
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[3], "4'-8 3/8\"     +  north wall");
    EXPECT_EQ(lines[9], "4'-7 15/16\"     \u25CA  half, each side");
    ASSERT_EQ(s.window().editTapeLine(3, "4'9 3/8\""), "");
    EXPECT_EQ(s.tapeLines()[3], "4'-9 3/8\"     +  north wall");
    EXPECT_EQ(s.tapeLines()[9], "4'-8 7/16\"     \u25CA  half, each side");
    // The edit ran the tape's last step: the display shows its new result.
    EXPECT_EQ(s.window().displayField.text(), "4'-8 7/16\"");
}

INSTANTIATE_TEST_SUITE_P(Forms, Reopen, ::testing::Values("txt", "csv"));

TEST(ReopenRefused, AFileTheProgramDidNotWriteNamesItsLine) {
    const fs::path file =
        fs::temp_directory_path() / ("tavrel-letter-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "5.0     +\nDear builder,\nthe wall is long.\n";
    cli::Session s;
    const std::string before = s.window().tapeArea.text();
    EXPECT_EQ(
        s.window().openTape(file, true),
        file.filename().string() + ": This is not a tape tavrel wrote: line 2 cannot be read.");
    EXPECT_EQ(s.window().tapeArea.text(), before);
    fs::remove(file);
}

TEST(ReopenRefused, KeepOrReplaceIsAskedWhenTheTapeHoldsSteps) {
    const fs::path file =
        fs::temp_directory_path() / ("tavrel-keep-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "2.0     +\n3.0     =\n5.0     \u25CA\n\n";
    cli::Session s;
    ASSERT_TRUE(s.run("7+1="));
    s.platform().desktop().answerOpenFile(file);
    s.platform().desktop().answerPopup("Keep the Current Tape and Add This One");
    ASSERT_TRUE(s.window().openTapeAsked());
    const std::vector<std::string> lines = s.tapeLines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "7.0     +");
    EXPECT_EQ(lines[7], "2.0     +");
    // Both tapes' steps correct: the added one's lines count after the first's.
    ASSERT_EQ(s.window().editTapeLine(7, "4"), "");
    EXPECT_EQ(s.tapeLines()[9], "7.0     \u25CA");
    EXPECT_EQ(s.tapeLines()[5], "8.0     \u25CA");
    fs::remove(file);
}

}  // namespace
}  // namespace tavrel
