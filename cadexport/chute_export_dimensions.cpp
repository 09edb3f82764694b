/*
 * Builds the chute export's dimension table and hands it to addDimensionTable. Each row carries
 * two origins, a text point, a style kind and the text rule, plus whether chuteDimensionWritten
 * admits the dimension for the export, so the condition is settled while the table is built.
 * Section rows measure along the basin floor elevation, plan rows along the wall line Yw, and
 * width rows cross the plan axis at a station.
 */
#include "cadexport/chute_export_dimensions.h"

#include "app/checked.h"
#include "cadexport/chute_export_stations.h"
#include "drawing/chute/chute_dimensions.h"
#include "drawing/frame/station_chain.h"

namespace torlena {

std::vector<DimensionRow> chuteDimensionRows(const DesignState& s, float planAxisY)
{
    const ChuteExportStations x = chuteExportStations(chuteBreakPoints(s), s.profile.StartStation);
    const double Xi = x.inletStart;
    const double X0 = x.controlSection;
    const double Xpc = x.trajectoryStart;
    const double Xpt = x.tangentPoint;
    const double Xb = x.basinStart;
    const double Xe = x.basinEnd;
    const double Xr = x.exitRampEnd;
    const double Xo = x.outletEnd;
    const double Eb = s.basin.FloorElevation;
    const double Eo = s.profile.OutletElevation;
    const double Lr = entryRampRun<double>(s);
    const double Lx = exitRampRun<double>(s);
    const double Lti = s.transitions.InletLength;
    const double Lc = s.profile.CurveHorizontalLength;
    const double Lb = s.basin.Length;
    const double Lto = s.transitions.OutletLength;

    const double Yp = planAxisY;
    const float W = exportPlanWidth(s);
    // Yw, the plan's dimension line, lies half the export plan width above the axis.
    const double Yw = W / 2.0 + Yp;
    // The inlet transition is dimensioned beyond the wider of the upstream and control top widths,
    // so its line clears both.
    const double Yi = MaxOf(s.upstream.TopWidth, s.control.TopWidth) / 2 + Yp;
    const double tu = s.upstream.TopWidth / 2.0;
    const double tc = s.control.TopWidth / 2.0;
    const double tb = s.basin.TopWidth / 2.0;
    const double td = s.downstream.TopWidth / 2.0;
    // Xm, the middle of the basin, is where the basin's top width is measured.
    const double Xm = Xb + Lb / 2;

    using K = DimensionStyleKind;
    using D = ChuteDimension;
    // A dimension as the export writes it: when it is written and how, by the chute's rule.
    auto row = [&s](D dimension, CadPoint origin1, CadPoint origin2, CadPoint textPoint, K kind,
                    bool textInsideFalse = false) {
        // A dimension drawn in both the section and the plan appears in two rows, and both rows
        // get the same condition.
        const bool added = chuteDimensionWritten(dimension, s.transitions, s.profile, s.basin, LabelOutput::Export);
        return DimensionRow{added, origin1, origin2, textPoint, kind, textInsideFalse, chuteDimensionText(dimension)};
    };
    // In length rows the text point's x is half the length, not a station. For a horizontal
    // dimension, dimensionGeometry uses only the point's offset across the line, so only its y
    // places the line. Likewise, depth and width rows place their line by x alone. The basin depth
    // row alone passes true for textInsideFalse.
    return {
        row(D::InletTransition, {Xi, Yi}, {X0, Yi}, {Lti / 2, Yi + 0.5}, K::Length),
        row(D::UpstreamTopWidth, {Xi, Yp + tu}, {Xi, Yp - tu}, {Xi - 0.2, Yp}, K::Width),
        row(D::TrajectoryCurve, {Xpc, Eb}, {Xpt, Eb}, {Lc / 2, Eb - 0.5}, K::Length),
        row(D::TrajectoryCurve, {Xpc, Yw}, {Xpt, Yw}, {Lc / 2, Yw + 0.5}, K::Length),
        row(D::EntryRamp, {Xpt, Eb}, {Xb, Eb}, {Lr / 2, Eb - 0.5}, K::Length),
        row(D::EntryRamp, {Xpt, Yw}, {Xb, Yw}, {Lr / 2, Yw + 0.5}, K::Length),
        row(D::Basin, {Xb, Eb}, {Xe, Eb}, {Lb / 2, Eb - 0.5}, K::Length),
        row(D::Basin, {Xb, Yw}, {Xe, Yw}, {Lb / 2, Yw + 0.5}, K::Length),
        row(D::ExitRamp, {Xe, Eb}, {Xr, Eb}, {Lx / 2, Eb - 0.5}, K::Length),
        row(D::ExitRamp, {Xe, Yw}, {Xr, Yw}, {Lx / 2, Yw + 0.5}, K::Length),
        row(D::OutletTransition, {Xr, Eb}, {Xo, Eb}, {Lto / 2, Eb - 0.5}, K::Length),
        row(D::OutletTransition, {Xr, Yw}, {Xo, Yw}, {Lto / 2, Yw + 0.5}, K::Length),
        row(D::BasinDepth, {Xe, Eb}, {Xe, Eo}, {Xe - 0.2, (Eo - Eb) / 2}, K::Depth, true),
        row(D::TopWidth, {X0, Yp + tc}, {X0, Yp - tc}, {X0 + 0.2, Yp}, K::Width),
        row(D::TopWidth, {Xpc, Yp + tc}, {Xpc, Yp - tc}, {Xpc - 0.2, Yp}, K::Width),
        row(D::TopWidth, {Xm, Yp + tb}, {Xm, Yp - tb}, {Xm - 0.2, Yp}, K::Width),
        row(D::TopWidth, {Xo, Yp + td}, {Xo, Yp - td}, {Xo + 0.2, Yp}, K::Width),
    };
}

void chuteExportDimensions(const ExportContext& context)
{
    addDimensionTable(context.drawing, chuteDimensionRows(context.state(), context.planAxisY));
}

} // namespace torlena
