/*
 * Measures text in the export window's bitmap font. The string is converted to Windows-1252, each
 * byte's advance width in pixels is looked up in a 224-entry table that starts at character 32,
 * and the sum is scaled to twips; the height is one fixed line height. exportWindowTextMeasures
 * hands out one static instance, while WindowTextWidth and WindowTextHeight build a temporary one
 * per call, which holds no state.
 */
#include "cadexport/export_text_measures.h"

#include "app/twips.h"
#include "design/frame/cp1252.h"

#include <array>

namespace torlena {

namespace {

constexpr int kLineHeightPixels = 13;
constexpr unsigned char kFirstCharacter = 32;
constexpr unsigned char kDefaultCharacter = 129; // the font's stand-in for what it lacks

// Advance widths in pixels of the characters 32 to 255, read once from the font file.
constexpr std::array<unsigned char, 224> kAdvanceWidths = {
     3,  3,  5,  7,  6,  8,  6,  2,  3,  3,  4,  6,  3,  3,  3,  5,  // 0x20
     6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  3,  3,  6,  6,  6,  6,  // 0x30
    11,  7,  7,  7,  8,  7,  6,  8,  8,  3,  5,  7,  6,  9,  8,  8,  // 0x40
     7,  8,  8,  7,  7,  8,  7, 11,  7,  7,  7,  3,  5,  3,  6,  6,  // 0x50
     3,  6,  6,  6,  6,  6,  3,  6,  6,  2,  2,  6,  2,  8,  6,  6,  // 0x60
     6,  6,  3,  5,  3,  6,  6,  8,  5,  5,  5,  4,  2,  4,  7,  3,  // 0x70
     6,  3,  3,  3,  5,  6,  5,  5,  3, 11,  7,  6, 10,  3,  7,  3,  // 0x80
     3,  3,  3,  4,  4,  6,  5,  6,  3,  9,  5,  6, 10,  3,  5,  7,  // 0x90
     3,  3,  6,  6,  6,  6,  2,  6,  3,  9,  4,  6,  6,  3,  8,  6,  // 0xA0
     4,  6,  3,  3,  3,  6,  6,  3,  3,  3,  4,  6,  8,  8,  8,  6,  // 0xB0
     7,  7,  7,  7,  7,  7, 10,  7,  7,  7,  7,  7,  3,  3,  3,  3,  // 0xC0
     8,  8,  8,  8,  8,  8,  8,  6,  8,  8,  8,  8,  8,  7,  7,  6,  // 0xD0
     6,  6,  6,  6,  6,  6, 10,  6,  6,  6,  6,  6,  2,  4,  4,  4,  // 0xE0
     6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  5,  6,  5,  // 0xF0
};

} // namespace

double ExportTextMeasures::textWidth(const std::string& text) const
{
    int pixels = 0;
    for (char c : utf8ToCp1252(text)) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes below 32 would index before the table, so they take the default character's width
        // instead.
        if (byte < kFirstCharacter)
            byte = kDefaultCharacter;
        // The index runs from 0 to 223: byte 32 maps to entry 0 and byte 255 to the table's last
        // entry.
        pixels += kAdvanceWidths[byte - kFirstCharacter];
    }
    // At the header's 15 twips a pixel, 40 pixels become 600 twips.
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

double ExportTextMeasures::textHeight(const std::string& /*text*/) const
{
    return kLineHeightPixels * kTwipsPerPixel;
}

const TextMeasures& exportWindowTextMeasures()
{
    // A function-local static is built on the first call, and every later call returns that same
    // object.
    static const ExportTextMeasures measures;
    return measures;
}

double WindowTextWidth(const std::string& text)
{
    return ExportTextMeasures().textWidth(text);
}

double WindowTextHeight(const std::string& text)
{
    return ExportTextMeasures().textHeight(text);
}

} // namespace torlena
