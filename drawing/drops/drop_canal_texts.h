#pragma once
// The canals' texts that both drop windows write alike along the drawn canals: the
// upstream canal's slope and flow a measured width upstream of the inlet, and the
// downstream canal's flow at the top of the exit ramp.
#include "app/design_state.h"
#include "drawing/frame/annotations.h"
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

// "s=-" and the slope along the upstream bed.
void addDropUpstreamSlopeText(std::vector<SlopedText>& texts, const DesignState& s, const DropUpstreamCanal& canal,
                              const TextMeasures& measures);
// The flow along the upstream bed, halfway up `flowDepth`.
void addDropUpstreamFlowText(std::vector<SlopedText>& texts, const DesignState& s, const DropUpstreamCanal& canal,
                             double flowDepth, const TextMeasures& measures);

// The downstream flow along the downstream bed, centred by "0.000" on the top of the exit
// ramp at `exitRampTopX`, halfway up the normal depth over the outlet.
void addDropDownstreamFlowText(std::vector<SlopedText>& texts, const DesignState& s, double exitRampTopX,
                               const TextMeasures& measures);

} // namespace torlena::drops
