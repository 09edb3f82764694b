/*
 * Builds a CAD drawing in memory. Each add method checks its layer and numbers, appends through
 * append, which enforces the element limit, and only then grows the extents box, so a failed add
 * leaves the box unchanged. Layer "0" exists from construction. Texts and dimension texts enter
 * the extents by an estimated width taken from their count of UTF-8 characters. dimensionGeometry
 * derives the lines, arrows and text placement of a dimension from its two origins, its text point
 * and its style, and addDimension uses the result to bound the extents.
 */
#include "cadexport/cad_drawing.h"

#include "app/checked.h"

#include <algorithm>
#include <cmath>

namespace torlena {

namespace {

// z must be finite too, although only x and y ever enter the extents.
void checkFinite(const CadPoint& p)
{
    finite(p.x);
    finite(p.y);
    finite(p.z);
}

void checkPositive(double value)
{
    // A value of 0 or below throws InvalidArgument; for example, a height of 0 or of -0.1 fails.
    if (!(finite(value) > 0))
        throw CalcError(Fault::InvalidArgument);
}

size_t characterCount(const std::string& utf8)
{
    // Continuation bytes (10xxxxxx) are skipped, so only the first byte of each character is
    // counted; for example, "m³" is three bytes but two characters.
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Adds the corners of a text's box: `width` along `rotation`, `height` across.
void addTextBox(CadExtents& box, const CadPoint& start, double width, double height, double rotation)
{
    // u is the reading direction and v the upward normal, a quarter turn counter-clockwise from u.
    // A rotation of 0 gives u (1,0) and v (0,1), so the box spans x to x+width and y to y+height.
    const double ux = std::cos(rotation), uy = std::sin(rotation);
    const double vx = -uy, vy = ux;
    box.add(start.x, start.y);
    box.add(start.x + width * ux, start.y + width * uy);
    box.add(start.x + height * vx, start.y + height * vy);
    box.add(start.x + width * ux + height * vx, start.y + width * uy + height * vy);
}

CadPoint offset(const CadPoint& p, double dx, double dy)
{
    return CadPoint{p.x + dx, p.y + dy, p.z};
}

// The dimension's lines, arrows' bases and text.
void addDimensionBox(CadExtents& box, const CadDimension& d, const CadDimensionGeometry& g)
{
    for (const CadPoint* q :
         {&d.origin1, &d.origin2, &g.dimensionStart, &g.dimensionEnd, &g.extension1End, &g.extension2End})
        box.add(q->x, q->y);
    const double c = std::cos(g.textRotation), s = std::sin(g.textRotation);
    // textMiddle is the centre of the base line, so the text starts half a width back along its
    // own direction.
    const CadPoint start = offset(g.textMiddle, -c * g.textWidth / 2, -s * g.textWidth / 2);
    addTextBox(box, start, g.textWidth, d.style.textHeight, g.textRotation);
}

} // namespace

void CadExtents::add(double x, double y)
{
    // The first point sets both corners, so the zero bounds of an empty box never enter the
    // result.
    if (empty) {
        minX = maxX = x;
        minY = maxY = y;
        empty = false;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

CadDrawing::CadDrawing()
{
    // Layer "0" (colour 7) exists from the start, so checkedLayer accepts it without any call to
    // addLayer.
    layers_.push_back(CadLayer{"0", 7});
}

void CadDrawing::addLayer(const std::string& name, int colour)
{
    // A repeated name only updates the colour in place, which keeps layer names unique.
    for (CadLayer& layer : layers_) {
        if (layer.name == name) {
            layer.colour = colour;
            return;
        }
    }
    layers_.push_back(CadLayer{name, colour});
}

const std::string& CadDrawing::checkedLayer(const std::string& name) const
{
    // A name with no layer throws InvalidArgument before anything is appended.
    for (const CadLayer& layer : layers_) {
        if (layer.name == name)
            return layer.name;
    }
    throw CalcError(Fault::InvalidArgument);
}

void CadDrawing::addText(const std::string& text, double x, double y, double height, const std::string& layer,
                         double rotation)
{
    // checkedLayer runs while t is built, so an unknown layer fails before the number checks do.
    CadText t{text, CadPoint{x, y, 0}, height, rotation, checkedLayer(layer)};
    checkFinite(t.insertion);
    checkPositive(height);
    finite(rotation);
    const double width = estimatedTextWidth(text, height);
    // The entity is appended before the box grows, so a limit failure in append leaves the extents
    // untouched.
    append(std::move(t));
    addTextBox(extents_, CadPoint{x, y, 0}, width, height, rotation);
}

void CadDrawing::addLine(double xa, double ya, double xb, double yb, const std::string& layer)
{
    CadLine line{CadPoint{xa, ya, 0}, CadPoint{xb, yb, 0}, checkedLayer(layer)};
    checkFinite(line.start);
    checkFinite(line.end);
    append(std::move(line));
    extents_.add(xa, ya);
    extents_.add(xb, yb);
}

void CadDrawing::addPolyline(const std::vector<double>& triples, const std::string& layer)
{
    // A partial triple, or fewer than two vertices, fails; 6 values make two vertices, while 7
    // values throw.
    if (triples.size() % 3 != 0 || triples.size() < 6)
        throw CalcError(Fault::InvalidArgument);
    CadPolyline polyline{{}, checkedLayer(layer)};
    for (size_t i = 0; i < triples.size(); i += 3) {
        CadPoint p{triples[i], triples[i + 1], triples[i + 2]};
        checkFinite(p);
        polyline.vertices.push_back(p);
    }
    append(std::move(polyline));
    // Only x and y bound the extents; z is stored but not boxed.
    for (size_t i = 0; i < triples.size(); i += 3)
        extents_.add(triples[i], triples[i + 1]);
}

void CadDrawing::addDimension(const CadPoint& origin1, const CadPoint& origin2, const CadPoint& textPoint,
                              const CadDimensionStyle& style, DimensionText text)
{
    checkFinite(origin1);
    checkFinite(origin2);
    checkFinite(textPoint);
    checkPositive(style.textHeight);
    for (double v : {style.extensionLineExtend, style.extensionLineOffset, style.arrowheadSize, style.textGap})
        finite(v);
    CadDimension dimension{origin1, origin2, textPoint, style, text};
    // The same geometry is reused below to bound the extents with the dimension's lines and text
    // box.
    const CadDimensionGeometry geometry = dimensionGeometry(dimension); // its length must be finite too
    append(dimension);
    addDimensionBox(extents_, dimension, geometry);
}

void CadDrawing::addCircle(const CadPoint& centre, double radius, const std::string& layer)
{
    CadCircle circle{centre, radius, checkedLayer(layer)};
    checkFinite(centre);
    checkPositive(radius);
    append(std::move(circle));
    // These two corners bound the circle by its square: the centre minus and plus the radius on
    // each axis.
    extents_.add(centre.x - radius, centre.y - radius);
    extents_.add(centre.x + radius, centre.y + radius);
}

void CadDrawing::append(CadEntity entity)
{
    // The new entity is counted, minus those allowed beyond the limit; with 10 held and 3 allowed,
    // the check sees 8. The long long casts let that difference fall below zero.
    checkDrawingElements(static_cast<long long>(entities_.size()) + 1 - static_cast<long long>(beyondLimit_));
    entities_.push_back(std::move(entity));
}

double estimatedTextWidth(const std::string& text, double height)
{
    // The CAD program's simple fonts are about 0.8 of the height wide, gaps included.
    return 0.8 * height * static_cast<double>(characterCount(text));
}

CadDimensionGeometry dimensionGeometry(const CadDimension& d)
{
    const CadDimensionStyle& st = d.style;
    const double dx = d.origin2.x - d.origin1.x;
    const double dy = d.origin2.y - d.origin1.y;
    const double length = finite(std::hypot(dx, dy));
    // Measured direction u and its normal n; two equal origins measure along x.
    const double ux = length > 0 ? dx / length : 1;
    const double uy = length > 0 ? dy / length : 0;
    const double nx = -uy, ny = ux;
    // Only the text point's offset across the measured direction places the line.
    const double across = (d.textPoint.x - d.origin1.x) * nx + (d.textPoint.y - d.origin1.y) * ny;
    // A text point lying exactly on the measured line counts as the positive side.
    const double side = across < 0 ? -1 : 1;

    CadDimensionGeometry g;
    g.dimensionStart = offset(d.origin1, across * nx, across * ny);
    g.dimensionEnd = offset(d.origin2, across * nx, across * ny);
    // Extension lines start extensionLineOffset off the origin and end extensionLineExtend past
    // the dimension line; across 1, offset 0.2 and extend 0.075 give from 0.2 and to 1.075.
    const double from = side * st.extensionLineOffset;
    const double to = across + side * st.extensionLineExtend;
    g.extension1Start = offset(d.origin1, from * nx, from * ny);
    g.extension1End = offset(d.origin1, to * nx, to * ny);
    g.extension2Start = offset(d.origin2, from * nx, from * ny);
    g.extension2End = offset(d.origin2, to * nx, to * ny);

    const double a = st.arrowheadSize;
    // Each arrow is a triangle a long and a/3 wide at its base, with its tip at the line's end and
    // its base inward.
    const double half = a / 6;
    g.arrow1[0] = g.dimensionStart;
    g.arrow1[1] = offset(g.dimensionStart, a * ux + half * nx, a * uy + half * ny);
    g.arrow1[2] = offset(g.dimensionStart, a * ux - half * nx, a * uy - half * ny);
    g.arrow2[0] = g.dimensionEnd;
    g.arrow2[1] = offset(g.dimensionEnd, -a * ux + half * nx, -a * uy + half * ny);
    g.arrow2[2] = offset(g.dimensionEnd, -a * ux - half * nx, -a * uy - half * ny);

    g.text = dimensionValueText(length, d.text, LabelOutput::Export);
    g.textWidth = estimatedTextWidth(g.text, st.textHeight);
    // The text reads rightwards or upwards and stands on the side its top faces.
    double tx = ux, ty = uy;
    // A leftward or straight-down direction is turned round so the text never reads upside down;
    // the tolerance keeps a vertical line from flipping on rounding.
    if (tx < -1e-12 || (std::fabs(tx) <= 1e-12 && ty < 0)) {
        tx = -tx;
        ty = -ty;
    }
    g.textRotation = std::atan2(ty, tx);
    const double upX = -ty, upY = tx;
    // The text stays inside when textInside is forced, or when the length holds the text plus one
    // arrow at each end; a text 0.24 wide with arrows of 0.075 needs a length of 0.39.
    const bool fits = st.textInside.value_or(false) || length >= g.textWidth + 2 * a;
    CadPoint middle = fits ? CadPoint{(g.dimensionStart.x + g.dimensionEnd.x) / 2,
                                      (g.dimensionStart.y + g.dimensionEnd.y) / 2, 0}
                           : offset(g.dimensionEnd, ux * (a + g.textWidth / 2), uy * (a + g.textWidth / 2));
    // The gap lifts the text along its up direction, not along n, so the text stands above the
    // line as it is read.
    g.textMiddle = offset(middle, upX * st.textGap, upY * st.textGap);
    return g;
}

} // namespace torlena
