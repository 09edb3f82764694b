#include "basins/basin_block_layers.h"

#include "app/session.h"
#include "basins/appurtenance_geometry.h"
#include "basins/floor_blocks.h"
#include "drawing/chute/chute_break_points.h"

namespace torlena {

namespace {

// Paints the basin-block elements: the fill settings, the profiles as filled polygons
// in whole pixels (each vertex through DrawX1, DrawY1) and the footprint boxes; then
// the failure that ended the list, if any, ends the layer.
void paintBlocks(LayerContext& c, const LayerElements& layer)
{
    Canvas& g = c.GRAF;
    for (const DrawingElement& e : layer.elements()) {
        if (auto* fill = std::get_if<element::FillColor>(&e)) {
            g.setFillColor(fill->colour);
        } else if (auto* style = std::get_if<element::SetFillStyle>(&e)) {
            g.setFillStyle(static_cast<int>(style->style));
        } else if (auto* polygon = std::get_if<element::Polygon>(&e)) {
            c.window.GraphPixelWidth = kGrafPixelWidth;
            c.window.GraphPixelHeight = kGrafPixelHeight;
            std::vector<PixelPoint> pixels;
            for (const WorldPoint& p : polygon->points) {
                c.state.DrawX1 = p.x;
                c.state.DrawY1 = p.y;
                pixels.push_back(c.pixel(c.state.DrawX1, c.state.DrawY1));
            }
            g.Polygon(pixels);
        } else if (auto* box = std::get_if<element::Box>(&e)) {
            c.state.DrawX1 = box->corner1.x;
            c.state.DrawY1 = box->corner1.y;
            c.state.DrawX2 = box->corner2.x;
            c.state.DrawY2 = box->corner2.y;
            g.Box(c.state.DrawX1, c.state.DrawY1, c.state.DrawX2, c.state.DrawY2, box->colour);
        }
    }
    layer.rethrowFailure();
}

// The chute and the inclined drop draw the same blocks at their own basin start,
// with their own basin width, about their own plan axis.
void drawBasinBlocks(LayerContext& c, DrawingStructure structure)
{
    if (structure != DrawingStructure::Chute)
        return; // the inclined drop's basin start comes with its drawing's break points
    const BasinPlacement at{chuteBreakPoints(c.state).BasinStartX(), c.state.BasinFloorElevation,
                            c.window.PlanAxisY};
    paintBlocks(c, basinBlocksLayer(c.state, c.session.form2, BasinStructure::Chute, at));
}

} // namespace

void TIPOI(LayerContext& c, DrawingStructure structure)
{
    if (structure == DrawingStructure::VerticalDrop) {
        paintBlocks(c, floorBlocksLayer(c.state, c.session.form25, c.window.PlanAxisY, c.window.floorBlocks));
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
