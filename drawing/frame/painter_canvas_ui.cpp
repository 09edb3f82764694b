#include "drawing/frame/painter_canvas_ui.h"

#include "app/printout_ui.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace torlena {

namespace {

QColor qc(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

QString family(const std::string& name)
{
    return QString::fromStdString(name);
}

// The pen as the canvas chose it; on paper as wide as paper lines are.
QPen penFor(const QPen& pen, bool onPaper)
{
    if (!onPaper)
        return pen;
    QPen wide(pen);
    wide.setWidthF(kPaperLineWidth);
    return wide;
}

QBrush brushFor(const QBrush& brush, bool onPaper)
{
    return onPaper ? hatchOnPaper(brush) : brush;
}

// Qt fills more runs of a non-solid brush than this at once by handing them out to a
// pool of threads, 64 at a time; waking the threads costs far more than such a fill.
// Larger hatches are therefore filled a band of rows at a time.
constexpr int kRunsFilledAtOnce = 95;

bool isHatch(Qt::BrushStyle style)
{
    return style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern;
}

// A hatch brush's bits, colour and alignment as a texture 256 pixels wide: Qt tiles an
// 8-pixel pattern 8 pixels at a time, a wide texture in long runs.
const QBrush& hatchTexture(const QBrush& hatch)
{
    static QHash<QPair<int, QRgb>, QBrush> made;
    const auto key = qMakePair(int(hatch.style()), hatch.color().rgba());
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    QImage tile(256, 8, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.fillRect(tile.rect(), hatch);
    p.end();
    return *made.insert(key, QBrush(tile));
}

} // namespace

PainterCanvas::PainterCanvas(int pixelWidth, int pixelHeight, QColor background)
    : Canvas(pixelWidth, pixelHeight), background_(background)
{
    painted_.image = QImage(pixelWidth, pixelHeight, QImage::Format_RGB32);
    painted_.image.fill(background_);
}

PainterCanvas::~PainterCanvas() = default;

const QImage& PainterCanvas::image() const
{
    endPainting();
    return painted_.image;
}

QPainter& PainterCanvas::painter()
{
    if (!painter_)
        painter_ = std::make_unique<QPainter>(&painted_.image);
    return *painter_;
}

void PainterCanvas::endPainting() const
{
    painter_.reset();
}

QFont PainterCanvas::qtFont(const PictureFont& f)
{
    QFont font(family(f.name));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize(f));
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

QFont PainterCanvas::qtFont(const SelectedFont& f)
{
    QFont font(family(f.face));
    font.setStyleHint(QFont::SansSerif);
    // The record gives the cell height (ascent + descent); Qt sizes the em.
    font.setPixelSize(100);
    const QFontMetricsF m(font);
    const double cell = m.ascent() + m.descent();
    const int pixels = int(std::lround(std::abs(f.cellHeight) * 100.0 / (cell > 0 ? cell : 100.0)));
    font.setPixelSize(std::max(1, pixels));
    return font;
}

int PainterCanvas::pixelSize(const PictureFont& f)
{
    return std::max(1, int(std::lround(f.size * 96.0 / 72.0)));
}

PainterCanvas::RealisedFont PainterCanvas::realise(const QFont& font)
{
    const QFontMetricsF m(font);
    return RealisedFont{font, m, m.ascent(), m.ascent() + m.descent()};
}

PainterCanvas::RealisedFont& PainterCanvas::realised(const PictureFont& f) const
{
    return pictureFonts_.get(PictureFontKey{f.name, pixelSize(f), f.bold, f.underline},
                             [&f] { return realise(qtFont(f)); });
}

PainterCanvas::RealisedFont& PainterCanvas::realised(const SelectedFont& f) const
{
    return selectedFonts_.get(SelectedFontKey{f.face, f.cellHeight}, [&f] { return realise(qtFont(f)); });
}

QPointF PainterCanvas::device(float x, float y) const
{
    return {pixelX(x), pixelY(y)};
}

uint32_t PainterCanvas::pen(Rgb color)
{
    if (painted_.penIndex >= 0 && color == painted_.penColor && DrawStyle() == painted_.penStyle)
        return uint32_t(painted_.penIndex);
    painted_.penColor = color;
    painted_.penStyle = DrawStyle();
    QPen p(qc(color));
    p.setWidth(0);
    switch (painted_.penStyle) {
    case kDrawDash: p.setStyle(Qt::DashLine); break;
    case kDrawDot: p.setStyle(Qt::DotLine); break;
    case kDrawDashDot: p.setStyle(Qt::DashDotLine); break;
    case kDrawDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    painted_.pens.push_back(p);
    painted_.penIndex = int(painted_.pens.size()) - 1;
    return uint32_t(painted_.penIndex);
}

uint32_t PainterCanvas::brush()
{
    if (painted_.brushIndex >= 0 && FillColor() == painted_.brushColor && FillStyle() == painted_.brushStyle)
        return uint32_t(painted_.brushIndex);
    painted_.brushColor = FillColor();
    painted_.brushStyle = FillStyle();
    QBrush b;
    switch (painted_.brushStyle) {
    case kFillSolid: b = QBrush(qc(painted_.brushColor), Qt::SolidPattern); break;
    case 2: b = QBrush(qc(painted_.brushColor), Qt::HorPattern); break;
    case 3: b = QBrush(qc(painted_.brushColor), Qt::VerPattern); break;
    case 4: b = QBrush(qc(painted_.brushColor), Qt::FDiagPattern); break;
    case 5: b = QBrush(qc(painted_.brushColor), Qt::BDiagPattern); break;
    case 6: b = QBrush(qc(painted_.brushColor), Qt::CrossPattern); break;
    case kFillDiagonalCross: b = QBrush(qc(painted_.brushColor), Qt::DiagCrossPattern); break;
    default: b = QBrush(Qt::NoBrush); break;
    }
    painted_.hatched = isHatch(b.style());
    painted_.screenBrush = painted_.hatched ? hatchTexture(b) : b;
    painted_.brushes.push_back(b);
    painted_.brushIndex = int(painted_.brushes.size()) - 1;
    return uint32_t(painted_.brushIndex);
}

PainterCanvas::Kept& PainterCanvas::keep(Kept::Kind kind, double a, double b, double c, double d)
{
    return painted_.kept.emplace_back(kind, a, b, c, d);
}

uint32_t PainterCanvas::keptFont(const QFont& font)
{
    // Texts in a row mostly share their font; a copy shares Qt's font data.
    if (painted_.fonts.empty() || !(painted_.fonts.back() == font))
        painted_.fonts.push_back(font);
    return uint32_t(painted_.fonts.size() - 1);
}

void PainterCanvas::paintOn(QPainter& painter, bool onPaper) const
{
    painter.fillRect(QRectF(0, 0, pixelWidth(), pixelHeight()), background_);
    for (const Kept& k : painted_.kept) {
        painter.save();
        switch (k.kind) {
        case Kept::Kind::Line:
            painter.setPen(penFor(painted_.pens[k.pen], onPaper));
            painter.drawLine(QLineF(k.a, k.b, k.c, k.d));
            break;
        case Kept::Kind::Box:
            painter.setPen(penFor(painted_.pens[k.pen], onPaper));
            painter.setBrush(brushFor(painted_.brushes[k.brush], onPaper));
            painter.drawRect(QRectF(k.a, k.b, k.c, k.d));
            break;
        case Kept::Kind::Circle:
            painter.setPen(penFor(painted_.pens[k.pen], onPaper));
            painter.setBrush(brushFor(painted_.brushes[k.brush], onPaper));
            painter.drawEllipse(QPointF(k.a, k.b), k.c, k.c);
            break;
        case Kept::Kind::Polygon:
            painter.setPen(penFor(painted_.pens[k.pen], onPaper));
            painter.setBrush(brushFor(painted_.brushes[k.brush], onPaper));
            painter.drawPolygon(painted_.points.data() + k.first, int(k.count), Qt::OddEvenFill);
            break;
        case Kept::Kind::Text: {
            // A printout lays the text out again at its own resolution.
            const QFont& font = painted_.fonts[k.font];
            painter.setPen(qc(k.colour));
            painter.setFont(font);
            const QFontMetricsF m(font);
            painter.translate(QPointF(k.a, k.b));
            if (k.turned)
                painter.rotate(k.c);
            painter.drawText(QPointF(0, m.ascent()), QString::fromUtf8(painted_.text.data() + k.first, int(k.count)));
            break;
        }
        }
        painter.restore();
    }
}

// The image shares its pixels with the canvas's until either paints again.
struct PainterCanvas::Painted : PaintedPicture {
    PaintedState state;
};

std::shared_ptr<const PaintedPicture> PainterCanvas::keepPainted() const
{
    endPainting();
    auto p = std::make_shared<Painted>();
    p->state = painted_;
    return p;
}

void PainterCanvas::restorePainted(const PaintedPicture& painted)
{
    endPainting();
    painted_ = static_cast<const Painted&>(painted).state;
}

void PainterCanvas::paintClear()
{
    painted_.kept.clear();
    painted_.pens.clear();
    painted_.brushes.clear();
    painted_.fonts.clear();
    painted_.points.clear();
    painted_.text.clear();
    painted_.penIndex = -1;
    painted_.brushIndex = -1;
    endPainting();
    // An image still shared with a kept picture is not copied only to be cleared.
    if (!painted_.image.isDetached())
        painted_.image = QImage(painted_.image.size(), painted_.image.format());
    painted_.image.fill(background_);
}

void PainterCanvas::runsInRows(int top, int bottom)
{
    rowRuns_.assign(size_t(pixelHeight()), 0);
    for (int y = std::max(top, 0); y < std::min(bottom, pixelHeight()); ++y)
        rowRuns_[size_t(y)] = 1;
}

void PainterCanvas::runsOfPolygon(const std::vector<PixelPoint>& points)
{
    // A row's runs are at most half the edges that reach it (with a row's margin).
    const int64_t height = pixelHeight();
    rowRuns_.assign(size_t(height) + 1, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const PixelPoint& p = points[i];
        const PixelPoint& q = points[(i + 1) % points.size()];
        if (p.y == q.y)
            continue;
        const int64_t from = std::max<int64_t>(int64_t(std::min(p.y, q.y)) - 1, 0);
        const int64_t to = std::min<int64_t>(int64_t(std::max(p.y, q.y)) + 1, height);
        if (from >= to)
            continue;
        ++rowRuns_[size_t(from)];
        --rowRuns_[size_t(to)];
    }
    int edges = 0;
    for (int64_t y = 0; y < height; ++y) {
        edges += rowRuns_[size_t(y)];
        rowRuns_[size_t(y)] = (edges + 1) / 2;
    }
    rowRuns_.pop_back();
}

template <typename Draw>
void PainterCanvas::paintShape(const QPen& pen, Draw draw)
{
    QPainter& p = painter();
    int runs = 0;
    if (painted_.hatched)
        for (int r : rowRuns_)
            runs += r;
    if (runs <= kRunsFilledAtOnce) {
        p.setPen(pen);
        p.setBrush(painted_.screenBrush);
        draw(p);
        return;
    }
    // The fill band by band, then the outline over it, as Qt paints the two.
    p.setPen(Qt::NoPen);
    p.setBrush(painted_.screenBrush);
    const int height = int(rowRuns_.size());
    int top = 0;
    while (top < height) {
        if (rowRuns_[size_t(top)] == 0) {
            ++top;
            continue;
        }
        int bottom = top + 1;
        int band = rowRuns_[size_t(top)];
        while (bottom < height && band + rowRuns_[size_t(bottom)] <= kRunsFilledAtOnce)
            band += rowRuns_[size_t(bottom++)];
        p.setClipRect(QRect(0, top, pixelWidth(), bottom - top));
        draw(p);
        top = bottom;
    }
    p.setClipping(false);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    draw(p);
}

void PainterCanvas::paintLine(float x1, float y1, float x2, float y2, Rgb color)
{
    const QLineF line(device(x1, y1), device(x2, y2));
    Kept& k = keep(Kept::Kind::Line, line.x1(), line.y1(), line.x2(), line.y2());
    k.pen = pen(color);
    QPainter& p = painter();
    p.setPen(painted_.pens[k.pen]);
    p.drawLine(line);
}

void PainterCanvas::paintBox(float x1, float y1, float x2, float y2, Rgb color)
{
    const QRectF box = QRectF(device(x1, y1), device(x2, y2)).normalized();
    Kept& k = keep(Kept::Kind::Box, box.x(), box.y(), box.width(), box.height());
    k.pen = pen(color);
    k.brush = brush();
    if (painted_.hatched)
        runsInRows(int(std::floor(box.top())) - 1, int(std::ceil(box.bottom())) + 1);
    paintShape(painted_.pens[k.pen], [&box](QPainter& p) { p.drawRect(box); });
}

void PainterCanvas::paintCircle(float x, float y, float r, Rgb color)
{
    const double rp = std::abs(pixelX(double(x) + r) - pixelX(x));
    const QPointF centre = device(x, y);
    Kept& k = keep(Kept::Kind::Circle, centre.x(), centre.y(), rp);
    k.pen = pen(color);
    k.brush = brush();
    // Qt paints a circle's fill and outline together, so it keeps the pattern brush.
    QPainter& p = painter();
    p.setPen(painted_.pens[k.pen]);
    p.setBrush(painted_.brushes[k.brush]);
    p.drawEllipse(centre, rp, rp);
}

const PainterCanvas::ShapedText& PainterCanvas::shaped(RealisedFont& font, const std::string& text)
{
    return font.shaped.get(text, [&] { return shape(font, text); });
}

PainterCanvas::ShapedText PainterCanvas::shape(const RealisedFont& font, const std::string& text)
{
    const QString qtext = QString::fromStdString(text);
    ShapedText shaped{std::make_unique<QTextLayout>(qtext, font.font), {}};
    shaped.layout->setCacheEnabled(true);
    shaped.layout->beginLayout();
    const QTextLine line = shaped.layout->createLine();
    shaped.layout->endLayout();
    // A box the glyphs' ink cannot leave: the cell over the text's advance, widened by a
    // whole cell on each side (no glyph of a text face reaches a cell beyond its advance
    // box, underline and accents included). Measuring the ink itself shaped the text a
    // second time; a box a little too large only lets a text just outside be painted
    // on nothing.
    const double margin = 2 + font.cellHeight;
    shaped.ink = QRectF(0, 0, line.naturalTextWidth(), font.cellHeight).adjusted(-margin, -margin, margin, margin);
    return shaped;
}

void PainterCanvas::paintText(float x, float y, const std::string& text)
{
    const auto& selected = selectedFont();
    RealisedFont& font = selected ? realised(*selected) : realised(this->font());
    const ShapedText& shapedText = shaped(font, text);
    // Anchor: the top-left corner of the first character cell; Qt writes on the baseline,
    // one ascent below it, and turns clockwise on a y-down device.
    QTransform place;
    place.translate(pixelX(x), pixelY(y));
    if (selected)
        place.rotate(-selected->escapement / 10.0);
    // A text whose ink cannot reach the picture paints nothing on the image: deep zooms
    // leave most labels far outside, at sizes whose glyphs are costly to draw.
    if (place.mapRect(shapedText.ink).intersects(QRectF(0, 0, pixelWidth(), pixelHeight()))) {
        QPainter& p = painter();
        p.setPen(qc(ForeColor()));
        p.setFont(font.font);
        p.setTransform(place);
        const QTextLine line = shapedText.layout->lineAt(0);
        line.draw(&p, QPointF(0, font.ascent - line.ascent()));
        p.resetTransform();
    }
    Kept& k = keep(Kept::Kind::Text, pixelX(x), pixelY(y), selected ? -selected->escapement / 10.0 : 0.0);
    k.turned = selected.has_value();
    k.colour = ForeColor();
    k.font = keptFont(font.font);
    k.first = uint32_t(painted_.text.size());
    k.count = uint32_t(text.size());
    painted_.text += text;
}

void PainterCanvas::paintPolygon(const std::vector<PixelPoint>& points)
{
    Kept& k = keep(Kept::Kind::Polygon);
    k.pen = pen(ForeColor());
    k.brush = brush();
    k.first = uint32_t(painted_.points.size());
    k.count = uint32_t(points.size());
    for (const auto& pt : points)
        painted_.points.emplace_back(pt.x, pt.y);
    if (painted_.hatched)
        runsOfPolygon(points);
    const QPoint* polygon = painted_.points.data() + k.first;
    const int count = int(k.count);
    paintShape(painted_.pens[k.pen], [polygon, count](QPainter& p) { p.drawPolygon(polygon, count, Qt::OddEvenFill); });
}

std::pair<double, double> PainterCanvas::measurePixels(const std::string& text) const
{
    RealisedFont& font = realised(this->font());
    const double width =
        font.widths.get(text, [&] { return font.metrics.horizontalAdvance(QString::fromStdString(text)); });
    return {width, font.cellHeight};
}

} // namespace torlena
