#pragma once
// The picture that drawings paint on, in world units. It keeps the drawing state
// that carries from layer to layer and from redraw to redraw (colours, fill and
// line style, current point, fonts, scale) and offers the primitives the layers
// use: clear, lines, boxes, circles, text at the current point, and filled
// polygons in whole pixels. The window paints it with QPainter; tests record it.
#include "app/colour.h"
#include "drawing/frame/view.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torlena {

struct ViewState;

// Colour n (0 to 15) of the 16-colour palette: 0 black, 7 light grey, 9 blue, 11 cyan, ...
Rgb paletteColor(int n);

// Fill styles.
constexpr int kFillSolid = 0;
constexpr int kFillTransparent = 1;
constexpr int kFillDiagonalCross = 7;
// Line styles.
constexpr int kDrawSolid = 0;
constexpr int kDrawDash = 1;
constexpr int kDrawDot = 2;
constexpr int kDrawDashDot = 3;
constexpr int kDrawDashDotDot = 4;

// The picture's own font.
struct PictureFont {
    std::string name = "Arial";
    float size = 8;  // points
    bool bold = false;
    bool underline = false;
};

// A font created from a logical-font record and selected into the picture for its
// next texts: face, character-cell height in device pixels, and the baseline's
// angle in tenths of a degree counter-clockwise.
struct SelectedFont {
    std::string face = "Arial";
    int32_t cellHeight = 0;
    int32_t escapement = 0;
};

// The drawing state a picture carries from one redraw to the next.
struct CanvasState {
    PictureScale scale;
    Rgb foreColor;
    Rgb fillColor;
    int fillStyle = kFillTransparent;
    int drawStyle = kDrawSolid;
    float currentX = 0;
    float currentY = 0;
    PictureFont font;
    std::optional<SelectedFont> selected;
};
bool operator==(const CanvasState& a, const CanvasState& b);

// What a picture has painted, kept so that it can be shown again as it was.
class PaintedPicture {
public:
    virtual ~PaintedPicture() = default;
};

struct PixelPoint {
    int32_t x = 0;
    int32_t y = 0;
};

class Canvas {
public:
    // The picture's inside in pixels, onto which its scale maps.
    Canvas(int pixelWidth, int pixelHeight);
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // Scale (x1, y1)-(x2, y2): top-left and bottom-right corners in world units.
    void Scale(double x1, double y1, double x2, double y2);
    void setScale(const PictureScale& scale);
    const PictureScale& scale() const { return state_.scale; }
    float ScaleLeft() const { return state_.scale.left; }
    float ScaleTop() const { return state_.scale.top; }
    float ScaleWidth() const { return state_.scale.width; }
    float ScaleHeight() const { return state_.scale.height; }

    Rgb ForeColor() const { return state_.foreColor; }
    void setForeColor(Rgb c);
    Rgb FillColor() const { return state_.fillColor; }
    void setFillColor(Rgb c);
    int FillStyle() const { return state_.fillStyle; }
    void setFillStyle(int style);
    int DrawStyle() const { return state_.drawStyle; }
    void setDrawStyle(int style);
    float CurrentX() const { return state_.currentX; }
    float CurrentY() const { return state_.currentY; }
    void setCurrentX(double x);
    void setCurrentY(double y);

    const PictureFont& font() const { return state_.font; }
    // Changing the picture's font also drops a selected font, as the picture
    // re-selects its own font into its device context.
    void setFont(const PictureFont& font);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontBold(bool bold);
    void setFontUnderline(bool underline);
    // Selects a created font (or the picture's own with nullopt) for the next
    // texts; returns the one it replaces.
    std::optional<SelectedFont> selectFont(std::optional<SelectedFont> font);
    const std::optional<SelectedFont>& selectedFont() const { return state_.selected; }

    CanvasState state() const;
    void restoreState(const CanvasState& state);
    // What the picture has painted since its last clear, kept to show it again with
    // restorePainted; nullptr from a canvas that cannot keep it.
    virtual std::shared_ptr<const PaintedPicture> keepPainted() const { return nullptr; }
    // Shows again what keepPainted kept of this canvas.
    virtual void restorePainted(const PaintedPicture& painted) { (void)painted; }

    // Clears to the background; the current point goes to (0, 0).
    void Cls();
    // A line between two points (coordinates in single precision), in `color` or the fore colour.
    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> color = std::nullopt);
    // A line from the current point.
    void LineTo(double x2, double y2, std::optional<Rgb> color = std::nullopt);
    // The outline of an axis-parallel box in `color` (or the fore colour), its inside
    // filled with the fill colour and style.
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> color = std::nullopt);
    // A circle of radius r (measured along x) outlined in `color` or the fore colour
    // and filled with the fill colour and style; the centre becomes the current point.
    void Circle(double x, double y, double r, std::optional<Rgb> color = std::nullopt);
    // Writes text in the fore colour, the top-left corner of its first character cell
    // at the current point, in the selected font if any, else the picture's font.
    // Afterwards the current point is at the start of the next line.
    void Print(const std::string& text);
    // A polygon in whole pixels, filled (odd-even) with the fill colour and style and
    // outlined with the fore colour in the line style.
    void Polygon(const std::vector<PixelPoint>& points);

    // Width and height of a text in the picture's own font, in world units (signed
    // like the scale: the height is negative when y grows upward).
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

    // World to device pixel (not rounded) and the checked whole-pixel conversion.
    double pixelX(double x) const;
    double pixelY(double y) const;
    PixelPoint devicePoint(double x, double y) const;

protected:
    // Hooks of the implementations. The world coordinates handed over have passed
    // the whole-pixel check, so converting them cannot overflow.
    // Only a canvas that logs its state is told of changes: writing their texts is a
    // sizeable part of a redraw.
    virtual bool logsState() const { return false; }
    virtual void stateChanged(const std::string& what) { (void)what; }
    virtual void paintClear() = 0;
    virtual void paintLine(float x1, float y1, float x2, float y2, Rgb color) = 0;
    virtual void paintBox(float x1, float y1, float x2, float y2, Rgb color) = 0;
    virtual void paintCircle(float x, float y, float r, Rgb color) = 0;
    virtual void paintText(float x, float y, const std::string& text) = 0;
    virtual void paintPolygon(const std::vector<PixelPoint>& points) = 0;
    // Width and cell height in pixels of a text in the picture's own font.
    virtual std::pair<double, double> measurePixels(const std::string& text) const = 0;

private:
    void checkPoint(double x, double y) const { (void)devicePoint(x, y); }

    int pixelWidth_;
    int pixelHeight_;
    CanvasState state_;
};

// Escala: fits the shared view window to the graph, sets the graph's scale and writes the
// fitted window back into view.XMin .. view.YMax.
void Escala(ViewState& view, Canvas& graf);

} // namespace torlena
