#pragma once
// horizontalLabels of the chute drawing: the horizontal texts of the section and the plan
// (lengths under the dimension chains, depths in the gaps of the vertical dimensions,
// control-section notes, P.C. and P.T. with the trajectory equation, plan top widths,
// canal names) and the two titles, bold and underlined.
#include "app/design_state.h"
#include "drawing/frame/annotations.h"
#include "drawing/frame/label_texts.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/text_measures.h"

#include <optional>
#include <string>

namespace torlena {

// The labels the chute's drawing window and its export both write, each composed here
// once for `output`: its text, rounded as the output writes it, and the point it names,
// abscissae counted from `controlSectionX` at the control section (0 in the window, the
// start station in the export). A call-out's station is the start station plus the point's abscissa in the
// window, the single-precision sum of the design's lengths in the export.
struct ChuteSharedLabels {
    std::optional<PointLabel> controlRise;  // "h=", four rises upstream, halfway up the rise (a rise other than 0)
    PointLabel controlSectionName;          // 0.15 under the control floor
    std::optional<PointLabel> controlDepth; // two rises upstream, halfway up the water over the rise
    PointLabel trajectoryStart;             // "P.C." at the drop start
    PointLabel tangentPoint;                // "P.T." at the top of the entry ramp
    JumpDepthLabels jumpDepths;
    SlopeLabel upstreamFlow;                // 2.5 m before the inlet, halfway up the normal depth
    SlopeLabel upstreamCanalSlope;          // there, 0.1 under the bed
    std::optional<SlopeLabel> reach1Slope;  // at the middles of the reaches before the last, on
    std::optional<SlopeLabel> reach2Slope;  // their beds (two and three reaches)
    CallOutLabels controlSectionCallOut;
    std::optional<CallOutLabels> reach2CallOut; // two and three reaches
    std::optional<CallOutLabels> reach3CallOut; // three reaches
    CallOutLabels trajectoryStartCallOut;
    CallOutLabels tangentPointCallOut;
    CallOutLabels basinStartCallOut;
    CallOutLabels exitRampEndCallOut; // standing on the basin floor raised by the basin depth
    DownstreamCanalLabels downstream;  // the window's slope 0.1 m past the outlet transition
    // An exit-ramp slope other than 0; the window writes it only over a basin of some depth.
    std::optional<SlopeLabel> exitRamp;
    // Along the last reach before P.C.: its slope on the bed, and the flow at the chute's
    // end halfway up its depth, "Vo= 1.25m/s; Yo= 0.25" in the window, "V= 1.25m/s; Yo= 0.25"
    // in the export. The window starts both 1 m before P.C.; the export ends the flow at
    // P.C. and the slope 1 m before it, by the texts' widths (twips/1500).
    SlopeLabel lastReachSlope;
    SlopeLabel chuteEndFlow;
};
ChuteSharedLabels chuteSharedLabels(const DesignState& s, double controlSectionX, LabelOutput output,
                                    const TextMeasures& measures);

// The entry ramp's slope (entryRampLabel) from P.T. down to the basin, abscissae from
// `controlSectionX`; the window takes the ramp's middle between its break points. An
// entry-ramp slope of 0 fails.
SlopeLabel chuteEntryRampLabel(const DesignState& s, double controlSectionX, LabelOutput output);

// Up to 31 texts and the two titles, in drawing order, each under its own condition.
// The reach lengths follow chute.ReachCount (none for a count outside 1 to 3).
PartialList<HorizontalLabel> chuteLabels(const DesignState& s, double planAxisY, float planMaxWidth,
                                         const TextMeasures& measures);

} // namespace torlena
