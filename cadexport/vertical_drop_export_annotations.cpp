/*
 * Places the vertical drop's export texts and builds its dimension table.
 * verticalDropExportAnnotations computes the geometry and the shared labels once, then places the
 * call-outs, canal, critical-depth, jump, exit-ramp and aeration texts in that order, moving the
 * progress bar to 75, 80 and 85 along the way. verticalDropDimensionRows builds a fixed table
 * through small lambdas layered on row, which asks the drop's rule whether each dimension is
 * written. verticalDropExportDimensions hands that table to addDimensionTable and then adds the
 * vent circle when the design has a pipe centre.
 */
#include "cadexport/vertical_drop_export_annotations.h"

#include "cadexport/export_annotations.h"
#include "drawing/drops/drop_canal_texts.h"
#include "drawing/drops/vertical_drop_annotations.h"
#include "drawing/frame/station_chain.h"

#include <array>

namespace torlena {

namespace {

// Short alias for the text height that the placement offsets below are measured in.
constexpr double ht = AnnotationTextHeight;

// The lateral contraction beside each side of the basin in the plan, or the three lines
// of the ventilation pipes upstream of the wall, read upward from the basin floor.
void placeAerationTexts(const ExportContext& context, const drops::VerticalSharedLabels& labels)
{
    const DesignState& s = context.state();
    const double xW = s.profile.StartStation;
    // Only these two aeration modes place texts; any other value places nothing.
    switch (s.verticalDrop.AerationMode) {
    case Aeration::LateralContraction:
        for (const PointLabel& side :
             drops::lateralContractionLabels(s.basin, s.verticalDrop, xW, context.planAxisY, LabelOutput::Export))
            context.placeText(side.text, side.point.x, side.point.y - ht / 2);
        break;
    case Aeration::VentilationPipes: {
        const WorldPoint at = labels.pipesPoint;
        // The label set is dereferenced here, so it must carry the three pipe lines whenever the
        // mode is VentilationPipes.
        const std::array<std::string, 3>& pipes = *labels.pipeLines;
        // The lines are stacked at 1, 2.5 and 4 text heights above the pipe point; with a text
        // height of 0.2 that is 0.2, 0.5 and 0.8.
        context.placeText(pipes[0], at.x, at.y + ht);
        context.placeText(pipes[1], at.x, at.y + 2.5 * ht);
        context.placeText(pipes[2], at.x, at.y + 4 * ht);
        break;
    }
    }
}

} // namespace

void verticalDropExportAnnotations(const ExportContext& context)
{
    const DesignState& s = context.state();
    const drops::VerticalDropGeometry g = drops::verticalDropGeometry(s);
    const double xW = s.profile.StartStation;
    const drops::VerticalSharedLabels labels = drops::verticalSharedLabels(s, g, xW, LabelOutput::Export);

    placeCallOut(context, labels.crestCallOut);
    placeCallOut(context, labels.endStepCallOut);
    context.progress.setProgress(75);

    // The flow text by the depth at the approach profile's upstream end.
    const drops::DropUpstreamCanal canal{g.InletStartX, g.Lti, g.Lc, g.Ed, 0};
    const LabelOutput out = LabelOutput::Export;
    // The flow text uses the approach profile's upstream-end depth instead of the canal's normal
    // depth.
    const double approachDepth = drops::approachEndDepth(s.verticalDrop);
    const TextMeasures& m = context.measures;
    placeCanalTexts(context, drops::dropUpstreamFlowLabel(s.Discharge, s.upstream, canal, approachDepth, xW, out, m),
                    drops::dropUpstreamSlopeLabel(s.upstream, canal, xW, out, m));
    placeCriticalDepthText(context, drops::dropCriticalDepthLabel(s.upstream, s.control, g.Ed, xW, out));
    placeJumpDepthTexts(context, drops::verticalJumpDepthLabels(s, g, xW, LabelOutput::Export));
    context.progress.setProgress(80);

    placeCanalTexts(context, labels.downstream.flow, labels.downstream.slope);
    if (labels.exitRamp)
        placeExitRampText(context, *labels.exitRamp, ExitRampTextSide::Above);
    placeAerationTexts(context, labels);
    context.progress.setProgress(85);
}

std::vector<DimensionRow> verticalDropDimensionRows(const DesignState& s, float planAxisY)
{
    const drops::VerticalDropGeometry g = drops::verticalDropGeometry(s);
    const float Wp = exportPlanWidth(s);
    const double Eb = g.Eb;

    const double xD = s.profile.StartStation;
    const double xB = xD + g.InletStartX;
    const double xC = xD + g.ControlStartX;
    const double xE = xD + g.BasinEndX;
    const double xF = xD + g.ExitRampTopX;
    const double xG = xD + g.OutletEndX;
    const double Lx = exitRampRun<double>(s);
    // The first length is cast to double so that the sum is taken in double; xK, the drop wall
    // plus this sum, is where the floor blocks end.
    const double blocks = static_cast<double>(s.profile.SegmentLength1) + s.profile.SegmentLength2;
    const double xK = xD + blocks;
    // The abscissa of the basin's middle, where its top width is dimensioned.
    const double xM = xD + g.SL / 2;

    const double A = planAxisY;
    // Section dimensions lie 0.45 below the basin floor and their texts 0.95 below it.
    const double yS = Eb - 0.45;
    // Plan lengths lie on the upper edge of the export's plan width, with their texts 0.5 above
    // that edge.
    const double yP = A + Wp / 2.0;
    const double sectionTextY = Eb - 0.95;
    const double planTextY = yP + 0.5;

    using D = drops::VerticalDimension;
    // A dimension as the export writes it: when it is written and how, by the drop's rule.
    const auto row = [&s](D dimension, CadPoint origin1, CadPoint origin2, CadPoint textPoint,
                          DimensionStyleKind kind, bool textInsideFalse) {
        const bool added = drops::verticalDimensionWritten(dimension, s.transitions, s.profile, s.control,
                                                           s.basin, LabelOutput::Export);
        const DimensionText text = drops::verticalDimensionText(dimension);
        return DimensionRow{added, origin1, origin2, textPoint, kind, textInsideFalse, text};
    };
    // The text point carries half the measured length along the measured direction.
    const auto length = [row](D dimension, double x1, double x2, double y, double halfLength, double textY) {
        return row(dimension, {x1, y}, {x2, y}, {halfLength, textY}, DimensionStyleKind::Length, false);
    };
    const auto height = [row, Eb](D dimension, double x, double top, double textX) {
        // The text y is half the measured rise: with Eb 100 and top 101.2 it is 0.6; the text is
        // kept inside.
        return row(dimension, {x, Eb}, {x, top}, {textX, (top - Eb) / 2}, DimensionStyleKind::Depth, true);
    };
    // Plan widths run from the upper edge to the lower, their text on the axis.
    const auto width = [row, A](double x, float topWidth, double textX) {
        // The width runs from the upper edge down to the lower, half the top width on each side of
        // the axis.
        return row(D::TopWidth, {x, A + topWidth / 2.0}, {x, A - topWidth / 2.0}, {textX, A},
                   DimensionStyleKind::Width, false);
    };

    // All 16 rows are built in a fixed order, whether or not they are written; each row's added
    // flag says which ones hold.
    return {
        length(D::InletTransition, xB, xC, yS, g.Lti / 2, sectionTextY),
        length(D::InletTransition, xB, xC, yP, g.Lti / 2, planTextY),
        length(D::ControlSection, xC, xD, yS, g.Lc / 2, sectionTextY),
        length(D::ControlSection, xC, xD, yP, g.Lc / 2, planTextY),
        length(D::Basin, xD, xE, yS, g.SL / 2, sectionTextY),
        length(D::Basin, xD, xE, yP, g.SL / 2, planTextY),
        length(D::ExitRamp, xE, xF, yS, Lx / 2, sectionTextY),
        length(D::ExitRamp, xE, xF, yP, Lx / 2, planTextY),
        length(D::OutletTransition, xF, xG, yS, g.Lto / 2, sectionTextY),
        length(D::OutletTransition, xF, xG, yP, g.Lto / 2, planTextY),
        length(D::FloorBlocks, xD, xK, Eb - 0.15, blocks / 2, Eb - 0.5),
        height(D::BasinDepth, xE, g.Eo, xE - 0.2),
        height(D::DropHeight, xD, g.Ed, xD - 0.4),
        width(xB, s.upstream.TopWidth, xB - 0.2),
        width(xM, s.basin.TopWidth, xM - 0.2),
        width(xG, s.downstream.TopWidth, xG + 0.2),
    };
}

void verticalDropExportDimensions(const ExportContext& context)
{
    const DesignState& s = context.state();
    // The table goes in first, and the vent circle follows it.
    addDimensionTable(context.drawing, verticalDropDimensionRows(s, context.planAxisY));
    // The opening's size is a symbol: the same whatever pipe the design chose.
    if (const std::optional<WorldPoint> pipe = drops::aerationPipeCentre(s))
        context.drawing.addCircle({s.profile.StartStation + pipe->x, pipe->y}, drops::kAerationPipeRadius,
                                  kLayerStructure);
}

} // namespace torlena
