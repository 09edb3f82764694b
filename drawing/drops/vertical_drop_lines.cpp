/*
 * Computes the vertical drop's profile-line geometry in world coordinates from a
 * VerticalDropGeometry. Wall tops and the energy line are station/elevation polylines. The plan
 * items are segments about the plan axis A, each half width h giving a line from A−h to A+h. The
 * drop wall sits at x = 0; upstream elevations rise from Ed by slope S, and downstream ones fall
 * from Eo by Sd. Nothing is kept between calls.
 */
#include "drawing/drops/vertical_drop_lines.h"

#include "drawing/drops/drop_layer_helpers.h"
#include "hydraulics/hydraulics.h"

namespace torlena::drops {

std::vector<WorldPoint> verticalWallTop(const UpstreamCanalState& upstream, const DownstreamCanalState& downstream,
                                        const VerticalDropGeometry& g)
{
    const double up = g.UpstreamEndX();
    const double down = g.DownstreamEndX();
    // The upstream end is the bed at the wall, Ed, raised by S over Lc + 5 + Lti, plus the wall
    // height: Ed 100, S 0.001, Lc 10 and Lti 5 give 100.02 before the wall height.
    return {worldPoint(up, g.Ed + (g.Lc + 5 + g.Lti) * g.S + upstream.WallHeight),
            worldPoint(0, g.Ed + upstream.WallHeight),
            worldPoint(g.ExitRampTopX, g.Eo + downstream.WallHeight),
            worldPoint(down, g.Eo - (g.Lto + 5) * g.Sd + downstream.WallHeight)};
}

std::array<WorldSegment, 5> verticalExitRampSymbol(const BasinState& basin, const VerticalDropState& verticalDrop,
                                                   const VerticalDropGeometry& g, double A)
{
    // Only the exit ramp has a symbol; its half width takes in the contraction.
    const double W = basin.Width + 2.0 * verticalDrop.LateralContraction;
    // The third point is SL plus half the ramp's horizontal run (Eo − Eb)·Z2: a 1.5-m rise with Z2
    // = 2 places it 1.5 m past SL.
    return rampSymbol(g.ExitRampTopX, g.SL, g.SL + (g.Eo - g.Eb) * g.Z2 / 2, W / 2, A, true);
}

std::vector<WorldSegment> verticalCrossLines(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                             const BasinState& basin, const DownstreamCanalState& downstream,
                                             const VerticalDropGeometry& g, double A)
{
    // Each cross line spans the section's full top width, centred on the axis.
    const auto across = [A](double x, double h) { return WorldSegment{worldPoint(x, A - h), worldPoint(x, A + h)}; };
    return {across(g.InletStartX, upstream.TopWidth / 2.0),
            across(g.ControlStartX, control.TopWidth / 2.0),
            across(0, control.TopWidth / 2.0),
            across(0, basin.TopWidth / 2.0),
            across(g.SL, basin.TopWidth / 2.0),
            across(g.ExitRampTopX, basin.TopWidth / 2.0),
            across(g.OutletEndX, downstream.TopWidth / 2.0)};
}

std::vector<WorldSegment> verticalBottomEdges(const DesignState& s, const VerticalDropGeometry& g, double A)
{
    const double up = s.upstream.BottomWidth / 2.0;
    const double control = s.control.Width / 2.0;
    // The basin half width adds the lateral contraction on each side, the same W = Width +
    // 2·contraction that the ramp symbol uses.
    const double basin = s.basin.Width / 2.0 + s.verticalDrop.LateralContraction;
    const double down = s.downstream.BottomWidth / 2.0;
    std::vector<WorldSegment> edges;
    const auto pair = [&](double x1, double h1, double x2, double h2) {
        edges.push_back({worldPoint(x1, A - h1), worldPoint(x2, A - h2)});
        edges.push_back({worldPoint(x1, A + h1), worldPoint(x2, A + h2)});
    };
    // Four pairs give eight edges; no pair runs between the control start and the exit-ramp top.
    pair(g.UpstreamEndX(), up, g.InletStartX, up);
    pair(g.InletStartX, up, g.ControlStartX, control);
    // The outlet transition narrows or widens from the basin at the exit-ramp top to the
    // downstream bottom width at OutletEndX.
    pair(g.ExitRampTopX, basin, g.OutletEndX, down);
    pair(g.OutletEndX, down, g.DownstreamEndX(), down);
    return edges;
}

std::vector<WorldPoint> verticalEnergyLine(const DesignState& s, const VerticalDropGeometry& g)
{
    const double up = g.UpstreamEndX();
    const double down = g.DownstreamEndX();
    // The basin's energy level is the jump's sequent depth plus its velocity head above the floor
    // Eb, held level from mid-basin to the ramp top.
    const double basinLevel = velocityHead(s.jump.Velocity2) + s.jump.Depth2 + g.Eb;
    const double outletHead = velocityHead(s.downstream.Velocity) + s.downstream.NormalDepth;
    // The upstream bed is raised as in verticalWallTop, with the approach-end depth of the drop's
    // approach profile added.
    return {worldPoint(up, velocityHead(s.upstream.Velocity) + g.Ed + (g.Lc + 5 + g.Lti) * g.S + approachEndDepth(s.verticalDrop)),
            worldPoint(0, velocityHead(s.control.DropStartVelocity) + s.control.DropStartDepth + g.Ed),
            worldPoint(g.SL - g.LB / 2, basinLevel),
            worldPoint(g.ExitRampTopX, basinLevel),
            worldPoint(g.ExitRampTopX, outletHead + g.Eo),
            worldPoint(down, outletHead + g.Eo - (g.Lto + 5) * g.Sd)};
}

} // namespace torlena::drops
