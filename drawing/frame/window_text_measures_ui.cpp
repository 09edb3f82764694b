#include "drawing/frame/window_text_measures_ui.h"

#include "app/twips.h"
#include "drawing/frame/bounded_cache.h"

namespace torlena {

namespace {
// Zooming brings new ruler texts; past this many the cache starts afresh.
constexpr size_t kMaxCachedWidths = 2048;
}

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
    return boundedCached(widths_, text, kMaxCachedWidths,
                         [&] { return metrics_.horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel; });
}

double WindowTextMeasures::textHeight(const std::string&) const
{
    return height_;
}

} // namespace torlena
