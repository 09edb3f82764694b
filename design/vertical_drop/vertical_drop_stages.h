#pragma once
// The stages of the vertical-drop calculation that fix the pool: the control section, the
// stilling basin and the approach profile. The calculation runs them once; its advice runs
// them again with another value in a box, to find the value a message names.
#include "app/design_state.h"
#include "app/parameters.h"
#include "basins/basin_type.h"
#include "design/vertical_drop/approach_profile.h"
#include "design/vertical_drop/vertical_basin.h"

namespace torlena::vertical {

// A rectangular control section as wide as the basin, at critical depth for the discharge Q.
void controlSection(ControlSectionState& control, float Q, const BasinState& basin);

// The upstream canal's wall: its normal depth and the freeboard, stored in single precision.
float upstreamWallHeight(double normalDepth, double freeboard);

// What sizes the basin besides the design state: the option shown; the basin check's
// downstream flow, which none of the boxes a message asks to change alters; and the floor,
// in steps of 0.05 m, the design found, near which a search for another value starts.
struct BasinChoice {
    PoolBasin pool;
    VerticalCheckDownstream downstream;
    int floorSteps = 0;
    // The parameter window, whose minimum block height sizes the floor blocks: with it a
    // basin of floor blocks completes only with room for one block.
    const VerticalDropParameters* verticalDropParameters = nullptr;
    // The basin check's rows of the design's width, worked out once for the falls tried
    // on it (basinCheckRows); none to work them out for each basin.
    const VerticalDropCheckRows* rows = nullptr;
    // Whether `floorSteps` is likely the floor (see VerticalBasinStart).
    bool floorStepsLikely = false;
};

// The basin check's rows of a design past controlAndInlet with the basin of `basin`, every
// row worked out: a fall tried on the design sizes its basin against them.
VerticalDropCheckRows basinCheckRows(DesignState state, const BasinChoice& basin);

// The steps of 0.05 m the floor lies below the outlet bed.
int floorSteps(const BasinState& basin);

// The control section and the inlet transition, on a state whose inputs and upstream canal
// are in place: where both the approach and the basin start. Throws CalcError.
void controlAndInlet(DesignState& state);

// The control section, the inlet transition and the stilling basin of the option shown, on a
// state whose inputs and upstream canal are in place. Throws VerticalBasinStop, CalcError.
VerticalNappe controlAndBasin(DesignState& state, const BasinChoice& basin, VerticalBasinDisplay& display);
// The same telling the basin's stop rather than throwing it; throws CalcError.
SizedBasin controlAndBasinOrStop(DesignState& state, const BasinChoice& basin, VerticalBasinDisplay& display);
// The stilling basin alone, on a state past controlAndInlet; throws CalcError.
SizedBasin basinOrStop(DesignState& state, const BasinChoice& basin, VerticalBasinDisplay& display);

// The sequent depth must clear the toe depth by more than rounding does.
constexpr double kSequentDepthMargin = 0.001; // m
constexpr double kShortestBasin = 0.01;       // m

// Why the basin the floor search built holds no jump at the design discharge. That the toe
// lies below and the sequent depth above the critical depth of the nappe (the flow enters
// the basin supercritical) is the check row's own test, which the floor already passes.
enum class JumpFault {
    None,
    DepthsTooClose, // the sequent depth not clearly above the toe depth
    BasinTooShort,  // a basin shorter than a centimetre
};
JumpFault jumpFault(const JumpState& jump, const BasinState& basin, const ProfileState& profile);

// Whether the control section and the basin complete on a copy of `state`, with a jump
// (and, with floor blocks, room for one: floorBlockRowHasRoom); the nappe they size goes
// to `nappe`.
bool basinCompletes(DesignState state, const BasinChoice& basin, VerticalNappe* nappe = nullptr);
// The same on a state past controlAndInlet; the floor it found, in steps, goes to `floor`.
bool basinCompletesPastInlet(DesignState state, const BasinChoice& basin, VerticalNappe* nappe = nullptr,
                             int* floor = nullptr);

// The control section's length and the approach profile over it, its inlet transition and
// the canal; with `stop`, only as far as a search needs that asks whether a step takes its
// section's critical depth or the water rises above a depth; with `known`, the upstream
// canal's reach takes the steps it keeps (see KnownReaches).
ProfileRun approach(DesignState& state, const ProfileStop& stop = {}, KnownReaches* known = nullptr);

// The deepest point of the approach between the upstream canal's walls: the rows past the
// control section.
double deepestApproachDepth(const VerticalDropState& drop, const ProfileRun& profile);

// What a completed design tells about itself, each decided here alone: the calculation's
// notices and the values their remedies try.
bool approachThroughCritical(const ProfileRun& profile);
// The approach water above the upstream canal's walls.
bool approachOverWalls(const UpstreamCanalState& canal, const VerticalDropState& drop, const ProfileRun& profile);
// The same from the approach's deepest point between the walls (deepestApproachDepth).
bool approachOverWalls(const UpstreamCanalState& canal, double deepest);
// The nappe drowned: the pool under it deeper than its fall (its drop number above 1).
bool nappeDrowned(const VerticalNappe& nappe);

} // namespace torlena::vertical
