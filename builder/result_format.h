// Numbers -> texts for results. Lengths go through the calculator's own
// formatter (feet-inches at the precision), or are written in the metric unit
// typed; every text reads back through the calculator's parser once a
// trailing degree sign is dropped (entryText).
#pragma once

#include <string>
#include <string_view>

#include "builder/tool.h"

namespace tavrel::builder {

std::string formatLength(double inches, const LengthFormat& format);
// The length its text shows, in inches (rounded as shown).
double shownLength(double inches, const LengthFormat& format);
// The smallest length shown exactly that is not under `inches`.
double ceilShown(double inches, const LengthFormat& format);
std::string formatResult(ResultKind kind, double value, const LengthFormat& format);
// The code-check line for one rule, passed or broken; a figure that would
// read the same as its limit is written with the places that tell them apart.
std::string codeCheckText(const CodeCheck& check, const LengthFormat& format);
// The line for the layout that complies, or the shortest run that would.
std::string layoutText(const StairLayout& layout, const LengthFormat& format);
// A result's text as an entry for the calculator's display.
std::string entryText(std::string_view resultText);

}  // namespace tavrel::builder
