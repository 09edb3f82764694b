#include "design/frame/design_file_formats.h"

#include "design/chute/chute_file.h"
#include "design/inclined_drop/inclined_drop_file.h"
#include "design/vertical_drop/vertical_drop_file.h"

namespace torlena {

const DesignFileFormat& designFileFormat(Structure structure)
{
    return rowOf(structure, kChuteFileFormat, kInclinedDropFileFormat, kVerticalDropFileFormat);
}

} // namespace torlena
