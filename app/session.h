#pragma once
// Everything that lives for the whole run: the shared design state and the two
// parameter models. Owned by the program and handed to every window.
#include "app/design_state.h"
#include "app/parameters.h"

namespace torlena {

struct Session {
    DesignState state;
    BasinDesignParameters basinDesignParameters;
    VerticalDropParameters verticalDropParameters;
};

} // namespace torlena
