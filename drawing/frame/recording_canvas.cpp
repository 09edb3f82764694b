/*
 * Implements the recording canvas: each paint override appends one text entry to log, with world
 * coordinates printed by numText and colours as red,green,blue integers, while state changes reach
 * log through stateChanged. primitives() later filters that log by entry prefix. Text is measured
 * with a fixed per-character rule rather than a real font.
 */
#include "drawing/frame/recording_canvas.h"

#include "app/checked.h"
#include "app/numtext.h"

namespace torlena {

namespace {

std::string pt(float x, float y)
{
    return numText(x) + "," + numText(y);
}

std::string col(Rgb c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

bool isPrimitive(const std::string& entry)
{
    // A prefix test: rfind at position 0 matches only at the start, so "Cls" and the
    // keyword-plus-blank head of each paint entry count, while state entries such as "ForeColor
    // 0,0,255" do not.
    for (const char* p : {"Cls", "Line ", "Box ", "Circle ", "Print ", "Polygon "})
        if (entry.rfind(p, 0) == 0)
            return true;
    return false;
}

} // namespace

std::vector<std::string> RecordingCanvas::primitives() const
{
    std::vector<std::string> out;
    for (const auto& e : log)
        if (isPrimitive(e))
            out.push_back(e);
    return out;
}

std::pair<double, double> RecordingCanvas::fixedMeasure(const PictureFont& font, const std::string& text)
{
    const double px = roundHalfEven(font.size * 96.0 / 72.0);
    size_t chars = 0;
    // Counts UTF-8 characters rather than bytes by skipping continuation bytes (10xxxxxx). For a
    // 12-point font px is 16, so "ab" measures 19.2 by 18.4.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++chars;
    return {0.6 * px * double(chars), 1.15 * px};
}

void RecordingCanvas::paintClear()
{
    log.push_back("Cls");
}

void RecordingCanvas::paintLine(float x1, float y1, float x2, float y2, Rgb color)
{
    log.push_back("Line " + pt(x1, y1) + "-" + pt(x2, y2) + " " + col(color));
}

void RecordingCanvas::paintBox(float x1, float y1, float x2, float y2, Rgb color)
{
    log.push_back("Box " + pt(x1, y1) + "-" + pt(x2, y2) + " " + col(color));
}

void RecordingCanvas::paintCircle(float x, float y, float r, Rgb color)
{
    log.push_back("Circle " + pt(x, y) + " " + numText(r) + " " + col(color));
}

void RecordingCanvas::paintText(float x, float y, const std::string& text)
{
    log.push_back("Print '" + text + "' at " + pt(x, y));
}

void RecordingCanvas::paintPolygon(const std::vector<PixelPoint>& points)
{
    std::string e = "Polygon " + std::to_string(points.size()) + ":";
    for (const auto& p : points)
        e += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    log.push_back(e);
}

std::pair<double, double> RecordingCanvas::measurePixels(const std::string& text) const
{
    return fixedMeasure(font(), text);
}

} // namespace torlena
