#pragma once
// The vertical drop's texts and dimension lines: its horizontal labels (with the
// floor-block data or the aeration texts), its sloped texts and its dimension chains.
// `lineHeight` is hL, the height in metres of one line of the label font of the view
// being drawn, which stacks the block and aeration texts and opens the basin-width gap.
#include "basins/floor_blocks.h"
#include "drawing/drops/vertical_drop_geometry.h"
#include "drawing/frame/annotations.h"
#include "drawing/frame/dimension_lines.h"
#include "drawing/frame/label_texts.h"
#include "drawing/frame/partial_list.h"
#include "drawing/frame/text_measures.h"

#include <array>
#include <optional>
#include <string>

namespace torlena::drops {

// The cell-height constant of the vertical drop's sloped texts.
constexpr float kVerticalCellConstant = 60;

// The labels the vertical drop's drawing window and its export both write, each composed
// here once for `output`: its text and the point it names, abscissae counted from `wallX` at the drop
// wall (0 in the window, the start station in the export). A call-out's station is the
// start station plus the point's abscissa in the window, the single-precision sum of the
// design's lengths in the export.
struct VerticalSharedLabels {
    CallOutLabels crestCallOut;
    CallOutLabels endStepCallOut; // at the top of the exit ramp, on the basin floor raised by the basin depth
    std::optional<SlopeLabel> exitRamp; // an exit-ramp slope and a basin depth other than 0
    DownstreamCanalLabels downstream;   // the window's slope 0.2 m past the outlet transition
    // With ventilation pipes, their three lines from the lowest up, stacked from `pipesPoint`
    // on the basin floor 2.5 m upstream of the wall, each output by its own line spacing.
    std::optional<std::array<std::string, 3>> pipeLines;
    WorldPoint pipesPoint;
};
VerticalSharedLabels verticalSharedLabels(const DesignState& s, const VerticalDropGeometry& g, double wallX,
                                          LabelOutput output);

// The jump's depths (jumpDepthLabels) over the basin, which ends at the foot of the exit
// ramp, abscissae from `wallX`. The window names the toe where the nappe lands, at its
// reach from the wall; the export at the basin start. A nappe that cannot be computed
// fails in the window.
JumpDepthLabels verticalJumpDepthLabels(const DesignState& s, const VerticalDropGeometry& g, double wallX,
                                        LabelOutput output);

// The lateral contraction's text beside each side of the basin in the plan about the
// axis at `planAxisY`, 0.2 m downstream of the wall at `wallX`, halfway out over the
// contraction: the upper side first. The window steps out from the axis by half the
// width and then half the contraction, the export by the two halves' sum, whose last bit
// can differ.
std::array<PointLabel, 2> lateralContractionLabels(const BasinState& basin, const VerticalDropState& drop,
                                                   double wallX, double planAxisY, LabelOutput output);

// Up to 28 labels in drawing order, each under its own condition. The floor-block texts
// (PoolBasin::FloorBlocks) print `blocks` as the floor-block layer of the same redraw left them;
// the lateral contraction writes its texts, the ventilation pipes theirs. A nappe
// that cannot be computed ends the list at "Y1=".
PartialList<HorizontalLabel> verticalLabels(const DesignState& s, const VerticalDropGeometry& g, double planAxisY,
                                            const TextMeasures& measures, double lineHeight,
                                            const FloorBlockValues& blocks);

// Up to 11 texts: the exit-ramp slope (only for Z2 and basin.Depth other than 0), the
// canals' slopes and flow data, the energy-line label and the tags of the crest and the
// exit-ramp top. An approach profile without rows fails at the upstream flow data, an
// energy line of no run (SL = LB/2) at its label.
PartialList<SlopedText> verticalSlopedTexts(const DesignState& s, const VerticalDropGeometry& g,
                                            const TextMeasures& measures);

// The vertical drop's dimensioned values; the basin width inside the lateral
// contraction only the window writes.
enum class VerticalDimension {
    InletTransition,
    ControlSection,
    Basin,
    ExitRamp,
    OutletTransition,
    FloorBlocks, // the distance from the wall to the floor blocks
    BasinDepth,
    DropHeight,
    TopWidth,
};
// How the window and the export write each value.
DimensionText verticalDimensionText(VerticalDimension dimension);
// Whether `output` writes the dimension for the design: a transition of 0 is left out,
// the exit ramp over a basin of no depth, and the distance to the floor blocks of a
// basin without them. The window writes the control section and the basin depth
// whatever they measure; the export leaves out a length or depth of 0.
bool verticalDimensionWritten(VerticalDimension dimension, const TransitionState& transitions,
                              const ProfileState& profile, const ControlSectionState& control,
                              const BasinState& basin, LabelOutput output);

// 75 lines, 10 more for the lateral contraction (Aeration::LateralContraction) and 6 more for the
// floor-block chain (PoolBasin::FloorBlocks).
PartialList<WorldSegment> verticalDimensionLines(const DesignState& s, const VerticalDropGeometry& g,
                                                 double planAxisY, const TextMeasures& measures,
                                                 double lineHeight);

} // namespace torlena::drops
