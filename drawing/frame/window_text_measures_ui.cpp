#include "drawing/frame/window_text_measures_ui.h"

#include "app/twips.h"

#include <QFontMetricsF>

namespace torlena {

QFont WindowTextMeasures::drawingWindowFont()
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);  // 8 points at 96 pixels per inch
    return font;
}

double WindowTextMeasures::textWidth(const std::string& text) const
{
    return QFontMetricsF(font_).horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel;
}

double WindowTextMeasures::textHeight(const std::string&) const
{
    return QFontMetricsF(font_).height() * kTwipsPerPixel;
}

} // namespace torlena
