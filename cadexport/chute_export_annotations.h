#pragma once
// The chute export's annotations: after the grid, the call-outs at the break points of
// the calculated reaches, the reach slopes, P.C. and P.T., the canal, control-section,
// chute-end and basin flow texts, the trajectory equation with its underline and leader
// (the two "GRID" lines), the ramp slopes and the control rise: at most 32 texts. The
// progress bar goes to 75, 80, 85 and 90 on the way.
#include "cadexport/export_context.h"

namespace torlena {

void chuteExportAnnotations(const ExportContext& context);

} // namespace torlena
