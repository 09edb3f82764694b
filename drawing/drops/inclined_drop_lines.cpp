/*
 * Builds the inclined drop's open lines in world coordinates, with x = 0 at the top of the drop:
 * the wall tops and energy line of the longitudinal section, and the plan's ramps, transverse
 * lines and bottom edges. The wall tops over the crest, ramp and basin come from CrestRampWalls,
 * fed by crestRampWallInputs, and the outlet's wall tops are appended after them. Every plan line
 * is laid symmetrically about the plan axis ordinate A, using half widths. The crest-end half
 * width is computed once as a float and passed both to the transverse lines and to the entry ramp,
 * so the two meet exactly.
 */
#include "drawing/drops/inclined_drop_lines.h"

#include "app/checked.h"
#include "drawing/drops/drop_layer_helpers.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena::drops {

// Only copies fields and computes nothing. Every caller that builds CrestRampWalls from this
// function reads the same design values.
CrestRampWallInputs crestRampWallInputs(const DesignState& s)
{
    CrestRampWallInputs in;
    in.rise = s.control.Rise;
    in.So = s.upstream.BedSlope;
    in.upstreamWall = s.upstream.WallHeight;
    in.topElevation = s.profile.DropStartElevation;
    in.rampTopElevation = s.profile.RampTopElevation;
    in.curveEnd = s.profile.CurveHorizontalLength;
    in.Z1 = s.profile.EntryRampSlope;
    in.rampWall = s.chute.WallHeight;
    in.floorElevation = s.basin.FloorElevation;
    in.basinWall = s.basin.WallHeight;
    return in;
}

std::vector<WorldPoint> inclinedWallTop(const DesignState& s, const InclinedDropGeometry& g)
{
    const double Hd = s.downstream.WallHeight;
    // A ramp wall parallel to the canal's meets it nowhere: the line has no corner there.
    if (!(cdiv(1.0, g.Z1) - g.So != 0))
        throw CalcError(Fault::DivisionByZero);
    // The walls over the crest, the ramp and the basin, as the notices judge them.
    std::vector<WorldPoint> top;
    // The shared wall line ends at BasinEndX and the outlet points start at OutletEndX. The
    // polyline therefore joins those two abscissae with one straight span.
    for (const CrestRampWalls::Vertex& v : CrestRampWalls(crestRampWallInputs(s)).line(g.InletStartX - 5, g.BasinEndX))
        top.push_back({v.x, v.elevation});
    const double end = g.OutletEndX + 5;
    // Past the outlet the wall top runs Hd above the downstream bed, so it keeps the canal's slope
    // out to 5 m beyond.
    top.push_back({g.OutletEndX, g.DownstreamBedY(g.OutletEndX) + Hd});
    top.push_back({end, g.DownstreamBedY(end) + Hd});
    return top;
}

double crestEndHalfBottomWidth(const BasinState& basin, const ControlSectionState& control,
                               const InclinedDropGeometry& g)
{
    const double B = basin.Width;
    const double bc = control.Width;
    // Interpolates linearly at x = L0 on the straight flare from bc/2 at x = 0 to B/2 at
    // BasinStartX. For B = 4, bc = 2, L0 = 1 and BasinStartX = 4: (2·1/4)/2 + 1 = 1.25. cdiv fails
    // when BasinStartX is 0.
    return cdiv((B - bc) * g.L0, g.BasinStartX) / 2 + bc / 2;
}

float crestEndHalfWidth(const BasinState& basin, const ControlSectionState& control, const InclinedDropGeometry& g)
{
    // The float is what the plan lines take. Callers should pass this value on rather than the
    // double, so the transverse line and the entry ramp agree to the last bit.
    return single(crestEndHalfBottomWidth(basin, control, g));
}

RampInPlan entryRampInPlan(const InclinedDropGeometry& g, float crestEndHalfWidth)
{
    // The entry ramp runs from the crest end down to the ramp toe. Its width at the top edge is
    // the crest-end bottom half width, not the basin's.
    return {g.CrestEndX, g.BasinStartX, crestEndHalfWidth};
}

