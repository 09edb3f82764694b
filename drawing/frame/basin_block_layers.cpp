#include "basins/basin_block_layers.h"

#include "app/session.h"
#include "basins/appurtenance_geometry.h"
#include "basins/floor_blocks.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/layer_painting.h"

namespace torlena {

namespace {

// The chute and the inclined drop draw the same blocks at their own basin start,
// with their own basin width, about their own plan axis.
void drawBasinBlocks(LayerContext& c, DrawingStructure structure)
{
    const bool chute = structure == DrawingStructure::Chute;
    const double basinStartX =
        chute ? chuteBreakPoints(c.state).BasinStartX() : drops::inclinedDropGeometry(c.state).BasinStartX;
    const BasinPlacement at{basinStartX, c.state.BasinFloorElevation, c.window.PlanAxisY};
    paintLayer(c, basinBlocksLayer(c.state, c.session.form2,
                                   chute ? BasinStructure::Chute : BasinStructure::InclinedDrop, at));
}

} // namespace

void TIPOI(LayerContext& c, DrawingStructure structure)
{
    if (structure == DrawingStructure::VerticalDrop) {
        paintLayer(c, floorBlocksLayer(c.state, c.session.form25, c.window.PlanAxisY, c.window.floorBlocks));
        return;
    }
    drawBasinBlocks(c, structure);
}

void TIPOII(LayerContext& c, DrawingStructure structure)
{
    drawBasinBlocks(c, structure);
}

void TIPOIII(LayerContext& c, DrawingStructure structure)
{
    drawBasinBlocks(c, structure);
}

void SAF(LayerContext& c, DrawingStructure structure)
{
    drawBasinBlocks(c, structure);
}

} // namespace torlena
