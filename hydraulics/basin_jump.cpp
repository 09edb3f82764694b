#include "hydraulics/basin_jump.h"

#include "app/checked.h"
#include "hydraulics/bracket.h"

#include <algorithm>
#include <cmath>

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
        const std::optional<double> y1 = supercriticalDepthAtEnergy(basin_, topHead_ - h, 1.1);
        if (!y1 || !(*y1 < yc_))
            return std::nullopt;
        return y1;
    }

    bool holdsJump(double h) const
    {
        const std::optional<double> y1 = toe(h);
        return y1 && controlHead_ - h <= basin_.specificEnergy(sequentDepth(basin_, *y1));
    }

    // Whether a jump forms at some level in [from, to], as lowestJumpLevel looks for one.
    bool jumpFormsUpTo(double from, double to) const { return holdsJump(from) || holdingLevel(from, to); }

    // The lowest level in [from, to] at which a jump forms; none where the tailwater
    // stands above the sequent depth at every one (the jump is drowned). Going up, the
    // tailwater falls faster than the sequent depth, so a jump that forms at some level
    // forms at the top: the level is halved out between the two, and only where the top
    // holds none is the way up scanned.
    std::optional<double> lowestJumpLevel(double from, double to) const
    {
        if (holdsJump(from))
            return from;
        const std::optional<double> holding = holdingLevel(from, to);
        if (!holding)
            return std::nullopt;
        // Down to a nanometre, far below what a single-precision elevation keeps.
        double below = from;
        double above = *holding;
        while (above - below > 1e-9) {
            const double middle = (below + above) / 2;
            if (middle == below || middle == above)
                break;
            (holdsJump(middle) ? above : below) = middle;
        }
        return above;
    }

    FlowSection basin() const { return basin_; }

private:
    // A level above `from` and up to `to` at which a jump forms: the top first, then the
    // way up in even steps; none where none of them holds one.
    std::optional<double> holdingLevel(double from, double to) const
    {
        // Above where the flow arrives at the critical depth it brings no jump: the last
        // levels below that one are where a jump holds if anywhere near the top.
        to = std::min(to, topHead_ - (yc_ + 1.1 * basin_.velocityHead(yc_)) - 1e-7);
        if (!(to > from))
            return std::nullopt;
        if (holdsJump(to))
            return to;
        constexpr int kSteps = 16;
        for (int i = 1; i < kSteps; ++i)
            if (holdsJump(from + (to - from) * i / kSteps))
                return from + (to - from) * i / kSteps;
        return std::nullopt;
    }

    FlowSection basin_;
    double topHead_;
    double controlHead_;
    double yc_;
};

// The free jump at the lowest level from the outlet bed up to `topLevel` at which one
// forms, its floor held at the bed; none where it is drowned.
std::optional<BasinJump> freeJumpAboveBed(const MomentumLevels& levels, double topLevel)
{
    const std::optional<double> level = levels.lowestJumpLevel(0, std::max(0.0, topLevel));
    if (!level)
        return std::nullopt;
    const double y1 = *levels.toe(*level);
    return BasinJump{y1, sequentDepth(levels.basin(), y1), 0, true};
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
        const double y2 = sequentDepth(basin, y1);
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
    // The floor is built at the outlet bed: the jump forms where the momentum balance puts
    // it, on the bed or up the entry ramp.
    return freeJumpAboveBed(levels, topLevel);
}

BasinJump levelJump(double Q, double B, double Zb, double topHead, double tailwaterDepth,
                    std::optional<double> controlHead, double topLevel)
{
    const FlowSection basin = basinSection(Q, B, Zb);
    const double yc = criticalDepth(basin);
    // No jump at all on this pass stands in as one faded out on the bed, so that the
    // outlet still moves; the settled design is judged on its own.
    const BasinJump faded{yc, yc, 0, true};
    // The toe energy less the energy of the top over a floor that leaves the basin water
    // at the downstream canal's level.
    const auto excess = [&](double y1) {
        const double floor = std::max(0.0, sequentDepth(basin, y1) - tailwaterDepth);
        return y1 + 1.1 * basin.velocityHead(y1) - topHead - floor;
    };
    const std::optional<double> y1 = firstRootBelowCritical(excess, yc);
    if (!y1)
        return faded;
    const double y2 = sequentDepth(basin, *y1);
    if (y2 > tailwaterDepth)
        return BasinJump{*y1, y2, y2 - tailwaterDepth, false};
    // The tailwater is the deeper: the floor is held at the outlet bed, and the jump forms
    // where the momentum balance puts it (as basinJump places it); drowned all the way up,
    // it stands at the top, as the flow arrives there.
    if (!controlHead)
        return BasinJump{*y1, y2, 0, true};
    const MomentumLevels levels(basin, topHead, *controlHead);
    if (const std::optional<BasinJump> free = freeJumpAboveBed(levels, topLevel))
        return *free;
    if (const std::optional<double> top = levels.toe(std::max(0.0, topLevel)))
        return BasinJump{*top, sequentDepth(basin, *top), 0, true};
    return faded;
}

} // namespace torlena
