#include "drawing/drops/inclined_drop_sloped_texts.h"

#include "app/checked.h"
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
        const double S = s.upstream.BedSlope;
        const double Sd = s.downstream.BedSlope;
        const double Ed = g.E0;
        const double Hr = g.rise;
        const double Xi = g.InletStartX;
        const double Xt = g.BasinStartX;
        const double Xe = g.ExitRampTopX;

        // Ramp slopes at the middle of each ramp.
        const double inverseZ1 = cdiv(1.0, g.Z1);
        const double theta1 = std::atan(inverseZ1);
        add(rampSlopeText(s.profile.EntryRampSlope), fallingEscapement(inverseZ1),
            g.L0 + (g.Er - g.Eb) * g.Z1 / 2 - 0.2 * std::cos(theta1), (g.Eb + g.Er) / 2 - 0.1 * std::sin(theta1));
        if (s.profile.ExitRampSlope != 0 && s.basin.Depth != 0) {
            const double inverseZ2 = cdiv(1.0, g.Z2);
            add(rampSlopeText(s.profile.ExitRampSlope), risingEscapement(inverseZ2),
                g.BasinEndX + (g.Eo - g.Eb) * g.Z2 / 2,
                g.Eb + (g.Eo - g.Eb) / 2 - 0.35 * std::sin(std::atan(inverseZ2)));
        }

        // Upstream canal: slope and flow data, a measured width upstream of the inlet.
        const std::string slope = fallingSlopeText(s.upstream.BedSlope);
        add(slope, fallingEscapement(S), Xi - m.textWidth(slope) / 1000,
            Ed - Hr + (g.Lti + 5 + g.Lc) * S - 5 * S - m.textHeight(floatText(s.upstream.BedSlope)) / 2500);
        const std::string V = rounded3Text(s.upstream.Velocity);
        const std::string yn = rounded3Text(s.upstream.NormalDepth);
        add("Q= " + rounded3Text(s.Discharge) + "m³/s; V=" + V + "m/s" + "; Yn=" + yn + "m", fallingEscapement(S),
            Xi - m.textWidth("V=" + V + "m/s" + "; Yn=" + yn + "m") / 1000,
            (g.Lc + g.Lti + m.textWidth("Yn=" + yn + "m; " + "V=" + V + "m/s") / 1000) * S + Ed - Hr +
                s.upstream.NormalDepth / 2.0 + m.textHeight(floatText(s.upstream.Velocity)) / 2500);

        // Energy line from the crest to the ramp toe, 0.9 of the toe's velocity head.
        const double crestEnergy = Ed + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity);
        const double toeEnergy = g.Eb + s.jump.Depth1 + 0.9 * velocityHead(s.jump.Velocity1);
        const std::string energy = "Línea Gradiente de Energía";
        add(energy, fallingEscapement(cdiv(crestEnergy - toeEnergy, Xt)), Xt / 3,
            (2 * crestEnergy + toeEnergy) / 3 + m.textHeight(energy) / 1500);

        // Downstream canal: flow data at the exit-ramp top, slope past the outlet.
        add("Yn=" + rounded3Text(s.downstream.NormalDepth) + "m; V=" + rounded3Text(s.downstream.Velocity) + "m/s",
            fallingEscapement(Sd), Xe - m.textWidth("0.000") / 2000,
            g.Eo + s.downstream.NormalDepth / 2.0 + m.textHeight(floatText(s.downstream.NormalDepth)) / 2500);
        add(fallingSlopeText(s.downstream.BedSlope), fallingEscapement(Sd), g.OutletEndX + 0.1,
            g.Eo - (g.Lto + 0.1) * Sd - m.textHeight(floatText(s.downstream.BedSlope)) / 2500);

        // Station and elevation tags, reading upwards, at the crest, the ramp toe, the
        // exit-ramp top and the end of the crest curve.
        const double shift = m.textHeight("0.00") / 1500;
        const double St = s.profile.StartStation;
        auto tags = [&](double x, double station, double elevation, double y) {
            add(stationCallOutText(station), kUprightEscapement, x - shift, y);
            add(elevationCallOutText(elevation), kUprightEscapement, x, y);
        };
        tags(0, St, s.profile.DropStartElevation, Ed + s.control.DropStartDepth + 0.1);
        tags(Xt, Xt + St, s.basin.FloorElevation, g.Eb + s.basin.WallHeight / 2.0);
        tags(Xe, Xe + St, s.profile.OutletElevation, g.Eb + s.basin.WallHeight + 0.1);
        tags(g.L0, St + g.L0, s.profile.RampTopElevation, g.Er + s.control.DropStartDepth + 0.1);

        // Radius from the centre of the crest curve towards its end.
        const double N = g.Er - Ed + g.R * std::cos(g.theta);
        const double D = g.L0 + g.R * std::sin(g.theta);
        const WorldPoint centre = g.CrestCentre();
        add(curveRadiusText(rounded3Text(s.profile.CurveRadius)), risingEscapement(cdiv(N, D)), centre.x, centre.y);
    });
}

} // namespace torlena::drops
