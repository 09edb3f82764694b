#include "drawing/chute/chute_sloped_texts.h"

#include "app/checked.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/frame/label_texts.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <string>

namespace torlena {

PartialList<SlopedText> chuteSlopedTexts(const DesignState& s, const TextMeasures& m)
{
    return PartialList<SlopedText>::collect([&](std::vector<SlopedText>& texts) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        auto add = [&texts](std::string text, int escapement, double x, double y) {
            texts.push_back({std::move(text), {x, y}, escapement});
        };
        const double h = m.textHeight("0.00");
        const double CSE = s.chute.StartElevation;
        const double BFE = s.basin.FloorElevation;
        const double DSE = s.profile.DropStartElevation;
        const double OE = s.profile.OutletElevation;
        const double ITL = s.transitions.InletLength;
        const double Su = s.upstream.BedSlope;
        const double Sd = s.downstream.BedSlope;
        const double Sl = s.chute.LastReachSlope;
        const double PC = bp.TrajectoryStartX();
        const double PT = bp.TangentPointX();

        // 1 vertical on profile.EntryRampSlope horizontal, at the middle of the entry ramp.
        const double entryFall = cdiv(1.0, s.profile.EntryRampSlope);
        const double entryAngle = std::atan(entryFall);
        const double L = bp.BasinStartX() - PT;
        add(rampSlopeText(s.profile.EntryRampSlope), fallingEscapement(entryFall),
            PT + L / 2 - 0.2 * std::cos(entryAngle), (BFE + s.profile.RampTopElevation) / 2 - 0.1 * std::sin(entryAngle));
        add(fallingSlopeText(s.chute.LastReachSlope), fallingEscapement(Sl), PC - 1, DSE + Sl - h / 2500);

        const double upstreamBed = CSE + (ITL + 2.5) * Su;
        add(upstreamCanalSlopeText(s.upstream.BedSlope), fallingEscapement(Su), -2.5 - ITL,
            upstreamBed - 0.1);
        add(upstreamFlowText(s.Discharge, s.upstream, TextPrecision::Double), fallingEscapement(Su), -2.5 - ITL, upstreamBed + s.upstream.NormalDepth / 2.0 + h / 2500);
        // The window names the chute end's velocity Vo, the export V.
        add("Vo= " + rounded3Text(s.control.DropStartVelocity) + "m/s; " +
                dropStartDepthText(s.control.DropStartDepth, TextPrecision::Double),
            fallingEscapement(Sl), PC - 1, DSE + Sl + s.control.DropStartDepth / 2.0 + h / 2500);

        // The energy line from P.C. to the basin start, a third of the way down it.
        const double x1 = PC;
        const double y1 = DSE + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity);
        const double x2 = bp.BasinStartX();
        const double y2 = BFE + s.jump.Depth1 + 0.9 * velocityHead(s.jump.Velocity1);
        add("Línea Gradiente de Energía", fallingEscapement(cdiv(y1 - y2, x2 - x1)), (x2 + 2 * x1) / 3,
            (2 * y1 + y2) / 3 + h / 1500);

        const double XR = bp.ExitRampEndX();
        add(velocityText(s.downstream.Velocity, TextPrecision::Double), fallingEscapement(Sd), XR + 0.6,
            OE + s.downstream.NormalDepth / 2.0 - 0.6 * Sd + h / 2500);
        if (s.profile.ExitRampSlope != 0 && s.basin.Depth != 0) {
            const double exitRise = cdiv(1.0, s.profile.ExitRampSlope);
            const double E = XR - bp.BasinEndX();
            add(rampSlopeText(s.profile.ExitRampSlope), risingEscapement(exitRise), bp.BasinEndX() + E / 2,
                BFE + (OE - BFE) / 2 - 0.35 * std::sin(std::atan(exitRise)));
        }
        add(fallingSlopeText(s.downstream.BedSlope), fallingEscapement(Sd), bp.OutletEndX() + 0.1,
            OE - (s.transitions.OutletLength + 0.1) * Sd - h / 2500);

        // Upright station and elevation on either side of the vertical through each point.
        const double shift = h / 1500;
        auto callOut = [&](double x, double elevation, double y) {
            add(stationCallOutText(s.profile.StartStation + x), kUprightEscapement, x - shift, y);
            add(elevationCallOutText(elevation), kUprightEscapement, x, y);
        };
        const int n = s.chute.ReachCount;
        callOut(0, CSE, CSE - 0.5 - m.textWidth("0+000.00") / 1000);
        if (n == 2 || n == 3)
            callOut(bp.Reach2StartX(), s.chute.Reach2StartElevation, s.chute.Reach2StartElevation + s.chute.WallHeight + 0.1);
        if (n == 3)
            callOut(bp.Reach3StartX(), s.chute.Reach3StartElevation, s.chute.Reach3StartElevation + s.chute.WallHeight + 0.1);
        // The slopes of the reaches before the last, at their middles.
        if (n == 2 || n == 3)
            add(fallingSlopeText(s.chute.Slope1), fallingEscapement(s.chute.Slope1), s.profile.SegmentLength1 / 2.0,
                s.chute.Reach2StartElevation + s.profile.SegmentLength1 * double(s.chute.Slope1) / 2 - h / 2500);
        if (n == 3)
            add(fallingSlopeText(s.chute.Slope2), fallingEscapement(s.chute.Slope2),
                s.profile.SegmentLength1 + s.profile.SegmentLength2 / 2.0,
                s.chute.Reach3StartElevation + s.profile.SegmentLength2 * double(s.chute.Slope2) / 2 - h / 2500);
        callOut(PC, DSE, DSE + s.chute.WallHeight + 0.1);
        callOut(PT, s.profile.RampTopElevation, s.profile.RampTopElevation + s.control.DropStartDepth + 0.1);
        callOut(bp.BasinStartX(), BFE, BFE + s.basin.WallHeight / 2.0);
        callOut(XR, OE, BFE + s.basin.WallHeight + 0.1);
    });
}

} // namespace torlena
