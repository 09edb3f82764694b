#include "drawing/drops/inclined_drop_sloped_texts.h"

#include "app/checked.h"
#include "drawing/drops/drop_canal_texts.h"
#include "drawing/drops/inclined_drop_labels.h"
#include "drawing/frame/label_texts.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <string>

namespace torlena::drops {

PartialList<SlopedText> inclinedSlopedTexts(const DesignState& s, const InclinedDropGeometry& g,
                                            const TextMeasures& m)
{
    return PartialList<SlopedText>::collect([&](std::vector<SlopedText>& texts) {
        auto add = [&texts](std::string text, int escapement, double x, double y) {
            texts.push_back({std::move(text), {x, y}, escapement});
        };
        const InclinedSharedLabels shared = inclinedSharedLabels(s, g, 0, LabelOutput::Window);
        const double Ed = g.E0;
        const double Xt = g.BasinStartX;

        // Ramp slopes at the middle of each ramp.
        texts.push_back(fallingRampText(inclinedEntryRampLabel(s.profile, s.basin, g, 0, LabelOutput::Window)));
        if (shared.exitRamp)
            texts.push_back(risingRampText(*shared.exitRamp));

        // Upstream canal: slope and flow data, a measured width upstream of the inlet.
        const DropUpstreamCanal canal{g.InletStartX, g.Lti, g.Lc, Ed, g.rise};
        addDropUpstreamSlopeText(texts, s.upstream, canal, m);
        addDropUpstreamFlowText(texts, s.Discharge, s.upstream, canal, s.upstream.NormalDepth, m);

        // Energy line from the crest to the ramp toe, 0.9 of the toe's velocity head.
        const double crestEnergy = Ed + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity);
        const double toeEnergy = g.Eb + s.jump.Depth1 + 0.9 * velocityHead(s.jump.Velocity1);
        const std::string energy = "Línea Gradiente de Energía";
        add(energy, fallingEscapement(cdiv(crestEnergy - toeEnergy, Xt)), Xt / 3,
            (2 * crestEnergy + toeEnergy) / 3 + m.textHeight(energy) / 1500);

        // Downstream canal: flow data at the exit-ramp top, slope past the outlet.
        addDropDownstreamTexts(texts, shared.downstream, s.downstream, m);

        // Station and elevation tags, reading upwards, at the crest, the ramp toe, the
        // exit-ramp top and the end of the crest curve.
        const double shift = m.textHeight("0.00") / 1500;
        auto tags = [&](const CallOutLabels& c, double y) {
            add(c.station, kUprightEscapement, c.point.x - shift, y);
            add(c.elevation, kUprightEscapement, c.point.x, y);
        };
        tags(shared.crestCallOut, Ed + s.control.DropStartDepth + 0.1);
        tags(shared.basinStartCallOut, g.Eb + s.basin.WallHeight / 2.0);
        tags(shared.exitRampTopCallOut, g.Eb + s.basin.WallHeight + 0.1);
        tags(shared.crestEndCallOut, g.Er + s.control.DropStartDepth + 0.1);

        // Radius from the centre of the crest curve towards its end.
        const double N = g.Er - Ed + g.R * std::cos(g.theta);
        const double D = g.L0 + g.R * std::sin(g.theta);
        add(shared.crestRadius.text, risingEscapement(cdiv(N, D)), shared.crestRadius.point.x,
            shared.crestRadius.point.y);
    });
}

} // namespace torlena::drops
