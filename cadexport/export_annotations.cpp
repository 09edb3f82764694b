#include "cadexport/export_annotations.h"

#include "app/checked.h"

#include <cmath>

namespace torlena {

namespace {

constexpr double ht = AnnotationTextHeight;

// The rotation of a text laid along a bed falling at `slope` (m/m).
double alongBed(float slope)
{
    return -std::atan(static_cast<double>(slope));
}

} // namespace

double exportTextWidth(const ExportContext& context, const std::string& text, double divisor)
{
    return context.measures.textWidth(text) / divisor;
}

void placeCallOut(const ExportContext& context, const CallOutLabels& callOut)
{
    placeCallOutStation(context, callOut);
    placeCallOutElevation(context, callOut);
}

void placeCallOutStation(const ExportContext& context, const CallOutLabels& callOut)
{
    context.placeText(callOut.station, callOut.point.x, callOut.point.y + 0.2, kQuarterTurn);
}

void placeCallOutElevation(const ExportContext& context, const CallOutLabels& callOut)
{
    context.placeText(callOut.elevation, callOut.point.x + 1.5 * ht, callOut.point.y + 0.2, kQuarterTurn);
}

void placeCentred(const ExportContext& context, const PointLabel& label)
{
    context.placeText(label.text, label.point.x - exportTextWidth(context, label.text, 3000), label.point.y - ht / 2);
}

void placeAlongBed(const ExportContext& context, const SlopeLabel& label, double drop)
{
    context.placeText(label.text, label.point.x, label.point.y - drop, -std::atan(label.fallingSlope));
}

void placeUpstreamCanalTexts(const ExportContext& context, double x, double bedY, double placingDepth,
                             UpstreamSlopeTextStart slopeTextStart)
{
    const DesignState& s = context.state();
    const double rotation = alongBed(s.upstream.BedSlope);
    context.placeText(upstreamFlowText(s.Discharge, s.upstream, kExportPrecision), x, bedY + placingDepth / 2 - ht / 2,
                      rotation);
    const std::string slope = upstreamCanalSlopeText(s.upstream.BedSlope);
    const double start =
        slopeTextStart == UpstreamSlopeTextStart::WidthBefore ? x - exportTextWidth(context, slope, 3000) : x;
    context.placeText(slope, start, bedY - 0.1 - ht, rotation);
}

void placeDownstreamCanalTexts(const ExportContext& context, double outletStartX)
{
    const DesignState& s = context.state();
    const double rotation = alongBed(s.downstream.BedSlope);
    const double Lo = s.transitions.OutletLength;
    const double Eo = s.profile.OutletElevation;
    const double Sd = s.downstream.BedSlope;
    context.placeText(normalDepthText(s.downstream.NormalDepth, kExportPrecision) + "; " +
                          velocityText(s.downstream.Velocity, kExportPrecision),
                      outletStartX + Lo / 2, Eo - Sd * Lo / 2 + s.downstream.NormalDepth / 2.0 - ht / 2, rotation);
    context.placeText("Canal aguas abajo; " + fallingSlopeText(s.downstream.BedSlope), outletStartX + Lo + 1,
                      Eo - (Lo + 1) * Sd - 0.1 - ht, rotation);
}

void placeJumpDepthTexts(const ExportContext& context, const JumpDepthLabels& depths)
{
    // Y1 names the toe on the floor and stands halfway up its depth.
    const PointLabel& toe = depths.toe;
    context.placeText(toe.text, toe.point.x, toe.point.y + context.state().jump.Depth1 / 2.0 - ht / 2);
    placeCentred(context, depths.sequent);
}

void placeControlSectionName(const ExportContext& context, double x, double floorY)
{
    context.placeText(kControlSectionName, x - exportTextWidth(context, kControlSectionName, 3000),
                      floorY - 0.15 - ht / 2);
}

void placeCriticalDepthText(const ExportContext& context)
{
    const DesignState& s = context.state();
    if (!(s.upstream.Froude < 1))
        return;
    context.placeText(criticalDepthText(s.control.DropStartDepth, kExportPrecision),
                      static_cast<double>(s.profile.StartStation) - s.control.Length / 2.0,
                      static_cast<double>(s.profile.DropStartElevation) + s.control.DropStartDepth / 2.0 - ht / 2,
                      alongBed(s.upstream.BedSlope));
}

void placeEntryRampText(const ExportContext& context, double rampTopX)
{
    const DesignState& s = context.state();
    const double Eb = s.basin.FloorElevation;
    const double drop = s.profile.RampTopElevation - Eb;
    const double angle = std::atan(cdiv(1, s.profile.EntryRampSlope));
    context.placeText(rampSlopeText(s.profile.EntryRampSlope), rampTopX + drop * s.profile.EntryRampSlope / 2,
                      Eb + drop / 2 - cdiv(0.15 + ht, std::cos(angle)), -angle);
}

void placeExitRampText(const ExportContext& context, const SlopeLabel& ramp, ExitRampTextSide side)
{
    const double angle = std::atan(-ramp.fallingSlope);
    const double offset = cdiv(0.15, std::sin(angle));
    context.placeText(ramp.text, ramp.point.x, ramp.point.y + (side == ExitRampTextSide::Above ? offset : -offset),
                      angle);
}

} // namespace torlena
