/*
 * Places the chute export's annotation texts and two grid lines from the labels it shares with the
 * drawing, shifted to export stations. The break points and shared labels are computed once at the
 * start, and each optional label is placed only when present. Progress is set to fixed values
 * between groups of placements. The trajectory equation gets an underline ending at its point and
 * a leader from that end down to the bed at the middle of the curve.
 */
#include "cadexport/chute_export_annotations.h"

#include "cadexport/chute_export_stations.h"
#include "cadexport/export_annotations.h"
#include "drawing/chute/chute_labels.h"
#include "drawing/chute/chute_trajectory_equation.h"
#include "drawing/frame/station_chain.h"

#include <cmath>
#include <string>

namespace torlena {

namespace {

constexpr double ht = AnnotationTextHeight;

// A reach slope along the bed, 0.1 m under it measured square to it and one text height.
void placeReachSlope(const ExportContext& context, const SlopeLabel& slope)
{
    // atan turns the falling slope into the bed's angle, and the text turns by -angle to run down
    // the bed. Dividing 0.1 by cos(angle) gives the vertical drop that lies 0.1 m square to the
    // bed: a slope of 0.5 gives cos 0.894 and a drop of 0.112 m.
    const double angle = std::atan(slope.fallingSlope);
    context.placeText(slope.text, slope.point.x, slope.point.y - 0.1 / std::cos(angle) - ht, -angle);
}

} // namespace

void chuteExportAnnotations(const ExportContext& context)
{
    const DesignState& s = context.state();
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const ChuteExportStations x = chuteExportStations(bp, s.profile.StartStation);
    const ChuteSharedLabels labels = chuteSharedLabels(s, x.controlSection, LabelOutput::Export, context.measures);
    const double xPC = x.trajectoryStart;

    auto width = [&](const std::string& text, double divisor) { return exportTextWidth(context, text, divisor); };

    placeCallOut(context, labels.controlSectionCallOut);
    context.progress.setProgress(75);

    if (labels.reach2CallOut)
        placeCallOut(context, *labels.reach2CallOut);
    if (labels.reach3CallOut)
        placeCallOut(context, *labels.reach3CallOut);
    if (labels.reach1Slope)
        placeReachSlope(context, *labels.reach1Slope);
    if (labels.reach2Slope)
        placeReachSlope(context, *labels.reach2Slope);
    context.progress.setProgress(80);

    placeReachSlope(context, labels.lastReachSlope);

    placeCallOut(context, labels.trajectoryStartCallOut);
    placeCallOut(context, labels.tangentPointCallOut);
    // The basin start's station and its elevation are placed separately, with a progress update
    // between them.
    placeCallOutStation(context, labels.basinStartCallOut);
    context.progress.setProgress(85);
    placeCallOutElevation(context, labels.basinStartCallOut);
    placeCallOut(context, labels.exitRampEndCallOut);

    // The P.C. and P.T. texts stand at their points without rotation.
    for (const PointLabel* end : {&labels.trajectoryStart, &labels.tangentPoint})
        context.placeText(end->text, end->point.x, end->point.y);

    // The flow stands centred on its point by height, the canal's name under its point.
    placeCanalTexts(context, labels.upstreamFlow, labels.upstreamCanalSlope);
    placeCentred(context, labels.controlSectionName);
    if (labels.controlDepth)
        placeCentred(context, *labels.controlDepth);

    placeAlongBed(context, labels.chuteEndFlow, ht / 2);

    const TrajectoryEquationLabel equation =
        trajectoryEquationLabel(s.profile, s.basin.FloorElevation, xPC, context.measures);
    context.placeText(equation.label.text, equation.label.anchor.x, equation.label.anchor.y);
    context.progress.setProgress(90);
    const double A = equation.point.x;
    const double ym = equation.point.y;
    // The underline lies one text height below the equation's point and ends at A, running back by
    // the estimated width of the text.
    context.placeLine(kLayerGrid, A - width(equation.label.text, 1500), ym - ht, A, ym - ht);
    const double Lm = s.profile.CurveHorizontalLength / 2.0;
    // The leader meets the bed half the curve's run past P.C.; a 6 m curve meets it 3 m after
    // P.C., and trajectoryBedY takes that distance from P.C.
    context.placeLine(kLayerGrid, A, ym - ht, xPC + Lm, bp.trajectoryBedY(Lm));

    placeJumpDepthTexts(context, labels.jumpDepths);
    placeCanalTexts(context, labels.downstream.flow, labels.downstream.slope);
    placeEntryRampText(context, chuteEntryRampLabel(s, x.controlSection, LabelOutput::Export));
    if (labels.exitRamp)
        placeExitRampText(context, *labels.exitRamp, ExitRampTextSide::Below);
    // The rise ends at its point, centred on it by height; only a rise up to the control floor.
    if (labels.controlRise && s.control.Rise > 0) {
        const PointLabel& h = *labels.controlRise;
        context.placeText(h.text, h.point.x - width(h.text, 1500), h.point.y - ht / 2);
    }
}

} // namespace torlena
