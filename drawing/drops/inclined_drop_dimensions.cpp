/*
 * Decides, for each dimension of the inclined drop, how its value is written and whether the
 * window or the export writes it. It also builds the drop's dimension lines: the chain under the
 * section, the vertical depths at the exit ramp, mid-basin, at the crest and at the sill toe, and
 * the arrowheads of the plan widths. All lines are collected inside one callback, in drawing
 * order. The radius lines join both ends of the crest curve to its centre.
 */
#include "drawing/drops/inclined_drop_dimensions.h"

#include "drawing/frame/dimension_lines.h"
#include "hydraulics/hydraulics.h"

namespace torlena::drops {

namespace {

using Lines = std::vector<WorldSegment>;

// The two pieces of a broken vertical dimension, upper first, each after a fresh measure.
void appendPieces(Lines& lines, double x, double lower, double upper, double upperMiddle, double lowerMiddle,
                  const TextMeasures& measures)
{
    // Each piece calls dimensionGapHalfHeight again with the same measures, so both pieces leave
    // the same gap around their middles.
    lines.push_back(upperDimensionPiece(x, upper, upperMiddle, dimensionGapHalfHeight(measures)));
    lines.push_back(lowerDimensionPiece(x, lower, lowerMiddle, dimensionGapHalfHeight(measures)));
}

} // namespace

DimensionText inclinedDimensionText(InclinedDimension dimension)
{
    // Most dimensions break out to the rounded text. Only the outlet transition takes three
    // decimals, and the basin depth and both top widths take two.
    switch (dimension) {
    case InclinedDimension::InletTransition:
    case InclinedDimension::ControlSection:
    case InclinedDimension::CrestCurve:
    case InclinedDimension::EntryRamp:
    case InclinedDimension::CrestToBasin:
    case InclinedDimension::Basin:
    case InclinedDimension::ExitRamp:
    case InclinedDimension::Rise:
        break;
    case InclinedDimension::OutletTransition:
        return DimensionText::ThreeDecimals;
    case InclinedDimension::BasinDepth:
    case InclinedDimension::UpstreamTopWidth:
    case InclinedDimension::TopWidth:
        return DimensionText::TwoDecimals;
    }
    return DimensionText::Rounded;
}

bool inclinedDimensionWritten(InclinedDimension dimension, const TransitionState& transitions,
                              const ProfileState& profile, const ControlSectionState& control,
                              const BasinState& basin, LabelOutput output)
{
    // Several dimensions are always written in the window but in the export only when their value
    // is other than exactly 0. The crest curve and entry ramp are window-only, and the
    // crest-to-basin span is export-only.
    const bool window = output == LabelOutput::Window;
    switch (dimension) {
    case InclinedDimension::InletTransition:
        return transitions.InletLength != 0;
    case InclinedDimension::ControlSection:
        return window || control.Length != 0;
    case InclinedDimension::CrestCurve:
    case InclinedDimension::EntryRamp:
        return window;
    case InclinedDimension::CrestToBasin:
        return !window;
    case InclinedDimension::Basin:
    case InclinedDimension::TopWidth:
        // Basin and TopWidth fall through to true in both outputs.
        break;
    case InclinedDimension::ExitRamp:
        return exitRampDimensioned(profile, basin);
    case InclinedDimension::OutletTransition:
        return window || transitions.OutletLength != 0;
    case InclinedDimension::BasinDepth:
        return window || basin.Depth != 0;
    case InclinedDimension::Rise:
        // Unlike the others, the rise is dropped in the window too when it is exactly 0.
        return control.Rise != 0;
    case InclinedDimension::UpstreamTopWidth:
        return window || transitions.InletLength != 0;
    }
    return true;
}

PartialList<WorldSegment> inclinedDimensionLines(const DesignState& s, const InclinedDropGeometry& g,
                                                 double A, const TextMeasures& measures)
{
    return PartialList<WorldSegment>::collect([&](Lines& lines) {
        // The chain hangs below the basin floor Eb, at levels.line under it.
        const ChainLevels levels;
        const double r = g.Eb;
        const double chainY = r - levels.line;

        // Chain under the whole section.
        for (double x : {g.InletStartX, g.ControlStartX, 0.0, g.CrestEndX, g.BasinStartX, g.BasinEndX,
                         g.ExitRampTopX})
            lines.push_back(extensionLine(x, r, levels));
        // A level tick crosses the exit-ramp top, reaching 0.15 upstream and 0.05 downstream of
        // it.
        lines.push_back(levelTick(r, g.ExitRampTopX - 0.15, g.ExitRampTopX + 0.05));
        lines.push_back(extensionLine(g.OutletEndX, r, levels));
        // One dimension line spans the whole chain, from the outlet end back to the inlet start.
        lines.push_back(dimensionLine(g.OutletEndX, g.InletStartX, r, levels));
        appendArrowhead(lines, {g.InletStartX, chainY}, ArrowDirection::Left);
        // The inlet start gets only a left arrowhead and the outlet end only a right one. Each
        // station between them gets both.
        for (double x : {g.ControlStartX, 0.0, g.CrestEndX, g.BasinStartX, g.BasinEndX, g.ExitRampTopX}) {
            appendArrowhead(lines, {x, chainY}, ArrowDirection::Left);
            appendArrowhead(lines, {x, chainY}, ArrowDirection::Right);
        }
        appendArrowhead(lines, {g.OutletEndX, chainY}, ArrowDirection::Right);

        // Downstream normal depth above the basin depth at the exit-ramp top.
        const double xr = g.ExitRampTopX;
        const double yd = s.downstream.NormalDepth;
        // The normal depth yd stands over Eo with its gap centred at Eo + yd/2. For example, Eo =
        // 98.5 and yd = 0.8 centre it at 98.9.
        lines.push_back(upperDimensionPiece(xr, g.Eo + yd, g.Eo + yd / 2, dimensionGapHalfHeight(measures)));
        lines.push_back(lowerDimensionPiece(xr, g.Eo, g.Eo + yd / 2, dimensionGapHalfHeight(measures)));
        appendArrowhead(lines, {xr, g.Eo + yd}, ArrowDirection::Up);
        appendArrowhead(lines, {xr, g.Eo}, ArrowDirection::Up);
        appendArrowhead(lines, {xr, g.Eo}, ArrowDirection::Down);
        appendArrowhead(lines, {xr, g.Eb}, ArrowDirection::Down);
        // The basin depth's gap is centred with the rounded basin.Depth on both ends.
        const double hb = s.basin.Depth;
        // The two middles Eo − hb/2 and Eb + hb/2 coincide only when Eo − Eb equals hb. For
        // example, Eb = 95, Eo = 96.2 and hb = 1.2 both give 95.6.
        appendPieces(lines, xr, g.Eb, g.Eo, g.Eo - hb / 2, g.Eb + hb / 2, measures);

        // Sequent depth in the middle of the basin.
        const double xm = g.BasinStartX + g.LB / 2;
        const double y2 = s.jump.Depth2;
        appendArrowhead(lines, {xm, g.Eb + y2}, ArrowDirection::Up);
        appendArrowhead(lines, {xm, g.Eb}, ArrowDirection::Down);
        appendPieces(lines, xm, g.Eb, g.Eb + y2, g.Eb + y2 / 2, g.Eb + y2 / 2, measures);

        // Depth at the crest.
        const double yc = s.control.DropStartDepth;
        // At x = 0 the crest depth stands over E0, using the control section's DropStartDepth.
        appendArrowhead(lines, {0, g.E0 + yc}, ArrowDirection::Up);
        appendArrowhead(lines, {0, g.E0}, ArrowDirection::Down);
        appendPieces(lines, 0, g.E0, g.E0 + yc, g.E0 + yc / 2, g.E0 + yc / 2, measures);

        // Rise of the control section at the sill toe, only for a rise other than exactly 0.
        if (s.control.Rise != 0) {
            const double toe = g.SillToeX();
            const double top = g.ControlFloorY(toe);
            // bottom lies g.rise under the floor at the toe, and both pieces break at the same
            // middle.
            const double bottom = top - g.rise;
            const double middle = top - g.rise / 2;
            appendArrowhead(lines, {toe, top}, ArrowDirection::Up);
            lines.push_back(levelTick(top, toe - 0.05, toe + 0.15));
            appendArrowhead(lines, {toe, bottom}, ArrowDirection::Down);
            appendPieces(lines, toe, bottom, top, middle, middle, measures);
        }

        // Outward arrowheads of the plan widths.
        const double widths[][2] = {
            {g.InletStartX, sectionTopWidth(s.upstream.BottomWidth, s.upstream.SideSlope, s.upstream.WallHeight)},
            {g.ControlStartX, sectionTopWidth(s.control.Width, s.basin.SideSlope, s.upstream.WallHeight)},
            {g.BasinStartX, s.basin.TopWidth},
            {g.ExitRampTopX, s.basin.TopWidth},
            {g.OutletEndX, sectionTopWidth(s.downstream.BottomWidth, s.downstream.SideSlope, s.downstream.WallHeight)},
        };
        // Each row pairs a station with a top width. The two arrowheads stand half the width
        // either side of the plan's axis A; for example, A = 20 and width 3 give 21.5 and 18.5.
        // Both basin stations use basin.TopWidth.
        for (const auto& w : widths) {
            appendArrowhead(lines, {w[0], A + w[1] / 2}, ArrowDirection::Up);
            appendArrowhead(lines, {w[0], A - w[1] / 2}, ArrowDirection::Down);
        }
    });
}

std::vector<WorldSegment> inclinedRadiusLines(const InclinedDropGeometry& g)
{
    // The two segments run from the crest curve's start at x = 0, E0 and its end at CrestEndX, Er
    // to the centre given by CrestCentre.
    const WorldPoint centre = g.CrestCentre();
    return {{{0, g.E0}, centre}, {{g.CrestEndX, g.Er}, centre}};
}

} // namespace torlena::drops
