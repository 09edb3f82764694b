/*
 * Puts a painted canvas on screen or on paper: drawCanvasPicture either copies the retained image
 * or repaints the drawing for the device, and CanvasWidget calls it from its paint event beneath
 * an optional fixed line.
 */
#include "drawing/frame/canvas_widget.h"

#include "app/printout_ui.h"

#include <QPainter>

namespace torlena {

void drawCanvasPicture(QPainter& p, const PainterCanvas& canvas, QPoint at)
{
    if (!paintsOnPaper(p)) {
        p.drawImage(at, canvas.image());
        return;
    }
    // restore undoes the translate and the clip, so the caller's painter is unchanged, and the
    // repaint stays within the canvas's pixel size.
    p.save();
    p.translate(at);
    p.setClipRect(QRect(0, 0, canvas.pixelWidth(), canvas.pixelHeight()), Qt::IntersectClip);
    canvas.paintOn(p, true);
    p.restore();
}

CanvasWidget::CanvasWidget(const PainterCanvas& canvas, QWidget* parent, bool border)
    : QWidget(parent), canvas_(canvas), border_(border)
{
    const int frame = border ? 2 : 0;
    setFixedSize(canvas.pixelWidth() + frame, canvas.pixelHeight() + frame);
}

void CanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (border_) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        drawCanvasPicture(p, canvas_, QPoint(1, 1));
    } else {
        drawCanvasPicture(p, canvas_, QPoint(0, 0));
    }
    if (line_) {
        p.setPen(Qt::black);
        p.drawLine(*line_);
    }
}

} // namespace torlena
