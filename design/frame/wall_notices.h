#pragma once
// What a completed chute or inclined drop says about water its walls do not hold (and
// about water that drowns its jump): the design's values stay as computed, and each
// condition becomes one notice that tells where, by how much and which box to type what
// into, so that the user never takes an overtopped wall for a sound one. Each remedy is the least value of its box (to the
// centimetre) with which the same calculation no longer finds the condition: a value
// one centimetre short still does.
#include "app/design_state.h"
#include "app/parameters.h"
#include "app/structure.h"
#include "hydraulics/crest_ramp_flow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torlena {

// The parameter window whose freeboards the notices ask to raise.
extern const char* const kFreeboardWindowCaption; // "Bordo Libre - Transición- Tanque Amortiguador"

// The walls as the calculations size them, from a freeboard of the parameter window
// (read from its box) and the depths of the design.
// The upstream canal of the chute and the inclined drop: yn + freeboard, to 0.05 m.
float upstreamWallHeight(double normalDepth, double freeboard);
// The chute channel: the depth at the end of the chute + freeboard, to 0.05 m.
float chuteChannelWallHeight(const ControlSectionState& control, double freeboard);
// The inclined drop's ramp: the mean of the depths at the top of the drop and at the
// toe + freeboard, to 0.05 m.
float rampWallHeight(const ControlSectionState& control, const JumpState& jump, double freeboard);
// The basin: y2 + freeboard, to 0.05 m, raised to the top of the downstream canal's wall
// (downstream.WallHeight above profile.OutletElevation); the chute rounds the raised wall to
// 0.05 m again, the inclined drop does not.
float basinWallHeight(const JumpState& jump, const BasinState& basin, const DownstreamCanalState& downstream,
                      const ProfileState& profile, double freeboard, Structure structure);

// The design run again, out of sight, with `value` (whole centimetres) typed into one
// freeboard box of the parameter window: its state, where it completes (the chute's: and
// tells nothing the design shown does not). A notice names a freeboard only once the
// design with it completes without that notice.
using TypedFreeboardRun = std::function<std::optional<DesignState>(std::string BasinDesignParameters::*, double)>;
// The same with `value` typed as the chute's bottom width.
using TypedChuteWidthRun = std::function<std::optional<DesignState>(double)>;

// The chute's control section needs the energy of critical flow in the chute section,
// which a subcritical upstream canal bringing `canalEnergy` (upstream normal flow) may
// not have: the floor then gets no rise, and the canal's water rises at the inlet to the
// depth of that energy. Told when that depth stands above the upstream canal's wall,
// with the least chute bottom width (typed to the centimetre, side slope
// `chuteSideSlope`) and the least upstream freeboard, from `typedFreeboard` up, that keep
// it under, and the width the window suggests where the canal feeds it. `chuteWidth` is
// the chute bottom width as read from its box. With `run` and `widthRun`, each value only
// once the design with it typed completes without the notice; one that does not is not
// named.
std::optional<std::string> chuteInletMessage(float discharge, const UpstreamCanalState& upstream, double canalEnergy,
                                             double chuteWidth, double chuteSideSlope, double typedFreeboard = 0,
                                             const TypedFreeboardRun& run = {},
                                             const TypedChuteWidthRun& widthRun = {});

// Whether the canal's water at the inlet of that chute stands under the upstream canal's
// wall (or does not rise): no inlet notice.
bool chuteInletHolds(float discharge, const UpstreamCanalState& upstream, double canalEnergy, double chuteWidth,
                     double chuteSideSlope);

// Beyond the 5-m taper at its start the chute's wall stands chute.WallHeight above the bed
// along every reach. The worst point of the profile (chute.Profile and the end of the
// chute) where the depth or, at the same point or another, the air-entrained depth stands
// above it, with its station as the profile table shows it (or the two rows of the table
// it lies between); nothing when both stay below. The freeboard it names is the least from
// `typedFreeboard` up; with `run`, only once the design with it completes without the
// notice.
std::optional<std::string> chuteWallMessage(const ChuteState& chute, const ControlSectionState& control,
                                            const ProfileState& profile, double typedFreeboard = 0,
                                            const TypedFreeboardRun& run = {});

// Whether the water and the air-entrained depth stand above the chute's wall nowhere: no
// chute wall notice.
bool chuteWallHolds(const ChuteState& chute, const ControlSectionState& control, const ProfileState& profile);

// The basin's water above basin.WallHeight. In the chute and the inclined drop's normal
// mode that water is the design's (1 + k)·y2 (jump.SubmergenceFactor, jump.Depth2). In the
// supercritical mode (`exitControlled`) k only levels energies: the basin holds the
// higher of y2 and the level its exit control sets (see exitControlledBasinDepth), and
// a level above y2 drowns the jump, which the notice says. The freeboard it names is the
// least from `typedFreeboard` up; with `run`, only once the design with it completes
// without the notice.
std::optional<std::string> basinWallMessage(float discharge, const JumpState& jump, const BasinState& basin,
                                            const DownstreamCanalState& downstream, const ProfileState& profile,
                                            Structure structure, bool exitControlled = false,
                                            double typedFreeboard = 0, const TypedFreeboardRun& run = {});

// A jump on a floor held at the outlet bed under more water than the design counts on
// (drownedHeldJump): how far the tailwater over that floor, beside the design's
// (1 + k)·y2, drowns the jump shown (in metres and in % of y2), and at what level over the
// floor the free jump would form, the top of the drop (the end of the chute) `fall` above
// the outlet bed (freeJumpOverHeldFloor). None where the floor is the method's own or the
// tailwater no deeper than (1 + k)·y2. It reads five parts of the state: the whole.
std::optional<std::string> drownedJumpMessage(const DesignState& state, Structure structure, double fall);

// The depth above the basin floor at which the basin's water leaves over the exit ramp
// into the downstream canal without loss: the subcritical depth in the basin section with
// the energy of the outlet bed's control (critical flow where the downstream canal's
// normal flow is supercritical, its normal flow otherwise) plus the outlet's height above
// the floor; the basin's critical depth where that energy is less than its critical
// energy.
double exitControlledBasinDepth(float discharge, const BasinState& basin, const DownstreamCanalState& downstream,
                                const ProfileState& profile);

// The inclined drop's water (CrestRampFlow) from the top of the drop over the crest curve
// and down the ramp to the toe, and the upstream canal's normal flow just before the top,
// against the wall tops that stand there (CrestRampWalls): for each wall the water stands
// above, one notice naming that wall, its worst point, and that wall's least freeboard,
// from the one typed (`typedFreeboards`) up, with which the water stands above it nowhere
// it stands, once the design with it (`run`) completes so. Not below the typed one: a
// lower wall may stand nowhere the water is high and leave it to another. The water and
// the walls read most parts of the state: the whole.
std::vector<std::string> rampWallMessages(const DesignState& state, const BasinDesignParameters& typedFreeboards,
                                          const TypedFreeboardRun& run);

// Whether the water over the crest and the ramp of a completed inclined drop stands above
// `wall` nowhere that wall stands (nowhere, where the crest and ramp cannot be formed).
bool rampWallHolds(const DesignState& state, CrestRampWalls::Wall wall);

} // namespace torlena
