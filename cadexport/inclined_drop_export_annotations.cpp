#include "cadexport/inclined_drop_export_annotations.h"

#include "app/checked.h"
#include "cadexport/export_annotations.h"
#include "drawing/drops/drop_canal_texts.h"
#include "drawing/drops/inclined_drop_dimensions.h"
#include "drawing/drops/inclined_drop_labels.h"
#include "drawing/frame/station_chain.h"

#include <cmath>

namespace torlena {

namespace {

constexpr double ht = AnnotationTextHeight;

} // namespace

void inclinedDropExportAnnotations(ExportContext& context)
{
    const DesignState& s = context.state();
    const drops::InclinedDropGeometry g = drops::inclinedDropGeometry(s);
    const double x0 = s.profile.StartStation;
    const drops::InclinedSharedLabels labels = drops::inclinedSharedLabels(s, g, x0, LabelOutput::Export);

    placeCallOut(context, labels.crestCallOut);
    placeCallOut(context, labels.crestEndCallOut);
    placeCallOut(context, labels.basinStartCallOut);
    placeCallOut(context, labels.exitRampTopCallOut);

    context.placeText(kCurveStartName, x0, g.E0);
    context.progress.setProgress(75);
    context.placeText(kCurveEndName, x0 + g.CrestEndX, g.Er);

    const drops::DropUpstreamCanal canal{g.InletStartX, g.Lti, g.Lc, g.E0, g.rise};
    const LabelOutput out = LabelOutput::Export;
    placeCanalTexts(
        context,
        drops::dropUpstreamFlowLabel(s.Discharge, s.upstream, canal, s.upstream.NormalDepth, x0, out, context.measures),
        drops::dropUpstreamSlopeLabel(s.upstream, canal, x0, out, context.measures));

    // Beside the crest curve's centre, upright to the ramp.
    const double radiusRotation = -std::atan(cdiv(1, s.profile.EntryRampSlope)) + kQuarterTurn;
    const PointLabel& radius = labels.crestRadius;
    context.placeText(radius.text, radius.point.x + ht, radius.point.y - ht, radiusRotation);

    if (s.control.Rise != 0)
        placeControlSectionName(context, x0, g.E0 - g.rise);
    placeCriticalDepthText(context, drops::dropCriticalDepthLabel(s.upstream, s.control, g.E0, x0, out));

    placeJumpDepthTexts(context, labels.jumpDepths);
    context.progress.setProgress(80);

    placeCanalTexts(context, labels.downstream.flow, labels.downstream.slope);
    placeEntryRampText(context, drops::inclinedEntryRampLabel(s.profile, s.basin, g, x0, out));
    if (labels.exitRamp)
        placeExitRampText(context, *labels.exitRamp, ExitRampTextSide::Below);
    context.progress.setProgress(85);
}

std::vector<DimensionRow> inclinedDropDimensionRows(const DesignState& s, float planAxisY)
{
    const drops::InclinedDropGeometry g = drops::inclinedDropGeometry(s);
    const double x0 = s.profile.StartStation;
    const double xB = x0 + g.InletStartX;
    const double xC = x0 + g.ControlStartX;
    const double xD = x0;
    const double xF = x0 + g.BasinStartX;
    const double xG = x0 + g.BasinEndX;
    const double xH = x0 + g.ExitRampTopX;
    const double xI = x0 + g.OutletEndX;
    const double A = planAxisY;
    const double Ef = g.Eb;
    const double Eo = g.Eo;
    // Every plan length lies on the widest top width's edge, the inlet transition's too.
    const double edge = A + exportPlanWidth(s) / 2.0;
    const double tu = s.upstream.TopWidth / 2.0;
    const double tb = s.basin.TopWidth / 2.0;
    const double td = s.downstream.TopWidth / 2.0;
    const double wc = (2.0 * s.basin.SideSlope * s.upstream.WallHeight + s.control.Width) / 2;
    const double xMid = xF + g.LB / 2;

    using K = DimensionStyleKind;
    using D = drops::InclinedDimension;
    // A dimension as the export writes it: when it is written and how, by the drop's rule.
    auto row = [&s](D dimension, CadPoint origin1, CadPoint origin2, CadPoint textPoint, K kind,
                    bool textInsideFalse = false) {
        const bool added = drops::inclinedDimensionWritten(dimension, s.transitions, s.profile, s.control,
                                                           s.basin, LabelOutput::Export);
        const DimensionText text = drops::inclinedDimensionText(dimension);
        return DimensionRow{added, origin1, origin2, textPoint, kind, textInsideFalse, text};
    };
    // A length from xa to xb whose text point carries half the length itself, in the
    // section (on the basin floor) or on the plan.
    auto section = [&](D dimension, double xa, double xb, double length) {
        return row(dimension, {xa, Ef}, {xb, Ef}, {length / 2, Ef - 0.5}, K::Length);
    };
    auto plan = [&](D dimension, double xa, double xb, double length) {
        return row(dimension, {xa, edge}, {xb, edge}, {length / 2, edge + 0.5}, K::Length);
    };
    // A plan width of half `half` at x, from the upper edge down, its text `side`
    // metres along the station.
    auto width = [&](D dimension, double x, double half, double side) {
        return row(dimension, {x, A + half}, {x, A - half}, {x + side, A}, K::Width);
    };

    // Crest curve and ramp run from the crest, the origin of the geometry's abscissae.
    const double lr = g.BasinStartX;
    const double le = exitRampRun<double>(s);

    std::vector<DimensionRow> rows{
        section(D::InletTransition, xB, xC, g.Lti),
        plan(D::InletTransition, xB, xC, g.Lti),
        width(D::UpstreamTopWidth, xB, tu, -0.2),
        section(D::ControlSection, xC, xD, g.Lc),
        plan(D::ControlSection, xC, xD, g.Lc),
        section(D::CrestToBasin, xD, xF, lr),
        plan(D::CrestToBasin, xD, xF, lr),
        section(D::Basin, xF, xG, g.LB),
        plan(D::Basin, xF, xG, g.LB),
        section(D::ExitRamp, xG, xH, le),
        plan(D::ExitRamp, xG, xH, le),
        section(D::OutletTransition, xH, xI, g.Lto),
        plan(D::OutletTransition, xH, xI, g.Lto),
        row(D::BasinDepth, {xG, Ef}, {xG, Eo}, {xG - 0.2, (Eo - Ef) / 2}, K::Depth, true),
        row(D::Rise, {}, {}, {}, K::Depth),
        width(D::TopWidth, xC, wc, 0.2),
        width(D::TopWidth, xMid, tb, -0.2),
        width(D::TopWidth, xI, td, 0.2),
    };
    DimensionRow& rise = rows[14];
    if (rise.added) {
        // At the foot of the sill face, from the canal bed up to the control floor.
        const double xs = g.SillToeX();
        rise.origin1 = {x0 + xs, g.UpstreamBedY(xs)};
        rise.origin2 = {x0 + xs, g.ControlFloorY(xs)};
        rise.textPoint = {x0 + xs - 0.2, g.E0 - g.rise / 2};
    }
    return rows;
}

void inclinedDropExportDimensions(ExportContext& context)
{
    addDimensionTable(context.drawing, inclinedDropDimensionRows(context.state(), context.planAxisY));
}

} // namespace torlena
