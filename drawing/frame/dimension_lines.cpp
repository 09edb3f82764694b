#include "drawing/frame/dimension_lines.h"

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

} // namespace torlena
