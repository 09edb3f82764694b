#include "drawing/drops/vertical_drop_layers.h"

namespace torlena {

void VerticalDropLayers::POLIGONO(LayerContext& c)
{
    beginWaterBody(c.GRAF);
}

void VerticalDropLayers::PLANTA(LayerContext&) {}
void VerticalDropLayers::DIBUBABLOCKS(LayerContext& c)
{
    torlena::DIBUBABLOCKS(c, structure());
}

void VerticalDropLayers::RAPIDA(LayerContext&) {}
void VerticalDropLayers::CANAL(LayerContext&) {}
void VerticalDropLayers::CANALB(LayerContext&) {}
void VerticalDropLayers::COTAS(LayerContext&) {}
void VerticalDropLayers::EJESDIMENSION(LayerContext&) {}
void VerticalDropLayers::textrotate(LayerContext&) {}
void VerticalDropLayers::DIMENSIONES(LayerContext&) {}
void VerticalDropLayers::DIBUJACANAL(LayerContext&) {}

} // namespace torlena
