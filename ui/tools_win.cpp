// Building the Tools window from the tool table, and its handlers. Controls
// are named after the table: "field_<tool>_<field>", "label_<tool>_<field>",
// "result_<tool>_<result>", "resultLabel_<tool>_<result>", "group_<tool>".
// A text field's caption is its accessible name (the field's title); its
// help tag says what it takes.
#include "ui/tools_win.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "builder/result_format.h"
#include "drawing/svg.h"
#include "drawing/tool_drawings.h"
#include "tavrel/platform/group_box.h"
#include "tavrel/platform/printing.h"
#include "tavrel/platform/utf8.h"
#include "ui/window_design.h"

namespace tavrel::ui {
namespace {

// clang-format off
constexpr int kMargin = 10;
// layout widens the label column to the longest label's character count times kLabelCharWidth when
// that is more than this, so a 30-character label makes it 240.
constexpr int kLabelWidth = 170;  // at least; wider when a label needs it
// A generous width per character of a label at the text size, so no label
// of the proportional face is ever cut.
constexpr int kLabelCharWidth = 8;
// Width of both the input fields and the result areas; with the least label width the form column
// is 10 + 170 + 6 + 150 + 10 = 346 wide.
constexpr int kFieldWidth = 150;
constexpr int kRowHeight = 22;
constexpr int kRowGap = 4;
// A result area grows with its items up to this many lines; past that it keeps this height and
// gets a scroll bar.
constexpr int kMostResultLines = 6;
constexpr int kTextSize = 12;
constexpr int kDrawingWidth = 460;
constexpr int kDrawingLeast = 380;   // the drawing's least height
constexpr int kScaleWidth = 120;
constexpr int kSaveWidth = 150;
constexpr int kPrintWidth = 130;
// clang-format on

constexpr double kMillimetresPerPoint = 25.4 / 72;
// Joined with the file's path and " cannot be written" into the message shown when a save fails.
constexpr const char* kNotSaved = "The drawing cannot be saved: ";

// The scale menu's row for a scale choice ("fit", "1:20").
std::string scaleRow(const std::string& choice) {
    // The menu gets one row per scaleChoices entry in that order, so drawingSheet can use the
    // menu's list index straight as an index into scaleChoices.
    return choice == "fit" ? std::string("Fit to page") : "Scale " + choice;
}

// The extension keeps its dot and is lowered first, so "plan.PDF" and "plan.Pdf" both count; the
// cast to unsigned char keeps tolower defined for bytes above 127.
bool endsWithPdf(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".pdf";
}

// Kind "field", tool "t" and name "n" give "field_t_n"; an empty name drops the last underscore,
// giving "group_t" for a group.
std::string controlName(std::string_view kind, std::string_view tool, std::string_view name) {
    std::string s(kind);
    s += '_';
    s += tool;
    if (!name.empty()) {
        s += '_';
        s += name;
    }
    return s;
}

// A required field with no default shows just its title; a field with a default and a metric
// default reads like "Rise (7 in, 180 mm metric)"; "(optional)" appears only when there is no
// default.
std::string fieldLabel(const builder::FieldRow& f) {
    std::string s(f.title);
    if (!f.defaultText.empty()) {
        s += " (";
        s += f.defaultText;
        if (!f.metricDefault.empty()) {
            s += ", ";
            s += f.metricDefault;
            s += " metric";
        }
        s += ")";
    } else if (!f.required) {
        s += " (optional)";
    }
    return s;
}

// Joins what each item of a result shows, one item per line.
std::string itemLines(const std::vector<std::string>& items) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator is '\r' because the result area's click handler counts '\r' characters to
        // find which item was clicked; the two must match.
        if (i) s += '\r';
        s += items[i];
    }
    return s;
}

}  // namespace

