#pragma once
// The labelled elevation and station grid that every export draws first, behind
// the structure, with its extent from each structure's design values.
#include "app/checked.h"
#include "app/design_state.h"
#include "cadexport/export_context.h"

#include <string>

namespace torlena {

// Whole stations x0 to x1 and whole elevations y0 to y1.
struct GridExtent {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
GridExtent chuteGridExtent(const DesignState& state);
// The inclined and the vertical drop.
GridExtent dropGridExtent(const DesignState& state);

// Lines of one kind a grid may have; more fail the export rather than fill the file.
inline constexpr int kMaxGridLines = 10000;
// Whether neither kind of line of that grid passes kMaxGridLines.
bool gridFits(const GridExtent& extent, float verticalInterval, float horizontalInterval);
// The failure of a grid past kMaxGridLines lines of a kind, and what the user is told:
// that the grid is too dense for the design's size, and which boxes to change.
class GridTooDense : public CalcError {
public:
    GridTooDense() : CalcError(Fault::TooManyElements) {}
};
std::string gridTooDenseMessage();

// Elevation lines every `verticalInterval` from y0 with their labels, the top edge,
// station lines every `horizontalInterval` from x0 with their labels, and the right
// edge; the progress rises to 30 with the elevations, then to 70 with the stations.
// An interval of zero or below draws none of its lines, only its edge. Labels take
// the context's text height.
void drawExportGrid(ExportContext& context, const GridExtent& extent, float verticalInterval,
                    float horizontalInterval);

} // namespace torlena
