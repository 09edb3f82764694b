#include "sheets/chute_step_energy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace torlena;

namespace {

double justBelow(double x)
{
    return std::nextafter(x, -std::numeric_limits<double>::infinity());
}
double justAbove(double x)
{
    return std::nextafter(x, std::numeric_limits<double>::infinity());
}
const double kJustBelowZero = -std::numeric_limits<double>::denorm_min();

// The depth at which Q flows through the section (b, z ≥ 0, not both 0) with the Froude
// number squared F2, Q²·T/(9.81·A³) falling with the depth: halved between depths whose
// values bracket it.
double depthOfFroudeSquared(double Q, double b, double z, double F2)
{
    const auto froudeSquared = [&](double y) {
        const double A = (b + z * y) * y;
        return Q * Q * (b + 2 * z * y) / (9.81 * A * A * A);
    };
    double low = 1e-9, high = 1e3;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (froudeSquared(mid) > F2 ? low : high) = mid;
    }
    return high;
}

// The shortcut's condition on both sides of each bound: F² at 1.01 and just below, at 1e12
// and just above, each of b, z and ds at 0 and just below (a smaller negative one would
// pass a shortcut that let any through).
TEST(ChuteStepShortcut, HoldsOnlyWithinEachOfItsBounds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string name;
        double b, z, ds, F2;
        bool holds;
    };
    const Case cases[] = {
        {"F² at its least", 1, 1, 1, 1.01, true},
        {"F² just below its least", 1, 1, 1, justBelow(1.01), false},
        {"F² at its most", 1, 1, 1, 1e12, true},
        {"F² just above its most", 1, 1, 1, justAbove(1e12), false},
        {"F² infinite", 1, 1, 1, inf, false},
        {"F² not a number", 1, 1, 1, nan, false},
        {"a triangle", 0, 1, 1, 2, true},
        {"a width just below 0", kJustBelowZero, 1, 1, 2, false},
        {"a rectangle", 1, 0, 1, 2, true},
        {"a side slope just below 0", 1, kJustBelowZero, 1, 2, false},
        {"a step of no length", 1, 1, 0, 2, true},
        {"a step just below no length", 1, 1, kJustBelowZero, 2, false},
    };
    for (const Case& c : cases) {
        const ChuteStepEnergy e{1, c.b, c.z, 0.015, c.ds, 1};
        EXPECT_EQ(e.fallsByFroudeNumber(c.F2), c.holds) << c.name;
    }
}

// Steps of a few sections at depths just within each bound of F² and between them: the
// shortcut answers there, and its answer is the central difference's.
TEST(ChuteStepShortcut, WithinItsBoundsAnswersAsTheCentralDifference)
{
    struct Section {
        double b, z;
    };
    const Section sections[] = {{1, 0}, {2, 1.5}, {0, 1}, {0.5, 0.25}};
    const double lengths[] = {0, 1, 50};
    const double squares[] = {1.0101, 1.5, 1e3, 1e9, 0.9999e12};
    for (const Section s : sections)
        for (const double ds : lengths)
            for (const double F2 : squares) {
                const ChuteStepEnergy e{2, s.b, s.z, 0.02, ds, 1};
                const double y = depthOfFroudeSquared(e.Q, s.b, s.z, F2);
                SCOPED_TRACE("b " + std::to_string(s.b) + ", z " + std::to_string(s.z) + ", ds " +
                             std::to_string(ds) + ", F² " + std::to_string(F2));
                EXPECT_TRUE(e.fallsByFroudeNumber(e.froudeNumberSquaredAt(y)));
                EXPECT_LT(e.slope(y), 0);
                EXPECT_TRUE(e.fallsAt(y));
            }
}

// Outside the bounds the central difference decides. A rectangle 1 m wide carrying 1 m³/s
// (n = 0.015): at F² = 0.95 with a step of no length the slope is 1 − F² = 0.05 > 0; at
// F² = 2 (y = 0.3707 m, V = 2.697 m/s, R = 0.2129 m, Sf = 0.0129, dSf/dy = −0.096) a step
// of ds = −100 m has the slope 1 − 2 + 0.5·(−100)·(−0.096) ≈ 3.8 > 0: the residual rises in
// both, where a shortcut that let them through would answer that it falls. Below 1.01 and
// above 1e12 it falls, and the difference says so.
TEST(ChuteStepShortcut, OutsideItsBoundsTheCentralDifferenceDecides)
{
    struct Case {
        std::string name;
        double ds, F2;
        bool falls;
    };
    const Case cases[] = {
        {"subcritical", 0, 0.95, false},
        {"a step upstream", -100, 2, false},
        {"F² just below its least", 1, 1.0099, true},
        {"F² above its most", 1, 1.01e12, true},
    };
    for (const Case& c : cases) {
        const ChuteStepEnergy e{1, 1, 0, 0.015, c.ds, 1};
        const double y = depthOfFroudeSquared(e.Q, e.b, e.z, c.F2);
        EXPECT_FALSE(e.fallsByFroudeNumber(e.froudeNumberSquaredAt(y))) << c.name;
        EXPECT_EQ(e.slope(y) < 0, c.falls) << c.name;
        EXPECT_EQ(e.fallsAt(y), c.falls) << c.name;
    }
}

} // namespace
