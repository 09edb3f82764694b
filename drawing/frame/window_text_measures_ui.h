#pragma once
// The drawing windows' own text measures: width and line height in twips of a
// text in the window's font, at 15 twips per pixel.
#include "drawing/frame/text_measures.h"

#include <QFont>
#include <QFontMetricsF>

#include <string>
#include <unordered_map>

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
    // Every redraw measures the same ruler and label texts again.
    mutable std::unordered_map<std::string, double> widths_;
};

} // namespace torlena
