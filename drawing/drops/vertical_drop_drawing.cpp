#include "drawing/drops/vertical_drop_drawing.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "app/hydraulics.h"
#include "drawing/drops/vertical_drop_layers.h"
#include "drawing/frame/station_chain.h"

namespace torlena {

namespace {

float endStation(const DesignState& s)
{
    return single(outletStations(s, double(s.StartStation) + s.StructureLength, ExitRampRise::BasinDepth).outletEnd);
}

// The basin's top width with the lateral contraction beside it.
float planMaxWidth(const DesignState& s)
{
    return drawingPlanMaxWidth(s, double(s.BasinTopWidth) + s.LateralContraction);
}

float planAxisY(const DesignState& s, float planMaxWidth)
{
    return single((5 + double(s.InletTransitionLength) + s.ControlSectionLength) * s.UpstreamBedSlope +
                  s.DropStartElevation + s.UpstreamNormalDepth + drawingVelocityHead(s.UpstreamVelocity) +
                  planMaxWidth / 2.0 + 0.6);
}

float exportPlanAxisY(const DesignState& s)
{
    const double w = MaxOf(MaxOf(s.UpstreamTopWidth, s.DownstreamTopWidth),
                           MaxOf(s.ControlTopWidth, static_cast<double>(s.LateralContraction) + s.BasinTopWidth));
    return single(velocityHead(s.UpstreamVelocity)
                  + (static_cast<double>(s.InletTransitionLength) + 5 + s.ControlSectionLength) * s.UpstreamBedSlope
                  + s.DropStartElevation + s.UpstreamNormalDepth + w / 2 + 0.6);
}

} // namespace

const StructureDrawing kVerticalDropDrawing{Structure::VerticalDrop, endStation, planMaxWidth, planAxisY,
                                            exportPlanAxisY, nullptr, makeLayers<VerticalDropLayers>};

const StructureDrawing& VerticalDropLayers::drawing() const
{
    return kVerticalDropDrawing;
}

} // namespace torlena
