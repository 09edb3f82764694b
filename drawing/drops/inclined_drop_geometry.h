#pragma once
// The inclined drop's world frame: break abscissae, bed lines and the crest circle,
// measured from the crest (x = 0, the downstream end of the control section, growing
// downstream; y the elevation). Every inclined-drop layer, the basin appurtenances and
// the CAD export take their abscissae from here; the export adds profile.StartStation itself.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena::drops {

struct InclinedDropGeometry {
    // Design values, read once, in double precision.
    double E0 = 0;    // profile.DropStartElevation, bed at the crest
    double rise = 0;  // control.Rise
    double So = 0;    // upstream.BedSlope
    double Sd = 0;    // downstream.BedSlope
    double sill = 0;  // profile.SillFaceSlope, horizontal per vertical
    double Lc = 0;    // control.Length
    double Lti = 0;   // transitions.InletLength
    double Lto = 0;   // transitions.OutletLength
    double L0 = 0;    // profile.CurveHorizontalLength
    double L0inner = 0; // profile.CurveInnerHorizontalLength
    double Er = 0;    // profile.RampTopElevation
    double Eb = 0;    // basin.FloorElevation
    double Eo = 0;    // profile.OutletElevation
    double Z1 = 0;    // profile.EntryRampSlope
    double Z2 = 0;    // profile.ExitRampSlope
    double LB = 0;    // basin.Length
    double R = 0;     // profile.CurveRadius
    double theta = 0; // upstream.BedAngle, radians

    // Break abscissae.
    double InletStartX = 0;
    double ControlStartX = 0;
    double CrestEndX = 0;
    double BasinStartX = 0;
    double BasinEndX = 0;
    double ExitRampTopX = 0;
    double OutletEndX = 0;

    // Upstream canal and inlet transition bed.
    double UpstreamBedY(double x) const { return E0 - rise - So * x; }
    // Control-section floor, `rise` above the canal bed line.
    double ControlFloorY(double x) const { return E0 - So * x; }
    // Outlet transition and downstream canal bed.
    double DownstreamBedY(double x) const { return Eo - Sd * (x - ExitRampTopX); }
    // Where the sill face (1 up per `sill` downstream, ending at the sill top) meets the
    // canal bed line. Fails for a sill slope of 0 or a face parallel to the bed.
    double SillToeX() const;
    // The crest circle of radius r about the crest centre; fails where the root is negative.
    double CrestCurveY(double x, double r) const;
    // The underside of the crest curve (radius R − 0.15): where its root is negative the
    // sample lies level with the centre, so the smallest radius still closes the body.
    double CrestUndersideY(double x) const;
    WorldPoint CrestCentre() const;
};

InclinedDropGeometry inclinedDropGeometry(const DesignState& state);

} // namespace torlena::drops
