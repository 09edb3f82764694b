#pragma once
// Number masks of the sheets, drawings and labels: "0.00", "0.000", "0.0000",
// "0.000000" (fixed decimals) and "0+000.00" (a station as kilometres + metres). Values are
// rounded to the mask's decimals, halves to the even neighbour; a value that
// rounds to zero is written without a minus sign. A negative station keeps its
// sign in front: -12.5 is "-0+012.50".
#include <string>
#include <string_view>

namespace torlena {

// Throws std::invalid_argument for a mask not listed above, CalcError(Overflow)
// for a value too large to write.
std::string maskText(double value, std::string_view mask);

} // namespace torlena
