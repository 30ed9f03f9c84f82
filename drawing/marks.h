// From a figure to marks on a surface. A placement says how many surface
// units stand for one unit of the figure (the scale), how many for a
// millimetre of paper (text and arrowheads), and where the figure's origin
// lies; layOut then resolves every dimension into its lines, arrowheads and
// text, and the notes into lines under the drawing. The marks are what the
// SVG writer, the window and the printer draw: straight from the model, so
// all three show the same thing. Surface coordinates have y pointing down.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "drawing/figure.h"

namespace tavrel::drawing {

struct SurfacePoint {
    double x = 0;
    double y = 0;
};

struct Stroke {
    std::vector<SurfacePoint> points;
    bool closed = false;
    double width = 0;
    bool dashed = false;
    Ink ink = Ink::Outline;
    std::string role;
};

struct Fill {
    std::vector<SurfacePoint> points;
    Ink ink = Ink::Fill;
    std::string role;
};

// Angles in degrees, counter-clockwise as seen on the surface.
struct ArcStroke {
    SurfacePoint centre;
    double radius = 0;
    double start = 0;
    double sweep = 0;
    double width = 0;
    Ink ink = Ink::Outline;
    std::string role;
};

// `at` is the start, middle or end of the baseline; the text is turned
// `angle` degrees counter-clockwise about it.
struct Text {
    SurfacePoint at;
    std::string text;
    double size = 0;  // the height of a capital, about
    double angle = 0;
    Align align = Align::Middle;
    Ink ink = Ink::Note;
    std::string role;
};

using Mark = std::variant<Stroke, Fill, ArcStroke, Text>;

struct Placement {
    double scale = 1;                 // surface units per unit of the figure
    double paper = 1;                 // surface units per millimetre of paper
    double originX = 0, originY = 0;  // where the figure's (0, 0) lands
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

// Sizes on paper, millimetres.
inline constexpr double kTextSize = 2.5;
inline constexpr double kTitleTextSize = 3.5;

// The colour of an ink on white paper (a dark palette is the viewer's business).
Rgb inkColour(Ink ink);
// The width of its lines, millimetres of paper.
double inkWeight(Ink ink);

std::vector<Mark> layOut(const Figure& figure, const Placement& placement);
// What the marks cover, text included (its width estimated from its length).
Box extent(const std::vector<Mark>& marks);
// The largest scale at which the figure, its text and notes fit width by
// height, centred there. When even the text alone does not fit, the paper
// unit shrinks with it.
Placement fit(const Figure& figure, double width, double height, double paper);
// The figure at a fixed scale, its extent's top-left corner at (left, top);
// `size` gets the extent's width and height.
Placement placeAt(const Figure& figure, double scale, double paper, double left, double top,
                  Box* size = nullptr);
// A figure in a view of width by height (pixels): the paper unit grows with
// the view, so that text and arrows keep their share of it at any size or
// zoom; a small margin all round.
Placement fitView(const Figure& figure, double width, double height);
// Moves marks by (dx, dy) surface units.
void shift(std::vector<Mark>& marks, double dx, double dy);
// Marks for a surface with `factor` units to each of these (millimetres to
// points): places, widths, radii and text sizes alike.
void magnify(std::vector<Mark>& marks, double factor);

}  // namespace tavrel::drawing
