/*
 * Produces the chute's dimension-line geometry as segment lists. For the section it builds the
 * chains, the vertical depth dimensions, the equation's underline and leader, and the plan
 * top-width arrowheads; for the plan it builds the chain from P.C. downstream. All positions come
 * from chuteBreakPoints and the design state. Both builders run inside PartialList::collect, so a
 * failure part way ends the list with the segments added before it. Two lookups decide, for each
 * ChuteDimension, how the value is formatted and whether the window or the export writes it.
 */
#include "drawing/chute/chute_dimensions.h"

#include "app/checked.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_trajectory_equation.h"
#include "drawing/frame/dimension_lines.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <initializer_list>

namespace torlena {

namespace {

using Lines = std::vector<WorldSegment>;

// Two arrowheads pointing apart at one point: the end of one chain dimension and the start of the
// next.
void pair(Lines& lines, double x, double y)
{
    appendArrowhead(lines, {x, y}, ArrowDirection::Left);
    appendArrowhead(lines, {x, y}, ArrowDirection::Right);
}

} // namespace

DimensionText chuteDimensionText(ChuteDimension dimension)
{
    // Only the inlet transition gets three decimals, and depths and widths get two; every other
    // length falls through to Rounded.
    switch (dimension) {
    case ChuteDimension::InletTransition:
        return DimensionText::ThreeDecimals;
    case ChuteDimension::Reach:
    case ChuteDimension::TrajectoryCurve:
    case ChuteDimension::EntryRamp:
    case ChuteDimension::Basin:
    case ChuteDimension::ExitRamp:
    case ChuteDimension::OutletTransition:
        break;
    case ChuteDimension::BasinDepth:
    case ChuteDimension::UpstreamTopWidth:
    case ChuteDimension::TopWidth:
        return DimensionText::TwoDecimals;
    }
    return DimensionText::Rounded;
}

bool chuteDimensionWritten(ChuteDimension dimension, const TransitionState& transitions, const ProfileState& profile,
                           const BasinState& basin, LabelOutput output)
{
    const bool window = output == LabelOutput::Window;
    // The switch covers every enumerator, and those that break fall through to the unconditional
    // true below.
    switch (dimension) {
    case ChuteDimension::InletTransition:
        return transitions.InletLength != 0;
    case ChuteDimension::Reach:
        return window;
    case ChuteDimension::TrajectoryCurve:
    case ChuteDimension::EntryRamp:
    case ChuteDimension::Basin:
    case ChuteDimension::TopWidth:
        break;
    case ChuteDimension::ExitRamp:
        return exitRampDimensioned(profile, basin);
    case ChuteDimension::OutletTransition:
        return transitions.OutletLength != 0;
    case ChuteDimension::BasinDepth:
        return window || basin.Depth != 0;
    case ChuteDimension::UpstreamTopWidth:
        return window || transitions.InletLength != 0;
    }
    return true;
}

PartialList<WorldSegment> chuteSectionDimensions(const DesignState& s, double A, const TextMeasures& m)
{
    return PartialList<WorldSegment>::collect([&](Lines& lines) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        const ChainLevels levels;
        const double gap = dimensionGapHalfHeight(m);
        const double CSE = s.chute.StartElevation;
        const double BFE = s.basin.FloorElevation;
        const double DSE = s.profile.DropStartElevation;
        const double OE = s.profile.OutletElevation;
        const double rise = s.control.Rise;
        const double PC = bp.TrajectoryStartX();
        const double XR = bp.ExitRampEndX();
        const double XO = bp.OutletEndX();

        // Inlet chain under the control section's level.
        const double XI = bp.InletStartX();
        lines.push_back(extensionLine(XI, CSE, levels));
        lines.push_back(extensionLine(0, CSE, levels));
        // Inlet chain: extension lines at XI and at the chute start, the dimension line between
        // them, and outward arrowheads at its ends.
        lines.push_back(dimensionLine(0, XI, CSE, levels));
        appendArrowhead(lines, {XI, CSE - levels.line}, ArrowDirection::Left);
        appendArrowhead(lines, {0, CSE - levels.line}, ArrowDirection::Right);

        // Structure chain under the basin floor; the reach boundaries get pairs but no
        // extension line.
        const double chainY = BFE - levels.line;
        for (double x : {0.0, PC, bp.TangentPointX(), bp.BasinStartX(), bp.BasinEndX(), XR})
            lines.push_back(extensionLine(x, BFE, levels));
        lines.push_back(levelTick(BFE, XR - 0.15, XR + 0.05));
        lines.push_back(extensionLine(XO, BFE, levels));
        // One dimension line spans the whole chain from 0 to XO; the inner boundaries are marked
        // only by arrowhead pairs.
        lines.push_back(dimensionLine(XO, 0, BFE, levels));
        appendArrowhead(lines, {0, chainY}, ArrowDirection::Left);
        // Pairs at the reach boundaries: one reach gets only P.C.; two use the stored segment
        // lengths, summed in double for the second; three use the break points and P.C.
        switch (s.chute.ReachCount) {
        case 1:
            pair(lines, PC, chainY);
            break;
        case 2:
            pair(lines, s.profile.SegmentLength1, chainY);
            pair(lines, double(s.profile.SegmentLength1) + s.profile.SegmentLength2, chainY);
            break;
        case 3:
            pair(lines, bp.Reach2StartX(), chainY);
            pair(lines, bp.Reach3StartX(), chainY);
            pair(lines, PC, chainY);
            break;
        default:
            break;
        }
        for (double x : {bp.TangentPointX(), bp.BasinStartX(), bp.BasinEndX(), XR})
            pair(lines, x, chainY);
        appendArrowhead(lines, {XO, chainY}, ArrowDirection::Right);

        // Downstream normal depth over the basin depth at the top of the exit ramp; the
        // basin depth's gap is centred with basin.Depth.
        const double yd = s.downstream.NormalDepth;
        // Each vertical dimension is drawn as two pieces, leaving a gap sized by
        // dimensionGapHalfHeight around the given middle. OE gets arrowheads both ways because it
        // ends the upper dimension and starts the lower one.
        lines.push_back(upperDimensionPiece(XR, OE + yd, OE + yd / 2, gap));
        lines.push_back(lowerDimensionPiece(XR, OE, OE + yd / 2, gap));
        appendArrowhead(lines, {XR, OE + yd}, ArrowDirection::Up);
        appendArrowhead(lines, {XR, OE}, ArrowDirection::Up);
        appendArrowhead(lines, {XR, OE}, ArrowDirection::Down);
        appendArrowhead(lines, {XR, BFE}, ArrowDirection::Down);
        const double hb = s.basin.Depth;
        // The basin-depth pieces take their middles hb/2 down from OE and hb/2 up from BFE.
        lines.push_back(upperDimensionPiece(XR, OE, OE - hb / 2, gap));
        lines.push_back(lowerDimensionPiece(XR, BFE, BFE + hb / 2, gap));

        // Sequent depth in the middle of the basin.
        const double xm = bp.BasinStartX() + s.basin.Length / 2.0;
        const double y2 = s.jump.Depth2;
        appendArrowhead(lines, {xm, BFE + y2}, ArrowDirection::Up);
        appendArrowhead(lines, {xm, BFE}, ArrowDirection::Down);
        lines.push_back(upperDimensionPiece(xm, BFE + y2, BFE + y2 / 2, gap));
        lines.push_back(lowerDimensionPiece(xm, BFE, BFE + y2 / 2, gap));

        // Depth at P.C.: its arrowheads only, the flow text stands beside it.
        appendArrowhead(lines, {PC, DSE + s.control.DropStartDepth}, ArrowDirection::Up);
        appendArrowhead(lines, {PC, DSE}, ArrowDirection::Down);

        // Control depth at the downstream edge of the control-section crest.
        const double xc = -2 * rise;
        const double crest = CSE + rise;
        const double yc = s.control.Depth;
        appendArrowhead(lines, {xc, crest + yc}, ArrowDirection::Up);
        appendArrowhead(lines, {xc, crest}, ArrowDirection::Down);
        lines.push_back(upperDimensionPiece(xc, crest + yc, crest + yc / 2, gap));
        lines.push_back(lowerDimensionPiece(xc, crest, crest + yc / 2, gap));

        // Underline of the trajectory equation and its leader to the trajectory.
        const double Lc = s.profile.CurveHorizontalLength;
        const TrajectoryEquationLabel equation = trajectoryEquationLabel(s.profile, s.basin.FloorElevation, PC, m);
        const double wE = m.textWidth(equation.label.text);
        // The underline lies textHeight/1000 below the equation's point, starts at the label's
        // anchor, and is its text width / 1250 long.
        const double yL = equation.point.y - m.textHeight("0.00") / 1000;
        const double xL = equation.label.anchor.x;
        const WorldPoint underlineEnd{xL + wE / 1250, yL};
        lines.push_back({{xL, yL}, underlineEnd});
        // Leader target: the trajectory at mid-curve, computed from the profile's coefficients;
        // with Lc = 8, u = 4 and the point is DSE + 4B + 16A.
        const double xP = PC + Lc / 2;
        const double u = xP - PC;
        const WorldPoint target = worldPoint(xP, DSE + s.profile.TrajectoryCoefB * u + s.profile.TrajectoryCoefA * u * u);
        lines.push_back({underlineEnd, target});
        // The arrowhead's direction takes the run Lc/6, not the leader's own.
        const double theta = std::atan(cdiv(target.y - yL, Lc / 6)) * 180 / 3.1415;
        appendAimedArrowhead(lines, target, theta);

        // Outward arrowheads of the plan's top widths.
        const double chuteTop = sectionTopWidth(s.chute.BottomWidth, s.chute.SideSlope, s.chute.WallHeight);
        const std::pair<double, double> widths[] = {
            {XI, sectionTopWidth(s.upstream.BottomWidth, s.upstream.SideSlope, s.upstream.WallHeight)},
            {0.0, chuteTop},
            {PC, chuteTop},
            {bp.BasinStartX(), s.basin.TopWidth},
            {XR, s.basin.TopWidth},
            {XO, sectionTopWidth(s.downstream.BottomWidth, s.downstream.SideSlope, s.downstream.WallHeight)},
        };
        for (const auto& [x, W] : widths) {
            appendArrowhead(lines, {x, A + W / 2}, ArrowDirection::Up);
            appendArrowhead(lines, {x, A - W / 2}, ArrowDirection::Down);
        }
    });
}

PartialList<WorldSegment> chutePlanDimensions(const DesignState& s, double A, float planMaxWidth)
{
    // Same chain pattern as the section's, hung from the plan band's lower edge: six extension
    // lines, one dimension line from P.C. to XO, four arrowhead pairs, and an outward arrowhead at
    // each end.
    return PartialList<WorldSegment>::collect([&](Lines& lines) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        const ChainLevels levels;
        const double planLow = A - planMaxWidth / 2.0;
        const double chainY = planLow - levels.line;
        const double PC = bp.TrajectoryStartX();
        const double XO = bp.OutletEndX();
        for (double x : {PC, bp.TangentPointX(), bp.BasinStartX(), bp.BasinEndX(), bp.ExitRampEndX(), XO})
            lines.push_back(extensionLine(x, planLow, levels));
        lines.push_back(dimensionLine(XO, PC, planLow, levels));
        appendArrowhead(lines, {PC, chainY}, ArrowDirection::Left);
        for (double x : {bp.TangentPointX(), bp.BasinStartX(), bp.BasinEndX(), bp.ExitRampEndX()})
            pair(lines, x, chainY);
        appendArrowhead(lines, {XO, chainY}, ArrowDirection::Right);
    });
}

} // namespace torlena
