/*
 * Sizes the vertical drop's single row of floor blocks and turns it into a section and plan
 * footprints, both for the drawing window and for the export's polylines. floorBlockRow fixes the
 * height, count, width and place once. floorBlockShapes lays the blocks out between the walls, or
 * returns nothing for a row not drawn. blockRowsLeftOut picks which rows' sentences to give, by
 * the structure and its chosen basin.
 */
#include "basins/floor_blocks.h"

#include "app/checked.h"
#include "basins/appurtenances.h"

namespace torlena {

namespace {

// The width between the walls.
double rowWidth(const BasinState& basin, const VerticalDropState& verticalDrop)
{
    // The contraction is added on both sides, so W is the full width between the walls and not
    // only the basin width.
    return static_cast<double>(basin.Width) + 2.0 * verticalDrop.LateralContraction;
}

BlockRow rowAcross(const ControlSectionState& control, double W, const VerticalDropParameters& verticalDropParameters)
{
    // The block height is also the divisor, so the count is Round(W / h). Example: yc 0.5 m gives
    // h 0.4 m when that is above the minimum; with W 2.0 m this makes 5 blocks.
    const double h = MinBlockHeight(verticalDropParameters).raise(0.8 * static_cast<double>(control.Depth));
    return blockRow(kFloorBlockKind, h, h, W);
}

} // namespace

FloorBlockRow floorBlockRow(const ProfileState& profile, const ControlSectionState& control, const BasinState& basin,
                            const VerticalDropState& verticalDrop, const VerticalDropParameters& verticalDropParameters)
{
    const double yc = control.Depth;
    const double W = rowWidth(basin, verticalDrop);
    FloorBlockRow r;
    r.row = rowAcross(control, W, verticalDropParameters);
    // With no room the count is 0, and the width stays 0 rather than dividing by it.
    if (r.row.count >= 1)
        r.blockWidth = cdiv(W, 2.0 * r.row.count);
    r.x0 = static_cast<double>(profile.SegmentLength1) + profile.SegmentLength2;
    r.length = 0.4 * yc;
    return r;
}

bool floorBlockRowHasRoom(const ControlSectionState& control, const BasinState& basin, const VerticalDropState& verticalDrop,
                          const VerticalDropParameters& verticalDropParameters)
{
    // A row with too many blocks still has room, so only a count of 0 fails this check.
    return rowAcross(control, rowWidth(basin, verticalDrop), verticalDropParameters).drawn() != RowDrawn::NoRoom;
}

FloorBlockShapes floorBlockShapes(const FloorBlockRow& r, const BasinState& basin, const VerticalDropState& verticalDrop,
                                  double planAxisY, double startX)
{
    FloorBlockShapes shapes;
    // Rows with no room and rows with too many both give empty shapes. The loop below therefore
    // never runs more than kMaxDrawingElements times.
    if (r.row.drawn() != RowDrawn::Drawn)
        return shapes;
    const double eb = basin.FloorElevation;
    const double h = r.row.height;
    const double x0 = startX + r.x0;
    const double x1 = x0 + r.length;
    // The section is a closed rectangle on the basin floor, its first vertex repeated at the end.
    shapes.section = {{x0, eb}, {x0, eb + h}, {x1, eb + h}, {x1, eb}, {x0, eb}};
    // Block i spans yW + w/2 + 2(i - 1)·w to that plus w, from the lower wall yW.
    const double yW = planAxisY - static_cast<double>(basin.Width) / 2 - verticalDrop.LateralContraction;
    const double w = r.blockWidth;
    for (int i = 1; i <= r.row.count; ++i) {
        // Example: W 2 m, 5 blocks, w 0.2 m. Block 1 spans yW+0.1 to yW+0.3 and block 5 spans
        // yW+1.7 to yW+1.9, which leaves a half-width gap of 0.1 m at each wall.
        const double lo = yW + w / 2 + 2 * (i - 1) * w;
        shapes.blocks.push_back({x0, x1, lo, lo + w});
    }
    return shapes;
}

FloorBlockShapes floorBlocksForDrawing(const ProfileState& profile, const ControlSectionState& control, const BasinState& basin,
                                       const VerticalDropState& verticalDrop,
                                       const VerticalDropParameters& verticalDropParameters, double planAxisY,
                                       FloorBlockValues& values)
{
    const FloorBlockRow r = floorBlockRow(profile, control, basin, verticalDrop, verticalDropParameters);
    // The labels' values are written even for a row that is not drawn: a count of 0 shows a width
    // of 0. Height and width are stored in single precision.
    values.FloorBlockHeight = single(r.row.height);
    values.FloorBlockCount = r.row.count;
    values.FloorBlockWidth = single(r.blockWidth);
    return floorBlockShapes(r, basin, verticalDrop, planAxisY);
}

std::vector<VertexList> floorBlockPolylines(const ProfileState& profile, const ControlSectionState& control,
                                            const BasinState& basin, const VerticalDropState& verticalDrop,
                                            const VerticalDropParameters& verticalDropParameters, double planAxisY)
{
    const FloorBlockRow r = floorBlockRow(profile, control, basin, verticalDrop, verticalDropParameters);
    const FloorBlockShapes shapes = floorBlockShapes(r, basin, verticalDrop, planAxisY, profile.StartStation);
    std::vector<VertexList> lists;
    if (shapes.section.empty())
        return lists;
    VertexList section;
    for (const WorldPoint& p : shapes.section)
        section.insert(section.end(), {p.x, p.y, 0.0});
    lists.push_back(std::move(section));
    for (const Footprint& f : shapes.blocks)
        lists.push_back({f.xb, f.yLo, 0, f.xb, f.yHi, 0, f.xa, f.yHi, 0, f.xa, f.yLo, 0, f.xb, f.yLo, 0});
    return lists;
}

std::string blockRowsLeftOut(const Session& session, Structure structure, char between)
{
    const DesignState& s = session.state;
    const BasinBlocks blocks = basinBlocksOf(structure, s.basin.Type);
    if (blocks.floorBlocks)
        return rowNotDrawnText(floorBlockRow(s.profile, s.control, s.basin, s.verticalDrop, session.verticalDropParameters).row);
    if (!blocks.any())
        return {};
    // The chute's and the inclined drop's rows come from basinBlocksNotDrawn, which is handed the
    // session's designAtBasinWidth and the caller's separator.
    return basinBlocksNotDrawn(session.state, session.basinDesignParameters, structure, session.designAtBasinWidth, between);
}

} // namespace torlena