toolsWin::toolsWin(platform::Application& app, calcWin& calculator)
    : platform::Window(app, "toolsWin", platform::WindowKind::Floating),
      calc_(calculator),
      // The comma runs the build before the first control is looked up.
      LBerror((build(), get<platform::Label>("LBerror"))),
      LBchecks(get<platform::Label>("LBchecks")),
      PBrecord(get<platform::PushButton>("PBrecord")),
      DRdrawing(get<platform::DrawingView>("DRdrawing")),
      PMscale(get<platform::PopupMenu>("PMscale")),
      PBsaveDrawing(get<platform::PushButton>("PBsaveDrawing")),
      PBprintDrawing(get<platform::PushButton>("PBprintDrawing")) {
    // Gives screen readers the spoken words for symbol captions from the shared design table.
    setSpokenCaptions(spokenCaptions());
    PBrecord.onAction = [this] { recordOnTape(); };
    PBsaveDrawing.onAction = [this] { saveDrawingAs(); };
    PBprintDrawing.onAction = [this] { printDrawing(); };
    // A form: its fields keep Ctrl+A, C, X, V and Z for themselves.
    setFieldsKeepEditingKeys(true);
    // row_ is already 0, so this hides and reshows the first group; what matters is that it runs
    // the first evaluation, which fills results and the drawing and sizes the window through
    // layout.
    showTool(0);
}

// Every tool's group is created here, hidden, before the shared controls, so switching tools only
// toggles visibility and typed text survives a switch.
toolsWin& toolsWin::build() {
    setTitle("Tools");
    setCloseBox(true);
    setResizable(false);
    const auto table = builder::tools();
    for (std::size_t row = 0; row < table.size(); ++row) buildTool(row);
    auto& error = add<platform::Label>("LBerror");
    error.setCaption("Error");
    // Dark red, for the one-line error under the results.
    error.setTextColor(platform::Color{0xB0, 0x00, 0x00});
    auto& checks = add<platform::Label>("LBchecks");
    checks.setCaption("Code check");
    checks.setMultiline(true);
    auto& record = add<platform::PushButton>("PBrecord");
    record.setCaption("Record on tape");
    record.setHelpTag("writes the tool, its inputs and its results onto the tape (Return)");
    // As the default button it is the one Return triggers, matching its help tag.
    record.setDefault(true);
    auto& view = add<platform::DrawingView>("DRdrawing");
    view.setCaption("Drawing");
    view.setHelpTag("the tool's layout to scale, with its results");
    auto& scale = add<platform::PopupMenu>("PMscale");
    scale.setCaption("Scale of the saved or printed drawing");
    for (const std::string& choice : drawing::scaleChoices()) scale.addRow(scaleRow(choice));
    // Starts on the first scale choice in scaleChoices order.
    scale.setListIndex(0);
    auto& save = add<platform::PushButton>("PBsaveDrawing");
    save.setCaption("Save Drawing As\u2026");
    save.setHelpTag("writes the drawing as SVG, or as PDF for a name ending in .pdf");
    auto& print = add<platform::PushButton>("PBprintDrawing");
    print.setCaption("Print Drawing\u2026");
    print.setHelpTag("prints the drawing at the scale chosen (fitted when the page is too small)");
    return *this;
}

