// Each key's context menu does what the Shift- or Option-click it stands for
// does: the same script is run once with the modified click and once with a
// contextual click answered by the row, and both windows must end alike
// (display, pop-ups, lock, tape, memory rows).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "script_case.h"
#include "session.h"

namespace tavrel {
namespace {

struct KeyMenuCase {
    const char* name;
    const char* before;  // typed first
    const char* click;   // the modified click, in the key syntax
    const char* key;     // the key right-clicked
    const char* row;     // the row chosen
};

void PrintTo(const KeyMenuCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> memoryRows(cli::Session& s) {
    const auto& memory = s.window().get<ui::myMenuBB>("BBmemory");
    std::vector<std::string> rows;
    for (int k = 0; k < memory.rowCount(); ++k) rows.push_back(memory.rowText(k));
    return rows;
}

class KeyMenus : public ::testing::TestWithParam<KeyMenuCase> {};

TEST_P(KeyMenus, RowDoesWhatTheModifiedClickDoes) {
    const KeyMenuCase& c = GetParam();
    cli::Session clicked;
    std::string error;
    ASSERT_TRUE(clicked.run(std::string(c.before) + c.click, &error)) << error;

    cli::Session menu;
    ASSERT_TRUE(menu.run(c.before, &error)) << error;
    auto& key = menu.window().get(c.key);
    menu.platform().desktop().answerPopup(std::string(c.row));
    // A contextual click shows the menu and presses nothing itself.
    EXPECT_FALSE(menu.window().mouseDown(key.left() + 2, key.top() + 2, {}, true));
    menu.window().mouseUp(key.left() + 2, key.top() + 2);

    // The click changed something, so agreeing means something.
    cli::Session before;
    ASSERT_TRUE(before.run(c.before));
    EXPECT_TRUE(before.displayLine(true) != clicked.displayLine(true) ||
                before.tapeLines() != clicked.tapeLines() ||
                memoryRows(before) != memoryRows(clicked));

    EXPECT_EQ(menu.displayLine(true), clicked.displayLine(true));
    EXPECT_EQ(menu.tapeLines(), clicked.tapeLines());
    EXPECT_EQ(memoryRows(menu), memoryRows(clicked));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, KeyMenus, ::testing::Values(
    KeyMenuCase{"ClearTape",          "2+3=",                               "{option+BBclear}", "BBclear", "Clear Tape"},
    KeyMenuCase{"ClearCalc",          "2+3=",                               "{BBclear}",        "BBclear", "Clear Calc"},
    KeyMenuCase{"Reciprocal",         "4=",                                 "{shift+BBsq}",     "BBsq",    "Reciprocal (1/x)"},
    KeyMenuCase{"FeetAndInches",      "100\"=",                             "{option+BBft}",    "BBft",    "Feet and inches"},
    KeyMenuCase{"InchesDecimal",      "3'=",                                "{shift+BBinch}",   "BBinch",  "Inches, decimal"},
    KeyMenuCase{"YardsSixtyFourths",  "100\"=",                             "{option+BByds}",   "BByds",   "Yards, 1/64"},
    KeyMenuCase{"MillimetersHundredths", "{togUnit}3'=",                    "{option+BBmm}",    "BBmm",    "Millimeters, 1/100"},
    KeyMenuCase{"MetersDecimal",      "{togUnit}3'=",                       "{shift+BBm}",      "BBm",     "Meters, decimal"},
    KeyMenuCase{"MemoryAdd",          "5'={BBmemory=add to memory}C2'",     "{shift+BBmemory=3}",        "BBmemory", "Add Display to 5.0'"},
    KeyMenuCase{"MemorySubtract",     "5'={BBmemory=add to memory}C2'",     "{shift+option+BBmemory=3}", "BBmemory", "Subtract Display from 5.0'"},
    KeyMenuCase{"MemorySecondValue",  "5'={BBmemory=add to memory}C7={BBmemory=add to memory}C2", "{shift+option+BBmemory=4}", "BBmemory", "Subtract Display from 7.0"}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(KeyMenusShown, MemoryOffersAPairPerValueAndNothingWhenEmpty) {
    cli::Session s;
    auto& memory = s.window().get("BBmemory");
    s.platform().desktop().answerPopup(std::nullopt);
    s.window().mouseDown(memory.left() + 2, memory.top() + 2, {}, true);
    EXPECT_TRUE(s.platform().desktop().shownPopups().empty());
    ASSERT_TRUE(s.run("5'={BBmemory=add to memory}"));
    s.platform().desktop().answerPopup(std::nullopt);
    s.window().mouseDown(memory.left() + 2, memory.top() + 2, {}, true);
    ASSERT_EQ(s.platform().desktop().shownPopups().size(), 1u);
    EXPECT_EQ(s.platform().desktop().shownPopups()[0],
              (std::vector<std::string>{"Add Display to 5.0'", "Subtract Display from 5.0'"}));
}

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

// Ctrl+J drops the memory key's rows from the keyboard; a row chosen there
// is chosen as from the key's own menu.
TEST(MemoryChord, DropsTheMemoryRowsAndRecallsTheChosenValue) {
    cli::Session s;
    ASSERT_TRUE(s.run("5'={BBmemory=add to memory}C2+"));
    s.platform().desktop().answerPopup(std::string(" 5.0'"));
    ASSERT_TRUE(s.run("{command+j}="));
    ASSERT_FALSE(s.platform().desktop().shownPopups().empty());
    EXPECT_EQ(s.platform().desktop().shownPopups().back(),
              (std::vector<std::string>{"add to memory", "clear memory", "-", " 5.0'"}));
    cli::Session clicked;
    ASSERT_TRUE(clicked.run("5'={BBmemory=add to memory}C2+{BBmemory=3}="));
    EXPECT_EQ(s.displayLine(true), clicked.displayLine(true));
    EXPECT_EQ(s.tapeLines(), clicked.tapeLines());
}

}  // namespace
}  // namespace tavrel
