#pragma once
// The vertical drop's world frame: break abscissae and bed lines, measured from the drop
// wall (x = 0, the downstream end of the control section, growing downstream; y the
// elevation), and the nappe's horizontal reaches. The water body, the aeration-pipe
// circle, the labels and the CAD export all take them from here; the export adds
// profile.StartStation itself.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

#include <optional>

namespace torlena::drops {

struct VerticalDropGeometry {
    // Design values, read once, in double precision.
    double Ed = 0;  // profile.DropStartElevation, bed at the crest
    double Eb = 0;  // basin.FloorElevation
    double Eo = 0;  // profile.OutletElevation
    double S = 0;   // upstream.BedSlope
    double Sd = 0;  // downstream.BedSlope
    double Lc = 0;  // control.Length
    double Lti = 0; // transitions.InletLength
    double Lto = 0; // transitions.OutletLength
    double Z2 = 0;  // profile.ExitRampSlope
    double SL = 0;  // profile.StructureLength, drop wall to the foot of the exit ramp
    double LB = 0;  // basin.Length
    double h = 0;   // basin.Depth

    // Break abscissae.
    double InletStartX = 0;
    double ControlStartX = 0;
    double BasinEndX = 0;
    double ExitRampTopX = 0;
    double OutletEndX = 0;

    // The upstream bed, one line through the crest (no rise at the control section).
    double UpstreamBedY(double x) const { return Ed - S * x; }
    // The outlet transition and downstream canal bed.
    double DownstreamBedY(double x) const { return Eo - Sd * (x - ExitRampTopX); }
    // Ends of the drawn canals, 5 m beyond the transitions.
    double UpstreamEndX() const { return InletStartX - 5; }
    double DownstreamEndX() const { return OutletEndX + 5; }
};

VerticalDropGeometry verticalDropGeometry(const DesignState& state);

// The nappe's horizontal reaches from the drop wall: Lu of its upper surface (toe less
// y1), Lj the toe of the jump, Lp where its lower surface comes down to the pool. When
// the crest is not above the pool surface (Ed − Eb ≤ Yp, compared in single precision)
// Lp is 0.1. A fall or a pool root that is negative fails.
struct NappeReaches {
    double Lu = 0;
    double Lj = 0;
    double Lp = 0;
};
NappeReaches nappeReaches(const DesignState& state);

// The symbol of the aeration pipes (ventilation pipes, none with the contraction): a circle under the
// nappe a third of the way to where it meets the pool, halfway between the pool surface
// and the crest. The drawing holds its radius in single precision, the export in double.
inline constexpr double kAerationPipeRadius = 0.075;
std::optional<WorldPoint> aerationPipeCentre(const DesignState& state);

// The approach profile's row count; a profile without rows fails.
int approachRows(const VerticalDropState& drop);
// The depth of its last row, the upstream end of the drawn canal.
double approachEndDepth(const VerticalDropState& drop);

} // namespace torlena::drops
