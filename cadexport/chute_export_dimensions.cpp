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
    const double Yw = W / 2.0 + Yp;
    const double Yi = MaxOf(s.upstream.TopWidth, s.control.TopWidth) / 2 + Yp;
    const double tu = s.upstream.TopWidth / 2.0;
    const double tc = s.control.TopWidth / 2.0;
    const double tb = s.basin.TopWidth / 2.0;
    const double td = s.downstream.TopWidth / 2.0;
    const double Xm = Xb + Lb / 2;

    const bool inlet = s.transitions.InletLength != 0;
    const bool exitRamp = s.profile.ExitRampSlope != 0 && s.basin.Depth != 0;
    const bool outlet = s.transitions.OutletLength != 0;
    const bool depth = s.basin.Depth != 0;
    using K = DimensionStyleKind;
    using D = ChuteDimension;
    const auto text = chuteDimensionText;
    return {
        {inlet, {Xi, Yi}, {X0, Yi}, {Lti / 2, Yi + 0.5}, K::Length, false, text(D::InletTransition)},
        {inlet, {Xi, Yp + tu}, {Xi, Yp - tu}, {Xi - 0.2, Yp}, K::Width, false, text(D::TopWidth)},
        {true, {Xpc, Eb}, {Xpt, Eb}, {Lc / 2, Eb - 0.5}, K::Length, false, text(D::TrajectoryCurve)},
        {true, {Xpc, Yw}, {Xpt, Yw}, {Lc / 2, Yw + 0.5}, K::Length, false, text(D::TrajectoryCurve)},
        {true, {Xpt, Eb}, {Xb, Eb}, {Lr / 2, Eb - 0.5}, K::Length, false, text(D::EntryRamp)},
        {true, {Xpt, Yw}, {Xb, Yw}, {Lr / 2, Yw + 0.5}, K::Length, false, text(D::EntryRamp)},
        {true, {Xb, Eb}, {Xe, Eb}, {Lb / 2, Eb - 0.5}, K::Length, false, text(D::Basin)},
        {true, {Xb, Yw}, {Xe, Yw}, {Lb / 2, Yw + 0.5}, K::Length, false, text(D::Basin)},
        {exitRamp, {Xe, Eb}, {Xr, Eb}, {Lx / 2, Eb - 0.5}, K::Length, false, text(D::ExitRamp)},
        {exitRamp, {Xe, Yw}, {Xr, Yw}, {Lx / 2, Yw + 0.5}, K::Length, false, text(D::ExitRamp)},
        {outlet, {Xr, Eb}, {Xo, Eb}, {Lto / 2, Eb - 0.5}, K::Length, false, text(D::OutletTransition)},
        {outlet, {Xr, Yw}, {Xo, Yw}, {Lto / 2, Yw + 0.5}, K::Length, false, text(D::OutletTransition)},
        {depth, {Xe, Eb}, {Xe, Eo}, {Xe - 0.2, (Eo - Eb) / 2}, K::Depth, true, text(D::BasinDepth)},
        {true, {X0, Yp + tc}, {X0, Yp - tc}, {X0 + 0.2, Yp}, K::Width, false, text(D::TopWidth)},
        {true, {Xpc, Yp + tc}, {Xpc, Yp - tc}, {Xpc - 0.2, Yp}, K::Width, false, text(D::TopWidth)},
        {true, {Xm, Yp + tb}, {Xm, Yp - tb}, {Xm - 0.2, Yp}, K::Width, false, text(D::TopWidth)},
        {true, {Xo, Yp + td}, {Xo, Yp - td}, {Xo + 0.2, Yp}, K::Width, false, text(D::TopWidth)},
    };
}

void chuteExportDimensions(const ExportContext& context)
{
    addDimensionTable(context.drawing, chuteDimensionRows(context.state(), context.planAxisY));
}

} // namespace torlena
