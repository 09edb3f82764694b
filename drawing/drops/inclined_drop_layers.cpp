#include "drawing/drops/inclined_drop_layers.h"

#include "app/design_state.h"
#include "drawing/drops/inclined_drop_dimensions.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/drops/inclined_drop_labels.h"
#include "drawing/drops/inclined_drop_layer_elements.h"
#include "drawing/drops/inclined_drop_sloped_texts.h"
#include "drawing/frame/annotation_painting.h"
#include "drawing/frame/play_elements.h"

namespace torlena {

using namespace drops;

void InclinedDropLayers::POLIGONO(LayerContext& c)
{
    playElements(inclinedWaterBodyLayer(c.state), c);
}

void InclinedDropLayers::PLANTA(LayerContext& c)
{
    playElements(inclinedPlanLayer(c.state, c.window.PlanAxisY), c);
}
void InclinedDropLayers::DIBUBABLOCKS(LayerContext& c)
{
    torlena::DIBUBABLOCKS(c, structure());
}

void InclinedDropLayers::RAPIDA(LayerContext& c)
{
    playElements(inclinedBodyLayer(c.state), c);
}

void InclinedDropLayers::CANAL(LayerContext& c)
{
    playElements(inclinedUpstreamLiningLayer(c.state), c);
}

void InclinedDropLayers::CANALB(LayerContext& c)
{
    playElements(inclinedDownstreamLiningLayer(c.state), c);
}

void InclinedDropLayers::COTAS(LayerContext& c)
{
    playElements(inclinedMarksLayer(c.state), c);
}

void InclinedDropLayers::EJESDIMENSION(LayerContext& c)
{
    const InclinedDropGeometry g = inclinedDropGeometry(c.state);
    const PartialList<WorldSegment> lines = inclinedDimensionLines(c.state, g, c.window.PlanAxisY, c.text);
    drawLines(c.GRAF, lines.items);
    lines.throwIfFailed();
    c.GRAF.setDrawStyle(kDrawDashDotDot);
    drawLines(c.GRAF, inclinedRadiusLines(g));
    c.GRAF.setDrawStyle(kDrawSolid);
}

void InclinedDropLayers::textrotate(LayerContext& c)
{
    const int cellHeight = slopedCellHeight(c.GRAF.ScaleHeight(), kInclinedCellConstant);
    const PartialList<SlopedText> texts = inclinedSlopedTexts(c.state, inclinedDropGeometry(c.state), c.text);
    for (const SlopedText& text : texts.items)
        printSlopedText(c.GRAF, cellHeight, text);
    texts.throwIfFailed();
}

void InclinedDropLayers::DIMENSIONES(LayerContext& c)
{
    setLabelFont(c.GRAF);
    const PartialList<HorizontalLabel> labels =
        inclinedLabels(c.state, inclinedDropGeometry(c.state), c.window.PlanAxisY, c.text);
    printLabels(c.GRAF, labels.items);
    labels.throwIfFailed();
}

void InclinedDropLayers::DIBUJACANAL(LayerContext& c)
{
    playElements(inclinedProfileLinesLayer(c.state, c.window.PlanAxisY), c);
}

} // namespace torlena
