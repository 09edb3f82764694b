#include "drawing/drops/inclined_drop_geometry.h"

#include "drawing/frame/station_chain.h"

#include <cmath>

namespace torlena::drops {

InclinedDropGeometry inclinedDropGeometry(const DesignState& s)
{
    InclinedDropGeometry g;
    g.E0 = s.DropStartElevation;
    g.rise = s.ControlSectionRise;
    g.So = s.UpstreamBedSlope;
    g.Sd = s.DownstreamBedSlope;
    g.sill = s.SillFaceSlope;
    g.Lc = s.ControlSectionLength;
    g.Lti = s.InletTransitionLength;
    g.Lto = s.OutletTransitionLength;
    g.L0 = s.CurveHorizontalLength;
    g.L0inner = s.CurveInnerHorizontalLength;
    g.Er = s.RampTopElevation;
    g.Eb = s.BasinFloorElevation;
    g.Eo = s.OutletElevation;
    g.Z1 = s.EntryRampSlope;
    g.Z2 = s.ExitRampSlope;
    g.LB = s.BasinLength;
    g.R = s.CurveRadius;
    g.theta = s.UpstreamBedAngle;

    g.ControlStartX = -g.Lc;
    g.InletStartX = g.ControlStartX - g.Lti;
    g.CrestEndX = g.L0;
    const BasinStations<double> x = basinStations(s, g.CrestEndX);
    g.BasinStartX = finite(x.basinStart);
    g.BasinEndX = finite(x.basinEnd);
    g.ExitRampTopX = finite(x.exitRampTop);
    g.OutletEndX = finite(x.outletEnd);
    return g;
}

double InclinedDropGeometry::SillToeX() const
{
    const double inverse = cdiv(1.0, sill);
    return -cdiv(So * Lc + rise + cdiv(Lc, sill), inverse + So);
}

double InclinedDropGeometry::CrestCurveY(double x, double r) const
{
    const double u = x + R * std::sin(theta);
    return E0 - R * std::cos(theta) + csqrt(r * r - u * u);
}

double InclinedDropGeometry::CrestUndersideY(double x) const
{
    const double r = R - 0.15;
    const double u = x + R * std::sin(theta);
    const double square = r * r - u * u;
    return E0 - R * std::cos(theta) + (square < 0 ? 0.0 : std::sqrt(square));
}

WorldPoint InclinedDropGeometry::CrestCentre() const
{
    return {-R * std::sin(theta), E0 - R * std::cos(theta)};
}

} // namespace torlena::drops
