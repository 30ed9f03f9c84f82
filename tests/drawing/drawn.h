// A tool drawn as the command line draws it: evaluated from typed texts,
// drawn, put on a sheet and written as SVG, then read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "builder/evaluate.h"
#include "drawing/svg.h"
#include "drawing/tool_drawings.h"
#include "svg_reader.h"

namespace tavrel::drawing::test {

using Typed = std::vector<std::pair<std::string, std::string>>;

// Holds each stage so a test can check any of them. The fields fill in order, and the later ones
// stay default when an earlier step fails.
struct Drawn {
    builder::Evaluation evaluation;
    builder::Inputs in;
    builder::Computed out;
    Sheet sheet;
    std::string svg;
    SvgDocument doc;
};

// A ratio of 0 is the one "fit" parses to in the scale test.
inline Drawn draw(const std::string& tool, const Typed& typed, int ratio = 0) {
    Drawn d;
    const builder::ToolRow* t = builder::findTool(tool);
    // An unknown tool records a failure and returns an empty Drawn instead of stopping the test.
    if (!t) {
        ADD_FAILURE() << "no tool " << tool;
        return d;
    }
    std::vector<builder::GivenField> given;
    for (const auto& [name, text] : typed) given.push_back({name, text});
    // Typed texts are read with a point separator and an empty beep callback.
    d.evaluation = builder::evaluate(*t, given, CoreServices{'.', {}}, d.in, d.out);
    if (!d.evaluation.ok()) {
        ADD_FAILURE() << d.evaluation.error;
        return d;
    }
    const auto figure = drawTool(*t, d.in, d.out);
    if (!figure) {
        ADD_FAILURE() << tool << " has no drawing";
        return d;
    }
    SheetOptions options;
    options.ratio = ratio;
    d.sheet = composeSheet(*figure, titleBlock(*t, d.evaluation, "2026-12-13"), options);
    d.svg = writeSvg(d.sheet, figure->title);
    // The written SVG is parsed back, and an empty error means it read.
    d.doc = readSvg(d.svg);
    EXPECT_EQ(d.doc.error, "") << d.svg.substr(0, 400);
    return d;
}

// Gives a case label such as "stairs rise=8'9\" run=11'".
inline std::string describe(const std::string& tool, const Typed& typed) {
    std::string s = tool;
    for (const auto& [name, text] : typed) s += " " + name + "=" + text;
    return s;
}

}  // namespace tavrel::drawing::test
