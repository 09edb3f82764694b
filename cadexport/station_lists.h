#pragma once
// The drawings' shapes at their stations: the drawings measure x from the structure's
// start, the export's x is the station (x + profile.StartStation); y stays, z is 0. And the
// shared scratch points that the builders computing through them leave behind.
#include "app/checked.h"
#include "app/design_state.h"
#include "cadexport/export_context.h"
#include "drawing/frame/shapes.h"

#include <utility>
#include <vector>

namespace torlena {

inline VertexList atStations(const std::vector<WorldPoint>& points, const DesignState& s)
{
    const double station = s.profile.StartStation;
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

// A builder that computes its vertices through view.DrawX1/view.DrawY1 leaves its last one there.
inline void leaveLastVertex(DesignState& s, const VertexList& list)
{
    s.view.DrawX1 = list[list.size() - 3];
    s.view.DrawY1 = list[list.size() - 2];
}

// What a structure's plan step makes: the two wall outlines (PlanLowerWall, PlanUpperWall)
// and its lines on "GRID", all at their stations.
struct PlanExport {
    VertexList lowerWall;
    VertexList upperWall;
    std::vector<WorldSegment> lines;
};

// The plan step's entities: places the lines on "GRID", each through view.DrawX1..view.DrawY2 (which keep
// the last line's ends), and hands back the two walls' lists for the driver.
inline std::vector<VertexList> placePlan(const ExportContext& c, PlanExport plan)
{
    DesignState& s = c.state();
    for (const WorldSegment& line : plan.lines) {
        s.view.DrawX1 = line.from.x;
        s.view.DrawY1 = line.from.y;
        s.view.DrawX2 = line.to.x;
        s.view.DrawY2 = line.to.y;
        c.placeLine(kLayerGrid, s.view.DrawX1, s.view.DrawY1, s.view.DrawX2, s.view.DrawY2);
    }
    return {std::move(plan.lowerWall), std::move(plan.upperWall)};
}

} // namespace torlena
