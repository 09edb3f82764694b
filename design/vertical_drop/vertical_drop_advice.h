#pragma once
// What a vertical drop outside the method's range is told: why, and which boxes of the
// window or of its parameter window to change, each with the value at which the message no
// longer holds, worked out by running the calculation's own stages again with that value.
#include "app/design_state.h"
#include "app/parameters.h"
#include "design/vertical_drop/vertical_drop_stages.h"

#include <optional>
#include <string>

namespace torlena::vertical {

// Starts the stop of a design whose basin holds no hydraulic jump at the design
// discharge (its depths within 1 mm, or the floor blocks' basin under 1 cm); the cause and
// what to change follow.
extern const char* const kNoJumpAtDropPrefix;
// Starts the notice shown once when a step of the approach profile took its section's
// critical depth; the pool width to type follows.
extern const char* const kApproachThroughCriticalMessage;

// The notices a completed design shows. A value a message names brings none of the others:
// where a value alone would, the message names with it what keeps them away.
struct ShownNotices {
    bool throughCritical = false;
    bool drowned = false;
    bool overWalls = false;
};

// The stop of a basin that cannot be built (no floor within 50 m holds the jump at every
// discharge of the check; floor blocks on too small a fall for their relations).
// `beforeBasin` is the design as the upstream canal left it.
std::string basinStopMessage(const VerticalBasinStop& stop, const DesignState& beforeBasin, const BasinChoice& basin);

// The stop of a basin that holds no jump at the design discharge; `state` as the basin left it.
std::string noJumpMessage(JumpFault fault, const DesignState& state, const DesignState& beforeBasin,
                          const BasinChoice& basin);

// The stop of a basin with floor blocks too narrow for one block (the width between its
// walls under half a block height, so that the count rounds to 0); `state` as the basin
// left it, `basin` with the parameter window. It names the least pool width with room for
// one block at which the design completes.
std::string floorBlocksWithoutRoomMessage(const DesignState& state, const DesignState& beforeBasin,
                                          const BasinChoice& basin);

// The notice of a completed design whose nappe is drowned (its drop number above 1).
std::string drownedNappeWarning(const VerticalDropState& drop, const VerticalNappe& nappe,
                                const DesignState& beforeBasin, const BasinChoice& basin, const ShownNotices& shown);

// A notice of the approach: the pool width decides it.
struct ApproachNotice {
    std::string text;
    std::string head; // how it starts, what it tells of the water
    std::string ask;  // its last sentence: what to type, or that nothing typed helps
    // The pool width it names to be typed alone, where it names one.
    std::optional<double> poolWidth;
};

// The notice of a completed design whose approach profile passes through its critical depth
// (the pool wider than the section that controls the flow), with the pool width at which it
// no longer does.
ApproachNotice approachThroughCriticalWarning(float discharge, const UpstreamCanalState& upstream,
                                             const DesignState& beforeBasin, const BasinChoice& basin,
                                             const ShownNotices& shown);

// The notice of a completed design whose approach water, `deepest` metres at its deepest,
// rises above the upstream canal's walls.
ApproachNotice approachOverWallsWarning(float discharge, const UpstreamCanalState& upstream, double deepest,
                                        const DesignState& beforeBasin,
                                        const VerticalDropParameters& verticalDropParameters,
                                        const BasinChoice& basin, const ShownNotices& shown);

} // namespace torlena::vertical
