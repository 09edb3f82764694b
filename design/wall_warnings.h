#pragma once
// What a completed chute or inclined drop says about water its walls do not hold: the
// design's values stay as computed, and each condition becomes one message that tells
// where, by how much and what to change, so that the user never takes an overtopped
// wall for a sound one.
#include "app/design_state.h"

#include <optional>
#include <string>

namespace torlena {

// The parameter window whose freeboards the messages ask to raise.
extern const char* const kFreeboardWindowCaption; // "Bordo Libre - Transición- Tanque Amortiguador"

// The subcritical depth of a trapezoidal canal (bottom width b, side slope z) carrying Q
// with specific energy E, above the depth `from` (a subcritical depth of less energy),
// by halving a bracket.
double subcriticalDepthAtEnergy(double Q, double b, double z, double E, double from);
// The specific energy of critical flow in a trapezoidal section, in double precision.
double criticalEnergy(double Q, double b, double z);

// The chute's control section needs the energy `controlEnergy` (critical flow in the chute
// section) where the subcritical canal brings only `canalEnergy`; the floor got no rise for
// the `missingRise` (> 0) metres. The canal must then rise at the inlet: how high, above
// or below its wall, and what to change (a chute wide enough, or the control floor
// lowered by the missing rise).
std::string chuteInletMessage(const DesignState& state, double canalEnergy, double controlEnergy,
                              double missingRise);

// Beyond the 5-m taper at its start the chute's wall stands ChuteWallHeight above the bed
// along every reach. The worst point of the profile (ChuteProfile and the end of the
// chute) where the depth or, at the same point or another, the air-entrained depth stands
// above it; nothing when both stay below.
std::optional<std::string> chuteWallMessage(const DesignState& state);

// The basin's design water (1 + k)·y2 (SubmergenceFactor, JumpDepth2) above
// BasinWallHeight.
std::optional<std::string> basinWallMessage(const DesignState& state);

// The inclined drop's ramp wall (ChuteWallHeight, sized from the mean of the depths at the
// top of the drop and at the toe) below the depth at the top of the drop.
std::optional<std::string> rampWallMessage(const DesignState& state);

} // namespace torlena
