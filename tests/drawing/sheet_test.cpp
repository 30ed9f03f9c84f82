// Sheets and their SVG, apart from any tool: text that is markup in XML
// stays text, a fitted drawing stays inside its box whatever the box, and
// only the scales offered are read.
#include "drawing/sheet.h"

#include <gtest/gtest.h>

#include "drawing/marks.h"
#include "drawing/svg.h"
#include "drawn.h"
#include "svg_reader.h"

namespace tavrel::drawing::test {
namespace {

// A 100 by 100 closed outline with the same text used as a label, a dimension and a note, so one
// string reaches three kinds of text item.
Figure square(std::string text) {
    Figure f;
    f.items.push_back(Polyline{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true, Ink::Member, "box"});
    f.items.push_back(Label{{50, 50}, text, 0, 0, 0, Align::Middle, Ink::Note, "label"});
    f.items.push_back(Dimension{{0, 0}, {100, 0}, text, -8, Ink::Dimension, "width"});
    f.notes.push_back(Note{text, Ink::Note, "note"});
    return f;
}

TEST(SvgText, MarkupInTextStaysText) {
    // Quotes, a tag, an ampersand, a control character and the CDATA end marker, all in one text.
    const std::string nasty = "5' <b>6\"</b> & 'x' \x01]]>";
    const Sheet sheet = composeSheet(square(nasty), {nasty, {"rise = " + nasty}, "today"}, {});
    const SvgDocument doc = readSvg(writeSvg(sheet, nasty));
    ASSERT_EQ(doc.error, "");
    int seen = 0;
    // The expected text shows the control character as a space and everything else unchanged.
    for (const std::string& t : doc.texts()) seen += t == "5' <b>6\"</b> & 'x'  ]]>";
    EXPECT_EQ(seen, 4) << "the label, the dimension, the note and the title block's tool";
    // No element named b, so the tag was kept as text and not read as markup.
    for (const Element& e : doc.elements) EXPECT_NE(e.name, "b");
}

struct BoxCase {
    std::string name;
    double width, height, paper;
};

// clang-format off
const BoxCase kBoxes[] = {
    {"Window",        420, 320, 3.5},
    {"WindowAtTwice", 840, 640, 7},
    {"Narrow",        120, 600, 3.5},
    {"Tiny",          60,  40,  3.5},
    {"Page",          190, 250, 1},
};
// clang-format on

class Fitted : public testing::TestWithParam<BoxCase> {};

// Each tool is drawn, fitted to the box and laid out. Its extent must lie inside the box with 1e-6
// slack for rounding.
TEST_P(Fitted, EveryToolStaysInsideItsBox) {
    const BoxCase& box = GetParam();
    for (const auto& [tool, typed] : std::vector<std::pair<std::string, Typed>>{
             {"stairs", {{"rise", "8'9\""}, {"run", "11'"}}},
             {"hip", {{"pitch", "8"}, {"run", "8'"}}},
             {"layout", {{"span", "12'"}}},
             {"arc", {{"span", "10'"}, {"rise", "1\""}}},
             {"boardfeet", {{"thickness", "2"}, {"width", "6"}, {"length", "16"}}}}) {
        SCOPED_TRACE(tool);
        const Drawn d = draw(tool, typed);
        const builder::ToolRow* t = builder::findTool(tool);
        // draw made a figure already, but the test draws again from the evaluated inputs and
        // outputs to fit that figure itself.
        const auto figure = drawTool(*t, d.in, d.out);
        ASSERT_TRUE(figure);
        const Placement p = fit(*figure, box.width, box.height, box.paper);
        const Box used = extent(layOut(*figure, p));
        EXPECT_GE(used.left, -1e-6);
        EXPECT_GE(used.top, -1e-6);
        EXPECT_LE(used.right, box.width + 1e-6);
        EXPECT_LE(used.bottom, box.height + 1e-6);
        // Filled, not lost in a corner: one side reaches across (nearly) all of the box.
        EXPECT_GT(std::max(used.width() / box.width, used.height() / box.height), 0.95);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Fitted, testing::ValuesIn(kBoxes),
                         [](const auto& info) { return info.param.name; });

TEST(Notes, WrapWithoutSplittingAFraction) {
    Figure f = square("x");
    std::string longNote;
    // Each repeat is 21 chars including its trailing space, so the note is 252 chars and ends in a
    // space.
    for (int i = 0; i < 12; ++i) longNote += "treads of 0'-11 1/2\" ";
    f.notes = {Note{longNote, Ink::Note, "long"}};
    const std::vector<Mark> marks = layOut(f, {1, 1, 0, 0});
    std::string joined;
    int lines = 0;
    for (const Mark& m : marks) {
        const auto* t = std::get_if<Text>(&m);
        if (!t || t->role != "long") continue;
        ++lines;
        // At most 64 chars per line, and no line may begin with the "1/2" cut off from its
        // "0'-11".
        EXPECT_LE(t->text.size(), 64u) << t->text;
        EXPECT_FALSE(t->text.starts_with("1/2")) << "a fraction left behind its inches";
        joined += (joined.empty() ? "" : " ") + t->text;
    }
    EXPECT_GT(lines, 3);
    // The lines are joined with single spaces and given the trailing space back. The result must
    // equal the note, so wrapping only breaks at spaces and drops no word.
    EXPECT_EQ(joined + " ", longNote) << "every word kept, in order";
}

TEST(PrinterPage, IsNeverTurned) {
    // A drawing wider than tall fits a portrait printer page as it is.
    Figure wide;
    wide.items.push_back(Line{{0, 0}, {1000, 0}, Ink::Member, "wide"});
    wide.items.push_back(Line{{0, 0}, {0, 100}, Ink::Member, "wide"});
    // With turn off, the page stays portrait, 210 by 297, even though the drawing is ten times
    // wider than tall.
    SheetOptions printer;
    printer.turn = false;
    const Sheet sheet = composeSheet(wide, {"t", {}, "d"}, printer);
    EXPECT_EQ(sheet.width, 210);
    EXPECT_EQ(sheet.height, 297);
    // With default options, the same drawing turns the page to 297 wide.
    const Sheet file = composeSheet(wide, {"t", {}, "d"}, SheetOptions{});
    EXPECT_EQ(file.width, 297) << "a file's page turns to suit it";
}

TEST(Marks, MagnifiedWhole) {
    // A sheet in millimetres onto a surface in points: the layout at the
    // larger unit is the magnified one, place, width, radius and text alike.
    Figure f = square("0'-8\"");
    f.items.push_back(Arc{{50, 50}, 20, 10, 80, Ink::Outline, "arc"});
    // Points per millimetre: 72 per inch over 25.4 mm per inch.
    const double k = 72 / 25.4;
    std::vector<Mark> small = layOut(f, {0.5, 1, 10, 200});
    magnify(small, k);
    const std::vector<Mark> large = layOut(f, {0.5 * k, k, 10 * k, 200 * k});
    // Equal counts let marks be paired by index. std::get below throws, and so fails the test, if
    // the kinds at an index differ.
    ASSERT_EQ(small.size(), large.size());
    const Box a = extent(small), b = extent(large);
    EXPECT_NEAR(a.left, b.left, 1e-9);
    EXPECT_NEAR(a.bottom, b.bottom, 1e-9);
    for (std::size_t i = 0; i < small.size(); ++i) {
        if (const auto* s = std::get_if<Stroke>(&small[i])) {
            EXPECT_NEAR(s->width, std::get<Stroke>(large[i]).width, 1e-9);
        }
        if (const auto* t = std::get_if<Text>(&small[i])) {
            EXPECT_NEAR(t->size, std::get<Text>(large[i]).size, 1e-9);
        }
        if (const auto* r = std::get_if<ArcStroke>(&small[i])) {
            EXPECT_NEAR(r->radius, std::get<ArcStroke>(large[i]).radius, 1e-9);
        }
    }
}

struct ScaleTextCase {
    std::string text;
    std::optional<int> ratio;
};

// Only the listed ratios and "fit" (0) are read. A zero or negative ratio, a bare number, the
// empty text, a trailing space and an out-of-range ratio all give no scale.
TEST(Scale, OnlyTheScalesOffered) {
    // clang-format off
    const ScaleTextCase cases[] = {
        {"1:1", 1}, {"1:10", 10}, {"1:20", 20}, {"1:50", 50}, {"fit", 0},
        {"1:0", std::nullopt}, {"1:-5", std::nullopt}, {"20", std::nullopt}, {"", std::nullopt},
        {"1:20 ", std::nullopt}, {"1:1000000000000", std::nullopt},
    };
    // clang-format on
    for (const ScaleTextCase& c : cases) EXPECT_EQ(parseScale(c.text), c.ratio) << c.text;
    // Every choice offered by scaleChoices must parse.
    for (const std::string& choice : scaleChoices()) EXPECT_TRUE(parseScale(choice)) << choice;
}

}  // namespace
}  // namespace tavrel::drawing::test
