#pragma once
// What the three design windows' live previews share: a step that never stops the
// preview, and the upstream canal read from its boxes with its normal depth.
#include "app/checked.h"
#include "app/design_state.h"
#include "design/frame/design_input_check.h"

namespace torlena {

// Runs one step of a live preview; a step whose arithmetic fails is skipped and leaves its
// target as it was. Tells whether the step went through.
template <typename Step>
bool skipOnFailure(Step&& step)
{
    try {
        step();
        return true;
    } catch (const CalcError&) {
        return false;
    }
}

// The upstream canal's four boxes into `upstream`, then its normal depth for `discharge`,
// each a step of its own. Tells whether every step went through.
bool readUpstreamCanal(const CanalColumn& boxes, float discharge, UpstreamCanalState& upstream);

} // namespace torlena
