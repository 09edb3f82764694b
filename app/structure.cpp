/*
 * Keeps one StructureDescription per structure and returns the one asked for through rowOf, so
 * every structure must have its row.
 */
#include "app/structure.h"

#include "app/design_state.h"

namespace torlena {

namespace {

// Only the chute reads its own width and slope fields.
const StructureDescription kChute{BasinKind::TypeGrid, &BasinState::ChuteWidth,
                                  &BasinState::ChuteSideSlope};
const StructureDescription kInclinedDrop{BasinKind::TypeGrid, &BasinState::Width, &BasinState::SideSlope};
// The pool is rectangular: its side slope stays 0.
const StructureDescription kVerticalDrop{BasinKind::Pool, &BasinState::Width, &BasinState::SideSlope};

} // namespace

const StructureDescription& structureDescription(Structure structure)
{
    return rowOf(structure, kChute, kInclinedDrop, kVerticalDrop);
}

} // namespace torlena
