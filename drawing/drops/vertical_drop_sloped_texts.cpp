#include "drawing/drops/vertical_drop_annotations.h"

#include "app/checked.h"
#include "drawing/frame/masks.h"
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
        if (s.ExitRampSlope != 0 && s.BasinDepth != 0) {
            const double inverseZ2 = cdiv(1.0, g.Z2);
            add("1:" + shortText(s.ExitRampSlope), risingEscapement(inverseZ2), g.SL + (g.Eo - g.Eb) * g.Z2 / 2,
                g.Eb + (g.Eo - g.Eb) / 2 - 0.35 * std::sin(std::atan(inverseZ2)));
        }

        // Upstream canal: slope, and the flow data half the approach depth above the bed.
        const std::string slope = "s=-" + shortText(s.UpstreamBedSlope);
        add(slope, fallingEscapement(S), Xi - m.textWidth(slope) / 1000,
            Ed + (g.Lti + 5 + g.Lc) * S - 5 * S - m.textHeight(shortText(s.UpstreamBedSlope)) / 2500);
        const std::string V = rounded3Text(s.UpstreamVelocity);
        const std::string yn = rounded3Text(s.UpstreamNormalDepth);
        const double dN = approachEndDepth(s);
        add("Q= " + rounded3Text(s.Discharge) + "m³/s; V=" + V + "m/s" + "; Yn=" + yn + "m", fallingEscapement(S),
            Xi - m.textWidth("V=" + V + "m/s" + "; Yn=" + yn + "m") / 1000,
            (g.Lc + g.Lti + m.textWidth("Yn=" + yn + "m; " + "V=" + V + "m/s") / 1000) * S + Ed + dN / 2 +
                m.textHeight(shortText(s.UpstreamVelocity)) / 2500);

        // Energy line from the crest to the basin's level half a basin length before its end.
        const double E0 = Ed + s.DropStartDepth + velocityHead(s.DropStartVelocity);
        const double X1 = g.SL - g.LB / 2;
        const double E1 = g.Eb + s.JumpDepth2 + velocityHead(s.JumpVelocity2);
        const std::string energy = "Línea Gradiente de Energía";
        add(energy, fallingEscapement(cdiv(E0 - E1, X1)), X1 / 3, (2 * E0 + E1) / 3 + m.textHeight(energy) / 1500);

        // Downstream canal: flow data at the exit-ramp top, slope past the outlet, projection.
        add("Yn=" + rounded3Text(s.DownstreamNormalDepth) + "m; V=" + rounded3Text(s.DownstreamVelocity) + "m/s",
            fallingEscapement(Sd), Xe - m.textWidth("0.000") / 2000,
            g.Eo + s.DownstreamNormalDepth / 2.0 + m.textHeight(shortText(s.DownstreamNormalDepth)) / 2500);
        add("s=-" + shortText(s.DownstreamBedSlope), fallingEscapement(Sd), Xe + g.Lto + 0.2,
            g.Eo - (g.Lto + 0.2) * Sd - m.textHeight(shortText(s.DownstreamBedSlope)) / 2500);
        const std::string projection = "Proyección de canal";
        add(projection, fallingEscapement(Sd), Xe + 0.2,
            g.Eo + s.DownstreamWallHeight + m.textHeight(projection) / 1500);

        // Station and elevation tags, reading upwards, at the crest and the exit-ramp top.
        const double shift = m.textHeight("0.00") / 1500;
        const double St = s.StartStation;
        add("Est:" + maskText(St, "0+000.00"), kUprightEscapement, -shift, Ed + s.DropStartDepth + 0.1);
        add("E:" + maskText(s.DropStartElevation, "0.000"), kUprightEscapement, 0, Ed + s.DropStartDepth + 0.1);
        const double tagY = g.Eo + s.DownstreamWallHeight + 0.1;
        add("Est:" + maskText(Xe + St, "0+000.00"), kUprightEscapement, Xe - shift, tagY);
        add("E:" + maskText(s.OutletElevation, "0.000"), kUprightEscapement, Xe, tagY);
    });
}

} // namespace torlena::drops
