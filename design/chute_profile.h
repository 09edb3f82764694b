#pragma once
// Water-surface profile of one chute reach: the standard-step energy method with
// Manning friction in 100 equal steps, the depth of each step by Newton's method.
#include "app/design_state.h"

#include <cstdint>

namespace torlena {

// The running station and the last row written while the profile of a chute is
// filled. The calculation sets both to 0 before its first reach; the reaches carry on
// from where the previous one ended.
struct ProfilePosition {
    float ProfileStation = 0;
    std::int16_t ProfileRow = 0;
};

// YO: fills the next 100 rows of ChuteProfile (station, depth, bed elevation,
// velocity, energy elevation at the end of each step) for a reach from bed elevation
// zStart down to zEnd at slope S, starting at depth y0, with the discharge Discharge.
// ChuteProfile must already be sized by the caller. Returns the depth at the end of
// the reach. Failures (a zero slope or area, a row outside the table, a step that does
// not settle within kMaxIterations Newton iterations) throw CalcError; rows written
// before stay.
float YO(DesignState& state, ProfilePosition& position, double y0, double b, double z, double n, double S,
         double zStart, double zEnd);

} // namespace torlena
