#include "cadexport/vertical_drop_export_annotations.h"

#include "basins/basin_type.h"
#include "cadexport/export_annotations.h"
#include "drawing/drops/drop_canal_texts.h"
#include "drawing/drops/vertical_drop_annotations.h"
#include "drawing/frame/station_chain.h"

#include <array>

namespace torlena {

namespace {

constexpr double ht = AnnotationTextHeight;

// The lateral contraction beside each side of the basin in the plan, or the three lines
// of the ventilation pipes upstream of the wall, read upward from the basin floor.
void placeAerationTexts(const ExportContext& context, const drops::VerticalSharedLabels& labels)
{
    const DesignState& s = context.state();
    const double xW = s.profile.StartStation;
    switch (s.verticalDrop.AerationMode) {
    case Aeration::LateralContraction:
        for (const PointLabel& side :
             drops::lateralContractionLabels(s.basin, s.verticalDrop, xW, context.planAxisY, LabelOutput::Export))
            context.placeText(side.text, side.point.x, side.point.y - ht / 2);
        break;
    case Aeration::VentilationPipes: {
        const WorldPoint at = labels.pipesPoint;
        const std::array<std::string, 3>& pipes = *labels.pipeLines;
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
    const double blocks = static_cast<double>(s.profile.SegmentLength1) + s.profile.SegmentLength2;
    const bool floorBlocks = basinBlocksOf(Structure::VerticalDrop, s.basin.Type).floorBlocks;
    const double xK = xD + blocks;
    const double xM = xD + g.SL / 2;

    const double A = planAxisY;
    const double yS = Eb - 0.45;
    const double yP = A + Wp / 2.0;
    const double sectionTextY = Eb - 0.95;
    const double planTextY = yP + 0.5;

    using D = drops::VerticalDimension;
    const auto text = drops::verticalDimensionText;
    // The text point carries half the measured length along the measured direction.
    const auto length = [text](D dimension, bool added, double x1, double x2, double y, double halfLength,
                               double textY) {
        return DimensionRow{added, {x1, y}, {x2, y}, {halfLength, textY}, DimensionStyleKind::Length, false,
                            text(dimension)};
    };
    const auto height = [Eb, text](D dimension, bool added, double x, double top, double textX) {
        return DimensionRow{added, {x, Eb}, {x, top}, {textX, (top - Eb) / 2}, DimensionStyleKind::Depth, true,
                            text(dimension)};
    };
    // Plan widths run from the upper edge to the lower, their text on the axis.
    const auto width = [A, text](double x, float topWidth, double textX) {
        return DimensionRow{true, {x, A + topWidth / 2.0}, {x, A - topWidth / 2.0}, {textX, A},
                            DimensionStyleKind::Width, false, text(D::TopWidth)};
    };

    const bool inlet = s.transitions.InletLength != 0;
    const bool control = s.control.Length != 0;
    const bool ramp = s.profile.ExitRampSlope != 0 && s.basin.Depth != 0;
    const bool outlet = s.transitions.OutletLength != 0;
    std::vector<DimensionRow> rows{
        length(D::InletTransition, inlet, xB, xC, yS, g.Lti / 2, sectionTextY),
        length(D::InletTransition, inlet, xB, xC, yP, g.Lti / 2, planTextY),
        length(D::ControlSection, control, xC, xD, yS, g.Lc / 2, sectionTextY),
        length(D::ControlSection, control, xC, xD, yP, g.Lc / 2, planTextY),
        length(D::Basin, true, xD, xE, yS, g.SL / 2, sectionTextY),
        length(D::Basin, true, xD, xE, yP, g.SL / 2, planTextY),
        length(D::ExitRamp, ramp, xE, xF, yS, Lx / 2, sectionTextY),
        length(D::ExitRamp, ramp, xE, xF, yP, Lx / 2, planTextY),
        length(D::OutletTransition, outlet, xF, xG, yS, g.Lto / 2, sectionTextY),
        length(D::OutletTransition, outlet, xF, xG, yP, g.Lto / 2, planTextY),
        length(D::FloorBlocks, floorBlocks, xD, xK, Eb - 0.15, blocks / 2, Eb - 0.5),
        height(D::BasinDepth, s.basin.Depth != 0, xE, g.Eo, xE - 0.2),
        height(D::DropHeight, true, xD, g.Ed, xD - 0.4),
        width(xB, s.upstream.TopWidth, xB - 0.2),
        width(xM, s.basin.TopWidth, xM - 0.2),
        width(xG, s.downstream.TopWidth, xG + 0.2),
    };
    return rows;
}

void verticalDropExportDimensions(const ExportContext& context)
{
    const DesignState& s = context.state();
    addDimensionTable(context.drawing, verticalDropDimensionRows(s, context.planAxisY));
    // The opening's size is a symbol: the same whatever pipe the design chose.
    if (const std::optional<WorldPoint> pipe = drops::aerationPipeCentre(s))
        context.drawing.addCircle({s.profile.StartStation + pipe->x, pipe->y}, drops::kAerationPipeRadius,
                                  kLayerStructure);
}

} // namespace torlena
