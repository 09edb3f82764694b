#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace torlena;

namespace {

// A single-precision Newton iteration written plainly: from 1 m, each iterate formed in
// double by `pass` and stored in single, until a step below 1 mm; none after 1,000 passes.
template <typename Pass>
std::optional<float> plainIteration(const Pass& pass)
{
    float y = 1.0f, yPrev = 0.0f;
    for (int steps = 0; !(std::fabs(static_cast<double>(y) - yPrev) < 0.001); ++steps) {
        if (steps == 1000)
            return std::nullopt;
        yPrev = y;
        y = static_cast<float>(pass(static_cast<double>(y)));
    }
    return y;
}

// Reproducible draws: uniform in [0, 1), or log-uniform between two bounds.
class Draws {
public:
    explicit Draws(unsigned seed) : state_(seed) {}
    double uniform()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }
    double logUniform(double lo, double hi) { return lo * std::pow(hi / lo, uniform()); }

private:
    unsigned state_;
};

} // namespace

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

// The same iterations written plainly, each power from pow and each iterate stored in
// single precision, give the solvers' depths to the last bit over sections from a
// millimetre of flow in a 100-m rectangle to 10,000 m³/s in a narrow trapezoid: some 20
// iterates a depth, many of them near a single-precision rounding boundary.
TEST(DepthSolvers, StoreEveryIterateAsThePlainIterationDoes)
{
    const double g = 9.81;
    Draws draws(12345);
    int compared = 0;
    for (int k = 0; k < 20000; ++k) {
        const double Q = draws.logUniform(1e-4, 1e4);
        const double b = k % 7 == 0 ? 0 : draws.logUniform(0.01, 100);
        const double z = k % 7 == 0 ? 0.5 + 3 * draws.uniform() : (k % 3) * 0.75 * draws.uniform() * 2;
        const double n = 0.01 + 0.03 * draws.uniform();
        const double S = draws.logUniform(1e-5, 0.1);
        const double w = std::sqrt(1 + z * z);
        const auto A = [&](double y) { return (b + z * y) * y; };
        const auto T = [&](double y) { return b + 2 * z * y; };
        const auto P = [&](double y) { return b + 2 * w * y; };
        const std::optional<float> critical = plainIteration([&](double y) {
            const double A3 = std::pow(A(y), 3);
            return y - (A3 / T(y) - Q * Q / g) / (3 * A(y) * A(y) - 2 * z * A3 / (T(y) * T(y)));
        });
        const double K = std::pow(Q * n / std::pow(S, 0.5), 3);
        const std::optional<float> normal = plainIteration([&](double y) {
            const double A4 = std::pow(A(y), 4), A5 = A4 * A(y);
            return y - (A5 / (P(y) * P(y)) - K) / ((5 * P(y) * T(y) * A4 - 4 * w * A5) / std::pow(P(y), 3));
        });
        ASSERT_TRUE(critical && normal) << "Q " << Q << " b " << b << " z " << z;
        ASSERT_EQ(SolveCriticalDepth(Q, b, z), *critical) << "Q " << Q << " b " << b << " z " << z;
        ASSERT_EQ(SolveNormalDepth(Q, b, z, n, S), *normal)
            << "Q " << Q << " b " << b << " z " << z << " n " << n << " S " << S;
        ++compared;
    }
    EXPECT_EQ(compared, 20000);
}

// The same over rectangles, where a pass takes a shorter form: two discharges whose last
// iterate the shorter form would put a hair past a single-precision rounding boundary
// (found by search: 0.0016000005018965385 m³/s in b 13.761 settles on 0.00164310494 with
// pow, on 0.00164310483 in the shorter form), and tenths of a litre a second to
// 1,000 m³/s in pools from 5 cm to 50 m wide, down to critical depths of a tenth of a
// millimetre.
TEST(DepthSolvers, RectangleIteratesStoreAsThePlainIterationDoes)
{
    const double g = 9.81;
    Draws draws(777);
    std::vector<std::pair<double, double>> sections{{0.0016000005018965385, 13.761}, {0.72180002379119401, 1.339}};
    for (int k = 0; k < 50000; ++k) {
        const double Q = draws.logUniform(1e-4, 1e3);
        sections.emplace_back(Q, draws.logUniform(0.05, 50));
    }
    for (const auto& [Q, b] : sections) {
        const std::optional<float> plain = plainIteration([&, Q = Q, b = b](double y) {
            const double A = b * y;
            const double A3 = std::pow(A, 3);
            return y - (A3 / b - Q * Q / g) / (3 * A * A - 2 * 0.0 * A3 / (b * b));
        });
        ASSERT_TRUE(plain) << "Q " << Q << " b " << b;
        ASSERT_EQ(SolveCriticalDepth(Q, b, 0), *plain) << "Q " << Q << " b " << b;
    }
}

