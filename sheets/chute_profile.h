#pragma once
// Water-surface profile of one chute reach: the standard-step energy method with
// Manning friction in 100 equal steps, the depth of each step by Newton's method.
#include "app/design_state.h"

#include <cstdint>
#include <string>

namespace torlena {

// The running station and the last row written while the profile of a chute is
// filled. The calculation sets both to 0 before its first reach; the reaches carry on
// from where the previous one ended.
struct ProfilePosition {
    float ProfileStation = 0;
    std::int16_t ProfileRow = 0;
};

// The flow down a reach cannot stay supercritical: the energy it brings to the end of a
// step is less than the least the discharge needs there.
struct ChuteFlowNotSupercritical {
    float station; // from the chute start, the end of the step that fails
};

// Where that happens (reach 1 to 3, station from the chute start), in words.
std::string chuteFlowNotSupercriticalPlace(int reach, float station);
// What the chute calculation says then: where, and what to change.
std::string chuteFlowNotSupercriticalMessage(int reach, float station);

// Fills the next 100 rows of chute.Profile (station, depth, bed elevation,
// velocity, energy elevation at the end of each step) for a reach from bed elevation
// zStart down to zEnd at slope S, starting at depth y0, with the design's discharge.
// chute.Profile must already be sized by the caller. Returns the depth at the end of
// the reach. Each step keeps to the supercritical branch: where Newton's method does not
// settle on it (it may find the deep root of the step's energy balance, or fail on the
// way), the depth is found by halving brackets instead; a step without a supercritical
// depth throws ChuteFlowNotSupercritical. Failures (a zero slope or area, a row outside
// the table) throw CalcError; rows written before stay.
float profileChuteReach(float discharge, ChuteState& chute, ProfilePosition& position, double y0, double b, double z,
                        double n, double S, double zStart, double zEnd);

// The same reach followed for another discharge Q, writing no row: the depth at its end.
// The position's station and row move on as they do for the design's profile, so that a
// step without a supercritical depth is placed from the chute start.
float chuteReachEndDepth(double Q, ProfilePosition& position, double y0, double b, double z, double n, double S,
                         double zStart, double zEnd);

} // namespace torlena
