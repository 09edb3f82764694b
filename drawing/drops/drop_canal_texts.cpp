#include "drawing/drops/drop_canal_texts.h"

#include "drawing/frame/label_texts.h"

#include <string>

namespace torlena::drops {

void addDropUpstreamSlopeText(std::vector<SlopedText>& texts, const DesignState& s, const DropUpstreamCanal& c,
                              const TextMeasures& m)
{
    const double S = s.upstream.BedSlope;
    const std::string slope = fallingSlopeText(s.upstream.BedSlope);
    texts.push_back({slope,
                     {c.inletStartX - m.textWidth(slope) / 1000,
                      c.crestElevation - c.rise + (c.inletLength + 5 + c.controlLength) * S - 5 * S -
                          m.textHeight(floatText(s.upstream.BedSlope)) / 2500},
                     fallingEscapement(S)});
}

void addDropUpstreamFlowText(std::vector<SlopedText>& texts, const DesignState& s, const DropUpstreamCanal& c,
                             double flowDepth, const TextMeasures& m)
{
    const double S = s.upstream.BedSlope;
    // Placed by the widths of its velocity and depth, measured in both orders.
    const std::string V = rounded3Text(s.upstream.Velocity);
    const std::string yn = rounded3Text(s.upstream.NormalDepth);
    texts.push_back({dropUpstreamFlowText(s.Discharge, s.upstream),
                     {c.inletStartX - m.textWidth("V=" + V + "m/s" + "; Yn=" + yn + "m") / 1000,
                      (c.controlLength + c.inletLength + m.textWidth("Yn=" + yn + "m; " + "V=" + V + "m/s") / 1000) * S +
                          c.crestElevation - c.rise + flowDepth / 2.0 +
                          m.textHeight(floatText(s.upstream.Velocity)) / 2500},
                     fallingEscapement(S)});
}

void addDropDownstreamFlowText(std::vector<SlopedText>& texts, const DesignState& s, double exitRampTopX,
                               const TextMeasures& m)
{
    texts.push_back({dropDownstreamFlowText(s.downstream),
                     {exitRampTopX - m.textWidth("0.000") / 2000,
                      double(s.profile.OutletElevation) + s.downstream.NormalDepth / 2.0 +
                          m.textHeight(floatText(s.downstream.NormalDepth)) / 2500},
                     fallingEscapement(s.downstream.BedSlope)});
}

} // namespace torlena::drops
