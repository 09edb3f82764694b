#include "drawing/chute/chute_sloped_texts.h"

#include "app/checked.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_labels.h"
#include "drawing/frame/label_texts.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <string>

namespace torlena {

PartialList<SlopedText> chuteSlopedTexts(const DesignState& s, const TextMeasures& m)
{
    return PartialList<SlopedText>::collect([&](std::vector<SlopedText>& texts) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        const ChuteSharedLabels shared = chuteSharedLabels(s, 0, LabelOutput::Window, m);
        auto add = [&texts](std::string text, int escapement, double x, double y) {
            texts.push_back({std::move(text), {x, y}, escapement});
        };
        const double h = m.textHeight("0.00");
        const double CSE = s.chute.StartElevation;
        const double BFE = s.basin.FloorElevation;
        const double DSE = s.profile.DropStartElevation;
        const double PC = bp.TrajectoryStartX();

        // 1 vertical on profile.EntryRampSlope horizontal, at the middle of the entry ramp.
        texts.push_back(fallingRampText(chuteEntryRampLabel(s, 0, LabelOutput::Window)));
        const SlopeLabel& lastSlope = shared.lastReachSlope;
        add(lastSlope.text, fallingEscapement(lastSlope.fallingSlope), lastSlope.point.x, lastSlope.point.y - h / 2500);

        // The canal's name hangs from its point, the flow is centred on its point by height.
        const SlopeLabel& canal = shared.upstreamCanalSlope;
        add(canal.text, fallingEscapement(canal.fallingSlope), canal.point.x, canal.point.y);
        const SlopeLabel& flow = shared.upstreamFlow;
        add(flow.text, fallingEscapement(flow.fallingSlope), flow.point.x, flow.point.y + h / 2500);
        const SlopeLabel& endFlow = shared.chuteEndFlow;
        add(endFlow.text, fallingEscapement(endFlow.fallingSlope), endFlow.point.x, endFlow.point.y + h / 2500);

        // The energy line from P.C. to the basin start, a third of the way down it.
        const double x1 = PC;
        const double y1 = DSE + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity);
        const double x2 = bp.BasinStartX();
        const double y2 = BFE + s.jump.Depth1 + 0.9 * velocityHead(s.jump.Velocity1);
        add("Línea Gradiente de Energía", fallingEscapement(cdiv(y1 - y2, x2 - x1)), (x2 + 2 * x1) / 3,
            (2 * y1 + y2) / 3 + h / 1500);

        const SlopeLabel& velocity = *shared.downstream.velocity;
        add(velocity.text, fallingEscapement(velocity.fallingSlope), velocity.point.x, velocity.point.y + h / 2500);
        if (shared.exitRamp && s.basin.Depth != 0)
            texts.push_back(risingRampText(*shared.exitRamp));
        const SlopeLabel& slope = shared.downstream.slope;
        add(slope.text, fallingEscapement(slope.fallingSlope), slope.point.x, slope.point.y - h / 2500);

        // Upright station and elevation on either side of the vertical through each point.
        const double shift = h / 1500;
        // The window writes each pair clear of the walls and the water, from `y` up.
        auto callOut = [&](const CallOutLabels& c, double y) {
            add(c.station, kUprightEscapement, c.point.x - shift, y);
            add(c.elevation, kUprightEscapement, c.point.x, y);
        };
        auto reachSlope = [&](const std::optional<SlopeLabel>& slope) {
            if (slope)
                add(slope->text, fallingEscapement(slope->fallingSlope), slope->point.x, slope->point.y - h / 2500);
        };
        callOut(shared.controlSectionCallOut, CSE - 0.5 - m.textWidth("0+000.00") / 1000);
        if (shared.reach2CallOut)
            callOut(*shared.reach2CallOut, s.chute.Reach2StartElevation + s.chute.WallHeight + 0.1);
        if (shared.reach3CallOut)
            callOut(*shared.reach3CallOut, s.chute.Reach3StartElevation + s.chute.WallHeight + 0.1);
        // The slopes of the reaches before the last, at their middles.
        reachSlope(shared.reach1Slope);
        reachSlope(shared.reach2Slope);
        callOut(shared.trajectoryStartCallOut, DSE + s.chute.WallHeight + 0.1);
        callOut(shared.tangentPointCallOut, s.profile.RampTopElevation + s.control.DropStartDepth + 0.1);
        callOut(shared.basinStartCallOut, BFE + s.basin.WallHeight / 2.0);
        callOut(shared.exitRampEndCallOut, BFE + s.basin.WallHeight + 0.1);
    });
}

} // namespace torlena
