#pragma once
// The chute's break points and bed line in drawing coordinates: x in metres from the
// control section (never including profile.StartStation), y the elevation. Every chute layer,
// the basin appurtenances (BasinStartX) and the CAD export take them from here,
// computed afresh from the design state each time.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena {

struct ChuteBreakPoints {
    int reachCount = 0;          // chute.ReachCount as stored
    WorldPoint canalStart;       // upstream end of the drawn upstream canal (InletStartX − 5)
    WorldPoint inletStart;       // InletStartX
    WorldPoint controlSection;   // x = 0, the chute start
    WorldPoint reach2Start;      // Reach2StartX (used with 2 or 3 reaches)
    WorldPoint reach3Start;      // Reach3StartX (used with 3 reaches)
    WorldPoint trajectoryStart;  // P.C., TrajectoryStartX
    WorldPoint tangentPoint;     // P.T., TangentPointX, at profile.RampTopElevation
    WorldPoint basinStart;       // BasinStartX, foot of the entry ramp
    WorldPoint basinEnd;         // BasinEndX, foot of the exit ramp
    WorldPoint exitRampEnd;      // ExitRampEndX, top of the exit ramp
    WorldPoint outletEnd;        // OutletEndX, end of the outlet transition
    WorldPoint canalEnd;         // downstream end of the drawn downstream canal (OutletEndX + 5)

    // The bed-line coefficients the layers need between the break points.
    double upstreamBedSlope = 0;
    double downstreamBedSlope = 0;
    double trajectoryA = 0;
    double trajectoryB = 0;
    double reachLength1 = 0;
    double reachLength2 = 0;
    double reachLength3 = 0;

    double InletStartX() const { return inletStart.x; }
    double Reach2StartX() const { return reach2Start.x; }
    double Reach3StartX() const { return reach3Start.x; }
    double TrajectoryStartX() const { return trajectoryStart.x; }
    double TangentPointX() const { return tangentPoint.x; }
    double BasinStartX() const { return basinStart.x; }
    double BasinEndX() const { return basinEnd.x; }
    double ExitRampEndX() const { return exitRampEnd.x; }
    double OutletEndX() const { return outletEnd.x; }

    // Bed of the upstream canal and the inlet transition (x at most 0): E0 − Su·x.
    double upstreamBedY(double x) const;
    // Bed of the trajectory at the distance t past P.C.: Ep + B·t + A·t².
    double trajectoryBedY(double t) const;
    // Bed of the outlet transition and the downstream canal: Eo − Sd·(x − ExitRampEndX).
    double outletBedY(double x) const;
    // Bed of chute reach `reach` (1 to 3) at x, interpolated between the reach's ends; the
    // last reach ends at P.C. A reach of length 0 fails.
    double reachBedY(int reach, double x) const;
};

ChuteBreakPoints chuteBreakPoints(const DesignState& s);

// The break points marked in the section, upstream to downstream: InletStartX, the
// control section, the reach starts of the stored reach count (none for a count other
// than 2 or 3), P.C., P.T., the basin's start and end, the top of the exit ramp and the
// end of the outlet transition: 8, 9 or 10 points.
std::vector<WorldPoint> chuteMarkedBreakPoints(const ChuteBreakPoints& bp);

// breakPointMarks: one break-point mark on each of those points, filled with the picture's fill.
LayerElements chuteMarksLayer(const DesignState& s);

} // namespace torlena