// Called once per table row in order, so controls_[row] always belongs to tools()[row]; showTool,
// fieldChanged and evaluateTool index both with the same row.
void toolsWin::buildTool(std::size_t row) {
    const builder::ToolRow& t = builder::tools()[row];
    ToolControls c;
    c.group = &add<platform::GroupBox>(controlName("group", t.name, {}));
    c.group->setCaption(std::string(t.title));
    // Stays hidden until showTool picks this tool.
    c.group->setVisible(false);
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        const builder::FieldRow& f = t.fields[i];
        auto& label = addIn<platform::Label>(*c.group, controlName("label", t.name, f.name));
        label.setText(fieldLabel(f));
        label.setTextSize(kTextSize);
        auto& field = addIn<platform::TextField>(*c.group, controlName("field", t.name, f.name));
        field.setCaption(std::string(f.title));
        field.setHelpTag(std::string(f.name) + ": " + std::string(builder::describeKind(f.kind)));
        field.setTextSize(kTextSize);
        // Row and field index are captured by value; they stay valid because the control vectors
        // never change after the build.
        field.onTextChange = [this, row, i] { fieldChanged(row, i); };
        field.onKeyDown = [this, i](const platform::KeyEvent& key) { return fieldKeyDown(i, key); };
        c.labels.push_back(&label);
        c.fields.push_back(&field);
    }
    for (std::size_t r = 0; r < t.results.size(); ++r) {
        const builder::ResultRow& res = t.results[r];
        auto& label =
            addIn<platform::Label>(*c.group, controlName("resultLabel", t.name, res.name));
        label.setText(std::string(res.title));
        label.setTextSize(kTextSize);
        auto& area = addIn<platform::TextArea>(*c.group, controlName("result", t.name, res.name));
        area.setCaption(std::string(res.title));
        area.setHelpTag("click to enter this result into the calculator");
        area.setReadOnly(true);
        area.setBorder(false);
        area.setTextSize(kTextSize);
        // The area is captured by reference; it is a control owned by this window, so it outlives
        // its own handler.
        area.onMouseDown = [this, r, &area](int x, int y) {
            // The clicked line is the item: count the line ends before the offset.
            const std::size_t offset = area.charOffsetAt(x, y);
            const std::string& text = area.text();
            std::size_t line = 0, chars = 0;
            for (std::size_t b = 0; b < text.size() && chars < offset; ++b) {
                if ((static_cast<unsigned char>(text[b]) & 0xC0) == 0x80) continue;
                if (text[b] == '\r') ++line;
                ++chars;
            }
            // enterResult rejects an item past the list, so a click in an empty area does nothing.
            enterResult(r, line);
            return true;
        };
        c.resultLabels.push_back(&label);
        c.results.push_back(&area);
    }
    controls_.push_back(std::move(c));
}

// row_ is only set by showTool after its range check, so this index stays inside the table.
const builder::ToolRow& toolsWin::tool() const {
    return builder::tools()[row_];
}

platform::TextField& toolsWin::field(std::string_view tool, std::string_view name) const {
    return get<platform::TextField>(controlName("field", tool, name));
}

platform::TextArea& toolsWin::result(std::string_view tool, std::string_view name) const {
    return get<platform::TextArea>(controlName("result", tool, name));
}

// An out-of-range row is ignored; otherwise the old group is hidden before row_ changes, since
// afterwards nothing points at it.
void toolsWin::showTool(std::size_t row) {
    if (row >= controls_.size()) return;
    controls_[row_].group->setVisible(false);
    row_ = row;
    controls_[row_].group->setVisible(true);
    setTitle("Tools: " + std::string(tool().title));
    // Only the shown tool is evaluated, so a switch must evaluate again with the text kept in that
    // tool's fields.
    evaluateTool();
    if (!controls_[row_].fields.empty()) {
        platform::TextField& first = *controls_[row_].fields.front();
        first.setFocus();
        // Selecting the whole text lets the first keystroke replace the old value.
        first.setSelection(0, first.length());
    }
}

// Typing into field 2 and then field 0 gives the order [2, 0]; clearing field 2 drops it, giving
// [0]; typing into it again puts it last, giving [0, 2]. Editing a field that is already non-empty
// leaves its place alone.
void toolsWin::fieldChanged(std::size_t row, std::size_t index) {
    // The first length typed chooses the results' unit: keep the order.
    auto& order = controls_[row].typedOrder;
    const auto at = std::find(order.begin(), order.end(), index);
    const bool empty = controls_[row].fields[index]->text().empty();
    if (empty && at != order.end()) order.erase(at);
    if (!empty && at == order.end()) order.push_back(index);
    controls_[row].touched = true;  // errors show from the first edit on
    evaluateTool();
}

