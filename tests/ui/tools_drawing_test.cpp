// The Tools window's drawing, headless: it follows the fields as they are
// typed, goes blank on a bad input, and is saved as SVG or PDF and printed
// at the scale chosen, with its title block; a place that cannot be written
// is told, never passed over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "session.h"
#include "ui/tools_win.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh session, a stairs Tools window and an empty scratch folder for the files
// it saves.
struct ToolsDrawing : ::testing::Test {
    cli::Session s;
    ui::toolsWin* win = nullptr;
    fs::path dir;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name go into the folder name so that two tests, or two
        // processes running the same test, write to different folders.
        dir = fs::temp_directory_path() /
              ("tavrel-tools-drawing-" + std::to_string(::getpid()) + "-" + info->name());
        // Clearing first removes anything left by an earlier run that stopped before TearDown.
        // Then the folder is made again, empty.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A fatal failure in SetUp keeps the test body from running, so the tests below can use
        // win without checking it.
        win = ui::openTool(s.app(), s.window(), "stairs");
        ASSERT_NE(win, nullptr);
    }
    void TearDown() override { fs::remove_all(dir); }

    void type(std::string_view field, std::string_view text) {
        platform::TextField& f = win->field(win->tool().name, field);
        f.setFocus();
        f.setSelection(0, f.length());
        win->typeText(text);
    }
    // Every text written on the drawing (labels, dimensions and notes).
    std::vector<std::string> texts() const {
        // Collects texts from labels and dimensions in item order, then from notes. Other kinds of
        // item are passed over.
        std::vector<std::string> found;
        const drawing::Figure& f = win->DRdrawing.figure();
        for (const drawing::Item& item : f.items) {
            if (const auto* l = std::get_if<drawing::Label>(&item)) found.push_back(l->text);
            if (const auto* d = std::get_if<drawing::Dimension>(&item)) found.push_back(d->text);
        }
        for (const drawing::Note& n : f.notes) found.push_back(n.text);
        return found;
    }
    // Needs an exact, whole-string match with one text on the drawing. A substring is not enough.
    bool written(const std::string& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The scale is found by its exact menu text, and the user's choice is made by that row's
    // index.
    void chooseScale(const std::string& row) {
        const auto& items = win->PMscale.items();
        const auto at = std::find(items.begin(), items.end(), row);
        // An ASSERT in a void helper only returns from the helper. A missing row fails the test,
        // no choice is made, and the calling test goes on.
        ASSERT_NE(at, items.end()) << row;
        win->PMscale.chooseByUser(static_cast<int>(at - items.begin()));
    }
    // Keeps the strings of Text draw operations in page order and drops every other kind of
    // operation.
    static std::vector<std::string> opTexts(const std::vector<platform::DrawOp>& ops) {
        std::vector<std::string> found;
        for (const platform::DrawOp& op : ops)
            if (op.kind == platform::DrawKind::Text) found.push_back(op.text);
        return found;
    }
};

TEST_F(ToolsDrawing, FollowsTheFieldsAndGoesBlankOnABadInput) {
    EXPECT_TRUE(win->DRdrawing.isShown());
    // With no rise typed there is no stair, so the figure is empty and saving is off.
    EXPECT_TRUE(win->DRdrawing.figure().items.empty()) << "nothing typed: no stair yet";
    EXPECT_FALSE(win->PBsaveDrawing.enabled());
    type("rise", "4'8\"");
    type("run", "5'9\"");
    // Worked example: a 5'9" run is 69", and 69" over 6 treads gives the 11 1/2" tread. The 4'8"
    // rise is 56", which is 7 risers of 8".
    EXPECT_TRUE(written("0'-11 1/2\"")) << "the tread, as the result shows it";
    EXPECT_TRUE(written("7 risers of 0'-8\", 6 treads of 0'-11 1/2\""));
    EXPECT_TRUE(win->PBsaveDrawing.enabled());
    EXPECT_TRUE(win->PBprintDrawing.enabled());
    // 6'6" is 78", and 78" over 6 treads is 13", shown as 1'-1". The old tread text must be gone,
    // so the figure is rebuilt rather than added to.
    type("run", "6'6\"");
    EXPECT_TRUE(written("1'-1\"")) << "redrawn as the run changes";
    EXPECT_FALSE(written("0'-11 1/2\""));
    // "6'x" does not parse, which empties the figure and turns off both buttons.
    type("run", "6'x");
    EXPECT_TRUE(win->DRdrawing.figure().items.empty());
    EXPECT_FALSE(win->PBsaveDrawing.enabled());
    EXPECT_FALSE(win->PBprintDrawing.enabled());
}

