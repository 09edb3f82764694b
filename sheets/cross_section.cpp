/*
 * Draws one lined trapezoidal section into the sheet's picture P. fitSectionWindow sizes the world
 * window from sectionHalfWidth and redraws both rulers; drawSection then fills the water body and
 * the hatched lining, marks the vertices, and draws the dashed critical-depth line and the two
 * dimensions. Polygon vertices go through toPixels, which needs P's scale and the pixel size
 * drawSection sets, so both must be set before any polygon is drawn. Each vertex and each
 * dimension start passes through pics.current, so the last one written stays there.
 */
#include "sheets/cross_section.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/frame/drawing_frame.h"
#include "app/masks.h"
#include "drawing/frame/rulers.h"
#include "drawing/frame/view.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <vector>

namespace torlena {

namespace {

// π rounded to four decimals. Both the vertical wall's angle and the barbs' 30° use it, so the
// drawn angles follow this value.
constexpr double kPiAsWritten = 3.1415;
// Arrowheads: barbs 0.025 m long at 30° to the line; ticks 0.05 m to each side.
constexpr double kBarb = 0.025;
constexpr double kTick = 0.05;
// Half the side of the square drawn at each vertex, so each mark is 0.02 m across.
constexpr double kMarkHalf = 0.01;
// Every dimension label has three decimals. The width of this text also widens the window and
// opens the gap each label sits in.
const std::string kLabelMask = "0.000";

// Palette colours 0 black, 7 light grey, 9 blue, 11 cyan, and the critical-depth red.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kLightGrey{192, 192, 192};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kRed{255, 0, 0};

// A vertex in world units (metres), before toPixels turns it into pixels.
struct WorldXY {
    double x;
    double y;
};

// Each vertex goes through the current point and the transforms, rounded to a whole pixel.
std::vector<PixelPoint> toPixels(SectionPictures& pics, const std::vector<WorldXY>& vertices)
{
    std::vector<PixelPoint> points;
    points.reserve(vertices.size());
    for (const WorldXY& v : vertices) {
        // Each vertex becomes the current point before it is converted, so the last vertex of the
        // polygon is left there.
        pics.current = {v.x, v.y};
        const double px = Px(pics.P.scale(), pics.GraphPixelWidth, pics.current.X);
        const double py = Py(pics.P.scale(), pics.GraphPixelHeight, pics.current.Y);
        points.push_back({toInt32(px), toInt32(py)});
    }
    return points;
}

// A dimension element from (x1, y1) to (x2, y2), its start passing through the current point.
void line(SectionPictures& pics, double x1, double y1, double x2, double y2)
{
    // Only the start is recorded as the current point; (x2, y2) is not.
    pics.current = {x1, y1};
    pics.P.Line(pics.current.X, pics.current.Y, x2, y2);
}

// Moves P's own print position, not the sheet's current point.
void label(Canvas& P, double x, double y, double value)
{
    P.setCurrentX(x);
    P.setCurrentY(y);
    P.Print(maskText(value, kLabelMask));
}

} // namespace

const char* const kSectionTooLargeMessage = "No se puede mostrar una sección de más de 100 km";

SectionTooLarge::SectionTooLarge() : std::runtime_error(kSectionTooLargeMessage) {}

// Z = 1 gives about π/4; Z = 2 gives arctan 0.5, about 0.4636 rad.
double sectionWallAngle(double sideSlope)
{
    return sideSlope == 0 ? kPiAsWritten / 2 : std::atan(cdiv(1, sideSlope));
}

double sectionHalfWidth(double labelWidth, double b, double Z, double H, double t)
{
    // W runs from the axis through the inner wall top (b/2 + Z·H), the lining's horizontal
    // thickness t/sin θ and one more t to the dimension line, then adds half a label. For b = 2, Z
    // = 1, H = 1.5, t = 0.1 and a 0.3 label: W = 1 + 1.5 + 0.1414 + 0.1 + 0.15 = 2.891.
    const double s = std::sin(sectionWallAngle(Z));
    double W = finite(b / 2 + Z * H + cdiv(t, s) + t + labelWidth / 2);
    const double Hh = finite(H / 2 + t + 0.1);
    if (W * kSectionAspect > Hh) {
        // wide enough: the width sets the window
    } else if (W * kSectionAspect < Hh) {
        W = Hh * kSectionAspectInverse;
    }
    return W;
}

void fitSectionWindow(const ViewState& view, SectionPictures& pics, double e, double H, double b, double Z,
                      double t)
{
    // Measured before the rescale below, so the width is in the units of the window P had on
    // entry.
    const double lw0 = pics.P.TextWidth(kLabelMask);
    const double W = sectionHalfWidth(lw0, b, Z, H, t);
    // Written negated so that a NaN width also throws.
    if (!(2 * W <= kViewMaxExtent))
        throw SectionTooLarge();
    const double Ym = finite(e + H / 2);
    // The top edge is above the bottom, so y grows upwards. The window spans ±W about the axis and
    // ±aspect·W about mid-wall.
    pics.P.Scale(-W, Ym + kSectionAspect * W, W, Ym - kSectionAspect * W);
    const RulerMeasures measures{pics.window, &pics.P};
    stationRuler(-W, W, pics.horizontalRuler, RulerFamily::SectionSheet, measures, view.ScaleSteps);
    elevationRuler(Ym - kSectionAspect * W, Ym + kSectionAspect * W, pics.verticalRuler, RulerFamily::SectionSheet,
                   measures, view.ScaleSteps);
}

void drawSection(const ViewState& view, float discharge, SectionPictures& pics, const SectionArguments& sec)
{
    Canvas& P = pics.P;
    const double x0 = sec.AxisX;
    const double e = sec.BedElevation;
    const double H = sec.WallHeight;
    const double y = sec.FlowDepth;
    const double b = sec.BottomWidth;
    const double Z = sec.SideSlope;
    const double t = sec.LiningThickness;

    P.Cls();
    pics.GraphPixelWidth = kSectionPixelWidth;
    pics.GraphPixelHeight = kSectionPixelHeight;

    const double theta = sectionWallAngle(Z);
    const double s = std::sin(theta);
    const double k = std::tan(theta / 2);
    // Fitted before any drawing, because toPixels reads P's scale.
    fitSectionWindow(view, pics, e, H, b, Z, t);

    const double xI = b / 2 + Z * H;
    // For Z = 1 and t = 0.1 the outer top lies 0.1414 m beyond the inner one.
    const double xO = xI + cdiv(t, s);

    // Water body.
    P.setForeColor(kBlue);
    P.setFillColor(kCyan);
    P.setFillStyle(kFillSolid);
    // Closed polygon whose water surface is b + 2·Z·y wide.
    P.Polygon(toPixels(pics,
                       {{x0 - b / 2, e},
                        {x0 - b / 2 - Z * y, e + y},
                        {x0 + b / 2 + Z * y, e + y},
                        {x0 + b / 2, e},
                        {x0 - b / 2, e}}));

    // Taken from the discharge alone; it does not depend on the drawn FlowDepth.
    const double yc = SolveCriticalDepth(discharge, b, Z);

    // Lining: its outer faces parallel to the inner ones at a distance t.
    P.setForeColor(kBlack);
    P.setFillColor(kLightGrey);
    P.setFillStyle(kFillDiagonalCross);
    // The outer bottom corners lie t·tan(θ/2) outside the inner ones, where the two offset faces
    // meet. A vertical wall gives t; Z = 1 gives 0.0414 m for t = 0.1.
    P.Polygon(toPixels(pics,
                       {{x0 - b / 2, e},
                        {x0 - xI, e + H},
                        {x0 - xO, e + H},
                        {x0 - b / 2 - t * k, e - t},
                        {x0 + b / 2 + t * k, e - t},
                        {x0 + xO, e + H},
                        {x0 + xI, e + H},
                        {x0 + b / 2, e},
                        {x0 - b / 2, e}}));

    // Vertex marks, 0.02 m squares outlined in black.
    for (const WorldXY& m : {WorldXY{x0 - b / 2, e}, WorldXY{x0 - xI, e + H}, WorldXY{x0 + xI, e + H},
                             WorldXY{x0 + b / 2, e}}) {
        pics.current = {m.x, m.y};
        P.Box(m.x - kMarkHalf, m.y + kMarkHalf, m.x + kMarkHalf, m.y - kMarkHalf, kBlack);
    }

    // Critical depth.
    P.setDrawStyle(kDrawDashDot);
    P.Line(x0 - b / 2 - Z * yc, e + yc, x0 + b / 2 + Z * yc, e + yc, kRed);
    P.setDrawStyle(kDrawSolid);

    // Half-spread of an arrowhead: 0.025·tan 30° ≈ 0.0144 m, so each barb leaves the line at 30°.
    const double a = kBarb * std::tan(kPiAsWritten * 30 / 180);
    const double lw = P.TextWidth(kLabelMask);
    // Taken as a magnitude, whatever the window's y direction.
    const double lh = std::fabs(P.TextHeight(kLabelMask));

    // Top width at the wall tops.
    const double yd = e + H + t;
    const double xL = x0 - xI;
    const double xR = x0 + xI;
    line(pics, xL + kBarb, yd - a, xL, yd);
    line(pics, xL + kBarb, yd + a, xL, yd);
    line(pics, xL, yd - kTick, xL, yd + kTick);
    // The dimension line stops half a label short of the axis on each side, leaving the gap the
    // label is printed in.
    line(pics, xL, yd, x0 - lw / 2, yd);
    line(pics, xR - kBarb, yd - a, xR, yd);
    line(pics, xR - kBarb, yd + a, xR, yd);
    line(pics, xR, yd - kTick, xR, yd + kTick);
    line(pics, xR, yd, x0 + lw / 2, yd);
    // The inner top width 2·xI, computed from the float fields and rounded to float. For b = 2, Z
    // = 1, H = 1.5 this is 5.000.
    const float topWidth = single(double(sec.BottomWidth) + single(2.0 * sec.SideSlope * sec.WallHeight));
    label(P, x0 - lw / 2, yd + lh / 2, topWidth);

    // Wall height, a distance t outside the left wall's outer top corner.
    const double xV = x0 - xO - t;
    line(pics, xV + a, e + H - kBarb, xV, e + H);
    line(pics, xV - a, e + H - kBarb, xV, e + H);
    line(pics, xV - kTick, e + H, xV + kTick, e + H);
    line(pics, xV + a, e + kBarb, xV, e);
    line(pics, xV - a, e + kBarb, xV, e);
    // The vertical line stops half a label height above and below mid-wall, where the label goes.
    line(pics, xV, e + H, xV, e + H / 2 + lh / 2);
    line(pics, xV, e, xV, e + H / 2 - lh / 2);
    line(pics, xV - kTick, e, xV + kTick, e);
    label(P, xV - lw / 2, e + H / 2 + lh / 2, sec.WallHeight);
    pics.current = {xV, e};
}

} // namespace torlena
