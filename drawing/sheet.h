// A sheet: a figure on a page of paper, at a true scale or fitted to the
// page, above a title block (the tool, its inputs, the scale, the date). All
// in millimetres of paper; the SVG writer, the PDF writer and the printer
// take the sheet's marks as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/figure.h"
#include "drawing/marks.h"

namespace tavrel::drawing {

struct TitleBlock {
    std::string tool;
    std::vector<std::string> inputs;  // "rise = 4'8\""
    std::string date;
};

struct SheetOptions {
    int ratio = 0;                             // 1:ratio; 0 fits the drawing to the page
    double pageWidth = 210, pageHeight = 297;  // mm
    bool turn = true;  // the page may be turned to suit the drawing (not on a printer)
    double margin = 10;
};

struct Sheet {
    double width = 0, height = 0;  // mm
    Placement placement;           // where the figure lies (its scale: mm per unit)
    int ratio = 0;                 // as asked; 0: fitted
    std::vector<Mark> marks;
};

// A true scale ("1:20", "1:1") or "fit"; none for anything else. The ratios
// offered are listed by scaleChoices.
std::optional<int> parseScale(std::string_view text);
std::vector<std::string> scaleChoices();
std::string scaleText(int ratio);

// At a true scale the page grows, when it must, to hold the drawing whole.
Sheet composeSheet(const Figure& figure, const TitleBlock& title, const SheetOptions& options);

}  // namespace tavrel::drawing
