// The table of tool drawings, and the title block of a sheet.
#include "drawing/tool_drawings.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "drawing/tools/sketch.h"

namespace tavrel::drawing {
namespace {

// A row pairs a tool's name with the function that draws it; drawTool searches the rows in order
// and uses the first whose name matches.
struct DrawingRow {
    std::string_view tool;
    void (*draw)(Sketch&);
};

// clang-format off
constexpr std::array kDrawings{
    DrawingRow{"stairs",    drawStairs},
    DrawingRow{"rafter",    drawRafter},
    DrawingRow{"hip",       drawHip},
    DrawingRow{"squareup",  drawSquareup},
    DrawingRow{"concrete",  drawConcrete},
    DrawingRow{"boardfeet", drawBoardfeet},
    DrawingRow{"rakewall",  drawRakewall},
    DrawingRow{"roof",      drawRoof},
    DrawingRow{"arc",       drawArc},
    DrawingRow{"crown",     drawCrown},
    DrawingRow{"layout",    drawLayout},
};
// clang-format on

}  // namespace

// Gives degrees from +x in the range -180 to 180, so (1, 1) gives 45; the drawings use it to turn
// a label along a line.
double directionOf(double dx, double dy) {
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

// The Sketch is built from the tool and its inputs and results, the row's function adds to it, and
// its figure is moved out; a name missing from the table gives no figure.
std::optional<Figure> drawTool(const builder::ToolRow& tool, const builder::Inputs& in,
                               const builder::Computed& out) {
    for (const DrawingRow& row : kDrawings) {
        if (row.tool != tool.name) continue;
        Sketch s(tool, in, out);
        row.draw(s);
        return std::move(s.figure);
    }
    return std::nullopt;
}

TitleBlock titleBlock(const builder::ToolRow& tool, const builder::Evaluation& evaluation,
                      std::string date) {
    TitleBlock t{std::string(tool.title), {}, std::move(date)};
    // Inputs appear in the evaluation's order as "name = text"; composeSheet lays them out in two
    // columns in this order.
    for (const builder::InputText& in : evaluation.inputs)
        t.inputs.push_back(std::string(in.name) + " = " + in.text);
    return t;
}

}  // namespace tavrel::drawing
