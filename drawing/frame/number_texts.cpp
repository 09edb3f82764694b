/*
 * Writes numbers as the drawings print them: shortest forms through numText, and fixed-decimal and
 * station forms through snprintf.
 */
#include "drawing/frame/number_texts.h"

#include "app/numtext.h"

namespace torlena {

std::string rounded3Text(double value)
{
    return numText(Round(value, 3));
}

std::string numberPrintText(double value)
{
    const double r = Round(value, 3);
    // Only a value that stays non-negative after rounding gets the leading blank; a negative one
    // keeps its minus sign in that place.
    return (r < 0 ? "" : " ") + numText(r) + " ";
}

std::string shortText(float value)
{
    return numText(value);
}

} // namespace torlena

#include <cmath>
#include <cstdio>

namespace torlena {

namespace {

std::string fixedText(double value, int decimals)
{
    const double r = Round(value, decimals);
    char buffer[64];
    // Rounding can leave negative zero; printing 0.0 instead turns -0.001 into "0.00" rather than
    // "-0.00".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, r == 0 ? 0.0 : r);
    return buffer;
}

} // namespace

std::string fixed2Text(double value)
{
    return fixedText(value, 2);
}

std::string fixed3Text(double value)
{
    return fixedText(value, 3);
}

std::string stationText(double value)
{
    const double r = Round(value, 2);
    const double magnitude = std::fabs(r);
    const long long km = static_cast<long long>(std::floor(magnitude / 1000));
    char buffer[64];
    // The metres are padded to six characters: 12345.678 rounds to 12345.68, giving km 12 and
    // "12+345.68", while -12.5 gives "-0+012.50".
    std::snprintf(buffer, sizeof buffer, "%s%lld+%06.2f", r < 0 ? "-" : "", km, magnitude - 1000.0 * km);
    return buffer;
}

} // namespace torlena
