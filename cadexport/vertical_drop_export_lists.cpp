/*
 * Builds the vertical drop's export vertex lists from the drawing's own geometry. Each builder
 * reads the design state from the context, computes one piece of the drop and shifts it by the
 * profile's start station with atStations. The outline, wall-top and lining builders pass their
 * list through throughCurrentPoint, which calls leaveLastVertex on the context before returning
 * it. The water and energy builders return their lists directly. The plan builder collects its
 * lines and wall polygons into one PlanExport and hands it to placePlan.
 */
#include "cadexport/vertical_drop_export_lists.h"

#include "cadexport/station_lists.h"
#include "drawing/drops/vertical_drop_body.h"
#include "drawing/drops/vertical_drop_geometry.h"
#include "drawing/drops/vertical_drop_lines.h"

#include <utility>

namespace torlena {

using namespace drops;

namespace {

// The builders that compute through the current point leave their last vertex in it.
std::vector<VertexList> throughCurrentPoint(const ExportContext& c, VertexList list)
{
    // leaveLastVertex runs before the move on the next line, so it sees the full list; after the
    // move the local list would be empty.
    leaveLastVertex(c, list);
    return {std::move(list)};
}

} // namespace

std::vector<VertexList> verticalDropStructureOutline(ExportContext& c)
{
    const DesignState& s = c.state();
    return throughCurrentPoint(c, atStations(verticalDropBody(verticalDropGeometry(s)), s.profile.StartStation));
}

std::vector<VertexList> verticalDropWallTopLine(ExportContext& c)
{
    const DesignState& s = c.state();
    return throughCurrentPoint(c, atStations(verticalWallTop(s.upstream, s.downstream, verticalDropGeometry(s)), s.profile.StartStation));
}

std::vector<VertexList> verticalDropWaterLists(ExportContext& c)
{
    const DesignState& s = c.state();
    const VerticalDropGeometry g = verticalDropGeometry(s);
    const NappeReaches reaches = nappeReaches(s);
    const VerticalWaterLines water = verticalWaterLines(verticalDropWater(s, g, reaches));
    // Surface first, then underside; neither list passes through leaveLastVertex, so the context's
    // current point is left untouched.
    return {atStations(water.surface, s.profile.StartStation), atStations(water.underside, s.profile.StartStation)};
}

std::vector<VertexList> verticalDropUpstreamLining(ExportContext& c)
{
    const DesignState& s = c.state();
    return throughCurrentPoint(c, atStations(verticalUpstreamLining(verticalDropGeometry(s)), s.profile.StartStation));
}

std::vector<VertexList> verticalDropDownstreamLining(ExportContext& c)
{
    const DesignState& s = c.state();
    return throughCurrentPoint(c, atStations(verticalDownstreamLining(verticalDropGeometry(s)), s.profile.StartStation));
}

std::vector<VertexList> verticalDropPlan(ExportContext& c)
{
    const DesignState& s = c.state();
    const VerticalDropGeometry g = verticalDropGeometry(s);
    // One axis height is shared by the ramp symbol, cross lines, bottom edges and wall polygons,
    // so all of them lie on the same plan axis.
    const double A = c.planAxisY;
    const PlanPolygons walls = planPolygons(verticalPlanStations(s.upstream, s.basin, s.verticalDrop, s.downstream, g), A);

    PlanExport plan;
    const auto addLines = [&](auto first, auto last) {
        for (; first != last; ++first)
            plan.lines.push_back(atStations(*first, s.profile.StartStation));
    };
    // The drawing's ramp symbol has a line on the axis too; the export leaves it out.
    const auto ramp = verticalExitRampSymbol(s.basin, s.verticalDrop, g, A);
    // Starting one past begin drops the symbol's first segment, the axis line the comment above
    // leaves out.
    addLines(ramp.begin() + 1, ramp.end());
    const std::vector<WorldSegment> across = verticalCrossLines(s.upstream, s.control, s.basin, s.downstream, g, A);
    addLines(across.begin(), across.end());
    const std::vector<WorldSegment> edges = verticalBottomEdges(s, g, A);
    addLines(edges.begin(), edges.end());
    // The walls go into their own PlanExport fields rather than into lines, and placePlan receives
    // lines and walls together.
    plan.lowerWall = atStations(walls.lowerWall, s.profile.StartStation);
    plan.upperWall = atStations(walls.upperWall, s.profile.StartStation);
    return placePlan(c, std::move(plan));
}

std::vector<VertexList> verticalDropEnergyLine(ExportContext& c)
{
    const DesignState& s = c.state();
    return {atStations(verticalEnergyLine(s, verticalDropGeometry(s)), s.profile.StartStation)};
}

} // namespace torlena
