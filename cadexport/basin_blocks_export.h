#pragma once
// The basin blocks of the exports (the basin-block step of each export window): the same
// profiles and footprints as the drawing windows', as polylines on "RAS", with
// profile.StartStation added to x and the plan about the export's own plan axis.
#include "cadexport/export_context.h"

namespace torlena {

// Chute and inclined drop: the chute blocks, baffle blocks and dentated sill of
// "USBR - I" to SAF; nothing for any other type.
void chuteBasinBlocks(ExportContext& context);
void inclinedDropBasinBlocks(ExportContext& context);
// Vertical drop: the row of floor blocks of the basin with obstacles (PoolBasin::FloorBlocks).
void verticalDropBasinBlocks(ExportContext& context);

} // namespace torlena
