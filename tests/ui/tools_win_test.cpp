// The Tools window, headless: built from the tool table, results as the
// user types, Tab between fields, Return records on the calculator's tape,
// a click on a result enters it into the calculator's display.
#include "ui/tools_win.h"

#include <gtest/gtest.h>

#include <set>

#include "session.h"

namespace tavrel {
namespace {

// Holds a session and the Tools window last opened by open().
struct ToolsWindow : ::testing::Test {
    cli::Session s;
    ui::toolsWin* win = nullptr;

    void open(std::string_view tool) {
        win = ui::openTool(s.app(), s.window(), tool);
        ASSERT_NE(win, nullptr);
    }
    // Types into a field as the user would: focus it, then key by key.
    void type(std::string_view field, std::string_view text) {
        platform::TextField& f = win->field(win->tool().name, field);
        f.setFocus();
        f.setSelection(0, f.length());
        win->typeText(text);
    }
    // Reads the result area of the tool now open. The tests expect it to be empty while an input
    // is bad.
    std::string shown(std::string_view result) const {
        return win->result(win->tool().name, result).text();
    }
    // Clicks the window where a result's line stands.
    void clickResult(std::string_view result, int line = 0) {
        const platform::TextArea& a = win->result(win->tool().name, result);
        const int lh = platform::metrics::lineHeight(a.textSize());
        EXPECT_TRUE(win->click(a.left() + 4, a.top() + line * lh + lh / 2));
    }
    // A tape line must match exactly, including the spacing between value and name.
    bool tapeHas(const std::string& line) const {
        for (const std::string& l : s.tapeLines())
            if (l == line) return true;
        return false;
    }
};

TEST_F(ToolsWindow, MenuRowsAreTheTitlesAndOpenTheSingleWindow) {
    const std::vector<std::string> rows = ui::toolsMenuRows();
    ASSERT_EQ(rows.size(), builder::tools().size());
    EXPECT_EQ(rows.front(), "Stairs");
    EXPECT_EQ(rows.back(), "Layout");
    // Row 0 is Stairs and row 9 is Crown. Both calls return the one window, which then shows only
    // the crown group.
    ui::toolsWin* first = ui::openToolRow(s.app(), s.window(), 0);
    ui::toolsWin* again = ui::openToolRow(s.app(), s.window(), 9);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->tool().name, "crown");
    EXPECT_EQ(again->title(), "Tools: Crown molding");
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(s.app().activeWindow(), again);
    EXPECT_FALSE(again->get("group_stairs").isShown());
    EXPECT_TRUE(again->get("group_crown").isShown());
    // There are eleven tools, rows 0 to 10, so row 11 opens nothing.
    EXPECT_EQ(ui::openToolRow(s.app(), s.window(), 11), nullptr);
}

// After a close, the next choice builds a fresh window. The 1000 typed before is gone, and the
// empty area field is reported again.
TEST_F(ToolsWindow, AClosedWindowIsMadeAgainOnTheNextChoice) {
    open("roof");
    type("area", "1000");
    ASSERT_TRUE(win->closeByUser());
    ui::toolsWin* again = ui::openTool(s.app(), s.window(), "roof");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isClosed());
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(again->field("roof", "area").text(), "");
    EXPECT_EQ(again->LBerror.text(), "area: missing");
}

