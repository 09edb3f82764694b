/*
 * Builds the inclined drop's export vertex lists from the drawing code's shapes. Each function
 * recomputes InclinedDropGeometry from the DesignState, takes one shape from the drops drawing
 * functions and shifts its x by profile.StartStation through atStations; plan shapes are also laid
 * about the plan axis ordinate passed in. The Step functions are the forms the export driver
 * calls. The outline, crest-radius and upstream-lining steps record their list's last vertex as
 * the context's current point, and the plan step does the same through placePlan with its last
 * line's end.
 */
#include "cadexport/inclined_drop_export_lists.h"

#include "cadexport/station_lists.h"
#include "drawing/drops/inclined_drop_concrete.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/drops/inclined_drop_lines.h"
#include "drawing/drops/inclined_drop_plan.h"
#include "drawing/drops/inclined_drop_water.h"

namespace torlena {

using drops::InclinedDropGeometry;
using drops::inclinedDropGeometry;

namespace {

// Lines 1 to 8 of the plan: across the bottom at the start of the inlet transition, the
// top width at the start of the control section, the bottom at its end and at the end of
// the crest curve, the basin bottom at both its ends, the top widths at the top of the
// exit ramp and at the end of the outlet transition; lower end first.
std::vector<WorldSegment> planCrossLines(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                         const BasinState& basin, const DownstreamCanalState& downstream,
                                         const InclinedDropGeometry& g, double A)
{
    // A segment across the axis at abscissa x, lower end first: x=2, half=1.5, A=10 gives (2, 8.5)
    // to (2, 11.5).
    auto across = [A](double x, double half) { return WorldSegment{{x, A - half}, {x, A + half}}; };
    const double bu = upstream.BottomWidth / 2.0;
    const double tc = control.TopWidth / 2.0;
    const double bc = control.Width / 2.0;
    const double bb = basin.Width / 2.0;
    const double tb = basin.TopWidth / 2.0;
    const double td = downstream.TopWidth / 2.0;
    // Abscissa 0 is the crest, the geometry's origin, where the line spans the control section's
    // bottom width.
    std::vector<WorldSegment> lines{across(g.InletStartX, bu), across(g.ControlStartX, tc), across(0, bc)};
    lines.push_back(across(g.CrestEndX, drops::crestEndHalfBottomWidth(basin, control, g)));
    // The push order fixes the eight lines' order, which placePlan keeps when it places them.
    for (const WorldSegment& line : {across(g.BasinStartX, bb), across(g.BasinEndX, bb), across(g.ExitRampTopX, tb),
                                     across(g.OutletEndX, td)})
        lines.push_back(line);
    return lines;
}

} // namespace

VertexList inclinedStructureOutline(const DesignState& s)
{
    // The drawing's body shape with the outlet key variant BelowBedAtEnd, shifted to its stations.
    return atStations(drops::inclinedDropBody(inclinedDropGeometry(s), drops::OutletKeyBottom::BelowBedAtEnd), s.profile.StartStation);
}

VertexList inclinedWallTopLine(const DesignState& s)
{
    return atStations(drops::inclinedWallTop(s, inclinedDropGeometry(s)), s.profile.StartStation);
}

VertexList inclinedCrestRadiusLines(const DesignState& s)
{
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    // One polyline through three points, so it draws both radii: curve start (0, E0), the circle's
    // centre and curve end (CrestEndX, Er).
    return atStations({{0, g.E0}, g.CrestCentre(), {g.CrestEndX, g.Er}}, s.profile.StartStation);
}

VertexList inclinedUpstreamLiningOutline(const DesignState& s)
{
    return atStations(drops::upstreamLining(inclinedDropGeometry(s)), s.profile.StartStation);
}

VertexList inclinedDownstreamLiningOutline(const DesignState& s)
{
    return atStations(drops::downstreamLining(inclinedDropGeometry(s)), s.profile.StartStation);
}

VertexList inclinedWaterSurfaceLine(const DesignState& s)
{
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    // The water line joins the canal depths, the flow over the crest and ramp, and the jump
    // surface.
    return atStations(drops::inclinedWaterSurface(g, drops::inclinedDropDepths(s.upstream, s.control, s.downstream), drops::crestRampWater(s),
                                                  drops::inclinedJumpSurface(s.jump, g)),
                      s.profile.StartStation);
}

VertexList inclinedEnergyGradeLine(const DesignState& s)
{
    return atStations(drops::inclinedEnergyLine(s.upstream, s.control, s.jump, s.downstream, inclinedDropGeometry(s)), s.profile.StartStation);
}

InclinedPlanExport inclinedPlanExport(const DesignState& s, double planAxisY)
{
    const double station = s.profile.StartStation;
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    InclinedPlanExport plan;
    // Cross lines go first and bottom edges after, so placePlan leaves the current point at the
    // last bottom edge's end.
    for (const WorldSegment& line : planCrossLines(s.upstream, s.control, s.basin, s.downstream, g, planAxisY))
        plan.lines.push_back(atStations(line, station));
    for (const WorldSegment& line : drops::inclinedBottomEdges(s.upstream, s.control, s.basin, s.downstream, g, planAxisY))
        plan.lines.push_back(atStations(line, station));
    std::vector<PlanStation> stations;
    // Only the station's abscissa and half width are carried; the third field stays empty.
    for (const drops::PlanStationWidth& st : drops::inclinedPlanStations(s.upstream, s.control, s.basin, s.downstream, g))
        stations.push_back({st.x, st.halfWidth, std::nullopt});
    // The walls are built about the axis in drawing abscissae and only then shifted by the start
    // station.
    const PlanPolygons walls = planPolygons(stations, planAxisY);
    plan.lowerWall = atStations(walls.lowerWall, s.profile.StartStation);
    plan.upperWall = atStations(walls.upperWall, s.profile.StartStation);
    return plan;
}

std::vector<VertexList> inclinedStructureOutlineStep(ExportContext& c)
{
    VertexList outline = inclinedStructureOutline(c.state());
    // leaveLastVertex reads the list's last three entries, so the list must hold at least one
    // vertex.
    leaveLastVertex(c, outline);
    return {std::move(outline)};
}

std::vector<VertexList> inclinedWallTopStep(ExportContext& c)
{
    VertexList wallTop = inclinedWallTopLine(c.state());
    VertexList radii = inclinedCrestRadiusLines(c.state());
    // Only the radius lines set the current point, so it ends at the crest curve's end, not at the
    // wall top's.
    leaveLastVertex(c, radii);
    return {std::move(wallTop), std::move(radii)};
}

// This step leaves the current point as it was.
std::vector<VertexList> inclinedWaterSurfaceStep(ExportContext& c) { return {inclinedWaterSurfaceLine(c.state())}; }

std::vector<VertexList> inclinedUpstreamLiningStep(ExportContext& c)
{
    VertexList lining = inclinedUpstreamLiningOutline(c.state());
    leaveLastVertex(c, lining);
    return {std::move(lining)};
}

std::vector<VertexList> inclinedDownstreamLiningStep(ExportContext& c)
{
    // Unlike the upstream lining, this step does not move the current point.
    return {inclinedDownstreamLiningOutline(c.state())};
}

std::vector<VertexList> inclinedPlanStep(ExportContext& c)
{
    // The plan's lines are placed here on "GRID"; only the two wall lists go back to the driver.
    return placePlan(c, inclinedPlanExport(c.state(), c.planAxisY));
}

// Like the water surface, the energy line leaves the current point untouched.
std::vector<VertexList> inclinedEnergyLineStep(ExportContext& c) { return {inclinedEnergyGradeLine(c.state())}; }

} // namespace torlena
