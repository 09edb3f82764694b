#pragma once
// The inclined drop's texts along slopes and upright: the ramp and canal slopes, the
// flow data of both canals, the energy-line label, station and elevation tags of four
// break points and the radius of the crest curve.
#include "app/design_state.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/annotations.h"
#include "drawing/frame/text_measures.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/shapes.h"

namespace torlena::drops {

// The cell-height constant of the inclined drop's sloped texts.
constexpr float kInclinedCellConstant = 55;

// Up to 16 texts in drawing order. An entry-ramp slope of 0 fails at the first text, a
// ramp toe at the crest at the energy-line label and a radius line of no run at the
// last; the texts before the failure are kept.
PartialList<SlopedText> inclinedSlopedTexts(const DesignState& s, const InclinedDropGeometry& g,
                                            const TextMeasures& measures);

} // namespace torlena::drops
