// Reading a tape back into steps. The line forms are enough: every value
// line is its value, its padding, its tag and perhaps a note, so an operator
// line is a step, a result line follows "=", and the lines of a function
// key or a triangle leg are barriers. A file is either the tape as plain
// text or its CSV; anything else is refused, naming the first line that is
// neither.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tape/tape_steps.h"

namespace tavrel {

// Adds the steps of these tape lines; `firstLine` is the number of the
// first of them on the tape.
void addStepsFromLines(std::span<const std::string_view> lines, std::size_t firstLine,
                       TapeSteps& steps, char decimalSeparator);

struct TapeReading {
    std::string text;   // tape text: CR-ended lines
    std::string error;  // why the file is refused; empty when read
};

// A tape the program wrote: its plain text (LF or CR line ends) or its CSV
// (the header row first, with or without the note column).
TapeReading readTapeFile(std::string_view fileText, char decimalSeparator);

// The padding between a value and its tag when a line is written anew.
std::string tagPadding(std::string_view tag);

}  // namespace tavrel
