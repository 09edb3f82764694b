#pragma once
// The drawing windows' own text measures: width and line height in twips of a
// text in the window's font, at 15 twips per pixel.
#include "drawing/frame/text_measures.h"

#include <QFont>

namespace torlena {

class WindowTextMeasures : public TextMeasures {
public:
    // The drawing windows' font: a plain sans serif of 8 points.
    static QFont drawingWindowFont();
    explicit WindowTextMeasures(QFont font = drawingWindowFont()) : font_(std::move(font)) {}
    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text) const override;

private:
    QFont font_;
};

} // namespace torlena
