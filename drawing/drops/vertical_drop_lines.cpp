#include "drawing/drops/vertical_drop_lines.h"

#include "drawing/drops/drop_layer_helpers.h"
#include "hydraulics/hydraulics.h"

namespace torlena::drops {

std::vector<WorldPoint> verticalWallTop(const DesignState& s, const VerticalDropGeometry& g)
{
    const double up = g.UpstreamEndX();
    const double down = g.DownstreamEndX();
    return {worldPoint(up, g.Ed + (g.Lc + 5 + g.Lti) * g.S + s.upstream.WallHeight),
            worldPoint(0, g.Ed + s.upstream.WallHeight),
            worldPoint(g.ExitRampTopX, g.Eo + s.downstream.WallHeight),
            worldPoint(down, g.Eo - (g.Lto + 5) * g.Sd + s.downstream.WallHeight)};
}

std::array<WorldSegment, 5> verticalExitRampSymbol(const DesignState& s, const VerticalDropGeometry& g, double A)
{
    // Only the exit ramp has a symbol; its half width takes in the contraction.
    const double W = s.basin.Width + 2.0 * s.verticalDrop.LateralContraction;
    return rampSymbol(g.ExitRampTopX, g.SL, g.SL + (g.Eo - g.Eb) * g.Z2 / 2, W / 2, A, true);
}

std::vector<WorldSegment> verticalCrossLines(const DesignState& s, const VerticalDropGeometry& g, double A)
{
    const auto across = [A](double x, double h) { return WorldSegment{worldPoint(x, A - h), worldPoint(x, A + h)}; };
    return {across(g.InletStartX, s.upstream.TopWidth / 2.0),
            across(g.ControlStartX, s.control.TopWidth / 2.0),
            across(0, s.control.TopWidth / 2.0),
            across(0, s.basin.TopWidth / 2.0),
            across(g.SL, s.basin.TopWidth / 2.0),
            across(g.ExitRampTopX, s.basin.TopWidth / 2.0),
            across(g.OutletEndX, s.downstream.TopWidth / 2.0)};
}

std::vector<WorldSegment> verticalBottomEdges(const DesignState& s, const VerticalDropGeometry& g, double A)
{
    const double up = s.upstream.BottomWidth / 2.0;
    const double control = s.control.Width / 2.0;
    const double basin = s.basin.Width / 2.0 + s.verticalDrop.LateralContraction;
    const double down = s.downstream.BottomWidth / 2.0;
    std::vector<WorldSegment> edges;
    const auto pair = [&](double x1, double h1, double x2, double h2) {
        edges.push_back({worldPoint(x1, A - h1), worldPoint(x2, A - h2)});
        edges.push_back({worldPoint(x1, A + h1), worldPoint(x2, A + h2)});
    };
    pair(g.UpstreamEndX(), up, g.InletStartX, up);
    pair(g.InletStartX, up, g.ControlStartX, control);
    pair(g.ExitRampTopX, basin, g.OutletEndX, down);
    pair(g.OutletEndX, down, g.DownstreamEndX(), down);
    return edges;
}

std::vector<WorldPoint> verticalEnergyLine(const DesignState& s, const VerticalDropGeometry& g)
{
    const double up = g.UpstreamEndX();
    const double down = g.DownstreamEndX();
    const double basinLevel = velocityHead(s.jump.Velocity2) + s.jump.Depth2 + g.Eb;
    const double outletHead = velocityHead(s.downstream.Velocity) + s.downstream.NormalDepth;
    return {worldPoint(up, velocityHead(s.upstream.Velocity) + g.Ed + (g.Lc + 5 + g.Lti) * g.S + approachEndDepth(s.verticalDrop)),
            worldPoint(0, velocityHead(s.control.DropStartVelocity) + s.control.DropStartDepth + g.Ed),
            worldPoint(g.SL - g.LB / 2, basinLevel),
            worldPoint(g.ExitRampTopX, basinLevel),
            worldPoint(g.ExitRampTopX, outletHead + g.Eo),
            worldPoint(down, outletHead + g.Eo - (g.Lto + 5) * g.Sd)};
}

} // namespace torlena::drops
