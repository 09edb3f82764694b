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
#include "hydraulics/basin_jump.h"

#include <optional>

namespace torlena {

// What differs between the chute's and the inclined drop's solver.
struct JumpRules {
    double tolerance;     // stop when both depths change by less than this (m)
    bool roundBasinDepth; // basin.Depth to 0.05 m (the floor keeps its value)
};
constexpr JumpRules kChuteJumpRules{0.001, false};
constexpr JumpRules kInclinedDropJumpRules{0.0001, true};

// Start values of the jump solver for a basin `B` wide: the toe depth from the lossless
// energy at the top of the drop, which lies `fall` metres above the outlet bed
// (jump.Depth1), and the sequent depth of a rectangular basin (jump.Depth2), for the
// discharge Q and the flow at the top of the drop (control.DropStartDepth and
// control.DropStartVelocity). Where the closed form of the toe depth
// cannot be formed, the same depth is bracketed, and where that energy cannot carry the
// flow supercritically at all, half the critical depth stands in; a basin without
// bottom width gets 0 for both. The solver finds the jump from its energy balance
// whatever it starts from.
void startJumpDepths(JumpState& jump, float Q, const ControlSectionState& control, double fall, float B);

// The downstream canal at normal depth (NormalDepth) and its velocity (Velocity) for the
// discharge Q: the tailwater every basin's jump is measured against. A depth already
// solved for that discharge is taken as it is.
void downstreamNormalFlow(DownstreamCanalState& canal, float Q, std::optional<float> solvedDepth = std::nullopt);

// EnergyDifference: the outlet energy level minus the energy level at the top of the
// drop, `fall` metres above the outlet bed (control.DropStartDepth, control.DropStartVelocity,
// downstream.NormalDepth, downstream.Velocity).
float jumpEnergyDifference(const ControlSectionState& control, const DownstreamCanalState& downstream, double fall);

// The energy head over the outlet bed that the flow must bring to pass into the
// downstream canal: its normal flow's where that flow is subcritical, its critical flow's
// where the canal runs supercritical, for the discharge Q.
double outletControlHead(float Q, const DownstreamCanalState& downstream);

// The jump in a basin of bottom width B and side slope Zb, with the solver `rules`.
// Reads Discharge, jump.SubmergenceFactor, the start values jump.Depth1 and jump.Depth2,
// profile.OutletElevation, downstream.NormalDepth and downstream.Velocity; `EnergyDifference` is
// the calling window's outlet energy level minus the energy level at the top of the drop.
// None, with nothing written, when basinJump has no jump. Otherwise, where the floor is
// the method's own, Newton runs from the start values and its pair is taken when it
// lands on the method's (both depths positive, y2 at least kJumpMargin above y1, within
// a few tolerances of the bracketed pair); otherwise it runs again from the method's pair
// and, failing there too, that pair is taken as it is. A held floor takes basinJump's
// pair. Writes jump.Depth1, jump.Depth2 and, from those very depths, jump.Velocity1,
// jump.Velocity2, jump.ToeTopWidth and jump.SequentTopWidth (the jump's top widths),
// jump.Froude1, basin.FloorElevation and basin.Depth, and returns the floor's depth below
// the outlet bed before any rounding. A basin without width throws CalcError.
// `topLevel`: the top of the drop (the end of the chute) over the outlet bed, up to which
// the jump may form; by default the level of the flow control.DropStartDepth and control.DropStartVelocity
// describe. It reads and writes five parts of the state, so it takes the whole.
std::optional<double> solveBasinJump(DesignState& state, float B, float Zb, float EnergyDifference,
                                     const JumpRules& rules, std::optional<double> topLevel = std::nullopt);

// The jump in the basin of `structure`, its width and side slope as the structure keeps
// them (StructureDescription), with its rules: the chute's tolerance of 0.001, the
// inclined drop's of 0.0001 and its basin.Depth rounded to 0.05 m. The vertical drop's pool
// is sized by its nappe instead; asked, it takes the inclined drop's rules. The whole
// state, for solveBasinJump.
std::optional<double> solveStructureJump(DesignState& state, float EnergyDifference, Structure structure,
                                         std::optional<double> topLevel = std::nullopt);

// The energy head of the flow at the top of the drop (control.DropStartDepth,
// control.DropStartVelocity) over the outlet bed, the top lying `fall` above that bed.
double topEnergyHead(const ControlSectionState& control, double fall);

// A jump on a floor held at the outlet bed (basin.FloorElevation at profile.OutletElevation)
// under more water than the design counts on: the tailwater over that floor
// (tailwaterDepth, with the head the outlet asks) above (1 + k)·y2, with the typed k
// (jump.SubmergenceFactor) and the jump shown (jump.Depth2). The jump shown stays that of
// the flow arriving on the floor; this says how drowned it is. None on any other floor
// or with less water. The basin's section is the structure's (StructureDescription).
struct DrownedJump {
    double tailwater;   // over the floor, m
    double submergence; // the tailwater over y2, less 1: what the tailwater really gives
};
std::optional<DrownedJump> drownedHeldJump(float discharge, const JumpState& jump, const BasinState& basin,
                                           const DownstreamCanalState& downstream, const ProfileState& profile,
                                           Structure structure);

// Where the flow arriving down to the held floor would jump freely, the top `fall` above
// the outlet bed (freeJumpOnHeldFloor); none where it is drowned all the way up.
std::optional<FreeJump> freeJumpOverHeldFloor(float discharge, const ControlSectionState& control,
                                              const BasinState& basin, const DownstreamCanalState& downstream,
                                              Structure structure, double fall);

// Writes the jump `level` into `jump` and `basin` as the inclined drop's solver would
// (depths, velocities, top widths, Froude number, floor and basin.Depth) without solving
// anything.
void takeInclinedDropJump(float discharge, const DownstreamCanalState& downstream, const ProfileState& profile,
                          JumpState& jump, BasinState& basin, const BasinJump& level);

// What a design without a hydraulic jump in its basin is told begins with this; the
// changes that make one form, each with its value, follow (design/frame/jump_remedies.h).
extern const char* const kNoJumpPrefix;

// Sequent depth less toe depth below which a pair of depths is rounding noise, not a
// jump (m).
constexpr double kJumpMargin = 0.01;

// Whether the depths and Froude number in `state` are a hydraulic jump: both depths
// positive and finite, the sequent depth at least kJumpMargin above the entering one, the
// entering flow supercritical, and a finite basin depth not below 0.
bool jumpFormsInBasin(const JumpState& jump, const BasinState& basin);

// The structure's solver, then the check of the jump it found. Returns the floor's depth
// below the outlet bed, or nothing when the design has no hydraulic jump. The whole
// state, for solveBasinJump.
std::optional<double> solveJumpInBasin(DesignState& state, float EnergyDifference, Structure structure,
                                       std::optional<double> topLevel = std::nullopt);

} // namespace torlena