RampInPlan exitRampInPlan(const BasinState& basin, const InclinedDropGeometry& g)
{
    // The exit ramp's top edge is ExitRampTopX and its foot is BasinEndX, so xt lies downstream of
    // xf here. Its width is the full basin half width.
    return {g.ExitRampTopX, g.BasinEndX, basin.Width / 2.0};
}

std::vector<WorldSegment> inclinedTransverseLines(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                                  const BasinState& basin, const DownstreamCanalState& downstream,
                                                  const InclinedDropGeometry& g, double A, float crestEndHalfWidth)
{
    const double Tu = upstream.TopWidth / 2.0;
    const double Tc = control.TopWidth / 2.0;
    const double Tb = basin.TopWidth / 2.0;
    const double Td = downstream.TopWidth / 2.0;
    const double W = crestEndHalfWidth;
    // Each segment is vertical in the plan, from A − half up to A + half, so its lower end comes
    // first. At CrestEndX the half width W is the bottom half width; every other station uses a
    // top width.
    auto across = [A](double x, double half) { return WorldSegment{{x, A - half}, {x, A + half}}; };
    return {across(g.InletStartX, Tu),  across(g.ControlStartX, Tc), across(g.CrestEndX, W),
            across(0, Tc),              across(g.BasinStartX, Tb),   across(g.BasinEndX, Tb),
            across(g.ExitRampTopX, Tb), across(g.OutletEndX, Td)};
}

std::vector<WorldSegment> inclinedBottomEdges(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                              const BasinState& basin, const DownstreamCanalState& downstream,
                                              const InclinedDropGeometry& g, double A)
{
    const double bu = upstream.BottomWidth / 2.0;
    const double bc = control.Width / 2.0;
    const double B = basin.Width / 2.0;
    const double bd = downstream.BottomWidth / 2.0;
    struct Reach {
        double x0, h0, x1, h1;
    };
    // Each reach runs straight from half width h0 at x0 to h1 at x1. The flare is a single reach
    // from 0 to BasinStartX. The basin reach at B is listed last, after the outlet reaches, so the
    // edges are not in upstream order. Seven reaches give 14 edges.
    const Reach reaches[] = {
        {g.InletStartX - 5, bu, g.InletStartX, bu}, {g.InletStartX, bu, g.ControlStartX, bc},
        {g.ControlStartX, bc, 0, bc},               {0, bc, g.BasinStartX, B},
        {g.ExitRampTopX, B, g.OutletEndX, bd},      {g.OutletEndX, bd, g.OutletEndX + 5, bd},
        {g.BasinStartX, B, g.ExitRampTopX, B},
    };
    std::vector<WorldSegment> edges;
    for (const Reach& r : reaches) {
        edges.push_back({{r.x0, A - r.h0}, {r.x1, A - r.h1}});
        edges.push_back({{r.x0, A + r.h0}, {r.x1, A + r.h1}});
    }
    return edges;
}

std::vector<WorldPoint> inclinedEnergyLine(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                           const JumpState& jump, const DownstreamCanalState& downstream,
                                           const InclinedDropGeometry& g)
{
    const double start = g.InletStartX - 5;
    const double end = g.OutletEndX + 5;
    // The energy level at the sequent depth is held flat from mid-basin to the basin end.
    const double basinLevel = g.Eb + jump.Depth2 + velocityHead(jump.Velocity2);
    const double downstreamHead = downstream.NormalDepth + velocityHead(downstream.Velocity);
    // The end points follow the upstream and downstream bed lines, so the energy line stays
    // parallel to the canals beyond the structure. The two points at BasinEndX share their
    // abscissa, which makes the line drop vertically to the downstream level there.
    return {{start, g.UpstreamBedY(start) + upstream.NormalDepth + velocityHead(upstream.Velocity)},
            {0, g.E0 + control.DropStartDepth + velocityHead(control.DropStartVelocity)},
            {g.BasinStartX, g.Eb + jump.Depth1 + 0.9 * velocityHead(jump.Velocity1)},
            {g.BasinStartX + g.LB / 2, basinLevel},
            {g.BasinEndX, basinLevel},
            {g.BasinEndX, g.Eo + downstreamHead},
            {end, g.DownstreamBedY(end) + downstreamHead}};
}

} // namespace torlena::drops