// Every tool gets one row. Crown types nothing, so its defaults alone must draw.
TEST_F(ToolsDrawing, EveryToolDrawsWithItsDefaultsOrAFewFields) {
    // clang-format off
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> rows{
        {"stairs",    {{"rise", "8'9\""}}},
        {"rafter",    {{"pitch", "6"}, {"run", "12'"}}},
        {"hip",       {{"pitch", "8"}, {"run", "8'"}}},
        {"squareup",  {{"length", "20'"}, {"width", "12'"}}},
        {"concrete",  {{"length", "20'"}, {"width", "10'"}, {"depth", "4"}}},
        {"boardfeet", {{"thickness", "2"}, {"width", "6"}, {"length", "8"}}},
        {"rakewall",  {{"pitch", "6"}}},
        {"roof",      {{"area", "1500"}, {"pitch", "6"}}},
        {"arc",       {{"span", "10'"}, {"rise", "2'"}}},
        {"crown",     {}},
        {"layout",    {{"span", "6'"}}},
    };
    // clang-format on
    ASSERT_EQ(rows.size(), builder::tools().size());
    for (const auto& [tool, fields] : rows) {
        SCOPED_TRACE(tool);
        // win is pointed at each tool in turn, so type() and the checks act on that tool's fields.
        win = ui::openTool(s.app(), s.window(), tool);
        for (const auto& [field, text] : fields) type(field, text);
        EXPECT_TRUE(win->evaluation().ok()) << win->evaluation().error;
        EXPECT_FALSE(win->DRdrawing.figure().items.empty());
        // Beside the fields, inside the window.
        EXPECT_GE(win->DRdrawing.left(),
                  win->field(tool, fields.empty() ? "spring" : fields[0].first).left());
        EXPECT_LE(win->DRdrawing.left() + win->DRdrawing.width(), win->width());
        EXPECT_LE(win->PBsaveDrawing.top() + win->PBsaveDrawing.height(), win->height());
    }
}

// Uses the same 4'8" by 5'9" stair as the first test, drawn at 1:20.
TEST_F(ToolsDrawing, SavedAsSvgAtTheScaleChosen) {
    type("rise", "4'8\"");
    type("run", "5'9\"");
    chooseScale("Scale 1:20");
    // The headless desktop answers the next save dialog with this path.
    s.platform().desktop().answerSaveFile(dir / "stair.svg");
    ASSERT_TRUE(win->saveDrawingAs());
    // The suggested name comes from the tool, "stairs", even though the user picked "stair.svg".
    EXPECT_EQ(s.platform().desktop().shownSaveDialogs().back().suggestedName, "stairs.svg");
    std::ifstream in(dir / "stair.svg");
    std::stringstream svg;
    svg << in.rdbuf();
    // A reverse search from position 0 can only match at 0, so this checks that the file starts
    // with the XML declaration.
    EXPECT_EQ(svg.str().rfind("<?xml", 0), 0u);
    // The > and < around the text make it match the content of a text element, not an attribute.
    EXPECT_NE(svg.str().find(">Scale 1:20<"), std::string::npos);
    EXPECT_NE(svg.str().find(">Stairs<"), std::string::npos) << "the title block's tool";
    EXPECT_NE(svg.str().find(">run = 5'9\"<"), std::string::npos) << "and its inputs";
    EXPECT_NE(svg.str().find("</svg>"), std::string::npos);
    EXPECT_TRUE(s.platform().system().messages().empty());
}

