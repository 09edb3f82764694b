/*
 * Positions the chute's text labels. chuteSharedLabels computes the call-outs, names, slopes and
 * flow texts that the window and the export both draw, shifting each point by x0 and choosing
 * stations, prefixes and text widths by LabelOutput. chuteEntryRampLabel adds the entry ramp's
 * slope label. chuteLabels builds the window's list from the shared labels at x0 = 0, adds the
 * chain values using the dimension formatting and written rules, and adds the names and titles.
 * Horizontal offsets come from measured text widths divided by 1000 to 2500.
 */
#include "drawing/chute/chute_labels.h"

#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_dimensions.h"
#include "drawing/chute/chute_trajectory_equation.h"
#include "drawing/frame/label_texts.h"
#include "drawing/frame/station_chain.h"

#include <tuple>

namespace torlena {

ChuteSharedLabels chuteSharedLabels(const DesignState& s, double x0, LabelOutput output, const TextMeasures& m)
{
    const TextPrecision precision = precisionOf(output);
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const double CSE = s.chute.StartElevation;
    const double BFE = s.basin.FloorElevation;
    const double rise = s.control.Rise;
    const double PC = bp.TrajectoryStartX();
    const double PT = bp.TangentPointX();
    const double XB = bp.BasinStartX();
    const bool window = output == LabelOutput::Window;

    // The stations as the export shows them, summed in single precision.
    const float sR2 = s.profile.StartStation + s.profile.SegmentLength1;
    const float sR3 = sR2 + s.profile.SegmentLength2;
    const float sPC = s.profile.StartStation + s.profile.StructureLength;
    const float sPT = sPC + s.profile.CurveHorizontalLength;
    const BasinStations<float> sBasin = basinStations(s, sPT);
    // A call-out is the station and elevation texts at x0 + x and height y, and y may differ from
    // the elevation written.
    auto callOut = [&](double x, float singleStation, double elevation, double y) {
        const double station = window ? s.profile.StartStation + x : singleStation;
        return CallOutLabels{stationCallOutText(station), elevationCallOutText(elevation), {x0 + x, y}};
    };
    auto reachSlope = [&](float slope, double middle, double bedY) {
        return SlopeLabel{fallingSlopeText(slope), {x0 + middle, bedY}, slope};
    };

    ChuteSharedLabels l;
    // No rise label for a zero rise; otherwise it hangs 4R upstream of the chute start, at half
    // the rise.
    if (s.control.Rise != 0)
        l.controlRise = PointLabel{controlRiseText(rise, precision), {x0 - 4 * rise, CSE + rise / 2}};
    l.controlSectionName = {kControlSectionName, {x0, CSE - 0.15}};
    std::string controlDepth = controlDepthText(s.upstream.Froude, s.control.Depth, precision);
    // An empty text from controlDepthText leaves the control depth out.
    if (!controlDepth.empty())
        l.controlDepth = PointLabel{std::move(controlDepth), {x0 - 2 * rise, CSE + rise + s.control.Depth / 2.0}};
    l.trajectoryStart = {kCurveStartName, {x0 + PC, s.profile.DropStartElevation}};
    l.tangentPoint = {kCurveEndName, {x0 + PT, s.profile.RampTopElevation}};
    l.jumpDepths = jumpDepthLabels(s.basin, s.jump, x0 + XB, output, WindowStyle::Chute);

    const double Lti = s.transitions.InletLength;
    const double Su = s.upstream.BedSlope;
    // Bed 2.5 m upstream of the inlet start, midway along the drawn 5 m canal; Lti = 3, Su = 0.002
    // and CSE = 100 give x = −5.5 and a bed of 100.011.
    const double upstreamBed = CSE + (Lti + 2.5) * Su;
    const double upstreamX = x0 - 2.5 - Lti;
    l.upstreamFlow = {upstreamFlowText(s.Discharge, s.upstream, precision),
                      {upstreamX, upstreamBed + s.upstream.NormalDepth / 2.0},
                      Su};
    l.upstreamCanalSlope = {upstreamCanalSlopeText(s.upstream.BedSlope), {upstreamX, upstreamBed - 0.1}, Su};

    const double L1 = s.profile.SegmentLength1;
    const double L2 = s.profile.SegmentLength2;
    const int n = s.chute.ReachCount;
    l.controlSectionCallOut = callOut(0, s.profile.StartStation, CSE, CSE);
    // Reach call-outs and slopes appear only for two or three reaches. Each slope label sits at
    // its reach's middle, on a bed found from the next reach's start elevation plus half the
    // reach's fall.
    if (n == 2 || n == 3) {
        const double R2E = s.chute.Reach2StartElevation;
        l.reach2CallOut = callOut(bp.Reach2StartX(), sR2, R2E, R2E);
        // With L1 = 20, S1 = 0.05 and R2E = 95, the label stands at x0 + 10, y = 95.5.
        l.reach1Slope = reachSlope(s.chute.Slope1, L1 / 2, R2E + L1 * s.chute.Slope1 / 2);
    }
    if (n == 3) {
        const double R3E = s.chute.Reach3StartElevation;
        l.reach3CallOut = callOut(bp.Reach3StartX(), sR3, R3E, R3E);
        l.reach2Slope = reachSlope(s.chute.Slope2, bp.Reach2StartX() + L2 / 2, R3E + L2 * s.chute.Slope2 / 2);
    }
    l.trajectoryStartCallOut = callOut(PC, sPC, s.profile.DropStartElevation, s.profile.DropStartElevation);
    l.tangentPointCallOut = callOut(PT, sPT, s.profile.RampTopElevation, s.profile.RampTopElevation);
    l.basinStartCallOut = callOut(XB, sBasin.basinStart, BFE, BFE);
    // Written with the outlet elevation but placed at the basin top, BFE + basin.Depth.
    l.exitRampEndCallOut =
        callOut(bp.ExitRampEndX(), sBasin.exitRampTop, s.profile.OutletElevation, BFE + s.basin.Depth);
    l.downstream = downstreamCanalLabels(s.downstream, s.profile.OutletElevation, s.transitions.OutletLength,
                                         x0 + bp.ExitRampEndX(), output, WindowStyle::Chute, 0.1);
    if (s.profile.ExitRampSlope != 0)
        l.exitRamp = exitRampLabel(s.profile, s.basin.FloorElevation, x0 + bp.BasinEndX(), x0 + bp.ExitRampEndX(),
                                   output, RampMiddle::BetweenDrawnEnds);

    const double Sl = s.chute.LastReachSlope;
    const double DSE = s.profile.DropStartElevation;
    std::string lastSlope = fallingSlopeText(s.chute.LastReachSlope);
    std::string endFlow = (window ? "Vo= " : "V= ") + rounded3Text(s.control.DropStartVelocity, precision) + "m/s; " +
                          dropStartDepthText(s.control.DropStartDepth, precision);
    // The window steps these labels 1 m back from P.C.; the export steps back by the text width /
    // 1500, plus 1 for the slope. Each is raised by back·Sl to sit on the last reach's bed: back 1
    // and Sl 0.1 give DSE + 0.1.
    const double slopeBack = window ? 1 : m.textWidth(lastSlope) / 1500 + 1;
    const double flowBack = window ? 1 : m.textWidth(endFlow) / 1500;
    l.lastReachSlope = {std::move(lastSlope), {x0 + PC - slopeBack, DSE + slopeBack * Sl}, Sl};
    l.chuteEndFlow = {std::move(endFlow),
                      {x0 + PC - flowBack, DSE + flowBack * Sl + s.control.DropStartDepth / 2.0},
                      Sl};
    return l;
}

SlopeLabel chuteEntryRampLabel(const DesignState& s, double x0, LabelOutput output)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    // The entry ramp label spans the drawn ramp from P.T. to the basin start.
    return entryRampLabel(s.profile, s.basin.FloorElevation, x0 + bp.TangentPointX(), x0 + bp.BasinStartX(), output,
                          RampMiddle::BetweenDrawnEnds);
}

