/*
 * Computes the numbers behind the drawing texts: the label font size and sloped-text cell height
 * from the view height, text offsets from twip measures, and escapements in tenths of a degree
 * from slopes. Divisions go through cdiv, and conversions through single and toInt32.
 */
#include "drawing/frame/annotations.h"

#include "app/checked.h"

#include <cmath>

namespace torlena {

float labelFontPoints(double viewHeight)
{
    // A view height of −8 gives 5 points; the 0.001 floor keeps the size positive for very tall
    // views.
    const float points = single(cdiv(40.0, std::fabs(viewHeight)));
    return points < 0.001f ? 0.001f : points;
}

double centredLabelX(double middle, const std::string& measured, const TextMeasures& measures)
{
    // The width is halved and divided by 1000: a 1200-twip text centred on 10 starts at 9.4.
    return middle - measures.textWidth(measured) / 2000;
}

HorizontalLabel hungCentred(const PointLabel& label, const std::string& measured, const TextMeasures& measures)
{
    return {label.text,
            {centredLabelX(label.point.x, measured, measures), label.point.y + measures.textHeight("0.00") / 2500}};
}

int slopedCellHeight(double viewHeight, float cellConstant)
{
    // 60 over a 25-m view gives 2.4, which becomes 2; the 0.55 floor applies before the
    // conversion.
    float h = single(cdiv(cellConstant, std::fabs(single(viewHeight))));
    if (h < 0.55f)
        h = 0.55f;
    return toInt32(h);
}

int fallingEscapement(double slope)
{
    // For slope 0.5, atan gives 26.57°, so the result is (360 − 26.57)·10 ≈ 3334.
    return toInt32((360 - std::atan(slope) * 180 / 3.1415) * 10);
}

int risingEscapement(double slope)
{
    return toInt32(std::atan(slope) * 1800 / 3.1415);
}

SlopedText fallingRampText(const SlopeLabel& ramp)
{
    const double angle = std::atan(ramp.fallingSlope);
    return {ramp.text,
            {ramp.point.x - 0.2 * std::cos(angle), ramp.point.y - 0.1 * std::sin(angle)},
            fallingEscapement(ramp.fallingSlope)};
}

SlopedText risingRampText(const SlopeLabel& ramp)
{
    // The ramp stores a falling slope, so negating it gives the rise: −0.5 becomes 0.5, giving
    // escapement 266, and the anchor is lowered by 0.35·0.447 ≈ 0.16.
    const double rise = -ramp.fallingSlope;
    return {ramp.text, {ramp.point.x, ramp.point.y - 0.35 * std::sin(std::atan(rise))}, risingEscapement(rise)};
}

} // namespace torlena
