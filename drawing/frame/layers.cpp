/*
 * Maps world coordinates to graph pixels from the canvas scale and the window's pixel size, and
 * sets the water-body layers' opening canvas state.
 */
#include "drawing/frame/layers.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "app/masks.h"
#include "drawing/frame/shapes.h"

namespace torlena {

double LayerContext::Px(double x) const
{
    return torlena::Px(graph.scale(), window.GraphPixelWidth, x);
}

double LayerContext::Py(double y) const
{
    return torlena::Py(graph.scale(), window.GraphPixelHeight, y);
}

PixelPoint LayerContext::pixel(double x, double y) const
{
    // Each axis is rounded on its own through toInt32.
    return {toInt32(Px(x)), toInt32(Py(y))};
}

void beginWaterBody(Canvas& graf)
{
    graf.setForeColor(paletteColor(9));
    graf.setFillColor(paletteColor(11));
    graf.setFillStyle(kFillSolid);
    graf.Cls();
}

} // namespace torlena