TEST_F(ToolsWindow, ResultsFollowTheTypingAndStairsShowTheCodeCheck) {
    open("stairs");
    EXPECT_EQ(win->LBerror.text(), "rise: missing");
    EXPECT_FALSE(win->PBrecord.enabled());
    type("rise", "4'8\"");
    // The rise alone gives 7 risers from the default riser. The tread shows the default 10" until
    // a run is typed.
    EXPECT_EQ(shown("risers"), "7");  // the default riser, no run yet
    EXPECT_EQ(shown("tread"), "0'-10\"");
    type("run", "5'9\"");
    EXPECT_EQ(shown("tread"), "0'-11 1/2\"");
    EXPECT_EQ(shown("stringer"), "7'-0 1/16\"");
    // Worked example: 8" rise over an 11 1/2" tread gives atan(8 / 11.5), or 34.82°.
    EXPECT_EQ(shown("incline"), "34.82\u00B0");
    EXPECT_FALSE(win->LBerror.visible());
    EXPECT_TRUE(win->LBchecks.isShown());
    EXPECT_EQ(win->LBchecks.text(),
              "broken: riser 0'-8\" is over 0'-7 3/4\" (IRC R311.7.5.1)\r"
              "passed: tread 0'-11 1/2\" is at least 0'-10\" (IRC R311.7.5.2)\r"
              "passed: no nosing needed, tread 0'-11 1/2\" is at least 0'-11\" (IRC R311.7.5.3)\r"
              "passed: headroom 6'-8\" is at least 6'-8\" (IRC R311.7.2)\r"
              "no riser count complies with the run of 5'-9\"; the shortest run that does is "
              "5'-10\", with 8 risers of 0'-7\" and 7 treads of 0'-10\"");
    // Five lines, most longer than the window is wide: room for them wrapped.
    const int line = platform::metrics::lineHeight(win->LBchecks.textSize());
    // Five check lines, wrapped, need at least ten lines of height, and the record button must sit
    // below them.
    EXPECT_GE(win->LBchecks.height(), 10 * line);
    EXPECT_GE(win->PBrecord.top(), win->LBchecks.top() + win->LBchecks.height());
    // A metric rise turns the code and the defaults metric.
    type("run", "x");
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Backspace));
    type("rise", "2800m");
    EXPECT_EQ(shown("riser"), "175.0m");
    EXPECT_EQ(shown("tread"), "260.0m");
    // The first 24 characters run through "is ", which fixes the riser and its wording without
    // depending on the limit that follows.
    EXPECT_EQ(win->LBchecks.text().substr(0, 24), "passed: riser 175.0m is ");
    EXPECT_NE(win->LBchecks.text().find("(ADK 1.3, Table 1.1)"), std::string::npos);
    EXPECT_TRUE(win->PBrecord.enabled());
}

TEST_F(ToolsWindow, BadInputShowsItsLineAndNoNumber) {
    open("arc");
    type("span", "96");
    type("rise", "49");
    // Worked example: half of a 96 span is 48, so a rise of 49 is refused.
    EXPECT_EQ(win->LBerror.text(), "rise: is more than half the span: no arc fits");
    EXPECT_TRUE(win->LBerror.isShown());
    EXPECT_EQ(shown("radius"), "");
    EXPECT_FALSE(win->PBrecord.enabled());
    const auto before = s.tapeLines().size();
    // Return with a bad input adds no tape lines.
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Return));
    EXPECT_EQ(s.tapeLines().size(), before);  // nothing recorded
    type("rise", "12");
    // Worked example: radius = (span²/4 + rise²) / (2 × rise) = (2304 + 144) / 24 = 102", shown as
    // 8'-6".
    EXPECT_EQ(shown("radius"), "8'-6\"");
    EXPECT_FALSE(win->LBerror.visible());
}

// Tab goes through length, width and prec, then wraps back to length. Shift-Tab steps back from
// length to prec.
TEST_F(ToolsWindow, TabMovesBetweenFieldsAndShiftTabBack) {
    open("squareup");
    EXPECT_EQ(win->focus(), &win->field("squareup", "length"));
    win->typeText("30'");
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Tab));
    EXPECT_EQ(win->focus(), &win->field("squareup", "width"));
    win->typeText("20'");
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Tab));
    EXPECT_EQ(win->focus(), &win->field("squareup", "prec"));
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Tab));
    EXPECT_EQ(win->focus(), &win->field("squareup", "length"));  // round again
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Tab, platform::Modifiers::withShift()));
    EXPECT_EQ(win->focus(), &win->field("squareup", "prec"));
    EXPECT_EQ(win->field("squareup", "length").text(), "30'");  // Tab typed nothing
    // Worked example: √(30² + 20²) = √1300 = 36.0555 ft, which is 36' 0.667", shown to sixteenths
    // as 11/16.
    EXPECT_EQ(shown("diagonal"), "36'-0 11/16\"");
}