void toolsWin::evaluateTool() {
    const builder::ToolRow& t = tool();
    const ToolControls& c = controls_[row_];
    std::vector<builder::GivenField> given;
    // Typed fields go first in typed order, then the rest in table order; in a four-field tool
    // typed as [2, 0], the order is 2, 0, 1, 3.
    for (std::size_t i : c.typedOrder) given.push_back({t.fields[i].name, c.fields[i]->text()});
    for (std::size_t i = 0; i < t.fields.size(); ++i)
        if (std::find(c.typedOrder.begin(), c.typedOrder.end(), i) == c.typedOrder.end())
            given.push_back({t.fields[i].name, c.fields[i]->text()});
    // inputs_ and computed_ are handed to evaluate and then to drawTool below, so the drawing
    // matches this evaluation.
    evaluation_ = builder::evaluate(t, given, calc_.coreServices(), inputs_, computed_);
    // The drawing follows the results; a bad input leaves a blank page.
    std::optional<drawing::Figure> figure;
    if (evaluation_.ok()) figure = drawing::drawTool(t, inputs_, computed_);
    // A failed evaluation shows an empty figure, and save and print are disabled together with it.
    DRdrawing.setFigure(figure ? std::move(*figure) : drawing::Figure{});
    PBsaveDrawing.setEnabled(figure.has_value());
    PBprintDrawing.setEnabled(figure.has_value());
    // A bad or missing input empties every result; the error line says why.
    for (std::size_t r = 0; r < c.results.size(); ++r) {
        // A result is written only when the evaluation succeeds and it has items.
        const bool shown = evaluation_.ok() && !evaluation_.results[r].items.empty();
        c.results[r]->setText(shown ? itemLines(evaluation_.results[r].items) : std::string());
        // A list opens at its first row: the caret (which the view keeps in
        // sight) at the start, and the view at the top.
        c.results[r]->setSelection(0, 0);
        c.results[r]->setScrollPosition(0);
        // On an error every result row stays visible but empty; on success a result with no items
        // is hidden, and layout then gives it no room.
        c.results[r]->setVisible(shown || !evaluation_.ok());
        c.resultLabels[r]->setVisible(shown || !evaluation_.ok());
    }
    // Nothing typed yet is no mistake: the error waits for the first edit.
    LBerror.setText(evaluation_.error);
    // The error text is always set but only shown once this tool has been edited.
    LBerror.setVisible(!evaluation_.ok() && c.touched);
    std::string checks;
    for (const std::string& line : evaluation_.checks)
        checks += (checks.empty() ? "" : "\r") + line;
    LBchecks.setText(checks);
    LBchecks.setVisible(!checks.empty());
    // Record is enabled only for a good evaluation; recordOnTape checks again because it is also
    // public.
    PBrecord.setEnabled(evaluation_.ok());
    // Layout comes last because the visibility and line counts set above decide every position and
    // the window's size.
    layout();
}

