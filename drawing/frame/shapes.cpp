/*
 * Builds layer element lists and the shapes the structures share. Every coordinate passes through
 * worldPoint, so a non-finite result throws inside a builder, and LayerElements::build keeps the
 * elements made so far together with the failure. polygons and shifted read such lists for the CAD
 * export.
 */
#include "drawing/frame/shapes.h"

namespace torlena {

WorldPoint worldPoint(double x, double y)
{
    return WorldPoint{finite(x), finite(y)};
}

void LayerElements::rethrowFailure() const
{
    // Throws a copy of the stored CalcError, so a consumer of a partial list fails as its builder
    // did.
    if (failure_)
        throw *failure_;
}

std::vector<std::vector<WorldPoint>> LayerElements::polygons() const
{
    std::vector<std::vector<WorldPoint>> out;
    for (const DrawingElement& e : elements_)
        if (const auto* p = std::get_if<element::Polygon>(&e))
            out.push_back(p->points);
    return out;
}

LayerElements LayerElements::shifted(double dx, double dy) const
{
    const auto move = [dx, dy](WorldPoint p) { return WorldPoint{p.x + dx, p.y + dy}; };
    LayerElements out;
    // The failure is carried over, so a moved partial list still fails.
    out.failure_ = failure_;
    // e is a copy, so the visitor edits it and the source list stays unchanged; radii, colours and
    // state elements pass through as they are.
    for (DrawingElement e : elements_) {
        std::visit(
            [&](auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, element::MoveTo>) {
                    item.point = move(item.point);
                } else if constexpr (std::is_same_v<T, element::Polygon>) {
                    for (WorldPoint& p : item.points)
                        p = move(p);
                } else if constexpr (std::is_same_v<T, element::Segment>) {
                    item.from = move(item.from);
                    item.to = move(item.to);
                } else if constexpr (std::is_same_v<T, element::LineTo>) {
                    item.to = move(item.to);
                } else if constexpr (std::is_same_v<T, element::Box>) {
                    item.corner1 = move(item.corner1);
                    item.corner2 = move(item.corner2);
                } else if constexpr (std::is_same_v<T, element::Circle>) {
                    item.centre = move(item.centre);
                }
            },
            e);
        out.elements_.push_back(std::move(e));
    }
    return out;
}

// The surface dips below y1 just past the toe and is back at y1 at 7 % of the basin
// before it rises towards y2 at mid-basin.
const std::array<JumpSurfaceRow, 14> JumpSurfaceTable{{
    {0.015, 0.84, false},
    {0.03, 0.75, false},
    {0.05, 0.8, false},
    {0.07, 1.0, false},
    {0.15, 0.3, true},
    {0.2, 0.4, true},
    {0.25, 0.51, true},
    {0.3, 0.61, true},
    {0.34, 0.7, true},
    {0.36, 0.74, true},
    {0.43, 0.86, true},
    {0.47, 0.96, true},
    {0.48, 0.98, true},
    {0.5, 1.0, true},
}};

std::array<WorldPoint, 15> jumpSurfacePoints(double toeX, double floorY, double basinLength, double y1,
                                             double y2)
{
    std::array<WorldPoint, 15> points;
    points[0] = worldPoint(toeX, floorY + y1);
    for (size_t i = 0; i < JumpSurfaceTable.size(); ++i) {
        const JumpSurfaceRow& row = JumpSurfaceTable[i];
        // Example: toe 10, floor 100, basin 20, y1 0.5, y2 3. Row (0.07, 1.0) gives (11.4, 100.5)
        // and row (0.5, 1.0) gives (20, 103).
        points[i + 1] = worldPoint(toeX + row.f * basinLength, floorY + row.c * (row.ofSequentDepth ? y2 : y1));
    }
    return points;
}

PlanPolygons planPolygons(const std::vector<PlanStation>& stations, double axisY, double wall)
{
    PlanPolygons plan;
    const auto edge = [&](std::vector<WorldPoint>& out, double side) {
        for (const PlanStation& s : stations)
            out.push_back(worldPoint(s.x, axisY + side * s.halfWidth));
    };
    // Back upstream along the other edge: the water's upper edge, or a wall's outer edge.
    const auto back = [&](std::vector<WorldPoint>& out, double side, bool outer) {
        for (auto s = stations.rbegin(); s != stations.rend(); ++s)
            out.push_back(worldPoint(outer ? s->wallX.value_or(s->x) : s->x,
                                     axisY + side * s->halfWidth + (outer ? side * wall : 0.0)));
    };
    edge(plan.water, -1);
    back(plan.water, 1, false);
    edge(plan.lowerWall, -1);
    back(plan.lowerWall, -1, true);
    edge(plan.upperWall, 1);
    back(plan.upperWall, 1, true);
    // Closes each non-empty ring by repeating its first vertex; with no stations all three stay
    // empty. Stations (0, 2) and (10, 3) about y 0 give the water (0,-2) (10,-3) (10,3) (0,2)
    // (0,-2).
    for (std::vector<WorldPoint>* p : {&plan.water, &plan.lowerWall, &plan.upperWall})
        if (!p->empty())
            p->push_back(p->front());
    return plan;
}

void addPlanLayer(LayerElements& out, const std::vector<PlanStation>& stations, double axisY)
{
    // Uses the default wall thickness of 0.15. The fill states come before the polygons they apply
    // to, and both walls share the second pair; no pen is set here.
    const PlanPolygons plan = planPolygons(stations, axisY);
    out.fillColor(paletteColor(11));
    out.fillStyle(kFillSolid);
    out.polygon(plan.water);
    out.fillColor(paletteColor(7));
    out.fillStyle(kFillDiagonalCross);
    out.polygon(plan.lowerWall);
    out.polygon(plan.upperWall);
}

std::array<WorldSegment, 5> rampSymbol(double xt, double xf, double xm, double w, double axisY,
                                       bool shortFromMid)
{
    const auto seg = [](double x1, double y1, double x2, double y2) {
        return WorldSegment{worldPoint(x1, y1), worldPoint(x2, y2)};
    };
    const double third = w / 3;
    const double twoThirds = 2 * w / 3;
    const auto side = [&](double y) { return shortFromMid ? seg(xm, y, xt, y) : seg(xt, y, xm, y); };
    // Example: xt 0, xf 12, xm 6, w 3, axis 0. The axis line runs to 6 and y ±1 to 12, while y ±2
    // runs from 0 to 6, or from 6 to 0 when shortFromMid.
    return {seg(xt, axisY, xm, axisY),
            seg(xt, axisY + third, xf, axisY + third),
            seg(xt, axisY - third, xf, axisY - third),
            side(axisY + twoThirds),
            side(axisY - twoThirds)};
}

void addSegments(LayerElements& out, const WorldSegment* segments, size_t count, Rgb colour)
{
    // A count of 0 adds nothing; every segment takes the colour passed.
    for (size_t i = 0; i < count; ++i)
        out.segment(segments[i].from, segments[i].to, colour);
}

void addBreakPointMark(LayerElements& out, double x, double y)
{
    // Corners are given top-left then bottom-right, 0.02 either side of the point.
    out.box(worldPoint(x - 0.02, y + 0.02), worldPoint(x + 0.02, y - 0.02), paletteColor(0));
}

} // namespace torlena
