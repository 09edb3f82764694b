#include "drawing/drops/inclined_drop_plan.h"

namespace torlena::drops {

std::vector<PlanStationWidth> inclinedPlanStations(const DesignState& s, const InclinedDropGeometry& g)
{
    const double upstream = s.UpstreamTopWidth / 2.0;
    const double control = s.ControlTopWidth / 2.0;
    const double basin = s.BasinTopWidth / 2.0;
    const double downstream = s.DownstreamTopWidth / 2.0;
    return {{g.InletStartX - 5, upstream}, {g.InletStartX, upstream}, {g.ControlStartX, control},
            {0, control},                  {g.BasinStartX, basin},    {g.BasinEndX, basin},
            {g.ExitRampTopX, basin},       {g.OutletEndX, downstream}, {g.OutletEndX + 5, downstream}};
}

} // namespace torlena::drops
