#pragma once
// The vertical drop's export texts and dimensions: the call-outs at the drop wall and
// the top of the end step, the canal, critical-depth, jump and exit-ramp texts, the
// aeration data, and its dimension table with the ventilation circle.
#include "cadexport/export_context.h"
#include "cadexport/export_dimensions.h"

#include <vector>

namespace torlena {

// The annotations, after the grid and before the first builder: at most 15 texts on
// "TEXT" at AnnotationTextHeight. The progress bar goes to 75 after the two call-outs,
// 80 after "Y2=" and 85 at the end. An approach profile without rows fails.
void verticalDropExportAnnotations(const ExportContext& context);

// The 16 rows of the vertical drop's dimensions, each with its condition evaluated:
// lengths under the section and over the plan, the drop wall to the floor blocks, the
// basin depth and the drop height, and three plan widths.
std::vector<DimensionRow> verticalDropDimensionRows(const DesignState& state, float planAxisY);

// The dimensions step: the rows that hold, in order, then, with ventilation pipes (verticalDrop.AerationMode
// Aeration::VentilationPipes), the vent circle of radius 0.075 on "RAS" a third of the nappe
// underside's reach from the drop wall.
void verticalDropExportDimensions(const ExportContext& context);

} // namespace torlena
