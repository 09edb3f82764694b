#pragma once
// Station (distance) and elevation rulers beside a to-scale picture: a 1-2-5
// tick step chosen from view.ScaleSteps for the range, major ticks with labels and
// minor ticks at a fifth of the step. The drawing windows, the cross-section
// sheets and the trajectory sheet use one algorithm with their own constants.
#include "drawing/frame/canvas.h"
#include "drawing/frame/text_measures.h"

#include <array>

namespace torlena {

enum class RulerFamily { DrawingWindow, SectionSheet, TrajectorySheet };

struct RulerConstants {
    double leftMargin;       // twips of the distance ruler left of the picture's edge
    int stepsSearched;       // view.ScaleSteps entries 1..J searched
    float majorY1, majorY2;  // distance ruler major tick
    float minorY1, minorY2;  // distance ruler minor tick
    float majorX1;           // elevation ruler major tick from x to 2
    float minorX1;           // elevation ruler minor tick from x to 2
};
const RulerConstants& rulerConstants(RulerFamily family);

// The table step nearest to any of r/4 .. r/8 (first strictly nearer pair wins).
float chooseRulerStep(double r, int stepsSearched, const std::array<float, 32>& scaleSteps);

// What the labels are measured with: the window's own text measures (twips) and,
// for the cross-section sheets, their picture P (labels centred with the width of
// "0.00" in P's units).
struct RulerMeasures {
    const TextMeasures& window;
    const Canvas* sectionPicture = nullptr;
};

// Distance ruler from From (left end) to To (right end); clears pic first.
void stationRuler(double From, double To, Canvas& pic, RulerFamily family, const RulerMeasures& measures,
                  const std::array<float, 32>& scaleSteps);
// Elevation ruler from From (bottom) to To (top); clears pic first.
void elevationRuler(double From, double To, Canvas& pic, RulerFamily family, const RulerMeasures& measures,
                    const std::array<float, 32>& scaleSteps);

// The number print form of a picture: a blank in place of the sign of a value that
// is not negative, and a trailing blank (" 12.5 ", "-3 ").
std::string printedNumber(const std::string& plain);

} // namespace torlena
