#pragma once
// The vertical drop's filled and lined layers as element lists (water body, plan,
// concrete, linings, marks with the aeration pipe, profile lines): what the drawing
// window paints and the CAD export takes, moved to its stations.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena::drops {

// POLIGONO. `curveHorizontalLength`, when given, receives the nappe reaches Lu, Lj and Lp
// in turn (the drawing window's scratch).
LayerElements verticalWaterBodyLayer(const DesignState& s, float* curveHorizontalLength = nullptr);
LayerElements verticalPlanLayer(const DesignState& s, double planAxisY);          // PLANTA
LayerElements verticalBodyLayer(const DesignState& s);                            // RAPIDA
LayerElements verticalUpstreamLiningLayer(const DesignState& s);                  // CANAL
LayerElements verticalDownstreamLiningLayer(const DesignState& s);                // CANALB
LayerElements verticalMarksLayer(const DesignState& s);                           // COTAS
LayerElements verticalProfileLinesLayer(const DesignState& s, double planAxisY);  // DIBUJACANAL

} // namespace torlena::drops
