#pragma once
// Every structure's design file format, which the shell hands to each design window so
// that opening a file in one window can tell a design file of another structure from
// any other file.
#include "design/frame/design_file.h"

namespace torlena {

// In the order of kStructures.
const DesignFileFormats& allDesignFileFormats();

} // namespace torlena
