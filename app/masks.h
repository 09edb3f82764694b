#pragma once
// Numbers as the sheets, drawings and labels write them. Masks: "0.00", "0.000", "0.0000",
// "0.000000" (fixed decimals), "0+000.00" and "0+000" (a station as kilometres + metres,
// the grid's labels in whole metres). Values are
// rounded to the mask's decimals, halves to the even neighbour; a value that
// rounds to zero is written without a minus sign. A negative station keeps its
// sign in front: -12.5 is "-0+012.50".
#include <string>
#include <string_view>

namespace torlena {

// Throws std::invalid_argument for a mask not listed above, CalcError(Overflow)
// for a value too large to write.
std::string maskText(double value, std::string_view mask);

// Numbers without a mask, "." always the decimal point:
// the value rounded to three decimals (half to even) in its shortest form: 1.25, 2, 0.846;
// the drawing windows write the rounded double (up to 15 significant digits), the DXF
// file the single-precision value it stores (up to 7: 12345.678 is "12345.68" there).
enum class TextPrecision { Double, Single };
std::string rounded3Text(double value, TextPrecision precision = TextPrecision::Double);
// a rounded value written alone, as the picture prints a number: a blank where a plus
// sign would stand (a minus sign for a negative value) and a trailing blank: " 12.346 ";
std::string numberPrintText(double value);
// a value as a float (a double handed in narrows to one) in its shortest form, at most 7
// significant digits: 0.0015.
std::string floatText(float value);

} // namespace torlena
