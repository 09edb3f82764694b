#pragma once
// The vertical drop's row of floor blocks (its basin with obstacles): one transverse
// row sized from the critical depth and the basin width, with the minimum block height
// of the vertical drop's parameter window. The row is sized once, in double precision,
// and the drawing window (with the three values its labels show) and the CAD export
// both take it from here; both place it at L1 + L2 from the drop wall.
#include "app/design_state.h"
#include "app/parameters.h"
#include "app/session.h"
#include "app/structure.h"
#include "basins/appurtenance_geometry.h"
#include "basins/block_rows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace torlena {

// The drawing window's values of the last redraw, which its label layer writes after
// "Altura= ", "Nro de Bloques= " and "Ancho y espaciamiento= ".
struct FloorBlockValues {
    float FloorBlockHeight = 0;
    double FloorBlockCount = 0; // a whole number
    float FloorBlockWidth = 0; // 0 for a row with no room for one block
};

// The row: W = basin.Width + 2·verticalDrop.LateralContraction between the walls, h = 0.8·yc raised
// to the minimum, n = Round(W / h), blocks and gaps w = W / (2·n) wide, w / 2 at each
// wall, 0.4·yc long from x0 = L1 + L2.
struct FloorBlockRow {
    BlockRow row;          // height, count and whether it is drawn
    double blockWidth = 0; // w, formed only when the count is not 0
    double x0 = 0;
    double length = 0;
};
FloorBlockRow floorBlockRow(const ProfileState& profile, const ControlSectionState& control, const BasinState& basin,
                            const VerticalDropState& verticalDrop, const VerticalDropParameters& verticalDropParameters);

// Whether the row has room for one block at least: the width between the walls over the
// block height, rounded, is 0 for a pool narrower than half a block height.
bool floorBlockRowHasRoom(const ControlSectionState& control, const BasinState& basin, const VerticalDropState& verticalDrop,
                          const VerticalDropParameters& verticalDropParameters);

struct FloorBlockShapes {
    std::vector<WorldPoint> section; // five vertices, the last repeats the first
    std::vector<Footprint> blocks;   // from the lower wall upwards
};

// The row's section and plan about `planAxisY`, x from the drop wall plus `startX` (the
// export's profile.StartStation); nothing for a row that is not drawn.
FloorBlockShapes floorBlockShapes(const FloorBlockRow& row, const BasinState& basin, const VerticalDropState& verticalDrop,
                                  double planAxisY, double startX = 0);

// The drawing's row, about the drawing window's plan axis, and the values its labels
// show: the height, the count, and the width (0 without room for a block).
FloorBlockShapes floorBlocksForDrawing(const ProfileState& profile, const ControlSectionState& control, const BasinState& basin,
                                       const VerticalDropState& verticalDrop,
                                       const VerticalDropParameters& verticalDropParameters, double planAxisY,
                                       FloorBlockValues& values);

// The export's polylines, the same shapes about the export's plan axis and with
// profile.StartStation added to x: the section first, then one per block from the lower wall
// upwards, each block walked from its downstream face. None for a row not drawn.
std::vector<VertexList> floorBlockPolylines(const ProfileState& profile, const ControlSectionState& control,
                                            const BasinState& basin, const VerticalDropState& verticalDrop,
                                            const VerticalDropParameters& verticalDropParameters, double planAxisY);

// What the chosen basin's rows of blocks leave out of the drawing and the export, in the
// same sentences in both (rowNotDrawnText), parted by `between`: the chute's and the inclined drop's blocks,
// baffle blocks and dentates, the vertical drop's floor blocks; empty when every row is
// drawn or the basin has none.
std::string blockRowsLeftOut(const Session& session, Structure structure, char between = ' ');

} // namespace torlena
