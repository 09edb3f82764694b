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
    context.placeText(fallingSlopeText(slope), x, bedY - 0.1 / std::cos(angle) - ht, -angle);
}

} // namespace

void chuteExportAnnotations(const ExportContext& context)
{
    const DesignState& s = context.state();
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const ChuteExportStations x = chuteExportStations(bp, s.profile.StartStation);
    const double xCS = x.controlSection;
    const double xPC = x.trajectoryStart;
    const double xPT = x.tangentPoint;
    const double xBS = x.basinStart;

    // The stations the call-outs show, summed in single precision.
    const float sR2 = s.profile.StartStation + s.profile.SegmentLength1;
    const float sR3 = sR2 + s.profile.SegmentLength2;
    const float sPC = s.profile.StartStation + s.profile.StructureLength;
    const float sPT = sPC + s.profile.CurveHorizontalLength;
    const BasinStations<float> sBasin = basinStations(s, sPT);
    const float sBS = sBasin.basinStart;
    const float sOS = sBasin.exitRampTop;

    const double CSE = s.chute.StartElevation;
    const double DSE = s.profile.DropStartElevation;
    const double RTE = s.profile.RampTopElevation;
    const double BFE = s.basin.FloorElevation;
    const double rise = s.control.Rise;
    const double LRS = s.chute.LastReachSlope;
    auto width = [&](const std::string& text, double divisor) { return exportTextWidth(context, text, divisor); };

    placeCallOut(context, xCS, s.profile.StartStation, s.chute.StartElevation, CSE);
    context.progress.setProgress(75);

    const double L1 = s.profile.SegmentLength1;
    const double L2 = s.profile.SegmentLength2;
    const int reaches = s.chute.ReachCount;
    if (reaches == 2 || reaches == 3) {
        placeCallOut(context, x.reach2Start, sR2, s.chute.Reach2StartElevation, s.chute.Reach2StartElevation);
        if (reaches == 3)
            placeCallOut(context, x.reach3Start, sR3, s.chute.Reach3StartElevation, s.chute.Reach3StartElevation);
        placeReachSlope(context, s.chute.Slope1, xCS + L1 / 2, s.chute.Reach2StartElevation + s.chute.Slope1 * L1 / 2);
        if (reaches == 3)
            placeReachSlope(context, s.chute.Slope2, x.reach2Start + L2 / 2, s.chute.Reach3StartElevation + s.chute.Slope2 * L2 / 2);
    }
    context.progress.setProgress(80);

    // The last reach's slope ends 1 m before P.C.
    const std::string lastSlope = fallingSlopeText(s.chute.LastReachSlope);
    const double before = width(lastSlope, 1500) + 1;
    placeReachSlope(context, s.chute.LastReachSlope, xPC - before, DSE + before * LRS);

    placeCallOut(context, xPC, sPC, s.profile.DropStartElevation, DSE);
    placeCallOut(context, xPT, sPT, s.profile.RampTopElevation, RTE);
    placeCallOutStation(context, xBS, sBS, BFE);
    context.progress.setProgress(85);
    placeCallOutElevation(context, xBS, s.basin.FloorElevation, BFE);
    placeCallOut(context, x.exitRampEnd, sOS, s.profile.OutletElevation, BFE + s.basin.Depth);

    context.placeText(kCurveStartName, xPC, DSE);
    context.placeText(kCurveEndName, xPT, RTE);

    const double Lti = s.transitions.InletLength;
    placeUpstreamCanalTexts(context, xCS - 2.5 - Lti, CSE + (Lti + 2.5) * s.upstream.BedSlope, s.upstream.NormalDepth,
                            UpstreamSlopeTextStart::AtFlowText);
    placeControlSectionName(context, xCS, CSE);

    const double Cd = s.control.Depth;
    const std::string control = controlDepthText(s.upstream.Froude, s.control.Depth, kExportPrecision);
    if (!control.empty())
        context.placeText(control, xCS - 2 * rise - width(control, 3000), CSE + rise + Cd / 2 - ht / 2);

    const std::string chuteEnd = velocityText(s.control.DropStartVelocity, kExportPrecision) + "; " +
                                 dropStartDepthText(s.control.DropStartDepth, kExportPrecision);
    const double endBack = width(chuteEnd, 1500);
    context.placeText(chuteEnd, xPC - endBack, DSE + LRS * endBack + s.control.DropStartDepth / 2.0 - ht / 2,
                      -std::atan(LRS));

    const TrajectoryEquationLabel equation =
        trajectoryEquationLabel(s.profile, s.basin.FloorElevation, xPC, context.measures);
    context.placeText(equation.label.text, equation.label.anchor.x, equation.label.anchor.y);
    context.progress.setProgress(90);
    const double A = equation.point.x;
    const double ym = equation.point.y;
    context.placeLine(kLayerGrid, A - width(equation.label.text, 1500), ym - ht, A, ym - ht);
    const double Lm = s.profile.CurveHorizontalLength / 2.0;
    context.placeLine(kLayerGrid, A, ym - ht, xPC + Lm, bp.trajectoryBedY(Lm));

    placeJumpDepthTexts(context, xBS);
    placeDownstreamCanalTexts(context, x.exitRampEnd);
    placeEntryRampText(context, xPT);
    if (s.profile.ExitRampSlope != 0)
        placeExitRampText(context, x.basinEnd, ExitRampTextSide::Below);
    if (s.control.Rise > 0) {
        const std::string h = controlRiseText(s.control.Rise, kExportPrecision);
        context.placeText(h, xCS - 4 * rise - width(h, 1500), CSE + rise / 2 - ht / 2);
    }
}

} // namespace torlena
