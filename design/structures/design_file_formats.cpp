/*
 * Builds, on the first call only, one design file format per structure in the order of
 * kStructures, and hands every later caller the same list.
 */
#include "design/structures/design_file_formats.h"

#include "app/structure.h"
#include "design/chute/chute_file.h"
#include "design/inclined_drop/inclined_drop_file.h"
#include "design/vertical_drop/vertical_drop_file.h"

namespace torlena {

const DesignFileFormats& allDesignFileFormats()
{
    static const DesignFileFormats formats = [] {
        DesignFileFormats all;
        // rowOf picks the format of each structure from the chute, inclined-drop and vertical-drop
        // formats, given in that order.
        for (Structure structure : kStructures)
            all.push_back(&rowOf(structure, kChuteFileFormat, kInclinedDropFileFormat, kVerticalDropFileFormat));
        return all;
    }();
    return formats;
}

} // namespace torlena
