#pragma once
// The vertical-drop export's builders: the section's concrete and linings, the wall-top
// and energy lines, the water surface with the nappe's underside, and the plan. Each
// takes the drawing's own geometry, moved downstream by profile.StartStation and laid on the
// export window's plan axis, and hands its vertex lists to the driver in order.
#include "cadexport/export_context.h"

#include <vector>

namespace torlena {

// The structureOutline step: StructureOutline, the concrete body, 17 vertices closed.
std::vector<VertexList> verticalDropStructureOutline(ExportContext& context);
// The wallTop step: WallTopLine, 4 vertices.
std::vector<VertexList> verticalDropWallTopLine(ExportContext& context);
// The waterSurface step: WaterSurfaceLine (approach rows + 27 vertices), then NappeUnderside
// (12).
std::vector<VertexList> verticalDropWaterLists(ExportContext& context);
// The upstreamLining step: UpstreamLining, 6 vertices closed.
std::vector<VertexList> verticalDropUpstreamLining(ExportContext& context);
// The downstreamLining step: DownstreamLining, 5 vertices closed.
std::vector<VertexList> verticalDropDownstreamLining(ExportContext& context);
// The plan step: adds the plan's 19 lines on "GRID" (exit-ramp symbol without its axis line,
// seven cross lines, eight bottom edges), then hands over PlanLowerWall and
// PlanUpperWall, 17 vertices each.
std::vector<VertexList> verticalDropPlan(ExportContext& context);
// The energyLine step: EnergyLine, 6 vertices.
std::vector<VertexList> verticalDropEnergyLine(ExportContext& context);

} // namespace torlena
