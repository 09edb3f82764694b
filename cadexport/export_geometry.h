#pragma once
// The drawings' geometry placed in an export: a drawing's x is a distance from the
// structure's start, an export's x is that distance plus StartStation; y stays as it is.
#include "app/design_state.h"
#include "cadexport/export_context.h"
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena {

// The points as one vertex list: (x + StartStation, y, 0) each.
VertexList atStations(const std::vector<WorldPoint>& points, const DesignState& s);
// The segment moved by `station` along x.
WorldSegment atStations(const WorldSegment& segment, double station);

// What a structure's PLANTA makes: the two wall outlines (PlanLowerWall, PlanUpperWall)
// and its lines on "GRID".
struct PlanExport {
    VertexList lowerWall;
    VertexList upperWall;
    std::vector<WorldSegment> lines;
};
// PLANTA's entities: places the lines on "GRID", each through the shared scratch points
// (which keep the last one), and hands back the two walls' lists for the driver.
std::vector<VertexList> placePlan(ExportContext& c, PlanExport plan);

} // namespace torlena
