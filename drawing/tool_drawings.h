// One drawing per builder's tool, from the tool's typed inputs and computed
// results (never its maths again): a table row per tool names the function
// that draws it. The title block of a sheet comes from the same evaluation.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "builder/evaluate.h"
#include "builder/tool.h"
#include "drawing/figure.h"
#include "drawing/sheet.h"

namespace tavrel::drawing {

// None for a tool that has no drawing.
std::optional<Figure> drawTool(const builder::ToolRow& tool, const builder::Inputs& in,
                               const builder::Computed& out);
// The tool's title, "field = text" for each input used, and the date.
TitleBlock titleBlock(const builder::ToolRow& tool, const builder::Evaluation& evaluation,
                      std::string date);

}  // namespace tavrel::drawing
