/*
 * Measures text in the drawing windows' font with Qt metrics and converts pixels to twips. The
 * line height is fixed at construction, and widths are cached by string.
 */
#include "drawing/frame/window_text_measures_ui.h"

#include "app/twips.h"

namespace torlena {

QFont WindowTextMeasures::drawingWindowFont()
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);  // 8 points at 96 pixels per inch
    return font;
}

WindowTextMeasures::WindowTextMeasures(QFont font)
    : metrics_(font), height_(metrics_.height() * kTwipsPerPixel)
{
}

double WindowTextMeasures::textWidth(const std::string& text) const
{
    // The metrics are asked only on a cache miss.
    return widths_.get(text, [&] { return metrics_.horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel; });
}

double WindowTextMeasures::textHeight(const std::string&) const
{
    return height_;
}

} // namespace torlena
