#pragma once
// The vertical-drop drawing window's layers.
// Each layer computes its elements in the core and plays them on the picture.
#include "basins/floor_blocks.h"
#include "drawing/frame/layers.h"

namespace torlena {

class VerticalDropLayers : public DrawingLayers {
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

    // The floor-block row of the last redraw, which the labels print.
    const FloorBlockValues& floorBlocks() const { return floorBlocks_; }

private:
    FloorBlockValues floorBlocks_;
};

} // namespace torlena
