/*
 * Reads the design into the inclined drop's double-precision frame and evaluates its sill toe and
 * crest circle. inclinedDropGeometry copies the values, then places the control and inlet upstream
 * of the crest and takes the basin chain from basinStations.
 */
#include "drawing/drops/inclined_drop_geometry.h"

#include "drawing/frame/station_chain.h"

#include <cmath>

namespace torlena::drops {

InclinedDropGeometry inclinedDropGeometry(const DesignState& s)
{
    InclinedDropGeometry g;
    g.E0 = s.profile.DropStartElevation;
    g.rise = s.control.Rise;
    g.So = s.upstream.BedSlope;
    g.Sd = s.downstream.BedSlope;
    g.sill = s.profile.SillFaceSlope;
    g.Lc = s.control.Length;
    g.Lti = s.transitions.InletLength;
    g.Lto = s.transitions.OutletLength;
    g.L0 = s.profile.CurveHorizontalLength;
    g.L0inner = s.profile.CurveInnerHorizontalLength;
    g.Er = s.profile.RampTopElevation;
    g.Eb = s.basin.FloorElevation;
    g.Eo = s.profile.OutletElevation;
    g.Z1 = s.profile.EntryRampSlope;
    g.Z2 = s.profile.ExitRampSlope;
    g.LB = s.basin.Length;
    g.R = s.profile.CurveRadius;
    g.theta = s.upstream.BedAngle;

    // The control section ends at the crest, so with Lc = 2 and Lti = 4 it starts at −2 and the
    // inlet at −6.
    g.ControlStartX = -g.Lc;
    g.InletStartX = g.ControlStartX - g.Lti;
    g.CrestEndX = g.L0;
    const BasinStations<double> x = basinStations(s, g.CrestEndX);
    // Each station goes through finite before it is stored.
    g.BasinStartX = finite(x.basinStart);
    g.BasinEndX = finite(x.basinEnd);
    g.ExitRampTopX = finite(x.exitRampTop);
    g.OutletEndX = finite(x.outletEnd);
    return g;
}

double InclinedDropGeometry::SillToeX() const
{
    // The face leaves the control floor at −Lc (y = E0 + So·Lc) and falls 1/sill per unit run
    // upstream. Equating it with E0 − rise − So·x gives this quotient: with So = 0, rise = 0.3, Lc
    // = 2 and sill = 2 the toe lies at −2.6, rise × sill upstream of the control start.
    const double inverse = cdiv(1.0, sill);
    return -cdiv(So * Lc + rise + cdiv(Lc, sill), inverse + So);
}

double InclinedDropGeometry::CrestCurveY(double x, double r) const
{
    // u measures x from the centre's abscissa. With r = R at x = 0, the root is R·cosθ and y
    // returns E0, so the circle passes through the crest.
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
    // The same centre that CrestCurveY and CrestUndersideY use, R from the crest along the angle
    // θ.
    return {-R * std::sin(theta), E0 - R * std::cos(theta)};
}

} // namespace torlena::drops
