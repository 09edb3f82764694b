#pragma once
// Text measures of fixed numbers for tests: every character (UTF-8 code point)
// is `charWidth` twips wide and a line is `lineHeight` twips high.
#include "drawing/frame/text_measures.h"

#include <string>

namespace torlena::testing {

class FixedTextMeasures : public TextMeasures {
public:
    explicit FixedTextMeasures(double charWidth = 90, double lineHeight = 195)
        : charWidth_(charWidth), lineHeight_(lineHeight) {}
    double textWidth(const std::string& text) const override
    {
        double n = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++n;
        return n * charWidth_;
    }
    double textHeight(const std::string&) const override { return lineHeight_; }

private:
    double charWidth_;
    double lineHeight_;
};

} // namespace torlena::testing
