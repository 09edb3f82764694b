#include "drawing/chute/chute_sloped_texts.h"

#include "app/checked.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/frame/masks.h"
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
        const double CSE = s.ChuteStartElevation;
        const double BFE = s.BasinFloorElevation;
        const double DSE = s.DropStartElevation;
        const double OE = s.OutletElevation;
        const double ITL = s.InletTransitionLength;
        const double Su = s.UpstreamBedSlope;
        const double Sd = s.DownstreamBedSlope;
        const double Sl = s.LastReachSlope;
        const double PC = bp.TrajectoryStartX();
        const double PT = bp.TangentPointX();

        // 1 vertical on EntryRampSlope horizontal, at the middle of the entry ramp.
        const double entryFall = cdiv(1.0, s.EntryRampSlope);
        const double entryAngle = std::atan(entryFall);
        const double L = bp.BasinStartX() - PT;
        add("1:" + shortText(s.EntryRampSlope), fallingEscapement(entryFall),
            PT + L / 2 - 0.2 * std::cos(entryAngle), (BFE + s.RampTopElevation) / 2 - 0.1 * std::sin(entryAngle));
        add("s=-" + shortText(s.LastReachSlope), fallingEscapement(Sl), PC - 1, DSE + Sl - h / 2500);

        const double upstreamBed = CSE + (ITL + 2.5) * Su;
        add("Canal aguas arriba; s=-" + shortText(s.UpstreamBedSlope), fallingEscapement(Su), -2.5 - ITL,
            upstreamBed - 0.1);
        add("Q= " + rounded3Text(s.Discharge) + "m³/s; Yn= " + rounded3Text(s.UpstreamNormalDepth) +
                "; V= " + rounded3Text(s.UpstreamVelocity) + "m/s",
            fallingEscapement(Su), -2.5 - ITL, upstreamBed + s.UpstreamNormalDepth / 2.0 + h / 2500);
        add("Vo= " + rounded3Text(s.DropStartVelocity) + "m/s; Yo= " + rounded3Text(s.DropStartDepth),
            fallingEscapement(Sl), PC - 1, DSE + Sl + s.DropStartDepth / 2.0 + h / 2500);

        // The energy line from P.C. to the basin start, a third of the way down it.
        const double x1 = PC;
        const double y1 = DSE + s.DropStartDepth + velocityHead(s.DropStartVelocity);
        const double x2 = bp.BasinStartX();
        const double y2 = BFE + s.JumpDepth1 + 0.9 * velocityHead(s.JumpVelocity1);
        add("Línea Gradiente de Energía", fallingEscapement(cdiv(y1 - y2, x2 - x1)), (x2 + 2 * x1) / 3,
            (2 * y1 + y2) / 3 + h / 1500);

        const double XR = bp.ExitRampEndX();
        add("V= " + rounded3Text(s.DownstreamVelocity) + "m/s", fallingEscapement(Sd), XR + 0.6,
            OE + s.DownstreamNormalDepth / 2.0 - 0.6 * Sd + h / 2500);
        if (s.ExitRampSlope != 0 && s.BasinDepth != 0) {
            const double exitRise = cdiv(1.0, s.ExitRampSlope);
            const double E = XR - bp.BasinEndX();
            add("1:" + shortText(s.ExitRampSlope), risingEscapement(exitRise), bp.BasinEndX() + E / 2,
                BFE + (OE - BFE) / 2 - 0.35 * std::sin(std::atan(exitRise)));
        }
        add("s=-" + shortText(s.DownstreamBedSlope), fallingEscapement(Sd), bp.OutletEndX() + 0.1,
            OE - (s.OutletTransitionLength + 0.1) * Sd - h / 2500);

        // Upright station and elevation on either side of the vertical through each point.
        const double shift = h / 1500;
        auto callOut = [&](double x, double elevation, double y) {
            add("Est:" + maskText(s.StartStation + x, "0+000.00"), kUprightEscapement, x - shift, y);
            add("E:" + maskText(elevation, "0.000"), kUprightEscapement, x, y);
        };
        const int n = s.ChuteReachCount;
        callOut(0, CSE, CSE - 0.5 - m.textWidth("0+000.00") / 1000);
        if (n == 2 || n == 3)
            callOut(bp.Reach2StartX(), s.Reach2StartElevation, s.Reach2StartElevation + s.ChuteWallHeight + 0.1);
        if (n == 3)
            callOut(bp.Reach3StartX(), s.Reach3StartElevation, s.Reach3StartElevation + s.ChuteWallHeight + 0.1);
        // The slopes of the reaches before the last, at their middles.
        if (n == 2 || n == 3)
            add("s=-" + shortText(s.ChuteSlope1), fallingEscapement(s.ChuteSlope1), s.SegmentLength1 / 2.0,
                s.Reach2StartElevation + s.SegmentLength1 * double(s.ChuteSlope1) / 2 - h / 2500);
        if (n == 3)
            add("s=-" + shortText(s.ChuteSlope2), fallingEscapement(s.ChuteSlope2),
                s.SegmentLength1 + s.SegmentLength2 / 2.0,
                s.Reach3StartElevation + s.SegmentLength2 * double(s.ChuteSlope2) / 2 - h / 2500);
        callOut(PC, DSE, DSE + s.ChuteWallHeight + 0.1);
        callOut(PT, s.RampTopElevation, s.RampTopElevation + s.DropStartDepth + 0.1);
        callOut(bp.BasinStartX(), BFE, BFE + s.BasinWallHeight / 2.0);
        callOut(XR, OE, BFE + s.BasinWallHeight + 0.1);
    });
}

} // namespace torlena
