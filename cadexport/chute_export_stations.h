#pragma once
// The chute's break points at their stations: the drawing's break points with
// profile.StartStation added, for the export's texts and dimensions.
#include "drawing/chute/chute_break_points.h"

namespace torlena {

struct ChuteExportStations {
    double inletStart;      // start of the inlet transition
    double controlSection;  // the chute start, profile.StartStation
    double reach2Start;
    double reach3Start;
    double trajectoryStart; // P.C.
    double tangentPoint;    // P.T., top of the entry ramp
    double basinStart;      // foot of the entry ramp
    double basinEnd;        // foot of the exit ramp
    double exitRampEnd;     // top of the exit ramp, start of the outlet transition
    double outletEnd;       // end of the outlet transition
};

inline ChuteExportStations chuteExportStations(const ChuteBreakPoints& bp, float startStation)
{
    const double x0 = startStation;
    return {x0 + bp.InletStartX(),   x0,
            x0 + bp.Reach2StartX(),  x0 + bp.Reach3StartX(),
            x0 + bp.TrajectoryStartX(), x0 + bp.TangentPointX(),
            x0 + bp.BasinStartX(),   x0 + bp.BasinEndX(),
            x0 + bp.ExitRampEndX(),  x0 + bp.OutletEndX()};
}

} // namespace torlena
