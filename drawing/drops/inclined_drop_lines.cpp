#include "drawing/drops/inclined_drop_lines.h"

#include "app/checked.h"
#include "drawing/drops/drop_layer_helpers.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena::drops {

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
    for (const CrestRampWalls::Vertex& v : CrestRampWalls(crestRampWallInputs(s)).line(g.InletStartX - 5, g.BasinEndX))
        top.push_back({v.x, v.elevation});
    const double end = g.OutletEndX + 5;
    top.push_back({g.OutletEndX, g.DownstreamBedY(g.OutletEndX) + Hd});
    top.push_back({end, g.DownstreamBedY(end) + Hd});
    return top;
}

double crestEndHalfBottomWidth(const DesignState& s, const InclinedDropGeometry& g)
{
    const double B = s.basin.Width;
    const double bc = s.control.Width;
    return cdiv((B - bc) * g.L0, g.BasinStartX) / 2 + bc / 2;
}

float crestEndHalfWidth(const DesignState& s, const InclinedDropGeometry& g)
{
    return single(crestEndHalfBottomWidth(s, g));
}

RampInPlan entryRampInPlan(const InclinedDropGeometry& g, float crestEndHalfWidth)
{
    return {g.CrestEndX, g.BasinStartX, crestEndHalfWidth};
}

RampInPlan exitRampInPlan(const DesignState& s, const InclinedDropGeometry& g)
{
    return {g.ExitRampTopX, g.BasinEndX, s.basin.Width / 2.0};
}

std::vector<WorldSegment> inclinedTransverseLines(const DesignState& s, const InclinedDropGeometry& g,
                                                  double A, float crestEndHalfWidth)
{
    const double Tu = s.upstream.TopWidth / 2.0;
    const double Tc = s.control.TopWidth / 2.0;
    const double Tb = s.basin.TopWidth / 2.0;
    const double Td = s.downstream.TopWidth / 2.0;
    const double W = crestEndHalfWidth;
    auto across = [A](double x, double half) { return WorldSegment{{x, A - half}, {x, A + half}}; };
    return {across(g.InletStartX, Tu),  across(g.ControlStartX, Tc), across(g.CrestEndX, W),
            across(0, Tc),              across(g.BasinStartX, Tb),   across(g.BasinEndX, Tb),
            across(g.ExitRampTopX, Tb), across(g.OutletEndX, Td)};
}

std::vector<WorldSegment> inclinedBottomEdges(const DesignState& s, const InclinedDropGeometry& g, double A)
{
    const double bu = s.upstream.BottomWidth / 2.0;
    const double bc = s.control.Width / 2.0;
    const double B = s.basin.Width / 2.0;
    const double bd = s.downstream.BottomWidth / 2.0;
    struct Reach {
        double x0, h0, x1, h1;
    };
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

std::vector<WorldPoint> inclinedEnergyLine(const DesignState& s, const InclinedDropGeometry& g)
{
    const double start = g.InletStartX - 5;
    const double end = g.OutletEndX + 5;
    const double basinLevel = g.Eb + s.jump.Depth2 + velocityHead(s.jump.Velocity2);
    const double downstreamHead = s.downstream.NormalDepth + velocityHead(s.downstream.Velocity);
    return {{start, g.UpstreamBedY(start) + s.upstream.NormalDepth + velocityHead(s.upstream.Velocity)},
            {0, g.E0 + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity)},
            {g.BasinStartX, g.Eb + s.jump.Depth1 + 0.9 * velocityHead(s.jump.Velocity1)},
            {g.BasinStartX + g.LB / 2, basinLevel},
            {g.BasinEndX, basinLevel},
            {g.BasinEndX, g.Eo + downstreamHead},
            {end, g.DownstreamBedY(end) + downstreamHead}};
}

} // namespace torlena::drops
