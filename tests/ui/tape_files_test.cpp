// The tape beyond one run, through the headless window: kept in its file
// across sessions, cleared with it, turned off, a damaged or unwritable
// file, and Save Tape As in plain text and CSV (read back by a CSV parser).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "session.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

// Fixed clocks for the two sessions. Each stamp is the tape text expected for that start: a date
// line, a 12-hour time line (13:40:05 shows as 1:40:05 pm), then the separator.
const platform::DateTime kMonday{2026, 12, 7, 8, 15, 0};
const platform::DateTime kTuesday{2026, 12, 8, 13, 40, 5};
const std::string kMondayStamp = "Mon, Dec 7, 2026\n8:15:00 am\n------------------\n";
const std::string kTuesdayStamp = "Tue, Dec 8, 2026\n1:40:05 pm\n------------------\n";

// Turns every carriage return into a newline, so the tape area's text can be compared byte for
// byte with the file and with the stamp constants.
std::string fileForm(std::string tapeText) {
    std::replace(tapeText.begin(), tapeText.end(), '\r', '\n');
    return tapeText;
}

// Each test gets its own temporary folder, built from the process id and the test's full name. The
// tape file is tape.txt inside it, and the folder is removed after the test.
struct TapeFiles : ::testing::Test {
    fs::path dir;
    fs::path file;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized names look like "Ways/ClearingTheTape" and
        // "EmptiesTheFileToo/OptionClear"; replacing the slashes keeps the whole name a single
        // path component.
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::temp_directory_path() /
              ("tavrel-tape-files-" + std::to_string(::getpid()) + "-" + name);
        // Removes any leftovers first, so a folder left by an earlier run cannot seed the tape
        // that start() loads.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "tape.txt";
    }
    void TearDown() override { fs::remove_all(dir); }

    // A session clocked at `now` that keeps its tape in `file`; keep=false starts it with keeping
    // turned off.
    std::unique_ptr<cli::Session> start(platform::DateTime now, bool keep = true) {
        cli::SessionOptions o;
        o.now = now;
        o.tapeFile = file;
        o.keepTape = keep;
        return std::make_unique<cli::Session>(o);
    }
    // Binary mode keeps the bytes exactly as given, so a test can plant a file that ends mid-line.
    void write(std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string read(const fs::path& f) const {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string read() const { return read(file); }
    // The on-screen tape in file form, for comparing with read() or with the stamp constants.
    static std::string tape(cli::Session& s) { return fileForm(s.window().tapeArea.text()); }
};

// A kept tape survives a restart. The next session shows Monday's lines, then its own stamp, and
// appends new lines after both.
TEST_F(TapeFiles, ARestartShowsTheSavedTapeThenTheNewStamp) {
    auto monday = start(kMonday);
    monday->run("2+1=");
    const std::string mondayTape = tape(*monday);
    // 2+1= writes three lines: the two operands with their keys, then the result marked with the
    // diamond. A blank line follows.
    ASSERT_EQ(mondayTape, kMondayStamp + "2.0     +\n1.0     =\n3.0     \u25CA\n\n");
    EXPECT_EQ(read(), mondayTape);
    // Monday's session is destroyed before Tuesday's opens the same file.
    monday.reset();

    auto tuesday = start(kTuesday);
    EXPECT_EQ(tape(*tuesday), mondayTape + kTuesdayStamp);
    // Typing 5 then C puts no value line on the tape, only a separator; the file takes the same
    // line.
    tuesday->run("5C");
    EXPECT_EQ(read(), mondayTape + kTuesdayStamp + "------------------\n");
    // No system message here means no write to the file failed.
    EXPECT_TRUE(tuesday->platform().system().messages().empty());
}

// The kept tape comes back as steps: yesterday's take-off is corrected
// today, notes and all, and the file takes the corrected lines.
TEST_F(TapeFiles, TheKeptTapeIsCorrectedAfterARestart) {
    auto monday = start(kMonday);
    monday->run("2'+1'=");
    monday->run("+3'=");
    ASSERT_EQ(monday->window().noteTapeLine(3, "north wall"), "");
    // Runs the queued write, so the note reaches the file before Monday's session is dropped.
    monday->platform().loop().runPending();
    monday.reset();

    auto tuesday = start(kTuesday);
    // Changing 2' to 4' recomputes everything below it: 4'+1' gives 5', and the continued step
    // becomes 5'+3' = 8'. The note stays on the edited line. An empty return means the edit was
    // taken.
    ASSERT_EQ(tuesday->window().editTapeLine(3, "4'"), "");
    const std::string corrected = kMondayStamp +
                                  "4.0'     +  north wall\n1.0'     =\n5.0'     \u25CA\n\n"
                                  "5.0'     +\n3.0'     =\n8.0'     \u25CA\n\n" +
                                  kTuesdayStamp;
    EXPECT_EQ(tape(*tuesday), corrected);
    tuesday->platform().loop().runPending();
    EXPECT_EQ(read(), corrected);
    // Today's calculator did not run yesterday's steps: it starts afresh.
    EXPECT_EQ(tuesday->window().displayField.text(), "");
}

// Either `keys` are typed through run(), or `keys` is empty and `menuOf` names the control that
// gets the contextual click.
struct ClearCase {
    const char* name;
    const char* keys;
    const char* menuOf = nullptr;  // else a contextual click on this control, "Clear Tape" chosen
};

// Gives gtest the case's name in failure output instead of the struct's bytes.
void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.name;
}

