#pragma once
// The design file of each structure, so that opening a file in one window can tell a
// design file of another structure from any other file.
#include "app/structure.h"
#include "design/frame/design_file.h"

namespace torlena {

const DesignFileFormat& designFileFormat(Structure structure);

} // namespace torlena
