// The row computations of the basin performance check and its verdict. Expected
// numbers are hand calculations (python3 as a calculator, from the formulas).
#include "sheets/basin_check_routines.h"

#include "app/checked.h"
#include "hydraulics/hydraulics.h"
#include "tests/support/fake_messages.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace torlena {
namespace {

using testing::FakeMessages;
namespace ref = testing::reference;

// --- Toe depth -----------------------------------------------------------------------------

struct ToeDepthCase {
    const char* name;
    double Q, y0, b0, Z0, B, Zb, Etop, Ebasin;
    double expected;
};

class ToeDepthTable : public ::testing::TestWithParam<ToeDepthCase> {};

TEST_P(ToeDepthTable, ReturnsTheDepthTheLastStepStartedFrom)
{
    const ToeDepthCase& c = GetParam();
    FakeMessages messages;
    EXPECT_NEAR(SolveToeDepth(messages, c.Q, c.y0, c.b0, c.Z0, c.B, c.Zb, c.Etop, c.Ebasin).value(), c.expected, 2e-6);
    EXPECT_TRUE(messages.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Basins, ToeDepthTable,
    ::testing::Values(
        // The inclined drop's example: critical depth 0.4383780 at the 2.2-m control,
        // crest 100.332, floor 96.6158905.
        ToeDepthCase{"RectangularBasin", 2, 0.4383780360221863, 2.2f, 0, 2.2f, 0, 100.332001f, 96.6158905f,
                0.10417376},
        // A 1-m trapezoidal section (Z = 1) falling 2 m into a 1.5-m basin with Z = 1.
        ToeDepthCase{"TrapezoidalBasin", 1.5, 0.5120883584022522, 1, 1, 1.5, 1, 50, 48, 0.13551706},
        // A 1-m rectangular chute at its critical depth 0.7415327 into a 1-m basin with
        // side slopes: the rectangular lossless start lies past the trapezoid's least head
        // (at 0.57425 for Z = 1.5, 0.61854 for Z = 1), from where Newton ran to a negative
        // depth (-0.902) or to the subcritical root (1.178). Hand: bisection on the
        // supercritical branch of y + 1.1·V²/19.62 = 1.3122991 and 1.2122991.
        ToeDepthCase{"StartPastTheLeastHeadToNegative", 2, 0.7415327, 1, 0, 1, 1.5, 50, 49.8, 0.32104308},
        ToeDepthCase{"StartPastTheLeastHeadToSubcritical", 2, 0.7415327, 1, 0, 1, 1, 50, 49.9, 0.37632199},
        // The same chute 0.5 m above a basin 0.3 m wide at the bottom with sides of 1.5: a
        // rectangle 0.3 m wide needs 2.482 m of head, more than the 1.6123 m there are, and
        // has no lossless depth; the trapezoid needs 0.946 m and carries the flow. Hand:
        // bisection on the supercritical branch of y + 1.1·V²/19.62 = 1.6122991.
        ToeDepthCase{"NoLosslessDepthInTheBottomWidth", 2, 0.7415327, 1, 0, 0.3, 1.5, 50, 49.5, 0.45034634},
        // 0.0132 m³/s from a chute 0.3 m wide, 0.03 m deep, falling 4 m into a basin 4.85 m
        // wide: a toe of three tenths of a millimetre, below what a 0.00001-m stop can tell
        // (Newton stopped at 0.0000067 m). Hand: bisection of y + 1.1·V²/19.62 = 4.1396387.
        ToeDepthCase{"TenthsOfAMillimetre", 0.0132, 0.03, 0.3, 0, 4.85, 0, 112, 108, 0.0003167484}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveToeDepth, WithoutAToeDepthTellsTheUserOnceAndGivesNone)
{
    // The basin floor above the crest: no supercritical depth exists.
    FakeMessages messages;
    EXPECT_FALSE(SolveToeDepth(messages, 1, 0.5, 2, 0, 2, 0, 100, 101));
    ASSERT_EQ(messages.texts(), std::vector<std::string>{kNoLowerConjugateMessage});
}

// --- Sequent depth ---------------------------------------------------------------------------

struct SequentDepthCase {
    const char* name;
    double Q, y1, B, Z;
    float expected;
};

class SequentDepthTable : public ::testing::TestWithParam<SequentDepthCase> {};

TEST_P(SequentDepthTable, SequentDepth)
{
    const SequentDepthCase& c = GetParam();
    const std::optional<float> y2 = SolveBasinSequentDepth(c.Q, c.y1, c.B, c.Z);
    ASSERT_TRUE(y2.has_value());
    EXPECT_NEAR(*y2, c.expected, 2e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SequentDepthTable,
    ::testing::Values(
        // Z exactly 0: −y1/2 + √(2·(Q/B)²/(9.81·y1) + y1²/4).
        SequentDepthCase{"RectangularClosedForm", 3, 0.13f, 2.4f, 0, 1.5017254f},
        // Z = 0.0001 takes Newton from 10·y1 and stops on a 0.0001-m step.
        SequentDepthCase{"NearlyRectangularNewton", 3, 0.13f, 2.4f, 0.0001, 1.5016927f},
        SequentDepthCase{"TrapezoidalZ1", 2, 0.1f, 1.5, 1, 1.4178176f},
        SequentDepthCase{"TrapezoidalZ2", 0.5, 0.05f, 1, 2, 0.6850585f}),
    [](const auto& info) { return std::string(info.param.name); });

// Trapezoidal basins at low discharges, where 10·y1 lies below the critical depth (a
// Newton from there once reached the negative root: y2 −1.848 at Q 0.042): the sequent
// depth above critical by the reference's bracketed momentum balance.
struct LowDischargeCase {
    const char* name;
    double Q, y1, B, Z;
};

class BasinSequentDepthLowDischarge : public ::testing::TestWithParam<LowDischargeCase> {};

TEST_P(BasinSequentDepthLowDischarge, TakesTheSequentDepthAboveCritical)
{
    const LowDischargeCase& c = GetParam();
    ASSERT_LT(10 * c.y1, ref::criticalDepth(c.Q, c.B, c.Z)) << "a case where Newton from 10·y1 went wrong";
    const std::optional<float> y2 = SolveBasinSequentDepth(c.Q, c.y1, c.B, c.Z);
    ASSERT_TRUE(y2.has_value());
    EXPECT_NEAR(*y2, ref::sequentDepth(c.Q, c.y1, c.B, c.Z), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Basins, BasinSequentDepthLowDischarge,
                         ::testing::Values(LowDischargeCase{"NarrowSteepSides", 0.042, 0.01, 0.3, 0.95},
                                           LowDischargeCase{"WideFlatSides", 2.13, 0.02, 3, 1.5},
                                           LowDischargeCase{"WideRoomyBasin", 0.213, 0.004, 2.2, 0.95}),
                         [](const auto& info) { return std::string(info.param.name); });

// A toe depth at or above the basin's critical depth enters no jump, in any section.
TEST(SolveBasinSequentDepth, NoSequentDepthForFlowThatIsNotSupercritical)
{
    const double ycTrapezoid = ref::criticalDepth(1, 2, 1);
    const double ycRectangle = ref::criticalDepth(1, 1, 0);
    EXPECT_FALSE(SolveBasinSequentDepth(1, 1.001 * ycTrapezoid, 2, 1).has_value());
    EXPECT_FALSE(SolveBasinSequentDepth(1, 1.001 * ycRectangle, 1, 0).has_value());
    EXPECT_FALSE(SolveBasinSequentDepth(1, 2 * ycRectangle, 1, 0).has_value());
    EXPECT_TRUE(SolveBasinSequentDepth(1, 0.999 * ycTrapezoid, 2, 1).has_value());
    EXPECT_TRUE(SolveBasinSequentDepth(1, 0.999 * ycRectangle, 1, 0).has_value());
}

TEST(CriticalDepthOfTheBasin, MatchesTheReference)
{
    const std::array<std::array<double, 3>, 3> sections{{{1, 1, 0}, {0.042, 0.3, 0.95}, {25, 4, 2}}};
    for (const auto& [Q, B, Z] : sections)
        EXPECT_NEAR(criticalDepth({Q, B, Z}), ref::criticalDepth(Q, B, Z), 1e-10);
}

TEST(SolveBasinSequentDepth, ZeroToeDepthFails)
{
    EXPECT_THROW(SolveBasinSequentDepth(1, 0, 2, 0), CalcError);
    EXPECT_THROW(SolveBasinSequentDepth(1, 0, 2, 1), CalcError);
}

// --- Jump length -----------------------------------------------------------------------------

struct LengthCase {
    const char* name;
    GridBasin type;
    double Qi, B, Z;
    TrapezoidalFactor trapezoidal;
    float expected;
};

class LengthTable : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthTable, LengthOfTheRow)
{
    const LengthCase& c = GetParam();
    BasinRowState row{0.25f, 1.5f, -1};
    rowJumpLength(row, BasinDesignParameters{}, c.type, c.Qi, c.B, c.Z, c.trapezoidal);
    EXPECT_NEAR(row.RowJumpLength, c.expected, 2e-6);
}

constexpr auto kBox = TrapezoidalFactor::ParameterBox;
constexpr auto kPolynomial = TrapezoidalFactor::SideSlopePolynomial;

INSTANTIATE_TEST_SUITE_P(Types, LengthTable,
                         ::testing::Values(
                             // Default factors 5, 6.1, 2.8, 4.4 and (chute, trapezoidal factor) 6; y1 = 0.25, y2 = 1.5.
                             LengthCase{"Rectangular", GridBasin::Rectangular, 3, 2, 0, kBox, 6.25f},
                             LengthCase{"UsbrI", GridBasin::UsbrI, 3, 2, 0, kBox, 9.15f}, LengthCase{"UsbrII", GridBasin::UsbrII, 3, 2, 0, kBox, 4.2f},
                             LengthCase{"UsbrIII", GridBasin::UsbrIII, 3, 2, 0, kBox, 6.6f},
                             LengthCase{"TrapezoidalChuteBox", GridBasin::Trapezoidal, 3, 2, 1, kBox, 7.5f},
                             // The inclined drop: K = Round(2.249·Z³ − 3.594·Z² + 7.007·Z + 5.002, 2).
                             LengthCase{"TrapezoidalDropZ0", GridBasin::Trapezoidal, 3, 2, 0, kPolynomial, 6.25f},
                             LengthCase{"TrapezoidalDropZ1", GridBasin::Trapezoidal, 3, 2, 1, kPolynomial, 13.325f},
                             LengthCase{"TrapezoidalDropZHalf", GridBasin::Trapezoidal, 3, 2, 0.5, kPolynomial, 9.8625f},
                             // SAF: 4.5·y2/F1^0.76 with F1 of the row's own discharge at the toe.
                             LengthCase{"SafDesignDischarge", GridBasin::Saf, 3, 2, 0, kBox, 2.4319814f},
                             LengthCase{"SafTenthOfTheDischarge", GridBasin::Saf, 0.3, 2, 0, kBox, 13.994592f},
                             LengthCase{"SafTrapezoidal", GridBasin::Saf, 0.3, 2, 1, kPolynomial, 14.704434f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RowJumpLength, NoTypeChosenLeavesTheLength)
{
    BasinRowState row{0.25f, 1.5f, 3.25f};
    rowJumpLength(row, BasinDesignParameters{}, std::nullopt, 3, 2, 0, kBox);
    EXPECT_EQ(row.RowJumpLength, 3.25f);
}

TEST(RowJumpLength, ReadsTheFactorBoxAtEveryCall)
{
    BasinDesignParameters basinDesignParameters;
    BasinRowState row{0.25f, 1.5f, 0};
    rowJumpLength(row, basinDesignParameters, GridBasin::UsbrI, 3, 2, 0, kBox);
    EXPECT_FLOAT_EQ(row.RowJumpLength, 9.15f);
    basinDesignParameters.lengthFactorUsbrI = "7abc";
    rowJumpLength(row, basinDesignParameters, GridBasin::UsbrI, 3, 2, 0, kBox);
    EXPECT_FLOAT_EQ(row.RowJumpLength, 10.5f);
    basinDesignParameters.lengthFactorUsbrI = "";
    rowJumpLength(row, basinDesignParameters, GridBasin::UsbrI, 3, 2, 0, kBox);
    EXPECT_EQ(row.RowJumpLength, 0.0f);
}

TEST(RowJumpLength, SafWithAZeroToeFailsAndKeepsTheLength)
{
    BasinRowState row{0, 1.5f, 2.5f};
    EXPECT_THROW(rowJumpLength(row, BasinDesignParameters{}, GridBasin::Saf, 3, 2, 0, kBox), CalcError);
    EXPECT_EQ(row.RowJumpLength, 2.5f);
}

// --- Verdict -----------------------------------------------------------------------------------

BasinCheckCells cellsWithMarks(const std::array<const char*, 10>& marks)
{
    BasinCheckCells cells{};
    const char* const discharges[] = {"3.000", "2.700", "2.400", "2.100", "1.800",
                                      "1.500", "1.200", "0.900", "0.600", "0.300"};
    for (size_t i = 0; i < 10; ++i) {
        cells[i + 3][1] = discharges[i];
        cells[i + 3][9] = marks[i];
    }
    return cells;
}

struct VerdictCase {
    const char* name;
    std::array<const char*, 10> marks;
    const char* advice;
    const char* expected;
};

class VerdictTable : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTable, Text)
{
    const VerdictCase& c = GetParam();
    EXPECT_EQ(WriteBasinVerdict(cellsWithMarks(c.marks), c.advice), c.expected);
}

const char* const kSwept = ", La energía al final del resalto es mayor que aguas abajo, resalto barrido!!\r\n";

const std::string kSmallestFails = std::string("EL DISEÑO NO ES ACEPTABLE.\r\n\r\nPara Q=0.300") + kSwept +
                                   "\r\nSE RECOMIENDA INCREMENTAR EL % DE AHOGAMIENTO DEL RESALTO";
const std::string kTwoRows = std::string("EL DISEÑO NO ES ACEPTABLE.\r\n\r\nPara Q=3.000") + kSwept + "Para Q=2.400" +
                             kSwept + "\r\nSE RECOMIENDA INCREMENTAR LA PROFUNDIDAD DE LA POZA";
const std::string kFailedRow = "EL DISEÑO NO ES ACEPTABLE.\r\n\r\nPara Q=0.600, no es posible calcular el resalto\r\n";
const std::string kNoJumpRow = "EL DISEÑO NO ES ACEPTABLE.\r\n\r\nPara Q=0.300, no se forma el resalto hidráulico: el "
                               "tirante Y1 no es menor que el tirante crítico de la poza\r\n";
const std::string kFailedAndSwept = std::string("EL DISEÑO NO ES ACEPTABLE.\r\n\r\nPara Q=2.700") + kSwept +
                                    "Para Q=0.600, no es posible calcular el resalto\r\n" +
                                    "\r\nSE RECOMIENDA INCREMENTAR EL % DE AHOGAMIENTO DEL RESALTO";

INSTANTIATE_TEST_SUITE_P(
    Marks, VerdictTable,
    ::testing::Values(
        VerdictCase{"AllOk",
                    {"OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK"},
                    kJumpSubmergenceAdvice,
                    "EL DISEÑO ES ACEPTABLE,\r\nEL RESALTO HIDRAULICO ES CONTENIDO DENTRO DE LA POZA"},
        // Only exactly two hyphens mark a swept jump.
        VerdictCase{"OnlyExactHyphensFail",
                    {"OK", " --", "-- ", "-", "OK", "OK", "OK", "OK", "OK", "OK"},
                    kJumpSubmergenceAdvice,
                    "EL DISEÑO ES ACEPTABLE,\r\nEL RESALTO HIDRAULICO ES CONTENIDO DENTRO DE LA POZA"},
        VerdictCase{"SmallestDischargeFails",
                    {"OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", "--"},
                    kJumpSubmergenceAdvice,
                    kSmallestFails.c_str()},
        VerdictCase{"TwoRowsPoolAdvice",
                    {"--", "OK", "--", "OK", "OK", "OK", "OK", "OK", "OK", "OK"},
                    kPoolDepthAdvice,
                    kTwoRows.c_str()},
        // A row that could not be computed is not accepted, and gets no advice by itself.
        VerdictCase{"FailedRow",
                    {"OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", "", "OK"},
                    kJumpSubmergenceAdvice,
                    kFailedRow.c_str()},
        VerdictCase{"FailedAndSweptRows",
                    {"OK", "--", "OK", "OK", "OK", "OK", "OK", "OK", "", "OK"},
                    kJumpSubmergenceAdvice,
                    kFailedAndSwept.c_str()},
        // A row without a jump is not accepted either, and names its cause.
        VerdictCase{"NoJumpRow",
                    {"OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", kNoJumpMark},
                    kJumpSubmergenceAdvice,
                    kNoJumpRow.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torlena
