#include "cadexport/vertical_drop_export_lists.h"

#include "app/checked.h"
#include "drawing/drops/vertical_drop_body.h"
#include "drawing/drops/vertical_drop_geometry.h"
#include "drawing/drops/vertical_drop_lines.h"

namespace torlena {

using namespace drops;

namespace {

// The drawing measures x from the drop wall; the export's x is the station.
VertexList atStations(const std::vector<WorldPoint>& points, double startStation)
{
    VertexList list;
    list.reserve(points.size() * 3);
    for (const WorldPoint& p : points)
        list.insert(list.end(), {p.x + startStation, p.y, 0.0});
    return list;
}

void placeGridLines(const ExportContext& c, const WorldSegment* lines, size_t count)
{
    const double x0 = c.state().StartStation;
    for (size_t i = 0; i < count; ++i)
        c.placeLine(kLayerGrid, lines[i].from.x + x0, lines[i].from.y, lines[i].to.x + x0, lines[i].to.y);
}

} // namespace

std::vector<VertexList> verticalDropStructureOutline(ExportContext& c)
{
    const DesignState& s = c.state();
    return {atStations(verticalDropBody(verticalDropGeometry(s)), s.StartStation)};
}

std::vector<VertexList> verticalDropWallTopLine(ExportContext& c)
{
    const DesignState& s = c.state();
    return {atStations(verticalWallTop(s, verticalDropGeometry(s)), s.StartStation)};
}

std::vector<VertexList> verticalDropWaterLists(ExportContext& c)
{
    DesignState& s = c.state();
    const VerticalDropGeometry g = verticalDropGeometry(s);
    const NappeReaches reaches = nappeReaches(s);
    const VerticalWaterLines water = verticalWaterLines(verticalDropWater(s, g, reaches));
    // The vertical drop keeps these two reaches in the inclined drop's crest-curve lengths.
    s.CurveHorizontalLength = single(reaches.Lj);
    s.CurveInnerHorizontalLength = single(reaches.Lp);
    return {atStations(water.surface, s.StartStation), atStations(water.underside, s.StartStation)};
}

std::vector<VertexList> verticalDropUpstreamLining(ExportContext& c)
{
    const DesignState& s = c.state();
    return {atStations(verticalUpstreamLining(verticalDropGeometry(s)), s.StartStation)};
}

std::vector<VertexList> verticalDropDownstreamLining(ExportContext& c)
{
    const DesignState& s = c.state();
    return {atStations(verticalDownstreamLining(verticalDropGeometry(s)), s.StartStation)};
}

std::vector<VertexList> verticalDropPlan(ExportContext& c)
{
    const DesignState& s = c.state();
    const VerticalDropGeometry g = verticalDropGeometry(s);
    const double A = c.planAxisY;
    const PlanPolygons walls = planPolygons(verticalPlanStations(s, g), A);

    // The drawing's ramp symbol has a line on the axis too; the export leaves it out.
    const auto ramp = verticalExitRampSymbol(s, g, A);
    placeGridLines(c, ramp.data() + 1, ramp.size() - 1);
    const std::vector<WorldSegment> across = verticalCrossLines(s, g, A);
    placeGridLines(c, across.data(), across.size());
    const std::vector<WorldSegment> edges = verticalBottomEdges(s, g, A);
    placeGridLines(c, edges.data(), edges.size());

    return {atStations(walls.lowerWall, s.StartStation), atStations(walls.upperWall, s.StartStation)};
}

std::vector<VertexList> verticalDropEnergyLine(ExportContext& c)
{
    const DesignState& s = c.state();
    return {atStations(verticalEnergyLine(s, verticalDropGeometry(s)), s.StartStation)};
}

} // namespace torlena
