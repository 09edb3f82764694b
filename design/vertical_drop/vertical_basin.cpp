#include "design/vertical_drop/vertical_basin.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_type.h"
#include "design/frame/basin_jump_solver.h"
#include "hydraulics/bracket.h"
#include "hydraulics/hydraulics.h"
#include "hydraulics/nappe.h"

#include <algorithm>
#include <cmath>

namespace torlena {

const char* const kSuggestedBasinWidthPrefix = "Ancho de poza calculado(B): ";

namespace {

// Fall from the upstream bed at the drop to the basin floor, as the basin check takes it.
double fallToFloor(const ProfileState& profile, const BasinState& basin)
{
    return static_cast<double>(profile.DropStartElevation) - basin.FloorElevation;
}

// The upstream canal's specific energy.
double upstreamEnergy(const UpstreamCanalState& upstream)
{
    const double Vn = upstream.Velocity;
    return velocityHead(Vn) + upstream.NormalDepth;
}

// Unit discharge that a control section passes with the upstream specific energy.
double upstreamUnitDischarge(const UpstreamCanalState& upstream)
{
    return controlSectionUnitDischarge(upstreamEnergy(upstream));
}

// Whether commonHead surely completes, where its energy fails as commonHead's own would.
// With E within 1e±30 m, 1.48·E^1.5 lies within 1e±46 (far inside the range of double) and
// a finite single Q over it below 1e85: no power, quotient or rounding of it can fail.
bool unitDischargeSurelyForms(float discharge, const UpstreamCanalState& upstream)
{
    const double E = upstreamEnergy(upstream);
    return std::isfinite(discharge) && E >= 1e-30 && E <= 1e30;
}

// The basin width Q/qs suggested, to the millimetre.
double suggestedWidth(double Q, double qs)
{
    return Round(cdiv(Q, qs), 3);
}

// The unit discharge qs; the status bar suggests the basin width Q/qs from it.
double commonHead(float discharge, const UpstreamCanalState& upstream, VerticalBasinDisplay& display)
{
    const double qs = upstreamUnitDischarge(upstream);
    const double suggested = suggestedWidth(discharge, qs);
    if (display.shown)
        display.statusPanel1 = kSuggestedBasinWidthPrefix + numText(suggested);
    return qs;
}

// Width between the basin walls: the lateral contraction widens each side.
double wallWidth(const BasinState& basin, const VerticalDropState& verticalDrop)
{
    return static_cast<double>(basin.Width) + 2.0 * static_cast<double>(verticalDrop.LateralContraction);
}

// The downstream canal at normal depth; the check's first row has it already, its
// discharge being the design's.
void downstreamFlow(DownstreamCanalState& downstream, float discharge, const VerticalBasinStart& start)
{
    downstreamNormalFlow(downstream, discharge,
                         start.downstream && start.downstream->depth[0]
                             ? std::optional<float>(single(*start.downstream->depth[0]))
                             : std::nullopt);
}

void jumpEndVelocity(JumpState& jump, float discharge, double wallWidth)
{
    jump.Velocity2 = single(cdiv(discharge, wallWidth * jump.Depth2));
}

// The floor `steps` steps of 0.05 m below the outlet bed, as stored.
float floorDepth(int steps)
{
    return single(steps * kFloorStep);
}

float floorElevation(const ProfileState& profile, int steps)
{
    return single(static_cast<double>(profile.OutletElevation) - floorDepth(steps));
}

// The first step from `first` to `last` at which every row of the basin check passes, each
// tried in turn but for stretches over which the row that failed last surely keeps failing.
std::optional<int> firstPassingStep(const ProfileState& profile, const VerticalDropCheckRows& rows, int first, int last)
{
    if (last - first < 4) {
        for (int steps = first; steps <= last; ++steps)
            if (rows.allPass(floorElevation(profile, steps)))
                return steps;
        return std::nullopt;
    }
    if (rows.failsAllAlong(rows.lastFailedRow(), floorElevation(profile, first), floorElevation(profile, last)))
        return std::nullopt;
    const int middle = first + (last - first) / 2;
    if (const std::optional<int> steps = firstPassingStep(profile, rows, first, middle))
        return steps;
    return firstPassingStep(profile, rows, middle + 1, last);
}

// The smallest number of steps at which every row of the basin check passes, none down to
// the deepest floor. Below `monotoneFrom` steps each floor is tried in turn, save the
// stretches where a row surely fails. From there on a
// deeper floor never fails a row that a higher one passes (the energy at the end of the
// jump falls as the floor goes down), so each row passes from a step of its own on and the
// floor is the deepest of those: the search follows the row that fails down to where it
// passes, from `near`, then the next row that fails there, until none does. Where `near`
// is `likely` the floor, it is tried first: where a row fails a step higher and none at
// `near`, the floor is `near`; where one fails at `near`, the floor lies below it.
std::optional<int> lowestPassingStep(const ProfileState& profile, const VerticalDropCheckRows& rows, int monotoneFrom,
                                     int near, bool likely)
{
    if (const std::optional<int> steps = firstPassingStep(profile, rows, 0, std::min(monotoneFrom, kDeepestFloorSteps + 1) - 1))
        return steps;
    int from = monotoneFrom;
    int row = rows.lastFailedRow();
    if (likely && near > monotoneFrom && near <= kDeepestFloorSteps && rows.failingRow(floorElevation(profile, near - 1))) {
        const std::optional<int> failing = rows.failingRow(floorElevation(profile, near));
        if (!failing)
            return near;
        row = *failing;
        from = near = near + 1;
    }
    for (;;) {
        const auto rowPasses = [&](long long steps) {
            return rows.passes(row, floorElevation(profile, static_cast<int>(steps)));
        };
        const std::optional<long long> found = leastStepThatHolds(rowPasses, from, kDeepestFloorSteps, near);
        if (!found)
            return std::nullopt;
        const int steps = static_cast<int>(*found);
        const std::optional<int> failing = rows.failingRow(floorElevation(profile, steps), row);
        if (!failing)
            return steps;
        row = *failing;
        from = near = steps + 1;
    }
}

// The basin check's rows of the design; the whole state, for they read five parts of it.
VerticalDropCheckRows checkRows(const DesignState& s, const VerticalBasinStart& start)
{
    VerticalDropCheckRows rows =
        start.rows ? start.rows->atElevations(s.profile.DropStartElevation, s.profile.OutletElevation)
        : start.downstream ? VerticalDropCheckRows(s, *start.downstream)
                           : VerticalDropCheckRows(s);
    if (start.designCriticalDepth)
        rows.setDesignCriticalDepth(*start.designCriticalDepth);
    return rows;
}

// A basin floor below the outlet bed: its depth and elevation, as stored.
struct BasinFloor {
    float depth;
    float elevation;
};

// The floor at the smallest depth at which every row of the basin check passes; none
// where none down to the deepest does.
std::optional<BasinFloor> lowestPassingFloor(const ProfileState& profile, const VerticalDropCheckRows& rows,
                                             int monotoneFrom, const VerticalBasinStart& start)
{
    const std::optional<int> steps = lowestPassingStep(profile, rows, monotoneFrom, start.floorSteps, start.floorStepsLikely);
    if (!steps)
        return std::nullopt;
    return BasinFloor{floorDepth(*steps), floorElevation(profile, *steps)};
}

const VerticalBasinStopReason kNoFloorHoldsTheJump{VerticalBasinStopReason::Kind::NoFloorHoldsTheJump, 0, 0};

// Up to which drop number of the design discharge a deeper floor surely lowers the
// energy at the end of the free nappe's jump in every row: its sequent depth grows as
// fall^0.19, by 0.19·1.66·D^0.27 of each metre the floor goes down, below 1 up to D ≈ 71.
constexpr double kMonotoneDropNumber = 50;

// The first step from which every row of the basin without obstacles has a drop number of
// at most kMonotoneDropNumber (the design discharge's row has the largest).
int freeNappeMonotoneFrom(const ProfileState& profile, double q)
{
    const double fall = fallOfDropNumber(q, kMonotoneDropNumber);
    const double top = profile.DropStartElevation;
    const auto deepEnough = [&](long long steps) { return !(top - floorElevation(profile, static_cast<int>(steps)) < fall); };
    // The fall grows with every step down; the search starts from the outlet's fall.
    const double guess = (fall - (top - profile.OutletElevation)) / kFloorStep;
    const long long near = guess > 0 ? static_cast<long long>(std::min(guess, double(kDeepestFloorSteps))) : 0;
    return static_cast<int>(leastStepThatHolds(deepEnough, 0, kDeepestFloorSteps, near).value_or(kDeepestFloorSteps + 1));
}

void nappeCurve(ProfileState& profile, const UpstreamCanalState& upstream, const ControlSectionState& control)
{
    const double S = upstream.BedSlope;
    const double Vc = control.DropStartVelocity;
    profile.TrajectoryCoefA = single(cdiv(-kGravity * (1 + S * S), 2 * Vc * Vc));
    // A difference, so that a level bed gives 0 rather than a negative zero.
    profile.TrajectoryCoefB = single(0.0 - S);
}

// The floor-block basin's sequent depth, from the critical depth at the drop.
float floorBlockSequent(const ControlSectionState& control)
{
    return single(floorBlockSequentDepth(control.DropStartDepth));
}

// Its toe depth, the conjugate of y2 in the basin between its walls.
float floorBlockToe(float discharge, const BasinState& basin, const VerticalDropState& drop, double y2)
{
    const double qb = cdiv(static_cast<double>(discharge), wallWidth(basin, drop));
    return single(rectangularConjugateDepth(qb, y2));
}

// The basin's length past the blocks from L2 and L3 as stored.
float lengthPastBlocks(double L2, double L3)
{
    return single(L2 + L3);
}

} // namespace

SizedBasin sizePlainBasinOrStop(DesignState& s, VerticalBasinDisplay& display, const VerticalBasinStart& start)
{
    // Here qs serves the status bar alone: a width that shows nothing leaves it unformed
    // where nothing in it can fail, for only a failure of it could tell.
    if (display.shown || !unitDischargeSurelyForms(s.Discharge, s.upstream))
        commonHead(s.Discharge, s.upstream, display);
    const double Q = s.Discharge;
    const double q = cdiv(Q, s.basin.Width);
    downstreamFlow(s.downstream, s.Discharge, start);
    const int monotoneFrom = freeNappeMonotoneFrom(s.profile, q);
    const VerticalDropCheckRows rows = checkRows(s, start);
    const std::optional<BasinFloor> floor = lowestPassingFloor(s.profile, rows, monotoneFrom, start);
    if (!floor)
        return {{}, kNoFloorHoldsTheJump};
    s.basin.Depth = floor->depth;
    s.basin.FloorElevation = floor->elevation;

    // Row 1 of the check carries the design discharge (10·Q/10 is Q, 10·Q being exact for a
    // single Q) and was judged on this floor: where its powers were taken for this q and
    // fall, they are the nappe's.
    const double fall = fallToFloor(s.profile, s.basin);
    const std::optional<NappePowers> kept = rows.designPowers(q, fall);
    const FreeNappe nappe = kept ? freeNappe(fall, *kept) : freeNappe(q, fall);
    s.verticalDrop.PoolDepth = single(nappe.poolDepth);
    s.jump.Depth1 = single(nappe.toeDepth);
    s.jump.Velocity1 = single(cdiv(Q, wallWidth(s.basin, s.verticalDrop) * s.jump.Depth1));
    s.jump.Depth2 = single(nappe.sequentDepth);
    s.basin.Length =
        single(basinLength(BasinLengthRule::JumpHeight, s.basin.LengthFactor, s.jump.Depth1, s.jump.Depth2, 0));
    s.profile.StructureLength = single(nappe.nappeLength + s.basin.Length);
    jumpEndVelocity(s.jump, s.Discharge, wallWidth(s.basin, s.verticalDrop));
    nappeCurve(s.profile, s.upstream, s.control);
    return {{fall, nappe.dropNumber}, std::nullopt};
}
FloorBlockJump floorBlockJump(const DesignState& s)
{
    const float y2 = floorBlockSequent(s.control);
    const BlockPoolLengths pool = blockPoolLengths(s.control.Depth);
    return {floorBlockToe(s.Discharge, s.basin, s.verticalDrop, y2), y2, lengthPastBlocks(single(pool.L2), single(pool.L3))};
}

SizedBasin sizeFloorBlockBasinOrStop(DesignState& s, VerticalBasinDisplay& display, const VerticalBasinStart& start)
{
    const double qs = commonHead(s.Discharge, s.upstream, display);
    s.jump.Depth2 = floorBlockSequent(s.control);
    const double y2 = s.jump.Depth2;
    const double yc = s.control.Depth;
    const double yn = s.upstream.NormalDepth;

    downstreamFlow(s.downstream, s.Discharge, start);
    // The sequent depth does not depend on the fall: only the floor moves, and the energy
    // at the end of the jump falls with it step by step.
    const std::optional<BasinFloor> floor = lowestPassingFloor(s.profile, checkRows(s, start), 0, start);
    if (!floor)
        return {{}, kNoFloorHoldsTheJump};
    s.basin.Depth = floor->depth;
    s.basin.FloorElevation = floor->elevation;
    const double fall = fallToFloor(s.profile, s.basin);
    if (!blockNappeHolds(yc, yn, fall))
        return {{}, VerticalBasinStopReason{VerticalBasinStopReason::Kind::BlocksOutsideMethod, fall,
                                            blockNappeLeastFall(yc, yn)}};

    const BlockNappe nappe = blockNappe(yc, yn, y2, fall);
    s.profile.SegmentLength1 = single(nappe.L1);
    s.profile.SegmentLength2 = single(nappe.L2);
    s.profile.SegmentLength3 = single(nappe.L3);
    const double L1 = s.profile.SegmentLength1;
    const double L2 = s.profile.SegmentLength2;
    const double L3 = s.profile.SegmentLength3;
    s.profile.StructureLength = single(L1 + L2 + L3);
    s.basin.Length = lengthPastBlocks(L2, L3);

    // The drop number here takes the control section's unit discharge qs, not Q/B
    // as the basin without obstacles does: the two agree only for a basin width of
    // Q/qs. Kept so, as the design rules of this basin state it.
    const double D = dropNumber(qs, fall);
    s.verticalDrop.PoolDepth = single(nappePoolDepth(fall, D));

    s.jump.Depth1 = floorBlockToe(s.Discharge, s.basin, s.verticalDrop, y2);
    s.jump.Velocity1 = single(cdiv(static_cast<double>(s.Discharge), wallWidth(s.basin, s.verticalDrop) * s.jump.Depth1));
    jumpEndVelocity(s.jump, s.Discharge, wallWidth(s.basin, s.verticalDrop));
    nappeCurve(s.profile, s.upstream, s.control);
    return {{fall, D}, std::nullopt};
}

double suggestedBasinWidth(float discharge, const UpstreamCanalState& upstream)
{
    return suggestedWidth(discharge, upstreamUnitDischarge(upstream));
}

SizedBasin sizeBasinOrStop(PoolBasin pool, DesignState& s, VerticalBasinDisplay& display, const VerticalBasinStart& start)
{
    switch (pool) {
    case PoolBasin::Plain: return sizePlainBasinOrStop(s, display, start);
    case PoolBasin::FloorBlocks: break;
    }
    return sizeFloorBlockBasinOrStop(s, display, start);
}

VerticalNappe nappeOrThrow(const SizedBasin& sized)
{
    if (sized.stop)
        throw VerticalBasinStop(*sized.stop);
    return sized.nappe;
}

VerticalNappe sizePlainBasin(DesignState& s, VerticalBasinDisplay& display, const VerticalBasinStart& start)
{
    return nappeOrThrow(sizePlainBasinOrStop(s, display, start));
}

VerticalNappe sizeFloorBlockBasin(DesignState& s, VerticalBasinDisplay& display, const VerticalBasinStart& start)
{
    return nappeOrThrow(sizeFloorBlockBasinOrStop(s, display, start));
}

} // namespace torlena
