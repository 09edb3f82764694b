#include "drawing/chute/chute_drawing.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "app/hydraulics.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_layers.h"
#include "drawing/frame/station_chain.h"

namespace torlena {

namespace {

float endStation(const DesignState& s)
{
    return single(double(s.StartStation) + s.StructureLength +
                  basinStations(s, double(s.CurveHorizontalLength)).exitRampTop);
}

float planMaxWidth(const DesignState& s)
{
    return drawingPlanMaxWidth(s, s.BasinTopWidth);
}

float planAxisY(const DesignState& s, float planMaxWidth)
{
    return single((5 + double(s.InletTransitionLength)) * s.UpstreamBedSlope + s.ChuteStartElevation +
                  s.UpstreamWallHeight + drawingVelocityHead(s.UpstreamVelocity) + s.ControlSectionRise +
                  planMaxWidth / 2.0 + 0.15);
}

float exportPlanAxisY(const DesignState& s)
{
    return single(velocityHead(s.UpstreamVelocity)
                  + (static_cast<double>(s.InletTransitionLength) + 5) * s.UpstreamBedSlope + s.ChuteStartElevation
                  + s.UpstreamNormalDepth + s.ControlSectionRise + s.UpstreamBottomWidth / 2.0
                  + s.UpstreamTopWidth / 2.0 + 1.0);
}

double basinStartX(const DesignState& s)
{
    return chuteBreakPoints(s).BasinStartX();
}

} // namespace

const StructureDrawing kChuteDrawing{Structure::Chute, endStation, planMaxWidth, planAxisY,
                                     exportPlanAxisY, basinStartX, makeLayers<ChuteLayers>};

const StructureDrawing& ChuteLayers::drawing() const
{
    return kChuteDrawing;
}

} // namespace torlena
