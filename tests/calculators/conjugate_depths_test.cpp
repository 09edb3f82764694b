// The conjugate-depth calculator, driven by the texts typed in its boxes. Expected
// numbers are the calculator's worked examples, re-checked by hand: rectangular
// y2 = y1/2·(√(1 + 8·F1²) − 1); trapezoidal by Newton on the momentum function
// M(y) = Q²/(9.81·A) + y²·(b/2 + z·y/3) from 10·y1 with single-precision iterates;
// L = Round(K(z), 1)·(y2 − y1); E = y + Q²/(2·9.81·A²).
#include "calculators/conjugate_depths.h"

#include "app/checked.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;
using torlena::testing::kStationTolerance;

namespace torlena {
namespace {

std::vector<std::pair<std::string, std::string>> written(const CalculatorOutput& out)
{
    std::vector<std::pair<std::string, std::string>> list;
    for (const BoxText& b : out.boxes)
        list.emplace_back(b.box, b.text);
    return list;
}

// A state whose jump variables hold marks, to see which ones a calculation wrote.
DesignState markedState()
{
    DesignState s;
    s.Discharge = -1;
    s.jump.Depth1 = -2;
    s.jump.Depth2 = -3;
    s.jump.Velocity1 = -4;
    s.jump.Velocity2 = -5;
    s.jump.ToeTopWidth = -6;
    s.jump.SequentTopWidth = -7;
    s.profile.StructureLength = -8;
    return s;
}

struct JumpCase {
    const char* name;
    JumpInputs inputs;
    std::vector<std::pair<std::string, std::string>> boxes;
};

class Jumps : public ::testing::TestWithParam<JumpCase> {};

TEST_P(Jumps, ShowsTheNineResultsInOrder)
{
    DesignState state;
    const CalculatorOutput out = calculateJump(GetParam().inputs, state.Discharge, state.jump, state.profile);
    EXPECT_FALSE(out.failed);
    EXPECT_EQ(out.message, "");
    EXPECT_EQ(written(out), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Jumps,
    ::testing::Values(
        // Q = 1, b = 1, y1 = 0.2: V1 = 5, F1 = 5/√(9.81·0.2) = 3.5697,
        // y2 = 0.1·(√(1 + 8·3.5697²) − 1) = 0.9146; K(0) = 5, L = 5·0.7146.
        JumpCase{"Rectangular", {"1", "0", "1", "0.2"},
                 {{"Text6", "0.915"}, {"Text7", "4.573"}, {"Text8", "3.573"}, {"Text9", "0.499"},
                  {"Text10", "3.57"}, {"Text11", "0.365"}, {"Text12", "66.172"}, {"Text13", "5"},
                  {"Text14", "1.093"}}},
        // Q = 1, z = 1, b = 1, y1 = 0.2: Newton (six steps) gives y2 = 0.70236; K(1) = 10.6004
        // rounds to 10.6, L = 10.6·0.50236.
        JumpCase{"Trapezoidal", {"1", "1", "1", "0.2"},
                 {{"Text6", "0.702"}, {"Text7", "3.512"}, {"Text8", "5.325"}, {"Text9", "0.347"},
                  {"Text10", "3.213"}, {"Text11", "0.379"}, {"Text12", "68.028"}, {"Text13", "4.167"},
                  {"Text14", "0.836"}}},
        // Q = 2, z = 0.5, b = 2, y1 = 0.15: y2 = 1.001, K(0.5) rounds to 7.9, L = 6.726.
        JumpCase{"Trapezoidal2", {"2", "0.5", "2", "0.15"},
                 {{"Text6", "1.001"}, {"Text7", "6.676"}, {"Text8", "6.726"}, {"Text9", "1.221"},
                  {"Text10", "5.392"}, {"Text11", "0.279"}, {"Text12", "45.862"}, {"Text13", "6.426"},
                  {"Text14", "0.799"}}},
        // z = 2.1 is past the fitted range, but K(2.1) = 7.10 is still positive and is used.
        JumpCase{"SteepSideWithPositiveFactor", {"1", "2.1", "1", "0.2"},
                 {{"Text6", "0.58"}, {"Text7", "2.902"}, {"Text8", "2.701"}, {"Text9", "0.221"},
                  {"Text10", "2.862"}, {"Text11", "0.405"}, {"Text12", "73.468"}, {"Text13", "3.521"},
                  {"Text14", "0.776"}}}),
    [](const ::testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

TEST(JumpSharedState, EightVariablesFromTheTrapezoidalJump)
{
    DesignState state = markedState();
    calculateJump({"1", "1", "1", "0.2"}, state.Discharge, state.jump, state.profile);
    // Hand values: y2 = 0.70236, A1 = 0.24, A2 = 1.19567, T = b + 2·z·y.
    EXPECT_EQ(state.Discharge, 1.0f);
    EXPECT_EQ(state.jump.Depth1, 0.2f);
    EXPECT_NEAR(state.jump.Depth2, 0.70236, 1e-5);
    EXPECT_NEAR(state.jump.Velocity1, 4.16667, 1e-5);
    EXPECT_NEAR(state.jump.Velocity2, 0.83635, 1e-5);
    expectWithin(state.jump.ToeTopWidth, 1.4, kStationTolerance);
    EXPECT_NEAR(state.jump.SequentTopWidth, 2.40472, 1e-5);
    EXPECT_NEAR(state.profile.StructureLength, 10.6 * (0.70236 - 0.2), 1e-4);
}

TEST(JumpSequentDepth, RectangularClosedForm)
{
    DesignState state;
    // y2 = y1/2·(√(1 + 8·F1²) − 1) with F1² = q²/(9.81·y1³): q = 2, y1 = 0.25 gives
    // F1² = 26.0958, y2 = 0.125·(√209.766 − 1) = 1.68542.
    EXPECT_NEAR(SolveSequentDepth(4, 0.25f, 2, 0, state.jump), 1.68542, 1e-5);
}

TEST(JumpSequentDepth, SinglePrecisionIterates)
{
    // Repeated by hand (python3): Newton from 10·y1 with V2 and T2 held in single and each
    // iterate rounded to single, stopping at a step below 0.0001; z = 0 the closed form.
    DesignState state;
    EXPECT_EQ(SolveSequentDepth(1, 0.2f, 1, 1, state.jump), 0.7023599147796631f);
    EXPECT_EQ(SolveSequentDepth(2, 0.15f, 2, 0.5, state.jump), 1.001442790031433f);
    EXPECT_EQ(SolveSequentDepth(1, 0.2f, 1, 0, state.jump), 0.9145777225494385f);
}

TEST(JumpFailures, SubcriticalDepthBeforeTheJumpChangesNothing)
{
    // y1 at or above the critical depth (rectangular yc = 0.46714, trapezoidal 0.405),
    // no jump forms, and neither a box nor a variable is written. (No discharge at all is
    // refused by name before that.)
    const JumpInputs cases[] = {{"1", "0", "1", "0.5"}, {"1", "1", "1", "0.6"}, {"1", "0", "1", "0.4672"}};
    for (const JumpInputs& in : cases) {
        DesignState state = markedState();
        const CalculatorOutput out = calculateJump(in, state.Discharge, state.jump, state.profile);
        EXPECT_TRUE(out.failed) << in.depthBeforeJump;
        EXPECT_EQ(out.message, "El tirante Y1 debe ser menor que el tirante crítico: no se forma resalto");
        EXPECT_TRUE(out.boxes.empty());
        EXPECT_EQ(state.Discharge, -1.0f);
        EXPECT_EQ(state.jump.Depth1, -2.0f);
        EXPECT_EQ(state.profile.StructureLength, -8.0f);
    }
}

TEST(JumpFailures, ZeroDepthFailsAfterStoringDischargeAndDepth)
{
    for (const char* z : {"0", "1"}) {
        DesignState state = markedState();
        const CalculatorOutput out = calculateJump({"1", z, "1", "0"}, state.Discharge, state.jump, state.profile);
        EXPECT_TRUE(out.failed) << z;
        EXPECT_EQ(out.message, "Ingreso de datos incorrectos");
        EXPECT_TRUE(out.boxes.empty());
        EXPECT_EQ(state.Discharge, 1.0f);
        EXPECT_EQ(state.jump.Depth1, 0.0f);
        EXPECT_EQ(state.jump.Depth2, -3.0f);
    }
}

TEST(JumpFailures, NewtonThatMissesTheSequentDepthIsNoResult)
{
    // Far below critical (F1 = 61 and 139) Newton starts from 10·y1 under the critical
    // depth: for Q = 1, z = 0.5, b = 1, y1 = 0.03 it ends on a negative depth, for Q = 5,
    // z = 1, b = 1, y1 = 0.05 it falls back onto y1 itself.
    const JumpInputs cases[] = {{"1", "0.5", "1", "0.03"}, {"5", "1", "1", "0.05"}};
    for (const JumpInputs& in : cases) {
        DesignState state = markedState();
        const CalculatorOutput out = calculateJump(in, state.Discharge, state.jump, state.profile);
        EXPECT_TRUE(out.failed) << in.discharge;
        EXPECT_EQ(out.message, "Ingreso de datos incorrectos");
        EXPECT_TRUE(out.boxes.empty());
        EXPECT_EQ(state.jump.Depth2, -3.0f);

        DesignState direct;
        EXPECT_THROW(SolveSequentDepth(static_cast<float>(std::stod(in.discharge)), static_cast<float>(std::stod(in.depthBeforeJump)),
                       1, std::stod(in.sideSlope), direct.jump),
                     CalcError);
    }
}

TEST(JumpLength, NoLengthWhereTheFactorIsNotPositive)
{
    // K(2.2) = −0.194 rounds to −0.2: every other result is shown (y2 = 0.57206 by Newton),
    // the length box is emptied and `profile.StructureLength` keeps its value.
    DesignState state = markedState();
    const CalculatorOutput out = calculateJump({"1", "2.2", "1", "0.2"}, state.Discharge, state.jump, state.profile);
    EXPECT_FALSE(out.failed);
    EXPECT_EQ(out.message, kNoJumpLengthMessage);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Text6", "0.572"},  {"Text7", "2.86"},   {"Text8", ""},      {"Text9", "0.212"}, {"Text10", "2.832"},
        {"Text11", "0.408"}, {"Text12", "73.984"}, {"Text13", "3.472"}, {"Text14", "0.774"}};
    EXPECT_EQ(written(out), expected);
    EXPECT_EQ(state.profile.StructureLength, -8.0f);
    EXPECT_NEAR(state.jump.Depth2, 0.57206, 1e-5);
}

TEST(JumpLength, FactorPolynomial)
{
    // K(z) = −6.9689·z⁵ + 27.378·z⁴ − 36.044·z³ + 18.822·z² + 2.4133·z + 5.
    EXPECT_DOUBLE_EQ(JumpLengthFactorPolynomial(0), 5.0);
    expectWithin(JumpLengthFactorPolynomial(1), 10.6004, kRoundingTolerance);
    expectWithin(JumpLengthFactorPolynomial(1.5), 15.001990625, kRoundingTolerance);
    expectWithin(JumpLengthFactorPolynomial(2), 11.8058, kRoundingTolerance);
}

TEST(JumpPicture, RectangularWhenTheSideSlopeReadsAsZero)
{
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"0", true}, {"0.0", true}, {"abc", true}, {" 0 ", true},
        {"0.5", false}, {"-1", false}, {"1e999", false}, // too large to read: not zero
    };
    for (const auto& [text, rectangular] : cases)
        EXPECT_EQ(rectangularPicture(text), rectangular) << text;
}

} // namespace
} // namespace torlena
