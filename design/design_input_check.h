#pragma once
// What the boxes of each design window must hold before its calculation starts. Each
// check names the first wrong box by its caption; none when the calculation may run.
#include "design/chute_boxes.h"
#include "design/inclined_drop_boxes.h"
#include "design/vertical_drop_boxes.h"

#include <optional>
#include <string>

namespace torlena {

// A rectangular basin must have a width (chute and inclined drop).
// The chute's elevations must fall: its start above reach 2's, reach 2's above reach
// 3's, the last reach's start above the trajectory's (for the reach count in use).
std::optional<std::string> checkChuteBoxes(const ChuteBoxes& boxes);
// In the supercritical mode the outlet elevation and the downstream slope are
// results, not inputs; in the normal mode the top of the drop must lie above the outlet.
std::optional<std::string> checkInclinedDropBoxes(const InclinedDropBoxes& boxes, bool supercriticalMode);
// The vertical drop's pool must have a width and its top lie above its outlet.
std::optional<std::string> checkVerticalDropBoxes(const VerticalDropBoxes& boxes);

} // namespace torlena
