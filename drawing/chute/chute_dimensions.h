#pragma once
// sectionDimensions and planDimensions of the chute drawing: the dimension chains under
// the inlet transition, under the whole structure and under the plan, the vertical
// dimensions of the depths with gaps for their values, the underline and leader of the
// trajectory equation and the arrowheads of the plan's top widths. Straight segments in
// the picture's pen; the values are the labels' (chute_labels.h). Also how each dimension's
// value is written, which the window's labels and the export's dimensions both take.
#include "app/design_state.h"
#include "drawing/frame/dimension_lines.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/shapes.h"
#include "drawing/frame/text_measures.h"

namespace torlena {

// The chute's dimensioned values; the reaches only the window writes.
enum class ChuteDimension {
    InletTransition,
    Reach,
    TrajectoryCurve,
    EntryRamp,
    Basin,
    ExitRamp,
    OutletTransition,
    BasinDepth,
    UpstreamTopWidth, // at the inlet transition's start
    TopWidth,         // the others
};
// How the window and the export write each value.
DimensionText chuteDimensionText(ChuteDimension dimension);
// Whether `output` writes the dimension for the design: a length of 0 is left out, and
// the exit ramp over a basin of no depth. The window writes the basin depth and the
// upstream top width whatever they measure; the export leaves out a basin of no depth
// and, with the inlet transition, the width at its start.
bool chuteDimensionWritten(ChuteDimension dimension, const TransitionState& transitions, const ProfileState& profile,
                           const BasinState& basin, LabelOutput output);

// 96, 100 or 104 segments for one, two or three reaches. A profile.CurveHorizontalLength of 0
// ends the list after the equation's leader.
PartialList<WorldSegment> chuteSectionDimensions(const DesignState& s, double planAxisY,
                                                 const TextMeasures& measures);

// The plan chain from P.C. to the end of the outlet transition, 0.4 m below the plan
// band's lower edge: 27 segments.
PartialList<WorldSegment> chutePlanDimensions(const DesignState& s, double planAxisY, float planMaxWidth);

} // namespace torlena
