#include "hydraulics/basin_jump.h"

#include "app/checked.h"
#include "hydraulics/bracket.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace torlena {

namespace {

// Bisection of f on [lo, hi], where f(lo) < 0 <= f(hi), down to a width far below what a
// single-precision depth keeps.
template <typename F>
double bisect(F f, double lo, double hi)
{
    return halve([&](double y) { return f(y) < 0; }, Bracket{lo, hi}, 1e-11).middle();
}

// The root of `f` between 0 and yc at which it first turns from positive (at small
// depths) to negative or zero, scanning up from a depth where it is positive; none when
// it stays positive up to yc.
template <typename F>
std::optional<double> firstRootBelowCritical(F f, double yc)
{
    const double lo = widenDownward([&](double y) { return f(y) > 0; }, yc / 2, yc).low;
    // Up towards the critical depth in small steps; the first sign change holds the root.
    constexpr int kSteps = 96;
    const double ratio = std::pow(yc / lo, 1.0 / kSteps);
    double below = lo;
    for (int i = 1; i <= kSteps; ++i) {
        const double above = i == kSteps ? yc : lo * std::pow(ratio, i);
        if (!(f(above) > 0))
            return bisect([&](double y) { return -f(y); }, below, above);
        below = above;
    }
    return std::nullopt;
}

// The momentum balance level by level, a level being a height h over the outlet bed
// (negative below it). The flow arrives at h with the top's head less h, its velocity
// head counted 1.1 times, on the supercritical side; the tailwater stands over h at the
// basin section's subcritical depth with the head the outlet asks less h. A jump forms
// at h where that tailwater is no deeper than the arriving flow's sequent depth: compared
// by their energies, both depths lying on the subcritical side (a tailwater with less
// than the critical energy holds no jump back at all).
class MomentumLevels {
public:
    MomentumLevels(const FlowSection& basin, double topHead, double controlHead)
        : basin_(basin), topHead_(topHead), controlHead_(controlHead), yc_(criticalDepth(basin))
    {
    }

    // The arriving flow's toe depth at h; none where it arrives not supercritical.
    std::optional<double> toe(double h) const
    {
        // The depth of the least head, the same at every level, is worked out at the first.
        if (!leastHeadDepth_)
            leastHeadDepth_ = depthOfLeastEnergy(basin_, 1.1);
        const std::optional<double> y1 = supercriticalDepthAtEnergy(basin_, topHead_ - h, 1.1, *leastHeadDepth_);
        if (!y1 || !(*y1 < yc_))
            return std::nullopt;
        return y1;
    }

    bool holdsJump(double h) const
    {
        const std::optional<double> y1 = toe(h);
        return y1 && controlHead_ - h <= basin_.specificEnergy(sequentDepth(basin_, *y1));
    }

    // Whether a jump forms at some level in [from, to]. Going up, the tailwater falls
    // faster than the sequent depth, so a jump that forms at some level forms near the
    // top: that is looked at first, and only where it holds none is the way up scanned.
    bool jumpFormsUpTo(double from, double to) const { return holdsJump(from) || holdingLevel(from, to); }

    // The lowest level in [from, to] at which a jump forms: where the balance turns below
    // the first of the levels jumpFormsUpTo looks at that holds one; none where
    // jumpFormsUpTo finds none.
    std::optional<double> lowestHoldingLevel(double from, double to) const
    {
        if (holdsJump(from))
            return from;
        to = reachableTop(to);
        if (!(to > from) || !holdingLevel(from, to))
            return std::nullopt;
        double below = from;
        double above = to;
        for (int i = 1; i < kSteps; ++i) {
            const double h = from + (to - from) * i / kSteps;
            if (holdsJump(h)) {
                above = h;
                break;
            }
            below = h;
        }
        return halve([&](double h) { return !holdsJump(h); }, Bracket{below, above}, 1e-9).high;
    }

