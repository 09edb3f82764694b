#include "drawing/drops/inclined_drop_layers.h"

#include "app/design_state.h"
#include "drawing/drops/inclined_drop_dimensions.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/drops/inclined_drop_labels.h"
#include "drawing/drops/inclined_drop_layer_elements.h"
#include "drawing/drops/inclined_drop_sloped_texts.h"
#include "drawing/frame/annotation_painting.h"
#include "drawing/frame/basin_block_layers.h"
#include "drawing/frame/layer_painting.h"

namespace torlena {

using namespace drops;

void InclinedDropLayers::POLIGONO(LayerContext& c)
{
    paintLayer(c, inclinedWaterBodyLayer(c.state));
}

void InclinedDropLayers::PLANTA(LayerContext& c)
{
    paintLayer(c, inclinedPlanLayer(c.state, c.window.PlanAxisY));
}
void InclinedDropLayers::DIBUBABLOCKS(LayerContext& c)
{
    paintBasinBlocks(c, drawing(), leftOut_);
}

void InclinedDropLayers::RAPIDA(LayerContext& c)
{
    paintLayer(c, inclinedBodyLayer(c.state));
}

void InclinedDropLayers::CANAL(LayerContext& c)
{
    paintLayer(c, inclinedUpstreamLiningLayer(c.state));
}

void InclinedDropLayers::CANALB(LayerContext& c)
{
    paintLayer(c, inclinedDownstreamLiningLayer(c.state));
}

void InclinedDropLayers::COTAS(LayerContext& c)
{
    paintLayer(c, inclinedMarksLayer(c.state));
}

void InclinedDropLayers::EJESDIMENSION(LayerContext& c)
{
    const InclinedDropGeometry g = inclinedDropGeometry(c.state);
    paintLineLayer(c.GRAF, inclinedDimensionLines(c.state, g, c.window.PlanAxisY, c.text));
    c.GRAF.setDrawStyle(kDrawDashDotDot);
    drawLines(c.GRAF, inclinedRadiusLines(g));
    c.GRAF.setDrawStyle(kDrawSolid);
}

void InclinedDropLayers::textrotate(LayerContext& c)
{
    paintSlopedTextLayer(c.GRAF, kInclinedCellConstant,
                         inclinedSlopedTexts(c.state, inclinedDropGeometry(c.state), c.text));
}

void InclinedDropLayers::DIMENSIONES(LayerContext& c)
{
    paintLabelLayer(c.GRAF, inclinedLabels(c.state, inclinedDropGeometry(c.state), c.window.PlanAxisY, c.text));
}

void InclinedDropLayers::DIBUJACANAL(LayerContext& c)
{
    paintLayer(c, inclinedProfileLinesLayer(c.state, c.window.PlanAxisY));
}

} // namespace torlena
