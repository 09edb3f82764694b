#include "drawing/frame/painter_canvas_ui.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>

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

} // namespace

PainterCanvas::PainterCanvas(int pixelWidth, int pixelHeight, QColor background)
    : Canvas(pixelWidth, pixelHeight),
      image_(pixelWidth, pixelHeight, QImage::Format_RGB32),
      background_(background)
{
    image_.fill(background_);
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

QPointF PainterCanvas::device(float x, float y) const
{
    return {pixelX(x), pixelY(y)};
}

QPen PainterCanvas::pen(Rgb color) const
{
    QPen p(qc(color));
    p.setWidth(0);
    switch (DrawStyle()) {
    case kDrawDash: p.setStyle(Qt::DashLine); break;
    case kDrawDot: p.setStyle(Qt::DotLine); break;
    case kDrawDashDot: p.setStyle(Qt::DashDotLine); break;
    case kDrawDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    return p;
}

QBrush PainterCanvas::brush() const
{
    switch (FillStyle()) {
    case kFillSolid: return QBrush(qc(FillColor()), Qt::SolidPattern);
    case 2: return QBrush(qc(FillColor()), Qt::HorPattern);
    case 3: return QBrush(qc(FillColor()), Qt::VerPattern);
    case 4: return QBrush(qc(FillColor()), Qt::FDiagPattern);
    case 5: return QBrush(qc(FillColor()), Qt::BDiagPattern);
    case 6: return QBrush(qc(FillColor()), Qt::CrossPattern);
    case kFillDiagonalCross: return QBrush(qc(FillColor()), Qt::DiagCrossPattern);
    default: return Qt::NoBrush;
    }
}

void PainterCanvas::paintClear()
{
    image_.fill(background_);
}

void PainterCanvas::paintLine(float x1, float y1, float x2, float y2, Rgb color)
{
    QPainter p(&image_);
    p.setPen(pen(color));
    p.drawLine(device(x1, y1), device(x2, y2));
}

void PainterCanvas::paintBox(float x1, float y1, float x2, float y2, Rgb color)
{
    QPainter p(&image_);
    p.setPen(pen(color));
    p.setBrush(brush());
    p.drawRect(QRectF(device(x1, y1), device(x2, y2)).normalized());
}

void PainterCanvas::paintCircle(float x, float y, float r, Rgb color)
{
    QPainter p(&image_);
    p.setPen(pen(color));
    p.setBrush(brush());
    const double rp = std::abs(pixelX(double(x) + r) - pixelX(x));
    p.drawEllipse(device(x, y), rp, rp);
}

void PainterCanvas::paintText(float x, float y, const std::string& text)
{
    QPainter p(&image_);
    p.setPen(qc(ForeColor()));
    const QString t = QString::fromStdString(text);
    const auto& selected = selectedFont();
    const QFont font = selected ? qtFont(*selected) : qtFont(this->font());
    p.setFont(font);
    const QFontMetricsF m(font);
    // Anchor: the top-left corner of the first character cell; Qt writes on the baseline
    // and turns clockwise on a y-down device.
    p.translate(device(x, y));
    if (selected)
        p.rotate(-selected->escapement / 10.0);
    p.drawText(QPointF(0, m.ascent()), t);
}

void PainterCanvas::paintPolygon(const std::vector<PixelPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(int(points.size()));
    for (const auto& pt : points)
        polygon << QPoint(pt.x, pt.y);
    QPainter p(&image_);
    p.setPen(pen(ForeColor()));
    p.setBrush(brush());
    p.drawPolygon(polygon, Qt::OddEvenFill);
}

std::pair<double, double> PainterCanvas::measurePixels(const std::string& text) const
{
    const QFontMetricsF m(qtFont(font()));
    return {m.horizontalAdvance(QString::fromStdString(text)), m.ascent() + m.descent()};
}

} // namespace torlena
