#pragma once
// A colour as red, green and blue parts, 0 to 255 each.
namespace torlena {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb& o) const { return red == o.red && green == o.green && blue == o.blue; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

} // namespace torlena
