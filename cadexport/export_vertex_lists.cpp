/*
 * Shifts points and segments to their stations like export_geometry, but takes the station as a
 * number rather than reading it from the state. Plan lines go on the grid layer through the design
 * state's DrawX1 to DrawY2 fields, so after the loop those fields hold the last line's ends.
 */
#include "cadexport/export_vertex_lists.h"

namespace torlena {

VertexList atStations(const std::vector<WorldPoint>& points, double station)
{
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

void placePlanLines(ExportContext& c, const std::vector<WorldSegment>& lines)
{
    DesignState& s = c.state();
    for (const WorldSegment& line : lines) {
        s.DrawX1 = line.from.x;
        s.DrawY1 = line.from.y;
        s.DrawX2 = line.to.x;
        s.DrawY2 = line.to.y;
        c.placeLine(kLayerGrid, s.DrawX1, s.DrawY1, s.DrawX2, s.DrawY2);
    }
}

} // namespace torlena
