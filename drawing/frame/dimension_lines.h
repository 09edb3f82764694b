#pragma once
// The dimension primitive of the drawings: open 30-degree arrowheads, extension and
// dimension lines of a chain below a reference level, broken vertical dimensions with a
// gap for their value, and level ticks. All sizes are metres, so they follow the zoom.
// Also how a dimension's value is written, which the drawing windows and the DXF
// export share.
#include "drawing/frame/label_texts.h"
#include "drawing/frame/text_measures.h"
#include "drawing/frame/shapes.h"

#include <string>
#include <vector>

namespace torlena {

// Run of an arrowhead along its dimension line.
constexpr double kArrowRun = 0.05;
// Half-opening of an arrowhead at its outer end: 0.05 · tan(30°), π written as 3.1415.
double arrowHalfWidth();

enum class ArrowDirection { Left, Right, Up, Down };

// Two barbs, each drawn from its outer end to the tip.
void appendArrowhead(std::vector<WorldSegment>& lines, WorldPoint tip, ArrowDirection direction);

// An arrowhead pointing along `degrees` (counter-clockwise from +x) at `tip`: two barbs
// 0.05/cos(30°) long, 30 degrees either side of the opposite direction, each drawn from its
// outer end to the tip (π written as 3.1415).
double aimedBarbLength();
void appendAimedArrowhead(std::vector<WorldSegment>& lines, WorldPoint tip, double degrees);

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

// How a dimension's value is written. Each structure names the rule of each of its
// dimensions once, beside its dimension lines; the window writes the value it draws by
// it, and the export hands it to the DIMENSION entity, which writes the length it
// measures by it, so that every reader of the file shows the window's value.
enum class DimensionText {
    Rounded,       // to three decimals, without trailing zeros (0.497, 3.5): the chains' lengths
    TwoDecimals,   // "0.00": the plan widths, basin depths and drop heights
    ThreeDecimals, // "0.000": the lengths the windows write by that mask
};

// A dimension's value as `output` writes it by `rule`. The two differ only in a rounded
// value: the window prints it as the picture prints a number, between blanks (" 3.5 ",
// "-0.25 "), the export writes it bare ("3.5"); both round the double they are handed.
std::string dimensionValueText(double value, DimensionText rule, LabelOutput output);

// Every structure dimensions its exit ramp only where the ramp has a slope and the basin
// a depth.
bool exitRampDimensioned(const ProfileState& profile, const BasinState& basin);

} // namespace torlena