PartialList<HorizontalLabel> chuteLabels(const DesignState& s, double A, float planMaxWidth, const TextMeasures& m)
{
    return PartialList<HorizontalLabel>::collect([&](std::vector<HorizontalLabel>& labels) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        // Window-form shared labels at x0 = 0, so their points are already in drawing coordinates.
        const ChuteSharedLabels shared = chuteSharedLabels(s, 0, LabelOutput::Window, m);
        const double h = m.textHeight("0.00");
        const double CSE = s.chute.StartElevation;
        const double BFE = s.basin.FloorElevation;
        const double planLow = A - planMaxWidth / 2.0;
        // Length values sit 0.4 below the basin floor and 0.4 below the plan band's lower edge.
        const double chainY = BFE - 0.4;
        const double planChainY = planLow - 0.4;
        auto add = [&labels](std::string text, double x, double y) {
            labels.push_back({std::move(text), {x, y}});
        };
        auto w = [&m](const std::string& text) { return m.textWidth(text); };
        auto written = [](ChuteDimension dimension, double value) {
            return dimensionValueText(value, chuteDimensionText(dimension), LabelOutput::Window);
        };
        auto drawn = [&s](ChuteDimension dimension) {
            return chuteDimensionWritten(dimension, s.transitions, s.profile, s.basin, LabelOutput::Window);
        };
        // A length written alone, centred on `middle` by the width of its "0.000" text.
        auto length = [&](ChuteDimension dimension, double value, double middle, double y) {
            add(written(dimension, value), centredLabelX(middle, maskText(value, "0.000"), m), y);
        };

        const double Lti = s.transitions.InletLength;
        if (drawn(ChuteDimension::InletTransition)) {
            const std::string text = written(ChuteDimension::InletTransition, Lti);
            // Centred on the middle of the inlet transition, −Lti/2, by half its own text width.
            add(text, -Lti / 2 - w(text) / 2000, CSE - 0.4);
        }
        if (shared.controlRise)
            labels.push_back(hungCentred(*shared.controlRise, "0.00", m));
        const PointLabel& name = shared.controlSectionName;
        add(name.text, name.point.x - w(name.text) / 2000, name.point.y);
        if (shared.controlDepth)
            labels.push_back(hungCentred(*shared.controlDepth, "0.00", m));

        // Reach lengths, centred by the width of the stored value's plain text.
        auto reach = [&](float value, double start) {
            add(written(ChuteDimension::Reach, value), start + value / 2.0 - w(floatText(value)) / 2000, chainY);
        };
        // One reach writes the whole structure length starting at 0; two or three write the stored
        // segment lengths, each starting at the sum of those before it.
        switch (s.chute.ReachCount) {
        case 1:
            reach(s.profile.StructureLength, 0);
            break;
        case 2:
        case 3:
            reach(s.profile.SegmentLength1, 0);
            reach(s.profile.SegmentLength2, s.profile.SegmentLength1);
            if (s.chute.ReachCount == 3)
                reach(s.profile.SegmentLength3, double(s.profile.SegmentLength1) + s.profile.SegmentLength2);
            break;
        default:
            break;
        }
        const std::string chute = "CANAL DE LA RAPIDA";
        // Centred on the structure's middle, one text height above the chain's values.
        add(chute, s.profile.StructureLength / 2.0 - w(chute) / 2000, chainY + h / 1000);

        const double PC = bp.TrajectoryStartX();
        const double PT = bp.TangentPointX();
        // P.C. and P.T. end at their points.
        for (const PointLabel* end : {&shared.trajectoryStart, &shared.tangentPoint})
            add(end->text, end->point.x - w(end->text) / 1000, end->point.y);
        const double Lc = s.profile.CurveHorizontalLength;
        // The curve, ramp and basin lengths are each written twice: once in the section chain and
        // once in the plan chain.
        length(ChuteDimension::TrajectoryCurve, Lc, PC + Lc / 2, chainY);
        length(ChuteDimension::TrajectoryCurve, Lc, PC + Lc / 2, planChainY);
        labels.push_back(trajectoryEquationLabel(s.profile, s.basin.FloorElevation, PC, m).label);

        const double XB = bp.BasinStartX();
        const double LB = s.basin.Length;
        // Y1 stands on the basin floor.
        const PointLabel& toe = shared.jumpDepths.toe;
        add(toe.text, toe.point.x, toe.point.y + h / 1500);
        labels.push_back(hungCentred(shared.jumpDepths.sequent, "0.000", m));
        const double entryRamp = XB - PT;
        length(ChuteDimension::EntryRamp, entryRamp, PT + entryRamp / 2, chainY);
        length(ChuteDimension::EntryRamp, entryRamp, PT + entryRamp / 2, planChainY);
        length(ChuteDimension::Basin, LB, XB + LB / 2, chainY);
        length(ChuteDimension::Basin, LB, XB + LB / 2, planChainY);

        const double XR = bp.ExitRampEndX();
        const double OE = s.profile.OutletElevation;
        // Basin depth is written at the exit ramp's top, halfway between the floor and the outlet
        // elevation.
        if (drawn(ChuteDimension::BasinDepth))
            add("h= " + written(ChuteDimension::BasinDepth, s.basin.Depth), XR - w("0.00") / 2000,
                BFE + (OE - BFE) / 2 + h / 2500);
        const SlopeLabel& downstreamDepth = shared.downstream.flow;
        labels.push_back(hungCentred({downstreamDepth.text, downstreamDepth.point}, "0.000", m));
        if (drawn(ChuteDimension::ExitRamp)) {
            const double exitRamp = XR - bp.BasinEndX();
            length(ChuteDimension::ExitRamp, exitRamp, bp.BasinEndX() + exitRamp / 2, chainY);
            length(ChuteDimension::ExitRamp, exitRamp, bp.BasinEndX() + exitRamp / 2, planChainY);
        }
        const double Lto = s.transitions.OutletLength;
        if (drawn(ChuteDimension::OutletTransition)) {
            // Centred by its "0.00" text, unlike the other lengths.
            const double x = centredLabelX(XR + Lto / 2, maskText(Lto, "0.00"), m);
            add(written(ChuteDimension::OutletTransition, Lto), x, chainY);
            add(written(ChuteDimension::OutletTransition, Lto), x, planChainY);
        }
        // Fixed texts: the canal projection a third of the way into the basin, 0.15 above its wall
        // top; the downstream canal name just past the outlet end, below the floor.
        add("Proyección de canal", XB + LB / 3, BFE + s.basin.WallHeight + 0.15);
        add("Canal Aguas Abajo", bp.OutletEndX() + 0.1, BFE - 0.3);

        const ChuteDimension upstreamWidth = ChuteDimension::UpstreamTopWidth;
        const ChuteDimension width = ChuteDimension::TopWidth;
        // Width values come from the stored TopWidth fields; the upstream one follows its own
        // written rule.
        const std::tuple<ChuteDimension, double, float> widths[] = {
            {upstreamWidth, bp.InletStartX(), s.upstream.TopWidth},
            {width, 0.0, s.control.TopWidth},
            {width, PC, s.control.TopWidth},
            {width, XB, s.basin.TopWidth},
            {width, XR, s.basin.TopWidth},
            {width, bp.OutletEndX(), s.downstream.TopWidth},
        };
        // Each width is written just above the plan axis A, shifted left by half the width of
        // "0.00".
        for (const auto& [dimension, x, value] : widths)
            if (drawn(dimension))
                add(written(dimension, value), x - w("0.00") / 2000, A + h / 2500);

        // Titles centred on the basin's middle by their width / 2500, placed 0.6 below the plan
        // band and 0.6 below the floor.
        labels.push_back({"PLANTA", {XB + LB / 2 - w("PLANTA") / 2500, planLow - 0.6}, true});
        const std::string section = "SECCION LONGITUDINAL";
        labels.push_back({section, {XB + LB / 2 - w(section) / 2500, BFE - 0.6}, true});
    });
}

} // namespace torlena
