#pragma once
// The jet at the end of the chute: the hydraulic jump it forms in the stilling basin,
// the basin width against the spread of the jet, and the jet's parabolic trajectory.
//
// The trajectory starts at P.C., the end of the last reach (station profile.StructureLength,
// elevation profile.DropStartElevation); x is the horizontal distance from P.C. and the jet
// surface follows y = a·x² + b·x, y measured upwards from profile.DropStartElevation. The basin
// entry ramp falls 1 vertical per Z1 horizontal; P.T. is where the jet is tangent to it.
#include "app/design_state.h"
#include "app/messages.h"

#include <optional>
#include <string>

namespace torlena {

extern const char* const kBasinWidthMessage;      // "Ancho de poza debe ser menor de: "
extern const char* const kEntryRampSlopeMessage;  // "El Talud(Z) de la rampa de ingreso a la poza debe ser >="
extern const char* const kRampNotSteeperMessage;  // the ramp does not fall faster than the last reach
// With kEntryRampSlopeMessage, the least slope, this, the limit of the last reach and
// kRampLimitsChange: no ramp slope lies between the two limits.
extern const char* const kRampLimitsMessage;
extern const char* const kRampLimitsChange;

// The widest basin the jet spreads into: b + 2·Z1·h·√(1 + 1/Z1²) / (3·F), with b the
// chute bottom width, h the fall from P.C. to the basin floor and F the Froude number
// at P.C.
double maxBasinWidth(double chuteBottomWidth, double Z1, double fall, double froude);
// x of P.T.: where the jet's slope 2·a·x + b equals the ramp's −1/Z1.
double tangentPointX(double a, double b, double Z1);
// x where the jet reaches a floor `fall` metres below P.C.
double floorReachX(double a, double b, double fall);
// The least ramp slope Z1 whose P.T. lies no farther from P.C. than xF.
double leastEntryRampSlope(double a, double b, double xF);

// The slope an entry ramp steeper than `Zmin` is corrected to: at or above the least slope
// and steeper than the last reach (Z·S below 1, as stored in single precision); nothing
// when no such slope exists, to a millionth.
std::optional<double> correctedEntryRampSlope(double Zmin, float S);

// The ramp slopes the two stops name, to three decimals: the least slope not below
// `Zmin` (as stored in single precision), and the least slope that is not steeper than
// the last reach (slope S), so that every slope below it is.
double leastSlopeText(double Zmin);
double leastSlopeNotSteeperThan(float S);

// The stop of a ramp that has no slope between both limits; `outletRemedy` ends it (what
// to type in "Elev. Salida(m)"), or the general advice when there is none.
std::string rampLimitsMessage(double Zmin, float S, const std::optional<std::string>& outletRemedy);

// The top of the chute's drop, where the trajectory starts, above the outlet bed: the
// fall from which the jump's energy balances measure their heads.
double chuteJumpFall(const ProfileState& profile);

// Start values of the jump: the toe depth from the energy at the end of the chute
// (jump.Depth1) and the sequent depth of a rectangular basin (jump.Depth2).
void startChuteJump(JumpState& jump, float discharge, const ControlSectionState& control, const ProfileState& profile,
                    const BasinState& basin);

// The spread of the jet (maxBasinWidth, with the entry-ramp slope as read) where
// basin.ChuteWidth is not narrower than it; none where the basin is narrower.
std::optional<double> chuteBasinWidthLimit(const ChuteState& chute, const ControlSectionState& control,
                                           const ProfileState& profile, const BasinState& basin);

// Basin-width check: tells the user when chuteBasinWidthLimit has a limit; the
// calculation goes on.
void checkChuteBasinWidth(const ChuteState& chute, const ControlSectionState& control, const ProfileState& profile,
                          const BasinState& basin, Messages& messages);

// What the trajectory leaves for the window.
struct ChuteTrajectoryOutcome {
    bool stopped = false;                               // the ramp does not fall faster than the last reach
    std::optional<std::string> correctedEntryRampSlope; // the corrected entry-ramp slope, when corrected
    // Stopped because no slope lies between the least slope the jet allows (this) and the
    // last reach's: told by the caller, with rampLimitsMessage.
    std::optional<double> noSlopeAbove;
};

// profile.TrajectoryCoefA, profile.TrajectoryCoefB, P.T. (profile.CurveHorizontalLength, profile.RampTopElevation) and
// the entry-ramp check: a ramp too flat for P.T. to lie before the point where the jet
// reaches the basin floor is raised to a slope inside both limits (correctedEntryRampSlope),
// with a message, and P.T. is recomputed; where none exists, the calculation stops
// (noSlopeAbove) for its caller to say so. A ramp that is not steeper than the last reach
// (Z1·S >= 1) would put P.T. at or behind P.C.: the user is told and the calculation
// stops there.
ChuteTrajectoryOutcome chuteTrajectory(const ChuteState& chute, const ControlSectionState& control,
                                       const BasinState& basin, ProfileState& profile, Messages& messages);

} // namespace torlena
