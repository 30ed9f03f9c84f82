// Lines are told apart by their form: a value line has the run of two or
// more spaces that pads its tag, the stamp's date and time lines have none
// and stand right above an 18-hyphen separator.
#include "tape/tape_csv.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/display_format.h"
#include "core/entry_text.h"
#include "core/unit_table.h"
#include "tape/tape_steps.h"

namespace tavrel {
namespace {

constexpr std::string_view kSeparator = "------------------";

bool isStampLine(std::string_view line) {
    return !line.empty() && line.find("  ") == std::string_view::npos && line != kSeparator;
}

// The stamp lines are written in the tape's own forms ("Fri, Dec 11, 2026",
// "6:02:08 pm"); a spreadsheet wants ISO 8601. A line in another form (a
// tape kept by an older version) is left as it reads.
std::string isoDate(std::string_view line) {
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::size_t comma = line.find(", ");
    if (comma == std::string_view::npos) return std::string(line);
    std::string_view rest = line.substr(comma + 2);  // "Dec 11, 2026"
    int month = 0;
    for (int m = 0; m < 12; ++m)
        if (rest.starts_with(kMonths[m]) && rest.size() > 4 && rest[3] == ' ') month = m + 1;
    int day = 0, year = 0;
    if (month == 0 ||
        std::sscanf(std::string(rest.substr(4)).c_str(), "%d, %d", &day, &year) != 2 || day < 1 ||
        day > 31 || year < 1 || year > 9999)
        return std::string(line);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::string isoTime(std::string_view line) {
    int h = 0, m = 0, s = 0;
    char half[3] = {};
    if (std::sscanf(std::string(line).c_str(), "%d:%d:%d %2s", &h, &m, &s, half) != 4 || h < 1 ||
        h > 12 || m > 59 || s > 60 || m < 0 || s < 0)
        return std::string(line);
    const std::string_view ampm(half);
    if (ampm != "am" && ampm != "pm") return std::string(line);
    const int hour = h % 12 + (ampm == "pm" ? 12 : 0);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, m, s);
    return buf;
}

// The unit column in the symbols a spreadsheet reader knows, the power after it.
std::string unitSymbol(Unit unit, int power) {
    // clang-format off
    static constexpr std::pair<Unit, std::string_view> kSymbols[] = {
        {Unit::Inches,      "in"},
        {Unit::Feet,        "ft"},
        {Unit::FeetInches,  "ft"},
        {Unit::Yards,       "yd"},
        {Unit::Miles,       "mi"},
        {Unit::Millimetres, "mm"},
        {Unit::Centimetres, "cm"},
        {Unit::Metres,      "m"},
        {Unit::Kilometres,  "km"},
    };
    // clang-format on
    for (const auto& [u, symbol] : kSymbols)
        if (u == unit) return std::string(symbol) + (power == 2 ? "2" : power == 3 ? "3" : "");
    return std::string();  // a plain number
}

// The number and unit columns: the value read back, in its own unit (feet
// and inches in feet), at its power.
void readNumber(TapeRow& row, char decimalSeparator) {
    // A value read as a paste of it would be (pitch lines included); an
    // empty value or a failed step's "error" has no number.
    if (row.value.empty()) return;
    const std::optional<mixedUnitCU> read =
        readEntry(row.value, CoreServices{decimalSeparator, {}});
    if (!read) return;
    const mixedUnitCU& v = *read;
    Unit unit = findUnit(v.unit) || v.unit == Unit::FeetInches ? v.unit : Unit::Number;
    if (unit == Unit::FeetInches) unit = Unit::Feet;
    const int power = unit == Unit::Number ? 0 : v.power;
    const double n = v.masterUnit * factorFromMaster(unit, power);
    const double magnitude = std::fabs(n);
    const std::string digits = formatDecimal(magnitude, decimalPlaces(magnitude, unit, power));
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    row.number = (n < 0 && !zero ? "-" : "") + digits;
    row.unit = unitSymbol(unit, power);
}

}  // namespace

std::vector<TapeRow> tapeRows(std::string_view tapeText, char decimalSeparator) {
    const std::vector<std::string_view> lines = splitLines(tapeText, '\r');
    std::vector<TapeRow> rows;
    std::string date, time;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line == kSeparator) {
            if (i >= 2 && isStampLine(lines[i - 2]) && isStampLine(lines[i - 1])) {
                date = isoDate(lines[i - 2]);
                time = isoTime(lines[i - 1]);
            }
            continue;
        }
        const std::size_t pad = line.find("  ");
        if (pad == std::string_view::npos) continue;
        const LineParts parts = lineParts(line);
        TapeRow row{date, time, std::string(parts.value), std::string(parts.tag),
                    {},   {},   std::string(parts.note)};
        readNumber(row, decimalSeparator);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string csvField(std::string_view text) {
    if (text.find_first_of("\",\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string tapeCsv(std::string_view tapeText, char decimalSeparator) {
    std::string csv = "date,time,value,tag,number,unit,note\n";
    for (const TapeRow& r : tapeRows(tapeText, decimalSeparator)) {
        for (const std::string* field : {&r.date, &r.time, &r.value, &r.tag, &r.number, &r.unit}) {
            csv += csvField(*field);
            csv += ',';
        }
        csv += csvField(r.note);
        csv += '\n';
    }
    return csv;
}

std::string tapePlainText(std::string_view tapeText) {
    std::string text(tapeText);
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

std::vector<std::string_view> splitLines(std::string_view text, char end) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != end) continue;
        lines.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace tavrel
