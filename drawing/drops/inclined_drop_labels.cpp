#include "drawing/drops/inclined_drop_labels.h"

#include "app/checked.h"
#include "drawing/frame/label_texts.h"
#include "hydraulics/hydraulics.h"

#include <string>

namespace torlena::drops {

std::vector<WorldPoint> inclinedBreakPoints(const InclinedDropGeometry& g)
{
    return {{0, g.E0},
            {g.CrestEndX, g.Er},
            {g.BasinStartX, g.Eb},
            {g.BasinEndX, g.Eb},
            {g.ExitRampTopX, g.Eo},
            {g.OutletEndX, g.Eo - g.Sd * g.Lto}};
}

PartialList<HorizontalLabel> inclinedLabels(const DesignState& s, const InclinedDropGeometry& g, double A,
                                            const TextMeasures& m)
{
    return PartialList<HorizontalLabel>::collect([&](std::vector<HorizontalLabel>& labels) {
        const double t = m.textHeight("0.00");
        const double chainY = g.Eb - 0.4;
        auto add = [&labels](std::string text, double x, double y) {
            labels.push_back({std::move(text), {x, y}});
        };
        // A dimension value centred on its span by the width of its masked text.
        auto value = [&](double v, const std::string& masked, double middle) {
            add(numberPrintText(v), centredLabelX(middle, masked, m), chainY);
        };
        const std::string upstreamName = "Canal Aguas Arriba";
        add(upstreamName, g.InletStartX - m.textWidth(upstreamName) / 1150, g.Eb - 0.3);
        if (s.upstream.Froude < 1) {
            const double yc = s.control.DropStartDepth;
            add("Yc=" + rounded3Text(yc) + "m", -m.textWidth("0.000") / 2000, g.E0 + yc / 2 + t / 2500);
        }
        if (s.control.Rise != 0) {
            const double toe = g.SillToeX();
            add(numberPrintText(g.rise), toe - m.textWidth("0.00") / 2000, g.ControlFloorY(toe) - g.rise / 2 + t / 2500);
        }
        if (s.transitions.InletLength != 0)
            value(g.Lti, maskText(g.Lti, "0.00"), -g.Lc - g.Lti / 2);
        value(g.Lc, maskText(g.Lc, "0.00"), -g.Lc / 2);
        value(g.L0, maskText(g.L0, "0.000"), g.L0 / 2);
        add(toeDepthText(s.jump.Depth1, TextPrecision::Double) + "m", g.BasinStartX, g.Eb + t / 1500);
        add(sequentDepthText(s.jump.Depth2, TextPrecision::Double) + "m", g.BasinStartX + g.LB / 2 - m.textWidth("0.000") / 2000,
            g.Eb + s.jump.Depth2 / 2.0 + t / 2500);
        const float entryRamp = single((g.Er - g.Eb) * g.Z1);
        value(entryRamp, maskText(entryRamp, "0.000"), g.L0 + (g.Er - g.Eb) * g.Z1 / 2);
        value(g.LB, maskText(g.LB, "0.000"), g.BasinStartX + g.LB / 2);
        add("h=" + maskText(s.basin.Depth, "0.00"), g.ExitRampTopX - m.textWidth("0.00") / 2000,
            g.Eb + (g.Eo - g.Eb) / 2 + t / 2500);
        if (s.profile.ExitRampSlope != 0 && s.basin.Depth != 0) {
            const float exitRamp = single((g.Eo - g.Eb) * g.Z2);
            value(exitRamp, maskText(exitRamp, "0.000"), g.BasinEndX + (g.Eo - g.Eb) * g.Z2 / 2);
        }
        // The outlet transition is written with its mask, also when it is 0.
        const std::string outlet = maskText(g.Lto, "0.000");
        add(outlet, centredLabelX(g.ExitRampTopX + g.Lto / 2, outlet, m), chainY);
        add("Proyección de canal", g.BasinStartX + g.LB / 3, g.Eb + s.basin.WallHeight + 0.15);
        add("Canal Aguas Abajo", g.OutletEndX + 0.1, g.Eb - 0.3);

        const double planY = A + t / 2500;
        const double half00 = m.textWidth("0.00") / 2000;
        const float upstreamTop = storedTopWidth(s.upstream.BottomWidth, s.upstream.SideSlope, s.upstream.WallHeight);
        const float controlTop = storedTopWidth(s.control.Width, s.basin.SideSlope, s.upstream.WallHeight);
        const float downstreamTop =
            storedTopWidth(s.downstream.BottomWidth, s.downstream.SideSlope, s.downstream.WallHeight);
        add(maskText(upstreamTop, "0.00"), g.InletStartX - half00, planY);
        add(maskText(controlTop, "0.00"), g.ControlStartX - half00, planY);
        add(maskText(s.basin.TopWidth, "0.00"), g.BasinStartX - half00, planY);
        add(maskText(s.basin.TopWidth, "0.00"), g.ExitRampTopX - half00, planY);
        add(maskText(downstreamTop, "0.00"), g.OutletEndX - half00, planY);

        const double basinMiddle = g.BasinStartX + g.LB / 2;
        labels.push_back({"PLANTA", {basinMiddle - m.textWidth("PLANTA") / 2500, A - s.basin.TopWidth / 2.0 - 0.3}, true});
        const std::string section = "SECCION LONGITUDINAL";
        labels.push_back({section, {basinMiddle - m.textWidth(section) / 2500, g.Eb - 0.6}, true});
    });
}

} // namespace torlena::drops
