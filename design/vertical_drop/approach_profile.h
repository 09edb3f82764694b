#pragma once
// Water surface upstream of a vertical drop: from the critical depth at the brink
// upstream over the control section, the inlet transition (when it has a length)
// and 5 m of the upstream canal, five steps per reach, each step solving the
// energy equation with Manning friction by Newton's method, in shorter stretches where
// its halves end on other water. The points go into the design state's
// verticalDrop.ApproachProfile (station, negative upstream; depth).
#include "app/bounded_cache.h"
#include "app/checked.h"
#include "app/design_state.h"
#include "design/vertical_drop/approach_step.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace torlena {

// The profile's steps per reach. The control section's reach is the first, so the rows from
// kFirstRowPastControlSection on lie between the upstream canal's walls.
constexpr int kProfileStepsPerReach = 5;
constexpr int kFirstRowPastControlSection = kProfileStepsPerReach + 1;

// Bottom width and side slope of the section at a step's upstream end.
struct ProfileSection {
    double bottomWidth;
    double sideSlope;
};

// The sections of a run's rows, in row order: those of one whole profile (three reaches) kept
// in place, any past them (a run given more reaches) on the heap. A search profiles its
// approach in every width it tries, and the heap would be asked for each.
class ProfileSections {
public:
    void push_back(ProfileSection section)
    {
        if (count_ < kInPlace)
            inPlace_[count_] = section;
        else
            more_.push_back(section);
        ++count_;
    }
    std::size_t size() const { return count_; }
    const ProfileSection& operator[](std::size_t row) const
    {
        return row < kInPlace ? inPlace_[row] : more_[row - kInPlace];
    }

private:
    static constexpr std::size_t kInPlace = 3 * kProfileStepsPerReach;
    std::array<ProfileSection, kInPlace> inPlace_; // only those below count_ are written and read
    std::vector<ProfileSection> more_;
    std::size_t count_ = 0;
};

// Where a run that asks one question of the profile may end before its last row: at the
// first step that takes its section's critical depth, or at the first row past the control
// section deeper than `deeperThan`. The rows before are those of the whole run.
struct ProfileStop {
    bool atCriticalDepth = false;
    std::optional<double> deeperThan;
};

// A profile being filled: the last row written, the station reached so far
// (0 at the drop, negative upstream), the section each row was computed in, and
// whether a step took its section's critical depth for want of the energy to
// flow subcritical there; a run asked to (`stop`) ends at the first such step, or at the
// first row past the control section deeper than the depth it was given (`wentDeeper`).
struct ProfileRun {
    int16_t ProfileRow = 0;
    float ProfileStation = 0;
    ProfileSections sections; // one per row
    bool tookCriticalDepth = false;
    bool wentDeeper = false;
    // The velocity at the start of the last reach run, as stored in single precision: its
    // first head is formed from it.
    float startVelocity = 0;
    ProfileStop stop;
    bool ended() const { return (stop.atCriticalDepth && tookCriticalDepth) || wentDeeper; }
};

// The least value of a step's energy equation at the section's critical depth yc beyond
// which Newton's method on it can no longer settle on a subcritical depth, whatever depth
// its passes have reached: none where yc leaves no room below it for a pass to settle from.
// The equation is F(y) = y + V²/2g + friction over the step − H, in the section (b, z)
// with roughness n, the step dx < 0 running upstream; F(yc) > 0 means the flow has not the
// energy to stay subcritical there, and Newton then wanders until its passes run out.
std::optional<double> newtonSettlingBound(double Q, double b, double z, double n, double dx, double yc, double H);

// The share of the velocity head within which the end of a stretch of the approach profile
// and that of its two halves are the same water, each depth within it of the other: where the
// error of a stretch falls as the square of its length, it is four thirds of its difference
// from its halves' end, and the stretch's end stands within the velocity head of the water
// finer stretches reach, below that water's energy.
constexpr double kSameWater = 0.75;

