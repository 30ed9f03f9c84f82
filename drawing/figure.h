// A drawing as data: what a tool's layout looks like, in real units. The
// tool drawings build a Figure from a tool's results; the layout step
// (marks.h) turns it into marks on a surface at a scale; the SVG writer, the
// window and the printer draw those marks. Geometry is in the figure's unit
// with y pointing up, as on a drawing board; what must stay readable at any
// scale (text, arrowheads, the distance of a dimension line from what it
// measures) is given in millimetres of paper.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tavrel::drawing {

enum class Unit { Inch, Millimetre };

// What a stroke or a label is, which decides its colour and weight.
enum class Ink {
    Outline,    // the object drawn
    Member,     // a framing member, a step: heavier
    Hidden,     // a guide or a line seen through: dashed
    Dimension,  // dimension lines, their arrows and text
    Note,       // labels and notes
    Broken,     // whatever breaks a rule of the building code
    Fill,       // a cut section or a block
};

enum class Align { Start, Middle, End };

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Every item has a role: a word saying what it shows ("riser", "jack"),
// kept as the class of the element in SVG so that a reader (or a test)
// finds the stair's steps or the arc's chord by name.
struct Line {
    Point a, b;
    Ink ink = Ink::Outline;
    std::string role;
    friend bool operator==(const Line&, const Line&) = default;
};

struct Polyline {
    std::vector<Point> points;
    bool closed = false;
    Ink ink = Ink::Outline;
    std::string role;
    friend bool operator==(const Polyline&, const Polyline&) = default;
};

// Counter-clockwise from `start` degrees (0 is along +x) through `sweep`.
struct Arc {
    Point centre;
    double radius = 0;
    double start = 0;
    double sweep = 0;
    Ink ink = Ink::Outline;
    std::string role;
    friend bool operator==(const Arc&, const Arc&) = default;
};

// A filled outline (a floor cut in section, a block's face).
struct Region {
    std::vector<Point> outline;
    Ink ink = Ink::Fill;
    std::string role;
    friend bool operator==(const Region&, const Region&) = default;
};

// Text at a point, moved by (dx, dy) millimetres of paper and turned
// `angle` degrees counter-clockwise about that place.
struct Label {
    Point at;
    std::string text;
    double dx = 0, dy = 0;
    double angle = 0;
    Align align = Align::Middle;
    Ink ink = Ink::Note;
    std::string role;
    friend bool operator==(const Label&, const Label&) = default;
};

// The distance from a to b, drawn as a line `offset` millimetres of paper to
// the left of a→b (negative: to the right), with extension lines back to a
// and b, an arrowhead at each end and the text above its middle.
struct Dimension {
    Point a, b;
    std::string text;
    double offset = 8;
    Ink ink = Ink::Dimension;
    std::string role;
    friend bool operator==(const Dimension&, const Dimension&) = default;
};

using Item = std::variant<Line, Polyline, Arc, Region, Label, Dimension>;

// A line of text under the drawing (a count, a code check).
struct Note {
    std::string text;
    Ink ink = Ink::Note;
    std::string role;
    friend bool operator==(const Note&, const Note&) = default;
};

struct Figure {
    Unit unit = Unit::Inch;
    std::string title;        // the tool's title
    std::vector<Item> items;  // drawn in order: fills first, text last reads best
    std::vector<Note> notes;  // written under the drawing, in order
    friend bool operator==(const Figure&, const Figure&) = default;
};

// Millimetres in one unit of the figure.
inline double millimetresPer(Unit unit) {
    return unit == Unit::Inch ? 25.4 : 1.0;
}

}  // namespace tavrel::drawing
