// Text -> value. ConvertUnit reads a dimension from the end of its text
// towards the start (unit mark, last number, optional fraction, then at most
// one more mark and number), computes the master value, applies the caller's
// unit and precision overrides and formats the value for display.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core_services.h"
#include "mixed_unit.h"

namespace tavrel {

// power -1, no unit and no precision let the text decide.
mixedUnitCU ConvertUnit(std::string_view input, int power, std::optional<Unit> unit,
                        std::optional<Precision> fractType, const CoreServices& services);

// The master value of a parsed text is kept to ten decimals: the value as
// written with at most ten decimal places and read back.
double roundToTenDecimals(double v);

}  // namespace tavrel