// The tape gets the title, then each input as typed followed by its name, then the results, the
// checks and a blank line.
TEST_F(ToolsWindow, ReturnRecordsTitleInputsResultsAndChecksOnTheTape) {
    open("stairs");
    type("rise", "4'8\"");
    type("run", "5'9\"");
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Return));
    const std::vector<std::string> lines = s.tapeLines();
    const std::vector<std::string> expected{
        "Stairs",
        "4'8\"  rise",
        "5'9\"   run",
        "7 1/2\"  riser",
        "10\"  tread",
        "6'8\"  headroom",
        "10\"  floor",
        "16  prec",  // the code is named by the check lines
        "7  risers",
        "0'-8\"  riser",
        "6  treads",
        "0'-11 1/2\"  tread",
        "7'-0 1/16\"  stringer",
        "34.82  incline",
        "10'-9 3/8\"  opening",
        "0'-0\"  overunder",
        "broken: riser 0'-8\" is over 0'-7 3/4\" (IRC R311.7.5.1)",
        "passed: tread 0'-11 1/2\" is at least 0'-10\" (IRC R311.7.5.2)",
        "passed: no nosing needed, tread 0'-11 1/2\" is at least "
        "0'-11\" (IRC R311.7.5.3)",
        "passed: headroom 6'-8\" is at least 6'-8\" (IRC R311.7.2)",
        "no riser count complies with the run of 5'-9\"; the "
        "shortest run that does is 5'-10\", with 8 risers of "
        "0'-7\" and 7 treads of 0'-10\"",
        ""};
    // The session may have tape lines from before, so only the last lines are compared.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - expected.size(), lines.end()), expected);
}

// The first length typed sets the unit, whatever field it went into.
TEST_F(ToolsWindow, FirstLengthTypedChoosesTheUnit) {
    open("layout");
    // The width is the first length typed, so it sets metric, and the 10' span is shown through
    // that unit.
    type("width", "40m");
    type("span", "10'");
    EXPECT_EQ(shown("gap"), "94.3m");
    type("width", "x");
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Backspace));
    // With the width cleared, the default width is used, and the result falls back to feet and
    // inches.
    EXPECT_EQ(shown("gap"), "0'-3 13/16\"");  // the default width, in feet and inches
}

// The layout's marks go onto the tape one per line, each readable as an entry.
TEST_F(ToolsWindow, LayoutRecordsEveryMark) {
    open("layout");
    type("span", "156");
    // A 156" span gives 28 marks, and Return writes one "centres" line for each.
    EXPECT_EQ(shown("count"), "28");
    EXPECT_EQ(shown("gap"), "0'-3 15/16\"");
    win->typeKey(platform::KeyEvent::ofCode(platform::keys::Return));
    EXPECT_TRUE(tapeHas("Layout"));
    EXPECT_TRUE(tapeHas("0'-4 11/16\"  centres"));
    EXPECT_TRUE(tapeHas("12'-7 5/16\"  centres"));
    EXPECT_TRUE(tapeHas("12'-6 9/16\"  edges"));
    std::size_t marks = 0;
    for (const std::string& l : s.tapeLines())
        if (l.size() > 9 && l.substr(l.size() - 9) == "  centres") ++marks;
    EXPECT_EQ(marks, 28u);
}

TEST_F(ToolsWindow, ClickOnAResultEntersItAndTheCalculationGoesOn) {
    open("squareup");
    type("length", "30'");
    type("width", "20'");
    // The click puts the diagonal into the main display, gives that display the focus and makes
    // the main window active, so "+1'=" builds on it.
    clickResult("diagonal");
    EXPECT_EQ(s.window().displayField.text(), "36'-0 11/16\"");
    EXPECT_EQ(s.window().focus(), &s.window().displayField);
    EXPECT_EQ(s.app().activeWindow(), &s.window());
    ASSERT_TRUE(s.run("+1'="));
    EXPECT_EQ(s.window().displayField.text(), "37'-0 11/16\"");
}

TEST_F(ToolsWindow, ClickOnAJackLineEntersThatJackAndAnAngleWithoutItsSign) {
    open("hip");
    type("pitch", "7");
    type("run", "20'5\"");
    type("prec", "64");
    clickResult("jacks", 1);
    EXPECT_EQ(s.window().displayField.text(), "20'-6 19/32\"");
    clickResult("angle");
    EXPECT_EQ(s.window().displayField.text(), "22.42");
}

