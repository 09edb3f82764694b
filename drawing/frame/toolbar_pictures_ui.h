#pragma once
// Pictures of the drawing windows' tool-bar buttons, drawn in code, by button key.
#include <QIcon>

namespace torlena {

QIcon drawingToolIcon(const char* key);

} // namespace torlena