    FlowSection basin() const { return basin_; }

private:
    static constexpr int kSteps = 16;

    // Above where the flow arrives at the critical depth it brings no jump: the last
    // levels below that one are where a jump holds if anywhere near the top.
    double reachableTop(double to) const
    {
        return std::min(to, topHead_ - (yc_ + 1.1 * basin_.velocityHead(yc_)) - 1e-7);
    }

    // A level above `from` and up to `to` at which a jump forms: the top first, then the
    // way up in even steps; none where none of them holds one.
    std::optional<double> holdingLevel(double from, double to) const
    {
        to = reachableTop(to);
        if (!(to > from))
            return std::nullopt;
        if (holdsJump(to))
            return to;
        for (int i = 1; i < kSteps; ++i)
            if (holdsJump(from + (to - from) * i / kSteps))
                return from + (to - from) * i / kSteps;
        return std::nullopt;
    }

    FlowSection basin_;
    double topHead_;
    double controlHead_;
    double yc_;
    mutable std::optional<double> leastHeadDepth_;
};

// The jump of the flow as it arrives on a floor held at the outlet bed, where a jump forms
// at some level from the bed up to `topLevel`; none where it is drowned all the way up.
// Where along the way the momentum balance lets it form decides only whether it does:
// the jump shown is the one on the floor that is built, which moves without a break with
// the outlet from the method's floor onto the bed.
std::optional<BasinJump> jumpOnHeldFloor(const MomentumLevels& levels, double topLevel)
{
    const std::optional<double> y1 = levels.toe(0);
    if (!y1 || !levels.jumpFormsUpTo(0, std::max(0.0, topLevel)))
        return std::nullopt;
    return BasinJump{*y1, sequentDepth(levels.basin(), *y1), 0, true};
}

// The sequent depth of y1 in the basin last asked for, kept by y1. A remedy search and the
// supercritical mode's outlet passes run one basin at many energies, and the roots of
// each are scanned for at mostly the same toe depths: each sequent depth is worked out
// once, and what is read back is the double a new working out gives. Each toe depth has
// one of 2,048 places by its bits (a later one takes the place of an earlier); another
// basin starts a new round, which leaves every place empty.
double keptSequentDepth(const FlowSection& basin, double y1)
{
    struct Place {
        double y1;
        double y2;
        std::uint32_t round; // the round it was worked out in; 0: none
    };
    constexpr int kPlaceBits = 11;
    thread_local std::array<Place, std::size_t{1} << kPlaceBits> places{};
    thread_local std::uint32_t round = 0;
    thread_local FlowSection roundBasin{0, 0, 0};
    if (round == 0 || !(roundBasin.Q == basin.Q && roundBasin.b == basin.b && roundBasin.z == basin.z)) {
        roundBasin = basin;
        if (++round == 0) {
            places.fill(Place{0, 0, 0});
            round = 1;
        }
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &y1, sizeof bits);
    Place& place = places[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - kPlaceBits))];
    if (place.round == round && place.y1 == y1)
        return place.y2;
    const double y2 = sequentDepth(basin, y1);
    place = {y1, y2, round};
    return y2;
}

} // namespace

FlowSection basinSection(double Q, double B, double Zb)
{
    if (!(B > 0 || Zb > 0))
        throw CalcError(Fault::DivisionByZero);
    return {Q, B, Zb};
}

std::optional<JumpDepths> methodJump(double Q, double B, double Zb, double k, double dE)
{
    const FlowSection basin = basinSection(Q, B, Zb);
    const double yc = criticalDepth(basin);
    // The toe energy less the submerged sequent energy, and the energy difference: the
    // toe's velocity head grows without bound as y1 falls, so the sum is positive below
    // any root.
    const auto excess = [&](double y1) {
        const double y2 = keptSequentDepth(basin, y1);
        return y1 + 1.1 * basin.velocityHead(y1) - (1 + k) * basin.specificEnergy(y2) + dE;
    };
    const std::optional<double> y1 = firstRootBelowCritical(excess, yc);
    if (!y1)
        return std::nullopt;
    return JumpDepths{*y1, sequentDepth(basin, *y1)};
}

