#pragma once
// The chute export's vertex lists: the drawing's own shapes, moved to their stations
// (profile.StartStation added to x) and, in the plan, laid about the export window's plan axis.
// Nothing here is computed anew; the one difference from the drawing, the bottom of the
// tooth under the end of the outlet transition, is a choice of the shared routine.
#include "cadexport/export_context.h"
#include "cadexport/station_lists.h"
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena {

// StructureOutline (the structureOutline step): 36 vertices, the last equal to the first, the outlet
// tooth's bottom 0.25 m below the bed at the outlet end. profile.EntryRampSlope 0 and an exit
// ramp whose underside runs parallel to the outlet's underside fail.
VertexList chuteStructureOutline(const DesignState& s);
// UpstreamLining (the upstreamLining step): 2n + 8 vertices for n reaches. chute.Slope1 equal to
// upstream.BedSlope fails.
VertexList chuteUpstreamLiningOutline(const DesignState& s);
// DownstreamLining (the downstreamLining step): 5 vertices.
VertexList chuteDownstreamLiningOutline(const DesignState& s);
// WaterSurfaceLine (the waterSurface step): R + 31 vertices for R profile rows. A profile
// without rows or a reach of length 0 fails.
VertexList chuteWaterSurfaceLine(const DesignState& s);
// WallTopLine (the wallTop step): n + 7 vertices. No wall corner (profile.EntryRampSlope 0, a last
// reach parallel to the ramp) fails.
VertexList chuteWallTopLine(const DesignState& s);
// EnergyLine (the energyLine step): n + 7 vertices. A chute section of no area fails.
VertexList chuteEnergyGradeLine(const DesignState& s);

// What the plan step makes: the two wall outlines, 19 vertices each, and its 22 lines on
// "GRID", the 8 cross lines at the break points, then the 14 bottom edges.
using ChutePlanExport = PlanExport;
// profile.CurveHorizontalLength plus the entry ramp's run of 0 fails.
ChutePlanExport chutePlanExport(const DesignState& s, double planAxisY);

// The builder procedures of the chute export window, in the form the driver calls them:
// each returns its lists; the plan step adds its lines first.
std::vector<VertexList> chuteStructureOutlineStep(ExportContext& c);
std::vector<VertexList> chuteWallTopStep(ExportContext& c);
std::vector<VertexList> chuteWaterSurfaceStep(ExportContext& c);
std::vector<VertexList> chuteUpstreamLiningStep(ExportContext& c);
std::vector<VertexList> chuteDownstreamLiningStep(ExportContext& c);
std::vector<VertexList> chutePlanStep(ExportContext& c);
std::vector<VertexList> chuteEnergyLineStep(ExportContext& c);

} // namespace torlena
