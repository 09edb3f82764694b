#include "drawing/drops/vertical_drop_lines.h"

#include "drawing/drops/drop_layer_helpers.h"
#include "hydraulics/hydraulics.h"

namespace torlena::drops {

std::vector<WorldPoint> verticalWallTop(const DesignState& s, const VerticalDropGeometry& g)
{
    const double up = g.UpstreamEndX();
    const double down = g.DownstreamEndX();
    return {worldPoint(up, g.Ed + (g.Lc + 5 + g.Lti) * g.S + s.UpstreamWallHeight),
            worldPoint(0, g.Ed + s.UpstreamWallHeight),
            worldPoint(g.ExitRampTopX, g.Eo + s.DownstreamWallHeight),
            worldPoint(down, g.Eo - (g.Lto + 5) * g.Sd + s.DownstreamWallHeight)};
}

std::array<WorldSegment, 5> verticalExitRampSymbol(const DesignState& s, const VerticalDropGeometry& g, double A)
{
    // Only the exit ramp has a symbol; its half width takes in the contraction.
    const double W = s.BasinWidth + 2.0 * s.LateralContraction;
    return rampSymbol(g.ExitRampTopX, g.SL, g.SL + (g.Eo - g.Eb) * g.Z2 / 2, W / 2, A, true);
}

std::vector<WorldSegment> verticalCrossLines(const DesignState& s, const VerticalDropGeometry& g, double A)
{
    const auto across = [A](double x, double h) { return WorldSegment{worldPoint(x, A - h), worldPoint(x, A + h)}; };
    return {across(g.InletStartX, s.UpstreamTopWidth / 2.0),
            across(g.ControlStartX, s.ControlTopWidth / 2.0),
            across(0, s.ControlTopWidth / 2.0),
            across(0, s.BasinTopWidth / 2.0),
            across(g.SL, s.BasinTopWidth / 2.0),
            across(g.ExitRampTopX, s.BasinTopWidth / 2.0),
            across(g.OutletEndX, s.DownstreamTopWidth / 2.0)};
}

std::vector<WorldSegment> verticalBottomEdges(const DesignState& s, const VerticalDropGeometry& g, double A)
{
    const double up = s.UpstreamBottomWidth / 2.0;
    const double control = s.ControlWidth / 2.0;
    const double basin = s.BasinWidth / 2.0 + s.LateralContraction;
    const double down = s.DownstreamBottomWidth / 2.0;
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
    const double basinLevel = velocityHead(s.JumpVelocity2) + s.JumpDepth2 + g.Eb;
    const double outletHead = velocityHead(s.DownstreamVelocity) + s.DownstreamNormalDepth;
    return {worldPoint(up, velocityHead(s.UpstreamVelocity) + g.Ed + (g.Lc + 5 + g.Lti) * g.S + approachEndDepth(s)),
            worldPoint(0, velocityHead(s.DropStartVelocity) + s.DropStartDepth + g.Ed),
            worldPoint(g.SL - g.LB / 2, basinLevel),
            worldPoint(g.ExitRampTopX, basinLevel),
            worldPoint(g.ExitRampTopX, outletHead + g.Eo),
            worldPoint(down, outletHead + g.Eo - (g.Lto + 5) * g.Sd)};
}

} // namespace torlena::drops
