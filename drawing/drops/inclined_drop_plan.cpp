/*
 * Lists the plan outline's nine stations from upstream to downstream, each with the half top width
 * that holds there. Straight joins between consecutive stations give one flare from the crest at x
 * = 0 to the ramp toe, and the basin's width held out to the exit-ramp top.
 */
#include "drawing/drops/inclined_drop_plan.h"

namespace torlena::drops {

std::vector<PlanStationWidth> inclinedPlanStations(const UpstreamCanalState& upstream,
                                                   const ControlSectionState& control, const BasinState& basin,
                                                   const DownstreamCanalState& downstream,
                                                   const InclinedDropGeometry& g)
{
    const double tu = upstream.TopWidth / 2.0;
    const double tc = control.TopWidth / 2.0;
    const double tb = basin.TopWidth / 2.0;
    const double td = downstream.TopWidth / 2.0;
    return {{g.InletStartX - 5, tu}, {g.InletStartX, tu}, {g.ControlStartX, tc}, {0, tc},
            {g.BasinStartX, tb},     {g.BasinEndX, tb},   {g.ExitRampTopX, tb},  {g.OutletEndX, td},
            {g.OutletEndX + 5, td}};
}

} // namespace torlena::drops
