// Crown molding cut flat on a compound miter saw: the miter and bevel for a
// spring angle and a wall corner (given, or the inside corner of a regular
// polygon of some sides), in degrees. The saw's scales read from square and
// from vertical; a protractor laid on the cut reads their complements.
#include <cmath>

#include "builder/geometry.h"
#include "builder/tool_fields.h"

namespace tavrel::builder {

std::optional<Fault> computeCrown(const Inputs& in, Computed& out) {
    using namespace crown;
    if (in.typed[corner] && in.typed[sides])
        return Fault{"sides", "give corner or sides, not both"};
    const double wall = in.typed[sides] ? 180 * (in[sides] - 2) / in[sides] : in[corner];
    const double s = radians(in[spring]);
    const double halfCorner = radians(wall) / 2;
    const double sawMiter = degrees(std::atan(std::sin(s) / std::tan(halfCorner)));
    const double sawBevel = degrees(std::asin(std::cos(s) * std::cos(halfCorner)));
    out.set(cornerOut, wall);
    out.set(miter, sawMiter);
    out.set(bevel, sawBevel);
    out.set(miterProtractor, 90 - sawMiter);
    out.set(bevelProtractor, 90 - sawBevel);
    return std::nullopt;
}

}  // namespace tavrel::builder
