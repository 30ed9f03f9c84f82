// Recording keeps each call with the current colour and text style.
#include "tavrel/platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tavrel/platform/picture.h"
#include "tavrel/platform/utf8.h"

namespace tavrel::platform {

// Width is the UTF-8 character count times a fixed per-character width, so "héllo" measures five
// characters, not six bytes.
int Graphics::textWidth(std::string_view text) const {
    return static_cast<int>(utf8::length(text)) * metrics::charWidth(textStyle().size);
}

int Graphics::lineHeight() const {
    return metrics::lineHeight(textStyle().size);
}

namespace {

// Rounds half away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int whole(double v) {
    return static_cast<int>(std::lround(v));
}

Color colourOf(drawing::Ink ink) {
    const drawing::Rgb c = drawing::inkColour(ink);
    return Color{c.red, c.green, c.blue};
}

// Joins consecutive points with lines; the closing segment is drawn only for three or more points,
// so a two-point closed path is one line, and zero or one point draws nothing.
void outline(Graphics& g, const std::vector<drawing::SurfacePoint>& points, bool closed) {
    for (std::size_t i = 1; i < points.size(); ++i)
        g.drawLine(whole(points[i - 1].x), whole(points[i - 1].y), whole(points[i].x),
                   whole(points[i].y));
    if (closed && points.size() > 2)
        g.drawLine(whole(points.back().x), whole(points.back().y), whole(points.front().x),
                   whole(points.front().y));
}

}  // namespace

// Saves the colour and text style first and restores both at the end, because each mark changes
// them; a Fill is drawn only as its closed outline.
void Graphics::drawMarks(const std::vector<drawing::Mark>& marks) {
    const Color before = foreColor();
    const TextStyle style = textStyle();
    for (const drawing::Mark& m : marks) {
        if (const auto* s = std::get_if<drawing::Stroke>(&m)) {
            setForeColor(colourOf(s->ink));
            outline(*this, s->points, s->closed);
        } else if (const auto* f = std::get_if<drawing::Fill>(&m)) {
            setForeColor(colourOf(f->ink));
            outline(*this, f->points, true);
        } else if (const auto* a = std::get_if<drawing::ArcStroke>(&m)) {
            // In short straight pieces, a degree or so each.
            setForeColor(colourOf(a->ink));
            std::vector<drawing::SurfacePoint> points;
            // One piece per whole degree of sweep, at least one: a sweep of 90 gives 90 pieces and
            // 91 points, a sweep of 0.5 gives a single straight piece.
            const int pieces = std::max(1, static_cast<int>(std::fabs(a->sweep)));
            for (int i = 0; i <= pieces; ++i) {
                const double deg = a->start + a->sweep * i / pieces;
                const double r = deg * std::numbers::pi / 180;
                // The sine is subtracted because surface y grows downward: at 90 degrees the point
                // lies radius above the centre.
                points.push_back(
                    {a->centre.x + a->radius * std::cos(r), a->centre.y - a->radius * std::sin(r)});
            }
            outline(*this, points, false);
        } else if (const auto* t = std::get_if<drawing::Text>(&m)) {
            setForeColor(colourOf(t->ink));
            // Text size is the mark's size times 1.4, rounded and at least 1: a size of 10 draws
            // at 14.
            setTextSize(std::max(1, whole(t->size * 1.4)));
            const int width = textWidth(t->text);
            // Shifts left by none, half or all of the measured width, so Middle centres the text
            // on the anchor.
            const int x = t->align == drawing::Align::Start    ? 0
                          : t->align == drawing::Align::Middle ? width / 2
                                                               : width;
            drawText(t->text, whole(t->at.x) - x, whole(t->at.y));
        }
    }
    setForeColor(before);
    setTextStyle(style);
}

// Every recorded op takes the foreground colour current at the call.
void RecordingGraphics::add(DrawKind kind, int x, int y, int w, int h) {
    DrawOp op;
    op.kind = kind;
    op.x = x;
    op.y = y;
    op.width = w;
    op.height = h;
    op.color = foreColor();
    ops_.push_back(std::move(op));
}

void RecordingGraphics::fillRect(int x, int y, int w, int h) {
    add(DrawKind::FillRect, x, y, w, h);
}
void RecordingGraphics::drawRect(int x, int y, int w, int h) {
    add(DrawKind::DrawRect, x, y, w, h);
}
void RecordingGraphics::fillOval(int x, int y, int w, int h) {
    add(DrawKind::FillOval, x, y, w, h);
}
void RecordingGraphics::drawOval(int x, int y, int w, int h) {
    add(DrawKind::DrawOval, x, y, w, h);
}
void RecordingGraphics::drawLine(int x1, int y1, int x2, int y2) {
    add(DrawKind::Line, x1, y1, x2, y2);
}

// Text ops also keep the style and a copy of the string, since the view passed in may not outlive
// the call.
void RecordingGraphics::drawText(std::string_view text, int x, int y) {
    add(DrawKind::Text, x, y, textWidth(text), lineHeight());
    ops_.back().style = textStyle();
    ops_.back().text = std::string(text);
}

// The op keeps the name, the raw address and, when the picture is owned by a shared_ptr, a shared
// owner; weak_from_this yields an empty owner otherwise.
void RecordingGraphics::drawPicture(const Picture& picture, int x, int y) {
    add(DrawKind::Picture, x, y, picture.width(), picture.height());
    ops_.back().picture = picture.name();
    ops_.back().source = &picture;
    ops_.back().keep = picture.weak_from_this().lock();
}

void RecordingGraphics::nextPage() {
    add(DrawKind::NewPage, 0, 0, 0, 0);
}

}  // namespace tavrel::platform
