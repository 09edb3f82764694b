#include "app/structure.h"

#include "app/design_state.h"

namespace torlena {

namespace {

const StructureDescription kChute{BasinKind::TypeGrid, &DesignState::ChuteBasinWidth};
const StructureDescription kInclinedDrop{BasinKind::TypeGrid, &DesignState::BasinWidth};
const StructureDescription kVerticalDrop{BasinKind::Pool, &DesignState::BasinWidth};

} // namespace

const StructureDescription& structureDescription(Structure structure)
{
    return rowOf(structure, kChute, kInclinedDrop, kVerticalDrop);
}

} // namespace torlena
