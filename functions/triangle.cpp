// Every solver rounds its result to hundredths (of a centimetre or a degree)
// except the diagonal from rise and run; the pitch solvers compute the pitch
// length from the already rounded angle so the two always agree.
#include "functions/triangle.h"

#include <cmath>

#include "core/unit_table.h"
#include "functions/rad_dec.h"

namespace tavrel {
namespace {

double angleOf(const TriangleLegs& t) {
    return decToRad(t.pitch.angle);
}

// A non-finite value, such as a division by the tangent of a zero angle or the root of a negative
// number, is refused, and the leg keeps its old value.
bool setLeg(mixedUnitCU& leg, double value, Unit unit) {
    if (!std::isfinite(value)) return false;
    leg.masterUnit = value;
    leg.unit = unit;
    return true;
}

// Nothing is written unless both the angle and the length are finite.
bool setPitch(mixedUnitCU& pitch, double radians) {
    const double angle = chkTolerance(radToDec(radians));
    const double length = chkTolerance(std::tan(decToRad(angle)) * kPitchRunCm);
    if (!std::isfinite(angle) || !std::isfinite(length)) return false;
    pitch.angle = angle;
    pitch.masterUnit = length;
    return true;
}

double square(double x) {
    return std::pow(x, 2);
}

// One row for each pair of known sides. forKey is null for the two sides of the pair itself, since
// pressing a known side has nothing to solve from that row.
struct SelectionRow {
    TriSide a, b;
    std::array<TriSolver, 4> forKey;  // by TriSide of the key pressed
};

// clang-format off
constexpr std::array<SelectionRow, 6> kSelection{{
    {TriSide::pitch, TriSide::rise, {nullptr, nullptr, ruPiRi, diPiRi}},
    {TriSide::pitch, TriSide::run,  {nullptr, riPiRu, nullptr, diPiRu}},
    {TriSide::pitch, TriSide::diag, {nullptr, riPiDi, ruPiDi, nullptr}},
    {TriSide::rise,  TriSide::run,  {piRiRu, nullptr, nullptr, diRiRu}},
    {TriSide::rise,  TriSide::diag, {piRiDi, nullptr, ruRiDi, nullptr}},
    {TriSide::run,   TriSide::diag, {piRuDi, riRuDi, nullptr, nullptr}},
}};
// clang-format on

std::size_t slot(TriSide s) {
    return static_cast<std::size_t>(s);
}

}  // namespace

// Rounds half away from zero to two decimals. For example, 3.14159 becomes 314.159, then 314, then
// 3.14.
double chkTolerance(double x) {
    return std::round(x * 100) / 100;
}

bool ruPiRi(TriangleLegs& t) {
    return setLeg(t.run, chkTolerance(t.rise.masterUnit / std::tan(angleOf(t))), t.rise.unit);
}

bool diPiRi(TriangleLegs& t) {
    return setLeg(t.diag, chkTolerance(t.rise.masterUnit / std::sin(angleOf(t))), t.rise.unit);
}

bool riPiRu(TriangleLegs& t) {
    return setLeg(t.rise, chkTolerance(t.run.masterUnit * std::tan(angleOf(t))), t.run.unit);
}

bool diPiRu(TriangleLegs& t) {
    return setLeg(t.diag, chkTolerance(t.run.masterUnit / std::cos(angleOf(t))), t.run.unit);
}

bool riPiDi(TriangleLegs& t) {
    return setLeg(t.rise, chkTolerance(t.diag.masterUnit * std::sin(angleOf(t))), t.diag.unit);
}

bool ruPiDi(TriangleLegs& t) {
    return setLeg(t.run, chkTolerance(t.diag.masterUnit * std::cos(angleOf(t))), t.diag.unit);
}

bool piRiRu(TriangleLegs& t) {
    return setPitch(t.pitch, std::atan(t.rise.masterUnit / t.run.masterUnit));
}

bool piRiDi(TriangleLegs& t) {
    return setPitch(t.pitch, std::asin(t.rise.masterUnit / t.diag.masterUnit));
}

bool piRuDi(TriangleLegs& t) {
    return setPitch(t.pitch, std::acos(t.run.masterUnit / t.diag.masterUnit));
}

// The diagonal takes the run's unit when runOrderIndex is 2, and the rise's unit otherwise.
bool diRiRu(TriangleLegs& t) {
    const double d = std::sqrt(square(t.rise.masterUnit) + square(t.run.masterUnit));
    return setLeg(t.diag, d, t.runOrderIndex == 2 ? t.run.unit : t.rise.unit);
}

// A rise longer than the diagonal gives the root of a negative number, which is NaN, and setLeg
// refuses it.
bool ruRiDi(TriangleLegs& t) {
    const double ru = std::sqrt(square(t.diag.masterUnit) - square(t.rise.masterUnit));
    return setLeg(t.run, chkTolerance(ru), t.rise.unit);
}

bool riRuDi(TriangleLegs& t) {
    const double ri = std::sqrt(square(t.diag.masterUnit) - square(t.run.masterUnit));
    return setLeg(t.rise, chkTolerance(ri), t.diag.unit);
}

// The pair may come in either order: (rise, pitch) finds the (pitch, rise) row. A pair with no
// row, or a key that is one of the pair, gives nullptr.
TriSolver selectSolver(TriSide a, TriSide b, TriSide key) {
    for (const SelectionRow& row : kSelection)
        if ((row.a == a && row.b == b) || (row.a == b && row.b == a)) return row.forKey[slot(key)];
    return nullptr;
}

// Every row whose two sides are known and whose solver yields key runs, so with three sides known
// up to three solvers write key, and the last one in table order wins. Each solver is called
// before && ok, so a failure does not stop the rows after it.
bool solveSide(TriSide key, const std::array<bool, 4>& known, TriangleLegs& legs) {
    bool ok = true;
    for (const SelectionRow& row : kSelection) {
        if (!known[slot(row.a)] || !known[slot(row.b)]) continue;
        if (TriSolver solver = row.forKey[slot(key)]) ok = solver(legs) && ok;
    }
    return ok;
}

// A Number pitch holds degrees: they move to angle, and masterUnit becomes the pitch length. An
// Inches pitch's master value is turned into inches per foot of run to find the angle. Power ends
// at 1 for every unit.
void calcAngle(mixedUnitCU& pitch) {
    if (pitch.unit == Unit::Number) {
        const double length = chkTolerance(std::tan(decToRad(pitch.masterUnit)) * kPitchRunCm);
        pitch.angle = pitch.masterUnit;
        pitch.masterUnit = length;
        pitch.unit = Unit::Number;
    }
    if (pitch.unit == Unit::Inches) {
        const double inchesPerFoot = (pitch.masterUnit / kCmPerInch) / kInchesPerFoot;
        pitch.angle = chkTolerance(radToDec(std::atan(inchesPerFoot)));
    }
    pitch.power = 1;
}

}  // namespace tavrel
