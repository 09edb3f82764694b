#pragma once
// Stilling basin at the foot of a vertical drop: the basin without obstacles
// (free nappe, sized by the drop number) and the basin with floor blocks and an
// end sill (sized in units of the critical depth). Both read the values that the
// vertical-drop calculation has already put into the design state (discharge,
// basin width, lateral contraction, elevations, upstream flow, control section,
// basin-length factor, downstream canal, the pool) and write the basin back into it.
//
// The basin floor lies basin.Depth below the outlet bed: the smallest multiple of
// 0.05 m at which every row of the basin check (its sheet's ten rows, the design discharge down to a
// tenth of it) passes, the nappe falling from the crest to that floor. Everything of the
// nappe (its length or the distance to the blocks, the pool under it, the jump's depths)
// takes that fall.
#include "app/chosen_basin.h"
#include "app/design_state.h"
#include "sheets/basin_check_sheets.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace torlena {

// What the design window shows from the basin procedures. It is filled while the
// procedure runs, so a failure part-way still leaves what was shown before it.
struct VerticalBasinDisplay {
    // Whether the window shows it: a width that a remedy only tries shows nothing.
    bool shown = true;
    // Text of status panel 1 (the suggested basin width); empty optional = unchanged.
    std::optional<std::string> statusPanel1;
};

extern const char* const kSuggestedBasinWidthPrefix; // "Ancho de poza calculado(B): "

// The basin width the status bar suggests, as it writes it: Q/qs, qs being the unit
// discharge that a control section passes with the upstream canal's specific energy.
// Throws CalcError.
double suggestedBasinWidth(float discharge, const UpstreamCanalState& upstream);

// A design the basin's rules do not cover; the text says what to change.
class VerticalDropOutsideMethod : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The deepest floor tried: 1000 steps of 0.05 m below the outlet bed.
constexpr int kDeepestFloorSteps = 1000;
constexpr double kFloorStep = 0.05; // m

// Why a basin cannot be built as the rules size it; the calculation says what to change.
struct VerticalBasinStopReason {
    enum class Kind {
        NoFloorHoldsTheJump, // no floor down to the deepest makes every check row pass
        BlocksOutsideMethod, // floor blocks on a fall to the floor too small for their relations
    };
    Kind kind;
    double fall = 0;  // from the crest to the floor (BlocksOutsideMethod)
    double least = 0; // the least fall at which the relations hold (BlocksOutsideMethod)
};

// The same, thrown by the procedures that stop the calculation.
struct VerticalBasinStop : std::runtime_error, VerticalBasinStopReason {
    VerticalBasinStop(Kind k, double fallToFloor, double leastFall)
        : std::runtime_error("vertical basin"), VerticalBasinStopReason{k, fallToFloor, leastFall}
    {
    }
    explicit VerticalBasinStop(const VerticalBasinStopReason& reason)
        : std::runtime_error("vertical basin"), VerticalBasinStopReason(reason)
    {
    }
};

// The nappe a basin procedure sized: the fall it takes from the crest to the floor (m)
// and its drop number, above 1 when the pool under the nappe stands above the crest.
struct VerticalNappe {
    double fall = 0;
    double dropNumber = 0;
};

// Basin without obstacles (PoolBasin::Plain). Writes verticalDrop.PoolDepth, jump.Depth1/2,
// jump.Velocity1/2, basin.Length, profile.StructureLength, downstream.NormalDepth,
// downstream.Velocity, basin.Depth, basin.FloorElevation, profile.TrajectoryCoefA/B, every
// nappe value at the fall to the floor; leaves profile.SegmentLength1..3 alone. Throws
// VerticalBasinStop when no floor holds the jump, CalcError at a failing step.
// What a basin procedure may be given by a calculation that sizes one design again and
// again with other values in a box: the basin check's downstream flow (of the same discharge
// and downstream canal), and the floor, in steps, near which the search starts.
struct VerticalBasinStart {
    const VerticalCheckDownstream* downstream = nullptr;
    int floorSteps = 0;
    // The basin check's rows of this discharge, width and basin, each row worked out
    // (VerticalDropCheckRows::withAllRowsWorkedOut), for a design tried on other falls.
    const VerticalDropCheckRows* rows = nullptr;
    // The critical depth of the design discharge at the basin width, where the control
    // section has just solved it: the check's first row takes it rather than solve it again.
    std::optional<double> designCriticalDepth;
    // Whether `floorSteps` is likely the floor: that of a design tried just before on a
    // value near this one's.
    bool floorStepsLikely = false;
};

VerticalNappe sizePlainBasin(DesignState& state, VerticalBasinDisplay& display,
                             const VerticalBasinStart& start = {});

// Basin with floor blocks and end sill (PoolBasin::FloorBlocks). Writes the same values and
// also profile.SegmentLength1..3 (drop wall to blocks, L2, L3), all at the fall to the floor.
// Throws VerticalBasinStop when no floor holds the jump or the fall to the floor is too
// small for the blocks' relations (the upstream surface more than (3.195 − 0.406²)/4.368
// critical depths above the floor), CalcError at any other failing step.
VerticalNappe sizeFloorBlockBasin(DesignState& state, VerticalBasinDisplay& display,
                                  const VerticalBasinStart& start = {});

// What of the jump of the basin with floor blocks the floor does not move, as
// sizeFloorBlockBasinOrStop stores it: its toe and sequent depths (jump.Depth1 and Depth2)
// and the basin's length past the blocks, L2 + L3 (basin.Length). Past the control section.
struct FloorBlockJump {
    float depth1, depth2, lengthPastBlocks;
};
FloorBlockJump floorBlockJump(const DesignState& state);

// What a basin procedure came to: the nappe it sized, or why the rules build no basin
// (the state then as far as the procedure got).
struct SizedBasin {
    VerticalNappe nappe;
    std::optional<VerticalBasinStopReason> stop;
};

// The two procedures telling their stop instead of throwing it, for the searches that
// try many designs of which most stop: a throw for each would cost as much as the trial.
// CalcError is thrown as before.
SizedBasin sizePlainBasinOrStop(DesignState& state, VerticalBasinDisplay& display, const VerticalBasinStart& start = {});
SizedBasin sizeFloorBlockBasinOrStop(DesignState& state, VerticalBasinDisplay& display,
                                     const VerticalBasinStart& start = {});
// The procedure of the pool, telling its stop.
SizedBasin sizeBasinOrStop(PoolBasin pool, DesignState& state, VerticalBasinDisplay& display,
                           const VerticalBasinStart& start = {});
// The nappe sized, or the stop thrown.
VerticalNappe nappeOrThrow(const SizedBasin& sized);

} // namespace torlena
