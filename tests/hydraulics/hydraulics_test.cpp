#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace torlena;

struct CriticalCase {
    double Q, b, z, expected;
    const char* source;
};

class CriticalDepth : public ::testing::TestWithParam<CriticalCase> {};

TEST_P(CriticalDepth, MatchesExample)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(Round(SolveCriticalDepth(c.Q, c.b, c.z), 3), c.expected) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CriticalDepth,
    ::testing::Values(CriticalCase{1, 1, 0, 0.467, "worked example, rectangular"},
                      CriticalCase{1, 0, 1, 0.728, "worked example, triangular"},
                      CriticalCase{2, 1.5, 1, 0.503, "worked example, trapezoidal"},
                      // hand: (q²/g)^(1/3) with q = 3/1.2 = 2.5 gives 0.86047
                      CriticalCase{3, 1.2, 0, 0.860, "closed form (q²/g)^(1/3)"}));

// Every Newton iterate is stored in single precision and the last one is returned:
// the exact floats below come from repeating the iteration by hand (python3, each
// step in double, each iterate rounded to single, stopping at a step below 0.001).
TEST(DepthSolvers, ReturnTheLastSinglePrecisionIterate)
{
    EXPECT_EQ(SolveCriticalDepth(1, 1, 0), 0.467136412858963f);
    EXPECT_EQ(SolveCriticalDepth(1, 0, 1), 0.7275656461715698f);
    EXPECT_EQ(SolveCriticalDepth(2, 1.5, 1), 0.5028711557388306f);
    EXPECT_EQ(SolveNormalDepth(1, 1, 1, 0.015, 0.001), 0.5947800874710083f);
    EXPECT_EQ(SolveNormalDepth(1, 1, 0, 0.015, 0.001), 0.9890879392623901f);
}

TEST(CriticalDepth, RectangularAgreesWithClosedForm)
{
    for (double q : {0.2, 0.7, 1.9, 4.0}) {
        const double closed = std::cbrt(q * q / 9.81);
        EXPECT_NEAR(SolveCriticalDepth(q, 1, 0), closed, 0.001) << "q = " << q;
    }
}

TEST(CriticalDepth, ZeroWidthRectangleFails)
{
    EXPECT_THROW(SolveCriticalDepth(1, 0, 0), CalcError);
}

struct NormalCase {
    double Q, b, z, n, S, expected;
};

class NormalDepth : public ::testing::TestWithParam<NormalCase> {};

TEST_P(NormalDepth, MatchesExample)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(Round(SolveNormalDepth(c.Q, c.b, c.z, c.n, c.S), 3), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, NormalDepth,
                         ::testing::Values(NormalCase{1, 1, 1, 0.015, 0.001, 0.595},
                                           NormalCase{1, 1, 0, 0.015, 0.001, 0.989}));

TEST(NormalDepth, SatisfiesManning)
{
    // Put the result back into Manning's equation: Q = A·R^(2/3)·√S / n.
    const double Q = 3, b = 1.5, z = 1.5, n = 0.014, S = 0.0008;
    const double y = SolveNormalDepth(Q, b, z, n, S);
    const double A = (b + z * y) * y, P = b + 2 * y * std::sqrt(1 + z * z);
    EXPECT_NEAR(A * std::pow(A / P, 2.0 / 3.0) * std::sqrt(S) / n, Q, 0.01);
}

TEST(NormalDepth, FlatOrAdverseSlopeFails)
{
    EXPECT_THROW(SolveNormalDepth(1, 1, 1, 0.015, 0), CalcError);
    EXPECT_THROW(SolveNormalDepth(1, 1, 1, 0.015, -0.001), CalcError);
}

struct ToeCase {
    double energy; // Z0 + y0 with Q = 1, B = 1, V0 = 0, Zb = 0
    std::optional<double> expected; // none: the energy is too small for a toe depth
};

class LowerConjugate : public ::testing::TestWithParam<ToeCase> {};

TEST_P(LowerConjugate, MatchesExample)
{
    const auto& c = GetParam();
    const std::optional<double> y1 = lowerConjugateDepth(1, c.energy, 0, 0, 0, 1);
    ASSERT_EQ(y1.has_value(), c.expected.has_value());
    if (y1) {
        EXPECT_DOUBLE_EQ(Round(*y1, 3), *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, LowerConjugate,
                         ::testing::Values(ToeCase{0.9, 0.289}, ToeCase{0.8, 0.329}, ToeCase{0.7, std::nullopt}));

TEST(LowerConjugate, RootIsTheSupercriticalSolutionOfTheEnergyBalance)
{
    // The exact supercritical root of y + q²/(19.62·y²) = E, found by bisection; the
    // solver's π = 3.1415 moves its root by a few tenths of a millimetre.
    const std::optional<double> y = lowerConjugateDepth(2, 1.2, 1.5, 100.3, 98.0, 1.5);
    ASSERT_TRUE(y);
    const double q = 2.0 / 1.5;
    const double E = 100.3 + 1.2 - 98.0 + 1.5 * 1.5 / 19.62;
    const double yc = std::cbrt(q * q / 9.81);
    double lo = 0.01, hi = yc;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (mid + q * q / (19.62 * mid * mid) > E ? lo : hi) = mid;
    }
    EXPECT_NEAR(*y, lo, 0.0005);
}
