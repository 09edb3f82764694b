#pragma once
// The normal and critical depth calculator without its window: the
// texts typed in the boxes go in, the texts each result box shows and the
// section sketch come out. Also the result type shared with the conjugate-depth
// calculator.
#include "app/design_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace torlena {

// The one message of both calculators when a calculation cannot go on.
extern const char* const kCalculatorFailureMessage; // "Ingreso de datos incorrectos"

// A text written into a box (by its control name, e.g. "Text6").
struct BoxText {
    std::string box;
    std::string text;
};

// What a calculator's calculate button leaves behind. The boxes are in the order
// they were written; after a failure they hold what was written before it, and
// those texts stay in the window.
struct CalculatorOutput {
    std::vector<BoxText> boxes;
    bool failed = false;
    std::string message; // shown after the boxes are written; empty for none
};

// Looks a box up in an output; nullptr when it was not written.
const std::string* writtenText(const CalculatorOutput& output, const std::string& box);

// Writes a value as the calculators show it: Round(value, decimals), half to even.
void showRounded(CalculatorOutput& output, const char* box, double value, int decimals = 3);

// ---------------------------------------------------------------------------
// The normal and critical depth calculator

enum class ChannelMode {
    Parameters,    // "Parámetros": section geometry at a typed depth
    CriticalDepth, // "Tirante Crítico"
    NormalDepth,   // "Tirante Normal" (the mode at load)
};

// The texts of the five input boxes.
struct ChannelInputs {
    std::string dischargeOrDepth; // discharge, or the depth in the "Parámetros" mode
    std::string sideSlope;        // side slope z
    std::string bottomWidth;      // bottom width b
    std::string roughness;        // Manning's n
    std::string bedSlope;         // bed slope S
};

// Captions and visibility that a mode gives the window. A label and its box are
// shown or hidden together; the other result boxes are always shown.
struct ChannelModeLayout {
    std::string dischargeOrDepthCaption;                 // the first input box's caption
    std::string criticalDepthOrRadiusCaption;            // the captions of the first
    std::string velocityHeadOrPerimeterCaption;          // three result boxes
    std::optional<std::string> perimeterOrFroudeCaption; // absent: the caption stays as it is
    bool showRoughnessAndSlope = true; // n and S
    bool showPerimeterOrFroude = true;
    bool showRadiusAndVelocity = true;
    bool showNormalDepthAndCriticalSlope = true;
};
ChannelModeLayout channelModeLayout(ChannelMode mode);

// The result boxes, cleared when the mode changes so that no value stands under
// the caption of another quantity.
const std::vector<std::string>& channelResultBoxes();

struct SketchPoint {
    double x;
    double y;
};
struct SketchSegment {
    SketchPoint from;
    SketchPoint to;
};

// The section sketch in metres, origin at the middle of the channel bottom, y up.
// The picture is scaled so that (left, top) is its upper-left corner and
// (right, bottom) its lower-right one; the two axes are scaled independently.
struct SectionSketch {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    SketchSegment axis;               // channel axis: blue, dash-dot, width 1
    SketchSegment levelA;             // water level at the first depth: red
    SketchSegment levelB;             // water level at the second depth: green, drawn over the red
    std::array<SketchPoint, 6> banks; // bank tops, side slopes and bottom: width 2
};

// The sketch of a section of bottom width b and side slope z with water levels at
// the depths ya and yb. A sketch without height or width cannot be scaled onto the
// picture and fails like any other step.
SectionSketch sectionSketch(double ya, double yb, double b, double z);

struct ChannelOutput : CalculatorOutput {
    bool sketchCleared = false;          // the sketch was started: the picture is cleared
    std::optional<SectionSketch> sketch; // the finished sketch, when it got that far
};

// The calculate button of the given mode. Stores the discharge in `discharge` in
// the two modes that take one (it stays there, also after a later failure).
ChannelOutput calculateChannel(ChannelMode mode, const ChannelInputs& inputs, float& discharge);

} // namespace torlena