void toolsWin::layout() {
    const ToolControls& c = controls_[row_];
    int labelWidth = kLabelWidth;
    std::vector<const platform::Label*> all(c.labels.begin(), c.labels.end());
    all.insert(all.end(), c.resultLabels.begin(), c.resultLabels.end());
    for (const platform::Label* l : all)
        labelWidth = std::max(
            labelWidth, static_cast<int>(platform::utf8::length(l->text())) * kLabelCharWidth);
    const int fieldLeft = kMargin + labelWidth + 6;
    const int windowWidth = fieldLeft + kFieldWidth + kMargin;
    const int line = platform::metrics::lineHeight(kTextSize);
    int y = kMargin;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
        // Each label sits 3 lower and 3 shorter than its field, within the same row.
        c.labels[i]->setBounds(kMargin, y + 3, labelWidth, kRowHeight - 3);
        c.fields[i]->setBounds(fieldLeft, y, kFieldWidth, kRowHeight);
        y += kRowHeight + kRowGap;
    }
    // An extra gap separates the inputs from the results.
    y += kRowGap;
    for (std::size_t r = 0; r < c.results.size(); ++r) {
        if (!c.results[r]->visible()) continue;
        // Clamped to 1 through 6: an empty area in the error state still takes one line, and 9
        // items take 6 lines plus a scroll bar.
        const int lines =
            std::clamp(static_cast<int>(c.results[r]->lineCount()), 1, kMostResultLines);
        c.resultLabels[r]->setBounds(kMargin, y, labelWidth, kRowHeight - 3);
        c.results[r]->setBounds(fieldLeft, y, kFieldWidth, lines * line + 4);
        c.results[r]->setScrollBar(c.results[r]->lineCount() > kMostResultLines);
        // A row advances at least one row height even when the area is shorter.
        y += std::max(kRowHeight, lines * line + 4) + kRowGap;
    }
    const int width = windowWidth - 2 * kMargin;
    if (LBerror.visible()) {
        LBerror.setBounds(kMargin, y, width, kRowHeight);
        y += kRowHeight + kRowGap;
    }
    if (LBchecks.visible()) {
        // Every rule has its line, and a long one wraps: room for each wrapped line
        // (a fifth spare for the words carried whole to the next line).
        const int perLine =
            std::max(1, width * 4 / 5 / platform::metrics::charWidth(LBchecks.textSize()));
        int n = 0, chars = 0;
        // The appended '\r' closes the last rule so it is counted too; an empty rule still takes
        // one line.
        for (char ch : LBchecks.text() + '\r') {
            if (ch == '\r') {
                n += std::max(1, (chars + perLine - 1) / perLine);
                chars = 0;
            } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
                ++chars;
            }
        }
        LBchecks.setBounds(kMargin, y, width, n * line + 4);
        y += n * line + 4 + kRowGap;
    }
    // Record is right-aligned to the form column, one gap below the last row.
    PBrecord.setBounds(windowWidth - kMargin - 130, y + kRowGap, 130, kRowHeight);
    // The drawing to the right of the form, as tall as the form or its least
    // height, its scale and buttons under it.
    const int formBottom = y + kRowGap + kRowHeight;
    const int drawingLeft = windowWidth;
    // Subtracting the margin, row and gap makes the scale row end exactly at formBottom when the
    // form is taller than the least height: 10 + height + 4 + 22 equals formBottom.
    const int drawingHeight = std::max(kDrawingLeast, formBottom - kMargin - kRowHeight - kRowGap);
    DRdrawing.setBounds(drawingLeft, kMargin, kDrawingWidth, drawingHeight);
    const int buttons = kMargin + drawingHeight + kRowGap;
    PMscale.setBounds(drawingLeft, buttons, kScaleWidth, kRowHeight);
    // Print sits flush with the drawing's right edge, and Save sits 8 to its left; the scale menu
    // sits flush left.
    PBprintDrawing.setBounds(drawingLeft + kDrawingWidth - kPrintWidth, buttons, kPrintWidth,
                             kRowHeight);
    PBsaveDrawing.setBounds(drawingLeft + kDrawingWidth - kPrintWidth - 8 - kSaveWidth, buttons,
                            kSaveWidth, kRowHeight);
    // The window takes the lower of the two columns' bottoms plus a margin.
    setSize(drawingLeft + kDrawingWidth + kMargin,
            std::max(formBottom, buttons + kRowHeight) + kMargin);
}

