/*
 * Keeps a picture's drawing state and turns the public drawing calls into the subclass's protected
 * paint hooks. Line, Box and Circle narrow their coordinates to float and run them through the
 * checked pixel conversion before painting, then move the current point. The scale, colour, style
 * and font setters write into the one CanvasState and build a log text for stateChanged only when
 * logsState allows. state and restoreState copy that whole record, and operator== compares two of
 * them field by field.
 */
#include "drawing/frame/canvas.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "app/numtext.h"

namespace torlena {

namespace {

// Writes a colour as its three decimal components joined by commas, the form the ForeColor and
// FillColor log lines use.
std::string rgbText(Rgb c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

} // namespace

Rgb paletteColor(int n)
{
    static const Rgb palette[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // Any index outside 0..15 raises OutOfRange instead of reading past the table.
    if (n < 0 || n > 15)
        throw CalcError(Fault::OutOfRange);
    return palette[n];
}

Canvas::Canvas(int pixelWidth, int pixelHeight)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight)
{
    // The starting scale spans the pixel size itself: left and top 0, width and height equal to
    // the pixel counts, so one world unit is one pixel.
    state_.scale = {0, 0, float(pixelWidth), float(pixelHeight)};
}

void Canvas::Scale(double x1, double y1, double x2, double y2)
{
    setScale(PictureScale::fromCorners(x1, y1, x2, y2));
}

void Canvas::setScale(const PictureScale& scale)
{
    // A zero width or height is refused before anything is stored, so a failed call keeps the
    // previous scale.
    if (scale.width == 0 || scale.height == 0)
        throw CalcError(Fault::DivisionByZero);
    state_.scale = scale;
    if (logsState())
        stateChanged("Scale " + numText(scale.left) + "," + numText(scale.top) + "," +
                     numText(scale.width) + "," + numText(scale.height));
}

void Canvas::setForeColor(Rgb c)
{
    state_.foreColor = c;
    if (logsState())
        stateChanged("ForeColor " + rgbText(c));
}

void Canvas::setFillColor(Rgb c)
{
    state_.fillColor = c;
    if (logsState())
        stateChanged("FillColor " + rgbText(c));
}

void Canvas::setFillStyle(int style)
{
    state_.fillStyle = style;
    if (logsState())
        stateChanged("FillStyle " + std::to_string(style));
}

void Canvas::setDrawStyle(int style)
{
    state_.drawStyle = style;
    if (logsState())
        stateChanged("DrawStyle " + std::to_string(style));
}

void Canvas::setCurrentX(double x)
{
    state_.currentX = single(x);
}

void Canvas::setCurrentY(double y)
{
    state_.currentY = single(y);
}

void Canvas::setFont(const PictureFont& font)
{
    state_.font = font;
    state_.selected.reset();
    if (logsState())
        stateChanged("Font " + font.name + " " + numText(font.size) + (font.bold ? " bold" : "") +
                     (font.underline ? " underline" : ""));
}

void Canvas::setFontName(const std::string& name)
{
    // Each single-property setter copies the current font, changes one field and goes through
    // setFont, so it also drops a selected font and logs the whole font.
    PictureFont f = state_.font;
    f.name = name;
    setFont(f);
}

void Canvas::setFontSize(float size)
{
    PictureFont f = state_.font;
    f.size = size;
    setFont(f);
}

void Canvas::setFontBold(bool bold)
{
    PictureFont f = state_.font;
    f.bold = bold;
    setFont(f);
}

void Canvas::setFontUnderline(bool underline)
{
    PictureFont f = state_.font;
    f.underline = underline;
    setFont(f);
}

std::optional<SelectedFont> Canvas::selectFont(std::optional<SelectedFont> font)
{
    // The old selection is moved out first so that it can be returned, and handing it back to
    // selectFont later restores it.
    std::optional<SelectedFont> previous = std::move(state_.selected);
    state_.selected = std::move(font);
    if (!logsState())
        return previous;
    if (state_.selected)
        stateChanged("SelectFont " + state_.selected->face + " " + std::to_string(state_.selected->cellHeight) +
                     " " + std::to_string(state_.selected->escapement));
    else
        stateChanged("SelectFont picture");
    return previous;
}

// Floats are compared exactly, and two empty selections count as equal, while one empty and one
// set do not.
bool operator==(const CanvasState& a, const CanvasState& b)
{
    auto sameFont = [](const PictureFont& x, const PictureFont& y) {
        return x.name == y.name && x.size == y.size && x.bold == y.bold && x.underline == y.underline;
    };
    auto sameSelected = [](const std::optional<SelectedFont>& x, const std::optional<SelectedFont>& y) {
        if (!x || !y)
            return !x && !y;
        return x->face == y->face && x->cellHeight == y->cellHeight && x->escapement == y->escapement;
    };
    return a.scale.left == b.scale.left && a.scale.top == b.scale.top && a.scale.width == b.scale.width &&
           a.scale.height == b.scale.height && a.foreColor == b.foreColor && a.fillColor == b.fillColor &&
           a.fillStyle == b.fillStyle && a.drawStyle == b.drawStyle && a.currentX == b.currentX &&
           a.currentY == b.currentY && sameFont(a.font, b.font) && sameSelected(a.selected, b.selected);
}

CanvasState Canvas::state() const
{
    return state_;
}

void Canvas::restoreState(const CanvasState& state)
{
    state_ = state;
}

void Canvas::Cls()
{
    paintClear();
    state_.currentX = 0;
    state_.currentY = 0;
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> color)
{
    // Narrowing first means the checked, painted and stored coordinates are the same floats; both
    // ends are converted before the hook runs, which is the check the hooks rely on.
    const float fx1 = single(x1), fy1 = single(y1), fx2 = single(x2), fy2 = single(y2);
    checkPoint(fx1, fy1);
    checkPoint(fx2, fy2);
    paintLine(fx1, fy1, fx2, fy2, color.value_or(state_.foreColor));
    // The second end becomes the current point, so LineTo continues from it.
    state_.currentX = fx2;
    state_.currentY = fy2;
}

void Canvas::LineTo(double x2, double y2, std::optional<Rgb> color)
{
    Line(state_.currentX, state_.currentY, x2, y2, color);
}

void Canvas::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> color)
{
    const float fx1 = single(x1), fy1 = single(y1), fx2 = single(x2), fy2 = single(y2);
    checkPoint(fx1, fy1);
    checkPoint(fx2, fy2);
    paintBox(fx1, fy1, fx2, fy2, color.value_or(state_.foreColor));
    state_.currentX = fx2;
    state_.currentY = fy2;
}

void Canvas::Circle(double x, double y, double r, std::optional<Rgb> color)
{
    const float fx = single(x), fy = single(y), fr = single(r);
    // The bounding corners are checked in double so that adding the radius is not rounded to
    // float: for centre (10, 5) and r 2, the corners (8, 3) and (12, 7) are checked.
    checkPoint(double(fx) - fr, double(fy) - fr);
    checkPoint(double(fx) + fr, double(fy) + fr);
    paintCircle(fx, fy, fr, color.value_or(state_.foreColor));
    state_.currentX = fx;
    state_.currentY = fy;
}

void Canvas::Print(const std::string& text)
{
    checkPoint(state_.currentX, state_.currentY);
    paintText(state_.currentX, state_.currentY, text);
    // TextHeight is signed like the scale, so with a negative scale height y decreases by one
    // line; x returns to the scale's left edge.
    state_.currentY = single(double(state_.currentY) + TextHeight(text));
    state_.currentX = state_.scale.left;
}

void Canvas::Polygon(const std::vector<PixelPoint>& points)
{
    // The points are already pixels, so they get no check or scaling, and the current point does
    // not move.
    paintPolygon(points);
}

double Canvas::TextWidth(const std::string& text) const
{
    // The measured pixel width is scaled by world width over pixel width: 40 pixels on a 400-pixel
    // picture scaled 20 units wide give 2.
    return measurePixels(text).first * state_.scale.width / pixelWidth_;
}

double Canvas::TextHeight(const std::string& text) const
{
    return measurePixels(text).second * state_.scale.height / pixelHeight_;
}

double Canvas::pixelX(double x) const
{
    return Px(state_.scale, float(pixelWidth_), x);
}

double Canvas::pixelY(double y) const
{
    return Py(state_.scale, float(pixelHeight_), y);
}

PixelPoint Canvas::devicePoint(double x, double y) const
{
    return {toInt32(pixelX(x)), toInt32(pixelY(y))};
}

void Escala(ViewState& view, Canvas& graf)
{
    const PictureScale fitted = fitWindow({view.XMin, view.XMax, view.YMin, view.YMax});
    graf.setScale(fitted);
    // Reading the window back from the canvas's scale stores what setScale actually kept.
    const WorldWindow back = windowOf(graf.scale());
    view.XMin = back.xMin;
    view.XMax = back.xMax;
    view.YMin = back.yMin;
    view.YMax = back.yMax;
}

} // namespace torlena
