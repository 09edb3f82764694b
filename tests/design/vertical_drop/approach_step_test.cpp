#include "app/checked.h"
#include "design/vertical_drop/approach_step.h"
#include "hydraulics/hydraulics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace torlena;

namespace {

// The largest double below x and the smallest above it.
double justBelow(double x)
{
    return std::nextafter(x, 0.0);
}
double justAbove(double x)
{
    return std::nextafter(x, std::numeric_limits<double>::infinity());
}

// A pass of an approach step: the section (b, z), the discharge, roughness, step length and
// head, from the depth y.
struct PassCase {
    std::string name;
    double Q, b, z, n, dx, H, y;
};

struct PassEnd {
    bool done;
    double y;
    SectionState at;
    double rise;
};

// The pass as the step takes it, gate and all.
PassEnd gatedPass(const PassCase& c)
{
    PassEnd end{false, c.y, {}, 0};
    end.done = newtonPass(c.Q, c.b, c.z, sideLength(c.z), c.n, c.dx, c.H, end.y,
                          inputsInRange(reachInRange(c.Q, c.n, c.dx), c.z, c.H), end.at, end.rise);
    return end;
}

// The pass in checked arithmetic alone, its section from the checked relations.
PassEnd checkedPass(const PassCase& c)
{
    const double w = sideLength(c.z);
    PassEnd end{false, c.y, {}, 0};
    end.done = newtonPassWith<CheckedArithmetic>(c.Q, w, c.n, c.dx, c.H, end.y, sectionArea(c.b, c.z, c.y),
                                                 sectionPerimeterOfSides(c.b, w, c.y),
                                                 sectionTopWidth(c.b, c.z, c.y), end.at, end.rise);
    return end;
}

bool passRunsPlain(const PassCase& c)
{
    return passIsPlain(inputsInRange(reachInRange(c.Q, c.n, c.dx), c.z, c.H),
                       plainSectionAt(c.b, c.z, sideLength(c.z), c.y));
}

void expectSameBits(const PassEnd& gated, const PassEnd& checked)
{
    EXPECT_EQ(gated.done, checked.done);
    EXPECT_EQ(gated.y, checked.y);
    EXPECT_EQ(gated.at.A, checked.at.A);
    EXPECT_EQ(gated.at.R, checked.at.R);
    EXPECT_EQ(gated.rise, checked.rise);
}

// A rectangle 1e10 m wide whose depth puts its area a hair on either side of the largest
// plain size 1e20 (its perimeter and top width lie far within), and one 1 m deep whose
// width puts its area and top width on either side of the smallest, 1e-20; then a
// discharge just on either side of the largest plain input, and a head at it. Each side's pass equals the checked one to the bit; only the side
// within runs plain.
TEST(ApproachStepGate, APassRunsPlainJustInsideThePlainSizesAndCheckedJustOutside)
{
    const double wide = 1e10;
    const double deepInside = justBelow(1e10); // area 1e10 · 1e10 rounds below 1e20
    struct Side {
        PassCase pass;
        bool plain;
    };
    const Side sides[] = {
        {{"canal", 3, 2, 1.5, 0.015, -1, 1.2, 0.8}, true},
        {{"area just below the largest", 1, wide, 0, 0.015, -1, 1, deepInside}, true},
        {{"area at the largest", 1, wide, 0, 0.015, -1, 1, 1e10}, false},
        {{"area just above the smallest", 1e-12, justAbove(1e-20), 0, 0.015, -1, 1, 1}, true},
        {{"area at the smallest", 1e-12, 1e-20, 0, 0.015, -1, 1, 1}, false},
        {{"discharge just below the largest", justBelow(1e20), 2, 1.5, 0.015, -1, 1.2, 0.8}, true},
        {{"discharge at the largest", 1e20, 2, 1.5, 0.015, -1, 1.2, 0.8}, false},
        {{"head at the largest", 3, 2, 1.5, 0.015, -1, 1e20, 0.8}, false},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.pass.name);
        ASSERT_EQ(passRunsPlain(side.pass), side.plain);
        expectSameBits(gatedPass(side.pass), checkedPass(side.pass));
    }
}

// Past an area of about 5.6e102 its cube overflows: the checked pass fails there, and the
// plain one would carry on to a finite depth (Q²/A³ taken as 0). The gate keeps such a pass
// checked, and the step sees it fail.
TEST(ApproachStepGate, APassWhoseAreaCubedOverflowsFails)
{
    const PassCase huge{"area 1e103", 1, 1e52, 0, 0.015, -1, 1, 1e51};
    EXPECT_FALSE(passRunsPlain(huge));
    EXPECT_THROW(gatedPass(huge), CalcError);
}

// The Froude number a step's end is judged by: plain just inside the sizes, and then the
// checked number to the bit; checked on the other side.
TEST(ApproachStepGate, AFroudeNumberRunsPlainJustInsideThePlainSizes)
{
    struct Side {
        const char* name;
        double Q, b, y;
        bool plain;
    };
    const Side sides[] = {
        {"area just below the largest", 1e19, 1e10, justBelow(1e10), true},
        {"area at the largest", 1e19, 1e10, 1e10, false},
        {"top width at the largest", 1, 1e20, 1e-10, false},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        const PlainSection plain = plainSectionAt(side.b, 0, 0, side.y);
        ASSERT_EQ(froudeIsPlain(reachInRange(1, 0.015, -1), plain), side.plain);
        const double checked = FlowSection{side.Q, side.b, 0}.froude(side.y);
        if (side.plain) {
            EXPECT_EQ(froudeNumber<PlainArithmetic>(side.Q / plain.A, plain.A, plain.T), checked);
        }
        EXPECT_EQ(notSupercritical(side.Q, side.b, 0, side.y, true), !(checked > 1));
    }
}

// The head the next step meets: plain just inside the sizes of its area and radius, then the
// checked head to the bit; checked at the edge.
TEST(ApproachStepGate, AHeadRunsPlainJustInsideThePlainSizes)
{
    struct Side {
        const char* name;
        SectionState at;
        bool plain;
    };
    const Side sides[] = {
        {"canal", {1.76, 0.42}, true},
        {"area just below the largest", {justBelow(1e20), 5e9}, true},
        {"area at the largest", {1e20, 5e9}, false},
        {"radius just above the smallest", {1e-15, justAbove(1e-20)}, true},
        {"radius at the smallest", {1e-15, 1e-20}, false},
    };
    const double Q = 3, n = 0.015, y = 0.8;
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        ASSERT_EQ(headIsPlain(reachInRange(Q, n, -1), side.at), side.plain);
        const ProfileHead checked = stepHead(cdiv(Q, side.at.A), y, cpow(side.at.R, 4.0 / 3.0), n);
        EXPECT_TRUE(headAfterStep(Q, side.at, y, n, true) == checked);
    }
}

} // namespace
