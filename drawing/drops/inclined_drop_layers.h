#pragma once
// The inclined-drop drawing window's layers.
// Each layer computes its elements in the core and plays them on the picture.
#include "drawing/frame/layers.h"

namespace torlena {

class InclinedDropLayers : public DrawingLayers {
public:
    const StructureDrawing& drawing() const override;
    void POLIGONO(LayerContext& c) override;
    void PLANTA(LayerContext& c) override;
    void DIBUBABLOCKS(LayerContext& c) override;
    void RAPIDA(LayerContext& c) override;
    void CANAL(LayerContext& c) override;
    void CANALB(LayerContext& c) override;
    void COTAS(LayerContext& c) override;
    void EJESDIMENSION(LayerContext& c) override;
    void textrotate(LayerContext& c) override;
    void DIMENSIONES(LayerContext& c) override;
    void DIBUJACANAL(LayerContext& c) override;
};

} // namespace torlena
