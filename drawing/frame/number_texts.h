#pragma once
// Numbers as the drawings write them, "." always the decimal point.
#include <string>

namespace torlena {

// The value rounded to three decimals (half to even), shortest form: 1.25, 2, 0.846.
std::string rounded3Text(double value);
// A rounded value written alone, as the picture prints a number: a blank where a plus
// sign would stand (a minus sign for a negative value) and a trailing blank: " 12.346 ".
std::string numberPrintText(double value);
// A single-precision value in its shortest form (at most 7 significant digits): 0.0015.
std::string shortText(float value);

} // namespace torlena

namespace torlena {

// Masked numbers: exactly two or three decimals ("0.00", "0.000") and stations as
// kilometre plus metre ("0+000.00").
std::string fixed2Text(double value);
std::string fixed3Text(double value);
std::string stationText(double value);

} // namespace torlena
