#pragma once
// What the chute window's boxes must hold before its calculation starts.
#include "design/chute/chute_boxes.h"

#include <optional>
#include <string>

namespace torlena {

// The basin must have a bottom width, whatever its side slope. The chute's elevations
// must fall: its start above reach 2's, reach 2's above reach 3's, the last reach's start
// above the trajectory's (for the reach count in use).
std::optional<std::string> checkChuteBoxes(const ChuteBoxes& boxes);

extern const char* const kChuteWidthCaption; // "Ancho de base(b) del canal de la rápida"

// Whether "OK" takes the boxes the live control-section preview reads: the discharge, the
// upstream canal and the chute channel's width and side slope.
bool chutePreviewTakes(const ChuteBoxes& boxes);

} // namespace torlena
