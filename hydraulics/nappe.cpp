#include "hydraulics/nappe.h"

#include "app/checked.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena {

double dropNumber(double q, double fall)
{
    return dropNumberOfCube(q, fallCubed(fall));
}

double fallCubed(double fall)
{
    return cpow(fall, 3);
}

double fallOfDropNumber(double q, double D)
{
    return std::cbrt(q * q / (kGravity * D));
}

double nappePoolDepth(double fall, double D)
{
    return finite(fall * cpow(D, 0.22));
}

double floorBlockSequentDepth(double yc)
{
    return finite(2.15 * yc);
}

FreeNappe freeNappe(double q, double fall)
{
    return freeNappe(fall, nappePowers(dropNumber(q, fall)));
}

FreeNappe freeNappe(double fall, const NappePowers& powers)
{
    FreeNappe nappe{};
    nappe.dropNumber = powers.dropNumber;
    // The length and the sequent depth share the power.
    nappe.nappeLength = finite(4.3 * fall * powers.sequentPower);
    nappe.poolDepth = nappePoolDepth(fall, powers.dropNumber);
    nappe.toeDepth = nappeToeDepthOfPower(fall, powers.toePower);
    nappe.sequentDepth = nappeSequentDepthOfPower(fall, powers.sequentPower);
    return nappe;
}

namespace {

// The coefficients of the nappe's root terms, √(a − b·h/yc) − c.
constexpr double kNappeA = 3.195;
constexpr double kNappeB = 4.368;
constexpr double kNappeC = 0.406;

// a − b·h/yc of a surface h above the floor: where it is negative the root has no argument.
double blockRootArgument(double h, double yc)
{
    return kNappeA - kNappeB * cdiv(h, yc);
}

// √(a − b·h/yc) − c of a surface h above the floor.
double blockRootTerm(double h, double yc)
{
    return csqrt(blockRootArgument(h, yc)) - kNappeC;
}

} // namespace

BlockNappe blockNappe(double yc, double yn, double y2, double fall)
{
    const double h = yn - fall;
    const double ht = h - y2;
    BlockNappe n{};
    n.Lf1 = yc * blockRootTerm(ht, yc);
    n.Lf2 = yc * blockRootTerm(h, yc);
    const double r = cdiv(n.Lf2, yc);
    n.Ls = finite(yc * cdiv(0.691 + 0.228 * r * r - cdiv(ht, yc), 0.185 + 0.456 * r));
    n.L1 = (n.Lf1 + n.Ls) / 2;
    const BlockPoolLengths pool = blockPoolLengths(yc);
    n.L2 = pool.L2;
    n.L3 = pool.L3;
    return n;
}

BlockPoolLengths blockPoolLengths(double yc)
{
    return {0.8 * yc, 1.75 * yc};
}

bool blockNappeHolds(double yc, double yn, double fall)
{
    const double argument = blockRootArgument(yn - fall, yc);
    return argument >= 0 && std::sqrt(argument) - kNappeC >= 0;
}

double blockNappeLeastFall(double yc, double yn)
{
    return yn - (kNappeA - kNappeC * kNappeC) / kNappeB * yc;
}

} // namespace torlena