std::optional<JumpDepths> jumpOnFloor(double Q, double B, double Zb, double H)
{
    const FlowSection basin = basinSection(Q, B, Zb);
    const std::optional<double> y1 = supercriticalDepthAtEnergy(basin, H, 1.1);
    // A toe at or above the critical depth is no supercritical entry.
    if (!y1 || !(*y1 < criticalDepth(basin)))
        return std::nullopt;
    return JumpDepths{*y1, sequentDepth(basin, *y1)};
}

std::optional<BasinJump> basinJump(double Q, double B, double Zb, double k, double dE, double outletHead,
                                   double controlHead, double topLevel)
{
    const FlowSection basin = basinSection(Q, B, Zb);
    const double topHead = outletHead - dE;
    const MomentumLevels levels(basin, topHead, controlHead);
    if (const std::optional<JumpDepths> method = methodJump(Q, B, Zb, k, dE)) {
        const double floorBelowOutlet = (1 + k) * basin.specificEnergy(method->y2) - outletHead;
        // The method's floor, its tailwater the submergence k over the sequent depth: the
        // design stands, unless the jump would be drowned all the way up to the top.
        // A floor at or above the top has no way up to look along (the chute stops on it).
        if (floorBelowOutlet >= 0) {
            if (-floorBelowOutlet < topLevel && !levels.jumpFormsUpTo(-floorBelowOutlet, topLevel))
                return std::nullopt;
            return BasinJump{method->y1, method->y2, floorBelowOutlet, false};
        }
    }
    // The floor is built at the outlet bed: the flow arriving there jumps, where the
    // momentum balance lets a jump form on the bed or up the entry ramp.
    return jumpOnHeldFloor(levels, topLevel);
}

double tailwaterDepth(const FlowSection& basin, double controlHead, double h)
{
    const double yc = criticalDepth(basin);
    const double E = controlHead - h;
    if (!(E > basin.specificEnergy(yc)))
        return yc;
    return subcriticalDepthAtEnergy(basin, E, yc);
}

std::optional<FreeJump> freeJumpOnHeldFloor(double Q, double B, double Zb, double topHead, double controlHead,
                                            double topLevel)
{
    const MomentumLevels levels(basinSection(Q, B, Zb), topHead, controlHead);
    const std::optional<double> level = levels.lowestHoldingLevel(0, std::max(0.0, topLevel));
    if (!level)
        return std::nullopt;
    const std::optional<double> y1 = levels.toe(*level);
    if (!y1)
        return std::nullopt;
    return FreeJump{*level, *y1, levels.basin().froude(*y1)};
}

BasinJump levelJump(double Q, double B, double Zb, double topHead, double tailwaterDepth)
{
    const FlowSection basin = basinSection(Q, B, Zb);
    const double yc = criticalDepth(basin);
    // The toe energy less the energy of the top over a floor that leaves the basin water
    // at the downstream canal's level; where the tailwater is the deeper, the floor is
    // held at the outlet bed and the toe is the flow arriving there.
    const auto excess = [&](double y1) {
        const double floor = std::max(0.0, keptSequentDepth(basin, y1) - tailwaterDepth);
        return y1 + 1.1 * basin.velocityHead(y1) - topHead - floor;
    };
    const std::optional<double> y1 = firstRootBelowCritical(excess, yc);
    // No jump at all on this pass stands in as one faded out on the bed, so that the
    // outlet still moves; the settled design is judged on its own.
    if (!y1)
        return BasinJump{yc, yc, 0, true};
    const double y2 = sequentDepth(basin, *y1);
    return BasinJump{*y1, y2, std::max(0.0, y2 - tailwaterDepth), !(y2 > tailwaterDepth)};
}

} // namespace torlena
