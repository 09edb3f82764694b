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
#include "app/structure.h"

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

// Where the jump of a basin stands and what it is, decided in double precision.
//
// A jump only loses energy, so it forms only where the flow brings more energy to its
// toe than the outlet asks: the toe's own level, depth and velocity head (the method
// counts the ramp's loss as the tenth of a velocity head beyond it), above the outlet's
// energy level. That level is the downstream canal's normal flow where that flow is
// subcritical; a supercritical canal takes the discharge at its critical depth, with
// the least energy that carries it. The method's jump (methodJump with the submergence
// k) must pass this, or no jump forms. Its floor lets the submerged sequent energy meet
// the outlet's. A floor that would lie above the outlet bed is built at the bed instead:
// the jump forms there (jumpOnFloor with the top's head over the bed) where its toe still
// brings more energy than the outlet asks; where the tailwater's energy stands above that,
// the jump forms higher up the entry ramp, where the slower flow's toe energy just meets
// the outlet's, and never above the method's own floor. The jump so weakens without a
// break as the outlet's energy rises towards the top's.
struct BasinJump {
    double y1;
    double y2;
    double floorBelowOutlet; // 0 for a floor held at the outlet bed
    bool held;               // the floor is held at the outlet bed
};
// `dE`: the outlet energy level minus the energy level at the top of the drop, as the
// method counts them; `outletHead`: the downstream canal's normal-flow energy head over
// the outlet bed; `controlHead`: the head the outlet asks of the flow (outletControlHead).
std::optional<BasinJump> basinJump(double Q, double B, double Zb, double k, double dE, double outletHead,
                                   double controlHead);

// The energy head over the outlet bed that the flow must bring to pass into the
// downstream canal: its normal flow's where that flow is subcritical, its critical flow's
// where the canal runs supercritical. Reads Discharge, DownstreamNormalDepth,
// DownstreamVelocity, DownstreamBottomWidth and DownstreamSideSlope.
double outletControlHead(const DesignState& state);

// The jump that leaves the basin water level at the downstream canal's, which the outlet
// iteration of the supercritical mode settles on: the floor y2 − yd below the outlet bed
// (yd the tailwater depth), the toe with the energy of the top over that floor (`topHead`
// over the outlet bed). Where the tailwater is the deeper the floor is held at the bed and
// the toe lies there; given the head the outlet asks, `controlHead`, it lies there or up
// the ramp as basinJump places it (at the critical depth, a jump faded out, where even
// that would not outlast the outlet). None when the flow cannot reach any such floor
// supercritically.
std::optional<BasinJump> levelJump(double Q, double B, double Zb, double topHead, double tailwaterDepth,
                                   std::optional<double> controlHead);

// The jump in a basin of bottom width B and side slope Zb, with the solver `rules`.
// Reads Discharge, SubmergenceFactor, the start values JumpDepth1 and JumpDepth2,
// OutletElevation, DownstreamNormalDepth and DownstreamVelocity; `EnergyDifference` is
// the calling window's outlet energy level minus the energy level at the top of the drop.
// None, with nothing written, when basinJump has no jump. Otherwise, where the floor is
// the method's own, Newton runs from the start values and its pair is taken when it
// lands on the method's (both depths positive, y2 at least kJumpMargin above y1, within
// a few tolerances of the bracketed pair); otherwise it runs again from the method's pair
// and, failing there too, that pair is taken as it is. A held floor takes basinJump's
// pair. Writes JumpDepth1, JumpDepth2 and, from those very depths, JumpVelocity1,
// JumpVelocity2, UpstreamTopWidth and DownstreamTopWidth (the jump's top widths),
// JumpFroude1, BasinFloorElevation and BasinDepth, and returns the floor's depth below
// the outlet bed before any rounding. A basin without width throws CalcError.
std::optional<double> solveBasinJump(DesignState& state, float B, float Zb, float EnergyDifference,
                                     const JumpRules& rules);

// The jump in the basin of `structure`, its width and side slope as the structure keeps
// them (StructureDescription), with its rules: the chute's tolerance of 0.001, the
// inclined drop's of 0.0001 and its BasinDepth rounded to 0.05 m. The vertical drop's pool
// is sized by its nappe instead; asked, it takes the inclined drop's rules.
std::optional<double> solveStructureJump(DesignState& state, float EnergyDifference, Structure structure);

// Writes the jump `jump` into `state` as the inclined drop's solver would (depths,
// velocities, top widths, Froude number, floor and BasinDepth) without solving anything.
void takeInclinedDropJump(DesignState& state, const BasinJump& jump);

// What a design without a hydraulic jump in its basin is told begins with this; the
// changes that make one form, each with its value, follow (design/jump_remedies.h).
extern const char* const kNoJumpPrefix;

// Sequent depth less toe depth below which a pair of depths is rounding noise, not a
// jump (m).
constexpr double kJumpMargin = 0.01;

// Whether the depths and Froude number in `state` are a hydraulic jump: both depths
// positive and finite, the sequent depth at least kJumpMargin above the entering one, the
// entering flow supercritical, and a finite basin depth not below 0.
bool jumpFormsInBasin(const DesignState& state);

// The structure's solver, then the check of the jump it found. Returns the floor's depth
// below the outlet bed, or nothing when the design has no hydraulic jump.
std::optional<double> solveJumpInBasin(DesignState& state, float EnergyDifference, Structure structure);

} // namespace torlena
