#include "cadexport/export_grid.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "app/masks.h"

namespace torlena {

namespace {

// The values start, start + interval, ... that do not pass `end`; each is computed
// from the start, and a hair of tolerance keeps the last line of a whole multiple.
std::vector<double> gridValues(double start, double end, float interval)
{
    std::vector<double> values;
    if (!(interval > 0))
        return values;
    const double step = interval;
    for (int k = 0;; ++k) {
        const double value = start + k * step;
        if (value > end + 1e-9)
            break;
        if (k == kMaxGridLines)
            throw GridTooDense();
        values.push_back(value);
    }
    return values;
}

} // namespace

std::string gridTooDenseMessage()
{
    return "La cuadrícula tendría más de " + numText(kMaxGridLines) +
           " líneas: ingrese un intervalo mayor en Intervalo Vertical o Intervalo Horizontal";
}

bool gridFits(const GridExtent& g, float verticalInterval, float horizontalInterval)
{
    try {
        gridValues(g.y0, g.y1, verticalInterval);
        gridValues(g.x0, g.x1, horizontalInterval);
    } catch (const CalcError&) {
        return false;
    }
    return true;
}

GridExtent chuteGridExtent(const DesignState& s)
{
    GridExtent e;
    e.x0 = roundHalfEven(s.profile.StartStation - s.transitions.InletLength - 5.0f);
    e.x1 = roundHalfEven(s.profile.EndStation + s.transitions.OutletLength + 5.0f);
    e.y0 = roundHalfEven(s.basin.FloorElevation) - 1;
    e.y1 = roundHalfEven(s.chute.StartElevation) + 1;
    return e;
}

GridExtent dropGridExtent(const DesignState& s)
{
    GridExtent e;
    e.x0 = roundHalfEven(s.profile.StartStation - 6.0f - s.transitions.InletLength - s.control.Length);
    e.x1 = roundHalfEven(s.profile.EndStation + 6.0f);
    e.y0 = roundHalfEven(s.basin.FloorElevation) - 1;
    e.y1 = roundHalfEven(s.profile.DropStartElevation + s.upstream.WallHeight) + 1;
    return e;
}

void drawExportGrid(ExportContext& c, const GridExtent& g, float verticalInterval, float horizontalInterval,
                    double labelHeight)
{
    // Both lists first: a grid that would be too dense draws nothing.
    const std::vector<double> elevations = gridValues(g.y0, g.y1, verticalInterval);
    const std::vector<double> stations = gridValues(g.x0, g.x1, horizontalInterval);
    // A label and a line each, the two edges, and the few hundred entities of the
    // structure drawn over the grid.
    constexpr size_t kStructureEntities = 512;
    c.drawing.reserve(2 * (elevations.size() + stations.size()) + 2 + kStructureEntities);

    for (double e : elevations) {
        c.placeText(maskText(e, "0.00"), g.x0 - 1, e, labelHeight, 0);
        c.placeLine(kLayerGrid, g.x0, e, g.x1, e);
        c.progress.setProgress(Round(cdiv(30 * (e - g.y0), g.y1 - g.y0), 1));
    }
    c.placeLine(kLayerGrid, g.x0, g.y1, g.x1, g.y1);
    c.progress.setProgress(30);

    for (double x : stations) {
        c.placeText(maskText(x, "0+000"), x, g.y0 - 1, labelHeight, kQuarterTurn);
        c.placeLine(kLayerGrid, x, g.y0, x, g.y1);
        c.progress.setProgress(30 + Round(cdiv(40 * (x - g.x0), g.x1 - g.x0), 1));
    }
    c.placeLine(kLayerGrid, g.x1, g.y0, g.x1, g.y1);
}

} // namespace torlena
