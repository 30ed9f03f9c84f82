// The tool command reads FIELD=VALUE arguments into the tool's fields,
// evaluates once and prints one "name: value" line per result in the
// table's order (a list of jacks on one line, comma-separated), then the
// code-check lines; --tool=NAME --help describes the tool. With --svg=PATH
// the tool's drawing goes to that file as well, on a sheet at --scale (a
// true scale such as 1:20, or fit to an A4 page). Every failure is one line
// on standard error, status 1, and leaves no file written.
#include "tool_command.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/evaluate.h"
#include "drawing/svg.h"
#include "drawing/tool_drawings.h"
#include "files/safe_file.h"

namespace tavrel::cli {
namespace {

constexpr std::string_view kOption = "--tool=";
constexpr std::string_view kSeparator = "--decimal-separator=";
constexpr std::string_view kSvg = "--svg=";
constexpr std::string_view kScale = "--scale=";

// substr clamps to the argument's length, so "--svg" tested against "--svg=" compares as unequal
// instead of reading past the end.
bool startsWith(std::string_view a, std::string_view prefix) {
    return a.substr(0, prefix.size()) == prefix;
}

// Today, as the title block shows it (UTC: the same on every machine).
std::string today() {
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{day};
    // Sixteen bytes hold "YYYY-MM-DD" and its terminator; snprintf truncates a longer year rather
    // than overflowing.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return buf;
}

void listTools(std::ostream& out) {
    for (const builder::ToolRow& t : builder::tools()) {
        out << t.name << ": " << t.title << '\n';
        for (const builder::FieldRow& f : t.fields) {
            out << "  " << f.name << " (" << builder::describeKind(f.kind) << ")";
            if (!f.defaultText.empty()) out << " = " << f.defaultText;
            if (!f.metricDefault.empty()) out << ", " << f.metricDefault << " when metric";
            // Required or optional is printed only for a field with no default text, so a
            // defaulted field never shows either word.
            if (f.defaultText.empty()) out << (f.required ? " required" : " optional");
            out << '\n';
        }
    }
}

// One tool's fields and results with the captions the Tools window shows.
void describeTool(const builder::ToolRow& t, std::ostream& out) {
    out << t.name << ": " << t.title << "\nfields:\n";
    for (const builder::FieldRow& f : t.fields) {
        out << "  " << f.name << ": " << f.title << " (" << builder::describeKind(f.kind) << ")";
        if (!f.defaultText.empty()) out << ", default " << f.defaultText;
        if (!f.metricDefault.empty()) out << ", " << f.metricDefault << " when metric";
        if (f.defaultText.empty()) out << (f.required ? ", required" : ", optional");
        out << '\n';
    }
    out << "results:\n";
    for (const builder::ResultRow& r : t.results) out << "  " << r.name << ": " << r.title << '\n';
}

int fail(std::ostream& err, const std::string& message) {
    err << "tavrel-cli: " << message << '\n';
    return 1;
}

}  // namespace

// Returns nullopt when no --tool= argument is given, so the caller can handle the command line
// another way; otherwise it returns the exit status. The first --tool=, --svg= and --scale= each
// win, and a repeat falls into rest, where it is read as a field argument.
std::optional<int> runToolCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::string_view toolName;
    std::vector<std::string_view> rest;
    CoreServices services;
    bool asked = false;
    std::optional<std::string_view> svgPath, scaleText;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.substr(0, kOption.size()) == kOption && !asked) {
            asked = true;
            toolName = a.substr(kOption.size());
        } else if (startsWith(a, kSvg) && !svgPath) {
            svgPath = a.substr(kSvg.size());
        } else if (startsWith(a, kScale) && !scaleText) {
            scaleText = a.substr(kScale.size());
        } else if (a.substr(0, kSeparator.size()) == kSeparator &&
                   a.size() == kSeparator.size() + 1) {
            services.decimalSeparator = a.back();
        } else {
            rest.push_back(a);
        }
    }
    if (!asked) return std::nullopt;
    if (toolName == "list") {
        // A decimal separator is accepted here without complaint, since it never reaches rest.
        if (!rest.empty() || svgPath || scaleText) return fail(err, "--tool=list takes no fields");
        listTools(out);
        return 0;
    }
    const builder::ToolRow* tool = builder::findTool(toolName);
    if (!tool) return fail(err, "no tool \"" + std::string(toolName) + "\" (see --tool=list)");
    // --help counts only as the sole remaining argument; next to fields it has no '=' and fails as
    // a bad FIELD=VALUE.
    if (rest.size() == 1 && rest.front() == "--help") {
        describeTool(*tool, out);
        return 0;
    }
    // These option checks run before evaluation and drawing, so a bad --svg or --scale writes no
    // file.
    if (svgPath && svgPath->empty()) return fail(err, "--svg= needs a file name");
    if (scaleText && !svgPath) return fail(err, "--scale goes with --svg=PATH");
    // The ratio stays 0 when no --scale is given, and that 0 is what the sheet options receive.
    std::optional<int> ratio = 0;
    if (scaleText) {
        ratio = drawing::parseScale(*scaleText);
        if (!ratio)
            return fail(
                err, "no scale \"" + std::string(*scaleText) + "\" (1:1, 1:10, 1:20, 1:50 or fit)");
    }
    std::vector<builder::GivenField> given;
    for (std::string_view a : rest) {
        const auto eq = a.find('=');
        // eq == 0 refuses an empty field name such as "=5"; an empty value such as "width=" passes
        // on to evaluate.
        if (eq == std::string_view::npos || eq == 0)
            return fail(err, "expected FIELD=VALUE, not \"" + std::string(a) + "\"");
        // Both halves are views into argv, valid for the whole call.
        given.push_back({a.substr(0, eq), a.substr(eq + 1)});
    }
    builder::Inputs in;
    builder::Computed computed;
    // evaluate also fills in and computed, which the drawing reads afterwards.
    const builder::Evaluation e = builder::evaluate(*tool, given, services, in, computed);
    if (!e.ok()) return fail(err, e.error);
    // The file is written before any result is printed, so a drawing or write failure leaves
    // standard output empty.
    if (svgPath) {
        const auto figure = drawing::drawTool(*tool, in, computed);
        if (!figure) return fail(err, std::string(tool->name) + " has no drawing");
        drawing::SheetOptions options;
        options.ratio = *ratio;
        const drawing::Sheet sheet =
            drawing::composeSheet(*figure, drawing::titleBlock(*tool, e, today()), options);
        std::string error;
        if (!files::replaceContents(std::string(*svgPath), drawing::writeSvg(sheet, figure->title),
                                    error))
            return fail(err, std::string(*svgPath) + ": " + error);
    }
    for (const builder::ResultText& r : e.results) {
        // A result with no items is skipped entirely, so no line ever shows an empty value.
        if (r.items.empty()) continue;
        out << r.name << ": ";
        for (std::size_t i = 0; i < r.items.size(); ++i) out << (i ? ", " : "") << r.items[i];
        out << '\n';
    }
    // The check lines always follow every result line.
    for (const std::string& line : e.checks) out << line << '\n';
    return 0;
}

}  // namespace tavrel::cli
