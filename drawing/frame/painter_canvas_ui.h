#pragma once
// The canvas painted with QPainter into a retained image of the picture's inside
// (nothing is repainted on exposure): the drawing window shows the image, and the
// same image serves the benchmarks. It also keeps what it painted since the last
// clear, so that a printout paints the drawing again at the printer's resolution.
#include "app/bounded_cache.h"
#include "drawing/frame/canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QBrush>
#include <QPen>
#include <QPoint>
#include <QRectF>
#include <QTextLayout>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class QPainter;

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

    std::shared_ptr<const PaintedPicture> keepPainted() const override;
    void restorePainted(const PaintedPicture& painted) override;

protected:
    void paintClear() override;
    void paintLine(float x1, float y1, float x2, float y2, Rgb color) override;
    void paintBox(float x1, float y1, float x2, float y2, Rgb color) override;
    void paintCircle(float x, float y, float r, Rgb color) override;
    void paintText(float x, float y, const std::string& text) override;
    void paintPolygon(const std::vector<PixelPoint>& points) override;
    std::pair<double, double> measurePixels(const std::string& text) const override;

private:
    // Zooming brings new font sizes and ruler texts at each step; past these the caches
    // give up what was used longest ago. A user zooming in to the smallest view and out
    // again meets some 50 fonts, and a font realised anew costs Qt half a millisecond.
    static constexpr size_t kMaxCachedFonts = 96;
    static constexpr size_t kMaxCachedTexts = 2048;

    // A text shaped in a font (shaping took most of a redraw's text time), and a box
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
        BoundedCache<std::string, double> widths{kMaxCachedTexts};
        BoundedCache<std::string, ShapedText> shaped{kMaxCachedTexts};
    };
    // A picture font by what Qt realises of it: point sizes that round to one pixel
    // size (every zoom step makes a new one) share their realised font.
    using PictureFontKey = std::tuple<std::string, int, bool, bool>;
    using SelectedFontKey = std::pair<std::string, int32_t>;

    // A primitive kept for printouts, in plain values; its pen, brush and font are
    // indexes into the tables below, which most primitives in a row share.
    struct Kept {
        enum class Kind : uint8_t { Line, Box, Circle, Text, Polygon };
        Kept(Kind kind, double a, double b, double c, double d) : kind(kind), a(a), b(b), c(c), d(d) {}
        Kind kind;
        bool turned = false;  // a text in a selected font, turned by its angle
        Rgb colour;           // a text's colour
        uint32_t pen = 0;
        uint32_t brush = 0;
        uint32_t font = 0;
        uint32_t first = 0;   // a polygon's points in painted_.points, a text's bytes in painted_.text
        uint32_t count = 0;
        // Line: the two ends. Box: left, top, width, height. Circle: centre and radius.
        // Text: where its first cell's top-left corner lies, and its angle.
        double a, b, c, d;
    };

    struct Painted;

    static RealisedFont realise(const QFont& font);
    static int pixelSize(const PictureFont& font);
    // The text shaped in the font, from the font's cache.
    static const ShapedText& shaped(RealisedFont& font, const std::string& text);
    static ShapedText shape(const RealisedFont& font, const std::string& text);
    QPainter& painter();
    void endPainting() const;
    RealisedFont& realised(const PictureFont& font) const;
    RealisedFont& realised(const SelectedFont& font) const;
    QPointF device(float x, float y) const;
    // The pen and brush of the next primitive, as indexes into the kept pens and brushes.
    uint32_t pen(Rgb color);
    uint32_t brush();
    uint32_t keptFont(const QFont& font);
    // A new kept primitive with its plain values.
    Kept& keep(Kept::Kind kind, double a = 0, double b = 0, double c = 0, double d = 0);
    // Fills and outlines a box or polygon on the image; draw paints it with the
    // painter's pen and brush. For a hatch, rowRuns_ holds at most how many runs of
    // pixels the fill has in each row of the picture.
    template <typename Draw>
    void paintShape(const QPen& pen, Draw draw);
    void runsInRows(int top, int bottom);
    void runsOfPolygon(const std::vector<PixelPoint>& points);

    // What the canvas has painted since its last clear and the pen and brush it paints
    // with next: what keepPainted keeps and restorePainted shows again.
    struct PaintedState {
        QImage image;
        std::vector<Kept> kept;
        std::vector<QPen> pens;
        std::vector<QBrush> brushes;
        std::vector<QFont> fonts;
        std::vector<QPoint> points;
        std::string text;
        // The last pen and brush, with the colour and style they were made for.
        int penIndex = -1;
        Rgb penColor;
        int penStyle = 0;
        int brushIndex = -1;
        Rgb brushColor;
        int brushStyle = 0;
        // The brush the image is filled with: a hatch as a wide 32-bit texture of the
        // same bits, which Qt fills in long runs rather than 8 pixels at a time.
        QBrush screenBrush;
        bool hatched = false;
    };

    // Mutable: handing out the image ends the painter, and measuring fills the caches.
    mutable PaintedState painted_;
    QColor background_;
    mutable std::unique_ptr<QPainter> painter_;
    mutable BoundedCache<PictureFontKey, RealisedFont, std::map> pictureFonts_{kMaxCachedFonts};
    mutable BoundedCache<SelectedFontKey, RealisedFont, std::map> selectedFonts_{kMaxCachedFonts};
    std::vector<int> rowRuns_;
};

} // namespace torlena
