#pragma once
// The drawing windows' own text measures: width and line height in twips of a
// text in the window's font, at 15 twips per pixel.
#include "app/bounded_cache.h"
#include "drawing/frame/text_measures.h"

#include <QFont>
#include <QFontMetricsF>

#include <string>

namespace torlena {

class WindowTextMeasures : public TextMeasures {
public:
    // The drawing windows' font: a plain sans serif of 8 points.
    static QFont drawingWindowFont();
    explicit WindowTextMeasures(QFont font = drawingWindowFont());
    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text) const override;

private:
    QFontMetricsF metrics_;
    double height_;
    // Every redraw measures the same ruler and label texts again; zooming brings new
    // ruler texts, and past this many the one measured longest ago goes.
    mutable BoundedCache<std::string, double> widths_{2048};
};

} // namespace torlena
