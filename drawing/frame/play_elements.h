#pragma once
// Draws a layer's computed elements on GRAF: state changes, lines and boxes in world
// units, polygons through Px/Py (GraphPixelWidth/Height set to 863 × 431, each vertex
// passing through DrawX1/DrawY1) rounded to whole pixels. A layer whose geometry
// failed is drawn as far as it got and then fails the same way.
#include "drawing/frame/layers.h"
#include "drawing/frame/shapes.h"

namespace torlena {

void playElements(const LayerElements& elements, LayerContext& c);

} // namespace torlena
