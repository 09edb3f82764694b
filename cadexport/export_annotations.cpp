/*
 * Places the texts that the chute and drop exports share, each routine working out one text's
 * start point and rotation from its label and the design, then handing it to context.placeText,
 * which puts it on the TEXT layer at the context's text height. Offsets are built from ht, the
 * annotation height, and from text widths in measure units turned into metres by a divisor (3000
 * here). The call-out pair can be placed whole or as its two halves.
 */
#include "cadexport/export_annotations.h"

#include "app/checked.h"

#include <cmath>

namespace torlena {

namespace {

// Offsets use this constant, not context.textHeight, so a context given another height keeps the
// same spacing.
constexpr double ht = AnnotationTextHeight;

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
    // Starts w/3000 left of the point, baseline ht/2 below it: with ht 0.075 that is 0.0375 under.
    context.placeText(label.text, label.point.x - exportTextWidth(context, label.text, 3000), label.point.y - ht / 2);
}

void placeAlongBed(const ExportContext& context, const SlopeLabel& label, double drop)
{
    // A falling slope of 0.5 gives a rotation of about −0.4636 rad, so the text lies along the
    // bed.
    context.placeText(label.text, label.point.x, label.point.y - drop, -std::atan(label.fallingSlope));
}

void placeCanalTexts(const ExportContext& context, const SlopeLabel& flow, const SlopeLabel& slope)
{
    placeAlongBed(context, flow, ht / 2);
    placeAlongBed(context, slope, ht);
}

void placeJumpDepthTexts(const ExportContext& context, const JumpDepthLabels& depths)
{
    // Y1 names the toe on the floor and stands halfway up its depth.
    const PointLabel& toe = depths.toe;
    // Y1 stands half the first depth above the toe, less half a text: Depth1 0.4 puts its baseline
    // 0.2 − 0.0375 = 0.1625 up.
    context.placeText(toe.text, toe.point.x, toe.point.y + context.state().jump.Depth1 / 2.0 - ht / 2);
    placeCentred(context, depths.sequent);
}

void placeControlSectionName(const ExportContext& context, double x, double floorY)
{
    context.placeText(kControlSectionName, x - exportTextWidth(context, kControlSectionName, 3000),
                      floorY - 0.15 - ht / 2);
}

void placeCriticalDepthText(const ExportContext& context, const SlopeLabel& criticalDepth)
{
    // At Froude 1 or more nothing is placed.
    if (context.state().upstream.Froude < 1)
        placeAlongBed(context, criticalDepth, ht / 2);
}

void placeEntryRampText(const ExportContext& context, const SlopeLabel& ramp)
{
    const double angle = std::atan(ramp.fallingSlope);
    // The clearance is perpendicular to the ramp; dividing by the cosine makes it vertical: slope
    // 1 gives (0.15 + 0.075)/0.7071 ≈ 0.318.
    context.placeText(ramp.text, ramp.point.x, ramp.point.y - cdiv(0.15 + ht, std::cos(angle)), -angle);
}

void placeExitRampText(const ExportContext& context, const SlopeLabel& ramp, ExitRampTextSide side)
{
    const double angle = std::atan(-ramp.fallingSlope);
    // A level ramp (slope 0) makes the sine 0, so the checked division cannot be done and the
    // routine fails.
    const double offset = cdiv(0.15, std::sin(angle));
    context.placeText(ramp.text, ramp.point.x, ramp.point.y + (side == ExitRampTextSide::Above ? offset : -offset),
                      angle);
}

} // namespace torlena
