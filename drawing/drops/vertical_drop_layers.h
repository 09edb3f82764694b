#pragma once
// The vertical-drop drawing window's layers.
// Each layer computes its elements in the core and plays them on the picture.
#include "basins/floor_blocks.h"
#include "drawing/frame/layers.h"

namespace torlena {

class VerticalDropLayers : public DrawingLayers {
public:
    const StructureDrawing& drawing() const override;
    void waterBody(LayerContext& c) override;
    void planView(LayerContext& c) override;
    void basinBlocks(LayerContext& c) override;
    void structureBody(LayerContext& c) override;
    void upstreamCanalLining(LayerContext& c) override;
    void downstreamCanalLining(LayerContext& c) override;
    void breakPointMarks(LayerContext& c) override;
    void sectionDimensions(LayerContext& c) override;
    void slopedTexts(LayerContext& c) override;
    void horizontalLabels(LayerContext& c) override;
    void profileLines(LayerContext& c) override;

    // The floor-block row of the last redraw, which the labels print.
    const FloorBlockValues& floorBlocks() const { return floorBlocks_; }

private:
    FloorBlockValues floorBlocks_;
};

} // namespace torlena
