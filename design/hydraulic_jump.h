#pragma once
// The hydraulic jump in the stilling basin of the chute and the inclined drop: both
// conjugate depths at once (energy from the top of the drop to the outlet, momentum
// across the jump), then the basin floor that lets the submerged sequent energy reach
// the outlet energy level.
//
// The energy balances measure every head from the outlet bed. Summed with an absolute
// elevation of some thousands of metres and stored in single precision, a head would
// keep only three or four of its digits, enough to send the solver to another root.
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "design/basin_grid.h"

#include <optional>

namespace torlena {

// What differs between the chute's and the inclined drop's solver.
struct JumpRules {
    double tolerance;     // stop when both depths change by less than this (m)
    bool roundBasinDepth; // BasinDepth to 0.05 m (the floor keeps its value)
};
constexpr JumpRules kChuteJumpRules{0.001, false};
constexpr JumpRules kInclinedDropJumpRules{0.0001, true};

// Start values of the jump solver for a basin `B` wide: the toe depth from the lossless
// energy at the top of the drop, which lies `fall` metres above the outlet bed
// (JumpDepth1; 0 after the solver's own message when there is none), and the sequent
// depth of a rectangular basin (JumpDepth2). Reads Discharge, DropStartDepth and
// DropStartVelocity. A toe depth of 0 fails here.
void startJumpDepths(DesignState& state, Messages& messages, double fall, float B);

// EnergyDifference: the outlet energy level minus the energy level at the top of the
// drop, `fall` metres above the outlet bed (DropStartDepth, DropStartVelocity,
// DownstreamNormalDepth, DownstreamVelocity).
float jumpEnergyDifference(const DesignState& state, double fall);

// TIRANTESCONJUGADOS on a basin of bottom width B and side slope Zb. Reads Discharge,
// SubmergenceFactor, the start values JumpDepth1 and JumpDepth2, OutletElevation,
// DownstreamNormalDepth and DownstreamVelocity; `EnergyDifference` is the calling
// window's outlet energy level minus the energy level at the top of the drop.
// Writes JumpDepth1, JumpDepth2, JumpVelocity1, JumpVelocity2, UpstreamTopWidth and
// DownstreamTopWidth (the jump's top widths), JumpFroude1, BasinFloorElevation and
// BasinDepth, and returns the floor's depth below the outlet bed before any rounding.
// Arithmetic failures throw CalcError; so does a Newton loop that does not settle
// within kMaxIterations passes (NoConvergence).
double TIRANTESCONJUGADOS(DesignState& state, float B, float Zb, float EnergyDifference, const JumpRules& rules);

// The chute window's member: basin ChuteBasinWidth / ChuteBasinSideSlope, tolerance 0.001.
double solveChuteJump(DesignState& state, float EnergyDifference);
// The inclined-drop window's member: BasinWidth / BasinSideSlope, tolerance 0.0001,
// BasinDepth rounded to 0.05 m.
double solveInclinedDropJump(DesignState& state, float EnergyDifference);

// Said when the solver's depths are no hydraulic jump that a basin can hold.
extern const char* const kNoJumpInBasinMessage;

// Whether the solver found a hydraulic jump: both depths positive and finite, the
// entering flow supercritical, the sequent depth above the entering one, a positive
// finite basin length for every basin type (as the window's grid click leaves it:
// the chute's rounded to 0.05 m) and a finite basin depth not below 0.
bool jumpFormsInBasin(const DesignState& state, const Form2Parameters& form2, Structure window);

// The window's solver, then the check of the jump it found. Returns the floor's depth
// below the outlet bed, or nothing when the solver found no hydraulic jump the basin
// holds: also when its closing steps failed on depths that are none (the Froude number
// of a negative depth). Other failures throw.
std::optional<double> solveJumpInBasin(DesignState& state, float EnergyDifference, const Form2Parameters& form2,
                                       Structure window);

} // namespace torlena
