#pragma once

#include <QColor>
#include <QPalette>

#include "tavrel/platform/geometry.h"

namespace tavrel::platform::qt {

// The program's colours come in two variants: as designed (light), and with
// each colour's lightness mirrored (dark), which keeps hues (the display's
// warm tint, a red error) and the contrast between any two of them. The
// variant follows the system's palette: dark when its window is darker than
// its text. Paper (printing) and pictures always use the designed colours.
enum class Shade { Light, Dark };
Shade shadeOf(const QPalette& palette);
// The shade of the application's current palette.
Shade systemShade();
QColor shaded(Color c, Shade shade);
// Black or white, whichever reads better on the background.
QColor readableOn(const QColor& background);
// The WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace tavrel::platform::qt
