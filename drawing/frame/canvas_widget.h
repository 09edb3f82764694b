#pragma once
// A picture box on screen: shows the retained image of a painted canvas (nothing is
// redrawn on exposure), with an optional one-pixel border and a fixed line over it.
#include "drawing/frame/painter_canvas_ui.h"

#include <QLine>
#include <QWidget>

#include <optional>

namespace torlena {

// Draws a canvas's picture with its top-left corner at `at`: the retained image where
// pixels are painted (the screen, a copy of the window); on a printer or a PDF the
// drawing itself, painted again at the page's resolution so that it prints sharp.
void drawCanvasPicture(QPainter& p, const PainterCanvas& canvas, QPoint at);

class CanvasWidget : public QWidget {
public:
    // With a border the widget is two pixels larger than the canvas on each axis.
    CanvasWidget(const PainterCanvas& canvas, QWidget* parent, bool border = false);
    // A line that stays over the image, in widget pixels.
    void setFixedLine(QLine line) { line_ = line; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PainterCanvas& canvas_;
    bool border_;
    std::optional<QLine> line_;
};

} // namespace torlena
