#pragma once
// What the advice's searches try: every value a search typed and what it found of the
// design with it, told to a listener that a test sets on its thread to run each value again
// in a fresh design. The trials share their working state and skip work where they know the
// answer; a fresh run is what they must equal. With no listener set nothing is recorded.
#include "app/design_state.h"

#include <optional>
#include <vector>

namespace torlena::vertical {

// The boxes the searches type values into.
enum class AdvisedBox { PoolWidth, LengthFactor, OutletElevation, DropStartElevation, UpstreamFreeboard };

struct TypedValue {
    AdvisedBox box;
    double value; // as the search typed it into the design (a float field holds it in single)
};

// What a trial found of its design; a question the search did not ask stays empty.
struct TrialRecord {
    // The values typed into the design as the upstream canal left it, in order (a fall
    // tried on a pool width: the width, then the fall); none, the design itself.
    std::vector<TypedValue> typed;

    // The control section and the inlet transition worked out; their fields where they were.
    std::optional<bool> pastInlet;
    ControlSectionState control; // its length where an approach ran
    float inletLength = 0;

    // The whole approach completed; or a run that ended early, at its first step through
    // the critical depth or its first row above the canal's walls (only where it did).
    std::optional<bool> approach;
    bool endedAtCritical = false;
    bool endedAboveWalls = false;
    // Of a whole approach that completed.
    bool throughCritical = false;
    bool overWalls = false;
    double deepest = 0;

    // The basin completed with a jump; whether its nappe is drowned, and its floor in steps
    // where the search asked for it.
    std::optional<bool> basin;
    bool drowned = false;
    std::optional<int> floorSteps;
};

class TrialListener {
public:
    virtual ~TrialListener() = default;
    virtual void tried(const TrialRecord& record) = 0;
};

namespace detail {
inline thread_local TrialListener* trialListener = nullptr;
}

// The listener of this thread's searches, if one is set.
inline TrialListener* trialListener()
{
    return detail::trialListener;
}

// Sets `listener` on this thread while it lives.
class ListenToTrials {
public:
    explicit ListenToTrials(TrialListener& listener) : previous_(detail::trialListener)
    {
        detail::trialListener = &listener;
    }
    ~ListenToTrials() { detail::trialListener = previous_; }
    ListenToTrials(const ListenToTrials&) = delete;
    ListenToTrials& operator=(const ListenToTrials&) = delete;

private:
    TrialListener* previous_;
};

} // namespace torlena::vertical
