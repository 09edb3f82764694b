/*
 * chutePlanStations turns the break points into nine stations, each an abscissa with a half top
 * width, listed from upstream to downstream. chutePlanLayer hands them, with the window's plan
 * axis, to addPlanLayer to build the plan layer.
 */
#include "drawing/chute/chute_plan.h"

#include "drawing/chute/chute_break_points.h"

namespace torlena {

std::vector<PlanStation> chutePlanStations(const DesignState& s)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const double hu = s.upstream.TopWidth / 2.0;
    const double hc = s.control.TopWidth / 2.0;
    const double hb = s.basin.TopWidth / 2.0;
    const double hd = s.downstream.TopWidth / 2.0;
    // Both canal ends share a half width with their neighbouring station, and so do P.C. and the
    // control section.
    return {{bp.canalStart.x, hu, {}},        {bp.InletStartX(), hu, {}},  {0, hc, {}},
            {bp.TrajectoryStartX(), hc, {}},  {bp.BasinStartX(), hb, {}},  {bp.BasinEndX(), hb, {}},
            {bp.ExitRampEndX(), hb, {}},      {bp.OutletEndX(), hd, {}},   {bp.canalEnd.x, hd, {}}};
}

LayerElements chutePlanLayer(const DesignState& s, double planAxisY)
{
    return LayerElements::build([&](LayerElements& out) { addPlanLayer(out, chutePlanStations(s), planAxisY); });
}

} // namespace torlena
