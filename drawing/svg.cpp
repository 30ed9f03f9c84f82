// Writing SVG: a white page, then every mark in order as a polyline,
// polygon, path (an arc, halved when it is a whole circle) or text.
#include "drawing/svg.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace tavrel::drawing {
namespace {

// The font list is set once on the root element, so every text element inherits it rather than
// naming a font itself.
constexpr std::string_view kFont = "DejaVu Sans, Arial, Helvetica, sans-serif";

// Prints four fixed decimals and then trims, so 12.5 gives "12.5000" and then "12.5", and 3 gives
// "3"; to_chars ignores the locale, so the decimal point is always '.'. Values below 5e-5 are
// first set to zero because they would round to "0.0000" and could otherwise keep a minus sign.
std::string number(double v) {
    if (std::fabs(v) < 5e-5) v = 0;  // no "-0"
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
    std::string s(buf, r.ptr);
    // Trailing zeros say nothing.
    if (s.find('.') != std::string::npos) {
        // Since a point is present, this search stops at the point or at a nonzero digit, so zeros
        // before the point survive: "100.0000" becomes "100." and then "100".
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

// Quotes need escaping in attribute values only: text keeps its inch and foot marks.
std::string escaped(std::string_view text, bool attribute = false) {
    std::string s;
    for (char c : text) {
        // With attribute false, a role such as rise = 4'8" is written as is in text content; with
        // attribute true its quotes become &apos; and &quot;.
        if (!attribute && (c == '"' || c == '\'')) {
            s += c;
            continue;
        }
        switch (c) {
            case '&':
                s += "&amp;";
                break;
            case '<':
                s += "&lt;";
                break;
            case '>':
                s += "&gt;";
                break;
            case '"':
                s += "&quot;";
                break;
            case '\'':
                s += "&apos;";
                break;
            default:
                // Control characters have no place in XML 1.0 text.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n')
                    s += ' ';
                else
                    s += c;
        }
    }
    return s;
}

// Seven characters of "#rrggbb" plus the terminating null exactly fill the eight-byte buffer.
std::string colour(Ink ink) {
    const Rgb c = inkColour(ink);
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.red, c.green, c.blue);
    return buf;
}

// Writes pairs as "x,y" separated by single spaces, for example "0,0 10,2.5"; an empty list gives
// an empty attribute.
std::string points(const std::vector<SurfacePoint>& ps) {
    std::string s;
    for (const SurfacePoint& p : ps) {
        if (!s.empty()) s += ' ';
        s += number(p.x) + ',' + number(p.y);
    }
    return s;
}

// An empty role adds nothing; otherwise the leading space lets the result follow the element name
// directly.
std::string attributes(std::string_view role) {
    return role.empty() ? std::string() : " class=\"" + escaped(role, true) + "\"";
}

// A closed stroke becomes a polygon and an open one a polyline. Dashes scale with the line, so a
// width of 0.35 gives a dash pattern of "4.2,2.1".
void write(std::string& out, const Stroke& s) {
    out += s.closed ? "<polygon" : "<polyline";
    out += attributes(s.role) + " points=\"" + points(s.points) + "\" fill=\"none\" stroke=\"" +
           colour(s.ink) + "\" stroke-width=\"" + number(s.width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (s.dashed)
        out += " stroke-dasharray=\"" + number(s.width * 12) + ',' + number(s.width * 6) + '"';
    out += "/>\n";
}

// Fills have no outline; any edge comes from a separate stroke mark.
void write(std::string& out, const Fill& f) {
    out += "<polygon" + attributes(f.role) + " points=\"" + points(f.points) + "\" fill=\"" +
           colour(f.ink) + "\" stroke=\"none\"/>\n";
}

// Angles are in degrees from +x. The sine is subtracted because the surface's y points down, so
// positive angles turn counter-clockwise as seen on the page.
void write(std::string& out, const ArcStroke& a) {
    auto at = [&](double deg) {
        const double r = deg * std::numbers::pi / 180;
        return number(a.centre.x + a.radius * std::cos(r)) + ' ' +
               number(a.centre.y - a.radius * std::sin(r));
    };
    // Counter-clockwise on a surface whose y points down is SVG's sweep flag 0.
    const double sweep = std::fabs(a.sweep) >= 360 ? (a.sweep < 0 ? -360 : 360) : a.sweep;
    const std::string flag = sweep >= 0 ? "0" : "1";
    const std::string r = number(a.radius) + ' ' + number(a.radius);
    std::string d = "M " + at(a.start);
    // Sweeps over 180 are split into two equal pieces, so the large-arc flag can stay 0. For
    // example, 360 from 0 ends its pieces at 180 and 360, and 270 gives two pieces of 135.
    const int pieces = std::fabs(sweep) > 180 ? 2 : 1;
    for (int i = 1; i <= pieces; ++i)
        d += " A " + r + " 0 0 " + flag + ' ' + at(a.start + sweep * i / pieces);
    out += "<path" + attributes(a.role) + " d=\"" + d + "\" fill=\"none\" stroke=\"" +
           colour(a.ink) + "\" stroke-width=\"" + number(a.width) + "\"/>\n";
}

// The font size is the mark's size times 1.4.
void write(std::string& out, const Text& t) {
    const std::string_view anchor = t.align == Align::Start    ? "start"
                                    : t.align == Align::Middle ? "middle"
                                                               : "end";
    out += "<text" + attributes(t.role) + " x=\"" + number(t.at.x) + "\" y=\"" + number(t.at.y) +
           "\" font-size=\"" + number(t.size * 1.4) + "\" text-anchor=\"" + std::string(anchor) +
           "\" fill=\"" + colour(t.ink) + '"';
    // The angle is negated for the same reason as the arc's y. The rotation turns about the text's
    // own anchor, so the anchor stays where it was placed.
    if (t.angle != 0)
        out += " transform=\"rotate(" + number(-t.angle) + ' ' + number(t.at.x) + ' ' +
               number(t.at.y) + ")\"";
    out += '>' + escaped(t.text) + "</text>\n";
}

}  // namespace

// The width and height carry "mm" while the view box uses the same numbers, so one user unit is
// one millimetre of paper.
std::string writeSvg(const Sheet& sheet, const std::string& title) {
    const std::string w = number(sheet.width), h = number(sheet.height);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
           "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + ' ' + h + "\" font-family=\"" +
           std::string(kFont) + "\">\n";
    out += "<title>" + escaped(title) + "</title>\n";
    // The white page is written before any mark, so every mark paints over it; marks follow in the
    // sheet's order, and later ones cover earlier ones.
    out += "<rect class=\"paper\" x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h +
           "\" fill=\"#ffffff\"/>\n";
    // std::visit calls the write overload that matches whichever alternative each mark holds.
    for (const Mark& m : sheet.marks) std::visit([&](const auto& x) { write(out, x); }, m);
    out += "</svg>\n";
    return out;
}

}  // namespace tavrel::drawing
