#pragma once
// The texts of the chute window's boxes, as typed. The window fills this
// from its widgets; the calculation and the design file work on it, never on widgets.
#include <string>

namespace torlena {

struct ChuteBoxes {
    std::string chuteStartElevation;       // start elevation of the chute
    std::string trajectoryStartElevation;  // start elevation of the trajectory
    std::string reach2StartElevation;      // start elevation of reach 2
    std::string outletElevation;           // outlet elevation
    std::string discharge;                 // discharge
    std::string upstreamBottomWidth;       // upstream canal: bottom width
    std::string upstreamSideSlope;         //   side slope
    std::string upstreamRoughness;         //   Manning's n
    std::string upstreamBedSlope;          //   bed slope
    std::string chuteBottomWidth;          // chute channel: bottom width
    std::string chuteSideSlope;            //   side slope
    std::string chuteRoughness;            //   Manning's n
    std::string slopeReach1;               //   slope of reach 1
    std::string slopeReach3;               //   slope of reach 3
    std::string slopeReach2;               //   slope of reach 2
    std::string downstreamBottomWidth;     // downstream canal: bottom width
    std::string reachCount = "1";          //   number of reaches
    std::string downstreamSideSlope;       //   side slope
    std::string downstreamRoughness;       //   Manning's n
    std::string downstreamBedSlope;        //   bed slope
    std::string entryRampSlope = "2";      // entry ramp slope Z1
    std::string exitRampSlope = "1.5";     // exit ramp slope Z2
    std::string basinWidth;                // basin width
    std::string basinSideSlope;            // basin side slope
    std::string startStation;              // start station
    std::string submergencePercent = "10"; // submergence k (%)
    std::string reach3StartElevation;      // start elevation of reach 3
};

} // namespace torlena
