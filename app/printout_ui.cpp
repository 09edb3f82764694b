#include "app/printout_ui.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QWidget>

#include <algorithm>

namespace torlena {

QPageLayout::Orientation pageOrientationFor(const QWidget* window)
{
    return window->width() > window->height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void paintWindowOnPage(QPainter& painter, QWidget* window)
{
    const QSizeF size = window->size();
    if (size.isEmpty())
        return;
    // Rendered straight onto a printer, Qt would paint the window into one large bitmap;
    // recorded first, it reaches the page as lines, fills and texts.
    QPicture picture;
    window->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QRectF page = painter.viewport();
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.translate(page.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    // A recording plays back enlarged by the printer's resolution over the screen's.
    painter.scale(double(picture.logicalDpiX()) / painter.device()->logicalDpiX(),
                  double(picture.logicalDpiY()) / painter.device()->logicalDpiY());
    painter.drawPicture(QPointF(0, 0), picture);
}

bool paintsOnPaper(const QPainter& painter)
{
    // Every screen and copy is painted by the raster engine; printers, PDFs and the
    // page's recording have engines of their own.
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() != QPaintEngine::Raster;
}

QBrush hatchOnPaper(const QBrush& brush)
{
    const Qt::BrushStyle style = brush.style();
    const bool horizontal = style == Qt::HorPattern || style == Qt::CrossPattern;
    const bool vertical = style == Qt::VerPattern || style == Qt::CrossPattern;
    const bool rising = style == Qt::BDiagPattern || style == Qt::DiagCrossPattern;
    const bool falling = style == Qt::FDiagPattern || style == Qt::DiagCrossPattern;
    if (!horizontal && !vertical && !rising && !falling)
        return brush;
    // The same hatch serves every fill of its colour, so that a page holds one copy.
    static QHash<QPair<int, QRgb>, QBrush> made;
    const auto key = qMakePair(int(style), brush.color().rgba());
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    // One 8-pixel cell of the hatch, drawn finely and shrunk back to its size, so that
    // its lines are smooth at any enlargement.
    constexpr int kCell = 8;
    constexpr int kFine = 8;
    QImage cell(kCell * kFine, kCell * kFine, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    QPainter p(&cell);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kFine, kFine);
    p.setPen(QPen(brush.color(), kPaperLineWidth, Qt::SolidLine, Qt::FlatCap));
    for (int shift = -kCell; shift <= kCell; shift += kCell) {
        if (horizontal)
            p.drawLine(QPointF(0, 0.5 + shift), QPointF(kCell, 0.5 + shift));
        if (vertical)
            p.drawLine(QPointF(0.5 + shift, 0), QPointF(0.5 + shift, kCell));
        if (rising)
            p.drawLine(QPointF(shift, kCell), QPointF(shift + kCell, 0));
        if (falling)
            p.drawLine(QPointF(shift, 0), QPointF(shift + kCell, kCell));
    }
    p.end();
    QBrush hatch(cell);
    hatch.setTransform(QTransform::fromScale(1.0 / kFine, 1.0 / kFine));
    made.insert(key, hatch);
    return hatch;
}

QBrush hatchFor(const QPainter& painter, const QBrush& brush)
{
    return paintsOnPaper(painter) ? hatchOnPaper(brush) : brush;
}

} // namespace torlena