// After 5+6= shows 11, a clicked result starts a new calculation, so "=" shows the increase alone.
TEST_F(ToolsWindow, AResultAfterEqualsStartsANewCalculation) {
    ASSERT_TRUE(s.run("5+6="));
    open("rakewall");
    type("pitch", "7");
    clickResult("increase");
    ASSERT_TRUE(s.run("="));
    EXPECT_EQ(s.window().displayField.text(), "0'-9 5/16\"");  // not 11 + the increase
}

TEST_F(ToolsWindow, EveryFieldAndResultHasItsOwnAccessibleName) {
    // Only stairs is opened, yet every tool's controls are looked up, so they must all exist in
    // the one window.
    open("stairs");
    for (const builder::ToolRow& t : builder::tools()) {
        std::set<std::string> names;
        for (const builder::FieldRow& f : t.fields) {
            const platform::TextField& c = win->field(t.name, f.name);
            EXPECT_EQ(c.caption(), f.title);
            EXPECT_FALSE(c.helpTag().empty());
            // Captions must be unique within a tool. Results get " (result)" added, so a field and
            // a result may share a title.
            EXPECT_TRUE(names.insert(c.caption()).second) << t.name << " " << f.name;
        }
        for (const builder::ResultRow& r : t.results) {
            const platform::TextArea& c = win->result(t.name, r.name);
            EXPECT_EQ(c.caption(), r.title);
            EXPECT_TRUE(c.readOnly());
            EXPECT_TRUE(names.insert(c.caption() + " (result)").second) << t.name << " " << r.name;
        }
    }
}

// The worked examples typed into the window.
struct WindowExample {
    std::string name;
    std::string tool;
    std::vector<std::pair<std::string, std::string>> typed;
    std::string result;
    std::string text;
};

// gtest uses this to print a parameter in failure messages, and only the example's name is
// printed.
void PrintTo(const WindowExample& e, std::ostream* os) {
    *os << e.name;
}

class ToolsWindowExamples : public ToolsWindow,
                            public ::testing::WithParamInterface<WindowExample> {};

// Each example must show no error line and exactly the expected result text.
TEST_P(ToolsWindowExamples, ShowThePublishedFigure) {
    open(GetParam().tool);
    for (const auto& [field, text] : GetParam().typed) type(field, text);
    EXPECT_EQ(win->LBerror.text(), "");
    // Worked examples: rafter, run 14' × √(1 + (7/12)²) = 16.208 ft, which is 16'-2 1/2".
    // Concrete, 48 × 26 × 1/3 = 416 ft³, and 416 / 27 = 15.41. Board feet, 1 × 10 × 10 / 12 =
    // 8.33, and 8.33 × .15 = 1.25.
    EXPECT_EQ(shown(GetParam().result), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Published, ToolsWindowExamples,
    ::testing::Values(
        WindowExample{"Rafter", "rafter", {{"pitch", "7"}, {"span", "28'"}}, "length", "16'-2 1/2\""},
        WindowExample{"HipJacksOneALine", "hip", {{"pitch", "7"}, {"run", "20'5\""}, {"prec", "64"}}, "hip", "31'-2 51/64\""},
        WindowExample{"Concrete", "concrete", {{"length", "48'"}, {"width", "26'"}, {"depth", "4"}}, "yards", "15.41y cu"},
        WindowExample{"BoardFeetCost", "boardfeet", {{"thickness", "1"}, {"width", "10"}, {"length", "10"}, {"price", ".15"}}, "cost", "1.25"},
        WindowExample{"RakeWall", "rakewall", {{"pitch", "7"}}, "increase", "0'-9 5/16\""},
        WindowExample{"Arc", "arc", {{"span", "96\""}, {"rise", "12\""}}, "radius", "8'-6\""},
        WindowExample{"CrownDefaults", "crown", {}, "miter", "31.62\u00B0"},
        WindowExample{"CrownDegreesTyped", "crown", {{"spring", "45\u00B0"}}, "bevel", "30.00\u00B0"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace tavrel
