#pragma once
// What the two drop drawings' element lists share: the concrete fill and polylines from a
// current point.
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena::drops {

// Concrete and linings: light grey, cross-hatched, outlined in the fore colour left black.
inline void addConcretePolygon(LayerElements& out, std::vector<WorldPoint> points)
{
    out.fillColor(paletteColor(7));
    out.fillStyle(kFillDiagonalCross);
    out.polygon(std::move(points));
}

// The current point set to the first point, then a line to each following one.
inline void addPolyline(LayerElements& out, const std::vector<WorldPoint>& points, Rgb colour)
{
    out.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        out.lineTo(points[i], colour);
}

} // namespace torlena::drops
