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
// (JumpDepth1), and the sequent depth of a rectangular basin (JumpDepth2). Reads
// Discharge, DropStartDepth and DropStartVelocity. Where the closed form of the toe depth
// cannot be formed, the same depth is bracketed, and where that energy cannot carry the
// flow supercritically at all, half the critical depth stands in; a basin without
// bottom width gets 0 for both. The solver finds the jump from its energy balance
// whatever it starts from.
void startJumpDepths(DesignState& state, double fall, float B);

// EnergyDifference: the outlet energy level minus the energy level at the top of the
// drop, `fall` metres above the outlet bed (DropStartDepth, DropStartVelocity,
// DownstreamNormalDepth, DownstreamVelocity).
float jumpEnergyDifference(const DesignState& state, double fall);

// The jump of the basin method in double precision, from its energy balance rather than
// from start values: y1 on the supercritical branch of the basin (below its critical
// depth) where the submerged sequent energy less the toe energy (velocity head counted
// 1.1 times) equals the energy difference `dE`, y2 its conjugate by momentum. Bracketed
// and bisected; the smallest such y1 when the balance has more than one. None when the
// balance has no root: the outlet energy lies above what the submerged sequent energy
// can reach.
struct JumpDepths {
    double y1;
    double y2;
};
std::optional<JumpDepths> methodJump(double Q, double B, double Zb, double k, double dE);

// The jump on a floor the energy head `H` (toe depth plus 1.1 velocity heads) below the
// top of the drop: none when that head cannot carry the discharge supercritically.
std::optional<JumpDepths> jumpOnFloor(double Q, double B, double Zb, double H);

// TIRANTESCONJUGADOS on a basin of bottom width B and side slope Zb. Reads Discharge,
// SubmergenceFactor, the start values JumpDepth1 and JumpDepth2, OutletElevation,
// DownstreamNormalDepth and DownstreamVelocity; `EnergyDifference` is the calling
// window's outlet energy level minus the energy level at the top of the drop.
// None when the energy balance has no jump (methodJump); otherwise Newton runs from the
// start values, and when it ends anywhere but on a pair of positive depths, y2 above y1,
// it runs again from the method's own pair, and when it fails there too that pair is
// taken as it is. A floor that would lie above the
// outlet bed is built at the bed, and the jump is solved again on it (jumpOnFloor).
// Writes JumpDepth1, JumpDepth2, JumpVelocity1, JumpVelocity2, UpstreamTopWidth and
// DownstreamTopWidth (the jump's top widths), JumpFroude1, BasinFloorElevation and
// BasinDepth, and returns the floor's depth below the outlet bed before any rounding;
// none, with nothing written, when the energy balance has no jump (on the method's
// floor or on the one at the outlet bed). A basin without width throws CalcError.
std::optional<double> TIRANTESCONJUGADOS(DesignState& state, float B, float Zb, float EnergyDifference,
                                         const JumpRules& rules);

// The chute window's member: basin ChuteBasinWidth / ChuteBasinSideSlope, tolerance 0.001.
std::optional<double> solveChuteJump(DesignState& state, float EnergyDifference);
// The inclined-drop window's member: BasinWidth / BasinSideSlope, tolerance 0.0001,
// BasinDepth rounded to 0.05 m.
std::optional<double> solveInclinedDropJump(DesignState& state, float EnergyDifference);

// Said when a design has no hydraulic jump in its basin, naming the boxes whose change
// makes one form: in the chute and the inclined drop's normal mode a lower outlet (or a
// higher top of the drop) gives the jet more energy, a higher submergence raises the
// sequent energy the outlet asks for; in the supercritical mode the outlet follows the
// grade line below the top, and a wider downstream canal carries less energy there.
extern const char* const kNoJumpChuteMessage;
extern const char* const kNoJumpInclinedDropMessage;
extern const char* const kNoJumpSupercriticalMessage;

// Sequent depth less toe depth below which a pair of depths is rounding noise, not a
// jump (m).
constexpr double kJumpMargin = 0.01;

// Whether the depths and Froude number in `state` are a hydraulic jump: both depths
// positive and finite, the sequent depth at least kJumpMargin above the entering one, the
// entering flow supercritical, and a finite basin depth not below 0.
bool jumpFormsInBasin(const DesignState& state);

// The window's solver, then the check of the jump it found. Returns the floor's depth
// below the outlet bed, or nothing when the design has no hydraulic jump.
std::optional<double> solveJumpInBasin(DesignState& state, float EnergyDifference, Structure window);

} // namespace torlena
