#pragma once
// The canvas painted with QPainter into a retained image of the picture's inside
// (nothing is repainted on exposure): the drawing window shows the image, and the
// same image serves the benchmarks. It also keeps what it painted since the last
// clear, so that a printout paints the drawing again at the printer's resolution.
#include "drawing/frame/canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QBrush>
#include <QPen>
#include <QRectF>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextLayout;

namespace torlena {

class PainterCanvas : public Canvas {
public:
    PainterCanvas(int pixelWidth, int pixelHeight, QColor background = Qt::white);
    ~PainterCanvas() override;

    // The picture as painted so far. One painter paints a whole redraw; asking for
    // the image ends it, and the next primitive opens another.
    const QImage& image() const;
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
    // A text shaped in a font (shaping took most of a redraw's text time), and the box
    // its ink stays in, from the top-left corner of its first character cell.
    struct ShapedText {
        std::unique_ptr<QTextLayout> layout;
        QRectF ink;
    };
    // A realised font with what placing and measuring its texts needs.
    struct RealisedFont {
        QFont font;
        QFontMetricsF metrics;
        double ascent = 0;
        double cellHeight = 0; // ascent + descent
        std::unordered_map<std::string, double> widths;
        std::unordered_map<std::string, ShapedText> shaped;
    };
    using PictureFontKey = std::tuple<std::string, float, bool, bool>;
    using SelectedFontKey = std::pair<std::string, int32_t>;

    // One primitive with the pen, brush and font it was given, for any painter.
    using Stroke = std::function<void(QPainter&, bool onPaper)>;
    // Paints a primitive on the image and keeps it for printouts.
    void paintStroke(Stroke stroke);

    static RealisedFont realise(const QFont& font);
    static const ShapedText& shaped(RealisedFont& font, const std::string& text);
    QPainter& painter();
    void endPainting() const;
    RealisedFont& realised(const PictureFont& font) const;
    RealisedFont& realised(const SelectedFont& font) const;
    QPointF device(float x, float y) const;
    const QPen& pen(Rgb color);
    const QBrush& brush();

    // Mutable: handing out the image ends the painter, and measuring fills the caches.
    mutable QImage image_;
    QColor background_;
    mutable std::unique_ptr<QPainter> painter_;
    std::vector<Stroke> strokes_;
    mutable std::map<PictureFontKey, RealisedFont> pictureFonts_;
    mutable std::map<SelectedFontKey, RealisedFont> selectedFonts_;
    // The last pen and brush, with the colour and style they were made for: most
    // primitives in a row share them.
    QPen pen_;
    bool penMade_ = false;
    Rgb penColor_;
    int penStyle_ = 0;
    QBrush brush_;
    bool brushMade_ = false;
    Rgb brushColor_;
    int brushStyle_ = 0;
};

} // namespace torlena
