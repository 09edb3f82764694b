#include "drawing/frame/canvas_widget.h"

#include <QPainter>

namespace torlena {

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
        p.drawImage(1, 1, canvas_.image());
    } else {
        p.drawImage(0, 0, canvas_.image());
    }
    if (line_) {
        p.setPen(Qt::black);
        p.drawLine(*line_);
    }
}

} // namespace torlena
