#pragma once
// A canvas that draws nothing and logs, in order, every state change and every
// primitive in world units, for tests of layers and redraw sequences.
#include "drawing/frame/canvas.h"

#include <string>
#include <vector>

namespace torlena {

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(int pixelWidth = 863, int pixelHeight = 431) : Canvas(pixelWidth, pixelHeight) {}

    // Entries such as "Cls", "ForeColor 0,0,255", "Line 0,1-2,3 255,0,0",
    // "Box …", "Circle x,y r colour", "Print 'text' at x,y", "Polygon 3: 0,0 5,0 5,5".
    std::vector<std::string> log;
    // Only the primitives (no state changes).
    std::vector<std::string> primitives() const;
    // Text measures: a character is 0.6 of the font's pixel height wide; the cell is
    // 1.15 of it high (pixel height = points·96/72, rounded).
    static std::pair<double, double> fixedMeasure(const PictureFont& font, const std::string& text);

protected:
    bool logsState() const override { return true; }
    void stateChanged(const std::string& what) override { log.push_back(what); }
    void paintClear() override;
    void paintLine(float x1, float y1, float x2, float y2, Rgb color) override;
    void paintBox(float x1, float y1, float x2, float y2, Rgb color) override;
    void paintCircle(float x, float y, float r, Rgb color) override;
    void paintText(float x, float y, const std::string& text) override;
    void paintPolygon(const std::vector<PixelPoint>& points) override;
    std::pair<double, double> measurePixels(const std::string& text) const override;
};

} // namespace torlena
