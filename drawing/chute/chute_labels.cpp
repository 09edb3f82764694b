#include "drawing/chute/chute_labels.h"

#include "drawing/chute/chute_break_points.h"
#include "drawing/frame/masks.h"

namespace torlena {

std::string trajectoryEquationText(const DesignState& s)
{
    return "Y= " + maskText(s.TrajectoryCoefB, "0.0000") + " X" + "  " + maskText(s.TrajectoryCoefA, "0.000000") +
           " X²";
}

PartialList<HorizontalLabel> chuteLabels(const DesignState& s, double A, float planMaxWidth, const TextMeasures& m)
{
    return PartialList<HorizontalLabel>::collect([&](std::vector<HorizontalLabel>& labels) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        const double h = m.textHeight("0.00");
        const double CSE = s.ChuteStartElevation;
        const double BFE = s.BasinFloorElevation;
        const double rise = s.ControlSectionRise;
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

        const double Lti = s.InletTransitionLength;
        if (s.InletTransitionLength != 0) {
            const std::string text = maskText(Lti, "0.000");
            add(text, -Lti / 2 - w(text) / 2000, CSE - 0.4);
        }
        if (s.ControlSectionRise != 0)
            add("h=" + rounded3Text(rise), -4 * rise - w("0.00") / 2000, CSE + rise / 2 + h / 2500);
        const std::string control = "Sección de control";
        add(control, -w(control) / 2000, CSE - 0.15);
        if (s.UpstreamFroude != 1)
            add((s.UpstreamFroude > 1 ? "Yn= " : "Yc= ") + rounded3Text(s.ControlDepth), -2 * rise - w("0.00") / 2000,
                CSE + rise + s.ControlDepth / 2.0 + h / 2500);

        // Reach lengths, centred by the width of the stored value's plain text.
        auto reach = [&](float value, double start) {
            add(numberPrintText(value), start + value / 2.0 - w(shortText(value)) / 2000, chainY);
        };
        switch (s.ChuteReachCount) {
        case 1:
            reach(s.StructureLength, 0);
            break;
        case 2:
        case 3:
            reach(s.SegmentLength1, 0);
            reach(s.SegmentLength2, s.SegmentLength1);
            if (s.ChuteReachCount == 3)
                reach(s.SegmentLength3, double(s.SegmentLength1) + s.SegmentLength2);
            break;
        default:
            break;
        }
        const std::string chute = "CANAL DE LA RAPIDA";
        add(chute, s.StructureLength / 2.0 - w(chute) / 2000, chainY + h / 1000);

        const double PC = bp.TrajectoryStartX();
        const double PT = bp.TangentPointX();
        add("P.C.", PC - w("P.C.") / 1000, s.DropStartElevation);
        add("P.T.", PT - w("P.T.") / 1000, s.RampTopElevation);
        const double Lc = s.CurveHorizontalLength;
        length(Lc, PC + Lc / 2, chainY);
        length(Lc, PC + Lc / 2, planChainY);
        const std::string equation = trajectoryEquationText(s);
        add(equation, PC + Lc / 2.75 - w(equation) / 1250, (double(s.DropStartElevation) + BFE) / 2 - h / 5000);

        const double XB = bp.BasinStartX();
        const double LB = s.BasinLength;
        add("Y1=" + rounded3Text(s.JumpDepth1), XB, BFE + h / 1500);
        add("Y2=" + rounded3Text(s.JumpDepth2), XB + LB / 2 - w("0.000") / 2000, BFE + s.JumpDepth2 / 2.0 + h / 2500);
        const double entryRamp = XB - PT;
        length(entryRamp, PT + entryRamp / 2, chainY);
        length(entryRamp, PT + entryRamp / 2, planChainY);
        length(LB, XB + LB / 2, chainY);
        length(LB, XB + LB / 2, planChainY);

        const double XR = bp.ExitRampEndX();
        const double OE = s.OutletElevation;
        add("h= " + maskText(s.BasinDepth, "0.00"), XR - w("0.00") / 2000, BFE + (OE - BFE) / 2 + h / 2500);
        add("Yn= " + rounded3Text(s.DownstreamNormalDepth), XR - w("0.000") / 2000,
            OE + s.DownstreamNormalDepth / 2.0 + h / 2500);
        if (s.ExitRampSlope != 0 && s.BasinDepth != 0) {
            const double exitRamp = XR - bp.BasinEndX();
            length(exitRamp, bp.BasinEndX() + exitRamp / 2, chainY);
            length(exitRamp, bp.BasinEndX() + exitRamp / 2, planChainY);
        }
        const double Lto = s.OutletTransitionLength;
        if (s.OutletTransitionLength != 0) {
            // Centred by its "0.00" text, unlike the other lengths.
            const double x = centredLabelX(XR + Lto / 2, maskText(Lto, "0.00"), m);
            add(numberPrintText(Lto), x, chainY);
            add(numberPrintText(Lto), x, planChainY);
        }
        add("Proyección de canal", XB + LB / 3, BFE + s.BasinWallHeight + 0.15);
        add("Canal Aguas Abajo", bp.OutletEndX() + 0.1, BFE - 0.3);

        const std::pair<double, float> widths[] = {
            {bp.InletStartX(), s.UpstreamTopWidth}, {0.0, s.ControlTopWidth},   {PC, s.ControlTopWidth},
            {XB, s.BasinTopWidth},                  {XR, s.BasinTopWidth},      {bp.OutletEndX(), s.DownstreamTopWidth},
        };
        for (const auto& [x, width] : widths)
            add(maskText(width, "0.00"), x - w("0.00") / 2000, A + h / 2500);

        labels.push_back({"PLANTA", {XB + LB / 2 - w("PLANTA") / 2500, planLow - 0.6}, true});
        const std::string section = "SECCION LONGITUDINAL";
        labels.push_back({section, {XB + LB / 2 - w(section) / 2500, BFE - 0.6}, true});
    });
}

} // namespace torlena
