/*
 * Composes each label text from the design's state and, where both outputs share a label, its
 * world point too. Every rounded depth or velocity goes through rounded3Text with the caller's
 * precision. The composite labels pick their text, unit and point by LabelOutput and WindowStyle.
 * The ramp labels find their middle through rampMiddleX.
 */
#include "drawing/frame/label_texts.h"

#include "app/checked.h"

namespace torlena {

std::string stationCallOutText(double station)
{
    return "Est:" + maskText(station, "0+000.00");
}

std::string elevationCallOutText(double elevation)
{
    return "E:" + maskText(elevation, "0.000");
}

std::string fallingSlopeText(float slope)
{
    return "s=-" + floatText(slope);
}

std::string upstreamCanalSlopeText(float slope)
{
    return "Canal aguas arriba; " + fallingSlopeText(slope);
}

std::string rampSlopeText(float run)
{
    return "1:" + floatText(run);
}

std::string normalDepthText(double depth, TextPrecision precision)
{
    return "Yn= " + rounded3Text(depth, precision);
}

std::string criticalDepthText(double depth, TextPrecision precision)
{
    return "Yc= " + rounded3Text(depth, precision);
}

std::string dropStartDepthText(double depth, TextPrecision precision)
{
    return "Yo= " + rounded3Text(depth, precision);
}

std::string velocityText(double velocity, TextPrecision precision)
{
    return "V= " + rounded3Text(velocity, precision) + "m/s";
}

std::string toeDepthText(double depth, TextPrecision precision)
{
    return "Y1=" + rounded3Text(depth, precision);
}

std::string sequentDepthText(double depth, TextPrecision precision)
{
    return "Y2=" + rounded3Text(depth, precision);
}

std::string controlRiseText(double rise, TextPrecision precision)
{
    return "h=" + rounded3Text(rise, precision);
}

JumpDepthLabels jumpDepthLabels(const BasinState& basin, const JumpState& jump, double basinStartX,
                                LabelOutput output, WindowStyle window)
{
    const TextPrecision precision = precisionOf(output);
    // The unit is empty except for a window of drop style, so the export never writes it, even for
    // a drop.
    const std::string unit = output == LabelOutput::Window && window == WindowStyle::Drop ? "m" : "";
    const double floor = basin.FloorElevation;
    // Y1 sits on the floor at the basin start, and Y2 at half the basin length and half its own
    // depth: basinStartX 10, Length 6, floor 100 and Depth2 1.2 give (13, 100.6).
    return {{toeDepthText(jump.Depth1, precision) + unit, {basinStartX, floor}},
            {sequentDepthText(jump.Depth2, precision) + unit,
             {basinStartX + basin.Length / 2.0, floor + jump.Depth2 / 2.0}}};
}

namespace {

// The middle of a ramp from `fromX` by half of `run`, or halfway to its other end `toX`.
double rampMiddleX(double fromX, double run, double toX, LabelOutput output, RampMiddle windowMiddle)
{
    // The export ignores BetweenDrawnEnds and always uses half the run: fromX 10 and run 3 give
    // 11.5, while a window given toX 13 gives the same point up to rounding.
    if (output == LabelOutput::Window && windowMiddle == RampMiddle::BetweenDrawnEnds)
        return fromX + (toX - fromX) / 2;
    return fromX + run / 2;
}

} // namespace

SlopeLabel entryRampLabel(const ProfileState& profile, float basinFloorElevation, double rampTopX, double basinStartX,
                          LabelOutput output, RampMiddle windowMiddle)
{
    // This is computed before the label is built, so an entry-ramp slope of 0 fails before any
    // text is composed.
    const double fallingSlope = cdiv(1.0, profile.EntryRampSlope);
    const double floor = basinFloorElevation;
    const double fall = profile.RampTopElevation - floor;
    // The two formulas agree in exact arithmetic: floor 100 and top 102 give (100+102)/2 = 101 and
    // 100 + 2/2 = 101.
    const double middleY = output == LabelOutput::Window ? (floor + profile.RampTopElevation) / 2 : floor + fall / 2;
    // The run is the fall times the horizontal-per-vertical slope: a fall of 2 on 1:1.5 runs 3, so
    // the half-run middle lies 1.5 past rampTopX.
    return {rampSlopeText(profile.EntryRampSlope),
            {rampMiddleX(rampTopX, fall * profile.EntryRampSlope, basinStartX, output, windowMiddle), middleY},
            fallingSlope};
}

SlopeLabel exitRampLabel(const ProfileState& profile, float basinFloorElevation, double basinEndX,
                         double exitRampTopX, LabelOutput output, RampMiddle windowMiddle)
{
    const double floor = basinFloorElevation;
    const double rise = profile.OutletElevation - floor;
    const double middleX = rampMiddleX(basinEndX, rise * profile.ExitRampSlope, exitRampTopX, output, windowMiddle);
    // The exit ramp rises going downstream, so its falling slope is negative: a slope of 1:2 gives
    // -0.5.
    return {rampSlopeText(profile.ExitRampSlope), {middleX, floor + rise / 2}, -cdiv(1.0, profile.ExitRampSlope)};
}

std::string dropUpstreamFlowText(float discharge, const UpstreamCanalState& upstream)
{
    return "Q= " + rounded3Text(discharge) + "m³/s; V=" + rounded3Text(upstream.Velocity) + "m/s" +
           "; Yn=" + rounded3Text(upstream.NormalDepth) + "m";
}

std::string dropDownstreamFlowText(const DownstreamCanalState& downstream)
{
    return "Yn=" + rounded3Text(downstream.NormalDepth) + "m; V=" + rounded3Text(downstream.Velocity) + "m/s";
}

DownstreamCanalLabels downstreamCanalLabels(const DownstreamCanalState& downstream, float outletElevation,
                                            float outletLength, double exitRampTopX, LabelOutput output,
                                            WindowStyle window, double windowSlopeGap)
{
    const double Eo = outletElevation;
    const double Lo = outletLength;
    const double Sd = downstream.BedSlope;
    const double halfDepth = downstream.NormalDepth / 2.0;
    DownstreamCanalLabels l;
    // The export ignores window and windowSlopeGap and never sets velocity. With exitRampTopX 50,
    // Lo 4, Eo 99, Sd 0.001 and depth 0.8, the flow sits at (52, 99.398) and the slope at (55,
    // 98.895).
    if (output == LabelOutput::Export) {
        const TextPrecision precision = precisionOf(output);
        l.flow = {normalDepthText(downstream.NormalDepth, precision) + "; " +
                      velocityText(downstream.Velocity, precision),
                  {exitRampTopX + Lo / 2, Eo - Sd * Lo / 2 + halfDepth},
                  Sd};
        l.slope = {"Canal aguas abajo; " + fallingSlopeText(downstream.BedSlope),
                   {exitRampTopX + Lo + 1, Eo - (Lo + 1) * Sd - 0.1},
                   Sd};
        return l;
    }
    // The window labels here always write Double precision. The chute's window splits depth and
    // velocity, and the velocity sits 0.6 m further on, lowered by the bed's fall over that run.
    switch (window) {
    case WindowStyle::Chute:
        l.flow = {normalDepthText(downstream.NormalDepth, TextPrecision::Double), {exitRampTopX, Eo + halfDepth}, Sd};
        l.velocity = SlopeLabel{velocityText(downstream.Velocity, TextPrecision::Double),
                                {exitRampTopX + 0.6, Eo + halfDepth - 0.6 * Sd},
                                Sd};
        break;
    case WindowStyle::Drop:
        l.flow = {dropDownstreamFlowText(downstream), {exitRampTopX, Eo + halfDepth}, Sd};
        break;
    }
    // Both window styles share this label: a gap of 2 with Lo 4 puts it 6 m past the ramp top and
    // 6·Sd below Eo.
    l.slope = {fallingSlopeText(downstream.BedSlope),
               {exitRampTopX + Lo + windowSlopeGap, Eo - (Lo + windowSlopeGap) * Sd},
               Sd};
    return l;
}

std::string controlDepthText(float upstreamFroude, double depth, TextPrecision precision)
{
    // A NaN Froude number fails both comparisons and, like exactly 1, yields the empty text.
    if (upstreamFroude > 1)
        return normalDepthText(depth, precision);
    if (upstreamFroude < 1)
        return criticalDepthText(depth, precision);
    return {};
}

std::string upstreamFlowText(float discharge, const UpstreamCanalState& upstream, TextPrecision precision)
{
    return "Q= " + rounded3Text(discharge, precision) + "m³/s; " + normalDepthText(upstream.NormalDepth, precision) +
           "; " + velocityText(upstream.Velocity, precision);
}

std::string curveRadiusText(const std::string& radius)
{
    return "R= " + radius;
}

std::string lateralContractionText(float contraction)
{
    return "Contracción lateral= " + maskText(contraction, "0.00");
}

std::array<std::string, 3> ventilationPipeTexts(const VerticalDropState& drop)
{
    // The diameter is inserted as its stored text, while the count is formatted through floatText.
    return {"Diámetro tubería= " + drop.VentPipeDiameterText + " pulg.", "Nro de Tubos= " + floatText(drop.VentPipeCount),
            "AGUJEROS DE VENTILACION:"};
}

} // namespace torlena