drawing::Sheet toolsWin::drawingSheet(double widthPoints, double heightPoints,
                                      bool onPrinter) const {
    const drawing::Figure& figure = DRdrawing.figure();
    // The title block is dated from the application's clock as year-month-day.
    const platform::DateTime now = app().services().clock().now();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    const drawing::TitleBlock title = drawing::titleBlock(tool(), evaluation_, date);
    drawing::SheetOptions options;
    // Points are 1/72 inch and an inch is 25.4 mm, so a 612-point page becomes 215.9 mm.
    options.pageWidth = widthPoints * kMillimetresPerPoint;
    options.pageHeight = heightPoints * kMillimetresPerPoint;
    // Only a file's page may turn; a printer's keeps its orientation.
    options.turn = !onPrinter;
    const auto choices = drawing::scaleChoices();
    // The list index is clamped into the choices, so a menu with no row chosen reads the first. A
    // choice that does not parse gives ratio 0, the same ratio the fitting fallback below uses.
    const int row = std::clamp(PMscale.listIndex(), 0, static_cast<int>(choices.size()) - 1);
    options.ratio = drawing::parseScale(choices[static_cast<std::size_t>(row)]).value_or(0);
    drawing::Sheet sheet = drawing::composeSheet(figure, title, options);
    // Paper does not grow: a scale too large for the page gives way to fitting.
    const bool grown =
        sheet.width > options.pageWidth + 1e-6 || sheet.height > options.pageHeight + 1e-6;
    // Only a printed sheet is composed again for fitting; a file's sheet keeps its grown size.
    if (onPrinter && grown) {
        options.ratio = 0;
        sheet = drawing::composeSheet(figure, title, options);
    }
    return sheet;
}

namespace {

// A sheet's marks (millimetres) drawn on a surface counted in points.
void drawSheet(const drawing::Sheet& sheet, platform::Graphics& g) {
    // The marks are copied because the sheet is const; magnifying by 72/25.4 (about 2.835) turns
    // millimetres into points.
    std::vector<drawing::Mark> marks = sheet.marks;
    drawing::magnify(marks, 1 / kMillimetresPerPoint);
    g.drawMarks(marks);
}

}  // namespace

// Returns false silently when there is no good evaluation or the dialog is cancelled; only a
// failed write shows a message.
bool toolsWin::saveDrawingAs() {
    if (!evaluation_.ok()) return false;
    platform::Services& s = app().services();
    const auto file =
        s.desktop().saveFileDialog("Save Drawing As", std::string(tool().name) + ".svg");
    if (!file) return false;
    // The calculator's page setup is used when it has one, otherwise a default-constructed
    // PageSetup.
    const platform::PageSetup page = calc_.pageSetupInUse().value_or(platform::PageSetup{});
    const drawing::Sheet sheet = drawingSheet(page.pageWidth, page.pageHeight, false);
    bool written = false;
    if (endsWithPdf(*file)) {
        // The PDF page takes the sheet's own size, which may have grown past the page setup,
        // converted back to points.
        written = s.printing().writePdf(*file, sheet.width / kMillimetresPerPoint,
                                        sheet.height / kMillimetresPerPoint,
                                        [&](platform::Graphics& g) { drawSheet(sheet, g); });
    } else {
        const std::string svg = drawing::writeSvg(sheet, std::string(tool().title));
        std::vector<std::string> lines;
        // Splits on '\n'; a final newline leaves no empty last line, so "a\nb\n" and "a\nb" both
        // give ["a", "b"].
        for (std::size_t at = 0; at < svg.size();) {
            const std::size_t end = svg.find('\n', at);
            lines.push_back(svg.substr(at, end - at));
            at = end == std::string::npos ? svg.size() : end + 1;
        }
        written = s.files().writeLines(*file, lines);
    }
    if (!written) s.system().messageBox(kNotSaved + file->string() + " cannot be written");
    return written;
}

// Does nothing when there is no good evaluation or when the print dialog returns no surface.
void toolsWin::printDrawing() {
    if (!evaluation_.ok()) return;
    const platform::PageSetup page = calc_.pageSetupInUse().value_or(platform::PageSetup{});
    const std::unique_ptr<platform::Graphics> surface =
        app().services().printing().printDialog(page);
    if (!surface) return;
    // The printable area is the sheet: its own margins are the printer's.
    drawing::Sheet sheet = drawingSheet(page.printableWidth, page.printableHeight, true);
    // The sheet is drawn straight onto the dialog's surface, which is released when the function
    // returns.
    drawSheet(sheet, *surface);
}

