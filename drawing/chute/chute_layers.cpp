#include "drawing/chute/chute_layers.h"

#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_concrete.h"
#include "drawing/chute/chute_lines.h"
#include "drawing/chute/chute_plan.h"
#include "drawing/chute/chute_water_body.h"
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

void ChuteLayers::EJESDIMENSION(LayerContext&) {}
void ChuteLayers::EJESDIMENSIONPLANTA(LayerContext&) {}
void ChuteLayers::textrotate(LayerContext&) {}
void ChuteLayers::DIMENSIONES(LayerContext&) {}

void ChuteLayers::DIBUJACANAL(LayerContext& c)
{
    paintLayer(c, chuteProfileLinesLayer(c.state, c.window.PlanAxisY));
}

} // namespace torlena
