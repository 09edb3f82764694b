#pragma once
// How the structures' exports take the drawings' shapes: moved to their stations
// (StartStation added to x, y as it is, z 0), and the plan's lines placed on "GRID"
// through the shared scratch points, as the export windows did.
#include "cadexport/export_context.h"
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena {

// A station that is not finite fails.
VertexList atStations(const std::vector<WorldPoint>& points, double station);
WorldSegment atStations(const WorldSegment& segment, double station);

// Each line's ends go through DrawX1, DrawY1 and DrawX2, DrawY2, which keep the last one.
void placePlanLines(ExportContext& c, const std::vector<WorldSegment>& lines);

} // namespace torlena
