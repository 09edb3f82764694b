/*
 * Builds the vertical drop's layers, one function each, every call recomputing the geometry from
 * the design state so the layers don't depend on one another. Each layer records style changes and
 * shapes into a LayerElements in order, so a colour or draw style affects only the shapes added
 * after it. The shapes come from the body, line and geometry builders. The floor-block layer also
 * passes FloorBlockValues on to floorBlocksForDrawing.
 */
#include "drawing/drops/vertical_drop_layer_elements.h"

#include "basins/basin_type.h"
#include "drawing/drops/drop_layer_helpers.h"

#include "drawing/drops/vertical_drop_body.h"
#include "drawing/drops/vertical_drop_geometry.h"
#include "drawing/drops/vertical_drop_lines.h"

namespace torlena::drops {

LayerElements verticalWaterBodyLayer(const DesignState& s)
{
    // Colours and solid fill are set before the water polygon so they apply to it; the polygon
    // call closes the open outline.
    return LayerElements::build([&](LayerElements& out) {
        out.foreColor(paletteColor(9));
        out.fillColor(paletteColor(11));
        out.fillStyle(kFillSolid);
        out.clear();
        const VerticalDropGeometry g = verticalDropGeometry(s);
        const NappeReaches reaches = nappeReaches(s);
        out.polygon(verticalDropWater(s, g, reaches));
        out.foreColor(paletteColor(0));
    });
}

LayerElements verticalPlanLayer(const DesignState& s, double planAxisY)
{
    return LayerElements::build([&](LayerElements& out) {
        addPlanLayer(out, verticalPlanStations(s.upstream, s.basin, s.verticalDrop, s.downstream, verticalDropGeometry(s)), planAxisY);
    });
}

LayerElements verticalBodyLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        addConcretePolygon(out, verticalDropBody(verticalDropGeometry(s)));
    });
}

LayerElements verticalUpstreamLiningLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        addConcretePolygon(out, verticalUpstreamLining(verticalDropGeometry(s)));
    });
}

LayerElements verticalDownstreamLiningLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        addConcretePolygon(out, verticalDownstreamLining(verticalDropGeometry(s)));
    });
}

LayerElements verticalMarksLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        const VerticalDropGeometry g = verticalDropGeometry(s);
        for (const WorldPoint& p : verticalBreakPoints(g))
            addBreakPointMark(out, p.x, p.y);
        // The circle takes the radius in single precision; the check pins that conversion at
        // compile time.
        static_assert(float(kAerationPipeRadius) == 0.075f);
        if (const std::optional<WorldPoint> pipe = aerationPipeCentre(s))
            out.circle(*pipe, float(kAerationPipeRadius));
    });
}

// The wall top and the exit-ramp symbol go in before the dash-dot style so they stay solid. The
// cross lines, bottom edges and energy line are dash-dot, and the style is set back to solid at
// the end.
LayerElements verticalProfileLinesLayer(const DesignState& s, double A)
{
    return LayerElements::build([&](LayerElements& out) {
        const VerticalDropGeometry g = verticalDropGeometry(s);
        const std::vector<WorldPoint> top = verticalWallTop(s.upstream, s.downstream, g);
        addPolyline(out, top, kLineRed);
        const auto ramp = verticalExitRampSymbol(s.basin, s.verticalDrop, g, A);
        addSegments(out, ramp.data(), ramp.size(), kLineGrey);
        out.drawStyle(kDrawDashDot);
        const auto across = verticalCrossLines(s.upstream, s.control, s.basin, s.downstream, g, A);
        addSegments(out, across.data(), across.size(), kLineGrey);
        const auto edges = verticalBottomEdges(s, g, A);
        addSegments(out, edges.data(), edges.size(), kLineGrey);
        const std::vector<WorldPoint> energy = verticalEnergyLine(s, g);
        addPolyline(out, energy, kLineGrey);
        out.drawStyle(kDrawSolid);
    });
}

LayerElements floorBlocksLayer(const ProfileState& profile, const ControlSectionState& control, const BasinState& basin,
                               const VerticalDropState& verticalDrop,
                               const VerticalDropParameters& verticalDropParameters, double planAxisY,
                               FloorBlockValues& values)
{
    // Basin types without floor blocks get an empty layer, and values is left untouched.
    if (!basinBlocksOf(Structure::VerticalDrop, basin.Type).floorBlocks)
        return LayerElements{};
    return LayerElements::build([&](LayerElements& out) {
        out.fillColor(paletteColor(7));
        out.fillStyle(kFillSolid);
        const FloorBlockShapes shapes = floorBlocksForDrawing(profile, control, basin, verticalDrop, verticalDropParameters, planAxisY,
                                                                   values);
        if (shapes.section.empty())
            return; // the row is not drawn; basinBlocks says why
        std::vector<WorldPoint> section;
        for (const WorldPoint& p : shapes.section)
            section.push_back(worldPoint(p.x, p.y));
        out.polygon(std::move(section));
        for (const Footprint& f : shapes.blocks)
            out.box(worldPoint(f.xb, f.yHi), worldPoint(f.xa, f.yLo), paletteColor(7));
    });
}

} // namespace torlena::drops
