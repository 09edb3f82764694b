#pragma once
// The vertical drop's row of floor blocks (its basin with obstacles): one transverse
// row sized from the critical depth and the basin width, with the minimum block height
// of the vertical drop's parameter window. The drawing window sizes it in single
// precision and keeps the three values its labels show; the CAD export sizes it again
// in double precision. Both place it at L1 + L2 from the drop wall.
#include "app/design_state.h"
#include "app/parameters.h"
#include "basins/appurtenance_geometry.h"

#include <cstdint>
#include <vector>

namespace torlena {

// The drawing window's values of the last redraw, which its label layer writes after
// "Altura= ", "Nro de Bloques= " and "Ancho y espaciamiento= ".
struct FloorBlockValues {
    float FloorBlockHeight = 0;
    int16_t FloorBlockCount = 0;
    float FloorBlockWidth = 0;
};

struct FloorBlockShapes {
    std::vector<WorldPoint> section; // five vertices, the last repeats the first
    std::vector<Footprint> blocks;   // from the lower wall upwards
};

// Counts whose double, formed in 16 bits, would overflow cannot be drawn.
constexpr int kMaxFloorBlockCount = 16383;

// Whether the row has room for one block at least, as the drawing and the export both
// count the blocks: the width between the walls over the block height, rounded, is 0 (or
// less) for a pool narrower than half a block height.
bool floorBlockRowHasRoom(const DesignState& state, const Form25Parameters& form25);

// The drawing's row, about the drawing window's plan axis. Stores height, count and
// width in `values` first; when no row can be formed (a count of 0, or above
// kMaxFloorBlockCount) it stores the height with count 0 and width 0 and then throws
// CalcError, so no block is drawn and no earlier width is left beside the count.
FloorBlockShapes floorBlocksForDrawing(const DesignState& state, const Form25Parameters& form25,
                                       double planAxisY, FloorBlockValues& values);

// The export's polylines, in double precision, about the export's plan axis and with
// StartStation added to x: the section first, then one per block from the lower wall
// upwards, each block walked from its downstream face. A count of 0 throws CalcError, a
// count above kMaxDrawingElements CalcError(TooManyElements).
std::vector<VertexList> floorBlockPolylines(const DesignState& state, const Form25Parameters& form25,
                                            double planAxisY);

} // namespace torlena
