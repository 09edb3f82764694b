/*
 * Replays a layer's recorded drawing elements onto the graph, dispatching each variant alternative
 * to the matching Canvas call. Polygons instead go through FillWorldPolygon, which maps their
 * world points to pixels through the context. A failure recorded while the layer was built
 * surfaces only after all of its elements are painted.
 */
#include "drawing/frame/layer_painting.h"

#include "app/design_state.h"

namespace torlena {

void FillWorldPolygon(LayerContext& c, const std::vector<WorldPoint>& points)
{
    // The polygon mapping always uses the fixed graph size and overwrites the window's stored
    // pixel size, so later Px/Py calls in this context see it too.
    c.window.GraphPixelWidth = kGrafPixelWidth;
    c.window.GraphPixelHeight = kGrafPixelHeight;
    std::vector<PixelPoint> pixels;
    pixels.reserve(points.size());
    // Every vertex is converted before the single Polygon call, so a vertex that fails toInt32
    // leaves the graph untouched.
    for (const WorldPoint& p : points)
        pixels.push_back(c.pixel(p.x, p.y));
    c.graph.Polygon(pixels);
}

void paintLayer(LayerContext& c, const LayerElements& layer)
{
    Canvas& g = c.graph;
    for (const DrawingElement& e : layer.elements()) {
        std::visit(
            [&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                // An alternative not listed below matches no branch and paints nothing.
                if constexpr (std::is_same_v<T, element::ForeColor>) {
                    g.setForeColor(item.colour);
                } else if constexpr (std::is_same_v<T, element::FillColor>) {
                    g.setFillColor(item.colour);
                } else if constexpr (std::is_same_v<T, element::FillStyle>) {
                    g.setFillStyle(item.style);
                } else if constexpr (std::is_same_v<T, element::DrawStyle>) {
                    g.setDrawStyle(item.style);
                } else if constexpr (std::is_same_v<T, element::Clear>) {
                    g.Cls();
                } else if constexpr (std::is_same_v<T, element::MoveTo>) {
                    g.setCurrentX(item.point.x);
                    g.setCurrentY(item.point.y);
                } else if constexpr (std::is_same_v<T, element::Polygon>) {
                    FillWorldPolygon(c, item.points);
                } else if constexpr (std::is_same_v<T, element::Segment>) {
                    g.Line(item.from.x, item.from.y, item.to.x, item.to.y, item.colour);
                } else if constexpr (std::is_same_v<T, element::LineTo>) {
                    g.LineTo(item.to.x, item.to.y, item.colour);
                } else if constexpr (std::is_same_v<T, element::Box>) {
                    g.Box(item.corner1.x, item.corner1.y, item.corner2.x, item.corner2.y, item.colour);
                } else if constexpr (std::is_same_v<T, element::Circle>) {
                    g.Circle(item.centre.x, item.centre.y, item.radius);
                }
            },
            e);
    }
    layer.rethrowFailure();
}

} // namespace torlena
