#pragma once
// The dimension primitive of the drawings: open 30-degree arrowheads, extension and
// dimension lines of a chain below a reference level, broken vertical dimensions with a
// gap for their value, and level ticks. All sizes are metres, so they follow the zoom.
#include "drawing/frame/text_measures.h"
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena {

// Run of an arrowhead along its dimension line.
constexpr double kArrowRun = 0.05;
// Half-opening of an arrowhead at its outer end: 0.05 · tan(30°), π written as 3.1415.
double arrowHalfWidth();

enum class ArrowDirection { Left, Right, Up, Down };

// Two barbs, each drawn from its outer end to the tip.
void appendArrowhead(std::vector<WorldSegment>& lines, WorldPoint tip, ArrowDirection direction);

// Where a chain hangs below its reference level r: extension lines from r − extensionTop
// down to r − extensionBottom, the dimension line at r − line.
struct ChainLevels {
    double extensionTop = 0.25;
    double extensionBottom = 0.5;
    double line = 0.4;
};

WorldSegment extensionLine(double x, double reference, const ChainLevels& levels);
// The dimension line from `xFrom` to `xTo` (the drawings draw it right to left).
WorldSegment dimensionLine(double xFrom, double xTo, double reference, const ChainLevels& levels);

// Half-height of the gap that a vertical dimension leaves for its value: the measured
// height of "0.00" (twips) / 2000, in metres.
double dimensionGapHalfHeight(const TextMeasures& measures);

// The two pieces of a broken vertical dimension at x: from the upper end down to
// middle + gap, and from the lower end up to middle − gap.
WorldSegment upperDimensionPiece(double x, double upperEnd, double middle, double gap);
WorldSegment lowerDimensionPiece(double x, double lowerEnd, double middle, double gap);

// A short horizontal line carrying a level out to a vertical dimension.
WorldSegment levelTick(double y, double xFrom, double xTo);

} // namespace torlena
