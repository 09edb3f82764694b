/*
 * Composes the inclined drop's labels and break points from its geometry. inclinedSharedLabels
 * builds the call-outs, jump depths, radius and canal labels once for either output, so the window
 * and export agree. inclinedLabels then adds the window's own texts through PartialList::collect,
 * asking the dimension functions whether each value is written and how, the same rule the export
 * follows.
 */
#include "drawing/drops/inclined_drop_labels.h"

#include "app/checked.h"
#include "drawing/drops/drop_canal_texts.h"
#include "drawing/drops/inclined_drop_dimensions.h"
#include "drawing/frame/label_texts.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/hydraulics.h"

#include <string>
#include <tuple>

namespace torlena::drops {

std::vector<WorldPoint> inclinedBreakPoints(const InclinedDropGeometry& g)
{
    // The last elevation drops by the downstream slope over the outlet length: Eo = 100, Sd =
    // 0.002 and Lto = 5 give 99.99.
    return {{0, g.E0},
            {g.CrestEndX, g.Er},
            {g.BasinStartX, g.Eb},
            {g.BasinEndX, g.Eb},
            {g.ExitRampTopX, g.Eo},
            {g.OutletEndX, g.Eo - g.Sd * g.Lto}};
}

InclinedSharedLabels inclinedSharedLabels(const DesignState& s, const InclinedDropGeometry& g, double x0,
                                          LabelOutput output)
{
    const bool window = output == LabelOutput::Window;
    // The stations as the export shows them, summed in single precision.
    const float sPT = s.profile.StartStation + s.profile.CurveHorizontalLength;
    // The basin stations are chained from the float crest-end station, so the export's call-outs
    // carry the same single-precision rounding as its other stations.
    const BasinStations<float> sBasin = basinStations(s, sPT);
    // A call-out names the point at x0 + x and writes the elevation passed in, not y, which only
    // places it.
    auto callOut = [&](double x, float singleStation, double elevation, double y) {
        const double station = window ? s.profile.StartStation + x : singleStation;
        return CallOutLabels{stationCallOutText(station), elevationCallOutText(elevation), {x0 + x, y}};
    };
    const double Eb = g.Eb;
    InclinedSharedLabels l;
    l.crestCallOut = callOut(0, s.profile.StartStation, s.profile.DropStartElevation, g.E0);
    l.crestEndCallOut = callOut(g.CrestEndX, sPT, s.profile.RampTopElevation, g.Er);
    l.basinStartCallOut = callOut(g.BasinStartX, sBasin.basinStart, s.basin.FloorElevation, Eb);
    l.exitRampTopCallOut = callOut(g.ExitRampTopX, sBasin.exitRampTop, s.profile.OutletElevation, Eb + s.basin.Depth);
    // Jump depths are anchored at the basin start.
    l.jumpDepths = jumpDepthLabels(s.basin, s.jump, x0 + g.BasinStartX, output, WindowStyle::Drop);
    const WorldPoint centre = g.CrestCentre();
    l.crestRadius = {curveRadiusText(window ? rounded3Text(s.profile.CurveRadius) : floatText(s.profile.CurveRadius)),
                     {x0 + centre.x, centre.y}};
    if (s.profile.ExitRampSlope != 0 && s.basin.Depth != 0)
        l.exitRamp = exitRampLabel(s.profile, s.basin.FloorElevation, x0 + g.BasinEndX, x0 + g.ExitRampTopX, output,
                                   RampMiddle::HalfRun);
    l.downstream = downstreamCanalLabels(s.downstream, s.profile.OutletElevation, s.transitions.OutletLength,
                                         x0 + g.ExitRampTopX, output, WindowStyle::Drop, 0.1);
    return l;
}

SlopeLabel inclinedEntryRampLabel(const ProfileState& profile, const BasinState& basin, const InclinedDropGeometry& g,
                                  double x0, LabelOutput output)
{
    // The ramp spans from the end of the crest curve to the basin start, both shifted by x0.
    return entryRampLabel(profile, basin.FloorElevation, x0 + g.CrestEndX, x0 + g.BasinStartX, output,
                          RampMiddle::HalfRun);
}

PartialList<HorizontalLabel> inclinedLabels(const DesignState& s, const InclinedDropGeometry& g, double A,
                                            const TextMeasures& m)
{
    return PartialList<HorizontalLabel>::collect([&](std::vector<HorizontalLabel>& labels) {
        const double t = m.textHeight("0.00");
        // The window's shared labels, with the crest at 0, give the jump depths placed below.
        const JumpDepthLabels depths = inclinedSharedLabels(s, g, 0, LabelOutput::Window).jumpDepths;
        const double chainY = g.Eb - 0.4;
        auto add = [&labels](std::string text, double x, double y) {
            labels.push_back({std::move(text), {x, y}});
        };
        auto written = [](InclinedDimension dimension, double v) {
            return dimensionValueText(v, inclinedDimensionText(dimension), LabelOutput::Window);
        };
        auto drawn = [&s](InclinedDimension dimension) {
            return inclinedDimensionWritten(dimension, s.transitions, s.profile, s.control, s.basin,
                                            LabelOutput::Window);
        };
        // A dimension value centred on its span by the width of its masked text.
        auto value = [&](InclinedDimension dimension, double v, const std::string& masked, double middle) {
            if (drawn(dimension))
                add(written(dimension, v), centredLabelX(middle, masked, m), chainY);
        };
        const std::string upstreamName = "Canal Aguas Arriba";
        add(upstreamName, g.InletStartX - m.textWidth(upstreamName) / 1150, g.Eb - 0.3);
        // The critical depth is labelled only for subcritical upstream flow.
        if (s.upstream.Froude < 1) {
            const SlopeLabel yc = dropCriticalDepthLabel(s.upstream, s.control, g.E0, 0, LabelOutput::Window);
            labels.push_back(hungCentred({yc.text, yc.point}, "0.000", m));
        }
        if (drawn(InclinedDimension::Rise)) {
            const double toe = g.SillToeX();
            // At the toe the canal bed lies `rise` below the control floor line, so floor minus
            // rise/2 puts the value halfway up the sill face.
            add(written(InclinedDimension::Rise, g.rise), toe - m.textWidth("0.00") / 2000,
                g.ControlFloorY(toe) - g.rise / 2 + t / 2500);
        }
        // The inlet's middle lies half its length upstream of the control start: Lc = 2 and Lti =
        // 4 give −4.
        value(InclinedDimension::InletTransition, g.Lti, maskText(g.Lti, "0.00"), -g.Lc - g.Lti / 2);
        value(InclinedDimension::ControlSection, g.Lc, maskText(g.Lc, "0.00"), -g.Lc / 2);
        value(InclinedDimension::CrestCurve, g.L0, maskText(g.L0, "0.000"), g.L0 / 2);
        // Y1 on the basin floor.
        add(depths.toe.text, depths.toe.point.x, depths.toe.point.y + t / 1500);
        labels.push_back(hungCentred(depths.sequent, "0.000", m));
        // The entry ramp's run is its drop times Z1, narrowed to float before it is written and
        // masked: a drop of 1.2 at Z1 = 2 gives 2.4, centred 1.2 past the crest end.
        const float entryRamp = single((g.Er - g.Eb) * g.Z1);
        value(InclinedDimension::EntryRamp, entryRamp, maskText(entryRamp, "0.000"), g.L0 + (g.Er - g.Eb) * g.Z1 / 2);
        value(InclinedDimension::Basin, g.LB, maskText(g.LB, "0.000"), g.BasinStartX + g.LB / 2);
        // The depth stands at the exit ramp top, halfway between floor and outlet elevation.
        if (drawn(InclinedDimension::BasinDepth))
            add("h=" + written(InclinedDimension::BasinDepth, s.basin.Depth),
                g.ExitRampTopX - m.textWidth("0.00") / 2000, g.Eb + (g.Eo - g.Eb) / 2 + t / 2500);
        if (drawn(InclinedDimension::ExitRamp)) {
            const float exitRamp = single((g.Eo - g.Eb) * g.Z2);
            value(InclinedDimension::ExitRamp, exitRamp, maskText(exitRamp, "0.000"),
                  g.BasinEndX + (g.Eo - g.Eb) * g.Z2 / 2);
        }
        if (drawn(InclinedDimension::OutletTransition)) {
            // Unlike the other chain values, the outlet transition is centred by its own written
            // text.
            const std::string outlet = written(InclinedDimension::OutletTransition, g.Lto);
            add(outlet, centredLabelX(g.ExitRampTopX + g.Lto / 2, outlet, m), chainY);
        }
        add("Proyección de canal", g.BasinStartX + g.LB / 3, g.Eb + s.basin.WallHeight + 0.15);
        add("Canal Aguas Abajo", g.OutletEndX + 0.1, g.Eb - 0.3);

        const double planY = A + t / 2500;
        const double half00 = m.textWidth("0.00") / 2000;
        const float upstreamTop = storedTopWidth(s.upstream.BottomWidth, s.upstream.SideSlope, s.upstream.WallHeight);
        const float controlTop = storedTopWidth(s.control.Width, s.basin.SideSlope, s.upstream.WallHeight);
        const float downstreamTop =
            storedTopWidth(s.downstream.BottomWidth, s.downstream.SideSlope, s.downstream.WallHeight);
        const InclinedDimension upstreamWidth = InclinedDimension::UpstreamTopWidth;
        const InclinedDimension width = InclinedDimension::TopWidth;
        // Only the first station uses UpstreamTopWidth; the basin width appears twice, at its
        // start and at the exit ramp top. Each value sits left of its station by half the width of
        // "0.00".
        const std::tuple<InclinedDimension, double, double> widths[] = {
            {upstreamWidth, upstreamTop, g.InletStartX},
            {width, controlTop, g.ControlStartX},
            {width, s.basin.TopWidth, g.BasinStartX},
            {width, s.basin.TopWidth, g.ExitRampTopX},
            {width, downstreamTop, g.OutletEndX},
        };
        for (const auto& [dimension, value, x] : widths)
            if (drawn(dimension))
                add(written(dimension, value), x - half00, planY);

        // Both titles are centred on the basin's middle; the plan title goes 0.3 below the plan's
        // basin edge.
        const double basinMiddle = g.BasinStartX + g.LB / 2;
        labels.push_back({"PLANTA", {basinMiddle - m.textWidth("PLANTA") / 2500, A - s.basin.TopWidth / 2.0 - 0.3}, true});
        const std::string section = "SECCION LONGITUDINAL";
        labels.push_back({section, {basinMiddle - m.textWidth(section) / 2500, g.Eb - 0.6}, true});
    });
}

} // namespace torlena::drops
