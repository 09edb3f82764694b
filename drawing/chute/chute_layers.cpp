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
#include "drawing/frame/layer_painting.h"

namespace torlena {

void ChuteLayers::POLIGONO(LayerContext& c)
{
    paintLayer(c, chuteWaterBodyLayer(c.state));
}

void ChuteLayers::PLANTA(LayerContext& c)
{
    paintLayer(c, chutePlanLayer(c.state, c.window.PlanAxisY));
}

void ChuteLayers::DIBUBABLOCKS(LayerContext& c)
{
    torlena::DIBUBABLOCKS(c, structure());
}

void ChuteLayers::RAPIDA(LayerContext& c)
{
    paintLayer(c, chuteStructureBodyLayer(c.state));
}

void ChuteLayers::CANAL(LayerContext& c)
{
    paintLayer(c, chuteUpstreamLiningLayer(c.state));
}

void ChuteLayers::CANALB(LayerContext& c)
{
    paintLayer(c, chuteDownstreamLiningLayer(c.state));
}

void ChuteLayers::COTAS(LayerContext& c)
{
    paintLayer(c, chuteMarksLayer(c.state));
}

void ChuteLayers::EJESDIMENSION(LayerContext& c)
{
    const PartialList<WorldSegment> lines = chuteSectionDimensions(c.state, c.window.PlanAxisY, c.text);
    drawLines(c.GRAF, lines.items);
    lines.throwIfFailed();
}

void ChuteLayers::EJESDIMENSIONPLANTA(LayerContext& c)
{
    const PartialList<WorldSegment> lines =
        chutePlanDimensions(c.state, c.window.PlanAxisY, c.window.PlanMaxWidth);
    drawLines(c.GRAF, lines.items);
    lines.throwIfFailed();
}

void ChuteLayers::textrotate(LayerContext& c)
{
    const int cellHeight = slopedCellHeight(c.GRAF.ScaleHeight(), kChuteCellConstant);
    const PartialList<SlopedText> texts = chuteSlopedTexts(c.state, c.text);
    for (const SlopedText& text : texts.items)
        printSlopedText(c.GRAF, cellHeight, text);
    texts.throwIfFailed();
}

void ChuteLayers::DIMENSIONES(LayerContext& c)
{
    setLabelFont(c.GRAF);
    const PartialList<HorizontalLabel> labels =
        chuteLabels(c.state, c.window.PlanAxisY, c.window.PlanMaxWidth, c.text);
    printLabels(c.GRAF, labels.items);
    labels.throwIfFailed();
}

void ChuteLayers::DIBUJACANAL(LayerContext& c)
{
    paintLayer(c, chuteProfileLinesLayer(c.state, c.window.PlanAxisY));
}

} // namespace torlena
