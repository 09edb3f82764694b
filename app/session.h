#pragma once
// Everything that lives for the whole run: the shared design state and the two
// parameter models. Owned by the program and handed to every window.
#include "app/design_state.h"
#include "app/parameters.h"

#include <functional>
#include <optional>

namespace torlena {

// The last completed chute or inclined-drop design run again, out of sight, from `current`
// with another basin width typed in its box: the state it leaves where it completes, none
// otherwise. A row of basin blocks without room measures the width that holds one by it,
// since the jump, and with it the block height, changes with the width.
using DesignAtBasinWidth = std::function<std::optional<DesignState>(const DesignState& current, double basinWidth)>;

struct Session {
    DesignState state;
    BasinDesignParameters basinDesignParameters;
    VerticalDropParameters verticalDropParameters;
    // Set by the chute's and the inclined drop's design when it completes; empty before.
    DesignAtBasinWidth designAtBasinWidth;
};

} // namespace torlena
