// The solver selection table, the rounding to hundredths, the completion of a
// typed pitch, and solvers that find no finite side leaving their leg alone.
#include "functions/triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>

namespace tavrel {
namespace {

// Two known sides and the side asked for. The expected solver is nullptr when the side asked for
// is one of the pair.
struct SelectionCase {
    const char* name;
    TriSide a, b, key;
    TriSolver solver;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class Selection : public ::testing::TestWithParam<SelectionCase> {};

// The pair is tried in both orders, so selection must not depend on which known side comes first.
TEST_P(Selection, EitherOrderOfThePairGivesTheSameSolver) {
    const SelectionCase& c = GetParam();
    EXPECT_EQ(selectSolver(c.a, c.b, c.key), c.solver);
    EXPECT_EQ(selectSolver(c.b, c.a, c.key), c.solver);
}

using S = TriSide;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Triangle, Selection, ::testing::Values(
    SelectionCase{"PitchRiseForRun", S::pitch, S::rise, S::run, ruPiRi},
    SelectionCase{"PitchRiseForDiag", S::pitch, S::rise, S::diag, diPiRi},
    SelectionCase{"PitchRiseForRiseNone", S::pitch, S::rise, S::rise, nullptr},
    SelectionCase{"PitchRunForRise", S::pitch, S::run, S::rise, riPiRu},
    SelectionCase{"PitchRunForDiag", S::pitch, S::run, S::diag, diPiRu},
    SelectionCase{"PitchDiagForRise", S::pitch, S::diag, S::rise, riPiDi},
    SelectionCase{"PitchDiagForRun", S::pitch, S::diag, S::run, ruPiDi},
    SelectionCase{"PitchDiagForPitchNone", S::pitch, S::diag, S::pitch, nullptr},
    SelectionCase{"RiseRunForPitch", S::rise, S::run, S::pitch, piRiRu},
    SelectionCase{"RiseRunForDiag", S::rise, S::run, S::diag, diRiRu},
    SelectionCase{"RiseDiagForPitch", S::rise, S::diag, S::pitch, piRiDi},
    SelectionCase{"RiseDiagForRun", S::rise, S::diag, S::run, ruRiDi},
    SelectionCase{"RunDiagForPitch", S::run, S::diag, S::pitch, piRuDi},
    SelectionCase{"RunDiagForRise", S::run, S::diag, S::rise, riRuDi},
    SelectionCase{"RunDiagForDiagNone", S::run, S::diag, S::diag, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Every solver on the 3-4-5 triangle (pitch 36.87°), its two given sides in
// different units: the side it solves, in centimetres, and the unit that side
// is shown in. Sine and cosine differ here (0.6 and 0.8), so a swap shows.
struct Given {
    // An unset leg is 0 cm, shown in inches.
    double cm = 0;
    const char* unit = "in";
};

struct SolverCase {
    const char* name;
    TriSolver solver;
    Given rise, run, diag;
    TriSide solved;
    double cm;         // the solved side, or the pitch length for a pitch
    const char* unit;  // the solved side's unit; the pitch keeps its own
    std::int32_t runOrderIndex = 0;
};

void PrintTo(const SolverCase& c, std::ostream* os) {
    *os << c.name;
}

class Solvers : public ::testing::TestWithParam<SolverCase> {};

// Pitch starts at 36.87°, whose tangent rounds to 0.75 as in a 3-4-5 triangle, or at 0 when pitch
// is the side solved. Each leg then takes its Given centimetres and unit.
TEST_P(Solvers, SolveTheirSideInTheRightUnit) {
    const SolverCase& c = GetParam();
    mixedUnitCU pitch, rise, run, diag;
    pitch.angle = c.solved == TriSide::pitch ? 0 : 36.87;
    pitch.unit = Unit::Inches;
    for (auto [leg, given] : {std::pair{&rise, c.rise}, {&run, c.run}, {&diag, c.diag}}) {
        leg->masterUnit = given.cm;
        leg->unit = unitFromCode(given.unit).value();
    }
    TriangleLegs legs{pitch, rise, run, diag, c.runOrderIndex};
    // A failed solve stops the test before reading an unsolved leg.
    ASSERT_TRUE(c.solver(legs));
    const mixedUnitCU* solved[] = {&pitch, &rise, &run, &diag};
    // The index is TriSide's value, so this array's order has to match pitch, rise, run, diag in
    // the enum.
    const mixedUnitCU& out = *solved[static_cast<int>(c.solved)];
    EXPECT_NEAR(out.masterUnit, c.cm, 1e-9);
    EXPECT_EQ(unitCode(out.unit), c.unit);
    // Solving pitch must also set its angle, here from 0 to 36.87.
    if (c.solved == TriSide::pitch) {
        EXPECT_EQ(pitch.angle, 36.87);
    }
}

// Centimetres per foot and per inch. The 3-4-5 pitch, 9 in per 12, is 9 * kIn = 22.86 cm.
constexpr double kFt = 30.48, kIn = 2.54;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Triangle, Solvers, ::testing::Values(
    SolverCase{"RunFromPitchAndRiseInFeet",      ruPiRi, {3 * kFt, "ft"}, {},                {},               S::run,   4 * kFt,   "ft"},
    SolverCase{"DiagFromPitchAndRiseInMetres",   diPiRi, {300, "me"},     {},                {},               S::diag,  500,       "me"},
    SolverCase{"RiseFromPitchAndRunInInches",    riPiRu, {},              {48 * kIn, "in"},  {},               S::rise,  36 * kIn,  "in"},
    SolverCase{"DiagFromPitchAndRunInCm",        diPiRu, {},              {400, "cm"},       {},               S::diag,  500,       "cm"},
    SolverCase{"RiseFromPitchAndDiagInMm",       riPiDi, {},              {},                {500, "mm"},      S::rise,  300,       "mm"},
    SolverCase{"RunFromPitchAndDiagInYards",     ruPiDi, {},              {},                {5 * 91.44, "yd"}, S::run,  4 * 91.44, "yd"},
    SolverCase{"PitchFromRiseFeetRunInches",     piRiRu, {3 * kFt, "ft"}, {48 * kIn, "in"},  {},               S::pitch, 9 * kIn,   "in"},
    SolverCase{"DiagFromRiseCmRunMetresRunLast", diRiRu, {300, "cm"},     {400, "me"},       {},               S::diag,  500,       "me", 2},
    SolverCase{"DiagFromRiseCmRunMetresRiseLast", diRiRu, {300, "cm"},    {400, "me"},       {},               S::diag,  500,       "cm", 1},
    SolverCase{"PitchFromRiseInchesDiagFeet",    piRiDi, {36 * kIn, "in"}, {},               {5 * kFt, "ft"},  S::pitch, 9 * kIn,   "in"},
    SolverCase{"RunFromRiseFeetDiagInches",      ruRiDi, {3 * kFt, "ft"}, {},                {60 * kIn, "in"}, S::run,   4 * kFt,   "ft"},
    SolverCase{"PitchFromRunMmDiagMetres",       piRuDi, {},              {400, "mm"},       {500, "me"},      S::pitch, 9 * kIn,   "in"},
    SolverCase{"RiseFromRunInchesDiagFeet",      riRuDi, {},              {48 * kIn, "in"},  {5 * kFt, "ft"},  S::rise,  3 * kFt,   "ft"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct Legs : ::testing::Test {
    mixedUnitCU pitch, rise, run, diag;
    // The tests expect solvers called on legs to change the four members above; runOrderIndex 0 is
    // the default.
    TriangleLegs legs{pitch, rise, run, diag, 0};
    void side(mixedUnitCU& leg, double cm, const char* unit) {
        leg.masterUnit = cm;
        leg.unit = unitFromCode(unit).value();
    }
};

// Halves round away from zero: 0.125 gives 0.13, and -0.125 gives -0.13.
TEST_F(Legs, RoundsToHundredthsHalvesAwayFromZero) {
    EXPECT_EQ(chkTolerance(0.125), 0.13);
    EXPECT_EQ(chkTolerance(-0.125), -0.13);
    EXPECT_EQ(chkTolerance(91.44033), 91.44);
}

// 91.44 cm is 3 ft and 121.92 cm is 4 ft, so the pitch is the 3-4-5 pitch: 36.87° and 9" per 12",
// which is 22.86 cm.
TEST_F(Legs, PitchFromRiseAndRunAgreesWithItsRoundedAngle) {
    side(rise, 91.44, "ft");
    side(run, 121.92, "ft");
    pitch.unit = Unit::Inches;
    ASSERT_TRUE(piRiRu(legs));
    EXPECT_EQ(pitch.angle, 36.87);
    EXPECT_EQ(pitch.masterUnit, 22.86);     // 9 inches in 12
    EXPECT_EQ(unitCode(pitch.unit), "in");  // the pitch solvers leave the unit alone
}

// With 1 cm for each leg the diagonal must be exactly sqrt(2), not rounded to 1.41. Index 1 gives
// rise's unit (in), and index 2 gives run's unit (ft).
TEST_F(Legs, DiagonalFromRiseAndRunIsNotRoundedAndTakesTheNewerUnit) {
    side(rise, 1, "in");
    side(run, 1, "ft");
    legs.runOrderIndex = 1;
    ASSERT_TRUE(diRiRu(legs));
    EXPECT_EQ(diag.masterUnit, std::sqrt(2.0));
    EXPECT_EQ(unitCode(diag.unit), "in");
    TriangleLegs runLast{pitch, rise, run, diag, 2};
    ASSERT_TRUE(diRiRu(runLast));
    EXPECT_EQ(unitCode(diag.unit), "ft");
}

// Rise is 5 ft and the diagonal 3 ft, so neither run nor pitch has a finite value. A 0° pitch
// likewise gives no run from the rise. In every case, run and pitch keep the values set before.
TEST_F(Legs, NoFiniteSideLeavesTheLegAlone) {
    side(rise, 152.4, "ft");
    side(diag, 91.44, "ft");
    side(run, 7, "me");
    EXPECT_FALSE(ruRiDi(legs));  // a diagonal shorter than the rise
    EXPECT_EQ(run.masterUnit, 7);
    EXPECT_EQ(unitCode(run.unit), "me");
    pitch.angle = 12;
    EXPECT_FALSE(piRiDi(legs));
    EXPECT_EQ(pitch.angle, 12);
    pitch.angle = 0;
    EXPECT_FALSE(ruPiRi(legs));  // a flat pitch never reaches the rise
    EXPECT_EQ(run.masterUnit, 7);
    // The known flags are in the order pitch, rise, run, diag, so only pitch, now 0°, and rise are
    // given.
    const std::array<bool, 4> known{true, true, false, false};
    EXPECT_FALSE(solveSide(TriSide::run, known, legs));
}

// 22.86 cm in inches is 9 per 12, so the angle becomes 36.87. 45 in "nu" is read as degrees,
// giving 30.48 cm (12 per 12) with power 1. A pitch in feet keeps the previous angle.
TEST_F(Legs, CalcAngleCompletesInchesAndDegreesOnly) {
    side(pitch, 22.86, "in");
    calcAngle(pitch);
    EXPECT_EQ(pitch.angle, 36.87);
    EXPECT_EQ(pitch.masterUnit, 22.86);
    side(pitch, 45, "nu");
    calcAngle(pitch);
    EXPECT_EQ(pitch.angle, 45);
    EXPECT_EQ(pitch.masterUnit, 30.48);
    EXPECT_EQ(pitch.power, 1);
    side(pitch, 30.48, "ft");
    calcAngle(pitch);
    EXPECT_EQ(pitch.angle, 45);  // no new angle
}

}  // namespace
}  // namespace tavrel
