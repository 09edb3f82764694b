#pragma once
// The hydraulic jump in a basin below a drop, in double precision: the basin method's
// pair of depths by the energy and momentum balances with the submergence factor, the
// jump on a given floor, where the jump of a basin stands and what it is, and the jump
// that leaves the basin water at the downstream canal's level.
#include "hydraulics/hydraulics.h"

#include <optional>

namespace torlena {

// The basin's section carrying the discharge. A basin of no width carries nothing, and
// fails as a division by zero would.
FlowSection basinSection(double Q, double B, double Zb);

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

// Whether a basin holds a jump, and which, decided in double precision. The momentum
// balance says whether one forms, level by level up from the floor: at a level h over the
// outlet bed the tailwater stands at the basin section's subcritical depth with the head
// the outlet asks (`controlHead`, outletControlHead) measured from h, and the flow arrives
// with its supercritical depth from the top's head less h (its velocity head counted 1.1
// times, the method's loss). A jump forms where the tailwater is no deeper than the
// arriving flow's sequent depth at some level up to the top `topLevel` (where the flow
// passes critical: the control floor, the end of the chute); where it is deeper at every
// level, the jump is drowned and there is none.
//
// The jump is always that of the flow arriving on the floor that is built. The method's
// jump (methodJump with the submergence k) builds its floor where the submerged sequent
// energy meets the outlet's: there the tailwater is the submergence k over the sequent
// depth. A floor that would lie above the outlet bed is built at the bed instead, and the
// jump is that of the flow arriving on the bed, which is where the method's floor left it
// as that floor reached the bed: the jump moves without a break with the outlet, the
// widths and k, up to where it drowns. k so changes the verdict only through the floor it
// builds.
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

// The tailwater over a level `h` above the outlet bed: the basin section's subcritical
// depth with the head the outlet asks (`controlHead`) less h; the basin's critical depth
// where that head is no more than its critical energy (no deeper water stands there).
double tailwaterDepth(const FlowSection& basin, double controlHead, double h);

// Where the flow arriving down to a floor held at the outlet bed would jump freely: the
// lowest level from the bed up to `topLevel` at which the momentum balance holds a jump
// (as basinJump judges it; `topHead` the top's energy head over the outlet bed), and the
// toe depth and Froude number there. None where the jump is drowned all the way up.
struct FreeJump {
    double level; // over the outlet bed
    double y1;
    double froude;
};
std::optional<FreeJump> freeJumpOnHeldFloor(double Q, double B, double Zb, double topHead, double controlHead,
                                            double topLevel);

// The jump that leaves the basin water level at the downstream canal's, which the outlet
// iteration of the supercritical mode settles on: the floor y2 − yd below the outlet bed
// (yd the tailwater depth), the toe with the energy of the top over that floor (`topHead`
// over the outlet bed). Where the tailwater is the deeper the floor is held at the bed and
// the toe is the flow arriving there. Where the flow reaches no such floor
// supercritically, a jump faded out on the bed (both depths critical) stands in, so that
// the outlet still moves.
BasinJump levelJump(double Q, double B, double Zb, double topHead, double tailwaterDepth);

} // namespace torlena
