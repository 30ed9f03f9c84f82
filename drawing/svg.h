// SVG from a sheet: one element per mark, in millimetres (the document's
// width and height carry "mm", its view box counts millimetres), each with
// its role as class. Text is escaped; numbers are written without the locale.
#pragma once

#include <string>

#include "drawing/sheet.h"

namespace tavrel::drawing {

std::string writeSvg(const Sheet& sheet, const std::string& title);

}  // namespace tavrel::drawing