// Whether a stretch dx (< 0) of the approach profile is kept without working out its two
// halves, as they would end on the same water (kSameWater), taking the critical depth where
// it does (a step whose halves end elsewhere is divided).
// Their friction loss differs from the stretch's by |dx|/4·(Sf0 + Sf1 − 2·Sf½), at most the
// spread |dx|/4·|Sf0 − Sf1| where the friction slope at the middle lies between those at the
// start (`startFrictionSlope`) and at the end (`endFrictionSlope`), as it does along a profile
// that rises or falls steadily over the stretch. A stretch that took its section's critical
// depth, its flow lacking `shortfall` of energy there, keeps it in its halves where it lacks
// more than the spread. Elsewhere the flow must stand above its critical depth by more than
// the spread of energy at both ends (`startAboveCritical`, `endAboveCritical`: the specific
// energy above the critical depth's, or less), and the spread moves the end's depth by itself
// over the rise of the stretch's equation there (`rise`, at least 1 − F²: the friction term
// only adds to it), which must keep within kSameWater of the velocity head at the end
// (`velocityHead`).
struct StretchEndFigures {
    double startFrictionSlope;
    double endFrictionSlope;
    std::optional<double> shortfall;
    double startAboveCritical;
    double endAboveCritical;
    double velocityHead;
    double rise;
};
bool stretchKeptWithoutHalves(double dx, const StretchEndFigures& ends);

// The steps of reaches worked out before, each reach kept by its exact inputs: a run whose
// reach starts as an earlier one's did takes the steps it has, working out only those past
// them. The pool widths a remedy tries each profile their approach, and the upstream canal's
// reach depends on the depth it starts from alone, the same in every width whose inlet
// hands the canal its critical depth.
class KnownReaches {
public:
    // What one step leaves: the depth it ends on, the head the next step meets, the head it
    // started from (a step of a reach of one section that starts as the one before did
    // repeats it) and whether it took its section's critical depth.
    struct Step {
        double y;
        ProfileHead head;
        std::optional<ProfileHead> start;
        bool tookCriticalDepth;
    };
    // The steps known of one reach, in order.
    struct Reach {
        std::array<Step, kProfileStepsPerReach> steps;
        int count = 0;
    };
    // The reach of these inputs, its steps as far as they are known: none for a reach not met
    // before, which takes the place of the one used longest ago.
    Reach& reach(double Q, double y0, double b1, double b2, double z1, double z2, double n, double S, double L);

private:
    // The inputs' bits, the start depth first (the others seldom differ within a search),
    // so that no two inputs that profile differently share steps.
    using Key = std::array<std::uint64_t, 9>;
    // A search meets the canal's reach from a few starts again and again among many met once.
    static constexpr std::size_t kKept = 4;
    BoundedCache<Key, Reach, std::map> reaches_{kKept};
};

// One reach of length |L| (L negative: the reach runs upstream) from depth y0 at
// its downstream end, where the section is (b1, z1), to its upstream end (b2, z2).
// The section changes linearly along the reach. Appends five rows to
// drop.ApproachProfile after run.ProfileRow, advances run.ProfileRow by 5 and
// run.ProfileStation by L, leaves the start velocity in run.startVelocity and
// returns the depth at the upstream end. Each step keeps the depth Newton's method
// gives when it is positive and subcritical in the step's section; otherwise it
// takes the subcritical depth of the step's energy equation, or the section's
// critical depth where no subcritical depth has the energy (and records that in
// run.tookCriticalDepth). A step whose two halves end on other water (see
// stretchKeptWithoutHalves) is taken in halves, each divided likewise; one of no length
// in one section leaves the depth as it is. A run that ends at a step that takes the
// critical depth, or at a row deeper than its stop allows, appends no row after it.
// Throws CalcError on a failing step or a row outside the table. With `known`, the steps
// it keeps of the same reach are taken, and those worked out are kept.
float profileApproachReach(VerticalDropState& drop, ProfileRun& run, double Q, double y0, double b1, double b2,
                           double z1, double z2, double n, double S, double L, KnownReaches* known = nullptr);

// The depth on the upstream side of a section that changes at once from `from` to `to`
// (an inlet transition of no length), where the flow stands at depth y: the water keeps
// its energy across the change, at the subcritical depth of that energy in the new
// section, or at the new section's critical depth where the energy falls short of its
// least (the flow passes through it there, recorded in tookCriticalDepth).
double depthAcrossSuddenChange(double Q, double y, ProfileSection from, ProfileSection to, bool& tookCriticalDepth);

// The whole approach profile of the current vertical-drop design: reallocates
// verticalDrop.ApproachProfile to 10 rows (no inlet transition) or 15 rows and fills it from
// Discharge, control.Depth, basin.Width, control.Length, transitions.InletLength
// and the upstream canal. Returns the finished run, or the run as far as `stop` lets it go.
// With `known`, the upstream canal's reach takes the steps it keeps (see KnownReaches).
ProfileRun ComputeApproachProfile(DesignState& state, const ProfileStop& stop = {}, KnownReaches* known = nullptr);

} // namespace torlena
