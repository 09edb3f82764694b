#pragma once
// Width and line height of a text in twips (1/1440 inch) in one fixed font.
// The drawing windows place labels and ruler texts by these measures, and the
// CAD export by its own font's table; tests use fixed numbers.
#include <string>

namespace torlena {

class TextMeasures {
public:
    virtual ~TextMeasures() = default;
    // Width of `text` (UTF-8) in twips.
    virtual double textWidth(const std::string& text) const = 0;
    // Height of one text line in twips; it does not depend on the text.
    virtual double textHeight(const std::string& text) const = 0;
};

} // namespace torlena
