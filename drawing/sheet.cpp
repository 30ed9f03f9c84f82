// Composing a sheet: the page turned to suit the drawing, the figure placed
// (fitted into what the margins and the title block leave, or at its true
// scale, the page grown to hold it), then the title block drawn along the
// bottom: tool, scale and date on the left, the inputs in two columns.
#include "drawing/sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tavrel::drawing {
namespace {

// clang-format off
struct ScaleRow {
    std::string_view text;
    int ratio;
};
constexpr std::array kScales{
    ScaleRow{"fit",  0},
    ScaleRow{"1:1",  1},
    ScaleRow{"1:10", 10},
    ScaleRow{"1:20", 20},
    ScaleRow{"1:50", 50},
};
// clang-format on

constexpr double kRow = 5;            // mm per title block row
constexpr double kPadding = 2;        // inside the title block
constexpr double kBlockGap = 6;       // between the drawing and the title block
constexpr int kLeastRows = 3;         // tool, scale, date
constexpr double kToolColumn = 0.34;  // of the block's width

Stroke box(double left, double top, double width, double height, std::string role) {
    return Stroke{
        {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}},
        true,
        inkWeight(Ink::Outline),
        false,
        Ink::Outline,
        std::move(role)};
}

std::string ratioText(double ratio) {
    char buf[32];
    const double shown = ratio >= 10 ? std::round(ratio) : std::round(ratio * 10) / 10;
    auto r = std::to_chars(buf, buf + sizeof buf, shown);
    return "1:" + std::string(buf, r.ptr);
}

}  // namespace

std::optional<int> parseScale(std::string_view text) {
    for (const ScaleRow& s : kScales)
        if (s.text == text) return s.ratio;
    return std::nullopt;
}

std::vector<std::string> scaleChoices() {
    std::vector<std::string> rows;
    for (const ScaleRow& s : kScales) rows.emplace_back(s.text);
    return rows;
}

std::string scaleText(int ratio) {
    return ratio == 0 ? std::string("fit") : "1:" + std::to_string(ratio);
}

Sheet composeSheet(const Figure& figure, const TitleBlock& title, const SheetOptions& options) {
    Sheet sheet;
    sheet.ratio = options.ratio;
    const double m = options.margin;
    const int rows = std::max(kLeastRows, static_cast<int>((title.inputs.size() + 1) / 2));
    const double blockHeight = rows * kRow + 2 * kPadding;
    const double below = blockHeight + kBlockGap;
    // The page both ways round; the one that holds the drawing larger wins.
    const double shortSide = std::min(options.pageWidth, options.pageHeight);
    const double longSide = std::max(options.pageWidth, options.pageHeight);
    std::array<std::array<double, 2>, 2> pages{{{shortSide, longSide}, {longSide, shortSide}}};
    if (!options.turn) pages[0] = pages[1] = {options.pageWidth, options.pageHeight};
    if (options.ratio <= 0) {
        double best = -1;
        for (const auto& page : pages) {
            const Placement p = fit(figure, page[0] - 2 * m, page[1] - 2 * m - below, 1);
            if (p.scale <= best) continue;
            best = p.scale;
            sheet.width = page[0];
            sheet.height = page[1];
            sheet.placement = p;
            sheet.placement.originX += m;
            sheet.placement.originY += m;
        }
    } else {
        const double scale = millimetresPer(figure.unit) / options.ratio;
        Box size;
        placeAt(figure, scale, 1, 0, 0, &size);
        // Portrait unless only landscape holds it (or the drawing is wider than tall).
        const bool wide = size.width() > size.height();
        const auto& page = pages[wide ? 1 : 0];
        sheet.width = std::max(page[0], size.width() + 2 * m);
        sheet.height = std::max(page[1], size.height() + 2 * m + below);
        // Centred in what the margins and the block leave.
        const double left = m + (sheet.width - 2 * m - size.width()) / 2;
        const double top = m + (sheet.height - 2 * m - below - size.height()) / 2;
        sheet.placement = placeAt(figure, scale, 1, left, top);
    }
    sheet.marks = layOut(figure, sheet.placement);

    // The title block.
    const double blockTop = sheet.height - m - blockHeight;
    const double blockWidth = sheet.width - 2 * m;
    const double split = m + blockWidth * kToolColumn;
    sheet.marks.push_back(box(m, blockTop, blockWidth, blockHeight, "title-block"));
    sheet.marks.push_back(Stroke{{{split, blockTop}, {split, blockTop + blockHeight}},
                                 false,
                                 inkWeight(Ink::Outline),
                                 false,
                                 Ink::Outline,
                                 "title-block"});
    const double firstBaseline = blockTop + kPadding + kRow - 1.2;
    auto text = [&](double x, int row, std::string s, double size, std::string role) {
        sheet.marks.push_back(Text{{x, firstBaseline + row * kRow},
                                   std::move(s),
                                   size,
                                   0,
                                   Align::Start,
                                   Ink::Note,
                                   std::move(role)});
    };
    text(m + kPadding, 0, title.tool, kTitleTextSize, "title-tool");
    const std::string scale =
        options.ratio > 0 ? "Scale " + scaleText(options.ratio)
                          : "Scale: fit to page, " +
                                ratioText(millimetresPer(figure.unit) / sheet.placement.scale);
    text(m + kPadding, 1, scale, kTextSize, "title-scale");
    text(m + kPadding, 2, title.date, kTextSize, "title-date");
    const double column = (m + blockWidth - split) / 2;
    for (std::size_t i = 0; i < title.inputs.size(); ++i)
        text(split + kPadding + static_cast<double>(i / rows) * column, static_cast<int>(i % rows),
             title.inputs[i], kTextSize, "title-input");
    return sheet;
}

}  // namespace tavrel::drawing
