/*
 * Turns each structure's basin blocks into polylines on the structure layer. For the chute and the
 * inclined drop, the basin start comes from the tangent point, and the appurtenance polylines are
 * placed only when basinAppurtenanceGeometry succeeds. For the vertical drop, the floor-block
 * polylines are placed only when the basin type has floor blocks. Every route ends in placeOnRas,
 * which widens the drawing's limit by the number of lists and reserves room for them before
 * placing any.
 */
#include "cadexport/basin_blocks_export.h"

#include "basins/appurtenance_geometry.h"
#include "basins/floor_blocks.h"
#include "drawing/frame/station_chain.h"

namespace torlena {

namespace {

// The rows drawn, which their own limit has bounded, beyond the drawing's.
void placeOnRas(ExportContext& c, const std::vector<VertexList>& lists)
{
    // This is raised before any polyline is appended, so these rows do not count toward
    // kMaxDrawingElements in the drawing's append check.
    c.drawing.allowBeyondLimit(lists.size());
    c.drawing.reserve(lists.size());
    for (const VertexList& list : lists)
        c.placePolyline(list, kLayerStructure);
}

// Every dimension is evaluated before the first polyline, so a count of 0 adds none.
void appurtenances(ExportContext& c, Structure structure, double basinStartX)
{
    const DesignState& s = c.state();
    // x adds profile.StartStation so that the blocks sit at export stations, y is the basin floor
    // elevation, and the plan is laid about the export's own axis.
    const BasinPlacement at{s.profile.StartStation + basinStartX, s.basin.FloorElevation, c.planAxisY};
    AppurtenanceGeometry geometry;
    if (basinAppurtenanceGeometry(s.profile, s.jump, s.basin, c.session.basinDesignParameters, structure, at, geometry))
        placeOnRas(c, appurtenancePolylines(geometry));
}

} // namespace

void chuteBasinBlocks(ExportContext& c)
{
    const DesignState& s = c.state();
    // A structure length of 12 and a curve run of 4.5 put the tangent point at 16.5, and
    // basinStations finds the basin start from it.
    const double tangentPoint = static_cast<double>(s.profile.StructureLength) + s.profile.CurveHorizontalLength;
    appurtenances(c, Structure::Chute, basinStations(s, tangentPoint).basinStart);
}

void inclinedDropBasinBlocks(ExportContext& c)
{
    const DesignState& s = c.state();
    // Here the tangent point is the curve's run alone, with no structure length in front of it.
    appurtenances(c, Structure::InclinedDrop, basinStations(s, double(s.profile.CurveHorizontalLength)).basinStart);
}

void verticalDropBasinBlocks(ExportContext& c)
{
    const DesignState& s = c.state();
    if (basinBlocksOf(Structure::VerticalDrop, s.basin.Type).floorBlocks)
        placeOnRas(c, floorBlockPolylines(s.profile, s.control, s.basin, s.verticalDrop, c.session.verticalDropParameters,
                                          c.planAxisY));
}

} // namespace torlena
