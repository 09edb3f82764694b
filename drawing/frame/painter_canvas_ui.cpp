#include "drawing/frame/painter_canvas_ui.h"

#include "app/printout_ui.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace torlena {

namespace {

// Zooming makes a new font size at every step; past these the caches start afresh.
constexpr size_t kMaxCachedFonts = 32;
constexpr size_t kMaxCachedWidths = 2048;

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

template <typename Map, typename Key, typename Make>
auto& cached(Map& map, const Key& key, Make make)
{
    auto found = map.find(key);
    if (found != map.end())
        return found->second;
    if (map.size() >= kMaxCachedFonts)
        map.clear();
    return map.emplace(key, make()).first->second;
}

} // namespace

PainterCanvas::PainterCanvas(int pixelWidth, int pixelHeight, QColor background)
    : Canvas(pixelWidth, pixelHeight),
      image_(pixelWidth, pixelHeight, QImage::Format_RGB32),
      background_(background)
{
    image_.fill(background_);
}

PainterCanvas::~PainterCanvas() = default;

const QImage& PainterCanvas::image() const
{
    endPainting();
    return image_;
}

QPainter& PainterCanvas::painter()
{
    if (!painter_)
        painter_ = std::make_unique<QPainter>(&image_);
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
    font.setPixelSize(std::max(1, int(std::lround(f.size * 96.0 / 72.0))));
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

PainterCanvas::RealisedFont PainterCanvas::realise(const QFont& font)
{
    const QFontMetricsF m(font);
    return RealisedFont{font, m, m.ascent(), m.ascent() + m.descent(), {}, {}};
}

PainterCanvas::RealisedFont& PainterCanvas::realised(const PictureFont& f) const
{
    return cached(pictureFonts_, PictureFontKey{f.name, f.size, f.bold, f.underline},
                  [&f] { return realise(qtFont(f)); });
}

PainterCanvas::RealisedFont& PainterCanvas::realised(const SelectedFont& f) const
{
    return cached(selectedFonts_, SelectedFontKey{f.face, f.cellHeight}, [&f] { return realise(qtFont(f)); });
}

QPointF PainterCanvas::device(float x, float y) const
{
    return {pixelX(x), pixelY(y)};
}

const QPen& PainterCanvas::pen(Rgb color)
{
    if (penMade_ && color == penColor_ && DrawStyle() == penStyle_)
        return pen_;
    penMade_ = true;
    penColor_ = color;
    penStyle_ = DrawStyle();
    QPen p(qc(color));
    p.setWidth(0);
    switch (penStyle_) {
    case kDrawDash: p.setStyle(Qt::DashLine); break;
    case kDrawDot: p.setStyle(Qt::DotLine); break;
    case kDrawDashDot: p.setStyle(Qt::DashDotLine); break;
    case kDrawDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    pen_ = p;
    return pen_;
}

const QBrush& PainterCanvas::brush()
{
    if (brushMade_ && FillColor() == brushColor_ && FillStyle() == brushStyle_)
        return brush_;
    brushMade_ = true;
    brushColor_ = FillColor();
    brushStyle_ = FillStyle();
    switch (brushStyle_) {
    case kFillSolid: brush_ = QBrush(qc(brushColor_), Qt::SolidPattern); break;
    case 2: brush_ = QBrush(qc(brushColor_), Qt::HorPattern); break;
    case 3: brush_ = QBrush(qc(brushColor_), Qt::VerPattern); break;
    case 4: brush_ = QBrush(qc(brushColor_), Qt::FDiagPattern); break;
    case 5: brush_ = QBrush(qc(brushColor_), Qt::BDiagPattern); break;
    case 6: brush_ = QBrush(qc(brushColor_), Qt::CrossPattern); break;
    case kFillDiagonalCross: brush_ = QBrush(qc(brushColor_), Qt::DiagCrossPattern); break;
    default: brush_ = QBrush(Qt::NoBrush); break;
    }
    return brush_;
}

void PainterCanvas::paintStroke(Stroke stroke)
{
    stroke(painter(), false);
    strokes_.push_back(std::move(stroke));
}

void PainterCanvas::paintOn(QPainter& painter, bool onPaper) const
{
    painter.fillRect(QRectF(0, 0, pixelWidth(), pixelHeight()), background_);
    for (const Stroke& stroke : strokes_) {
        painter.save();
        stroke(painter, onPaper);
        painter.restore();
    }
}

void PainterCanvas::paintClear()
{
    strokes_.clear();
    endPainting();
    image_.fill(background_);
}

void PainterCanvas::paintLine(float x1, float y1, float x2, float y2, Rgb color)
{
    const QLineF line(device(x1, y1), device(x2, y2));
    paintStroke([pen = pen(color), line](QPainter& p, bool onPaper) {
        p.setPen(penFor(pen, onPaper));
        p.drawLine(line);
    });
}

void PainterCanvas::paintBox(float x1, float y1, float x2, float y2, Rgb color)
{
    const QRectF box = QRectF(device(x1, y1), device(x2, y2)).normalized();
    paintStroke([pen = pen(color), brush = brush(), box](QPainter& p, bool onPaper) {
        p.setPen(penFor(pen, onPaper));
        p.setBrush(brushFor(brush, onPaper));
        p.drawRect(box);
    });
}

void PainterCanvas::paintCircle(float x, float y, float r, Rgb color)
{
    const double rp = std::abs(pixelX(double(x) + r) - pixelX(x));
    const QPointF centre = device(x, y);
    paintStroke([pen = pen(color), brush = brush(), centre, rp](QPainter& p, bool onPaper) {
        p.setPen(penFor(pen, onPaper));
        p.setBrush(brushFor(brush, onPaper));
        p.drawEllipse(centre, rp, rp);
    });
}

const PainterCanvas::ShapedText& PainterCanvas::shaped(RealisedFont& font, const std::string& text)
{
    auto found = font.shaped.find(text);
    if (found != font.shaped.end())
        return found->second;
    if (font.shaped.size() >= kMaxCachedWidths)
        font.shaped.clear();
    const QString qtext = QString::fromStdString(text);
    ShapedText shaped{std::make_unique<QTextLayout>(qtext, font.font), {}};
    shaped.layout->setCacheEnabled(true);
    shaped.layout->beginLayout();
    const QTextLine line = shaped.layout->createLine();
    shaped.layout->endLayout();
    // The glyphs' boxes on the baseline and the cell, with a wide margin for what
    // antialiasing and the underline add.
    const double margin = 2 + 0.1 * font.cellHeight;
    shaped.ink = font.metrics.boundingRect(qtext)
                     .translated(0, font.ascent)
                     .united(QRectF(0, 0, line.naturalTextWidth(), font.cellHeight))
                     .adjusted(-margin, -margin, margin, margin);
    return font.shaped.emplace(text, std::move(shaped)).first->second;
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
    // A printout lays the text out again at its own resolution.
    const double angle = selected ? -selected->escapement / 10.0 : 0.0;
    const bool turned = selected.has_value();
    strokes_.push_back([colour = qc(ForeColor()), t = QString::fromStdString(text), font = font.font,
                        at = QPointF(pixelX(x), pixelY(y)), angle, turned](QPainter& p, bool) {
        p.setPen(colour);
        p.setFont(font);
        const QFontMetricsF m(font);
        p.translate(at);
        if (turned)
            p.rotate(angle);
        p.drawText(QPointF(0, m.ascent()), t);
    });
}

void PainterCanvas::paintPolygon(const std::vector<PixelPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(int(points.size()));
    for (const auto& pt : points)
        polygon << QPoint(pt.x, pt.y);
    paintStroke([pen = pen(ForeColor()), brush = brush(), polygon](QPainter& p, bool onPaper) {
        p.setPen(penFor(pen, onPaper));
        p.setBrush(brushFor(brush, onPaper));
        p.drawPolygon(polygon, Qt::OddEvenFill);
    });
}

std::pair<double, double> PainterCanvas::measurePixels(const std::string& text) const
{
    RealisedFont& font = realised(this->font());
    auto width = font.widths.find(text);
    if (width == font.widths.end()) {
        if (font.widths.size() >= kMaxCachedWidths)
            font.widths.clear();
        width = font.widths.emplace(text, font.metrics.horizontalAdvance(QString::fromStdString(text))).first;
    }
    return {width->second, font.cellHeight};
}

} // namespace torlena
