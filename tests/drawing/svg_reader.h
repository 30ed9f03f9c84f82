// An SVG document read back with libxml2: its elements in document order
// with their attributes and text, found by class; points and arcs parsed
// out of their attributes, in the document's units.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tavrel::drawing::test {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::string attr(const std::string& key) const {
        auto it = attributes.find(key);
        return it == attributes.end() ? std::string() : it->second;
    }
};

struct At {
    double x = 0, y = 0;
};

struct SvgDocument {
    std::string error;  // empty when the parser took the document
    Element root;
    std::vector<Element> elements;

    std::vector<const Element*> byClass(const std::string& role) const;
    std::vector<std::string> texts() const;
};

SvgDocument readSvg(const std::string& xml);
// The points of a polyline or polygon.
std::vector<At> pointsOf(const Element& e);
// The radius of a path made of arcs ("M x y A rx ry …").
double arcRadius(const Element& e);
// A number with its unit ("297mm") read as the number.
double number(const std::string& text);

}  // namespace tavrel::drawing::test