// Iterates that fall a hair from a single-precision rounding boundary store as the powers
// taken with pow put them, whichever side a power formed otherwise would fall on (python3,
// the plain iterations of StoreEveryIterateAsThePlainIterationDoes): 5.062227720230202 m³/s
// in b 0.83, z 1.21 settles on its first iterate, 1.0000040531158447 (1.0000041723251343
// with A³ as A·A·A); 1708.3199 m³/s in b 31.426, z 1.63, n 0.0273, S 0.000029 on its 93rd,
// 22.71588134765625 (22.715879440307617 with A⁴ and P³ as products).
TEST(DepthSolvers, IterateNearARoundingBoundaryStoresAsWithPow)
{
    EXPECT_EQ(SolveCriticalDepth(5.062227720230202, 0.83, 1.21), 1.0000040531158447f);
    EXPECT_EQ(SolveNormalDepth(1708.3199, 31.426, 1.63, 0.0273, 0.000029), 22.71588134765625f);
}

// A pass whose last quotient overflows (a discharge of 10^150 m³/s in a section 10^-25 m
// wide) fails, whether or not the pass takes its powers as products.
TEST(DepthSolvers, PassWhoseQuotientOverflowsFails)
{
    EXPECT_THROW(SolveCriticalDepth(1e150, 1e-25, 0), CalcError);
    EXPECT_THROW(SolveNormalDepth(1e90, 1e-25, 0, 0.01, 1e-4), CalcError);
}

// Discharges solved side by side take each the depth it takes alone, to the last bit, and
// one that fails stops alone: in a 4.5-m rectangle and a trapezoid of side slope 1.5, 37
// discharges (more than one pass of the lanes), among them 10^150 m³/s, whose first iterate
// overflows single precision, and 10^160 m³/s, whose Q² overflows double.
TEST(DepthSolvers, DischargesSideBySideTakeTheirDepthsAlone)
{
    const double g = 9.81;
    const double b = 4.5;
    for (const double z : {0.0, 1.5}) {
        Draws draws(99);
        std::vector<double> Q;
        for (int k = 0; k < 37; ++k)
            Q.push_back(k % 9 == 4 ? 1e150 : k % 9 == 7 ? 1e160 : draws.logUniform(1e-3, 50));
        std::vector<std::optional<float>> depths(Q.size());
        SolveCriticalDepths(Q.data(), Q.size(), b, z, depths.data());
        for (std::size_t i = 0; i < Q.size(); ++i) {
            const std::optional<float> plain = plainIteration([&](double y) {
                const double A = (b + z * y) * y, T = b + 2 * z * y;
                const double A3 = std::pow(A, 3);
                return y - (A3 / T - Q[i] * Q[i] / g) / (3 * A * A - 2 * z * A3 / (T * T));
            });
            EXPECT_EQ(depths[i], plain) << "Q " << Q[i] << " z " << z;
        }
    }
}

// Lanes of one batch that stop at different passes, in orders that move the lanes still
// running from slot to slot, in a 13.761-m rectangle: 0.0016000005018965385 m³/s, whose last
// pass falls a hair from a single-precision rounding boundary (0.00164310494 from pow, see
// RectangleIteratesStoreAsThePlainIterationDoes); b·√g m³/s, of critical depth 1 m, which
// settles on its first pass; 2.5·b m³/s, of critical depth (2.5²/9.81)^(1/3) = 0.86047 m by
// hand; 10^150 and 10^160 m³/s, which fail. The third batch fills more than one pass of the
// lanes. Each lane takes the depth it takes alone and the plain iteration's.
TEST(DepthSolvers, LanesStoppingApartTakeTheirDepthsAlone)
{
    const double g = 9.81;
    const double b = 13.761;
    const double nearBoundary = 0.0016000005018965385, atOnce = b * std::sqrt(g), handWorked = 2.5 * b;
    const std::vector<std::vector<double>> batches{
        {nearBoundary, atOnce, handWorked, 1e150, 1e160},
        {1e160, 1e150, handWorked, atOnce, nearBoundary},
        {atOnce, nearBoundary, 1e150, handWorked, atOnce, 1e160, nearBoundary, handWorked, 0.5, 7, 1e150, atOnce, 30,
         nearBoundary, 0.02, handWorked, 1e160, atOnce, nearBoundary},
    };
    for (const std::vector<double>& Q : batches) {
        std::vector<std::optional<float>> depths(Q.size(), 99.0f);
        SolveCriticalDepths(Q.data(), Q.size(), b, 0, depths.data());
        for (std::size_t i = 0; i < Q.size(); ++i) {
            std::optional<float> alone;
            try {
                alone = SolveCriticalDepth(Q[i], b, 0);
            } catch (const CalcError&) {
            }
            const std::optional<float> plain = plainIteration([&](double y) {
                const double A3 = std::pow(b * y, 3);
                return y - (A3 / b - Q[i] * Q[i] / g) / (3 * (b * y) * (b * y));
            });
            EXPECT_EQ(depths[i], alone) << "Q " << Q[i];
            if (Q[i] >= 1e150) {
                EXPECT_FALSE(depths[i]) << "Q " << Q[i];
                continue;
            }
            EXPECT_EQ(depths[i], plain) << "Q " << Q[i];
            if (Q[i] == nearBoundary) {
                EXPECT_EQ(depths[i], 0.00164310494f);
            } else if (Q[i] == atOnce) {
                EXPECT_EQ(depths[i], 1.0f);
            } else if (Q[i] == handWorked) {
                ASSERT_TRUE(depths[i]);
                EXPECT_NEAR(*depths[i], 0.86047, 1e-5);
            }
        }
    }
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
