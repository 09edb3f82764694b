/*
 * Wraps the chute drawing's shapes as export vertex lists, shifting each one to its stations with
 * atStations. Each one is exposed as a step that returns its lists for the driver. The plan
 * gathers its cross lines, then its bottom edges, then both wall outlines built about the given
 * axis; its step then hands them, with the context, to placePlan.
 */
#include "cadexport/chute_export_lists.h"

#include "cadexport/station_lists.h"
#include "drawing/chute/chute_concrete.h"
#include "drawing/chute/chute_lines.h"
#include "drawing/chute/chute_plan.h"
#include "drawing/chute/chute_water_body.h"

namespace torlena {

VertexList chuteStructureOutline(const DesignState& s)
{
    // The body is drawn with the outlet tooth's bottom below the bed at the end, an option passed
    // to the shared routine.
    return atStations(chuteStructureBody(s, OutletToothBottom::BelowBedAtEnd), s.profile.StartStation);
}

VertexList chuteUpstreamLiningOutline(const DesignState& s) { return atStations(chuteUpstreamLining(s), s.profile.StartStation); }

VertexList chuteDownstreamLiningOutline(const DesignState& s) { return atStations(chuteDownstreamLining(s), s.profile.StartStation); }

VertexList chuteWaterSurfaceLine(const DesignState& s)
{
    // The list is sized from the profile's rows: a profile without any has no line.
    if (s.chute.Profile.rows() < 1)
        throw CalcError(Fault::OutOfRange);
    return atStations(chuteWaterSurface(s), s.profile.StartStation);
}

VertexList chuteWallTopLine(const DesignState& s) { return atStations(chuteWallTop(s), s.profile.StartStation); }

VertexList chuteEnergyGradeLine(const DesignState& s) { return atStations(chuteEnergyLine(s), s.profile.StartStation); }

ChutePlanExport chutePlanExport(const DesignState& s, double planAxisY)
{
    const double station = s.profile.StartStation;
    ChutePlanExport plan;
    for (const WorldSegment& line : chutePlanCrossLines(s, planAxisY))
        plan.lines.push_back(atStations(line, station));
    for (const WorldSegment& line : chutePlanBottomEdges(s, planAxisY))
        plan.lines.push_back(atStations(line, station));
    // The walls come from the plan stations laid about the same axis as the lines above.
    const PlanPolygons walls = planPolygons(chutePlanStations(s), planAxisY);
    plan.lowerWall = atStations(walls.lowerWall, s.profile.StartStation);
    plan.upperWall = atStations(walls.upperWall, s.profile.StartStation);
    return plan;
}

std::vector<VertexList> chuteStructureOutlineStep(ExportContext& c) { return {chuteStructureOutline(c.state())}; }
std::vector<VertexList> chuteWallTopStep(ExportContext& c) { return {chuteWallTopLine(c.state())}; }
std::vector<VertexList> chuteWaterSurfaceStep(ExportContext& c) { return {chuteWaterSurfaceLine(c.state())}; }
std::vector<VertexList> chuteUpstreamLiningStep(ExportContext& c) { return {chuteUpstreamLiningOutline(c.state())}; }
std::vector<VertexList> chuteDownstreamLiningStep(ExportContext& c)
{
    return {chuteDownstreamLiningOutline(c.state())};
}
std::vector<VertexList> chuteEnergyLineStep(ExportContext& c) { return {chuteEnergyGradeLine(c.state())}; }

std::vector<VertexList> chutePlanStep(ExportContext& c)
{
    // Of all the steps, only this one goes through placePlan with the context instead of returning
    // its lists directly.
    return placePlan(c, chutePlanExport(c.state(), c.planAxisY));
}

} // namespace torlena
