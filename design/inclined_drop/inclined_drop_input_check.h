#pragma once
// What the inclined drop window's boxes must hold before its calculation starts.
#include "design/inclined_drop/inclined_drop_boxes.h"

#include <optional>
#include <string>

namespace torlena {

// A rectangular basin must have a width. In the supercritical mode the outlet elevation
// and the downstream slope are results, not inputs; in the normal mode the top of the
// drop must lie above the outlet.
std::optional<std::string> checkInclinedDropBoxes(const InclinedDropBoxes& boxes, bool supercriticalMode);

// Whether "OK" takes the boxes the live control-section preview reads: the discharge and
// the upstream canal; and the basin's width and side slope, from which it works out the rise.
bool inclinedPreviewCanalTakes(const InclinedDropBoxes& boxes);
bool inclinedPreviewBasinTakes(const InclinedDropBoxes& boxes);

} // namespace torlena
