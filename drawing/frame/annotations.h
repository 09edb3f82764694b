#pragma once
// Texts of the drawings: horizontal labels in the label font, whose size follows the
// view, and sloped texts, each written with a font of its own turned to its angle.
// Offsets that depend on a text are measured in twips of the drawing window's fixed
// font (TextMeasures) and divided by fixed divisors, so they keep their size in metres.
#include "drawing/frame/text_measures.h"
#include "drawing/frame/label_texts.h"
#include "drawing/frame/shapes.h"

#include <string>

namespace torlena {

// --- Horizontal labels ---------------------------------------------------------------

constexpr const char* kLabelFace = "Arial";

// Point size of the label font: 40 / |view height in metres|, at least 0.001, so the
// labels keep their size relative to the drawing (a 10-m high view gives 4 points).
float labelFontPoints(double viewHeight);

// A text whose top-left corner lies at `anchor`; it runs to the right and hangs below.
// Titles are written bold and underlined.
struct HorizontalLabel {
    std::string text;
    WorldPoint anchor;
    bool title = false;
};

// A label centred on its point as the window writes it: centredLabelX by the width of
// `measured`, its top h/2500 over the point (h the height of "0.00").
HorizontalLabel hungCentred(const PointLabel& label, const std::string& measured, const TextMeasures& measures);

// The left edge of a value centred on `middle` by the width of `measured` (its masked
// text): middle − w/2000.
double centredLabelX(double middle, const std::string& measured, const TextMeasures& measures);

// --- Sloped texts ----------------------------------------------------------------------

// A text whose first character cell has its top-left corner at `anchor`, written along
// `escapement` (tenths of a degree counter-clockwise from the x axis, glyphs turned with it).
struct SlopedText {
    std::string text;
    WorldPoint anchor;
    int escapement = 0;
};

// The cell height of the sloped texts in pixels: `cellConstant` / |view height| in single
// precision, at least 0.55, rounded half to even (55 in the chute and the inclined drop,
// 60 in the vertical drop). A 22-m view with 55 gives 2 pixels, a 10-m view 6.
int slopedCellHeight(double viewHeight, float cellConstant);

// Escapement of a text along a line falling downstream by `slope` (vertical per
// horizontal): (360 − atan(slope)·180/3.1415)·10, half to even; slope 0 gives 3600.
int fallingEscapement(double slope);
// Along a line rising by `slope`: atan(slope)·1800/3.1415, half to even.
int risingEscapement(double slope);
// A ramp's slope falling to the right as the windows write it: along the ramp, from its
// point 0.2·cos back along it and 0.1·sin of the ramp's angle lower.
SlopedText fallingRampText(const SlopeLabel& ramp);
// A ramp's slope rising to the right as the drop windows write it: along the ramp, from
// its point 0.35·sin of the ramp's angle lower.
SlopedText risingRampText(const SlopeLabel& ramp);
// Upright texts that read upwards.
constexpr int kUprightEscapement = 900;

} // namespace torlena