class ClearingTheTape : public TapeFiles, public ::testing::WithParamInterface<ClearCase> {
  protected:
    // Clears the tape in the case's way. On the keys path, a failed run() stops the test through
    // ASSERT_TRUE.
    void clearTape(cli::Session& s) {
        if (!GetParam().menuOf) {
            ASSERT_TRUE(s.run(GetParam().keys));
            return;
        }
        platform::Control& c = s.window().get(GetParam().menuOf);
        // The desktop's popup answer is set before the click that shows the menu, so the click
        // picks "Clear Tape".
        s.platform().desktop().answerPopup(std::string("Clear Tape"));
        // Presses two points inside the control's top-left corner. The trailing true makes it the
        // contextual click that opens the menu.
        s.window().mouseDown(c.left() + 2, c.top() + 2, {}, true);
        s.window().mouseUp(c.left() + 2, c.top() + 2);
        // The tape's file is written at the next turn of the loop, as after a key.
        s.platform().loop().runPending();
    }
    std::string undoCaption(cli::Session& s) {
        // Menu enabling is refreshed before the lookup, so the caption and enabled state reflect
        // the current tape. A disabled item comes back prefixed with "(disabled) ", so one string
        // checks both.
        s.app().requestMenuEnabling();
        const platform::MenuItem* undo = s.app().menuBar().findItem("EditUndo");
        return undo->enabled() ? undo->caption() : "(disabled) " + undo->caption();
    }
};

TEST_P(ClearingTheTape, EmptiesTheFileToo) {
    // A saved tape from an earlier day. After the clear, none of it may survive, on screen or in
    // the file.
    write("Sun, Dec 6, 2026\n5:00:00 pm\n------------------\n9.0     +\n");
    auto s = start(kTuesday);
    s->run("2+1=");
    clearTape(*s);
    // Only the new start's stamp is left, in the tape and in the file.
    EXPECT_EQ(tape(*s), kTuesdayStamp);
    EXPECT_EQ(read(), kTuesdayStamp);
    s->run("4+");
    s.reset();
    // The reopened session shows the cleared file (Tuesday's stamp plus the 4.0 line), followed by
    // the new session's own stamp.
    EXPECT_EQ(tape(*start(kTuesday)), kTuesdayStamp + "4.0     +\n" + kTuesdayStamp);
}

