#pragma once
// The inclined drop's horizontal labels (canal names, depths, the values of the chain
// under the section, the rise, the basin depth, the plan widths and the two titles) and
// its break-point marks.
#include "app/design_state.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/annotations.h"
#include "drawing/frame/label_texts.h"
#include "drawing/frame/text_measures.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/shapes.h"

#include <optional>
#include <vector>

namespace torlena::drops {

// The six marked break points: crest, end of the crest curve, basin start and end, top
// of the exit ramp, end of the outlet transition.
std::vector<WorldPoint> inclinedBreakPoints(const InclinedDropGeometry& g);

// The labels the inclined drop's drawing window and its export both write, each composed
// here once for `output`: its text, rounded as the output writes it, and the point it
// names, abscissae counted from `crestX` at the crest (0 in the window, the start station
// in the export). A call-out's station is the start station plus the point's abscissa in the window, the
// single-precision sum of the design's lengths in the export; the radius is rounded to
// three decimals in the window and written whole in the export.
struct InclinedSharedLabels {
    CallOutLabels crestCallOut;
    CallOutLabels crestEndCallOut; // at the end of the crest curve, the top of the ramp
    CallOutLabels basinStartCallOut;
    CallOutLabels exitRampTopCallOut; // standing on the basin floor raised by the basin depth
    JumpDepthLabels jumpDepths;
    PointLabel crestRadius; // at the crest curve's centre
    std::optional<SlopeLabel> exitRamp; // an exit-ramp slope and a basin depth other than 0
    DownstreamCanalLabels downstream;   // the window's slope 0.1 m past the outlet transition
};
InclinedSharedLabels inclinedSharedLabels(const DesignState& s, const InclinedDropGeometry& g, double crestX,
                                          LabelOutput output);

// The entry ramp's slope (entryRampLabel) from the end of the crest curve down to the
// basin, abscissae from `crestX`. An entry-ramp slope of 0 fails.
SlopeLabel inclinedEntryRampLabel(const ProfileState& profile, const BasinState& basin, const InclinedDropGeometry& g,
                                  double crestX, LabelOutput output);

// Up to 22 labels in drawing order, each under its own condition. The rise label fails
// for a sill slope of 0; the labels before it are kept.
PartialList<HorizontalLabel> inclinedLabels(const DesignState& s, const InclinedDropGeometry& g, double planAxisY,
                                            const TextMeasures& measures);

} // namespace torlena::drops
