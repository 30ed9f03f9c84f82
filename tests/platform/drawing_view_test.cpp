// The drawing view: a backend hears of a figure only when it changes, the
// view lets clicks through to what lies under it, and a surface without
// its own way of drawing marks still gets their lines and text.
#include "tavrel/platform/drawing_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "tavrel/platform/push_button.h"

namespace tavrel::platform {
namespace {

// Records every property a control reports as changed, in order, so a test can count the notices a
// backend would get.
struct Views : ControlView {
    std::vector<Property> seen;
    void changed(Control&, Property p) override { seen.push_back(p); }
};

// Builds a figure of one fixed line and one note carrying the given text, so equal texts give
// equal figures and different texts give different ones.
drawing::Figure figure(std::string text) {
    drawing::Figure f;
    f.items.push_back(drawing::Line{{0, 0}, {10, 0}, drawing::Ink::Member, "l"});
    f.notes.push_back(drawing::Note{std::move(text), drawing::Ink::Note, "n"});
    return f;
}

class DrawingViewTest : public ::testing::Test, protected testing::AppFixture {};

TEST_F(DrawingViewTest, HeardOnlyWhenTheFigureChanges) {
    auto& view = window.add<DrawingView>("drawing");
    Views heard;
    view.setView(&heard);
    // The sequence a, a, b, empty, empty should give three notices: the repeated a and the second
    // empty equal what is already set and give none.
    view.setFigure(figure("a"));
    view.setFigure(figure("a"));
    view.setFigure(figure("b"));
    view.setFigure({});
    view.setFigure({});
    EXPECT_EQ(heard.seen, (std::vector<Property>{Property::Appearance, Property::Appearance,
                                                 Property::Appearance}));
    // The empty figure set last is what the view now holds.
    EXPECT_TRUE(view.figure().items.empty());
}

// The view is added after the button and covers it, yet a click inside both still returns true and
// presses the button once.
TEST_F(DrawingViewTest, ClicksGoThroughToWhatLiesBelow) {
    auto& button = window.add<PushButton>("under");
    button.setBounds(10, 10, 100, 30);
    int pressed = 0;
    button.onAction = [&] { ++pressed; };
    auto& view = window.add<DrawingView>("drawing");
    view.setBounds(0, 0, 200, 200);
    EXPECT_TRUE(window.click(20, 20));
    EXPECT_EQ(pressed, 1);
}

TEST(DrawingMarks, PlainSurfaceGetsLinesAndText) {
    RecordingGraphics g(200, 100);
    g.setForeColor(Color{1, 2, 3});
    // Three marks for a surface with no mark drawing of its own: a closed three-point stroke, an
    // arc and end-aligned text placed at x 100.
    g.drawMarks(
        {drawing::Stroke{
             {{10, 10}, {110, 10}, {110, 60}}, true, 1, false, drawing::Ink::Broken, "s"},
         drawing::ArcStroke{{50, 50}, 20, 0, 90, 1, drawing::Ink::Outline, "a"},
         drawing::Text{{100, 90}, "0'-8\"", 5, 0, drawing::Align::End, drawing::Ink::Note, "t"}});
    const auto& ops = g.operations();
    const auto lines = std::count_if(ops.begin(), ops.end(),
                                     [](const DrawOp& op) { return op.kind == DrawKind::Line; });
    // A closed stroke also joins its last point back to its first, so three points give three
    // lines; the arc adds ninety more.
    EXPECT_EQ(lines, 3 + 90) << "a closed outline's three sides, the arc a degree a piece";
    const auto text = std::find_if(ops.begin(), ops.end(),
                                   [](const DrawOp& op) { return op.kind == DrawKind::Text; });
    ASSERT_NE(text, ops.end());
    EXPECT_EQ(text->text, "0'-8\"");
    // End alignment puts the text's end at x 100, so its recorded start lies left of it.
    EXPECT_LT(text->x, 100) << "ended at its place, not started there";
    const drawing::Rgb red = drawing::inkColour(drawing::Ink::Broken);
    // The first recorded operation belongs to the broken-ink stroke, so it carries that ink's
    // colour rather than the colour set on the surface.
    EXPECT_EQ(ops.front().color, (Color{red.red, red.green, red.blue}));
    EXPECT_EQ(g.foreColor(), (Color{1, 2, 3})) << "the surface's own colour is left as it was";
}

}  // namespace
}  // namespace tavrel::platform
