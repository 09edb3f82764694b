#pragma once
// The figures of the four basin-type sheets, drawn in code: an isometric cut-away of
// the stilling basin (side wall, entry ramp, floor, end step) with the type's blocks,
// lettered, and a dimension arrow for every value label whose leader ends at the label.
#include "basins/basin_sheets.h"

#include <QPixmap>

namespace torlena {

// The figure of a sheet, kSheetFigureWidth × kSheetFigureHeight pixels; the leaders
// end at the sheet's label places.
QPixmap basinFigure(AppurtenanceType type, const BasinSheet& sheet);

} // namespace torlena
