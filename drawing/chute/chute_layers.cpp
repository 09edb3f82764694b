#include "drawing/chute/chute_layers.h"

namespace torlena {

void ChuteLayers::POLIGONO(LayerContext& c)
{
    beginWaterBody(c.GRAF);
}

void ChuteLayers::PLANTA(LayerContext&) {}
void ChuteLayers::DIBUBABLOCKS(LayerContext& c)
{
    torlena::DIBUBABLOCKS(c, structure());
}

void ChuteLayers::RAPIDA(LayerContext&) {}
void ChuteLayers::CANAL(LayerContext&) {}
void ChuteLayers::CANALB(LayerContext&) {}
void ChuteLayers::COTAS(LayerContext&) {}
void ChuteLayers::EJESDIMENSION(LayerContext&) {}
void ChuteLayers::EJESDIMENSIONPLANTA(LayerContext&) {}
void ChuteLayers::textrotate(LayerContext&) {}
void ChuteLayers::DIMENSIONES(LayerContext&) {}
void ChuteLayers::DIBUJACANAL(LayerContext&) {}

} // namespace torlena
