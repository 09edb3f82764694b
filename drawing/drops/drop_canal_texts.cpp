/*
 * Composes the upstream canal's slope, flow and critical-depth labels for either the drawing
 * window or the export, each from the canal's bed geometry. It also turns the window's labels into
 * sloped texts. Each compose function switches on LabelOutput: the window case returns at once,
 * and the export case breaks out to the code after the switch. The add functions call the compose
 * functions with crestX 0 and the window output. They then shift each point up or down by the
 * measured height of a value, divided by 2500.
 */
#include "drawing/drops/drop_canal_texts.h"

#include <string>

namespace torlena::drops {

namespace {

// The middle of the 5 m of upstream canal drawn before the inlet transition, where the
// export stands the canal's texts.
constexpr double kExportCanalBack = 2.5;

} // namespace

SlopeLabel dropUpstreamSlopeLabel(const UpstreamCanalState& upstream, const DropUpstreamCanal& c, double crestX,
                                  LabelOutput output, const TextMeasures& m)
{
    const double S = upstream.BedSlope;
    switch (output) {
    case LabelOutput::Window: {
        // The bed height adds (inletLength + 5 + controlLength)·S and subtracts 5·S, which leaves
        // (inletLength + controlLength)·S over the crest less the rise.
        std::string slope = fallingSlopeText(upstream.BedSlope);
        // Pulling the text back by its own width in twips/1000 makes it end where the inlet
        // transition starts.
        const double x = c.inletStartX - m.textWidth(slope) / 1000;
        return {std::move(slope),
                {x, c.crestElevation - c.rise + (c.inletLength + 5 + c.controlLength) * S - 5 * S},
                S};
    }
    case LabelOutput::Export:
        break;
    }
    std::string slope = upstreamCanalSlopeText(upstream.BedSlope);
    // xU is 2.5 m before the inlet start. For example, crest 100, rise 0.2, S = 0.001 and xU =
    // −7.5 give a bed at 100 − 0.2 + 0.0075 = 99.8075.
    const double xU = c.inletStartX - kExportCanalBack;
    const double bedY = c.crestElevation - c.rise - S * xU;
    // Adding crestX turns the abscissa into the export's station. The width is taken in twips/3000
    // here, not /1000 as in the window.
    const double x = crestX + xU - m.textWidth(slope) / 3000;
    return {std::move(slope), {x, bedY - 0.1}, S};
}

SlopeLabel dropUpstreamFlowLabel(float discharge, const UpstreamCanalState& upstream, const DropUpstreamCanal& c,
                                 double flowDepth, double crestX, LabelOutput output, const TextMeasures& m)
{
    const double S = upstream.BedSlope;
    switch (output) {
    case LabelOutput::Window: {
        // Placed by the widths of its velocity and depth, measured in both orders.
        const std::string V = rounded3Text(upstream.Velocity);
        const std::string yn = rounded3Text(upstream.NormalDepth);
        return {dropUpstreamFlowText(discharge, upstream),
                {c.inletStartX - m.textWidth("V=" + V + "m/s" + "; Yn=" + yn + "m") / 1000,
                 (c.controlLength + c.inletLength + m.textWidth("Yn=" + yn + "m; " + "V=" + V + "m/s") / 1000) * S +
                     c.crestElevation - c.rise + flowDepth / 2.0},
                S};
    }
    case LabelOutput::Export:
        break;
    }
    const double xU = c.inletStartX - kExportCanalBack;
    const double bedY = c.crestElevation - c.rise - S * xU;
    // Unlike the window, the export does not pull the text back by its width; it starts at the
    // canal's middle.
    return {upstreamFlowText(discharge, upstream, precisionOf(output)), {crestX + xU, bedY + flowDepth / 2}, S};
}

SlopeLabel dropCriticalDepthLabel(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                  double crestElevation, double crestX, LabelOutput output)
{
    const double yc = control.DropStartDepth;
    // The label stands halfway up the drop-start depth. For example, yc = 0.6 puts it 0.3 above
    // crestElevation.
    const WorldPoint point{crestX, crestElevation + yc / 2};
    switch (output) {
    case LabelOutput::Window:
        return {"Yc=" + rounded3Text(yc) + "m", point, upstream.BedSlope};
    case LabelOutput::Export:
        break;
    }
    // With a control length of 0, the export's point stays over the crest, as the window's does.
    return {criticalDepthText(control.DropStartDepth, precisionOf(output)),
            {crestX - control.Length / 2.0, point.y},
            upstream.BedSlope};
}

void addDropUpstreamSlopeText(std::vector<SlopedText>& texts, const UpstreamCanalState& upstream,
                              const DropUpstreamCanal& c, const TextMeasures& m)
{
    // crestX is 0 because the window's abscissae start at the crest.
    const SlopeLabel slope = dropUpstreamSlopeLabel(upstream, c, 0, LabelOutput::Window, m);
    // The slope text hangs under its point by the height of the slope value / 2500, while the flow
    // text sits above its point by the height of the velocity.
    texts.push_back({slope.text,
                     {slope.point.x, slope.point.y - m.textHeight(floatText(upstream.BedSlope)) / 2500},
                     fallingEscapement(slope.fallingSlope)});
}

void addDropUpstreamFlowText(std::vector<SlopedText>& texts, float discharge, const UpstreamCanalState& upstream,
                             const DropUpstreamCanal& c, double flowDepth, const TextMeasures& m)
{
    const SlopeLabel flow = dropUpstreamFlowLabel(discharge, upstream, c, flowDepth, 0, LabelOutput::Window, m);
    texts.push_back({flow.text,
                     {flow.point.x, flow.point.y + m.textHeight(floatText(upstream.Velocity)) / 2500},
                     fallingEscapement(flow.fallingSlope)});
}

void addDropDownstreamTexts(std::vector<SlopedText>& texts, const DownstreamCanalLabels& l,
                            const DownstreamCanalState& downstream, const TextMeasures& m)
{
    // Each downstream text is shifted by the height of its own value: the normal depth for the
    // flow, the bed slope for the slope.
    texts.push_back({l.flow.text,
                     {centredLabelX(l.flow.point.x, "0.000", m),
                      l.flow.point.y + m.textHeight(floatText(downstream.NormalDepth)) / 2500},
                     fallingEscapement(l.flow.fallingSlope)});
    texts.push_back({l.slope.text,
                     {l.slope.point.x, l.slope.point.y - m.textHeight(floatText(downstream.BedSlope)) / 2500},
                     fallingEscapement(l.slope.fallingSlope)});
}

} // namespace torlena::drops
