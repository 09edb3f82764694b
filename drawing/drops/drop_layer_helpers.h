#pragma once
// What the two drop drawings' element lists share: the concrete fill, polylines from a
// current point and the velocity head of the energy lines.
#include "app/checked.h"
#include "app/hydraulics.h"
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

// V²/2g, the square by the power function (as the drop drawings have always taken it).
inline double velocityHead(double v)
{
    return cpow(v, 2) / (2 * kGravity);
}

} // namespace torlena::drops
