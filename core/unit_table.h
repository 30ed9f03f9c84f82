// The unit table: code, input mark, display suffix and the two factors. The
// factors from master units are exact decimal constants, not reciprocals;
// displayed results depend on that.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrel {

// A value's unit. Besides the eight units with a factor: feet-inches (shown
// as feet and inches, counted in feet), a plain number, and the states a
// register or a parse passes through before a unit is known.
enum class Unit {
    None,     // a fresh value: nothing parsed yet
    Cleared,  // a cleared register
    NoMark,   // the parser found no unit mark
    Number,   // a plain number (degrees, counts)
    FeetInches,
    Inches,
    Feet,
    Yards,
    Miles,
    Millimetres,
    Centimetres,
    Metres,
    Kilometres,
};

// The unit's code as the pop-ups, the tape and the command line write it:
// "" , " ", "false", "nu", "fi", "in", "ft", "yd", "mi", "mm", "cm", "me", "km".
std::string_view unitCode(Unit unit);
// The unit a code names, ignoring case, or nothing.
std::optional<Unit> unitFromCode(std::string_view code);

// A value's precision: decimal, the nearest 1/n for n a power of two up to
// 64, or the nearest fraction with any denominator up to 100. The number of
// each is its denominator, as the precision pop-up and the command line write it.
enum class Precision : std::int32_t {
    Decimal = 0,
    Halves = 2,
    Quarters = 4,
    Eighths = 8,
    Sixteenths = 16,
    ThirtySeconds = 32,
    SixtyFourths = 64,
    AnyDenominator = 100,
};

// The precision's number (its largest denominator; 0 for decimal).
constexpr int precisionNumber(Precision p) {
    return static_cast<int>(p);
}
// The precision a number names, or nothing.
std::optional<Precision> precisionFromNumber(int number);

struct UnitInfo {
    Unit unit;
    std::string_view code;
    char inputMark;           // the character the parser reads for this unit (0: none)
    std::string_view suffix;  // display suffix
    double toMaster;
    double fromMaster;
    int toMasterDecimals;  // decimal places of toMaster (2.54 has 2)
    // Derived once, for powers 0 to 3: the factors raised to the power, and
    // how far their product is from exactly 1.
    double toMasterPow[4];
    double fromMasterPow[4];
    double mismatchPow[4];
};

// Every unit with a factor, in pop-up order ("fi" is handled by the formatter).
std::span<const UnitInfo> unitTable();

// Unit codes, item texts and commands compare ignoring ASCII case ("NU" is "nu").
// Inline: every step compares codes many times.
inline bool sameCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i], y = b[i];
        if (x == y) continue;
        if ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z') return false;
    }
    return true;
}

// The entry for a unit, or nullptr (feet-inches, plain numbers and the
// states without a unit have none).
const UnitInfo* findUnit(Unit unit);
// The entry for a code, ignoring case, or nullptr.
const UnitInfo* findUnit(std::string_view code);

// Factor to master units at a power; 1 for a unit without one.
double factorToMaster(Unit unit, int power);
double factorToMaster(std::string_view code, int power);
// Factor from master units at a power; 1 for a unit without one.
double factorFromMaster(Unit unit, int power);
double factorFromMaster(std::string_view code, int power);
// " sq" for power 2, " cu" for power 3, "" otherwise.
std::string_view powerSuffix(int power);

}  // namespace tavrel
