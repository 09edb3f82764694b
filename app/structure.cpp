#include "app/structure.h"

#include "app/design_state.h"

namespace torlena {

namespace {

const StructureDescription kChute{BasinKind::TypeGrid, &DesignState::ChuteBasinWidth,
                                  &DesignState::ChuteBasinSideSlope};
const StructureDescription kInclinedDrop{BasinKind::TypeGrid, &DesignState::BasinWidth, &DesignState::BasinSideSlope};
// The pool is rectangular: its side slope stays 0.
const StructureDescription kVerticalDrop{BasinKind::Pool, &DesignState::BasinWidth, &DesignState::BasinSideSlope};

} // namespace

const StructureDescription& structureDescription(Structure structure)
{
    return rowOf(structure, kChute, kInclinedDrop, kVerticalDrop);
}

} // namespace torlena
