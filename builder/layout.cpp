// Spacing members of one width (balusters, pickets, studs, joists) between
// two ends with equal gaps, the ends included: n members leave n + 1 gaps.
// The count comes from the largest gap allowed, is given, or is the one whose
// on-centre spacing is nearest the wanted one; the marks follow from it,
// each measured from the start.
#include <cmath>

#include "builder/geometry.h"
#include "builder/tool_fields.h"

namespace tavrel::builder {
namespace {

// Marks are listed one by one: a layout beyond this is no layout.
constexpr double kMostMembers = 10000;

}  // namespace

std::optional<Fault> computeLayout(const Inputs& in, Computed& out) {
    using namespace layout;
    if (in.typed[gap] && in.typed[count])
        return Fault{"count", "give only one of gap, count and oc"};
    if ((in.typed[gap] || in.typed[count]) && in.typed[oc])
        return Fault{"oc", "give only one of gap, count and oc"};
    const double s = in[span], w = in[width];
    double n = 0;
    if (in.typed[count]) {
        n = in[count];
    } else if (in.typed[oc]) {
        n = std::round((s + w) / in[oc]) - 1;
        if (n < 1) return Fault{"oc", "is wider than the span: no member fits"};
    } else {
        // The fewest members that leave no gap wider than allowed.
        n = std::max(0.0, std::ceil((s - in[gap]) / (in[gap] + w) - kTolerance));
    }
    if (n > kMostMembers) return Fault{"span", "needs more than 10000 members"};
    if (n * w > s + kTolerance) return Fault{"width", "the members are wider than the span"};
    const double g = (s - n * w) / (n + 1);
    out.set(countOut, n);
    out.set(gapOut, g);
    if (n >= 1) out.set(ocOut, g + w);
    for (double i = 1; i <= n; ++i) {
        out.values[centres].push_back(i * (g + w) - w / 2);
        out.values[edges].push_back(i * (g + w) - w);
    }
    return std::nullopt;
}

}  // namespace tavrel::builder