// Undo puts back the tape and its file as they were, once, and says so in
// the menu; the next value line on the tape ends the chance.
TEST_P(ClearingTheTape, UndoRestoresTheTapeAndItsFileUntilTheNextCalculation) {
    write("Sun, Dec 6, 2026\n5:00:00 pm\n------------------\n9.0     +\n");
    auto s = start(kTuesday);
    EXPECT_EQ(undoCaption(*s), "(disabled) Undo");
    // The trailing C adds a separator, so `before` holds the whole session: the old file, the
    // stamp, the 2+1= block and the separator.
    s->run("2+1=C");
    const std::string before = tape(*s);
    ASSERT_EQ(read(), before);
    clearTape(*s);
    ASSERT_EQ(tape(*s), kTuesdayStamp);
    EXPECT_EQ(undoCaption(*s), "Undo Clear Tape");
    ASSERT_TRUE(s->run("{menu=EditUndo}"));
    EXPECT_EQ(tape(*s), before);
    EXPECT_EQ(read(), before);
    EXPECT_EQ(undoCaption(*s), "(disabled) Undo");
    // Lines after the undo reach the file after the restored ones.
    s->run("4+");
    EXPECT_EQ(read(), before + "4.0     +\n");

    // Second round: a value line typed after the clear ends the chance to undo it.
    clearTape(*s);
    s->run("5+");
    EXPECT_EQ(undoCaption(*s), "(disabled) Undo");
    // run() still reports success for the disabled Undo, but the tape keeps the cleared state plus
    // the 5.0 line, and the file matches it.
    ASSERT_TRUE(s->run("{menu=EditUndo}"));
    EXPECT_EQ(tape(*s), kTuesdayStamp + "5.0     +\n");
    EXPECT_EQ(read(), tape(*s));
    EXPECT_TRUE(s->platform().system().messages().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ways, ClearingTheTape, ::testing::Values(
    ClearCase{"OptionClear",     "{option+BBclear}"},
    ClearCase{"TapeClearButton", "{pbTapeClr}"},
    ClearCase{"EditMenu",        "{menu=EditClearTape}"},
    ClearCase{"TapeMenu",        "", "Tape1"},
    ClearCase{"ClearKeyMenu",    "", "BBclear"}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TapeFiles, KeepingOffRemovesTheFileAndOnTakesTheTapeAsItStands) {
    // With keeping off from the start, the old file is deleted rather than read. The tape shows
    // only the new stamp.
    write(kMondayStamp + "9.0     +\n");
    auto s = start(kTuesday, false);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(tape(*s), kTuesdayStamp);
    s->run("2+");
    EXPECT_FALSE(fs::exists(file));

    // Turning keeping on writes the whole current tape (the stamp and 2.0) before appending 3.0.
    s->window().setKeepTape(true);
    s->run("3+");
    EXPECT_EQ(read(), kTuesdayStamp + "2.0     +\n3.0     +\n");
    // Turning it off again deletes the file at once, while the on-screen tape keeps every line,
    // including 4.0 added afterwards.
    s->window().setKeepTape(false);
    EXPECT_FALSE(fs::exists(file));
    s->run("4+");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(tape(*s), kTuesdayStamp + "2.0     +\n3.0     +\n4.0     +\n");
}

TEST_F(TapeFiles, ALineCutByAKillIsDroppedAndTheFileGoesOnWhole) {
    // The file ends in a partial line with no newline. Loading drops that fragment and keeps the
    // complete lines before it.
    write(kMondayStamp + "2.0     +\n3'-6 1/");
    auto s = start(kTuesday);
    EXPECT_EQ(tape(*s), kMondayStamp + "2.0     +\n" + kTuesdayStamp);
    s->run("1+");
    // The next write rewrites the file without the fragment, with the new stamp and line after the
    // kept ones.
    EXPECT_EQ(read(), kMondayStamp + "2.0     +\n" + kTuesdayStamp + "1.0     +\n");
}

TEST_F(TapeFiles, TheNewestLinesUpToTheLimitAreShown) {
    std::string many;
    // Writes 100003 value lines, "0.0" through "100002.0".
    for (int i = 0; i < 100003; ++i) many += std::to_string(i) + ".0     +\n";
    write(many);
    auto s = start(kTuesday);
    const auto lines = s->tapeLines();
    ASSERT_EQ(lines.size(), 100000u + 3u);
    EXPECT_EQ(lines.front(), "3.0     +");
    EXPECT_EQ(lines[99999], "100002.0     +");
    EXPECT_EQ(lines[100000], "Tue, Dec 8, 2026");
}

TEST_F(TapeFiles, AFolderThatCannotBeWrittenGivesOneMessageAndTheCalculatorGoesOn) {
    write("a plain file where the folder should be");
    cli::SessionOptions o;
    o.now = kTuesday;
    // The tape path sits under tape.txt, which is a plain file, so its folder can never be created
    // or written.
    o.tapeFile = file / "tape.txt";
    cli::Session s(o);
    s.run("2+1=");
    s.run("3'*4'=");
    EXPECT_EQ(s.displayLine(false), "12.0' sq");
    // Calculation goes on with the tape on screen: three stamp lines, then four lines each for
    // 2+1= and 3'*4'= (two operands, the result, a blank).
    EXPECT_EQ(s.tapeLines().size(), 3u + 4u + 4u);
    const auto& messages = s.platform().system().messages();
    // Several writes fail, but only the first produces a message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "The tape cannot be saved: " + (file / "tape.txt").string() + ": Not a directory");
    // Keeping stops for this run, but the saved preference stays on.
    EXPECT_FALSE(s.window().keepingTape());
    EXPECT_TRUE(s.window().keepTape());  // the preference itself is left alone
}

TEST_F(TapeFiles, AWriteFailingMidRunStopsKeepingWithOneMessage) {
    auto s = start(kTuesday);
    s->run("2+");
    // The file's place turns into a folder: the next write cannot reach it.
    fs::remove(file);
    fs::create_directory(file);
    // The Option-clear and the lines after it each need a write that now fails. The tape still
    // ends with the stamp's three lines, the four of 3+4=, and C's separator.
    s->run("{option+BBclear}");
    s->run("3+4=");
    s->run("C");
    EXPECT_EQ(s->displayLine(false), "");
    EXPECT_EQ(s->tapeLines().size(), 3u + 4u + 1u);
    ASSERT_EQ(s->platform().system().messages().size(), 1u);
    EXPECT_TRUE(s->platform().system().messages()[0].starts_with("The tape cannot be saved: "));
}

// A window built straight on the headless host, with no session. Its tape file is tape.txt in the
// host's data folder.
TEST(TapeDataFolder, TheTapeIsKeptInTheDataFolder) {
    const fs::path dir =
        fs::temp_directory_path() / ("tavrel-tape-data-folder-" + std::to_string(::getpid()));
    // The data folder is removed first, so the nested share/tavrel folders exist afterwards only
    // if the window makes them.
    fs::remove_all(dir);
    {
        platform::headless::HeadlessPlatform host(
            {.dataFolder = dir / "share" / "tavrel", .start = kMonday});
        platform::Application app(host);
        auto win = app.makeWindow<ui::calcWin>();
        EXPECT_EQ(win->tapeFile(), dir / "share" / "tavrel" / "tape.txt");
        // Puts 7 in the display and pushes "+", the same step as typing 7+.
        win->displayField.setText("7");
        win->PBpush("+");
    }
    // Read only after the block has destroyed the window, application and host.
    std::ifstream in(dir / "share" / "tavrel" / "tape.txt", std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(kept, kMondayStamp + "7.0     +\n");
    fs::remove_all(dir);
}

// RFC 4180 fields: quoted fields may hold commas and doubled quotes.
std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
    // Drops the three-byte prefix that the saved CSV is checked for at its start.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // True between an opening quote and its closing quote. Commas and newlines seen in this state
    // are field data.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes yields one quote and skips the second. For example,
            // a,"b""c" parses to the fields a and b"c.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            // A newline ends both the field and the row. Rows are only stored here, so the last
            // row must end with a newline.
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    // These are non-fatal checks: the rows parsed so far are still returned for comparison.
    EXPECT_FALSE(quoted) << "unterminated quoted field";
    EXPECT_TRUE(field.empty() && row.empty()) << "last row not ended";
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

TEST_F(TapeFiles, SaveTapeAsCsvReadsBackRowByRow) {
    auto s = start(kTuesday);
    // 3'6 1/2" is 3 + 6.5/12 feet, which the number column gives as 3.5416666667 with unit ft.
    s->run("3'6 1/2+2'=");  // feet and inches
    s->run("C");
    s->run("2.5M*3M=");  // metric, an area
    s->run("5-8=");      // a negative result
    s->run("5\\0=");     // a division by zero: an error line
    // The save dialog will answer this path. The uppercase .CSV name still produces CSV, as the
    // header check shows.
    s->platform().desktop().answerSaveFile(dir / "take-off.CSV");
    ASSERT_TRUE(s->window().saveTapeAs());
    const std::string csv = read(dir / "take-off.CSV");
    EXPECT_TRUE(
        csv.starts_with("\xEF\xBB\xBF"
                        "date,time,value,tag,number,unit,note\n"));
    const std::string d = "2026-12-08", t = "13:40:05";
    // One row per value line, all under Tuesday's stamp, with the date as 2026-12-08 and the time
    // in 24 hours. Stamp, separator and blank lines give no rows. Division by zero leaves an empty
    // "=" row and an "error" result.
    const Rows expected = {
        {"date", "time", "value", "tag", "number", "unit", "note"},
        {d, t, "3'-6 1/2\"", "+", "3.5416666667", "ft", ""},
        {d, t, "2.0'", "=", "2.0", "ft", ""},
        {d, t, "5'-6 1/2\"", "\u25CA", "5.5416666667", "ft", ""},
        {d, t, "2.5M", "*", "2.5", "m", ""},
        {d, t, "3.0M", "=", "3.0", "m", ""},
        {d, t, "7.5M sq", "\u25CA", "7.5", "m2", ""},
        {d, t, "5.0", "-", "5.0", "", ""},
        {d, t, "8.0", "=", "8.0", "", ""},
        {d, t, "-3.0", "\u25CA", "-3.0", "", ""},
        {d, t, "5.0", "\\", "5.0", "", ""},
        {d, t, "", "=", "", "", ""},
        {d, t, "error", "\u25CA", "", "", ""},
    };
    EXPECT_EQ(parseCsv(csv), expected);
    // Fields holding a quote or a comma are quoted, quotes doubled.
    EXPECT_NE(csv.find("2026-12-08,13:40:05,\"3'-6 1/2\"\"\",+,"), std::string::npos);
}

TEST_F(TapeFiles, CsvRowsTakeTheStampAboveThemAndADecimalComma) {
    // Monday's saved line comes before Tuesday's session, so its row takes Monday's stamp.
    write(kMondayStamp + "2.0     +\n");
    cli::SessionOptions o;
    o.now = kTuesday;
    o.tapeFile = file;
    o.decimalSeparator = U',';
    cli::Session s(o);
    // 1.5' + 3" is 1.5 + 0.25 = 1.75'. The value column uses the comma separator, while the number
    // column keeps a point. The inch operand stays 3.0 with unit in.
    s.run("1.5'+3\"=");
    const Rows expected = {
        {"date", "time", "value", "tag", "number", "unit", "note"},
        {"2026-12-07", "08:15:00", "2.0", "+", "2.0", "", ""},
        {"2026-12-08", "13:40:05", "1,5'", "+", "1.5", "ft", ""},
        {"2026-12-08", "13:40:05", "3,0\"", "=", "3.0", "in", ""},
        {"2026-12-08", "13:40:05", "1,75'", "\u25CA", "1.75", "ft", ""},
    };
    // tapeCsv() gives the CSV text without going through the save dialog.
    EXPECT_EQ(parseCsv(s.tapeCsv()), expected);
}

TEST_F(TapeFiles, SaveTapeAsPlainTextCancelAndFailure) {
    auto s = start(kTuesday);
    s->run("2+1=");
    auto& desktop = s->platform().desktop();
    desktop.answerSaveFile(dir / "tape copy.txt");
    ASSERT_TRUE(s->window().saveTapeAs());
    // The plain-text copy is exactly the on-screen tape in file form. The dialog suggested
    // "Tape.txt".
    EXPECT_EQ(read(dir / "tape copy.txt"), tape(*s));
    EXPECT_EQ(desktop.shownSaveDialogs().back().suggestedName, "Tape.txt");

    // A nullopt answer is a cancelled dialog: saveTapeAs returns false and shows no message.
    desktop.answerSaveFile(std::nullopt);
    EXPECT_FALSE(s->window().saveTapeAs());
    EXPECT_TRUE(s->platform().system().messages().empty());

    // A path in a folder that does not exist fails the save with one message.
    desktop.answerSaveFile(dir / "no such folder" / "tape.txt");
    EXPECT_FALSE(s->window().saveTapeAs());
    ASSERT_EQ(s->platform().system().messages().size(), 1u);
    EXPECT_TRUE(s->platform().system().messages()[0].starts_with("The tape cannot be saved: "));
}

}  // namespace
}  // namespace tavrel
