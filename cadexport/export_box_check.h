#pragma once
// What the export window's three boxes must hold before an export starts: the grid
// intervals numbers at or above 0 (0 draws no lines of its kind) and no denser than
// the export draws, the label height above 0 and at most kMaxExportTextHeight. A
// value the export would take as 0 or refuse half-way is named here instead.
#include "cadexport/export_driver.h"
#include "cadexport/export_grid.h"

#include <optional>
#include <string>

namespace torlena {

// The tallest grid label the export writes, in metres.
inline constexpr double kMaxExportTextHeight = 10;

// The message for the first box to fix, naming it by its caption; none when the
// export may start. `extent` is the design's grid, when it could be computed.
std::optional<std::string> checkExportBoxes(const ExportOptions& options, const std::optional<GridExtent>& extent);

} // namespace torlena