bool toolsWin::fieldKeyDown(std::size_t index, const platform::KeyEvent& key) {
    if (key.code != platform::keys::Tab) return false;
    const auto& fields = controls_[row_].fields;
    const std::size_t n = fields.size();
    // Tab cycles within the shown tool's fields and wraps: with 3 fields, Tab at index 2 goes to
    // 0, and Shift+Tab at 0 gives (0 + 3 - 1) % 3 = 2.
    const std::size_t next = key.modifiers.shift ? (index + n - 1) % n : (index + 1) % n;
    fields[next]->setFocus();
    fields[next]->setSelection(0, fields[next]->length());
    // Returning true keeps the Tab from the field; any other key returns false above.
    return true;
}

void toolsWin::recordOnTape() {
    if (!evaluation_.ok()) return;
    // Inputs come first under their field names, then each item of each result as a separate value
    // under that result's name.
    std::vector<TapeValue> values;
    for (const builder::InputText& in : evaluation_.inputs) {
        // Only figures are value lines; a stair's code is named by its check lines.
        const auto at = builder::fieldIndex(tool(), in.name);
        if (at && tool().fields[*at].kind == builder::FieldKind::StairCode) continue;
        values.push_back({in.text, std::string(in.name)});
    }
    for (const builder::ResultText& r : evaluation_.results)
        for (const std::string& item : r.items)
            values.push_back({builder::entryText(item), std::string(r.name)});
    calc_.tapeArea.record(tool().title, values, evaluation_.checks);
}

void toolsWin::enterResult(std::size_t result, std::size_t item) {
    // Both indices are checked, so a stale click or one on an empty area is ignored.
    if (!evaluation_.ok() || result >= evaluation_.results.size()) return;
    const auto& items = evaluation_.results[result].items;
    if (item >= items.size()) return;
    // As a value taken back from the tape: after "=" it starts a new calculation.
    Calculator& calc = calc_.calculator();
    // ClearAll runs only right after "="; in the middle of a calculation the entry simply replaces
    // the display.
    if (calc.lastKeyWasEquals()) calc.cleanReg(RegisterCommand::ClearAll);
    calc_.enableUnitChoices();
    calc_.show();
    app().bringToFront(calc_);
    calc_.displayField.setText(builder::entryText(items[item]));
    calc_.displayField.setFocus();
}

// Menu rows follow the table, so a menu row is also the table row openToolRow takes.
std::vector<std::string> toolsMenuRows() {
    std::vector<std::string> rows;
    for (const builder::ToolRow& t : builder::tools()) rows.emplace_back(t.title);
    return rows;
}

// The row is checked before any window is made, so a bad row never creates one.
toolsWin* openToolRow(platform::Application& app, calcWin& calculator, std::size_t row) {
    if (row >= builder::tools().size()) return nullptr;
    // The window is found by the name its constructor gives it, so at most one Tools window is
    // made.
    auto* win = dynamic_cast<toolsWin*>(app.findWindow("toolsWin"));
    if (!win) win = app.makeWindow<toolsWin>(calculator).get();
    win->showTool(row);
    win->show();
    app.bringToFront(*win);
    return win;
}

// The row is found by comparing findTool's result with each table entry's address; when there is
// no match the result is nullptr.
toolsWin* openTool(platform::Application& app, calcWin& calculator, std::string_view name) {
    const auto table = builder::tools();
    for (std::size_t row = 0; row < table.size(); ++row)
        if (builder::findTool(name) == &table[row]) return openToolRow(app, calculator, row);
    return nullptr;
}

}  // namespace tavrel::ui
