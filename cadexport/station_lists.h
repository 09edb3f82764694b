#pragma once
// The drawings' shapes at their stations: the drawings measure x from the structure's
// start, the export's x is the station (x + profile.StartStation); y stays, z is 0. And the
// current point that the builders computing through it leave behind.
#include "app/checked.h"
#include "app/design_state.h"
#include "cadexport/export_context.h"
#include "drawing/frame/shapes.h"

#include <utility>
#include <vector>

namespace torlena {

inline VertexList atStations(const std::vector<WorldPoint>& points, double station)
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

inline WorldSegment atStations(const WorldSegment& segment, double station)
{
    return {worldPoint(segment.from.x + station, segment.from.y), worldPoint(segment.to.x + station, segment.to.y)};
}

// A builder that computes its vertices through the export's current point leaves its last one there.
inline void leaveLastVertex(const ExportContext& c, const VertexList& list)
{
    c.currentPoint = {list[list.size() - 3], list[list.size() - 2]};
}

// What a structure's plan step makes: the two wall outlines (PlanLowerWall, PlanUpperWall)
// and its lines on "GRID", all at their stations.
struct PlanExport {
    VertexList lowerWall;
    VertexList upperWall;
    std::vector<WorldSegment> lines;
};

// The plan step's entities: places the lines on "GRID", the current point following each
// line's end, and hands back the two walls' lists for the driver.
inline std::vector<VertexList> placePlan(const ExportContext& c, PlanExport plan)
{
    for (const WorldSegment& line : plan.lines) {
        c.placeLine(kLayerGrid, line.from.x, line.from.y, line.to.x, line.to.y);
        c.currentPoint = line.to;
    }
    return {std::move(plan.lowerWall), std::move(plan.upperWall)};
}

} // namespace torlena
