#pragma once
// slopedTexts of the chute drawing: the texts along the ramps, beds and energy line (slopes,
// flow data, the energy-line caption) and the upright station and elevation call-outs at
// the break points, each written with a font of its own turned to its escapement.
#include "app/design_state.h"
#include "drawing/frame/annotations.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/text_measures.h"

namespace torlena {

// Cell-height constant of the chute's sloped texts (pixels times metres of view height).
constexpr float kChuteCellConstant = 55;

// Up to 25 texts in drawing order: the nine slope and flow texts, then the call-outs at the
// control section and the reach starts, the slopes of the reaches before the last, and the
// call-outs from P.C. to the top of the exit ramp. An entry-ramp slope of 0 ends the list
// before its first text; a basin starting at P.C. ends it at the energy-line caption.
PartialList<SlopedText> chuteSlopedTexts(const DesignState& s, const TextMeasures& measures);

} // namespace torlena
