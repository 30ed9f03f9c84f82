// Data first: the table below is the one place that knows the units.
#include "unit_table.h"

#include <array>
#include <cmath>
#include <utility>

namespace tavrel {
namespace {

struct UnitRow {
    Unit unit;
    std::string_view code;
    char inputMark;
    std::string_view suffix;
    double toMaster;
    double fromMaster;
    int toMasterDecimals;
};

// clang-format off
constexpr std::array<UnitRow, 8> kRows{{
    {Unit::Inches,      "in", '"',  "\"", 2.54,     0.39370078740157,  2},
    {Unit::Feet,        "ft", '\'', "'",  30.48,    0.032808398950131, 2},
    {Unit::Yards,       "yd", 'y',  "y",  91.44,    0.010936132983377, 2},
    {Unit::Miles,       "mi", 'e',  "e",  160934.4, 6.2137119223733e-6, 1},
    {Unit::Millimetres, "mm", 'm',  "m",  0.1,      10,                1},
    {Unit::Centimetres, "cm", 'c',  "c",  1,        1,                 0},
    {Unit::Metres,      "me", 'M',  "M",  100,      0.01,              0},
    {Unit::Kilometres,  "km", 'k',  "k",  100000,   0.00001,           0},
}};

// The codes of the units without a factor.
constexpr std::array<std::pair<Unit, std::string_view>, 5> kOtherCodes{{
    {Unit::None,       ""},
    {Unit::Cleared,    " "},
    {Unit::NoMark,     "false"},
    {Unit::Number,     "nu"},
    {Unit::FeetInches, "fi"},
}};
// clang-format on

std::array<UnitInfo, 8> buildUnits() {
    // Each row is copied field by field, in kRows order, and then gets its derived columns for
    // powers 0 to 3. Power 0 gives 1 for both factors and so no mismatch. Power 2 of feet gives
    // 30.48² = 929.0304 to master.
    std::array<UnitInfo, 8> units{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const UnitRow& r = kRows[i];
        UnitInfo& u = units[i];
        u.unit = r.unit;
        u.code = r.code;
        u.inputMark = r.inputMark;
        u.suffix = r.suffix;
        u.toMaster = r.toMaster;
        u.fromMaster = r.fromMaster;
        u.toMasterDecimals = r.toMasterDecimals;
        for (int p = 0; p < 4; ++p) {
            u.toMasterPow[p] = std::pow(r.toMaster, p);
            u.fromMasterPow[p] = std::pow(r.fromMaster, p);
            // The product of the two stored constants is not exactly 1, because fromMaster is not
            // a reciprocal; this keeps how far it is off at each power.
            u.mismatchPow[p] = std::fabs(u.toMasterPow[p] * u.fromMasterPow[p] - 1.0);
        }
    }
    return units;
}

// Built once, at static initialisation; the pointers that findUnit returns point into this array.
const std::array<UnitInfo, 8> kUnits = buildUnits();

}  // namespace

// The same eight entries in kRows order, without feet-inches and the states that have no factor.
std::span<const UnitInfo> unitTable() {
    return kUnits;
}

// Units with a factor are looked up first, then the five other codes; a Unit that is in neither
// table gives an empty view.
std::string_view unitCode(Unit unit) {
    if (const UnitInfo* u = findUnit(unit)) return u->code;
    for (const auto& [other, code] : kOtherCodes)
        if (other == unit) return code;
    return {};
}

// Both lookups go through sameCode, so "KM" gives Kilometres and "FALSE" gives NoMark; a code in
// neither table gives nothing.
std::optional<Unit> unitFromCode(std::string_view code) {
    if (const UnitInfo* u = findUnit(code)) return u->unit;
    for (const auto& [other, c] : kOtherCodes)
        if (sameCode(c, code)) return other;
    return std::nullopt;
}

// Only the eight listed denominators are accepted: 0 gives Decimal, 16 gives Sixteenths, and 12
// gives nothing.
std::optional<Precision> precisionFromNumber(int number) {
    // clang-format off
    static constexpr Precision kPrecisions[] = {
        Precision::Decimal,  Precision::Halves,        Precision::Quarters,
        Precision::Eighths,  Precision::Sixteenths,    Precision::ThirtySeconds,
        Precision::SixtyFourths, Precision::AnyDenominator,
    };
    // clang-format on
    for (Precision p : kPrecisions)
        if (precisionNumber(p) == number) return p;
    return std::nullopt;
}

// This is a linear search of eight entries; FeetInches, Number and the parse states get nullptr.
const UnitInfo* findUnit(Unit unit) {
    for (const auto& u : kUnits)
        if (u.unit == unit) return &u;
    return nullptr;
}

const UnitInfo* findUnit(std::string_view code) {
    for (const auto& u : kUnits)
        if (sameCode(u.code, code)) return &u;
    return nullptr;
}

namespace {

// A unit without an entry gets factor 1, so its value passes unchanged. Powers 0 to 3 come from
// the precomputed column; any other power is computed here. For example, feet at power 3 gives
// 30.48³ = 28316.846592.
double toMasterAt(const UnitInfo* u, int power) {
    if (!u) return 1.0;
    return power >= 0 && power <= 3 ? u->toMasterPow[power] : std::pow(u->toMaster, power);
}

// This uses the table's own fromMaster constant, not 1 / toMaster, so a round trip can be off by
// that unit's mismatchPow.
double fromMasterAt(const UnitInfo* u, int power) {
    if (!u) return 1.0;
    return power >= 0 && power <= 3 ? u->fromMasterPow[power] : std::pow(u->fromMaster, power);
}

}  // namespace

double factorToMaster(Unit unit, int power) {
    return toMasterAt(findUnit(unit), power);
}

double factorToMaster(std::string_view code, int power) {
    return toMasterAt(findUnit(code), power);
}

double factorFromMaster(Unit unit, int power) {
    return fromMasterAt(findUnit(unit), power);
}

double factorFromMaster(std::string_view code, int power) {
    return fromMasterAt(findUnit(code), power);
}

// Every power other than 2 or 3, including 0 and 1, gets no suffix.
std::string_view powerSuffix(int power) {
    if (power == 2) return " sq";
    if (power == 3) return " cu";
    return {};
}

}  // namespace tavrel
