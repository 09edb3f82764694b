#pragma once
// The inclined drop's filled and lined layers as element lists (water body, plan,
// concrete, linings, marks, profile lines): what the drawing window paints and the CAD
// export takes, moved to its stations.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena::drops {

LayerElements inclinedWaterBodyLayer(const DesignState& s);           // POLIGONO
LayerElements inclinedPlanLayer(const DesignState& s, double planAxisY); // PLANTA
LayerElements inclinedBodyLayer(const DesignState& s);                // RAPIDA
LayerElements inclinedUpstreamLiningLayer(const DesignState& s);      // CANAL
LayerElements inclinedDownstreamLiningLayer(const DesignState& s);    // CANALB
LayerElements inclinedMarksLayer(const DesignState& s);               // COTAS
LayerElements inclinedProfileLinesLayer(const DesignState& s, double planAxisY); // DIBUJACANAL

} // namespace torlena::drops
