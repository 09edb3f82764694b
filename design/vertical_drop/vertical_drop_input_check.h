#pragma once
// What the vertical drop window's boxes must hold before its calculation starts.
#include "app/input_check.h"
#include "design/vertical_drop/vertical_drop_boxes.h"

#include <optional>
#include <string>

namespace torlena {

// The vertical drop's pool must have a width and its top lie above its outlet.
std::optional<std::string> checkVerticalDropBoxes(const VerticalDropBoxes& boxes);

// "Ancho poza(B)" as "OK" checks it.
BoxCheck poolWidthCheck(const std::string& width);

} // namespace torlena
