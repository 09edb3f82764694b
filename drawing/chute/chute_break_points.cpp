/*
 * Computes the world coordinates of the chute profile's break points from the design state, and
 * the bed height along the pieces between them. chuteBreakPoints runs from a canal stub 5 m before
 * the inlet, through the control section at x = 0, the reaches, the trajectory and its tangent
 * point, to the basin and outlet stations given by basinStations, ending 5 m past the outlet. The
 * bed functions interpolate from those stored points. chuteMarkedBreakPoints picks the points that
 * get marks, and chuteMarksLayer draws one mark at each.
 */
#include "drawing/chute/chute_break_points.h"

#include "drawing/frame/station_chain.h"

namespace torlena {

ChuteBreakPoints chuteBreakPoints(const DesignState& s)
{
    // Double precision from the stored singles.
    const double Lti = s.transitions.InletLength;
    const double Su = s.upstream.BedSlope;
    const double E0 = s.chute.StartElevation;
    const double Ls = s.profile.StructureLength;
    const double Lc = s.profile.CurveHorizontalLength;
    const double Et = s.profile.RampTopElevation;
    const double Eb = s.basin.FloorElevation;
    const double Eo = s.profile.OutletElevation;
    const double Lo = s.transitions.OutletLength;
    const double Sd = s.downstream.BedSlope;

    ChuteBreakPoints bp;
    bp.reachCount = s.chute.ReachCount;
    bp.upstreamBedSlope = Su;
    bp.downstreamBedSlope = Sd;
    bp.trajectoryA = s.profile.TrajectoryCoefA;
    bp.trajectoryB = s.profile.TrajectoryCoefB;
    bp.reachLength1 = s.profile.SegmentLength1;
    bp.reachLength2 = s.profile.SegmentLength2;
    bp.reachLength3 = s.profile.SegmentLength3;

    // The upstream bed rises to the left: with Lti 10 and Su 0.001 the stub starts at x = −15, y =
    // E0 + 0.015.
    bp.canalStart = worldPoint(-(Lti + 5), E0 + (Lti + 5) * Su);
    bp.inletStart = worldPoint(-Lti, E0 + Lti * Su);
    bp.controlSection = worldPoint(0, E0);
    bp.reach2Start = worldPoint(bp.reachLength1, s.chute.Reach2StartElevation);
    bp.reach3Start = worldPoint(bp.reachLength1 + bp.reachLength2, s.chute.Reach3StartElevation);
    bp.trajectoryStart = worldPoint(Ls, s.profile.DropStartElevation);
    bp.tangentPoint = worldPoint(Ls + Lc, Et);
    // The basin and exit-ramp stations are measured on from the tangent point's x.
    const BasinStations<double> x = basinStations(s, bp.tangentPoint.x);
    bp.basinStart = worldPoint(x.basinStart, Eb);
    bp.basinEnd = worldPoint(x.basinEnd, Eb);
    bp.exitRampEnd = worldPoint(x.exitRampTop, Eo);
    // Over the outlet length the bed falls Sd·Lo below Eo.
    bp.outletEnd = worldPoint(x.outletEnd, Eo - Sd * Lo);
    bp.canalEnd = worldPoint(bp.outletEnd.x + 5, Eo - (Lo + 5) * Sd);
    return bp;
}

double ChuteBreakPoints::upstreamBedY(double x) const
{
    // x is measured from the control section, so negative x gives a higher bed.
    return finite(controlSection.y - upstreamBedSlope * x);
}

double ChuteBreakPoints::trajectoryBedY(double t) const
{
    // t runs from the trajectory start: y0 + B·t + A·t².
    return finite(trajectoryStart.y + trajectoryB * t + trajectoryA * t * t);
}

double ChuteBreakPoints::outletBedY(double x) const
{
    // The bed falls downstream of the exit-ramp end at the downstream slope.
    return finite(exitRampEnd.y - downstreamBedSlope * (x - exitRampEnd.x));
}

double ChuteBreakPoints::reachBedY(int reach, double x) const
{
    // Each reach runs straight from its start to the next reach's start, the last to P.C.
    const WorldPoint starts[] = {controlSection, reach2Start, reach3Start};
    const double lengths[] = {reachLength1, reachLength2, reachLength3};
    // The reach count is clamped to 1 to 3; a reach outside that range throws OutOfRange.
    const int last = reachCount < 1 ? 1 : (reachCount > 3 ? 3 : reachCount);
    if (reach < 1 || reach > last)
        throw CalcError(Fault::OutOfRange);
    const WorldPoint from = starts[reach - 1];
    const WorldPoint to = reach == last ? trajectoryStart : starts[reach];
    // Straight-line interpolation: from y 100 to 98 over a 20 m reach, x = 5 past its start gives
    // 99.5.
    return finite(from.y + cdiv((to.y - from.y) * (x - from.x), lengths[reach - 1]));
}

std::vector<WorldPoint> chuteMarkedBreakPoints(const ChuteBreakPoints& bp)
{
    std::vector<WorldPoint> points{bp.inletStart, bp.controlSection};
    // Reach starts are marked only when they exist; the two canal stub ends are never marked.
    if (bp.reachCount == 2 || bp.reachCount == 3)
        points.push_back(bp.reach2Start);
    if (bp.reachCount == 3)
        points.push_back(bp.reach3Start);
    for (const WorldPoint& p : {bp.trajectoryStart, bp.tangentPoint, bp.basinStart, bp.basinEnd,
                                bp.exitRampEnd, bp.outletEnd})
        points.push_back(p);
    return points;
}

LayerElements chuteMarksLayer(const DesignState& s)
{
    // The callback fills the layer with one mark per marked break point.
    return LayerElements::build([&](LayerElements& out) {
        for (const WorldPoint& p : chuteMarkedBreakPoints(chuteBreakPoints(s)))
            addBreakPointMark(out, p.x, p.y);
    });
}

} // namespace torlena
