// Reading SVG with libxml2 (no network, no entities), then flattening the
// tree into elements in document order.
#include "svg_reader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <sstream>

namespace tavrel::drawing::test {
namespace {

// Null libxml2 strings map to "", so an attribute or node without a value reads as empty rather
// than constructing std::string from a null pointer.
std::string str(const xmlChar* s) {
    return s ? reinterpret_cast<const char*>(s) : "";
}

// xmlNodeGetContent on an attribute node returns its value text, which is copied and then freed.
// On an element it concatenates the text of all descendants, so a parent's text also holds its
// children's text.
Element read(xmlNode* node) {
    Element e;
    e.name = str(node->name);
    for (xmlAttr* a = node->properties; a; a = a->next) {
        xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNode*>(a));
        e.attributes[str(a->name)] = str(v);
        xmlFree(v);
    }
    xmlChar* text = xmlNodeGetContent(node);
    e.text = str(text);
    xmlFree(text);
    return e;
}

// Pre-order walk over a sibling list: each element is appended before its children are walked,
// which keeps out in document order. Text and comment nodes are skipped, but their siblings are
// still visited. Recursion depth follows nesting depth.
void walk(xmlNode* node, std::vector<Element>& out) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        out.push_back(read(n));
        walk(n->children, out);
    }
}

}  // namespace

// Matches the whole class attribute exactly, so an element with class "steps riser" is not found
// for "steps". The pointers point into elements and are valid only while this document lives
// unchanged.
std::vector<const Element*> SvgDocument::byClass(const std::string& role) const {
    std::vector<const Element*> found;
    for (const Element& e : elements)
        if (e.attr("class") == role) found.push_back(&e);
    return found;
}

// Each text element's text includes the text of any child elements, because read collects all
// descendant content.
std::vector<std::string> SvgDocument::texts() const {
    std::vector<std::string> found;
    for (const Element& e : elements)
        if (e.name == "text") found.push_back(e.text);
    return found;
}

// XML_PARSE_NONET blocks network fetches. NOERROR and NOWARNING stop libxml2 printing, which is
// why the message is taken from xmlGetLastError instead.
SvgDocument readSvg(const std::string& xml) {
    SvgDocument d;
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "drawing.svg", "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // On failure only error is set; root and elements stay empty.
    if (!doc) {
        const xmlError* e = xmlGetLastError();
        d.error = e && e->message ? e->message : "not XML";
        return d;
    }
    // The root is kept apart and is not in elements, so byClass and texts never return the svg
    // element itself.
    xmlNode* root = xmlDocGetRootElement(doc);
    if (root) {
        d.root = read(root);
        walk(root->children, d.elements);
    } else {
        d.error = "no root element";
    }
    // The tree can be freed here because every Element holds its own string copies.
    xmlFreeDoc(doc);
    return d;
}

// Commas become spaces, so "0,0 5,5" and "0 0 5 5" both give two points. Reading stops at the
// first non-number, and a lone trailing x is dropped. A missing attribute gives no points.
std::vector<At> pointsOf(const Element& e) {
    std::vector<At> points;
    std::string s = e.attr("points");
    for (char& c : s)
        if (c == ',') c = ' ';
    std::istringstream in(s);
    At p;
    while (in >> p.x >> p.y) points.push_back(p);
    return points;
}

double arcRadius(const Element& e) {
    const std::string d = e.attr("d");
    const auto a = d.find('A');
    return a == std::string::npos ? 0 : std::strtod(d.c_str() + a + 1, nullptr);
}

// strtod stops at the unit, so "297mm" gives 297; text with no leading number gives 0.
double number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace tavrel::drawing::test
