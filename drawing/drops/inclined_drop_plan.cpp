#include "drawing/drops/inclined_drop_plan.h"

namespace torlena::drops {

std::vector<PlanStationWidth> inclinedPlanStations(const DesignState& s, const InclinedDropGeometry& g)
{
    const double upstream = s.upstream.TopWidth / 2.0;
    const double control = s.control.TopWidth / 2.0;
    const double basin = s.basin.TopWidth / 2.0;
    const double downstream = s.downstream.TopWidth / 2.0;
    return {{g.InletStartX - 5, upstream}, {g.InletStartX, upstream}, {g.ControlStartX, control},
            {0, control},                  {g.BasinStartX, basin},    {g.BasinEndX, basin},
            {g.ExitRampTopX, basin},       {g.OutletEndX, downstream}, {g.OutletEndX + 5, downstream}};
}

} // namespace torlena::drops
