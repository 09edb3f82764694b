#pragma once
// The inclined-drop drawing window's layers.
// Each layer computes its elements in the core and plays them on the picture.
#include "drawing/frame/layers.h"

namespace torlena {

class InclinedDropLayers : public DrawingLayers {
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
};

} // namespace torlena
