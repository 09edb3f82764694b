// The open-channel relations of hydraulics/hydraulics.h against their closed forms and worked
// examples. Every expected number is formed here from the hydraulics alone: the
// rectangle's and the triangle's closed forms, the trigonometric roots of the
// rectangle's energy cubic, Bélanger's ratio, or a plain bisection written in the test.
#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace torlena;

namespace {

constexpr double g = 9.81;
constexpr double kPi = 3.14159265358979323846;

// A root of a rising f between lo and hi, by 200 plain halvings.
double rootOfRising(const std::function<double(double)>& f, double lo, double hi)
{
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (f(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// The three roots of y³ − E·y² + c = 0 (the rectangle's y + c/y² = E), smallest first:
// y = E/3·(1 + 2·cos((θ + 2πk)/3)), cos θ = 1 − 27·c/(2·E³).
std::array<double, 3> energyCubicRoots(double E, double c)
{
    const double theta = std::acos(1 - 27 * c / (2 * E * E * E));
    std::array<double, 3> roots{};
    for (int k = 0; k < 3; ++k)
        roots[static_cast<size_t>(k)] = E / 3 * (1 + 2 * std::cos((theta + 2 * kPi * k) / 3));
    std::sort(roots.begin(), roots.end());
    return roots;
}

} // namespace

struct SectionCase {
    double b, z, y;
    double area, topWidth, perimeter; // by hand
};

class SectionRelations : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionRelations, MatchHandValues)
{
    const SectionCase& c = GetParam();
    const FlowSection s{1, c.b, c.z};
    EXPECT_NEAR(s.area(c.y), c.area, 1e-12);
    EXPECT_NEAR(s.topWidth(c.y), c.topWidth, 1e-12);
    EXPECT_NEAR(s.wettedPerimeter(c.y), c.perimeter, 1e-6);
    EXPECT_NEAR(s.depthOfArea(c.area), c.y, 1e-12) << "the depth of that area";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SectionRelations,
                         ::testing::Values(
                             // (2 + 1.8)·1.2; 2 + 3.6; 2 + 2.4·√3.25
                             SectionCase{2, 1.5, 1.2, 4.56, 5.6, 6.326662},
                             SectionCase{3, 0, 0.5, 1.5, 3, 4},           // rectangle
                             SectionCase{0, 2, 0.5, 0.5, 2, 2.236068})); // triangle: 2·0.5·√5

TEST(FlowRelations, VelocityHeadMomentumAndFroude)
{
    // Q = 2 in a rectangle 1 m wide at 0.5 m: V = 4, V²/19.62 = 0.815494,
    // M = 4/(9.81·0.5) + 0.5²·0.5 = 0.940494, F = 4/√(9.81·0.5) = 1.806095.
    const FlowSection s{2, 1, 0};
    EXPECT_NEAR(s.velocity(0.5), 4, 1e-12);
    EXPECT_NEAR(s.velocityHead(0.5), 0.815494, 1e-6);
    EXPECT_NEAR(s.specificEnergy(0.5), 1.315494, 1e-6);
    EXPECT_NEAR(s.momentum(0.5), 0.940494, 1e-6);
    EXPECT_NEAR(s.froude(0.5), 1.806095, 1e-6);
}

struct CriticalCase {
    double Q, b, z;
    double expected;
    const char* source;
};

class CriticalDepthRelation : public ::testing::TestWithParam<CriticalCase> {};

TEST_P(CriticalDepthRelation, MatchesClosedForm)
{
    const CriticalCase& c = GetParam();
    const FlowSection s{c.Q, c.b, c.z};
    const double yc = criticalDepth(s);
    EXPECT_NEAR(yc, c.expected, 1e-9 * c.expected) << c.source;
    // Critical flow: Q²·T = g·A³, and a Froude number of 1.
    EXPECT_NEAR(s.froude(yc), 1, 1e-9) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CriticalDepthRelation,
    ::testing::Values(CriticalCase{1, 1, 0, std::cbrt(1 / g), "rectangle (q²/g)^(1/3)"},
                      CriticalCase{3, 1.2, 0, std::cbrt(2.5 * 2.5 / g), "rectangle, q = 2.5"},
                      CriticalCase{40, 2.5, 0, std::cbrt(16.0 * 16.0 / g), "rectangle, q = 16"},
                      CriticalCase{0.05, 0.3, 0, std::cbrt(0.05 / 0.3 * 0.05 / 0.3 / g), "rectangle, small"},
                      CriticalCase{1, 0, 1, std::pow(2 / g, 0.2), "triangle (2·Q²/(g·z²))^(1/5)"},
                      CriticalCase{4, 0, 2, std::pow(2 * 16 / (g * 4), 0.2), "triangle, z = 2"},
                      CriticalCase{2, 1.5, 1,
                                   rootOfRising(
                                       [](double y) {
                                           const double A = (1.5 + y) * y;
                                           return g * A * A * A - 4 * (1.5 + 2 * y);
                                       },
                                       0, 10),
                                   "trapezoid, bisection of Q²·T = g·A³"}));

TEST(CriticalDepthRelation, AgreesWithTheWorkedExamples)
{
    // The rounded depths of the calculator's worked examples.
    EXPECT_EQ(Round(criticalDepth({1, 1, 0}), 3), 0.467);
    EXPECT_EQ(Round(criticalDepth({1, 0, 1}), 3), 0.728);
    EXPECT_EQ(Round(criticalDepth({2, 1.5, 1}), 3), 0.503);
}

TEST(CriticalEnergy, IsTheShapesMultipleOfTheCriticalDepth)
{
    // Rectangle: Ec = 3/2·yc; triangle: Ec = 5/4·yc.
    const double rectangle = std::cbrt(2.5 * 2.5 / g);
    EXPECT_NEAR(criticalEnergy({3, 1.2, 0}), 1.5 * rectangle, 1e-9);
    const double triangle = std::pow(2 * 16 / (g * 4), 0.2);
    EXPECT_NEAR(criticalEnergy({4, 0, 2}), 1.25 * triangle, 1e-9);
}

TEST(DepthOfLeastEnergy, RectangleWithAHeadFactor)
{
    // y + f·q²/(2g·y²) is least at y³ = f·q²/g.
    for (double f : {1.0, 1.1, 1.5})
        EXPECT_NEAR(depthOfLeastEnergy({3, 1.2, 0}, f), std::cbrt(f * 2.5 * 2.5 / g), 1e-9) << "f = " << f;
    EXPECT_NEAR(rectangularCriticalDepth(2.5), std::cbrt(2.5 * 2.5 / g), 1e-12);
}

// The depth of least energy of a sloped section as the hydraulics define it: from the
// lesser of the rectangle's and the triangle's closed forms, doubled while g·A³ < f·Q²·T
// holds there, halved until it no longer does, then the bracket halved until narrower
// than 1e-12 of its upper end (or until its middle is one of its ends): its middle. The
// predicate is worked out at every depth asked.
double leastEnergyByBisection(double Q, double b, double z, double f)
{
    const double t = f * Q * Q;
    const auto below = [&](double y) {
        const double A = (b + z * y) * y;
        return g * A * A * A < t * (b + 2 * z * y);
    };
    const double triangle = std::pow(2 * t / (g * z * z), 0.2);
    double high = b > 0 ? std::min(std::cbrt(t / (g * b * b)), triangle) : triangle;
    while (below(high))
        high *= 2;
    double low = high / 2;
    while (!below(low)) {
        high = low;
        low /= 2;
    }
    while (high - low > 1e-12 * high) {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high)
            break;
        (below(middle) ? low : high) = middle;
    }
    return (low + high) / 2;
}

struct LeastEnergyCase {
    double Q, b, z, f;
    const char* what;
};

class DepthOfLeastEnergyBisection : public ::testing::TestWithParam<LeastEnergyCase> {};

// The very double of the plain bisection: a depth that moved by a bit would move the
// windows' rounded outputs that compare it.
TEST_P(DepthOfLeastEnergyBisection, IsThePlainBisectionsDouble)
{
    const LeastEnergyCase& c = GetParam();
    EXPECT_EQ(depthOfLeastEnergy({c.Q, c.b, c.z}, c.f), leastEnergyByBisection(c.Q, c.b, c.z, c.f)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, DepthOfLeastEnergyBisection,
    ::testing::Values(LeastEnergyCase{2, 1.5, 1, 1, "trapezoid"},
                      LeastEnergyCase{2, 1.5, 1, 1.1, "trapezoid, a tenth of the head lost"},
                      LeastEnergyCase{0.893, 0.756, 1.08, 1, "a canal of the drops"},
                      LeastEnergyCase{4, 0, 2, 1, "triangle: the closed form is the root"},
                      LeastEnergyCase{0.05, 0, 0.25, 1.1, "small triangle"},
                      LeastEnergyCase{2, 1.5, 1e-6, 1, "nearly rectangular"},
                      LeastEnergyCase{0.01, 50, 1.5, 1, "wide and shallow"},
                      LeastEnergyCase{3, 0.5, 1000, 1, "nearly flat sides"},
                      LeastEnergyCase{1e-9, 0.5, 1, 1, "a trickle"},
                      LeastEnergyCase{1e5, 10, 2, 1, "a flood"},
                      LeastEnergyCase{1e-151, 1, 1, 1, "steps near the least normal double"},
                      // A halving's middle lies 4e-15 of the depth from the root: within
                      // the rounding of g·A³ and Q²·T.
                      LeastEnergyCase{0.05, 0.1, 1.25, 1, "a middle at the root"}));

TEST(DepthOfLeastEnergy, FailsWithoutDischarge)
{
    // g·A³ < 0 holds at no depth: no bracket is found.
    EXPECT_THROW(depthOfLeastEnergy({0, 1, 1}, 1), CalcError);
    EXPECT_THROW(depthOfLeastEnergy({0, 0, 1}, 1), CalcError);
}

struct EnergyCase {
    double q, E, f;
};

class DepthsAtEnergy : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(DepthsAtEnergy, AreTheRectanglesCubicRoots)
{
    const EnergyCase& c = GetParam();
    const FlowSection s{c.q * 2, 2, 0}; // 2 m wide, q per metre
    const auto roots = energyCubicRoots(c.E, c.f * c.q * c.q / (2 * g));
    const std::optional<double> toe = supercriticalDepthAtEnergy(s, c.E, c.f);
    ASSERT_TRUE(toe);
    EXPECT_NEAR(*toe, roots[1], 1e-9);
    if (c.f == 1) {
        const std::optional<double> deep = subcriticalDepthAtEnergy(s, c.E);
        ASSERT_TRUE(deep);
        EXPECT_NEAR(*deep, roots[2], 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Rectangle, DepthsAtEnergy,
                         ::testing::Values(EnergyCase{1, 0.9, 1}, EnergyCase{1, 3, 1}, EnergyCase{2.5, 8, 1},
                                           EnergyCase{1, 0.9, 1.1}, EnergyCase{4, 20, 1.1}));

TEST(DepthsAtEnergy, TrapezoidBalancesTheEnergy)
{
    const FlowSection s{6, 1.5, 1.25};
    const double E = 4;
    const double toe = supercriticalDepthAtEnergy(s, E, 1.1).value();
    EXPECT_NEAR(toe + 1.1 * s.velocityHead(toe), E, 1e-9);
    EXPECT_LT(toe, depthOfLeastEnergy(s, 1.1));
    const double deep = subcriticalDepthAtEnergy(s, E).value();
    EXPECT_NEAR(s.specificEnergy(deep), E, 1e-9);
    EXPECT_GT(deep, criticalDepth(s));
    // From a subcritical depth of less energy, the same depth.
    EXPECT_NEAR(subcriticalDepthAtEnergy(s, E, criticalDepth(s) * 1.5), deep, 1e-9);
}

TEST(DepthsAtEnergy, WithTheLeastDepthGivenBalanceEachEnergy)
{
    // One trapezoidal basin asked at many energies, its depth of least head worked out once.
    const FlowSection s{6, 1.5, 1.25};
    const double least = depthOfLeastEnergy(s, 1.1);
    const double leastHead = least + 1.1 * s.velocityHead(least);
    for (const double E : {1.01 * leastHead, 2.0, 4.0, 9.0}) {
        SCOPED_TRACE(E);
        const double toe = supercriticalDepthAtEnergy(s, E, 1.1, least).value();
        EXPECT_NEAR(toe + 1.1 * s.velocityHead(toe), E, 1e-9 * E);
        EXPECT_LT(toe, least);
    }
    EXPECT_FALSE(supercriticalDepthAtEnergy(s, 0.99 * leastHead, 1.1, least));
}

TEST(DepthsAtEnergy, NoneBelowTheLeastEnergy)
{
    const FlowSection s{3, 1.2, 0};
    const double Ec = 1.5 * std::cbrt(2.5 * 2.5 / g);
    EXPECT_FALSE(supercriticalDepthAtEnergy(s, 0.99 * Ec));
    EXPECT_FALSE(subcriticalDepthAtEnergy(s, 0.99 * Ec));
    // With the loss factor the least head is higher: an energy just above Ec is not enough.
    EXPECT_FALSE(supercriticalDepthAtEnergy(s, 1.01 * Ec, 1.1));
}

struct BelangerCase {
    double q, y1;
};

class SequentDepthRelation : public ::testing::TestWithParam<BelangerCase> {};

TEST_P(SequentDepthRelation, RectangleFollowsBelangersRatio)
{
    const BelangerCase& c = GetParam();
    const double F1 = c.q / std::sqrt(g * c.y1 * c.y1 * c.y1);
    const double ratio = (std::sqrt(1 + 8 * F1 * F1) - 1) / 2;
    EXPECT_NEAR(sequentDepth({c.q * 3, 3, 0}, c.y1), ratio * c.y1, 1e-9);
    EXPECT_NEAR(rectangularConjugateDepth(c.q, c.y1), ratio * c.y1, 1e-9);
    // The relation is symmetric: the sequent depth's conjugate is the toe depth.
    EXPECT_NEAR(rectangularConjugateDepth(c.q, ratio * c.y1), c.y1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rectangle, SequentDepthRelation,
                         ::testing::Values(BelangerCase{1, 0.1}, BelangerCase{1, 0.3}, BelangerCase{4, 0.25},
                                           BelangerCase{0.2, 0.05}));

TEST(SequentDepthRelation, TrapezoidConservesMomentum)
{
    for (const FlowSection& s : {FlowSection{6, 1.5, 1.25}, FlowSection{2, 1, 0.5}, FlowSection{30, 4, 2}}) {
        const double yc = criticalDepth(s);
        for (double share : {0.1, 0.4, 0.8}) {
            const double y1 = share * yc;
            const double y2 = sequentDepth(s, y1);
            EXPECT_GT(y2, yc);
            EXPECT_NEAR(s.momentum(y2), s.momentum(y1), 1e-9 * s.momentum(y1)) << "y1 = " << y1;
        }
    }
}

TEST(SequentDepthRelation, TriangleAndNearlyRectangularLimits)
{
    // A triangle's momentum z·y³/3 + Q²/(g·z·y²), equal on both sides, bisected here.
    const double Q = 2, z = 1.5, y1 = 0.3;
    const auto M = [&](double y) { return z * y * y * y / 3 + Q * Q / (g * z * y * y); };
    const double yc = std::pow(2 * Q * Q / (g * z * z), 0.2);
    const double expected = rootOfRising([&](double y) { return M(y) - M(y1); }, yc, 20);
    EXPECT_NEAR(sequentDepth({Q, 0, z}, y1), expected, 1e-9);
    EXPECT_NEAR(sequentDepth({Q, 1e-9, z}, y1), expected, 1e-6) << "a bottom width tending to 0";
    // Side slopes tending to 0 tend to the rectangle.
    const double F1 = 1 / std::sqrt(g * 0.1 * 0.1 * 0.1);
    EXPECT_NEAR(sequentDepth({3, 3, 1e-7}, 0.1), 0.1 * (std::sqrt(1 + 8 * F1 * F1) - 1) / 2, 1e-6);
}

TEST(FroudeNumber, OfTheHydraulicDepthIsTheSections)
{
    // A rectangle's hydraulic depth is its depth: V = 4 at 0.5 m gives 4/√(9.81·0.5) = 1.806095.
    EXPECT_NEAR(froudeNumber(4, 0.5), 1.806095, 1e-6);
    // A trapezoid 2 m wide, z = 1.5, at 1.2 m: D = A/T = 4.56/5.6.
    EXPECT_NEAR(froudeNumber(3, 4.56 / 5.6), froudeNumber(3, 4.56, 5.6), 1e-14);
    EXPECT_THROW(froudeNumber(3, -0.1), CalcError) << "a negative depth has no wave celerity";
}

struct UnitDischargeCase {
    double E;
    double expected; // 1.48·E^1.5 by hand
};

class ControlSectionUnitDischarge : public ::testing::TestWithParam<UnitDischargeCase> {};

TEST_P(ControlSectionUnitDischarge, IsTheWeirRelationBelowCriticalFlow)
{
    const UnitDischargeCase& c = GetParam();
    const double qs = controlSectionUnitDischarge(c.E);
    EXPECT_NEAR(qs, c.expected, 1e-12 * c.expected);
    // No section passes more than critical flow for its energy: a rectangle at
    // yc = 2E/3 carries √(g·yc³).
    EXPECT_LT(qs, std::sqrt(g * std::pow(2 * c.E / 3, 3)));
}

INSTANTIATE_TEST_SUITE_P(Energies, ControlSectionUnitDischarge,
                         ::testing::Values(UnitDischargeCase{1, 1.48},       // 1.48·1
                                           UnitDischargeCase{4, 11.84},      // 1.48·8
                                           UnitDischargeCase{0.25, 0.185},   // 1.48·0.125
                                           UnitDischargeCase{2.25, 4.995})); // 1.48·3.375

TEST(StillingBasinWidth, EmpiricalWidthByHand)
{
    // 18.78·√Q/(Q + 10.11)
    EXPECT_NEAR(stillingBasinWidth(1), 18.78 / 11.11, 1e-12);
    EXPECT_NEAR(stillingBasinWidth(4), 18.78 * 2 / 14.11, 1e-12);
    EXPECT_NEAR(stillingBasinWidth(25), 18.78 * 5 / 35.11, 1e-12);
    EXPECT_EQ(stillingBasinWidth(0), 0);
    // √Q/(Q + a) is greatest at Q = a: the width peaks at 10.11 m³/s, 18.78/(2·√10.11).
    const double peak = stillingBasinWidth(10.11);
    EXPECT_NEAR(peak, 18.78 / (2 * std::sqrt(10.11)), 1e-12);
    EXPECT_LT(stillingBasinWidth(10.11 * 0.99), peak);
    EXPECT_LT(stillingBasinWidth(10.11 * 1.01), peak);
    EXPECT_THROW(stillingBasinWidth(-1), CalcError);
}
