/*
 * Moves drawing coordinates to export coordinates by adding a station to x, leaving y as it is.
 * atStations builds flat x, y, 0 triples or shifts a segment. placePlan places each plan line on
 * the grid layer through the state's scratch points and returns the lower wall list, then the
 * upper, in the order a step's layers pair with them.
 */
#include "cadexport/export_geometry.h"

namespace torlena {

VertexList atStations(const std::vector<WorldPoint>& points, const DesignState& s)
{
    const double station = s.StartStation;
    VertexList list;
    list.reserve(3 * points.size());
    for (const WorldPoint& p : points) {
        list.push_back(finite(p.x + station));
        list.push_back(p.y);
        list.push_back(0);
    }
    return list;
}

WorldSegment atStations(const WorldSegment& segment, double station)
{
    return {worldPoint(segment.from.x + station, segment.from.y), worldPoint(segment.to.x + station, segment.to.y)};
}

std::vector<VertexList> placePlan(ExportContext& c, PlanExport plan)
{
    DesignState& s = c.state();
    for (const WorldSegment& line : plan.lines) {
        s.DrawX1 = line.from.x;
        s.DrawY1 = line.from.y;
        s.DrawX2 = line.to.x;
        s.DrawY2 = line.to.y;
        c.placeLine(kLayerGrid, s.DrawX1, s.DrawY1, s.DrawX2, s.DrawY2);
    }
    return {std::move(plan.lowerWall), std::move(plan.upperWall)};
}

} // namespace torlena
