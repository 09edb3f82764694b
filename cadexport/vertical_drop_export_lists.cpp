#include "cadexport/vertical_drop_export_lists.h"

#include "app/checked.h"
#include "cadexport/station_lists.h"
#include "drawing/drops/vertical_drop_body.h"
#include "drawing/drops/vertical_drop_geometry.h"
#include "drawing/drops/vertical_drop_lines.h"

#include <utility>

namespace torlena {

using namespace drops;

namespace {

// The builders that compute through the scratch point leave their last vertex in it.
std::vector<VertexList> throughScratch(DesignState& s, VertexList list)
{
    leaveLastVertex(s, list);
    return {std::move(list)};
}

// Each line's ends pass through DrawX1..DrawY2, which keep the last line's.
void placeGridLines(const ExportContext& c, const WorldSegment* lines, size_t count)
{
    DesignState& s = c.state();
    for (size_t i = 0; i < count; ++i) {
        const WorldSegment line = atStations(lines[i], s.StartStation);
        s.DrawX1 = line.from.x;
        s.DrawY1 = line.from.y;
        s.DrawX2 = line.to.x;
        s.DrawY2 = line.to.y;
        c.placeLine(kLayerGrid, s.DrawX1, s.DrawY1, s.DrawX2, s.DrawY2);
    }
}

} // namespace

std::vector<VertexList> verticalDropStructureOutline(ExportContext& c)
{
    DesignState& s = c.state();
    return throughScratch(s, atStations(verticalDropBody(verticalDropGeometry(s)), s));
}

std::vector<VertexList> verticalDropWallTopLine(ExportContext& c)
{
    DesignState& s = c.state();
    return throughScratch(s, atStations(verticalWallTop(s, verticalDropGeometry(s)), s));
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
    return {atStations(water.surface, s), atStations(water.underside, s)};
}

std::vector<VertexList> verticalDropUpstreamLining(ExportContext& c)
{
    DesignState& s = c.state();
    return throughScratch(s, atStations(verticalUpstreamLining(verticalDropGeometry(s)), s));
}

std::vector<VertexList> verticalDropDownstreamLining(ExportContext& c)
{
    DesignState& s = c.state();
    return throughScratch(s, atStations(verticalDownstreamLining(verticalDropGeometry(s)), s));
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

    return {atStations(walls.lowerWall, s), atStations(walls.upperWall, s)};
}

std::vector<VertexList> verticalDropEnergyLine(ExportContext& c)
{
    const DesignState& s = c.state();
    return {atStations(verticalEnergyLine(s, verticalDropGeometry(s)), s)};
}

} // namespace torlena
