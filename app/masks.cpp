#include "app/masks.h"

#include "app/checked.h"
#include "app/numtext.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <stdexcept>

namespace torlena {

namespace {

// Whole units and the decimal digits of |value| rounded to `decimals` (exactly, ties
// to even, as printf's "%.*f" writes them, at a small part of its cost: a dense
// export's grid labels took a fifth of its time).
std::string fixed(double magnitude, int decimals)
{
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
    return std::string(buf, result.ptr);
}

} // namespace

std::string maskText(double value, std::string_view mask)
{
    int decimals = 0;
    bool station = false;
    if (mask == "0.00")
        decimals = 2;
    else if (mask == "0.000")
        decimals = 3;
    else if (mask == "0.0000")
        decimals = 4;
    else if (mask == "0.000000")
        decimals = 6;
    else if (mask == "0+000.00") {
        decimals = 2;
        station = true;
    } else if (mask == "0+000") {
        station = true;
    } else
        throw std::invalid_argument("unknown number mask");

    // Beyond 1e15 the decimals are no longer exact in a double.
    if (!(std::fabs(finite(value)) < 1e15))
        throw CalcError(Fault::Overflow);
    const double rounded = Round(value, decimals);
    const bool negative = rounded < 0;
    std::string digits = fixed(std::fabs(rounded), decimals);
    if (station) {
        // "1234.50" → "1+234.50": the last three whole digits are metres.
        const size_t point = std::min(digits.find('.'), digits.size());
        std::string whole = digits.substr(0, point);
        const std::string fraction = digits.substr(point);
        while (whole.size() < 4)
            whole.insert(whole.begin(), '0');
        digits = whole.substr(0, whole.size() - 3) + "+" + whole.substr(whole.size() - 3) + fraction;
    }
    return negative ? "-" + digits : digits;
}

std::string rounded3Text(double value, TextPrecision precision)
{
    const double rounded = Round(value, 3);
    return precision == TextPrecision::Single ? numText(single(rounded)) : numText(rounded);
}

std::string numberPrintText(double value)
{
    return (Round(value, 3) < 0 ? "" : " ") + rounded3Text(value) + " ";
}

std::string floatText(float value)
{
    return numText(value);
}

} // namespace torlena
