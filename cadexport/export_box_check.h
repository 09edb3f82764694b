#pragma once
// What the export window's three boxes must hold before an export starts, ranges of the
// same kind as the design boxes': the grid intervals 0 (no lines of its kind) or from
// kLeastGridInterval to kLargestTypedValue, and no denser than the export draws; the
// label height from kLeastExportTextHeight to kMaxExportTextHeight. A value the export
// would take as 0 or refuse half-way is named here instead.
#include "cadexport/export_driver.h"
#include "cadexport/export_grid.h"

#include <optional>
#include <string>

namespace torlena {

// The tallest grid label the export writes, in metres.
inline constexpr double kMaxExportTextHeight = 10;
// The smallest: a millimetre. A smaller height would be kept in single precision as
// next to nothing or as 0, which no drawing holds as a text.
inline constexpr double kLeastExportTextHeight = 0.001;
// The finest grid interval, a millimetre, far finer than any grid a drawing is read by;
// a finer one could be kept in single precision as 0 and quietly draw no lines.
inline constexpr double kLeastGridInterval = 0.001;

// The message for the first box to fix, naming it by its caption; none when the
// export may start. `extent` is the design's grid, when it could be computed.
std::optional<std::string> checkExportBoxes(const ExportOptions& options, const std::optional<GridExtent>& extent);

} // namespace torlena
