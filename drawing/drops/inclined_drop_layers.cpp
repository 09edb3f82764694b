/*
 * Paints each layer of the inclined drop into the layer context, reading the design, the window's
 * plan axis and the text measures from it. The filled and lined layers reuse the element builders
 * the export also takes. Dimensions, sloped texts and labels come as lists drawn by their own
 * painters, and the basin blocks go through the shared drawing record.
 */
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

void InclinedDropLayers::waterBody(LayerContext& c)
{
    paintLayer(c, inclinedWaterBodyLayer(c.state));
}

void InclinedDropLayers::planView(LayerContext& c)
{
    paintLayer(c, inclinedPlanLayer(c.state, c.window.PlanAxisY));
}
void InclinedDropLayers::basinBlocks(LayerContext& c)
{
    // The basin blocks take this drop's shared record and the member leftOut_.
    paintBasinBlocks(c, drawing(), leftOut_);
}

void InclinedDropLayers::structureBody(LayerContext& c)
{
    paintLayer(c, inclinedBodyLayer(c.state));
}

void InclinedDropLayers::upstreamCanalLining(LayerContext& c)
{
    paintLayer(c, inclinedUpstreamLiningLayer(c.state));
}

void InclinedDropLayers::downstreamCanalLining(LayerContext& c)
{
    paintLayer(c, inclinedDownstreamLiningLayer(c.state));
}

void InclinedDropLayers::breakPointMarks(LayerContext& c)
{
    paintLayer(c, inclinedMarksLayer(c.state));
}

void InclinedDropLayers::sectionDimensions(LayerContext& c)
{
    // One geometry serves both the dimension lines and the radius lines.
    const InclinedDropGeometry g = inclinedDropGeometry(c.state);
    paintLineLayer(c.graph, inclinedDimensionLines(c.state, g, c.window.PlanAxisY, c.text));
    // The radius lines draw dash-dot-dot after the solid dimension lines. Solid is restored
    // afterwards, so the layers painted next start solid.
    c.graph.setDrawStyle(kDrawDashDotDot);
    drawLines(c.graph, inclinedRadiusLines(g));
    c.graph.setDrawStyle(kDrawSolid);
}

void InclinedDropLayers::slopedTexts(LayerContext& c)
{
    // The sloped texts are painted with the cell constant kInclinedCellConstant.
    paintSlopedTextLayer(c.graph, kInclinedCellConstant,
                         inclinedSlopedTexts(c.state, inclinedDropGeometry(c.state), c.text));
}

void InclinedDropLayers::horizontalLabels(LayerContext& c)
{
    paintLabelLayer(c.graph, inclinedLabels(c.state, inclinedDropGeometry(c.state), c.window.PlanAxisY, c.text));
}

void InclinedDropLayers::profileLines(LayerContext& c)
{
    paintLayer(c, inclinedProfileLinesLayer(c.state, c.window.PlanAxisY));
}

} // namespace torlena
