// The tape as a file: plain text (LF line ends) or CSV for a spreadsheet.
// The CSV reads the tape's text line by line: each stamp (date, time and
// separator lines) sets the date and time of the rows below it, and each
// value line (operand, result, pitch) becomes one row, its value read back
// through the parser into a decimal number in the value's own unit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

struct TapeRow {
    std::string date;    // ISO 8601, "2026-12-11" (a stamp in another form as it reads)
    std::string time;    // "18:02:08"
    std::string value;   // as the tape shows it
    std::string tag;     // operator, function caption, "◊" or "ptch"
    std::string number;  // decimal, "." separator; empty for an empty value
    std::string unit;    // the number's unit symbol: "ft", "m2", "yd3"; empty for a plain number
    std::string note;    // the line's note, if any
};

// The value lines of a tape text (CR-ended lines) written with this decimal separator.
std::vector<TapeRow> tapeRows(std::string_view tapeText, char decimalSeparator);

// One CSV field: quoted, with quotes doubled, when it holds a quote, a comma or a line break.
std::string csvField(std::string_view text);

// A header row "date,time,value,tag,number,unit,note" and one row per value line,
// LF-ended. The note comes last, so readers of the first six columns read on.
std::string tapeCsv(std::string_view tapeText, char decimalSeparator);

// The tape as it shows, with LF line ends.
std::string tapePlainText(std::string_view tapeText);

// The lines of a text, each without its end; a last line without an end counts too.
std::vector<std::string_view> splitLines(std::string_view text, char end);

}  // namespace tavrel
