// Stair layout: the riser count nearest the desired riser, the treads that
// share the run, stringer, incline, stairwell opening and the over/under
// left by rounding the riser as shown; then every rule of the chosen code,
// passed or broken, and, when a rule the riser count decides is broken, the
// layout that satisfies them all with the run (or tread) the user fixed, or
// failing that the shortest run that would.
#include <array>
#include <cmath>
#include <limits>

#include "builder/geometry.h"
#include "builder/result_format.h"
#include "builder/tool_fields.h"

namespace tavrel::builder {
namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();
constexpr double mm(double v) {
    return v / 25.4;
}

struct CodeRule {
    StairCode code;
    Measure measure;
    double low, high;  // inches (degrees for the pitch); kNone where open
    std::string_view clause;
};

// clang-format off
constexpr std::array kRules{
    CodeRule{StairCode::irc, Measure::Riser,             -kNone,    7.75,     "IRC R311.7.5.1"},
    CodeRule{StairCode::irc, Measure::Tread,             10,        kNone,    "IRC R311.7.5.2"},
    CodeRule{StairCode::irc, Measure::Nosing,            0.75,      1.25,     "IRC R311.7.5.3"},
    CodeRule{StairCode::irc, Measure::Headroom,          80,        kNone,    "IRC R311.7.2"},
    CodeRule{StairCode::irc, Measure::Width,             36,        kNone,    "IRC R311.7.1"},
    CodeRule{StairCode::uk,  Measure::Riser,             mm(150),   mm(220),  "ADK 1.3, Table 1.1"},
    CodeRule{StairCode::uk,  Measure::Tread,             mm(220),   mm(300),  "ADK 1.3, Table 1.1"},
    CodeRule{StairCode::uk,  Measure::TwoRisersAndGoing, mm(550),   mm(700),  "ADK 1.3, Table 1.1"},
    CodeRule{StairCode::uk,  Measure::Pitch,             -kNone,    42,       "ADK 1.3, Table 1.1"},
    CodeRule{StairCode::uk,  Measure::Headroom,          mm(2000),  kNone,    "ADK 1.10"},
    CodeRule{StairCode::din, Measure::Riser,             mm(140),   mm(200),  "DIN 18065 Table 1"},
    CodeRule{StairCode::din, Measure::Tread,             mm(230),   mm(370),  "DIN 18065 Table 1"},
    CodeRule{StairCode::din, Measure::Headroom,          mm(2000),  kNone,    "DIN 18065 6.4"},
    CodeRule{StairCode::din, Measure::Width,             mm(800),   kNone,    "DIN 18065 Table 1"},
};
// clang-format on

// A riser under an inch is no stair: the search for a layout stops there.
constexpr double kSmallestRiser = 1;
constexpr double kMostRisers = 1e6;  // as many as the layout itself allows

bool within(double v, const CodeRule& r) {
    return v >= r.low - kTolerance && v <= r.high + kTolerance;
}

// Whether the rules the riser count decides all hold for this riser and tread.
bool layoutHolds(const Inputs& in, StairCode code, double riser, double tread) {
    using namespace stairs;
    for (const CodeRule& r : kRules) {
        if (r.code != code) continue;
        switch (r.measure) {
            case Measure::Riser:
                if (!within(riser, r)) return false;
                break;
            case Measure::Tread:
                if (!within(tread, r)) return false;
                break;
            case Measure::TwoRisersAndGoing:
                if (!within(2 * riser + tread, r)) return false;
                break;
            case Measure::Pitch:
                if (!within(degrees(std::atan(riser / tread)), r)) return false;
                break;
            case Measure::Nosing:
                // A nosing out of range is mended by a deeper tread only.
                if (in.has(nosing) && !within(in[nosing], r) &&
                    tread < kNosingNeededUnder - kTolerance)
                    return false;
                break;
            case Measure::Headroom:
            case Measure::Width:
                break;
        }
    }
    return true;
}

// The shallowest and deepest tread the rules allow with this riser; false
// when the riser itself breaks a rule or no tread fits.
bool treadRange(const Inputs& in, StairCode code, double riser, double& lo, double& hi) {
    using namespace stairs;
    lo = 0;
    hi = kNone;
    for (const CodeRule& r : kRules) {
        if (r.code != code) continue;
        switch (r.measure) {
            case Measure::Riser:
                if (!within(riser, r)) return false;
                break;
            case Measure::Tread:
                lo = std::max(lo, r.low);
                hi = std::min(hi, r.high);
                break;
            case Measure::TwoRisersAndGoing:
                lo = std::max(lo, r.low - 2 * riser);
                hi = std::min(hi, r.high - 2 * riser);
                break;
            case Measure::Pitch:
                lo = std::max(lo, riser / std::tan(radians(r.high)));
                break;
            case Measure::Nosing:
                if (in.has(nosing) && !within(in[nosing], r)) lo = std::max(lo, kNosingNeededUnder);
                break;
            case Measure::Headroom:
            case Measure::Width:
                break;
        }
    }
    return lo > 0 && lo <= hi + kTolerance;
}

StairLayout findLayout(const Inputs& in, StairCode code, double risersNow) {
    using namespace stairs;
    StairLayout l;
    l.runFixed = in.has(run);
    l.fixed = l.runFixed ? in[run] : in[tread];
    const double most = std::min(kMostRisers, std::max(2.0, std::ceil(in[rise] / kSmallestRiser)));
    // With the run or tread fixed: the complying count nearest the one computed.
    double best = 0;
    for (double n = l.runFixed ? 2 : 1; n <= most; ++n) {
        const double depth = l.runFixed ? in[run] / (n - 1) : in[tread];
        if (!layoutHolds(in, code, in[rise] / n, depth)) continue;
        if (best == 0 || std::fabs(n - risersNow) < std::fabs(best - risersNow)) best = n;
    }
    if (best != 0) {
        l.kind = StairLayout::Kind::Complies;
        l.risers = static_cast<int>(best);
        l.riser = in[rise] / best;
        l.tread = l.runFixed ? in[run] / (best - 1) : in[tread];
        l.run = l.tread * (best - 1);
        return l;
    }
    // Otherwise the shortest run that complies, its treads rounded up to
    // what is shown so that the figures printed comply too.
    for (double n = 2; n <= most; ++n) {
        const double riser = in[rise] / n;
        double lo, hi;
        if (!treadRange(in, code, riser, lo, hi)) continue;
        double depth = ceilShown(lo, in.format);
        if (depth > hi + kTolerance) depth = lo;
        const double total = depth * (n - 1);
        if (l.kind == StairLayout::Kind::ShortestRun && total >= l.run - kTolerance) continue;
        l.kind = StairLayout::Kind::ShortestRun;
        l.risers = static_cast<int>(n);
        l.riser = riser;
        l.tread = depth;
        l.run = total;
    }
    if (l.kind == StairLayout::Kind::NotNeeded) l.kind = StairLayout::Kind::None;
    return l;
}

void checkCode(const Inputs& in, StairCode code, double riser, double tread, Computed& out) {
    using namespace stairs;
    bool layoutBroken = false;
    for (const CodeRule& r : kRules) {
        if (r.code != code) continue;
        double v = 0;
        switch (r.measure) {
            case Measure::Riser:
                v = riser;
                break;
            case Measure::Tread:
                v = tread;
                break;
            case Measure::TwoRisersAndGoing:
                v = 2 * riser + tread;
                break;
            case Measure::Pitch:
                v = degrees(std::atan(riser / tread));
                break;
            case Measure::Headroom:
                v = in[headroom];
                break;
            case Measure::Width:
                if (!in.has(width)) continue;
                v = in[width];
                break;
            case Measure::Nosing:
                if (tread >= kNosingNeededUnder - kTolerance) {
                    out.checks.push_back(
                        {r.measure, Verdict::NotNeeded, tread, r.low, r.high, r.clause});
                    continue;
                }
                if (!in.has(nosing)) {
                    out.checks.push_back(
                        {r.measure, Verdict::ToCheck, tread, r.low, r.high, r.clause});
                    continue;
                }
                v = in[nosing];
                break;
        }
        const bool ok = within(v, r);
        out.checks.push_back(
            {r.measure, ok ? Verdict::Passed : Verdict::Broken, v, r.low, r.high, r.clause});
        if (!ok && r.measure != Measure::Headroom && r.measure != Measure::Width)
            layoutBroken = true;
    }
    if (layoutBroken) out.layout = findLayout(in, code, std::round(in[rise] / riser));
}

}  // namespace

std::optional<Fault> computeStairs(const Inputs& in, Computed& out) {
    using namespace stairs;
    const double total = in[rise];
    const double n = std::max(1.0, std::floor(total / in[riser] + 0.5));
    if (n > 1e6) return Fault{"riser", "gives more than a million risers"};
    const double height = total / n;
    double depth = in[tread];
    if (in.has(run)) {
        if (n < 2) return Fault{"run", "one riser has no treads to share the run"};
        depth = in[run] / (n - 1);
    }
    out.set(risers, n);
    out.set(riserHeight, height);
    out.set(treads, n - 1);
    out.set(treadDepth, depth);
    // Along the nosing line over the treads, not the whole rise and run.
    out.set(stringer, (n - 1) * std::hypot(height, depth));
    out.set(incline, degrees(std::atan(height / depth)));
    out.set(opening, (in[headroom] + in[stairs::floor]) * depth / height);
    out.set(overunder, total - n * shownLength(height, in.format));
    checkCode(in, static_cast<StairCode>(static_cast<int>(in[code])), height, depth, out);
    return std::nullopt;
}

}  // namespace tavrel::builder
