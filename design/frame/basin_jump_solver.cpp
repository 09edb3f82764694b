#include "design/frame/basin_jump_solver.h"

#include "app/checked.h"
#include "app/messages.h"
#include "app/numtext.h"
#include "hydraulics/bracket.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>
#include <cmath>

namespace torlena {

const char* const kNoJumpPrefix = "No se forma el resalto hidráulico en la poza con estos datos: ";

namespace {

// The outlet's energy head over its own bed.
double outletHead(const DownstreamCanalState& downstream)
{
    return downstream.NormalDepth + velocityHead(downstream.Velocity);
}

} // namespace

double outletControlHead(float discharge, const DownstreamCanalState& downstream)
{
    const double Q = discharge;
    const double b = downstream.BottomWidth;
    const double z = downstream.SideSlope;
    const double yd = downstream.NormalDepth;
    // A canal of no width carries nothing; its own head is all there is to go by.
    if (!(b > 0 || z > 0))
        return outletHead(downstream);
    const FlowSection canal{Q, b, z};
    const double yc = criticalDepth(canal);
    if (!(yd < yc))
        return outletHead(downstream);
    return canal.specificEnergy(yc);
}

void startJumpDepths(JumpState& jump, float discharge, const ControlSectionState& control, double fall, float B)
{
    const double Q = discharge;
    if (!(B > 0)) {
        // No rectangle to start from (a triangular basin): no start values, and the
        // solver takes the method's own pair.
        jump.Depth1 = 0;
        jump.Depth2 = 0;
        return;
    }
    // Where the closed form has no toe depth, the start value comes from a bracket instead,
    // and the user hears of a missing jump only once.
    double y1 = lowerConjugateDepth(Q, control.DropStartDepth, control.DropStartVelocity, fall, 0, B).value_or(0);
    if (!(y1 > 0)) {
        // The same lossless toe depth on a rectangular floor at the outlet bed, bracketed.
        const FlowSection floor = basinSection(Q, B, 0);
        y1 = supercriticalDepthAtEnergy(floor, topEnergyHead(control, fall)).value_or(0.5 * criticalDepth(floor));
    }
    jump.Depth1 = single(y1);
    jump.Depth2 = single(rectangularConjugateDepth(cdiv(Q, B), jump.Depth1));
}

void downstreamNormalFlow(DownstreamCanalState& canal, float Q, std::optional<float> solvedDepth)
{
    canal.NormalDepth = solvedDepth
                            ? *solvedDepth
                            : SolveNormalDepth(Q, canal.BottomWidth, canal.SideSlope, canal.ManningN, canal.BedSlope);
    canal.Velocity = single(cdiv(Q, sectionArea(canal.BottomWidth, canal.SideSlope, canal.NormalDepth)));
}

double topEnergyHead(const ControlSectionState& control, double fall)
{
    return fall + control.DropStartDepth + velocityHead(control.DropStartVelocity);
}

float jumpEnergyDifference(const ControlSectionState& control, const DownstreamCanalState& downstream, double fall)
{
    return single(outletHead(downstream) - topEnergyHead(control, fall));
}

namespace {

// The section values at a pair of depths, in single precision.
struct JumpPass {
    float A1 = 0, A2 = 0, V1 = 0, V2 = 0, T1 = 0, T2 = 0;
};

// The section values at depths y1, y2 of a basin B wide with side slope Zb.
JumpPass passAt(double Q, double b, double zb, double y1, double y2)
{
    JumpPass p;
    p.A1 = single(sectionArea(b, zb, y1));
    p.A2 = single(sectionArea(b, zb, y2));
    p.V1 = single(cdiv(Q, p.A1));
    p.V2 = single(cdiv(Q, p.A2));
    p.T1 = single(sectionTopWidth(b, zb, y1));
    p.T2 = single(sectionTopWidth(b, zb, y2));
    return p;
}

// Newton on both depths from jump.Depth1 and jump.Depth2; leaves the last iterates there.
// Without any pass they stay as they were.
void newtonJump(JumpState& jump, double Q, double b, double zb, double dE, double tolerance)
{
    const double k = jump.SubmergenceFactor;
    float p1 = 0, p2 = 0;
    int passes = 0;
    while (!(std::fabs(static_cast<double>(jump.Depth1) - p1) < tolerance &&
             std::fabs(static_cast<double>(jump.Depth2) - p2) < tolerance)) {
        if (++passes > kMaxIterations)
            failNoConvergence();
        const double y1 = jump.Depth1;
        const double y2 = jump.Depth2;
        const JumpPass pass = passAt(Q, b, zb, y1, y2);
        const double c1 = single(zb * y1 / 3 + b / 2);
        const double c2 = single(zb * y2 / 3 + b / 2);
        const double v1 = pass.V1, v2 = pass.V2, a1 = pass.A1, a2 = pass.A2, t1 = pass.T1, t2 = pass.T2;

        const double FE = finite((1 + k) * (y2 + velocityHead(v2)) - y1 - 1.1 * v1 * v1 / (2 * kGravity) - dE);
        const double FM = finite(c2 * y2 * y2 + Q * v2 / kGravity - c1 * y1 * y1 - Q * v1 / kGravity);

        const double J11 = froudeNumberSquaredAtVelocity(v1, a1, t1, 1.1) - 1;
        const double J12 = (1 + k) * (1 - froudeNumberSquaredAtVelocity(v2, a2, t2));
        const double J21 = v1 * v1 * t1 / kGravity - 2 * c1 * y1 - zb * y1 * y1 / 3;
        const double J22 = 2 * c2 * y2 + zb * y2 * y2 / 3 - v2 * v2 * t2 / kGravity;

        p1 = jump.Depth1;
        p2 = jump.Depth2;
        const double D = finite(J11 * J22 - J12 * J21);
        // Both updates from this pass's residuals: the new y1 does not enter y2's.
        const float newY1 = single(y1 - cdiv(J22 * FE - J12 * FM, D));
        const float newY2 = single(y2 - cdiv(J11 * FM - J21 * FE, D));
        jump.Depth1 = newY1;
        jump.Depth2 = newY2;
    }
}

// Newton from the depths in `solved`; true when it settled on the method's pair `jump`:
// both depths positive and finite, y2 clearly above y1, each within a few tolerances of
// the bracketed depth. Another pair (y1 = y2, a negative one, the other root of a
// two-rooted balance) is no answer of the method's.
bool newtonLandsOn(JumpState& solved, double Q, double b, double zb, double dE, double tolerance,
                   const BasinJump& jump)
{
    try {
        newtonJump(solved, Q, b, zb, dE, tolerance);
    } catch (const CalcError&) {
        return false;
    }
    const double y1 = solved.Depth1;
    const double y2 = solved.Depth2;
    const auto near = [&](double y, double exact) { return std::fabs(y - exact) <= 10 * tolerance + 1e-3 * exact; };
    return std::isfinite(y1) && std::isfinite(y2) && y1 > 0 && y2 - y1 >= kJumpMargin && near(y1, jump.y1) &&
           near(y2, jump.y2);
}

// The basin of width b and side slope zb that a jump is written into: the discharge it
// carries, the outlet it drains to and the outlet bed its floor is measured from.
struct JumpBasin {
    double Q;
    double b;
    double zb;
    const DownstreamCanalState& downstream;
    float outletElevation;
};

// Writes the jump whose depths are in solved.Depth1 and solved.Depth2 into `jump` and
// `basin`: every value of it from those depths, and its floor: `floorBelowOutlet` below
// the outlet bed when given, otherwise where the submerged sequent energy of these depths
// meets the outlet's (never above the bed). Returns the floor's depth below the outlet bed.
double writeJump(JumpState& jump, BasinState& basin, const JumpState& solved, const JumpBasin& in,
                 std::optional<double> floorBelowOutlet, const JumpRules& rules)
{
    const JumpPass at = passAt(in.Q, in.b, in.zb, solved.Depth1, solved.Depth2);
    const double k = solved.SubmergenceFactor;
    double depth = floorBelowOutlet.value_or(
        finite((1 + k) * (static_cast<double>(solved.Depth2) + velocityHead(at.V2)) - outletHead(in.downstream)));
    jump = solved;
    jump.Velocity1 = at.V1;
    jump.Velocity2 = at.V2;
    jump.ToeTopWidth = at.T1;
    jump.SequentTopWidth = at.T2;
    jump.Froude1 = single(froudeNumber(at.V1, at.A1, at.T1));

    basin.FloorElevation = single(static_cast<double>(in.outletElevation) - depth);
    if (!(basin.FloorElevation < in.outletElevation)) {
        basin.FloorElevation = in.outletElevation;
        depth = 0;
    }
    basin.Depth = single(depth);
    if (rules.roundBasinDepth)
        basin.Depth = single(round05(basin.Depth));
    return depth;
}

void setDepths(JumpState& solved, const BasinJump& jump)
{
    solved.Depth1 = single(jump.y1);
    solved.Depth2 = single(jump.y2);
}

} // namespace

std::optional<double> solveBasinJump(DesignState& state, float B, float Zb, float EnergyDifference,
                                     const JumpRules& rules, std::optional<double> topLevel)
{
    const double dE = EnergyDifference;
    const double b = B;
    const double zb = Zb;

    // Whether and where a jump forms is the balances' to say: Newton can also settle, by
    // small steps, on a pair that is no root of the energy balance.
    const double top =
        topLevel.value_or(outletHead(state.downstream) - dE - (state.control.DropStartDepth + velocityHead(state.control.DropStartVelocity)));
    const std::optional<BasinJump> jump = basinJump(state.Discharge, b, zb, state.jump.SubmergenceFactor, dE,
                                                    outletHead(state.downstream),
                                                    outletControlHead(state.Discharge, state.downstream), top);
    if (!jump)
        return std::nullopt;
    const double Q = state.Discharge;
    JumpState solved = state.jump;
    if (jump->held) {
        setDepths(solved, *jump);
    } else if (!newtonLandsOn(solved, Q, b, zb, dE, rules.tolerance, *jump)) {
        // The start values led elsewhere: the method's own pair, polished by Newton
        // when it can, taken as it is when not.
        solved = state.jump;
        setDepths(solved, *jump);
        if (!newtonLandsOn(solved, Q, b, zb, dE, rules.tolerance, *jump))
            setDepths(solved, *jump);
    }
    return writeJump(state.jump, state.basin, solved, {Q, b, zb, state.downstream, state.profile.OutletElevation},
                     jump->held ? std::optional<double>(0.0) : std::nullopt, rules);
}

namespace {

const JumpRules& jumpRulesOf(Structure structure)
{
    switch (structure) {
    case Structure::Chute: return kChuteJumpRules;
    case Structure::InclinedDrop: break;
    case Structure::VerticalDrop: break; // its pool is sized by the nappe; asked, the inclined drop's rules
    }
    return kInclinedDropJumpRules;
}

} // namespace

std::optional<double> solveStructureJump(DesignState& state, float EnergyDifference, Structure structure,
                                         std::optional<double> topLevel)
{
    const StructureDescription& basin = structureDescription(structure);
    return solveBasinJump(state, state.basin.*basin.basinWidth, state.basin.*basin.basinSideSlope, EnergyDifference,
                          jumpRulesOf(structure), topLevel);
}

namespace {

FlowSection structureBasin(float discharge, const BasinState& basin, Structure structure)
{
    const StructureDescription& kept = structureDescription(structure);
    return basinSection(discharge, basin.*kept.basinWidth, basin.*kept.basinSideSlope);
}

} // namespace

std::optional<DrownedJump> drownedHeldJump(float discharge, const JumpState& jump, const BasinState& basin,
                                           const DownstreamCanalState& downstream, const ProfileState& profile,
                                           Structure structure)
{
    if (!(basin.FloorElevation == profile.OutletElevation))
        return std::nullopt;
    const double tailwater =
        tailwaterDepth(structureBasin(discharge, basin, structure), outletControlHead(discharge, downstream), 0);
    const double y2 = jump.Depth2;
    if (!(y2 > 0 && tailwater > (1 + static_cast<double>(jump.SubmergenceFactor)) * y2))
        return std::nullopt;
    return DrownedJump{tailwater, tailwater / y2 - 1};
}

std::optional<FreeJump> freeJumpOverHeldFloor(float discharge, const ControlSectionState& control,
                                              const BasinState& basin, const DownstreamCanalState& downstream,
                                              Structure structure, double fall)
{
    const FlowSection section = structureBasin(discharge, basin, structure);
    return freeJumpOnHeldFloor(section.Q, section.b, section.z, topEnergyHead(control, fall),
                               outletControlHead(discharge, downstream), fall);
}

void takeInclinedDropJump(float discharge, const DownstreamCanalState& downstream, const ProfileState& profile,
                          JumpState& jump, BasinState& basin, const BasinJump& level)
{
    JumpState solved = jump;
    setDepths(solved, level);
    writeJump(jump, basin, solved, {discharge, basin.Width, basin.SideSlope, downstream, profile.OutletElevation},
              level.floorBelowOutlet, kInclinedDropJumpRules);
}

bool jumpFormsInBasin(const JumpState& jump, const BasinState& basin)
{
    const double y1 = jump.Depth1;
    const double y2 = jump.Depth2;
    // Written so that a NaN fails every test.
    if (!(std::isfinite(y1) && std::isfinite(y2) && y1 > 0 && y2 - y1 >= kJumpMargin))
        return false;
    if (!(std::isfinite(jump.Froude1) && jump.Froude1 > 1))
        return false;
    return std::isfinite(basin.Depth) && basin.Depth >= 0;
}

std::optional<double> solveJumpInBasin(DesignState& state, float EnergyDifference, Structure structure,
                                       std::optional<double> topLevel)
{
    const std::optional<double> floorBelowOutlet = solveStructureJump(state, EnergyDifference, structure, topLevel);
    if (!floorBelowOutlet || !jumpFormsInBasin(state.jump, state.basin))
        return std::nullopt;
    return floorBelowOutlet;
}

} // namespace torlena
