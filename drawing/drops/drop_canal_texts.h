#pragma once
// The canals' texts of both drops, as their drawing windows and their exports write them:
// the upstream canal's slope and flow, and the critical depth over the crest. Each is
// composed here once for either output (LabelOutput), its text and the point it names;
// the window and the export then place it by their own rules.
#include "app/design_state.h"
#include "drawing/frame/annotations.h"
#include "drawing/frame/label_texts.h"
#include "drawing/frame/text_measures.h"

#include <vector>

namespace torlena::drops {

// Where the upstream canal's bed lies: the inlet transition starts at `inletStartX`,
// `inletLength` and `controlLength` before the crest at `crestElevation`, with the control
// section's `rise` over the bed (0 for none).
struct DropUpstreamCanal {
    double inletStartX;
    double inletLength;
    double controlLength;
    double crestElevation;
    double rise;
};

// The upstream canal's slope along its bed, abscissae from the crest at `crestX` (0 in the
// window, the start station in the export). The window writes "s=-0.001" ending where the
// inlet transition starts, on the bed; the export "Canal aguas arriba; s=-0.001" ending
// over the middle of the 5 m of canal drawn before the transition, 0.1 m under the bed.
// Each output measures its text by `measures`: the window by twips/1000, the export by
// twips/3000.
SlopeLabel dropUpstreamSlopeLabel(const UpstreamCanalState& upstream, const DropUpstreamCanal& canal, double crestX,
                                  LabelOutput output, const TextMeasures& measures);

// The upstream canal's flow along its bed, halfway up `flowDepth`. The window writes
// "Q= 2.5m³/s; V=1.2m/s; Yn=0.8m" ending where the inlet transition starts, raised along
// the bed by the width of its velocity and depth; the export "Q= 2.5m³/s; Yn= 0.8; V= 1.2m/s"
// from the middle of the 5 m of canal drawn before the transition.
SlopeLabel dropUpstreamFlowLabel(float discharge, const UpstreamCanalState& upstream, const DropUpstreamCanal& canal,
                                 double flowDepth, double crestX, LabelOutput output, const TextMeasures& measures);

// The critical depth halfway up it over the bed at `crestElevation`: the window writes
// "Yc=0.5m" over the crest, the export "Yc= 0.5" over the middle of the control section;
// along the upstream bed. Whether it is written is each output's condition.
SlopeLabel dropCriticalDepthLabel(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                  double crestElevation, double crestX, LabelOutput output);

// The window's sloped texts of the upstream slope and flow, hanging from their points.
void addDropUpstreamSlopeText(std::vector<SlopedText>& texts, const UpstreamCanalState& upstream,
                              const DropUpstreamCanal& canal, const TextMeasures& measures);
void addDropUpstreamFlowText(std::vector<SlopedText>& texts, float discharge, const UpstreamCanalState& upstream,
                             const DropUpstreamCanal& canal, double flowDepth, const TextMeasures& measures);

// The window's downstream texts composed by downstreamCanalLabels: the flow centred by
// "0.000" on its point, the slope from its point, each hanging by the height of its value.
void addDropDownstreamTexts(std::vector<SlopedText>& texts, const DownstreamCanalLabels& labels,
                            const DownstreamCanalState& downstream, const TextMeasures& measures);

} // namespace torlena::drops
