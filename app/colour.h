#pragma once
// A colour by its red, green and blue parts (0 to 255), as the grids and the drawings
// give their colours.

namespace torlena {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};
inline bool operator==(const Rgb& a, const Rgb& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
inline bool operator!=(const Rgb& a, const Rgb& b) { return !(a == b); }

} // namespace torlena
