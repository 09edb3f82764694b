#include "drawing/frame/painter_canvas_ui.h"

#include "app/printout_ui.h"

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

void PainterCanvas::paintStroke(Stroke stroke)
{
    QPainter p(&image_);
    stroke(p, false);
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

void PainterCanvas::paintText(float x, float y, const std::string& text)
{
    const auto& selected = selectedFont();
    const QFont font = selected ? qtFont(*selected) : qtFont(this->font());
    const double angle = selected ? -selected->escapement / 10.0 : 0.0;
    const bool turned = selected.has_value();
    paintStroke([colour = qc(ForeColor()), t = QString::fromStdString(text), font, at = device(x, y), angle,
                 turned](QPainter& p, bool) {
        p.setPen(colour);
        p.setFont(font);
        const QFontMetricsF m(font);
        // Anchor: the top-left corner of the first character cell; Qt writes on the baseline
        // and turns clockwise on a y-down device.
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
    const QFontMetricsF m(qtFont(font()));
    return {m.horizontalAdvance(QString::fromStdString(text)), m.ascent() + m.descent()};
}

} // namespace torlena
