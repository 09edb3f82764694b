#pragma once
// The chute export's aligned dimensions (the dimensions step): the trajectory, entry ramp, basin,
// exit ramp and outlet transition in the section and on the plan, the inlet transition
// on the plan, the basin depth and four plan top widths; 17 in all, 10 when every
// optional one is absent.
#include "cadexport/export_context.h"
#include "cadexport/export_dimensions.h"

#include <vector>

namespace torlena {

// The table, in the order the dimensions are added, conditions evaluated.
std::vector<DimensionRow> chuteDimensionRows(const DesignState& s, float planAxisY);
// Adds the table's dimensions whose condition holds.
void chuteExportDimensions(const ExportContext& context);

} // namespace torlena
