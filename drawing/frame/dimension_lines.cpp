/*
 * Builds the world-unit segments of dimension annotations and formats their values. The pieces are
 * arrowheads, extension and dimension lines hung below a reference level, broken vertical
 * dimensions and level ticks. Each is returned as a WorldSegment or appended to the caller's list.
 */
#include "drawing/frame/dimension_lines.h"

#include "app/masks.h"

#include <cmath>

namespace torlena {

double arrowHalfWidth()
{
    return kArrowRun * std::tan(30 * 3.1415 / 180);
}

void appendArrowhead(std::vector<WorldSegment>& lines, WorldPoint tip, ArrowDirection direction)
{
    const double t = arrowHalfWidth();
    const double x = tip.x;
    const double y = tip.y;
    WorldPoint first;
    WorldPoint second;
    // The barbs sit one run behind the tip, on the side opposite to where it points, with y
    // growing upward: a Left arrow at (0, 0) gets barbs from (0.05, ±0.0289).
    switch (direction) {
    case ArrowDirection::Left:
        first = {x + kArrowRun, y - t};
        second = {x + kArrowRun, y + t};
        break;
    case ArrowDirection::Right:
        first = {x - kArrowRun, y - t};
        second = {x - kArrowRun, y + t};
        break;
    case ArrowDirection::Up:
        first = {x + t, y - kArrowRun};
        second = {x - t, y - kArrowRun};
        break;
    case ArrowDirection::Down:
        first = {x + t, y + kArrowRun};
        second = {x - t, y + kArrowRun};
        break;
    }
    lines.push_back({first, tip});
    lines.push_back({second, tip});
}

double aimedBarbLength()
{
    return kArrowRun / std::cos(30 * 3.1415 / 180);
}

void appendAimedArrowhead(std::vector<WorldSegment>& lines, WorldPoint tip, double degrees)
{
    const double L = aimedBarbLength();
    const double toRadians = 3.1415 / 180;
    // With degrees 0 the angles are 60° and −30°, which puts the barbs at (x − 0.05, y − 0.0289)
    // and (x − 0.05, y + 0.0289), the same as a Right arrowhead.
    const double a = (60 - degrees) * toRadians;
    const double b = (degrees - 30) * toRadians;
    lines.push_back({worldPoint(tip.x - L * std::sin(a), tip.y - L * std::cos(a)), tip});
    lines.push_back({worldPoint(tip.x - L * std::cos(b), tip.y - L * std::sin(b)), tip});
}

WorldSegment extensionLine(double x, double reference, const ChainLevels& levels)
{
    return {{x, reference - levels.extensionTop}, {x, reference - levels.extensionBottom}};
}

WorldSegment dimensionLine(double xFrom, double xTo, double reference, const ChainLevels& levels)
{
    const double y = reference - levels.line;
    return {{xFrom, y}, {xTo, y}};
}

double dimensionGapHalfHeight(const TextMeasures& measures)
{
    return measures.textHeight("0.00") / 2000;
}

WorldSegment upperDimensionPiece(double x, double upperEnd, double middle, double gap)
{
    return {{x, upperEnd}, {x, middle + gap}};
}

WorldSegment lowerDimensionPiece(double x, double lowerEnd, double middle, double gap)
{
    return {{x, lowerEnd}, {x, middle - gap}};
}

WorldSegment levelTick(double y, double xFrom, double xTo)
{
    return {{xFrom, y}, {xTo, y}};
}

std::string dimensionValueText(double value, DimensionText rule, LabelOutput output)
{
    switch (rule) {
    case DimensionText::TwoDecimals:
        return maskText(value, "0.00");
    case DimensionText::ThreeDecimals:
        return maskText(value, "0.000");
    case DimensionText::Rounded:
        break;
    }
    // Only the Rounded rule gets here, and the window and the export differ in this case alone.
    switch (output) {
    case LabelOutput::Window:
        return numberPrintText(value);
    case LabelOutput::Export:
        break;
    }
    return rounded3Text(value);
}

bool exitRampDimensioned(const ProfileState& profile, const BasinState& basin)
{
    return profile.ExitRampSlope != 0 && basin.Depth != 0;
}

} // namespace torlena
