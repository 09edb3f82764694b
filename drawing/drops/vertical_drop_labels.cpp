/*
 * Builds the vertical drop's text labels, both those shared by the window and the export and the
 * window's full set. Shared call-outs, jump depths and contraction labels take an x offset x0 and
 * a LabelOutput. The window sums stations in double precision; other outputs take stations already
 * summed in single precision. verticalLabels places every window label in world units. Its offsets
 * match the dimension lines' levels and shifts, so values sit on their chains. Lines stack in
 * steps of hL.
 */
#include "drawing/drops/vertical_drop_annotations.h"

#include "basins/basin_type.h"
#include "drawing/drops/drop_canal_texts.h"
#include "drawing/frame/label_texts.h"
#include "drawing/frame/station_chain.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

#include <array>
#include <string>
#include <utility>

namespace torlena::drops {

VerticalSharedLabels verticalSharedLabels(const DesignState& s, const VerticalDropGeometry& g, double x0,
                                          LabelOutput output)
{
    const bool window = output == LabelOutput::Window;
    // A window station is the start station plus x, summed in double precision. Otherwise the
    // caller's single-precision station is used, so an exported value matches the design's own
    // rounding.
    auto callOut = [&](double x, float singleStation, double elevation, double y) {
        const double station = window ? s.profile.StartStation + x : singleStation;
        return CallOutLabels{stationCallOutText(station), elevationCallOutText(elevation), {x0 + x, y}};
    };
    VerticalSharedLabels l;
    l.crestCallOut = callOut(0, s.profile.StartStation, s.profile.DropStartElevation, g.Ed);
    // The export's station of the end step, summed as the design's single values make it.
    const float endStep = outletStations(s, s.profile.StartStation + s.profile.StructureLength).exitRampTop;
    // The end step sits at the exit-ramp top at Eb + basin.Depth, the outlet elevation by design.
    l.endStepCallOut = callOut(g.ExitRampTopX, endStep, s.profile.OutletElevation, g.Eb + s.basin.Depth);
    // No exit-ramp label when the ramp has no slope or the basin no depth, since either leaves no
    // ramp to label.
    if (s.profile.ExitRampSlope != 0 && s.basin.Depth != 0)
        l.exitRamp = exitRampLabel(s.profile, s.basin.FloorElevation, x0 + g.BasinEndX, x0 + g.ExitRampTopX, output,
                                   RampMiddle::HalfRun);
    l.downstream = downstreamCanalLabels(s.downstream, s.profile.OutletElevation, s.transitions.OutletLength,
                                         x0 + g.ExitRampTopX, output, WindowStyle::Drop, 0.2);
    if (s.verticalDrop.AerationMode == Aeration::VentilationPipes)
        l.pipeLines = ventilationPipeTexts(s.verticalDrop);
    // The pipe text's anchor is set for both aeration modes, 2.5 upstream of the wall on the
    // floor. The texts themselves exist only with ventilation pipes.
    l.pipesPoint = {x0 - 2.5, g.Eb};
    return l;
}

JumpDepthLabels verticalJumpDepthLabels(const DesignState& s, const VerticalDropGeometry& g, double x0,
                                        LabelOutput output)
{
    // The jump labels are anchored at the basin's start (BasinEndX − LB). In the window, the toe
    // depth moves to Lp, where the nappe reaches the pool.
    JumpDepthLabels l = jumpDepthLabels(s.basin, s.jump, x0 + g.BasinEndX - g.LB, output, WindowStyle::Drop);
    if (output == LabelOutput::Window)
        l.toe.point.x = x0 + nappeReaches(s).Lp;
    return l;
}

// Both labels sit at the middle of each contraction strip, B/2 + c/2 off the axis. The window adds
// the two halves to the axis one at a time, the export adds their sum.
std::array<PointLabel, 2> lateralContractionLabels(const BasinState& basin, const VerticalDropState& drop,
                                                   double x0, double A, LabelOutput output)
{
    const std::string text = lateralContractionText(drop.LateralContraction);
    const double halfWidth = basin.Width / 2.0;
    const double halfContraction = drop.LateralContraction / 2.0;
    const double x = x0 + 0.2;
    if (output == LabelOutput::Window)
        return {PointLabel{text, {x, A + halfWidth + halfContraction}},
                PointLabel{text, {x, A - halfWidth - halfContraction}}};
    const double side = halfWidth + halfContraction;
    return {PointLabel{text, {x, A + side}}, PointLabel{text, {x, A - side}}};
}

// Window labels only. t is the height of "0.00", chainY the main chain's level below the floor,
// and the lambdas fix the output to Window for formatting and for the written-or-not test.
PartialList<HorizontalLabel> verticalLabels(const DesignState& s, const VerticalDropGeometry& g, double A,
                                            const TextMeasures& m, double hL, const FloorBlockValues& blocks)
{
    return PartialList<HorizontalLabel>::collect([&](std::vector<HorizontalLabel>& labels) {
        const double t = m.textHeight("0.00");
        const double chainY = g.Eb - 0.7;
        const double E0 = g.Ed;
        auto add = [&labels](std::string text, double x, double y) {
            labels.push_back({std::move(text), {x, y}});
        };
        auto written = [](VerticalDimension dimension, double v) {
            return dimensionValueText(v, verticalDimensionText(dimension), LabelOutput::Window);
        };
        auto drawn = [&s](VerticalDimension dimension) {
            return verticalDimensionWritten(dimension, s.transitions, s.profile, s.control, s.basin,
                                            LabelOutput::Window);
        };
        // A dimension value centred on its span by the width of its masked text.
        auto value = [&](std::string text, const std::string& measured, double middle, double y) {
            add(std::move(text), centredLabelX(middle, measured, m), y);
        };
        const std::string upstreamName = "Canal Aguas Arriba";
        add(upstreamName, g.InletStartX - m.textWidth(upstreamName) / 1150, g.Eb - 0.6);
        const SlopeLabel yc = dropCriticalDepthLabel(s.upstream, s.control, E0, 0, LabelOutput::Window);
        labels.push_back(hungCentred({yc.text, yc.point}, "0.000", m));
        // The inlet transition and control section are centred by the width of their value masked
        // to "0.00". The outlet transition is centred by its own text.
        if (drawn(VerticalDimension::InletTransition))
            value(written(VerticalDimension::InletTransition, g.Lti), maskText(g.Lti, "0.00"), -g.Lc - g.Lti / 2,
                  chainY);
        if (drawn(VerticalDimension::OutletTransition)) {
            const std::string outlet = written(VerticalDimension::OutletTransition, g.Lto);
            value(outlet, outlet, g.ExitRampTopX + g.Lto / 2, chainY);
        }
        if (drawn(VerticalDimension::ControlSection))
            value(written(VerticalDimension::ControlSection, g.Lc), maskText(g.Lc, "0.00"), -g.Lc / 2, chainY);
        // Y1 on the basin floor past the toe, Y2 centred on its point.
        const JumpDepthLabels depths = verticalJumpDepthLabels(s, g, 0, LabelOutput::Window);
        const PointLabel& toe = depths.toe;
        add(toe.text, toe.point.x + m.textWidth(toe.text) / 1500, toe.point.y + t / 1500);
        labels.push_back(hungCentred(depths.sequent, "0.000", m));
        // The basin dimension spans SL, wall to exit-ramp foot, and is centred at SL/2.
        if (drawn(VerticalDimension::Basin))
            value(written(VerticalDimension::Basin, g.SL), maskText(g.SL, "0.000"), g.SL / 2, chainY);
        const double half00 = m.textWidth("0.00") / 2000;
        if (drawn(VerticalDimension::BasinDepth))
            add("h=" + written(VerticalDimension::BasinDepth, s.basin.Depth), g.ExitRampTopX - half00,
                g.Eb + (g.Eo - g.Eb) / 2 + t / 2500);
        // H is the difference of two single-precision elevations, so it is rounded as the design
        // holds it.
        const float H = s.profile.DropStartElevation - s.basin.FloorElevation;
        if (drawn(VerticalDimension::DropHeight))
            add("H=" + written(VerticalDimension::DropHeight, H), -0.15 - m.textWidth("0.00") / 500,
                g.Eb + (E0 - g.Eb) / 2 + t / 2500);
        if (drawn(VerticalDimension::ExitRamp)) {
            // Ramp run = rise × slope: with Eo − Eb = 0.5 and Z2 = 2, the run is 1.0, centred at
            // SL + 0.5.
            const float ramp = single((g.Eo - g.Eb) * g.Z2);
            value(written(VerticalDimension::ExitRamp, ramp), maskText(ramp, "0.000"), g.SL + (g.Eo - g.Eb) * g.Z2 / 2,
                  chainY);
        }
        add("Canal Aguas Abajo", g.OutletEndX + 0.1, g.Eb - 0.6);

        const double planY = A + t / 2500;
        // The canals' top widths are rebuilt from bottom width, side slope and wall height. The
        // basin's includes the contraction on both sides.
        const float upstreamTop = storedTopWidth(s.upstream.BottomWidth, s.upstream.SideSlope, s.upstream.WallHeight);
        const float basinTop = single(s.basin.Width + 2.0 * s.verticalDrop.LateralContraction);
        const float downstreamTop =
            storedTopWidth(s.downstream.BottomWidth, s.downstream.SideSlope, s.downstream.WallHeight);
        for (const auto& [width, x] : {std::pair<double, double>{upstreamTop, g.InletStartX},
                                       {s.basin.Width, g.ControlStartX},
                                       {basinTop, g.ExitRampTopX},
                                       {downstreamTop, g.OutletEndX}})
            add(written(VerticalDimension::TopWidth, width), x - half00, planY);

        const double B = s.basin.Width;
        const double c = s.verticalDrop.LateralContraction;
        // The plan title sits 0.3 below the plan's lower edge, outside the contraction.
        labels.push_back({"PLANTA", {g.SL / 2 - m.textWidth("PLANTA") / 2000, A - B / 2 - 0.3 - c}, true});
        const std::string section = "SECCION LONGITUDINAL";
        labels.push_back({section, {g.SL / 2 - m.textWidth(section) / 2500, g.Eb - 0.9}, true});

        // Floor-block data, stacking upward from the upstream wall top.
        if (basinBlocksOf(Structure::VerticalDrop, s.basin.Type).floorBlocks) {
            const double x = g.ExitRampTopX + 0.15;
            const double y = E0 + s.upstream.WallHeight;
            add("Altura= " + rounded3Text(blocks.FloorBlockHeight) + "m", x, y);
            add("Ancho y espaciamiento= " + rounded3Text(blocks.FloorBlockWidth) + "m", x, y + hL);
            add("Nro de Bloques= " + numText(blocks.FloorBlockCount), x, y + 2 * hL);
            const float L = s.profile.SegmentLength1 + s.profile.SegmentLength2;
            const std::string distance = written(VerticalDimension::FloorBlocks, L);
            value(distance, distance, L / 2.0, g.Eb - 0.4);
        }
        // With the contraction, both side labels are centred at x = 0.2, raised hL/2, and B is
        // written at A + hL/2 in the gap the dimension lines leave about the axis. With pipes, the
        // three texts are dereferenced only here, where verticalSharedLabels has filled them.
        switch (s.verticalDrop.AerationMode) {
        case Aeration::LateralContraction: {
            const double x = 0.2 - half00;
            for (const PointLabel& side : lateralContractionLabels(s.basin, s.verticalDrop, 0, A, LabelOutput::Window))
                add(side.text, centredLabelX(side.point.x, "0.00", m), side.point.y + hL / 2);
            add(written(VerticalDimension::TopWidth, s.basin.Width), x, A + hL / 2);
            break;
        }
        case Aeration::VentilationPipes: {
            // Read upward from the basin floor, a line of the label font apart.
            const VerticalSharedLabels shared = verticalSharedLabels(s, g, 0, LabelOutput::Window);
            const WorldPoint at = shared.pipesPoint;
            for (int line = 0; line < 3; ++line)
                add((*shared.pipeLines)[line], at.x, at.y + (line + 1) * hL);
            break;
        }
        }
    });
}

} // namespace torlena::drops
