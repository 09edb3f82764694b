#pragma once
// One cross-section of a lined trapezoidal canal, drawn to scale into the picture P
// of a cross-section sheet: water body, concrete lining, vertex marks, the
// critical-depth line and two dimensions (top width at the wall tops, wall height),
// with the distance and elevation rulers fitted to the section.
#include "drawing/frame/canvas.h"
#include "drawing/frame/text_measures.h"

#include <stdexcept>

namespace torlena {

struct ViewState;

// The seven values a section is drawn from, in the order the sheet passes them.
struct SectionArguments {
    double AxisX = 0;           // x of the section's centre line (m)
    float BedElevation = 0;     // elevation of the canal bottom, inner face (m)
    float WallHeight = 0;       // height of the walls above the bottom (m)
    float FlowDepth = 0;        // water depth drawn as the water body (m)
    float BottomWidth = 0;      // bottom width (m)
    float SideSlope = 0;        // horizontal per vertical; 0 rectangular
    double LiningThickness = 0.1;  // perpendicular to each face (m)
};

// A section on the axis x = 0 with the lining of 0.1 m.
inline SectionArguments sectionWith(float bedElevation, float wallHeight, float flowDepth, float bottomWidth,
                                    float sideSlope)
{
    SectionArguments a;
    a.BedElevation = bedElevation;
    a.WallHeight = wallHeight;
    a.FlowDepth = flowDepth;
    a.BottomWidth = bottomWidth;
    a.SideSlope = sideSlope;
    return a;
}

// A point of the section in world units.
struct SectionPoint {
    double X = 0;
    double Y = 0;
};

// The sheet's three pictures and its own text measures (twips, for the rulers'
// elevation labels), the pixel size of P that the transforms use, and the sheet's
// current point: the foot of its wall-height dimension once it has drawn a section.
struct SectionPictures {
    Canvas& P;
    Canvas& horizontalRuler; // distance ruler under P
    Canvas& verticalRuler;   // elevation ruler left of P
    const TextMeasures& window;
    float GraphPixelWidth = 0;
    float GraphPixelHeight = 0;
    SectionPoint current{};
};

// The picture's height-to-width ratio, 275/451, and the inverse the height rule uses.
constexpr double kSectionAspect = 0.609756097560976;
constexpr double kSectionAspectInverse = 1.64;

// The angle of a side wall above the horizontal: arctan(1/Z), or a right angle
// (taken as 3.1415/2) for a vertical wall.
double sectionWallAngle(double sideSlope);

// Half-width of the world window that shows a section: from the axis to the
// wall-height dimension plus half a label of width labelWidth, widened to
// 1.64·(H/2 + t + 0.1) when that is taller than the picture's proportions allow.
double sectionHalfWidth(double labelWidth, double bottomWidth, double sideSlope, double wallHeight,
                        double lining);

// A section whose picture would span more than a drawing window ever shows (100 km;
// a canal a fraction of a millimetre wide runs kilometres deep): its rulers alone would
// take millions of ticks. Thrown before anything is drawn; what() is
// kSectionTooLargeMessage.
extern const char* const kSectionTooLargeMessage; // "No se puede mostrar una sección de más de 100 km"
struct SectionTooLarge : std::runtime_error {
    SectionTooLarge();
};

// Fits P's world window around a section with bed elevation e and wall height H
// (centred on x = 0), measuring the label "0.000" in the window P has on entry,
// and redraws both rulers for it. Throws SectionTooLarge for a window wider than
// 100 km, before any ruler. The rulers take their steps from view.ScaleSteps.
void fitSectionWindow(const ViewState& view, SectionPictures& pictures, double e, double H, double b,
                      double Z, double t);

// Clears P and draws the section, its critical-depth line at `discharge`. Every vertex
// passes through the pictures' current point,
// which holds the lower end of the wall-height dimension on return. P is left with
// fore colour black, fill colour light grey, diagonal cross-hatch and solid lines.
// A failure (CalcError) leaves P partly drawn.
void drawSection(const ViewState& view, float discharge, SectionPictures& pictures, const SectionArguments& section);

} // namespace torlena
