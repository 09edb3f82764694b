#pragma once
// The inclined drop's horizontal labels (canal names, depths, the values of the chain
// under the section, the rise, the basin depth, the plan widths and the two titles) and
// its break-point marks.
#include "app/design_state.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/annotations.h"
#include "drawing/frame/text_measures.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena::drops {

// The six marked break points: crest, end of the crest curve, basin start and end, top
// of the exit ramp, end of the outlet transition.
std::vector<WorldPoint> inclinedBreakPoints(const InclinedDropGeometry& g);

// Up to 22 labels in drawing order, each under its own condition. The rise label fails
// for a sill slope of 0; the labels before it are kept.
PartialList<HorizontalLabel> inclinedLabels(const DesignState& s, const InclinedDropGeometry& g, double planAxisY,
                                            const TextMeasures& measures);

} // namespace torlena::drops
