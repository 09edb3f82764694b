#pragma once
// The inclined drop's export texts and dimensions: the call-outs of the crest, the ramp
// top, the ramp toe and the exit-ramp top, "P.C." and "P.T.", the flow texts of both
// canals, the crest radius, the control section and its critical depth, the conjugate
// depths and the ramp slopes (18 to 21 texts); and the dimensions step's table of up to 18 aligned
// dimensions, seven of them always.
#include "cadexport/export_context.h"
#include "cadexport/export_dimensions.h"

#include <vector>

namespace torlena {

// The texts in drawing order, with the progress at 75, 80 and 85. An profile.EntryRampSlope of
// 0 fails at the crest radius.
void inclinedDropExportAnnotations(ExportContext& context);

// The dimension table in the order the dimensions are added, conditions evaluated. The
// rise dimension (the 15th row), when added, fails for a profile.SillFaceSlope of 0 or a
// sill face parallel to the bed.
std::vector<DimensionRow> inclinedDropDimensionRows(const DesignState& s, float planAxisY);
// The dimensions step: adds the table's dimensions whose condition holds.
void inclinedDropExportDimensions(ExportContext& context);

} // namespace torlena