TEST_F(ToolsDrawing, SavedAsPdfByItsName) {
    type("rise", "8'9\"");
    type("run", "11'");
    chooseScale("Scale 1:20");
    // The extension is in capitals, yet the file still goes to the PDF printer, so the format is
    // chosen regardless of letter case.
    s.platform().desktop().answerSaveFile(dir / "stair.PDF");
    ASSERT_TRUE(win->saveDrawingAs());
    const auto& jobs = s.platform().printing().pdfJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].file, dir / "stair.PDF");
    // At 1:20 an 11' stair is some 170 mm of paper: on a letter page turned
    // (grown a little to hold its notes and title block at that scale).
    EXPECT_NEAR(jobs[0].width, 792, 1e-6);
    EXPECT_GE(jobs[0].height, 612);
    EXPECT_LT(jobs[0].height, 792);
    const auto t = opTexts(jobs[0].page);
    EXPECT_NE(std::find(t.begin(), t.end(), "Scale 1:20"), t.end());
    // Worked example: a rise of 8'9" is 105", and 105" over 14 risers gives the 7 1/2" riser
    // shown.
    EXPECT_NE(std::find(t.begin(), t.end(), "0'-7 1/2\""), t.end()) << "the riser's dimension";
    // Only the PDF job is produced; no SVG is written beside it.
    EXPECT_FALSE(fs::exists(dir / "stair.svg"));
}

TEST_F(ToolsDrawing, CancelAndFailureAreToldApart) {
    type("rise", "4'8\"");
    // No path in the answer is how a cancelled dialog is modelled.
    s.platform().desktop().answerSaveFile(std::nullopt);
    EXPECT_FALSE(win->saveDrawingAs());
    EXPECT_TRUE(s.platform().system().messages().empty()) << "a cancel is no failure";
    // The folder does not exist, so writing fails and one message is shown.
    s.platform().desktop().answerSaveFile(dir / "no such folder" / "stair.svg");
    EXPECT_FALSE(win->saveDrawingAs());
    ASSERT_EQ(s.platform().system().messages().size(), 1u);
    EXPECT_TRUE(s.platform().system().messages()[0].starts_with("The drawing cannot be saved: "));
    // The printing service is told to refuse the PDF, so that failure also adds a message, making
    // two in all.
    s.platform().printing().setPdfAnswer(false);
    s.platform().desktop().answerSaveFile(dir / "stair.pdf");
    EXPECT_FALSE(win->saveDrawingAs());
    EXPECT_EQ(s.platform().system().messages().size(), 2u);
}

TEST_F(ToolsDrawing, PrintedOnThePageAndFittedWhenTheScaleWillNotGo) {
    type("rise", "4'8\"");
    type("run", "5'9\"");
    chooseScale("Scale 1:50");
    win->printDrawing();
    // The first print at 1:50 is kept in the first job, before the scale changes.
    chooseScale("Scale 1:1");  // a stair at full size is no letter page
    win->printDrawing();
    const auto& jobs = s.platform().printing().jobs();
    ASSERT_EQ(jobs.size(), 2u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto first = opTexts(jobs[0].pages[0]);

    EXPECT_NE(std::find(first.begin(), first.end(), "Scale 1:50"), first.end());
    const auto second = opTexts(jobs[1].pages[0]);
    // When the chosen scale does not fit, the page states that it was fitted instead of naming the
    // scale.
    EXPECT_TRUE(std::any_of(second.begin(), second.end(), [](const std::string& t) {
        return t.starts_with("Scale: fit to page");
    }));
    // Everything on the printable area.
    for (const platform::DrawOp& op : jobs[1].pages[0]) {
        if (op.kind != platform::DrawKind::Line) continue;
        EXPECT_GE(std::min(op.x, op.width), 0);
        EXPECT_LE(std::max(op.x, op.width), jobs[1].setup.printableWidth);
        EXPECT_LE(std::max(op.y, op.height), jobs[1].setup.printableHeight);
    }
}

}  // namespace
}  // namespace tavrel
