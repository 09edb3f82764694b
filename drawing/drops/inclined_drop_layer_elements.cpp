/*
 * Builds the inclined drop's filled and lined layers as element lists from the design alone (plus
 * the plan axis where the plan is involved). Each builder computes the geometry afresh and hands
 * off to shape functions from the concrete, water, plan, lines and labels files. Style changes are
 * elements in the list, so the order of the calls on `out` sets how later elements draw.
 */
#include "drawing/drops/inclined_drop_layer_elements.h"

#include "drawing/drops/drop_layer_helpers.h"

#include "drawing/drops/inclined_drop_concrete.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/drops/inclined_drop_labels.h"
#include "drawing/drops/inclined_drop_lines.h"
#include "drawing/drops/inclined_drop_plan.h"
#include "drawing/drops/inclined_drop_water.h"

namespace torlena::drops {

LayerElements inclinedWaterBodyLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        // Colours and a solid fill are set before the water polygon. The fore colour returns to
        // palette entry 0 at the end of the list.
        out.foreColor(paletteColor(9));
        out.fillColor(paletteColor(11));
        out.fillStyle(kFillSolid);
        out.clear();
        const InclinedDropGeometry g = inclinedDropGeometry(s);
        // The water outline combines the reach depths, the water on the crest ramp and the jump
        // surface.
        out.polygon(inclinedDropWater(g, inclinedDropDepths(s.upstream, s.control, s.downstream), crestRampWater(s), inclinedJumpSurface(s.jump, g)));
        out.foreColor(paletteColor(0));
    });
}

LayerElements inclinedPlanLayer(const DesignState& s, double planAxisY)
{
    return LayerElements::build([&](LayerElements& out) {
        std::vector<PlanStation> stations;
        for (const PlanStationWidth& st : inclinedPlanStations(s.upstream, s.control, s.basin, s.downstream, inclinedDropGeometry(s)))
            stations.push_back({st.x, st.halfWidth, std::nullopt});
        addPlanLayer(out, stations, planAxisY);
    });
}

LayerElements inclinedBodyLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        addConcretePolygon(out, inclinedDropBody(inclinedDropGeometry(s)));
    });
}

LayerElements inclinedUpstreamLiningLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        addConcretePolygon(out, upstreamLining(inclinedDropGeometry(s)));
    });
}

LayerElements inclinedDownstreamLiningLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        addConcretePolygon(out, downstreamLining(inclinedDropGeometry(s)));
    });
}

LayerElements inclinedMarksLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        // One mark for each of the six break points from inclinedBreakPoints.
        for (const WorldPoint& p : inclinedBreakPoints(inclinedDropGeometry(s)))
            addBreakPointMark(out, p.x, p.y);
    });
}

LayerElements inclinedProfileLinesLayer(const DesignState& s, double A)
{
    return LayerElements::build([&](LayerElements& out) {
        const InclinedDropGeometry g = inclinedDropGeometry(s);
        // Wall tops, red, in the style in force.
        const std::vector<WorldPoint> top = inclinedWallTop(s, g);
        addPolyline(out, top, kLineRed);
        // Ramp symbols, grey.
        const float W = crestEndHalfWidth(s.basin, s.control, g);
        const RampInPlan entry = entryRampInPlan(g, W);
        // The symbol is centred on the ramp's half run, the same middle the entry-ramp value uses
        // in inclinedLabels. The exit symbol passes true instead.
        const auto entrySymbol = rampSymbol(entry.xt, entry.xf, g.L0 + (g.Er - g.Eb) * g.Z1 / 2, entry.w, A);
        addSegments(out, entrySymbol.data(), entrySymbol.size(), kLineGrey);
        const RampInPlan exit = exitRampInPlan(s.basin, g);
        const auto exitSymbol =
            rampSymbol(exit.xt, exit.xf, g.BasinEndX + (g.Eo - g.Eb) * g.Z2 / 2, exit.w, A, true);
        addSegments(out, exitSymbol.data(), exitSymbol.size(), kLineGrey);
        // Transverse lines, bottom edges and the energy line dash-dot.
        out.drawStyle(kDrawDashDot);
        const auto across = inclinedTransverseLines(s.upstream, s.control, s.basin, s.downstream, g, A, W);
        addSegments(out, across.data(), across.size(), kLineGrey);
        const auto edges = inclinedBottomEdges(s.upstream, s.control, s.basin, s.downstream, g, A);
        addSegments(out, edges.data(), edges.size(), kLineGrey);
        const std::vector<WorldPoint> energy = inclinedEnergyLine(s.upstream, s.control, s.jump, s.downstream, g);
        addPolyline(out, energy, kLineGrey);
        out.drawStyle(kDrawSolid);
    });
}

} // namespace torlena::drops
