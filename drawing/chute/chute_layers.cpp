/*
 * Each ChuteLayers method paints one layer of the chute drawing. It builds that layer's elements
 * from the design state held in the context, adding the window's plan axis, plan maximum width or
 * text measures where the builder needs them. It then hands the elements to the painter for their
 * kind: filled layers, dimension lines, sloped texts or horizontal labels. basinBlocks is the only
 * method that uses the object's own drawing() and leftOut_.
 */
#include "drawing/chute/chute_layers.h"

#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_concrete.h"
#include "drawing/chute/chute_dimensions.h"
#include "drawing/chute/chute_labels.h"
#include "drawing/chute/chute_lines.h"
#include "drawing/chute/chute_plan.h"
#include "drawing/chute/chute_sloped_texts.h"
#include "drawing/chute/chute_water_body.h"
#include "drawing/frame/annotation_painting.h"
#include "drawing/frame/basin_block_layers.h"
#include "drawing/frame/layer_painting.h"

namespace torlena {

void ChuteLayers::waterBody(LayerContext& c)
{
    paintLayer(c, chuteWaterBodyLayer(c.state));
}

void ChuteLayers::planView(LayerContext& c)
{
    paintLayer(c, chutePlanLayer(c.state, c.window.PlanAxisY));
}

void ChuteLayers::basinBlocks(LayerContext& c)
{
    paintBasinBlocks(c, drawing(), leftOut_);
}

void ChuteLayers::structureBody(LayerContext& c)
{
    paintLayer(c, chuteStructureBodyLayer(c.state));
}

void ChuteLayers::upstreamCanalLining(LayerContext& c)
{
    paintLayer(c, chuteUpstreamLiningLayer(c.state));
}

void ChuteLayers::downstreamCanalLining(LayerContext& c)
{
    paintLayer(c, chuteDownstreamLiningLayer(c.state));
}

void ChuteLayers::breakPointMarks(LayerContext& c)
{
    paintLayer(c, chuteMarksLayer(c.state));
}

void ChuteLayers::sectionDimensions(LayerContext& c)
{
    paintLineLayer(c.graph, chuteSectionDimensions(c.state, c.window.PlanAxisY, c.text));
}

void ChuteLayers::planDimensions(LayerContext& c)
{
    paintLineLayer(c.graph, chutePlanDimensions(c.state, c.window.PlanAxisY, c.window.PlanMaxWidth));
}

void ChuteLayers::slopedTexts(LayerContext& c)
{
    paintSlopedTextLayer(c.graph, kChuteCellConstant, chuteSlopedTexts(c.state, c.text));
}

void ChuteLayers::horizontalLabels(LayerContext& c)
{
    // The plan's top-width labels need the plan axis and the plan's maximum width as well as the
    // text measures used to place the section's texts.
    paintLabelLayer(c.graph, chuteLabels(c.state, c.window.PlanAxisY, c.window.PlanMaxWidth, c.text));
}

void ChuteLayers::profileLines(LayerContext& c)
{
    // The profile-line layer ends by setting the solid style again, so whatever this layer leaves
    // in force is what the next redraw's marks start from.
    paintLayer(c, chuteProfileLinesLayer(c.state, c.window.PlanAxisY));
}

} // namespace torlena
