#include "drawing/drops/inclined_drop_layers.h"

namespace torlena {

void InclinedDropLayers::POLIGONO(LayerContext& c)
{
    beginWaterBody(c.GRAF);
}

void InclinedDropLayers::PLANTA(LayerContext&) {}
void InclinedDropLayers::DIBUBABLOCKS(LayerContext& c)
{
    torlena::DIBUBABLOCKS(c, structure());
}

void InclinedDropLayers::RAPIDA(LayerContext&) {}
void InclinedDropLayers::CANAL(LayerContext&) {}
void InclinedDropLayers::CANALB(LayerContext&) {}
void InclinedDropLayers::COTAS(LayerContext&) {}
void InclinedDropLayers::EJESDIMENSION(LayerContext&) {}
void InclinedDropLayers::textrotate(LayerContext&) {}
void InclinedDropLayers::DIMENSIONES(LayerContext&) {}
void InclinedDropLayers::DIBUJACANAL(LayerContext&) {}

} // namespace torlena
