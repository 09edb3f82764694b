#pragma once
// Text measures with fixed numbers, so that text offsets are worked out by hand:
// every character (code point) is 90 twips wide and a line is 230 twips high.
#include "drawing/frame/text_measures.h"

#include <string>

namespace torlena::testing {

class FakeTextMeasures : public TextMeasures {
public:
    static constexpr double kCharWidth = 90;
    static constexpr double kLineHeight = 230;

    double textWidth(const std::string& text) const override
    {
        double characters = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++characters;
        return characters * kCharWidth;
    }
    double textHeight(const std::string&) const override { return kLineHeight; }
};

} // namespace torlena::testing
