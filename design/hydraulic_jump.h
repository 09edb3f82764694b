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

// Where the jump of a basin stands and what it is, decided in double precision by the
// momentum balance, level by level up from the floor: at a level h over the outlet bed the
// tailwater stands at the basin section's subcritical depth with the head the outlet asks
// (`controlHead`, outletControlHead) measured from h, and the flow arrives with its
// supercritical depth from the top's head less h (its velocity head counted 1.1 times,
// the method's loss). A jump forms at the lowest level where the tailwater is no deeper
// than the arriving flow's sequent depth; where it is deeper at every level up to the top
// of the drop (the end of the chute), the jump is drowned and there is none.
//
// The method's jump (methodJump with the submergence k) builds its floor where the
// submerged sequent energy meets the outlet's: there the tailwater is the submergence k
// over the sequent depth, and the jump is the method's. A floor that would lie above the
// outlet bed is built at the bed instead, and the jump is the free one the momentum
// balance puts on the bed or up the entry ramp, which moves without a break with the
// outlet up to the top. k so changes the verdict only through the floor it builds.
struct BasinJump {
    double y1;
    double y2;
    double floorBelowOutlet; // 0 for a floor held at the outlet bed
    bool held;               // the floor is held at the outlet bed
};
// `dE`: the outlet energy level minus the energy level at the top of the drop, as the
// method counts them; `outletHead`: the downstream canal's normal-flow energy head over
// the outlet bed; `controlHead`: the head the outlet asks of the flow (outletControlHead);
// `topLevel`: the top of the drop (the end of the chute) over the outlet bed.
std::optional<BasinJump> basinJump(double Q, double B, double Zb, double k, double dE, double outletHead,
                                   double controlHead, double topLevel);

// The energy head over the outlet bed that the flow must bring to pass into the
// downstream canal: its normal flow's where that flow is subcritical, its critical flow's
// where the canal runs supercritical. Reads Discharge, DownstreamNormalDepth,
// DownstreamVelocity, DownstreamBottomWidth and DownstreamSideSlope.
double outletControlHead(const DesignState& state);

// The jump that leaves the basin water level at the downstream canal's, which the outlet
// iteration of the supercritical mode settles on: the floor y2 − yd below the outlet bed
// (yd the tailwater depth), the toe with the energy of the top over that floor (`topHead`
// over the outlet bed). Where the tailwater is the deeper the floor is held at the bed and
// the toe lies there; given the head the outlet asks, `controlHead`, the jump lies where
// basinJump's momentum balance puts it, up to the top `topLevel` over the outlet bed, and
// at the top as the flow arrives there where it is drowned all the way up. Where the flow
// reaches no such floor supercritically, a jump faded out on the bed (both depths
// critical) stands in, so that the outlet still moves.
BasinJump levelJump(double Q, double B, double Zb, double topHead, double tailwaterDepth,
                    std::optional<double> controlHead, double topLevel);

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
// `topLevel`: the top of the drop (the end of the chute) over the outlet bed, up to which
// the jump may form; by default the level of the flow DropStartDepth and DropStartVelocity
// describe.
std::optional<double> solveBasinJump(DesignState& state, float B, float Zb, float EnergyDifference,
                                     const JumpRules& rules, std::optional<double> topLevel = std::nullopt);

// The jump in the basin of `structure`, its width and side slope as the structure keeps
// them (StructureDescription), with its rules: the chute's tolerance of 0.001, the
// inclined drop's of 0.0001 and its BasinDepth rounded to 0.05 m. The vertical drop's pool
// is sized by its nappe instead; asked, it takes the inclined drop's rules.
std::optional<double> solveStructureJump(DesignState& state, float EnergyDifference, Structure structure,
                                         std::optional<double> topLevel = std::nullopt);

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
std::optional<double> solveJumpInBasin(DesignState& state, float EnergyDifference, Structure structure,
                                       std::optional<double> topLevel = std::nullopt);

} // namespace torlena
