#pragma once
// The canvas painted with QPainter into a retained image of the picture's inside
// (nothing is repainted on exposure): the drawing window shows the image, and the
// same image serves the benchmarks. It also keeps what it painted since the last
// clear, so that a printout paints the drawing again at the printer's resolution.
#include "drawing/frame/canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <functional>
#include <vector>

class QPainter;

namespace torlena {

class PainterCanvas : public Canvas {
public:
    PainterCanvas(int pixelWidth, int pixelHeight, QColor background = Qt::white);

    const QImage& image() const { return image_; }
    QColor background() const { return background_; }
    // Paints the picture's inside again onto another painter, in the canvas's pixel
    // units (the caller scales and clips): the background, then every primitive since
    // the last clear, as on the retained image; on paper with the paper's lines and
    // hatches.
    void paintOn(QPainter& painter, bool onPaper) const;

    // The picture's font as Qt realises it (point sizes at 96 pixels per inch;
    // Arial falls back to a metric-compatible face where it is not installed).
    static QFont qtFont(const PictureFont& font);
    // A created font of the given character-cell height in pixels.
    static QFont qtFont(const SelectedFont& font);

protected:
    void paintClear() override;
    void paintLine(float x1, float y1, float x2, float y2, Rgb color) override;
    void paintBox(float x1, float y1, float x2, float y2, Rgb color) override;
    void paintCircle(float x, float y, float r, Rgb color) override;
    void paintText(float x, float y, const std::string& text) override;
    void paintPolygon(const std::vector<PixelPoint>& points) override;
    std::pair<double, double> measurePixels(const std::string& text) const override;

private:
    // One primitive with the pen, brush and font it was given, for any painter.
    using Stroke = std::function<void(QPainter&, bool onPaper)>;
    void paintStroke(Stroke stroke);

    QPointF device(float x, float y) const;
    QPen pen(Rgb color) const;
    QBrush brush() const;

    QImage image_;
    QColor background_;
    std::vector<Stroke> strokes_;
};

} // namespace torlena
