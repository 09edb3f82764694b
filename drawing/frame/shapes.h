#pragma once
// What the three structure drawings share: the colours and styles of the
// drawing picture, the list of elements a layer draws (state changes, filled polygons,
// lines, boxes) and the shapes every structure builds the same way (the jump surface,
// the plan polygons, the ramp symbol, the break-point mark).
//
// A layer's geometry is computed element by element into a LayerElements list. The
// arithmetic is checked: the first failure ends the list at the element in hand, so a
// painter draws every element before it and none of that one, and the CAD export sees
// the failure and writes nothing.
#include "app/checked.h"
#include "app/world_geometry.h"
#include "drawing/frame/canvas.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace torlena {

// A point whose coordinates must be finite: an overflow or an invalid operation in
// its formula ends the element it belongs to.
WorldPoint worldPoint(double x, double y);

// The two literal colours of the profile lines.
inline constexpr Rgb kLineRed{255, 0, 0};
inline constexpr Rgb kLineGrey{128, 128, 128};

// The elements a layer hands to the picture, in order. Polygons are filled with the
// picture's fill colour and style and outlined with its pen (fore colour, draw style);
// lines and boxes carry their own outline colour; every line leaves its end point as
// the picture's current point.
namespace element {
struct ForeColor { Rgb colour; };
struct FillColor { Rgb colour; };
struct FillStyle { int style; };  // kFillSolid, kFillDiagonalCross
struct DrawStyle { int style; };  // kDrawSolid, kDrawDashDot, ...
struct Clear {};
struct MoveTo { WorldPoint point; };                    // CurrentX, CurrentY
struct Polygon { std::vector<WorldPoint> points; };     // built whole, filled in one call
struct Segment { WorldPoint from; WorldPoint to; Rgb colour; };
struct LineTo { WorldPoint to; Rgb colour; };            // from the current point
struct Box { WorldPoint corner1; WorldPoint corner2; Rgb colour; }; // outline; inside filled
// Outlined in the fore colour, filled with the fill colour and style; radius along x.
struct Circle { WorldPoint centre; double radius; };
} // namespace element

using DrawingElement = std::variant<element::ForeColor, element::FillColor, element::FillStyle,
                                    element::DrawStyle, element::Clear, element::MoveTo, element::Polygon,
                                    element::Segment, element::LineTo, element::Box, element::Circle>;

// The elements of one layer as far as its geometry could be computed, and the failure
// that ended it, if any.
class LayerElements {
public:
    // Runs `steps` on a fresh list; a CalcError thrown inside ends the list there.
    template <class Steps>
    static LayerElements build(Steps&& steps)
    {
        LayerElements list;
        try {
            steps(list);
        } catch (const CalcError& error) {
            list.failure_ = error;
        }
        return list;
    }

    void foreColor(Rgb colour) { add(element::ForeColor{colour}); }
    void fillColor(Rgb colour) { add(element::FillColor{colour}); }
    void fillStyle(int style) { add(element::FillStyle{style}); }
    void drawStyle(int style) { add(element::DrawStyle{style}); }
    void clear() { add(element::Clear{}); }
    void moveTo(WorldPoint point) { add(element::MoveTo{point}); }
    void polygon(std::vector<WorldPoint> points) { add(element::Polygon{std::move(points)}); }
    void segment(WorldPoint from, WorldPoint to, Rgb colour) { add(element::Segment{from, to, colour}); }
    void lineTo(WorldPoint to, Rgb colour) { add(element::LineTo{to, colour}); }
    void box(WorldPoint corner1, WorldPoint corner2, Rgb colour) { add(element::Box{corner1, corner2, colour}); }
    void circle(WorldPoint centre, double radius) { add(element::Circle{centre, radius}); }
    void add(DrawingElement e) { elements_.push_back(std::move(e)); }

    const std::vector<DrawingElement>& elements() const { return elements_; }
    const std::optional<CalcError>& failure() const { return failure_; }
    bool failed() const { return failure_.has_value(); }
    // Throws the failure that ended the list, if any.
    void rethrowFailure() const;

    // The polygons of the list, in order (what the CAD export takes of a filled layer).
    std::vector<std::vector<WorldPoint>> polygons() const;
    // The same elements moved by (dx, dy): the CAD export places the drawing's shapes at
    // their stations this way.
    LayerElements shifted(double dx, double dy) const;

private:
    std::vector<DrawingElement> elements_;
    std::optional<CalcError> failure_;
};

// --- The hydraulic jump ------------------------------------------------------------------

// One row of the jump's water surface: at the fraction `f` of the basin length from
// the toe, `c` times y1 (rows 1 to 4) or y2 (rows 5 to 14) above the basin floor.
struct JumpSurfaceRow {
    double f;
    double c;
    bool ofSequentDepth;
};
extern const std::array<JumpSurfaceRow, 14> JumpSurfaceTable;

// The jump's surface from its toe: the toe (toeX, floor + y1) followed by the 14 rows of
// JumpSurfaceTable; it covers the first half of the basin.
std::array<WorldPoint, 15> jumpSurfacePoints(double toeX, double floorY, double basinLength, double y1,
                                             double y2);

// --- The plan ---------------------------------------------------------------------------

// A station of the plan outline: its abscissa, the half width there, and, where a wall's
// outer edge does not stand at the same abscissa (a step of the outline), the outer x.
struct PlanStation {
    double x = 0;
    double halfWidth = 0;
    std::optional<double> wallX;
};

// The plan's water surface and its two walls about the axis y = axisY. For N stations each
// polygon has 2N + 1 vertices, the last repeating the first: the water runs downstream
// along the lower edge and back along the upper one; each wall runs downstream along its
// inner edge (the water's edge) and back upstream along its outer edge, `wall` metres
// further from the axis in y.
struct PlanPolygons {
    std::vector<WorldPoint> water;
    std::vector<WorldPoint> lowerWall;
    std::vector<WorldPoint> upperWall;
};
PlanPolygons planPolygons(const std::vector<PlanStation>& stations, double axisY, double wall = 0.15);

// The plan layer: the water filled light cyan, solid, then the two walls cross-hatched in
// light grey; the outlines take the picture's pen.
void addPlanLayer(LayerElements& out, const std::vector<PlanStation>& stations, double axisY);

// --- Lines ------------------------------------------------------------------------------

// The slope symbol of a ramp in the plan: five segments parallel to the axis y = axisY,
// from the ramp's top edge at xt towards its foot at xf: on the axis and at ±2w/3 to the
// mid-length xm, at ±w/3 to the foot; w is the bottom half width. In the order: axis,
// +w/3, −w/3, +2w/3, −2w/3. `shortFromMid` draws the two ±2w/3 lines from xm back to xt
// (as the exit ramps are drawn). `xm` is the ramp's mid-length as the structure computes it.
std::array<WorldSegment, 5> rampSymbol(double xt, double xf, double xm, double w, double axisY,
                                       bool shortFromMid = false);

// Grey solid segments, one element each.
void addSegments(LayerElements& out, const WorldSegment* segments, size_t count, Rgb colour);

// --- Marks ------------------------------------------------------------------------------

// The break-point mark at (x, y): a 0.04-m square box outlined in black, its inside filled
// with the picture's current fill.
void addBreakPointMark(LayerElements& out, double x, double y);

} // namespace torlena
