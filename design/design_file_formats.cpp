/*
 * Gives each kind of structure its design file format, chosen from the chute's, the inclined
 * drop's and the vertical drop's.
 */
#include "design/design_file_formats.h"

#include "design/chute_file.h"
#include "design/inclined_drop_file.h"
#include "design/vertical_drop_file.h"

namespace torlena {

const DesignFileFormat& designFileFormat(Structure structure)
{
    return rowOf(structure, kChuteFileFormat, kInclinedDropFileFormat, kVerticalDropFileFormat);
}

} // namespace torlena
