/*
 * Hands a layer set its structure, read from its own drawing description.
 */
#include "drawing/frame/structure_drawing.h"

namespace torlena {

Structure DrawingLayers::structure() const
{
    return drawing().structure;
}

} // namespace torlena
