#pragma once
// The windows are laid out in twips (1/1440 inch), at the usual 96 dots per inch.

namespace torlena {

constexpr int kTwipsPerPixel = 15;

// A length in twips as whole pixels, the fraction dropped.
constexpr int px(int twips)
{
    return twips / kTwipsPerPixel;
}

} // namespace torlena
