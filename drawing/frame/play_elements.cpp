/*
 * Replays a layer's recorded drawing elements onto the context's canvas, one at a time and in
 * their stored order. Colour, style and move-to elements only change the canvas's state, so they
 * affect the primitives that follow them. Polygons are the one kind turned into pixel points here;
 * every other kind hands its values straight to the Canvas call.
 */
#include "drawing/frame/play_elements.h"

#include "app/design_state.h"

#include <type_traits>

namespace torlena {

void playElements(const LayerElements& elements, LayerContext& c)
{
    Canvas& g = c.GRAF;
    for (const DrawingElement& e : elements.elements()) {
        std::visit(
            [&](const auto& el) {
                using T = std::decay_t<decltype(el)>;
                // if constexpr picks one branch for each variant alternative at compile time; an
                // alternative with no branch compiles to nothing and is skipped.
                if constexpr (std::is_same_v<T, element::ForeColor>)
                    g.setForeColor(el.colour);
                else if constexpr (std::is_same_v<T, element::FillColor>)
                    g.setFillColor(el.colour);
                else if constexpr (std::is_same_v<T, element::FillStyle>)
                    g.setFillStyle(el.style);
                else if constexpr (std::is_same_v<T, element::DrawStyle>)
                    g.setDrawStyle(el.style);
                else if constexpr (std::is_same_v<T, element::Clear>)
                    g.Cls();
                else if constexpr (std::is_same_v<T, element::MoveTo>) {
                    g.setCurrentX(el.point.x);
                    g.setCurrentY(el.point.y);
                } else if constexpr (std::is_same_v<T, element::Polygon>) {
                    // These are set before the vertices are converted, so each c.pixel call below
                    // sees these dimensions.
                    c.window.GraphPixelWidth = kGrafPixelWidth;
                    c.window.GraphPixelHeight = kGrafPixelHeight;
                    std::vector<PixelPoint> pixels;
                    pixels.reserve(el.points.size());
                    for (const WorldPoint& p : el.points) {
                        // Every vertex passes through DrawX1 and DrawY1, so after the loop they
                        // hold the polygon's last vertex.
                        c.state.DrawX1 = p.x;
                        c.state.DrawY1 = p.y;
                        pixels.push_back(c.pixel(c.state.DrawX1, c.state.DrawY1));
                    }
                    g.Polygon(pixels);
                } else if constexpr (std::is_same_v<T, element::Segment>)
                    g.Line(el.from.x, el.from.y, el.to.x, el.to.y, el.colour);
                else if constexpr (std::is_same_v<T, element::LineTo>)
                    g.LineTo(el.to.x, el.to.y, el.colour);
                else if constexpr (std::is_same_v<T, element::Box>)
                    g.Box(el.corner1.x, el.corner1.y, el.corner2.x, el.corner2.y, el.colour);
                else if constexpr (std::is_same_v<T, element::Circle>)
                    g.Circle(el.centre.x, el.centre.y, el.radius);
            },
            e);
    }
    // Called only after the loop, so every element is on the canvas before any recorded failure
    // leaves this function.
    elements.rethrowFailure();
}

} // namespace torlena
