#pragma once
// The texts of the inclined-drop window's boxes, as typed. The window fills
// this from its widgets; the calculation, the live preview and the design file work
// on it, never on widgets.
#include <string>

namespace torlena {

struct InclinedDropBoxes {
    std::string dropStartElevation;        // elevation at the start of the drop
    std::string submergencePercent = "10"; // submergence k (%)
    std::string outletElevation;           // outlet elevation
    std::string discharge;                 // discharge
    std::string upstreamBottomWidth;       // upstream canal: bottom width
    std::string upstreamSideSlope;         //   side slope
    std::string upstreamRoughness;         //   Manning's n
    std::string upstreamBedSlope;          //   bed slope
    std::string downstreamBottomWidth;     // downstream canal: bottom width
    std::string downstreamSideSlope;       //   side slope
    std::string downstreamRoughness;       //   Manning's n
    std::string downstreamBedSlope;        //   bed slope
    std::string entryRampSlope = "2";      // entry ramp slope Z1
    std::string exitRampSlope = "1.5";     // exit ramp slope Z2
    std::string basinWidth;                // basin width
    std::string basinSideSlope;            // basin side slope
    std::string startStation;              // start station
};

} // namespace torlena
