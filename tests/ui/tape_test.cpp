// The tape's interaction through the headless window: Option-clicks on every
// kind of line, keys typed into the tape, its context menu, Copy Tape, and
// printing in columns, read back from what the headless printer recorded.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "session.h"
#include "tavrel/platform/utf8.h"

namespace tavrel {
namespace {

namespace utf8 = platform::utf8;

// One of each kind of line the tape writes.
const std::vector<std::string> kLines{
    "Fri, Dec 11, 2026",   // 0 date
    "2:05:09 pm",          // 1 time
    "------------------",  // 2 separator
    "3.5'     +",          // 3 operand
    "2.0'     =",          // 4 operand of "="
    "5.5'     \u25CA",     // 5 result
    "",                    // 6 empty
    "9\" in 12\"  ptch",   // 7 pitch in inches
    "45.0\u00B0  ptch",    // 8 pitch in degrees
    "     \u25CA",         // 9 empty value
    "20'-6 1/2\"     =",   // 10 a value with a space in it
    "-5.25     +",         // 11 negative
    "3.0   x^2",           // 12 function
};

// Ends every line, including the last, with a carriage return, as the tape area's text is checked
// to be after a click.
std::string tapeText() {
    std::string t;
    for (const auto& l : kLines) t += l + '\r';
    return t;
}

// The two ways to take a value back: an Option-click, and a plain double
// click for desktops whose window manager keeps Alt-click for itself.
enum class Reenter { OptionClick, DoubleClick };

// Option-clicks (or double-clicks) the character `column` of tape line `line` (both from 0).
bool optionClick(cli::Session& s, std::size_t line, std::size_t column,
                 Reenter way = Reenter::OptionClick) {
    // Scrolls toward the line, then measures from the scroll position actually reached, in case
    // the scroll was limited.
    auto& tape = s.window().tapeArea;
    tape.setScrollPosition(static_cast<long long>(line));
    const int lh = platform::metrics::lineHeight(tape.textSize());
    const int cw = platform::metrics::charWidth(tape.textSize());
    const int chars = static_cast<int>(utf8::length(kLines[line]));
    // Tape lines are right-aligned, so a line starts at width − chars·cw. Column c adds c·cw, and
    // +1 lands inside the character. With cw = 6, column 2 of a 10-character line is at width − 60
    // + 12 + 1.
    const int x = tape.width() - chars * cw + static_cast<int>(column) * cw + 1;
    const int y = static_cast<int>(line - tape.scrollPosition()) * lh + lh / 2;
    if (way == Reenter::DoubleClick) {
        // The first press of the pair is a plain click; the second re-enters.
        tape.mouseDownByUser(x, y);
        tape.mouseUpByUser(x, y);
        // doubleClick takes window coordinates, so the tape's offset is added. The mouse calls
        // before it take tape-local ones.
        return s.window().doubleClick(tape.left() + x, tape.top() + y);
    }
    return tape.mouseDownByUser(x, y, platform::Modifiers::withOption());
}

struct OptionClickCase {
    const char* name;
    std::size_t line;
    // An empty string is a real value: the click enters nothing, yet it counts as handled.
    std::optional<std::string> value;  // none: the click does nothing
};

void PrintTo(const OptionClickCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionClick : public ::testing::TestWithParam<OptionClickCase> {
  protected:
    // Typing 77 first gives the display an entry. The tape text is then replaced by one line of
    // each kind.
    void SetUp() override {
        ASSERT_TRUE(s.run("77"));
        s.window().tapeArea.setText(tapeText());
    }
    cli::Session s;
};

// Every character of a value line enters the value, except the padding spaces.
TEST_P(OptionClick, OnEachCharacterOfTheLine) {
    const std::string& line = kLines[GetParam().line];
    const std::size_t n = utf8::length(line);
    // The value ends at the first double space, measured in characters because ° and ◊ take
    // several bytes. In "3.5'     +" the value ends at column 4, so columns 4–8 are padding while
    // the "+" at 9 still enters 3.5'. The single space in "20'-6 1/2\"" is inside the value.
    const std::size_t valueEnd =
        line.find("  ") == std::string::npos ? n : utf8::length(line.substr(0, line.find("  ")));
    for (Reenter way : {Reenter::OptionClick, Reenter::DoubleClick})
        for (std::size_t col = 0; col < std::max<std::size_t>(n, 1); ++col) {
            SCOPED_TRACE("column " + std::to_string(col) +
                         (way == Reenter::DoubleClick ? " by double click" : " by Option-click"));
            // Each pass starts from the same display and entry state, so one click's result cannot
            // carry into the next.
            s.window().displayField.setText("77");
            s.window().calculator().markEntryStarted();
            const bool padding = col >= valueEnd && utf8::substr(line, col, 1) == " ";
            const bool enters = GetParam().value && !padding;
            const bool handled = optionClick(s, GetParam().line, col, way);
            if (enters) {
                EXPECT_TRUE(handled);
                EXPECT_EQ(s.window().displayField.text(), *GetParam().value);
                EXPECT_EQ(s.window().tapeArea.selectedText(), *GetParam().value);
                EXPECT_EQ(s.window().focus(), &s.window().displayField);
                EXPECT_FALSE(s.window().calculator().resultShown());  // left as it was
            } else {
                EXPECT_EQ(s.window().displayField.text(), "77");
            }
            // Whatever the click does, the tape's text is left unchanged.
            EXPECT_EQ(s.window().tapeArea.text(), tapeText());
        }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, OptionClick,
    ::testing::Values(
        OptionClickCase{"Date", 0, std::nullopt},
        OptionClickCase{"Time", 1, std::nullopt},
        OptionClickCase{"Separator", 2, std::nullopt},
        OptionClickCase{"Operand", 3, "3.5'"},
        OptionClickCase{"OperandOfEquals", 4, "2.0'"},
        OptionClickCase{"ResultWithoutItsMark", 5, "5.5'"},
        OptionClickCase{"EmptyLine", 6, std::nullopt},
        OptionClickCase{"PitchInInches", 7, "9\" in 12\""},
        OptionClickCase{"PitchInDegrees", 8, "45.0\u00B0"},
        OptionClickCase{"EmptyValue", 9, ""},
        OptionClickCase{"ValueWithASpace", 10, "20'-6 1/2\""},
        OptionClickCase{"Negative", 11, "-5.25"},
        OptionClickCase{"FunctionLine", 12, "3.0"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct ReentryCase {
    const char* name;
    const char* keys;
    const char* display;
};

void PrintTo(const ReentryCase& c, std::ostream* os) {
    *os << c.name;
}

class Reentry : public ::testing::TestWithParam<ReentryCase> {};

// In the keys, {tape=N} takes the value from tape line N, counting from 1; 4 is the first operand
// line. For example, "3.5'+2'=C2'+{tape=4}=" takes 3.5' as the operand of 2'+ and ends on 5.5'.
TEST_P(Reentry, EndsOnDisplay) {
    cli::Session s;
    std::string error;
    // run() reports why the keys failed through `error`, which appears in the failure message.
    ASSERT_TRUE(s.run(GetParam().keys, &error)) << error;
    EXPECT_EQ(s.window().displayField.text(), GetParam().display);
}

// Tape lines from 1: date, time, separator, then the steps.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sequences, Reentry,
    ::testing::Values(
        ReentryCase{"AfterEqualsStartsACleanCalculation", "5+6={tape=4}=", "5.0"},
        ReentryCase{"AsTheOperandOfAPendingStep", "3.5'+2'=C2'+{tape=4}=", "5.5'"},
        ReentryCase{"NextKeypadKeyReplacesIt", "3.5'+2'=C2'+{tape=4}1", "1"},
        ReentryCase{"DuringAnEntryTheNextKeyGoesOn", "3.5'+2'=C2{tape=4}1", "3.5'1"},
        ReentryCase{"StampLineDoesNothing", "12{tape=1}{tape=2}{tape=3}", "12"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Tab and Shift+Tab go round the window's two stops, the display and the
// tape; a hidden tape leaves the display the only one.
TEST(TapeKeys, TabGoesRoundDisplayAndTapeOtherKeysGoToTheCalculator) {
    cli::Session s;
    auto& w = s.window();
    // Both Tab and Shift+Tab must toggle between the two stops, since there are only two.
    for (platform::Modifiers m : {platform::Modifiers::none(), platform::Modifiers::withShift()}) {
        w.displayField.setFocus();
        EXPECT_TRUE(w.typeKey(platform::KeyEvent::ofCode(platform::keys::Tab, m)));
        EXPECT_EQ(w.focus(), &w.tapeArea);
        EXPECT_TRUE(w.typeKey(platform::KeyEvent::ofCode(platform::keys::Tab, m)));
        EXPECT_EQ(w.focus(), &w.displayField);
    }
    // With the tape hidden, Tab leaves focus on the display.
    w.tapeArea.setVisible(false);
    EXPECT_TRUE(w.typeKey(platform::KeyEvent::ofCode(platform::keys::Tab)));
    EXPECT_EQ(w.focus(), &w.displayField);
    w.tapeArea.setVisible(true);
    w.tapeArea.setFocus();
    // Text typed while the tape has focus goes to the calculator: 7+ shows 7.0, and focus returns
    // to the display.
    w.typeText("7+");
    EXPECT_EQ(w.focus(), &w.displayField);
    EXPECT_EQ(w.displayField.text(), "7.0");
}

TEST(TapeClicks, PlainClickBringsTheProgramForwardAndPlacesTheCaret) {
    cli::Session s;
    auto& tape = s.window().tapeArea;
    const int fronts = s.platform().desktop().frontRequests();
    // A click near the tape's top-right, where right-aligned text sits, without the Option key.
    EXPECT_TRUE(tape.mouseDownByUser(tape.width() - 2, 2));
    EXPECT_EQ(s.window().focus(), &tape);
    EXPECT_GT(s.platform().desktop().frontRequests(), fronts);
    EXPECT_EQ(s.window().displayField.text(), "");
}

struct TapeMenu : ::testing::Test {
    cli::Session s;
    // 2+1= leaves the tape with the stamp and four more lines, so there is text for the menu's
    // items to act on.
    void SetUp() override { ASSERT_TRUE(s.run("2+1=")); }
    void rightClickTape(std::optional<std::string> row) {
        // The popup answer is set before the contextual click (the trailing true) opens the menu.
        // nullopt picks no item.
        s.platform().desktop().answerPopup(std::move(row));
        s.window().tapeArea.mouseDownByUser(5, 5, {}, true);
    }
};

TEST_F(TapeMenu, ShowsUseThisValueAndItsFiveRows) {
    rightClickTape(std::nullopt);
    ASSERT_EQ(s.platform().desktop().shownPopups().size(), 1u);
    // "-" entries are separators.
    EXPECT_EQ(s.platform().desktop().shownPopups()[0],
              (std::vector<std::string>{"Use This Value", "Edit Value\u2026", "Note\u2026", "-",
                                        "Help", "-", "Clear Tape", "Copy Tape", "Print Tape"}));
}

// The line under the contextual click is the one taken; a line without a
// value beeps and leaves the display alone.
TEST_F(TapeMenu, UseThisValueTakesTheLineUnderTheClick) {
    auto& tape = s.window().tapeArea;
    tape.setText(tapeText());
    tape.setScrollPosition(0);
    const int lh = platform::metrics::lineHeight(tape.textSize());
    // Row 3 with scroll 0 is at y = 3·lh + lh/2. The x uses the same right-aligned position as
    // optionClick.
    const int row = 3;  // "3.5'     +"
    s.platform().desktop().answerPopup("Use This Value");
    const int chars = static_cast<int>(utf8::length(kLines[row]));
    tape.mouseDownByUser(tape.width() - chars * platform::metrics::charWidth(tape.textSize()) + 1,
                         row * lh + lh / 2, {}, true);
    EXPECT_EQ(s.window().displayField.text(), "3.5'");
    EXPECT_EQ(s.window().focus(), &s.window().displayField);

    s.window().displayField.setText("77");
    const int beeps = s.beeps();
    s.platform().desktop().answerPopup("Use This Value");
    // Row 2 is the separator, which has no value to take.
    tape.mouseDownByUser(5, 2 * lh + lh / 2, {}, true);  // the separator
    EXPECT_EQ(s.window().displayField.text(), "77");
    EXPECT_EQ(s.beeps(), beeps + 1);
}

TEST_F(TapeMenu, CopyTapeTakesTheSelectionOrElseTheWholeTape) {
    rightClickTape("Copy Tape");
    EXPECT_EQ(s.platform().clipboard().text(), s.window().tapeArea.text());
    // With the first three characters selected, only they are copied.
    s.window().tapeArea.setSelection(0, 3);
    rightClickTape("Copy Tape");
    EXPECT_EQ(s.platform().clipboard().text(), s.window().tapeArea.text().substr(0, 3));
}

TEST_F(TapeMenu, ClearTapeStartsItAgainAndFocusesTheDisplay) {
    rightClickTape("Clear Tape");
    // Three lines remain: the stamp alone.
    EXPECT_EQ(s.tapeLines().size(), 3u);
    EXPECT_EQ(s.window().focus(), &s.window().displayField);
    EXPECT_EQ(s.window().displayField.text(), "3.0");  // the calculation is untouched
}

TEST_F(TapeMenu, HelpRunsTheHookAndPrintTapePrints) {
    int help = 0;
    s.window().showHelp = [&help] { ++help; };
    rightClickTape("Help");
    EXPECT_EQ(help, 1);
    rightClickTape("Print Tape");
    EXPECT_EQ(s.platform().printing().jobs().size(), 1u);
}

TEST(TapeCopy, OfAnEmptyTapeIsTheEmptyText) {
    cli::Session s;
    // "old" must be replaced by the empty text, not left on the clipboard.
    s.platform().clipboard().setText("old");
    s.window().tapeArea.clear();
    s.window().copyTape();
    EXPECT_EQ(s.platform().clipboard().text(), "");
}

struct PrintCase {
    const char* name;
    int printableWidth;
    int printableHeight;
    int lines;
    // The number of columns expected on each page, in order.
    std::vector<int> columnsPerPage;
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintLayout : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintLayout, ColumnsOfOneHundredFiftyPointsEighteenApart) {
    cli::Session s;
    std::string text;
    for (int i = 1; i <= GetParam().lines; ++i) text += std::to_string(i) + ".0     +\r";
    s.window().tapeArea.setText(text);
    platform::PageSetup setup;
    setup.printableWidth = GetParam().printableWidth;
    setup.printableHeight = GetParam().printableHeight;
    s.platform().printing().setPageSetupAnswer(true, setup);
    s.window().pageSetup();
    s.window().printTape();

    ASSERT_EQ(s.platform().printing().jobs().size(), 1u);
    const auto& job = s.platform().printing().jobs()[0];
    EXPECT_EQ(job.setup, setup);
    std::vector<int> columnsPerPage;
    int printed = 0;
    // Printing uses size 9. The line height here decides how many lines fill a column.
    const int lh = platform::metrics::lineHeight(9);
    for (const auto& page : job.pages) {
        std::map<int, int> linesInColumn;
        for (const auto& op : page) {
            ASSERT_EQ(op.kind, platform::DrawKind::Text);
            // Columns start every 168 points (150 wide plus an 18-point gap), so x/168 gives the
            // column.
            const int column = op.x / 168;
            EXPECT_EQ(op.x + op.width, column * 168 + 150) << op.text;  // right-aligned
            EXPECT_LE(op.y, GetParam().printableHeight);
            EXPECT_EQ(op.style.size, 9);
            ++linesInColumn[column];
            ++printed;
        }
        columnsPerPage.push_back(static_cast<int>(linesInColumn.size()));
        // Every column but the last is as tall as the printable area.
        for (auto it = linesInColumn.begin(); it != linesInColumn.end(); ++it) {
            // The last column of the last page may be short. Every other column holds
            // printableHeight/lh lines.
            if (std::next(it) != linesInColumn.end() || &page != &job.pages.back()) {
                EXPECT_EQ(it->second, GetParam().printableHeight / lh);
            }
        }
    }
    // At 756 points high a column holds 63 lines. 552 wide fits columns at 0, 168 and 336 (336 +
    // 150 ≤ 552), so 200 lines give pages of 189 and 11: {3, 1}. A printable area narrower than
    // 168 still gets one column per page. At 120 high, 10 lines per column fill exactly one page
    // with no empty second page.
    EXPECT_EQ(columnsPerPage, GetParam().columnsPerPage);
    EXPECT_EQ(printed, GetParam().lines);
}

// Monaco 9 lines are 12 points high here: 63 to a column of 756 points.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pages, PrintLayout,
    ::testing::Values(
        PrintCase{"ThreeColumnsAt552", 552, 756, 200, {3, 1}},
        PrintCase{"ExactlyOneColumnAt168", 168, 756, 70, {1, 1}},
        PrintCase{"OneColumnPerPageBelow168", 100, 756, 130, {1, 1, 1}},
        PrintCase{"ShortTapeOnePage", 552, 756, 10, {1}},
        PrintCase{"FullPageThenNone", 552, 120, 30, {3}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Printing, RightAlignsTheTapesParagraphsAndKeepsTheSelection) {
    cli::Session s;
    ASSERT_TRUE(s.run("2+1="));
    // The selection runs from character 2 for 5 characters, and must come through printing
    // unchanged.
    s.window().tapeArea.setSelection(2, 5);
    s.window().printTape();
    EXPECT_EQ(s.window().tapeArea.selStart(), 2u);
    EXPECT_EQ(s.window().tapeArea.selLength(), 5u);
    const platform::StyledText styled = s.window().tapeArea.styledText();
    ASSERT_GT(styled.paragraphCount(), 1u);
    // Every paragraph of the tape is right-aligned, as the printed columns are.
    for (auto a : styled.paragraphAlignments()) EXPECT_EQ(a, platform::Alignment::Right);
}

TEST(Printing, CancelledPrintDialogPrintsNothing) {
    cli::Session s;
    s.platform().printing().setPrintAnswer(false);
    s.window().printTape();
    EXPECT_EQ(s.platform().printing().printDialogs(), 1);
    EXPECT_TRUE(s.platform().printing().jobs().empty());
    // Cancelling the print dialog leaves the page setup at its defaults.
    EXPECT_EQ(s.window().pageSetupInUse(), platform::PageSetup{});
}

TEST(Printing, CancelledPageSetupKeepsTheDefaults) {
    cli::Session s;
    platform::PageSetup narrow;
    narrow.printableWidth = 300;
    // The answer carries a narrow setup but reports a cancel, so the setup must not be taken.
    s.platform().printing().setPageSetupAnswer(false, narrow);
    s.window().pageSetup();
    EXPECT_EQ(s.window().pageSetupInUse(), platform::PageSetup{});
}

TEST(Printing, MenuAndContextMenuPrintWithTheChosenSetup) {
    cli::Session s;
    platform::PageSetup chosen;
    chosen.printableWidth = 400;
    chosen.printableHeight = 500;
    s.platform().printing().setPageSetupAnswer(true, chosen);
    s.window().pageSetup();
    s.window().printTape();
    // The second print comes from the tape's context menu. Both jobs must use the setup chosen
    // once.
    s.platform().desktop().answerPopup("Print Tape");
    s.window().tapeArea.mouseDownByUser(5, 5, {}, true);
    const auto& jobs = s.platform().printing().jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].setup, chosen);
    EXPECT_EQ(jobs[1].setup, chosen);
}

}  // namespace
}  // namespace tavrel
