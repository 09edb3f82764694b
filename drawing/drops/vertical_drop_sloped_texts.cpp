#include "drawing/drops/vertical_drop_annotations.h"

#include "app/checked.h"
#include "drawing/drops/drop_canal_texts.h"
#include "drawing/frame/label_texts.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <string>

namespace torlena::drops {

PartialList<SlopedText> verticalSlopedTexts(const DesignState& s, const VerticalDropGeometry& g,
                                            const TextMeasures& m)
{
    return PartialList<SlopedText>::collect([&](std::vector<SlopedText>& texts) {
        auto add = [&texts](std::string text, int escapement, double x, double y) {
            texts.push_back({std::move(text), {x, y}, escapement});
        };
        const VerticalSharedLabels shared = verticalSharedLabels(s, g, 0, LabelOutput::Window);
        const double Sd = g.Sd;
        const double Ed = g.Ed;
        const double Xe = g.ExitRampTopX;

        // Exit-ramp slope at the middle of the ramp, rising to the right.
        if (shared.exitRamp)
            texts.push_back(risingRampText(*shared.exitRamp));

        // Upstream canal: slope, and the flow data half the approach depth above the bed.
        const DropUpstreamCanal canal{g.InletStartX, g.Lti, g.Lc, Ed, 0};
        addDropUpstreamSlopeText(texts, s.upstream, canal, m);
        addDropUpstreamFlowText(texts, s.Discharge, s.upstream, canal, approachEndDepth(s.verticalDrop), m);

        // Energy line from the crest to the basin's level half a basin length before its end.
        const double E0 = Ed + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity);
        const double X1 = g.SL - g.LB / 2;
        const double E1 = g.Eb + s.jump.Depth2 + velocityHead(s.jump.Velocity2);
        const std::string energy = "Línea Gradiente de Energía";
        add(energy, fallingEscapement(cdiv(E0 - E1, X1)), X1 / 3, (2 * E0 + E1) / 3 + m.textHeight(energy) / 1500);

        // Downstream canal: flow data at the exit-ramp top, slope past the outlet, projection.
        addDropDownstreamTexts(texts, shared.downstream, s.downstream, m);
        const std::string projection = "Proyección de canal";
        add(projection, fallingEscapement(Sd), Xe + 0.2,
            g.Eo + s.downstream.WallHeight + m.textHeight(projection) / 1500);

        // Station and elevation tags, reading upwards, at the crest and the exit-ramp top.
        const double shift = m.textHeight("0.00") / 1500;
        auto tags = [&](const CallOutLabels& c, double y) {
            add(c.station, kUprightEscapement, c.point.x - shift, y);
            add(c.elevation, kUprightEscapement, c.point.x, y);
        };
        tags(shared.crestCallOut, Ed + s.control.DropStartDepth + 0.1);
        tags(shared.endStepCallOut, g.Eo + s.downstream.WallHeight + 0.1);
    });
}

} // namespace torlena::drops
