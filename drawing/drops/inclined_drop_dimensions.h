#pragma once
// The inclined drop's dimension chains: the chain under the section, the vertical
// dimensions of the depths and heights with gaps for their values, the outward
// arrowheads of the plan widths, and the two radius lines of the crest curve. No text:
// the label layers print the values in the places left for them, written as the
// dimension's rule below says, the rule the export's dimensions take too.
#include "app/design_state.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/dimension_lines.h"
#include "drawing/frame/text_measures.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/shapes.h"

#include <vector>

namespace torlena::drops {

// The inclined drop's dimensioned values. The window writes the crest curve and the
// entry ramp apart, the export the run from the crest to the basin in one; the others
// both write.
enum class InclinedDimension {
    InletTransition,
    ControlSection,
    CrestCurve,
    EntryRamp,
    CrestToBasin,
    Basin,
    ExitRamp,
    OutletTransition,
    BasinDepth,
    Rise,
    UpstreamTopWidth, // at the inlet transition's start
    TopWidth,         // the others
};
// How the window and the export write each value.
DimensionText inclinedDimensionText(InclinedDimension dimension);
// Whether `output` writes the dimension for the design: a length or rise of 0 is left
// out, and the exit ramp over a basin of no depth. The window writes the control section,
// the outlet transition, the basin depth and the upstream top width whatever they
// measure; the export leaves out a length or depth of 0 and, with the inlet transition,
// the width at its start.
bool inclinedDimensionWritten(InclinedDimension dimension, const TransitionState& transitions,
                              const ProfileState& profile, const ControlSectionState& control,
                              const BasinState& basin, LabelOutput output);

// The solid lines in drawing order: 91, or 84 when the control section has no rise.
// The sill-rise dimension fails for a sill slope of 0 or a sill face parallel to the bed;
// the lines before it are kept.
PartialList<WorldSegment> inclinedDimensionLines(const DesignState& s, const InclinedDropGeometry& g,
                                                 double planAxisY, const TextMeasures& measures);

// The radius lines of the crest curve (dash-dot-dot): from the crest and from the end of
// the curve to the circle's centre.
std::vector<WorldSegment> inclinedRadiusLines(const InclinedDropGeometry& g);

} // namespace torlena::drops
