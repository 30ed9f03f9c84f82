// The display's clipboard, drops and context menu through the headless
// window: what lands in the display and on the clipboard.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "session.h"
#include "tavrel/platform/contextual_menu.h"

namespace tavrel {
namespace {

struct PasteCase {
    const char* name;
    std::optional<std::string> clipboard;  // none: the clipboard holds no text
    const char* display;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, ReplacesTheDisplayWithTheCleanedText) {
    cli::Session s;
    ASSERT_TRUE(s.run("12"));
    if (GetParam().clipboard)
        s.platform().clipboard().setText(*GetParam().clipboard);
    else
        s.platform().clipboard().clear();
    // Surrounding tabs and line ends are dropped. Inside the text, "\r" and "\n" each become a
    // space, so "3'\r\n6\"" gets two spaces, and tabs become spaces too. Text of 256 characters is
    // refused and the display keeps "12", while no text or empty text empties the display.
    s.window().pasteCalc();
    EXPECT_EQ(s.window().displayField.text(), GetParam().display);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Limits, Paste,
    ::testing::Values(
        PasteCase{"SurroundingLineEndsAndTabsGo", "\t7'3 1/4\"\r\n", "7'3 1/4\""},
        PasteCase{"InnerLineEndsBecomeSpaces", "3'\r\n6\"", "3'  6\""},
        // Two cells are never joined into one number: the operator refuses them.
        PasteCase{"InnerTabsBecomeSpaces", "1234567890\t1234567890\t", "1234567890 1234567890"},
        PasteCase{"LongTextWhole", "123456789012345678901234.5'", "123456789012345678901234.5'"},
        PasteCase{"OverTheDisplayRefused", std::string(256, '1'), "12"},
        PasteCase{"NoTextEmptiesTheDisplay", std::nullopt, ""},
        PasteCase{"EmptyTextEmptiesTheDisplay", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Copy, TakesTheWholeDisplayWhateverIsSelected) {
    cli::Session s;
    ASSERT_TRUE(s.run("3'*4'="));
    // Selecting one character does not narrow the copy: 3' times 4' copies the whole "12.0' sq".
    s.window().displayField.setSelection(1, 2);
    s.window().copyCalc();
    EXPECT_EQ(s.platform().clipboard().text(), "12.0' sq");
}

TEST(PasteMark, PastedTextIsAnEntryTheNextOperatorReads) {
    cli::Session s;
    // The paste mark puts 7' in the display as an entry, so the 1 typed after it appends to it.
    ASSERT_TRUE(s.run("5={paste=7'}"));
    EXPECT_EQ(s.window().displayField.text(), "7'");
    ASSERT_TRUE(s.run("1"));  // an entry like a typed one: the next key goes on
    EXPECT_EQ(s.window().displayField.text(), "7'1");
    // After "=" and Clear, a pasted area is the next operand, division included.
    ASSERT_TRUE(s.run("C10'*12'={copy}C{paste}\\10'="));
    EXPECT_EQ(s.window().displayField.text(), "12.0'");
    EXPECT_EQ(s.beeps(), 0);
}

TEST(Drop, OnAResultStartsANewEntryAndInsertsOperatorsAsText) {
    cli::Session s;
    ASSERT_TRUE(s.run("5+3="));
    const auto tape = s.tapeLines();
    // Text dropped on a shown result replaces it verbatim: "+" stays text and is not pressed, the
    // tape gains no line, and nothing stays pending.
    s.window().displayField.dropTextByUser("2+1'");
    EXPECT_EQ(s.window().displayField.text(), "2+1'");
    EXPECT_EQ(s.tapeLines(), tape);
    EXPECT_TRUE(s.window().calculator().pendingOperator() ==
                Operator::None);  // the registers were cleared
}

// SetUp swaps the help and transparency handlers for recorders and leaves "8.0" in the display
// from 5+3=.
struct ContextMenu : ::testing::Test {
    cli::Session s;
    std::string helpShown;
    int transparency = 0;
    void SetUp() override {
        s.window().showHelp = [this] { helpShown = "help"; };
        s.window().toggleTransparency = [this] { ++transparency; };
        ASSERT_TRUE(s.run("5+3="));
    }
    // A contextual click on the display, answered with a row (none dismisses).
    bool rightClickDisplay(std::optional<std::string> row) {
        // The answer is queued before the click that shows the popup; true makes the click
        // contextual, and the offset of two pixels keeps it inside the display.
        s.platform().desktop().answerPopup(std::move(row));
        auto& d = s.window().displayField;
        return s.window().mouseDown(d.left() + 2, d.top() + 2, {}, true);
    }
};

TEST_F(ContextMenu, OpensOnTheDisplayWithItsFiveRows) {
    EXPECT_TRUE(rightClickDisplay(std::nullopt));
    // Dismissing still shows the menu once, with five rows counting "-", and leaves the display
    // unchanged.
    ASSERT_EQ(s.platform().desktop().shownPopups().size(), 1u);
    EXPECT_EQ(s.platform().desktop().shownPopups()[0],
              (std::vector<std::string>{"Help", "-", "Clear Calc", "Copy Calc", "Trans Calc"}));
    EXPECT_EQ(s.window().displayField.text(), "8.0");
}

TEST_F(ContextMenu, RowsDoTheirCommands) {
    rightClickDisplay("Copy Calc");
    EXPECT_EQ(s.platform().clipboard().text(), "8.0");
    rightClickDisplay("Help");
    EXPECT_EQ(helpShown, "help");
    rightClickDisplay("Trans Calc");
    EXPECT_EQ(transparency, 1);
    const std::size_t lines = s.tapeLines().size();
    // Clear Calc acts like the clear key: it empties the display and writes one separator line to
    // the tape.
    rightClickDisplay("Clear Calc");
    EXPECT_EQ(s.window().displayField.text(), "");
    EXPECT_EQ(s.tapeLines().size(), lines + 1);  // the clear key's separator
}

TEST_F(ContextMenu, OpensOnTheWindowBackground) {
    s.platform().desktop().answerPopup("Copy Calc");
    // A contextual click on the window background opens the same menu, and its Copy Calc row
    // copies "8.0".
    EXPECT_TRUE(s.window().mouseDown(2, 2, {}, true));
    EXPECT_EQ(s.platform().clipboard().text(), "8.0");
}

TEST_F(ContextMenu, PlainClickOnTheBackgroundFocusesTheTape) {
    const int fronts = s.platform().desktop().frontRequests();
    // A plain background click returns false, moves focus to the tape, asks the desktop to bring
    // the window to the front and shows no menu.
    EXPECT_FALSE(s.window().mouseDown(2, 2));
    EXPECT_EQ(s.window().focus(), &s.window().tapeArea);
    EXPECT_GT(s.platform().desktop().frontRequests(), fronts);
    EXPECT_TRUE(s.platform().desktop().shownPopups().empty());
}

TEST_F(ContextMenu, PlainClickOnTheDisplayPlacesTheCaret) {
    auto& d = s.window().displayField;
    // A plain click one pixel into the display focuses it and puts the caret at 0 without showing
    // a menu.
    s.window().click(d.left() + 1, d.top() + 2);
    EXPECT_EQ(s.window().focus(), &d);
    EXPECT_EQ(d.selStart(), 0u);
    EXPECT_TRUE(s.platform().desktop().shownPopups().empty());
}

}  // namespace
}  // namespace tavrel
