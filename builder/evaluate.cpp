// Texts in, texts out. The first length (or area) typed decides whether
// results are written in feet and inches or in its metric unit; defaults
// are read like typed texts, in the metric default where a field has one.
#include "builder/evaluate.h"

#include <array>
#include <cmath>

#include "builder/field_reader.h"
#include "builder/result_format.h"
#include "core/unit_table.h"

namespace tavrel::builder {
namespace {

// Only fields of these kinds carry a unit, so only they can decide the unit results are written
// in.
bool isMeasure(FieldKind k) {
    return k == FieldKind::Length || k == FieldKind::FeetLength || k == FieldKind::Area;
}

// Every error this file returns has the form "field: message", for example "rise: missing".
std::string line(std::string_view field, std::string_view what) {
    return std::string(field) + ": " + std::string(what);
}

}  // namespace

// Resets `in`, then returns an empty string on success or the first error met. Each given name
// must be a field of the tool and may appear at most once.
std::string readInputs(const ToolRow& tool, std::span<const GivenField> given,
                       const CoreServices& services, Inputs& in, std::vector<InputText>* texts) {
    in = Inputs{};
    in.format.decimalSeparator = services.decimalSeparator;
    std::array<std::string, kMaxFields> typed;
    for (const GivenField& g : given) {
        const auto at = fieldIndex(tool, g.name);
        if (!at) return std::string(tool.name) + " has no field \"" + std::string(g.name) + "\"";
        if (in.typed[*at]) return line(tool.fields[*at].name, "given twice");
        typed[*at] = normaliseText(g.text);
        // A text that normalises to empty leaves the field untyped, so it later takes its default
        // just as if it had never been given.
        in.typed[*at] = !typed[*at].empty();
    }
    // Typed fields first; the first length typed (in the order given)
    // chooses the unit results are written in, and with it the defaults of
    // the rest.
    std::array<std::string, kMaxFields> units;
    for (std::size_t i = 0; i < tool.fields.size(); ++i) {
        const FieldRow& f = tool.fields[i];
        if (!in.typed[i]) {
            // A required field that has a default is not an error here; the pass below fills it
            // in.
            if (f.required && f.defaultText.empty()) return line(f.name, "missing");
            continue;
        }
        FieldValue v;
        if (std::string error = readField(f, typed[i], services, v); !error.empty())
            return line(f.name, error);
        in.value[i] = v.value;
        in.present[i] = true;
        if (isMeasure(f.kind)) units[i] = v.unit;
    }
    // This walks the given fields in the caller's order, not the table's, and stops at the first
    // typed measure. For example, width "6m" given before length "30'" makes results metric, in
    // the unit found for "m". A first measure in feet leaves the default format.
    for (const GivenField& g : given) {
        const std::size_t i = *fieldIndex(tool, g.name);
        if (!in.typed[i] || !isMeasure(tool.fields[i].kind)) continue;
        if (isMetricUnit(units[i])) {
            in.format.metric = true;
            in.format.unit = findUnit(units[i])->code;
        }
        break;
    }
    if (texts) texts->clear();
    for (std::size_t i = 0; i < tool.fields.size(); ++i) {
        const FieldRow& f = tool.fields[i];
        std::string_view text = typed[i];
        if (!in.typed[i]) {
            // Defaults are read only after the unit is chosen, so a metric first measure picks a
            // field's metric default where it has one.
            text = in.format.metric && !f.metricDefault.empty() ? f.metricDefault : f.defaultText;
            if (text.empty()) continue;
            // The table's defaults always read (a test holds every row to it).
            FieldValue v;
            if (std::string error = readField(f, text, services, v); !error.empty())
                return line(f.name, error);
            in.value[i] = v.value;
            in.present[i] = true;
        }
        // A precision field sets the fraction type used for formatting, whether it was typed or
        // taken from its default.
        if (f.kind == FieldKind::Precision) in.format.fractType = static_cast<int>(in.value[i]);
        // `texts` gets the text used for each field, typed or default, in table order; fields with
        // neither are left out.
        if (texts) texts->push_back({f.name, std::string(text)});
    }
    return {};
}

std::string computeTool(const ToolRow& tool, const Inputs& in, Computed& out) {
    // Resetting `out` first keeps values from an earlier call out of this result.
    out.reset();
    if (auto fault = tool.compute(in, out)) return line(fault->field, fault->message);
    // A single NaN or infinity in any result's values fails the whole computation, named by that
    // result.
    for (std::size_t r = 0; r < tool.results.size(); ++r)
        for (double v : out.values[r])
            if (!std::isfinite(v)) return line(tool.results[r].name, "no finite result");
    // Any non-finite check value is reported against the field name "rise".
    for (const CodeCheck& c : out.checks)
        if (!std::isfinite(c.value)) return line("rise", "no finite result");
    return {};
}

Evaluation evaluate(const ToolRow& tool, std::span<const GivenField> given,
                    const CoreServices& services) {
    Inputs in;
    Computed out;
    return evaluate(tool, given, services, in, out);
}

Evaluation evaluate(const ToolRow& tool, std::span<const GivenField> given,
                    const CoreServices& services, Inputs& in, Computed& out) {
    Evaluation e;
    e.error = readInputs(tool, given, services, in, &e.inputs);
    // A failed evaluation keeps only its error: the input texts are cleared and no results are
    // added.
    if (!e.ok()) {
        e.inputs.clear();
        return e;
    }
    e.error = computeTool(tool, in, out);
    if (!e.ok()) {
        e.inputs.clear();
        return e;
    }
    for (std::size_t r = 0; r < tool.results.size(); ++r) {
        ResultText t{tool.results[r].name, tool.results[r].title, {}};
        // There is one ResultText per result row, with one formatted item per computed value,
        // written in the unit chosen by readInputs.
        for (double v : out.values[r])
            t.items.push_back(formatResult(tool.results[r].kind, v, in.format));
        e.results.push_back(std::move(t));
    }
    for (const CodeCheck& c : out.checks) e.checks.push_back(codeCheckText(c, in.format));
    // The layout text is added only when the tool produced a layout.
    if (out.layout.kind != StairLayout::Kind::NotNeeded)
        e.checks.push_back(layoutText(out.layout, in.format));
    return e;
}

}  // namespace tavrel::builder
