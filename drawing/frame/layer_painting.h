#pragma once
// Hands a layer's elements to the drawing picture, one by one, and the polygon fill
// that every filled layer of the three drawings uses.
#include "drawing/frame/layers.h"
#include "drawing/frame/shapes.h"

namespace torlena {

// Converts every world vertex to a whole pixel of the graph (at 863 × 431, halves to the even
// pixel; a pixel beyond the 32-bit range fails before anything is painted) and fills the
// polygon in one call with the picture's fill and outlines it with its pen.
void FillWorldPolygon(LayerContext& c, const std::vector<WorldPoint>& points);

// Paints the elements in order, then throws the failure that ended the layer's geometry,
// if any: what came before the failing element stays painted. The picture's pen (its
// current point) stays at the end of the last segment or step.
void paintLayer(LayerContext& c, const LayerElements& layer);

} // namespace torlena
