#include "drawing/drops/vertical_drop_annotations.h"

#include "app/checked.h"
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
        const double S = g.S;
        const double Sd = g.Sd;
        const double Ed = g.Ed;
        const double Xi = g.InletStartX;
        const double Xe = g.ExitRampTopX;

        // Exit-ramp slope at the middle of the ramp, rising to the right.
        if (s.profile.ExitRampSlope != 0 && s.basin.Depth != 0) {
            const double inverseZ2 = cdiv(1.0, g.Z2);
            add(rampSlopeText(s.profile.ExitRampSlope), risingEscapement(inverseZ2), g.SL + (g.Eo - g.Eb) * g.Z2 / 2,
                g.Eb + (g.Eo - g.Eb) / 2 - 0.35 * std::sin(std::atan(inverseZ2)));
        }

        // Upstream canal: slope, and the flow data half the approach depth above the bed.
        const std::string slope = fallingSlopeText(s.upstream.BedSlope);
        add(slope, fallingEscapement(S), Xi - m.textWidth(slope) / 1000,
            Ed + (g.Lti + 5 + g.Lc) * S - 5 * S - m.textHeight(floatText(s.upstream.BedSlope)) / 2500);
        const std::string V = rounded3Text(s.upstream.Velocity);
        const std::string yn = rounded3Text(s.upstream.NormalDepth);
        const double dN = approachEndDepth(s.verticalDrop);
        add("Q= " + rounded3Text(s.Discharge) + "m³/s; V=" + V + "m/s" + "; Yn=" + yn + "m", fallingEscapement(S),
            Xi - m.textWidth("V=" + V + "m/s" + "; Yn=" + yn + "m") / 1000,
            (g.Lc + g.Lti + m.textWidth("Yn=" + yn + "m; " + "V=" + V + "m/s") / 1000) * S + Ed + dN / 2 +
                m.textHeight(floatText(s.upstream.Velocity)) / 2500);

        // Energy line from the crest to the basin's level half a basin length before its end.
        const double E0 = Ed + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity);
        const double X1 = g.SL - g.LB / 2;
        const double E1 = g.Eb + s.jump.Depth2 + velocityHead(s.jump.Velocity2);
        const std::string energy = "Línea Gradiente de Energía";
        add(energy, fallingEscapement(cdiv(E0 - E1, X1)), X1 / 3, (2 * E0 + E1) / 3 + m.textHeight(energy) / 1500);

        // Downstream canal: flow data at the exit-ramp top, slope past the outlet, projection.
        add("Yn=" + rounded3Text(s.downstream.NormalDepth) + "m; V=" + rounded3Text(s.downstream.Velocity) + "m/s",
            fallingEscapement(Sd), Xe - m.textWidth("0.000") / 2000,
            g.Eo + s.downstream.NormalDepth / 2.0 + m.textHeight(floatText(s.downstream.NormalDepth)) / 2500);
        add(fallingSlopeText(s.downstream.BedSlope), fallingEscapement(Sd), Xe + g.Lto + 0.2,
            g.Eo - (g.Lto + 0.2) * Sd - m.textHeight(floatText(s.downstream.BedSlope)) / 2500);
        const std::string projection = "Proyección de canal";
        add(projection, fallingEscapement(Sd), Xe + 0.2,
            g.Eo + s.downstream.WallHeight + m.textHeight(projection) / 1500);

        // Station and elevation tags, reading upwards, at the crest and the exit-ramp top.
        const double shift = m.textHeight("0.00") / 1500;
        const double St = s.profile.StartStation;
        add(stationCallOutText(St), kUprightEscapement, -shift, Ed + s.control.DropStartDepth + 0.1);
        add(elevationCallOutText(s.profile.DropStartElevation), kUprightEscapement, 0, Ed + s.control.DropStartDepth + 0.1);
        const double tagY = g.Eo + s.downstream.WallHeight + 0.1;
        add(stationCallOutText(Xe + St), kUprightEscapement, Xe - shift, tagY);
        add(elevationCallOutText(s.profile.OutletElevation), kUprightEscapement, Xe, tagY);
    });
}

} // namespace torlena::drops
