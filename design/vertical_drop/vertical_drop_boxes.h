#pragma once
// The texts of the vertical-drop window's boxes, as typed, and the basin
// option shown. The window fills this from its widgets; the calculation, the live
// preview and the design file work on it, never on widgets.
#include "basins/basin_type.h"

#include <string>

namespace torlena {

struct VerticalDropBoxes {
    std::string dropStartElevation;    // elevation at the start of the drop
    std::string outletElevation;       // outlet elevation
    std::string discharge;             // discharge
    std::string upstreamBottomWidth;   // upstream canal: bottom width
    std::string upstreamSideSlope;     //   side slope
    std::string upstreamRoughness;     //   Manning's n
    std::string upstreamBedSlope;      //   bed slope
    std::string downstreamBottomWidth; // downstream canal: bottom width
    std::string downstreamSideSlope;   //   side slope
    std::string downstreamRoughness;   //   Manning's n
    std::string downstreamBedSlope;    //   bed slope
    std::string exitRampSlope = "0";   // exit ramp slope Z2
    std::string basinWidth;            // pool width
    std::string startStation;          // start station
    // Basin option shown: the plain pool without obstacles or the pool with floor blocks
    // and an end sill.
    PoolBasin pool = PoolBasin::Plain;
};

} // namespace torlena
