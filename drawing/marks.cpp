// Laying a figure out: each item through the placement to surface units;
// dimensions into two extension lines, the dimension line, two arrowheads
// and a text kept upright; notes stacked under what the items cover.
#include "drawing/marks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace tavrel::drawing {
namespace {

// clang-format off
struct InkRow {
    Ink ink;
    Rgb colour;
    double weight;  // mm
};
// There is one row per Ink; row() searches it.
constexpr std::array kInks{
    InkRow{Ink::Outline,   {0x20, 0x20, 0x20}, 0.35},
    InkRow{Ink::Member,    {0x10, 0x10, 0x10}, 0.6},
    InkRow{Ink::Hidden,    {0x60, 0x60, 0x60}, 0.25},
    InkRow{Ink::Dimension, {0x1A, 0x4F, 0x9C}, 0.2},
    InkRow{Ink::Note,      {0x20, 0x20, 0x20}, 0.2},
    InkRow{Ink::Broken,    {0xC8, 0x10, 0x10}, 0.5},
    InkRow{Ink::Fill,      {0xC8, 0xC8, 0xC0}, 0.2},
};
// clang-format on

// Millimetres of paper.
constexpr double kArrowLength = 2.2;
constexpr double kArrowHalfWidth = 0.7;
constexpr double kExtensionGap = 1.0;  // between the object and an extension line
constexpr double kExtensionOvershoot = 1.5;
constexpr double kTextGap = 0.8;      // between a dimension line and its text
constexpr double kNoteGap = 4;        // between the drawing and its notes
// Baselines are 1.6 × size apart; at the 2.5 mm text size that is 4 mm of paper.
constexpr double kLineSpacing = 1.6;  // times the text size
// A character's width and the part of the size above and below the baseline.
constexpr double kCharWidth = 0.8;
// With kDescent, this bounds a text line from 1 × size above its baseline to 0.3 × size below it,
// in extent and when placing dimension text.
constexpr double kAscent = 1.0;
constexpr double kDescent = 0.3;

// An ink that is missing from kInks falls back to the first row, Outline.
const InkRow& row(Ink ink) {
    for (const InkRow& r : kInks)
        if (r.ink == ink) return r;
    return kInks.front();
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// This counts UTF-8 code points by skipping continuation bytes (10xxxxxx). "6½" is three bytes but
// counts 2.
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// A note's words in lines of at most so many characters (a longer word
// stands alone), so that a long code-check line does not widen the sheet.
std::vector<std::string> wrapped(const std::string& text) {
    constexpr std::size_t kNoteCharacters = 64;
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    // This returns the text from `at` up to the next space and moves `at` past that space; two
    // spaces in a row yield an empty word.
    auto nextWord = [&] {
        const std::size_t space = text.find(' ', at);
        std::string word =
            text.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        return word;
    };
    while (at < text.size()) {
        // The next word is joined when it starts with a digit and holds a '/' before its own end.
        // For "6 1/2\"", the word "6" takes "1/2\"".
        std::string word = nextWord();
        // A whole number and its fraction (6 1/2") stay on one line.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) &&
               text.find('/', at) < text.find(' ', at))
            word += ' ' + nextWord();
        // The line is flushed only when adding a space and the word would pass 64 characters. The
        // word then starts a new line, even when it is longer than 64.
        if (!line.empty() && characters(line) + 1 + characters(word) > kNoteCharacters) {
            lines.push_back(std::move(line));
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // An empty text still yields one empty line, so the note takes up a line.
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

// This collects marks for one placement; it holds that placement by reference. There is one add
// overload per Item alternative, and std::visit in layOut chooses among them.
class Layout {
  public:
    Layout(const Placement& p) : p_(p) {}

    // X is scaled and shifted; y is scaled and flipped. With scale 10 and origin (5, 100), the
    // point (2, 3) lands at (25, 70).
    SurfacePoint at(Point q) const {
        return {p_.originX + q.x * p_.scale, p_.originY - q.y * p_.scale};
    }
    double mm(double v) const { return v * p_.paper; }

    void add(const Line& l) {
        marks.push_back(Stroke{
            {at(l.a), at(l.b)}, false, mm(inkWeight(l.ink)), l.ink == Ink::Hidden, l.ink, l.role});
    }
    void add(const Polyline& l) {
        Stroke s{{}, l.closed, mm(inkWeight(l.ink)), l.ink == Ink::Hidden, l.ink, l.role};
        for (Point q : l.points) s.points.push_back(at(q));
        marks.push_back(std::move(s));
    }
    // The start and sweep pass unchanged, since both structs count counter-clockwise as seen.
    void add(const Arc& a) {
        marks.push_back(ArcStroke{at(a.centre), a.radius * p_.scale, a.start, a.sweep,
                                  mm(inkWeight(a.ink)), a.ink, a.role});
    }
    void add(const Region& r) {
        Fill f{{}, r.ink, r.role};
        for (Point q : r.outline) f.points.push_back(at(q));
        marks.push_back(std::move(f));
    }
    void add(const Label& l) {
        SurfacePoint q = at(l.at);
        q.x += mm(l.dx);
        // The offset is subtracted because surface y points down, so a positive dy still moves the
        // label up.
        q.y -= mm(l.dy);
        marks.push_back(Text{q, l.text, mm(kTextSize), l.angle, l.align, l.ink, l.role});
    }
    void add(const Dimension& d) {
        const SurfacePoint a = at(d.a), b = at(d.b);
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // A dimension whose ends meet on the surface gives no marks at all; the negated test also
        // rejects a NaN length.
        if (!(length > 0)) return;
        const double ux = dx / length, uy = dy / length;
        // Left of a→b as seen on the drawing (y up there, down here).
        const double nx = uy, ny = -ux;
        const double o = mm(d.offset);
        // This is the sign of the offset; it turns the gap and the overshoot towards the dimension
        // line on either side.
        const double side = o < 0 ? -1 : 1;
        const double w = mm(inkWeight(d.ink));
        auto along = [&](SurfacePoint q, double k) {
            return SurfacePoint{q.x + nx * k, q.y + ny * k};
        };
        // Extension lines are drawn only when the line stands off more than the gap. Each runs
        // from 1 mm off the point to 1.5 mm past the line, so an 8 mm offset gives 1 to 9.5 mm.
        if (std::fabs(o) > mm(kExtensionGap)) {
            for (SurfacePoint q : {a, b})
                marks.push_back(Stroke{{along(q, side * mm(kExtensionGap)),
                                        along(q, o + side * mm(kExtensionOvershoot))},
                                       false,
                                       w,
                                       false,
                                       d.ink,
                                       d.role});
        }
        const SurfacePoint a2 = along(a, o), b2 = along(b, o);
        marks.push_back(Stroke{{a2, b2}, false, w, false, d.ink, d.role});
        // Arrowheads are capped at a third of the length, so the two never overlap: a 3-unit line
        // gets 1-unit arrows.
        const double al = std::min(mm(kArrowLength), length / 3), aw = mm(kArrowHalfWidth);
        // Each arrowhead is a filled triangle: its tip is at the line's end and its base lies `al`
        // inward along the given direction.
        auto arrow = [&](SurfacePoint tip, double dirX, double dirY) {
            const SurfacePoint base{tip.x + dirX * al, tip.y + dirY * al};
            marks.push_back(Fill{
                {tip, {base.x + nx * aw, base.y + ny * aw}, {base.x - nx * aw, base.y - ny * aw}},
                d.ink,
                d.role});
        };
        arrow(a2, ux, uy);
        arrow(b2, -ux, -uy);
        // Upright text: turned with the line, but never upside down.
        double angle = std::atan2(-uy, ux) * 180 / std::numbers::pi;
        if (angle > 90.0001) angle -= 180;
        if (angle <= -90.0001) angle += 180;
        // This is the text's up direction on the surface; at angle 0 it is (0, -1), up the screen.
        const double upX = -std::sin(radians(angle)), upY = -std::cos(radians(angle));
        const SurfacePoint mid{(a2.x + b2.x) / 2, (a2.y + b2.y) / 2};
        // Above the line when that is away from the object, else below it.
        const bool above = (nx * upX + ny * upY) * side >= 0;
        const double size = mm(kTextSize);
        // Below the line, the baseline also drops by the ascent, so the capitals clear the line by
        // the same gap.
        const double k = above ? mm(kTextGap) : -(mm(kTextGap) + kAscent * size);
        marks.push_back(Text{
            {mid.x + upX * k, mid.y + upY * k}, d.text, size, angle, Align::Middle, d.ink, d.role});
    }

    void notes(const std::vector<Note>& notes) {
        if (notes.empty()) return;
        const Box box =
            marks.empty() ? Box{p_.originX, p_.originY, p_.originX, p_.originY} : extent(marks);
        const double size = mm(kTextSize);
        // The first baseline goes a gap plus one ascent below what the items cover, so the tops of
        // the letters sit 4 mm clear.
        double y = box.bottom + mm(kNoteGap) + kAscent * size;
        for (const Note& n : notes)
            for (std::string& line : wrapped(n.text)) {
                marks.push_back(
                    Text{{box.left, y}, std::move(line), size, 0, Align::Start, n.ink, n.role});
                y += kLineSpacing * size;
            }
    }

    std::vector<Mark> marks;

  private:
    const Placement& p_;
};

// The first point sets the box outright, so the default zero box never pulls the origin into the
// extent.
void cover(Box& box, bool& any, double x, double y) {
    if (!any) {
        box = {x, y, x, y};
        any = true;
        return;
    }
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
}

}  // namespace

Rgb inkColour(Ink ink) {
    return row(ink).colour;
}

double inkWeight(Ink ink) {
    return row(ink).weight;
}

std::vector<Mark> layOut(const Figure& figure, const Placement& placement) {
    Layout l(placement);
    for (const Item& item : figure.items) std::visit([&](const auto& i) { l.add(i); }, item);
    // Notes come after every item, since their position depends on the extent of the item marks.
    l.notes(figure.notes);
    return std::move(l.marks);
}

// No marks give an all-zero box.
Box extent(const std::vector<Mark>& marks) {
    Box box;
    bool any = false;
    for (const Mark& m : marks) {
        if (const auto* s = std::get_if<Stroke>(&m)) {
            for (SurfacePoint q : s->points) cover(box, any, q.x, q.y);
        } else if (const auto* f = std::get_if<Fill>(&m)) {
            for (SurfacePoint q : f->points) cover(box, any, q.x, q.y);
        } else if (const auto* a = std::get_if<ArcStroke>(&m)) {
            // The ends, and each quarter point the arc passes.
            const double from = std::min(a->start, a->start + a->sweep);
            const double to = std::max(a->start, a->start + a->sweep);
            auto point = [&](double deg) {
                cover(box, any, a->centre.x + a->radius * std::cos(radians(deg)),
                      a->centre.y - a->radius * std::sin(radians(deg)));
            };
            point(from);
            point(to);
            for (double q = std::ceil(from / 90) * 90; q < to; q += 90) point(q);
        } else if (const auto* t = std::get_if<Text>(&m)) {
            const double w = kCharWidth * t->size * static_cast<double>(characters(t->text));
            const double x0 = t->align == Align::Start    ? 0
                              : t->align == Align::Middle ? -w / 2
                                                          : -w;
            const double cosA = std::cos(radians(t->angle)), sinA = std::sin(radians(t->angle));
            // These are the four corners of the estimated text box, turned with the text about its
            // anchor.
            for (double x : {x0, x0 + w})
                for (double y : {-kAscent * t->size, kDescent * t->size})
                    cover(box, any, t->at.x + x * cosA + y * sinA, t->at.y - x * sinA + y * cosA);
        }
    }
    return box;
}

// Arcs and text move only by their anchor point; widths and sizes stay as they are.
void shift(std::vector<Mark>& marks, double dx, double dy) {
    auto move = [&](SurfacePoint& q) {
        q.x += dx;
        q.y += dy;
    };
    for (Mark& m : marks) {
        if (auto* s = std::get_if<Stroke>(&m))
            for (SurfacePoint& q : s->points) move(q);
        else if (auto* f = std::get_if<Fill>(&m))
            for (SurfacePoint& q : f->points) move(q);
        else if (auto* a = std::get_if<ArcStroke>(&m))
            move(a->centre);
        else if (auto* t = std::get_if<Text>(&m))
            move(t->at);
    }
}

// This scales about the surface origin. Fills have no width, so only their points change.
void magnify(std::vector<Mark>& marks, double factor) {
    auto move = [&](SurfacePoint& q) {
        q.x *= factor;
        q.y *= factor;
    };
    for (Mark& m : marks) {
        if (auto* s = std::get_if<Stroke>(&m)) {
            for (SurfacePoint& q : s->points) move(q);
            s->width *= factor;
        } else if (auto* f = std::get_if<Fill>(&m)) {
            for (SurfacePoint& q : f->points) move(q);
        } else if (auto* a = std::get_if<ArcStroke>(&m)) {
            move(a->centre);
            a->radius *= factor;
            a->width *= factor;
        } else if (auto* t = std::get_if<Text>(&m)) {
            move(t->at);
            t->size *= factor;
        }
    }
}

Placement placeAt(const Figure& figure, double scale, double paper, double left, double top,
                  Box* size) {
    // The figure is laid out once with the origin at zero, and then the origin is moved so that
    // the extent's top-left corner lands on (left, top).
    Placement p{scale, paper, 0, 0};
    const Box box = extent(layOut(figure, p));
    p.originX = left - box.left;
    p.originY = top - box.top;
    if (size) *size = {0, 0, box.width(), box.height()};
    return p;
}

Placement fit(const Figure& figure, double width, double height, double paper) {
    auto size = [&](double scale, double unit) {
        return extent(layOut(figure, {scale, unit, 0, 0}));
    };
    auto fits = [&](const Box& b) { return b.width() <= width && b.height() <= height; };
    // The text alone (at a vanishing scale) must fit; shrink the paper unit until it does.
    constexpr double kTiny = 1e-9;
    // At a vanishing scale the geometry collapses, so only the text and arrow sizes count. The
    // paper unit shrinks by 0.8 at most 20 times, to about 1.2% of its start.
    for (int i = 0; i < 20 && !fits(size(kTiny, paper)); ++i) paper *= 0.8;
    // The geometry's own span bounds the scale from above.
    const Box geometry = size(1, 0);
    double hi = 1;
    if (geometry.width() > 0) hi = width / geometry.width();
    if (geometry.height() > 0) hi = std::min(hi, height / geometry.height());
    // A figure with no span in either direction keeps the scale at 1.
    if (geometry.width() <= 0 && geometry.height() <= 0) hi = 1;
    double lo = kTiny;
    // If the upper bound already fits it is used; otherwise the bisection below narrows to within
    // 1e-4 of it, taking at most 40 steps.
    if (fits(size(hi, paper))) lo = hi;
    for (int i = 0; i < 40 && hi - lo > hi * 1e-4; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(size(mid, paper)) ? lo : hi) = mid;
    }
    Box used;
    Placement p = placeAt(figure, lo, paper, 0, 0, &used);
    // The unused width and height are split evenly between the two sides, which centres the
    // figure.
    p.originX += (width - used.width()) / 2;
    p.originY += (height - used.height()) / 2;
    return p;
}

Placement fitView(const Figure& figure, double width, double height) {
    constexpr double kPaperShare = 1.0 / 110;  // of the view's mean side, per millimetre
    constexpr double kMarginShare = 0.03;
    // An 800×600 view gets an 18-pixel margin and sqrt(480000) / 110 ≈ 6.3 pixels per millimetre.
    // The max(1, ...) keeps the area passed to fit positive for tiny views.
    const double margin = kMarginShare * std::min(width, height);
    Placement p = fit(figure, std::max(1.0, width - 2 * margin), std::max(1.0, height - 2 * margin),
                      std::sqrt(std::max(0.0, width * height)) * kPaperShare);
    p.originX += margin;
    p.originY += margin;
    return p;
}

}  // namespace tavrel::drawing
