#pragma once
// The inclined-drop export's vertex lists: the drawing's own shapes, moved to their
// stations (profile.StartStation added to x) and, in the plan, laid about the export window's
// plan axis. What differs from the drawing is chosen here: the outlet key's bottom level
// with the bed at the outlet end, the crest's radius lines, and the plan's eight cross
// lines at the section changes.
#include "cadexport/export_context.h"
#include "cadexport/station_lists.h"
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena {

// StructureOutline (the structureOutline step): 39 vertices, the last equal to the first. An entry
// ramp of slope 0 and a crest circle with no point above a sample fail.
VertexList inclinedStructureOutline(const DesignState& s);
// WallTopLine (the wallTop step): 6 vertices. An entry ramp of slope 0 or a ramp wall top
// parallel to the canal's fails.
VertexList inclinedWallTopLine(const DesignState& s);
// CrestRadiusLines (the wallTop step): the start of the crest curve, the circle's centre and
// the end of the curve.
VertexList inclinedCrestRadiusLines(const DesignState& s);
// UpstreamLining (the upstreamLining step): 7 vertices. A sill face of slope 0 or parallel to the bed fails.
VertexList inclinedUpstreamLiningOutline(const DesignState& s);
// DownstreamLining (the downstreamLining step): 5 vertices.
VertexList inclinedDownstreamLiningOutline(const DesignState& s);
// WaterSurfaceLine (the waterSurface step): the drawing's water surface, over the crest and
// the ramp the flow's (drops::crestRampWater). A flow that cannot be formed fails.
VertexList inclinedWaterSurfaceLine(const DesignState& s);
// EnergyLine (the energyLine step): 7 vertices.
VertexList inclinedEnergyGradeLine(const DesignState& s);

// What the plan step makes: the two wall outlines, 19 vertices each, and its 22 lines on
// "GRID", the 8 cross lines at the section changes, then the 14 bottom edges.
using InclinedPlanExport = PlanExport;
// A crest curve and entry ramp of no horizontal length together fail (the cross line
// at the end of the crest curve).
InclinedPlanExport inclinedPlanExport(const DesignState& s, double planAxisY);

// The builder procedures of the inclined-drop export window, in the form the driver
// calls them: each returns its lists (the wallTop step: the wall tops, then the crest's radius
// lines); the plan step adds its lines first. Those that pass their vertices through the
// context's current point leave their last vertex there, the plan step its last line's end.
std::vector<VertexList> inclinedStructureOutlineStep(ExportContext& c);
std::vector<VertexList> inclinedWallTopStep(ExportContext& c);
std::vector<VertexList> inclinedWaterSurfaceStep(ExportContext& c);
std::vector<VertexList> inclinedUpstreamLiningStep(ExportContext& c);
std::vector<VertexList> inclinedDownstreamLiningStep(ExportContext& c);
std::vector<VertexList> inclinedPlanStep(ExportContext& c);
std::vector<VertexList> inclinedEnergyLineStep(ExportContext& c);

} // namespace torlena
