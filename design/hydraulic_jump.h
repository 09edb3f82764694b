#pragma once
// The hydraulic jump in the stilling basin of the chute and the inclined drop: both
// conjugate depths at once (energy from the top of the drop to the outlet, momentum
// across the jump), then the basin floor that lets the submerged sequent energy reach
// the outlet energy level.
#include "app/design_state.h"

namespace torlena {

// What differs between the chute's and the inclined drop's solver.
struct JumpRules {
    double tolerance;     // stop when both depths change by less than this (m)
    bool roundBasinDepth; // BasinDepth to 0.05 m (the floor keeps its value)
};
constexpr JumpRules kChuteJumpRules{0.001, false};
constexpr JumpRules kInclinedDropJumpRules{0.0001, true};

// TIRANTESCONJUGADOS on a basin of bottom width B and side slope Zb. Reads Discharge,
// SubmergenceFactor, the start values JumpDepth1 and JumpDepth2, OutletElevation,
// DownstreamNormalDepth and DownstreamVelocity; `EnergyDifference` is the calling
// window's outlet energy level minus the energy level at the top of the drop.
// Writes JumpDepth1, JumpDepth2, JumpVelocity1, JumpVelocity2, UpstreamTopWidth and
// DownstreamTopWidth (the jump's top widths), JumpFroude1, BasinFloorElevation and
// BasinDepth. Arithmetic failures throw CalcError; so does a Newton loop that does not
// settle within kMaxIterations passes (NoConvergence).
void TIRANTESCONJUGADOS(DesignState& state, float B, float Zb, float EnergyDifference, const JumpRules& rules);

// The chute window's member: basin ChuteBasinWidth / ChuteBasinSideSlope, tolerance 0.001.
void solveChuteJump(DesignState& state, float EnergyDifference);
// The inclined-drop window's member: BasinWidth / BasinSideSlope, tolerance 0.0001,
// BasinDepth rounded to 0.05 m.
void solveInclinedDropJump(DesignState& state, float EnergyDifference);

} // namespace torlena
