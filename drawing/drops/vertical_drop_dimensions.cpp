/*
 * Builds the vertical drop's dimensioning for the longitudinal section and the plan: which
 * dimensions are written, in which number format, and the segments of their extension lines,
 * dimension pieces and arrowheads. verticalDimensionText and verticalDimensionWritten are
 * per-dimension switches that the labels file also calls, so a value and its line stay in step.
 * verticalDimensionLines collects every segment through one lambda into a PartialList, in world
 * coordinates taken from VerticalDropGeometry. There A is the plan axis elevation and hL a label
 * line height.
 */
#include "drawing/drops/vertical_drop_annotations.h"

#include "basins/basin_type.h"
#include "drawing/frame/dimension_lines.h"

namespace torlena::drops {

namespace {

using Lines = std::vector<WorldSegment>;

// The main chain hangs lower than the inclined drop's; the floor-block chain takes the
// inclined drop's levels.
constexpr ChainLevels kMainChain{0.5, 0.8, 0.7};
// The labels file writes the main chain's values at Eb − 0.7 and the floor-block distance at Eb −
// 0.4, so a level changed here has to change there too.
constexpr ChainLevels kFloorBlockChain{0.25, 0.5, 0.4};

// The gap half-height comes from the text measures, so the upper and lower pieces of one dimension
// stop short of its middle by an amount that scales with the label font.
void upperPiece(Lines& lines, double x, double upper, double middle, const TextMeasures& m)
{
    lines.push_back(upperDimensionPiece(x, upper, middle, dimensionGapHalfHeight(m)));
}

void lowerPiece(Lines& lines, double x, double lower, double middle, const TextMeasures& m)
{
    lines.push_back(lowerDimensionPiece(x, lower, middle, dimensionGapHalfHeight(m)));
}

// Outward tips at the two edges of a plan width centred on the axis: with A = 10 and width 2, the
// tips are at 11 (Up) and 9 (Down).
void widthArrows(Lines& lines, double x, double width, double A)
{
    appendArrowhead(lines, {x, A + width / 2}, ArrowDirection::Up);
    appendArrowhead(lines, {x, A - width / 2}, ArrowDirection::Down);
}

} // namespace

// The four length dimensions fall through to Rounded; the outlet transition and floor-block
// distance get three decimals, and the depths, drop height and top widths get two.
DimensionText verticalDimensionText(VerticalDimension dimension)
{
    switch (dimension) {
    case VerticalDimension::InletTransition:
    case VerticalDimension::ControlSection:
    case VerticalDimension::Basin:
    case VerticalDimension::ExitRamp:
        break;
    case VerticalDimension::OutletTransition:
    case VerticalDimension::FloorBlocks:
        return DimensionText::ThreeDecimals;
    case VerticalDimension::BasinDepth:
    case VerticalDimension::DropHeight:
    case VerticalDimension::TopWidth:
        return DimensionText::TwoDecimals;
    }
    return DimensionText::Rounded;
}

// The window always writes the control-section length and basin depth, even when zero; other
// outputs drop them at zero. Basin, drop height and top width are always written, the exit ramp
// defers to exitRampDimensioned, and the floor-block distance appears only when the basin type has
// floor blocks.
bool verticalDimensionWritten(VerticalDimension dimension, const TransitionState& transitions,
                              const ProfileState& profile, const ControlSectionState& control,
                              const BasinState& basin, LabelOutput output)
{
    const bool window = output == LabelOutput::Window;
    switch (dimension) {
    case VerticalDimension::InletTransition:
        return transitions.InletLength != 0;
    case VerticalDimension::ControlSection:
        return window || control.Length != 0;
    case VerticalDimension::Basin:
    case VerticalDimension::DropHeight:
    case VerticalDimension::TopWidth:
        break;
    case VerticalDimension::ExitRamp:
        return exitRampDimensioned(profile, basin);
    case VerticalDimension::OutletTransition:
        return transitions.OutletLength != 0;
    case VerticalDimension::FloorBlocks:
        return basinBlocksOf(Structure::VerticalDrop, basin.Type).floorBlocks;
    case VerticalDimension::BasinDepth:
        return window || basin.Depth != 0;
    }
    return true;
}

// Every vertical dimension hangs from the basin floor Eb (r), so the chain line sits at a fixed
// depth below the floor whatever the drop's elevations.
PartialList<WorldSegment> verticalDimensionLines(const DesignState& s, const VerticalDropGeometry& g, double A,
                                                 const TextMeasures& m, double hL)
{
    return PartialList<WorldSegment>::collect([&](Lines& lines) {
        const double r = g.Eb;
        const double chainY = r - kMainChain.line;
        const double E0 = g.Ed;
        const double xr = g.ExitRampTopX;

        // Main chain under the section.
        for (double x : {g.InletStartX, g.ControlStartX, 0.0, g.SL, xr})
            lines.push_back(extensionLine(x, r, kMainChain));
        // The tick marks the floor level at the exit-ramp top, reaching 0.15 upstream and 0.05
        // downstream of it.
        lines.push_back(levelTick(r, xr - 0.15, xr + 0.05));
        lines.push_back(extensionLine(g.OutletEndX, r, kMainChain));
        // A single line spans the whole chain from outlet end to inlet start. Each inner station
        // gets a pair of opposing arrowheads, so the line reads as five consecutive spans.
        lines.push_back(dimensionLine(g.OutletEndX, g.InletStartX, r, kMainChain));
        appendArrowhead(lines, {g.InletStartX, chainY}, ArrowDirection::Left);
        for (double x : {g.ControlStartX, 0.0, g.SL, xr}) {
            appendArrowhead(lines, {x, chainY}, ArrowDirection::Left);
            appendArrowhead(lines, {x, chainY}, ArrowDirection::Right);
        }
        appendArrowhead(lines, {g.OutletEndX, chainY}, ArrowDirection::Right);

        // Downstream normal depth over the basin depth at the exit-ramp top.
        const double yn = s.downstream.NormalDepth;
        // Normal depth above Eo and basin depth below it share Eo, so Eo carries arrowheads both
        // ways. The lower piece ends at Eb, which equals Eo − basin.Depth by design. Example with
        // Eo = 100, yn = 0.8 and hb = 0.5: pieces run 100.8→100.4, 100→100.4, 100→99.75 and
        // 99.5→99.75.
        upperPiece(lines, xr, g.Eo + yn, g.Eo + yn / 2, m);
        lowerPiece(lines, xr, g.Eo, g.Eo + yn / 2, m);
        appendArrowhead(lines, {xr, g.Eo + yn}, ArrowDirection::Up);
        appendArrowhead(lines, {xr, g.Eo}, ArrowDirection::Up);
        appendArrowhead(lines, {xr, g.Eo}, ArrowDirection::Down);
        appendArrowhead(lines, {xr, g.Eb}, ArrowDirection::Down);
        const double hb = s.basin.Depth;
        upperPiece(lines, xr, g.Eo, g.Eo - hb / 2, m);
        lowerPiece(lines, xr, g.Eb, g.Eb + hb / 2, m);

        // Sequent depth half a basin length before the basin's end.
        const double xm = g.SL - g.LB / 2;
        const double y2 = s.jump.Depth2;
        appendArrowhead(lines, {xm, g.Eb + y2}, ArrowDirection::Up);
        appendArrowhead(lines, {xm, g.Eb}, ArrowDirection::Down);
        upperPiece(lines, xm, g.Eb + y2, g.Eb + y2 / 2, m);
        lowerPiece(lines, xm, g.Eb, g.Eb + y2 / 2, m);

        // Drop height just off the drop wall, with its own tick of the floor.
        const double w500 = m.textWidth("0.00") / 500;
        const double XH = 0.075 - w500;
        const double dropMiddle = g.Eb + (E0 - g.Eb) / 2;
        appendArrowhead(lines, {XH, E0}, ArrowDirection::Up);
        appendArrowhead(lines, {XH, g.Eb}, ArrowDirection::Down);
        lines.push_back(levelTick(g.Eb, -0.15 - w500, 0.3 - w500));
        lowerPiece(lines, XH, g.Eb, dropMiddle, m);
        upperPiece(lines, XH, E0, dropMiddle, m);

        // Depth at the crest.
        const double yc = s.control.DropStartDepth;
        appendArrowhead(lines, {0, E0 + yc}, ArrowDirection::Up);
        appendArrowhead(lines, {0, E0}, ArrowDirection::Down);
        upperPiece(lines, 0, E0 + yc, E0 + yc / 2, m);
        lowerPiece(lines, 0, E0, E0 + yc / 2, m);

        // Plan widths, outward arrowheads on the cross lines.
        const double B = s.basin.Width;
        const double c = s.verticalDrop.LateralContraction;
        widthArrows(lines, g.InletStartX, s.upstream.TopWidth, A);
        widthArrows(lines, g.ControlStartX, B, A);
        // Each contraction c is marked outside the basin width B at x = 0.2. The two segments run
        // from each basin edge to hL off the axis, leaving a gap around the axis where the labels
        // file writes B at A + hL/2.
        switch (s.verticalDrop.AerationMode) {
        case Aeration::LateralContraction:
            // The contraction's tips face each other from outside; B broken about the axis.
            appendArrowhead(lines, {0.2, A + B / 2 + c}, ArrowDirection::Down);
            appendArrowhead(lines, {0.2, A + B / 2}, ArrowDirection::Up);
            appendArrowhead(lines, {0.2, A - B / 2 - c}, ArrowDirection::Up);
            appendArrowhead(lines, {0.2, A - B / 2}, ArrowDirection::Down);
            lines.push_back({worldPoint(0.2, A + B / 2), worldPoint(0.2, A + hL)});
            lines.push_back({worldPoint(0.2, A - B / 2), worldPoint(0.2, A - hL)});
            break;
        case Aeration::VentilationPipes:
            break;
        }
        // At the exit-ramp top the plan width includes the contraction on both sides: with B = 2
        // and c = 0.1, the width dimensioned is 2.2.
        widthArrows(lines, g.ExitRampTopX, B + 2 * c, A);
        widthArrows(lines, g.OutletEndX, s.downstream.TopWidth, A);

        // Floor-block chain from the drop wall to the blocks.
        if (basinBlocksOf(Structure::VerticalDrop, s.basin.Type).floorBlocks) {
            // L runs from the drop wall (x = 0) to the floor blocks; the labels file writes its
            // value at L/2 on this chain's level.
            const double L = s.profile.SegmentLength1 + s.profile.SegmentLength2;
            lines.push_back(extensionLine(L, r, kFloorBlockChain));
            lines.push_back(dimensionLine(0, L, r, kFloorBlockChain));
            appendArrowhead(lines, {L, r - kFloorBlockChain.line}, ArrowDirection::Right);
            appendArrowhead(lines, {0, r - kFloorBlockChain.line}, ArrowDirection::Left);
        }
    });
}

} // namespace torlena::drops
