/*
 * Implements each layer of the vertical-drop drawing window. Element layers are computed from the
 * design state by the vertical_drop_layer_elements functions and played through paintLayer. The
 * annotation layers instead build PartialLists of dimension lines, sloped texts or labels, draw
 * every item computed, then call throwIfFailed, so a partial result shows before the failure
 * propagates. basinBlocks writes the floor-block row into floorBlocks_, and horizontalLabels
 * passes that row to verticalLabels, so the labels print the row of the latest blocks layer.
 */
#include "drawing/drops/vertical_drop_layers.h"

#include "app/design_state.h"
#include "app/session.h"
#include "basins/basin_type.h"
#include "basins/floor_blocks.h"
#include "drawing/drops/vertical_drop_annotations.h"
#include "drawing/drops/vertical_drop_geometry.h"
#include "drawing/drops/vertical_drop_layer_elements.h"
#include "drawing/frame/annotation_painting.h"
#include "drawing/frame/basin_block_layers.h"
#include "drawing/frame/layer_painting.h"

#include <cmath>
#include <string>

namespace torlena {

using namespace drops;

namespace {

// hL: one line of the label font that the picture holds, in metres, measured on the
// text of the basin width.
double labelLineHeight(const Canvas& graf, const BasinState& basin)
{
    // The width is formatted exactly as the window prints it, so the measured height matches the
    // printed label; std::abs keeps hL positive whatever sign the picture's scale gives
    // TextHeight.
    const std::string width = dimensionValueText(basin.Width, verticalDimensionText(VerticalDimension::TopWidth),
                                                 LabelOutput::Window);
    return std::abs(graf.TextHeight(width));
}

} // namespace

void VerticalDropLayers::waterBody(LayerContext& c)
{
    paintLayer(c, verticalWaterBodyLayer(c.state));
}

void VerticalDropLayers::planView(LayerContext& c)
{
    paintLayer(c, verticalPlanLayer(c.state, c.window.PlanAxisY));
}

void VerticalDropLayers::basinBlocks(LayerContext& c)
{
    // Set before anything else, so that with no basin type chosen the message stands even when no
    // block is drawn; it is empty when a type is chosen.
    leftOut_ = basinNotChosenText(structure(), c.state.basin.Type);
    // The vertical drop's own blocks: the floor blocks of its basin with obstacles.
    if (!basinBlocksOf(structure(), c.state.basin.Type).floorBlocks)
        return;
    // floorBlocksLayer writes the row's values into floorBlocks_, which horizontalLabels later
    // hands to the labels.
    const LayerElements layer = floorBlocksLayer(c.state.profile, c.state.control, c.state.basin, c.state.verticalDrop,
                                                 c.session.verticalDropParameters, c.window.PlanAxisY, floorBlocks_);
    // Only a fully computed layer replaces the earlier text with the rows left out; a failed layer
    // keeps that text and is still handed to paintLayer.
    if (!layer.failed())
        leftOut_ = blockRowsLeftOut(c.session, structure());
    paintLayer(c, layer);
}

void VerticalDropLayers::structureBody(LayerContext& c)
{
    paintLayer(c, verticalBodyLayer(c.state));
}

void VerticalDropLayers::upstreamCanalLining(LayerContext& c)
{
    paintLayer(c, verticalUpstreamLiningLayer(c.state));
}

void VerticalDropLayers::downstreamCanalLining(LayerContext& c)
{
    paintLayer(c, verticalDownstreamLiningLayer(c.state));
}

void VerticalDropLayers::breakPointMarks(LayerContext& c)
{
    paintLayer(c, verticalMarksLayer(c.state));
}

void VerticalDropLayers::sectionDimensions(LayerContext& c)
{
    // The basin-width gap is measured in the label font of this view, whichever of the
    // two orders runs, so it fits the value the labels print at the plan axis.
    const PictureFont held = c.graph.font();
    // The current font is saved and put back around the measurement, so this layer leaves the
    // picture's font as it found it, while hL still comes from the label font.
    setLabelFont(c.graph);
    const double hL = labelLineHeight(c.graph, c.state.basin);
    c.graph.setFont(held);
    const PartialList<WorldSegment> lines =
        verticalDimensionLines(c.state, verticalDropGeometry(c.state), c.window.PlanAxisY, c.text, hL);
    drawLines(c.graph, lines.items);
    lines.throwIfFailed();
    // Reached only without a failure: the draw style goes back to solid for the layers that
    // follow.
    c.graph.setDrawStyle(kDrawSolid);
}

void VerticalDropLayers::slopedTexts(LayerContext& c)
{
    // The cell height is computed once from the current view height and is shared by every sloped
    // text of this layer.
    const int cellHeight = slopedCellHeight(c.graph.ScaleHeight(), kVerticalCellConstant);
    const PartialList<SlopedText> texts = verticalSlopedTexts(c.state, verticalDropGeometry(c.state), c.text);
    for (const SlopedText& text : texts.items)
        printSlopedText(c.graph, cellHeight, text);
    texts.throwIfFailed();
}

void VerticalDropLayers::horizontalLabels(LayerContext& c)
{
    // The label font is set and left on the picture; labelLineHeight is then measured in it,
    // giving the same gap that sectionDimensions uses.
    setLabelFont(c.graph);
    const PartialList<HorizontalLabel> labels =
        verticalLabels(c.state, verticalDropGeometry(c.state), c.window.PlanAxisY, c.text,
                       labelLineHeight(c.graph, c.state.basin), floorBlocks_);
    printLabels(c.graph, labels.items);
    labels.throwIfFailed();
}

void VerticalDropLayers::profileLines(LayerContext& c)
{
    paintLayer(c, verticalProfileLinesLayer(c.state, c.window.PlanAxisY));
}

} // namespace torlena
