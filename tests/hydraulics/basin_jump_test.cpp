// The method's jump in a rectangular basin against a reference written here: Bélanger's
// sequent depth, the toe's velocity head counted 1.1 times and the sequent energy
// submerged by k, the toe the root below the critical depth by bisection to neighbouring
// doubles.
#include "hydraulics/basin_jump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace torlena {
namespace {

namespace ref {

constexpr double g = 9.81;

struct Rectangle {
    double Q, B;
    double velocityHead(double y) const { return std::pow(Q / (B * y), 2) / (2 * g); }
    double sequent(double y1) const
    {
        const double F2 = std::pow(Q / (B * y1), 2) / (g * y1);
        return y1 / 2 * (std::sqrt(1 + 8 * F2) - 1);
    }
    double critical() const { return std::cbrt(Q * Q / (g * B * B)); }
};

// The toe at which y1 + 1.1·V1²/2g + dE = (1 + k)·E(y2), below the critical depth (the
// balance is positive at vanishing depths and falls to the critical one here).
double toe(const Rectangle& r, double k, double dE)
{
    const auto excess = [&](double y1) {
        const double y2 = r.sequent(y1);
        return y1 + 1.1 * r.velocityHead(y1) - (1 + k) * (y2 + r.velocityHead(y2)) + dE;
    };
    double lo = r.critical() * 1e-3;
    double hi = r.critical();
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi)
            break;
        (excess(mid) > 0 ? lo : hi) = mid;
    }
    return hi;
}

} // namespace ref

struct MethodCase {
    double Q, B, k, dE;
};

// One basin at several energy differences (the outlet asking less than the top brings), another k and another width in between and back
// again, as a remedy search and the next design ask: each jump is that basin's own.
TEST(MethodJump, EachBasinAndSubmergenceAtEachEnergyDifference)
{
    const MethodCase cases[] = {
        {4, 2, 0.10, -0.5}, {4, 2, 0.10, -1.5}, {4, 2, 0.10, -3.0}, {4, 2, 0.25, -0.5}, {4, 2, 0.10, -0.5},
        {4, 3, 0.10, -0.5}, {4, 2, 0.10, -1.5}, {9, 2, 0.10, -0.5}, {4, 2, 0.25, -1.5}, {4, 2, 0.10, -3.0},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Q " << c.Q << ", B " << c.B << ", k " << c.k << ", dE " << c.dE);
        const ref::Rectangle r{c.Q, c.B};
        const double y1 = ref::toe(r, c.k, c.dE);
        const std::optional<JumpDepths> jump = methodJump(c.Q, c.B, 0, c.k, c.dE);
        ASSERT_TRUE(jump);
        EXPECT_NEAR(jump->y1, y1, 1e-9 * y1);
        EXPECT_NEAR(jump->y2, r.sequent(y1), 1e-8 * y1);
    }
}

} // namespace
} // namespace torlena
