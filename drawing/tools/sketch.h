// What every tool drawing uses: the tool's inputs and computed results, and
// a figure drawn in inches that lands in the figure's own unit (millimetres
// when the tool's lengths are metric). Texts on the drawing are the texts
// the tool's results show, written by the same result writer.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "builder/result_format.h"
#include "builder/tool.h"
#include "drawing/figure.h"

namespace tavrel::drawing {

class Sketch {
  public:
    Sketch(const builder::ToolRow& tool, const builder::Inputs& in, const builder::Computed& out)
        : tool_(tool), in_(in), out_(out) {
        figure.unit = in.format.metric ? Unit::Millimetre : Unit::Inch;
        figure.title = std::string(tool.title);
    }

    const builder::Inputs& in() const { return in_; }
    const builder::Computed& out() const { return out_; }

    // A result's number and its text as the tool shows it.
    bool has(std::size_t result, std::size_t item = 0) const {
        return item < out_.values[result].size();
    }
    double value(std::size_t result, std::size_t item = 0) const {
        return out_.values[result][item];
    }
    std::string text(std::size_t result, std::size_t item = 0) const {
        return builder::formatResult(tool_.results[result].kind, value(result, item), in_.format);
    }
    // A length (an input, or a part of the layout) as the tool writes lengths.
    std::string length(double inches) const { return builder::formatLength(inches, in_.format); }

    // Drawing, in inches.
    void line(Point a, Point b, Ink ink, std::string role) {
        figure.items.push_back(Line{at(a), at(b), ink, std::move(role)});
    }
    void polyline(std::vector<Point> points, bool closed, Ink ink, std::string role) {
        for (Point& p : points) p = at(p);
        figure.items.push_back(Polyline{std::move(points), closed, ink, std::move(role)});
    }
    void region(std::vector<Point> outline, Ink ink, std::string role) {
        for (Point& p : outline) p = at(p);
        figure.items.push_back(Region{std::move(outline), ink, std::move(role)});
    }
    void arc(Point centre, double radius, double start, double sweep, Ink ink, std::string role) {
        figure.items.push_back(Arc{at(centre), unit(radius), start, sweep, ink, std::move(role)});
    }
    // dx, dy and the offset are millimetres of paper.
    void label(Point p, std::string text, double dx, double dy, double angle, Align align, Ink ink,
               std::string role) {
        figure.items.push_back(
            Label{at(p), std::move(text), dx, dy, angle, align, ink, std::move(role)});
    }
    void dimension(Point a, Point b, std::string text, double offset, Ink ink, std::string role) {
        figure.items.push_back(
            Dimension{at(a), at(b), std::move(text), offset, ink, std::move(role)});
    }
    void note(std::string text, Ink ink = Ink::Note, std::string role = "note") {
        figure.notes.push_back(Note{std::move(text), ink, std::move(role)});
    }

    Figure figure;

  private:
    double unit(double inches) const { return in_.format.metric ? inches * 25.4 : inches; }
    Point at(Point p) const { return {unit(p.x), unit(p.y)}; }

    const builder::ToolRow& tool_;
    const builder::Inputs& in_;
    const builder::Computed& out_;
};

// Angles drawn need the direction of a line; degrees, counter-clockwise from +x.
double directionOf(double dx, double dy);

void drawStairs(Sketch& s);
void drawRafter(Sketch& s);
void drawHip(Sketch& s);
void drawRakewall(Sketch& s);
void drawRoof(Sketch& s);
void drawSquareup(Sketch& s);
void drawConcrete(Sketch& s);
void drawBoardfeet(Sketch& s);
void drawArc(Sketch& s);
void drawCrown(Sketch& s);
void drawLayout(Sketch& s);

}  // namespace tavrel::drawing
