#include "cadexport/chute_export_annotations.h"

#include "cadexport/chute_export_stations.h"
#include "cadexport/export_annotations.h"
#include "drawing/chute/chute_labels.h"
#include "drawing/frame/station_chain.h"

#include <cmath>
#include <string>

namespace torlena {

namespace {

constexpr double ht = AnnotationTextHeight;

// A reach slope "s=-" G(S) along the bed, 0.1 m under it measured square to it, at
// (x, bedY) less that offset and one text height.
void placeReachSlope(const ExportContext& context, float slope, double x, double bedY)
{
    const double angle = std::atan(static_cast<double>(slope));
    context.placeText("s=-" + exportGeneral(slope), x, bedY - 0.1 / std::cos(angle) - ht, -angle);
}

} // namespace

void chuteExportAnnotations(const ExportContext& context)
{
    const DesignState& s = context.state();
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const ChuteExportStations x = chuteExportStations(bp, s.StartStation);
    const double xCS = x.controlSection;
    const double xPC = x.trajectoryStart;
    const double xPT = x.tangentPoint;
    const double xBS = x.basinStart;

    // The stations the call-outs show, summed in single precision.
    const float sR2 = s.StartStation + s.SegmentLength1;
    const float sR3 = sR2 + s.SegmentLength2;
    const float sPC = s.StartStation + s.StructureLength;
    const float sPT = sPC + s.CurveHorizontalLength;
    const BasinStations<float> sBasin = basinStations(s, sPT);
    const float sBS = sBasin.basinStart;
    const float sOS = sBasin.exitRampTop;

    const double CSE = s.ChuteStartElevation;
    const double DSE = s.DropStartElevation;
    const double RTE = s.RampTopElevation;
    const double BFE = s.BasinFloorElevation;
    const double rise = s.ControlSectionRise;
    const double LRS = s.LastReachSlope;
    auto width = [&](const std::string& text, double divisor) { return exportTextWidth(context, text, divisor); };

    placeCallOut(context, xCS, s.StartStation, s.ChuteStartElevation, CSE);
    context.progress.setProgress(75);

    const double L1 = s.SegmentLength1;
    const double L2 = s.SegmentLength2;
    const int reaches = s.ChuteReachCount;
    if (reaches == 2 || reaches == 3) {
        placeCallOut(context, x.reach2Start, sR2, s.Reach2StartElevation, s.Reach2StartElevation);
        if (reaches == 3)
            placeCallOut(context, x.reach3Start, sR3, s.Reach3StartElevation, s.Reach3StartElevation);
        placeReachSlope(context, s.ChuteSlope1, xCS + L1 / 2, s.Reach2StartElevation + s.ChuteSlope1 * L1 / 2);
        if (reaches == 3)
            placeReachSlope(context, s.ChuteSlope2, x.reach2Start + L2 / 2, s.Reach3StartElevation + s.ChuteSlope2 * L2 / 2);
    }
    context.progress.setProgress(80);

    // The last reach's slope ends 1 m before P.C.
    const std::string lastSlope = "s=-" + exportGeneral(s.LastReachSlope);
    const double before = width(lastSlope, 1500) + 1;
    placeReachSlope(context, s.LastReachSlope, xPC - before, DSE + before * LRS);

    placeCallOut(context, xPC, sPC, s.DropStartElevation, DSE);
    placeCallOut(context, xPT, sPT, s.RampTopElevation, RTE);
    placeCallOutStation(context, xBS, sBS, BFE);
    context.progress.setProgress(85);
    placeCallOutElevation(context, xBS, s.BasinFloorElevation, BFE);
    placeCallOut(context, x.exitRampEnd, sOS, s.OutletElevation, BFE + s.BasinDepth);

    context.placeText("P.C.", xPC, DSE);
    context.placeText("P.T.", xPT, RTE);

    const double Lti = s.InletTransitionLength;
    placeUpstreamCanalTexts(context, xCS - 2.5 - Lti, CSE + (Lti + 2.5) * s.UpstreamBedSlope, s.UpstreamNormalDepth,
                            UpstreamSlopeTextStart::AtFlowText);
    placeControlSectionName(context, xCS, CSE);

    const double Cd = s.ControlDepth;
    std::string control;
    if (s.UpstreamFroude > 1)
        control = "Yn= " + exportRounded(s.ControlDepth);
    else if (s.UpstreamFroude < 1)
        control = "Yc= " + exportRounded(s.ControlDepth);
    if (!control.empty())
        context.placeText(control, xCS - 2 * rise - width(control, 3000), CSE + rise + Cd / 2 - ht / 2);

    const std::string chuteEnd =
        "V= " + exportRounded(s.DropStartVelocity) + "m/s; Yo= " + exportRounded(s.DropStartDepth);
    const double endBack = width(chuteEnd, 1500);
    context.placeText(chuteEnd, xPC - endBack, DSE + LRS * endBack + s.DropStartDepth / 2.0 - ht / 2,
                      -std::atan(LRS));

    const std::string equation = trajectoryEquationText(s);
    const double A = xPC + s.CurveHorizontalLength / 2.75;
    const double ym = (BFE + DSE) / 2;
    context.placeText(equation, A - width(equation, 1250), ym - context.measures.textHeight("0.00") / 5000);
    context.progress.setProgress(90);
    context.placeLine(kLayerGrid, A - width(equation, 1500), ym - ht, A, ym - ht);
    const double Lm = s.CurveHorizontalLength / 2.0;
    context.placeLine(kLayerGrid, A, ym - ht, xPC + Lm, bp.trajectoryBedY(Lm));

    placeJumpDepthTexts(context, xBS);
    placeDownstreamCanalTexts(context, x.exitRampEnd);
    placeEntryRampText(context, xPT);
    if (s.ExitRampSlope != 0)
        placeExitRampText(context, x.basinEnd, ExitRampTextSide::Below);
    if (s.ControlSectionRise > 0) {
        const std::string h = "h=" + exportRounded(s.ControlSectionRise);
        context.placeText(h, xCS - 4 * rise - width(h, 1500), CSE + rise / 2 - ht / 2);
    }
}

} // namespace torlena
