#include "drawing/chute/chute_labels.h"

#include "drawing/chute/chute_break_points.h"
#include "drawing/frame/label_texts.h"

namespace torlena {

std::string trajectoryEquationText(const ProfileState& profile)
{
    return "Y= " + maskText(profile.TrajectoryCoefB, "0.0000") + " X" + "  " + maskText(profile.TrajectoryCoefA, "0.000000") +
           " X²";
}

TrajectoryEquationLabel trajectoryEquationLabel(const ProfileState& profile, float basinFloorElevation,
                                                double trajectoryStartX, const TextMeasures& m)
{
    const double Lc = profile.CurveHorizontalLength;
    const WorldPoint point{trajectoryStartX + Lc / 2.75, (double(profile.DropStartElevation) + basinFloorElevation) / 2};
    std::string equation = trajectoryEquationText(profile);
    const WorldPoint anchor{point.x - m.textWidth(equation) / 1250, point.y - m.textHeight("0.00") / 5000};
    return {{std::move(equation), anchor}, point};
}

PartialList<HorizontalLabel> chuteLabels(const DesignState& s, double A, float planMaxWidth, const TextMeasures& m)
{
    return PartialList<HorizontalLabel>::collect([&](std::vector<HorizontalLabel>& labels) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        const double h = m.textHeight("0.00");
        const double CSE = s.chute.StartElevation;
        const double BFE = s.basin.FloorElevation;
        const double rise = s.control.Rise;
        const double planLow = A - planMaxWidth / 2.0;
        const double chainY = BFE - 0.4;
        const double planChainY = planLow - 0.4;
        auto add = [&labels](std::string text, double x, double y) {
            labels.push_back({std::move(text), {x, y}});
        };
        auto w = [&m](const std::string& text) { return m.textWidth(text); };
        // A length written alone, centred on `middle` by the width of its "0.000" text.
        auto length = [&](double value, double middle, double y) {
            add(numberPrintText(value), centredLabelX(middle, maskText(value, "0.000"), m), y);
        };

        const double Lti = s.transitions.InletLength;
        if (s.transitions.InletLength != 0) {
            const std::string text = maskText(Lti, "0.000");
            add(text, -Lti / 2 - w(text) / 2000, CSE - 0.4);
        }
        if (s.control.Rise != 0)
            add(controlRiseText(rise, TextPrecision::Double), -4 * rise - w("0.00") / 2000, CSE + rise / 2 + h / 2500);
        add(kControlSectionName, -w(kControlSectionName) / 2000, CSE - 0.15);
        std::string controlDepth = controlDepthText(s.upstream.Froude, s.control.Depth, TextPrecision::Double);
        if (!controlDepth.empty())
            add(std::move(controlDepth), -2 * rise - w("0.00") / 2000, CSE + rise + s.control.Depth / 2.0 + h / 2500);

        // Reach lengths, centred by the width of the stored value's plain text.
        auto reach = [&](float value, double start) {
            add(numberPrintText(value), start + value / 2.0 - w(floatText(value)) / 2000, chainY);
        };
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
        add(chute, s.profile.StructureLength / 2.0 - w(chute) / 2000, chainY + h / 1000);

        const double PC = bp.TrajectoryStartX();
        const double PT = bp.TangentPointX();
        add(kCurveStartName, PC - w(kCurveStartName) / 1000, s.profile.DropStartElevation);
        add(kCurveEndName, PT - w(kCurveEndName) / 1000, s.profile.RampTopElevation);
        const double Lc = s.profile.CurveHorizontalLength;
        length(Lc, PC + Lc / 2, chainY);
        length(Lc, PC + Lc / 2, planChainY);
        labels.push_back(trajectoryEquationLabel(s.profile, s.basin.FloorElevation, PC, m).label);

        const double XB = bp.BasinStartX();
        const double LB = s.basin.Length;
        add(toeDepthText(s.jump.Depth1, TextPrecision::Double), XB, BFE + h / 1500);
        add(sequentDepthText(s.jump.Depth2, TextPrecision::Double), XB + LB / 2 - w("0.000") / 2000,
            BFE + s.jump.Depth2 / 2.0 + h / 2500);
        const double entryRamp = XB - PT;
        length(entryRamp, PT + entryRamp / 2, chainY);
        length(entryRamp, PT + entryRamp / 2, planChainY);
        length(LB, XB + LB / 2, chainY);
        length(LB, XB + LB / 2, planChainY);

        const double XR = bp.ExitRampEndX();
        const double OE = s.profile.OutletElevation;
        add("h= " + maskText(s.basin.Depth, "0.00"), XR - w("0.00") / 2000, BFE + (OE - BFE) / 2 + h / 2500);
        add(normalDepthText(s.downstream.NormalDepth, TextPrecision::Double), XR - w("0.000") / 2000,
            OE + s.downstream.NormalDepth / 2.0 + h / 2500);
        if (s.profile.ExitRampSlope != 0 && s.basin.Depth != 0) {
            const double exitRamp = XR - bp.BasinEndX();
            length(exitRamp, bp.BasinEndX() + exitRamp / 2, chainY);
            length(exitRamp, bp.BasinEndX() + exitRamp / 2, planChainY);
        }
        const double Lto = s.transitions.OutletLength;
        if (s.transitions.OutletLength != 0) {
            // Centred by its "0.00" text, unlike the other lengths.
            const double x = centredLabelX(XR + Lto / 2, maskText(Lto, "0.00"), m);
            add(numberPrintText(Lto), x, chainY);
            add(numberPrintText(Lto), x, planChainY);
        }
        add("Proyección de canal", XB + LB / 3, BFE + s.basin.WallHeight + 0.15);
        add("Canal Aguas Abajo", bp.OutletEndX() + 0.1, BFE - 0.3);

        const std::pair<double, float> widths[] = {
            {bp.InletStartX(), s.upstream.TopWidth}, {0.0, s.control.TopWidth},   {PC, s.control.TopWidth},
            {XB, s.basin.TopWidth},                  {XR, s.basin.TopWidth},      {bp.OutletEndX(), s.downstream.TopWidth},
        };
        for (const auto& [x, width] : widths)
            add(maskText(width, "0.00"), x - w("0.00") / 2000, A + h / 2500);

        labels.push_back({"PLANTA", {XB + LB / 2 - w("PLANTA") / 2500, planLow - 0.6}, true});
        const std::string section = "SECCION LONGITUDINAL";
        labels.push_back({section, {XB + LB / 2 - w(section) / 2500, BFE - 0.6}, true});
    });
}

} // namespace torlena
