#pragma once
// The export window's text measures: the widths and line height of its font, the
// 8-point face of the metric-compatible sans serif bitmap font that Wine ships
// (sserife.fon), in twips at 96 dots per inch (15 twips a pixel).
#include "drawing/frame/text_measures.h"

namespace torlena {

class ExportTextMeasures : public TextMeasures {
public:
    // Sum of the advance widths of the text's Windows-1252 characters; a control
    // character counts as the font's default character, one the code page lacks as "?".
    double textWidth(const std::string& text) const override;
    // 13 pixels, whatever the text.
    double textHeight(const std::string& text) const override;
};

// The export window's measures, one for the whole run.
const TextMeasures& exportWindowTextMeasures();

// WindowTextWidth and WindowTextHeight of the export, in twips.
double WindowTextWidth(const std::string& text);
double WindowTextHeight(const std::string& text);

} // namespace torlena
