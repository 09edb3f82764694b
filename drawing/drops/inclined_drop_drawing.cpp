#include "drawing/drops/inclined_drop_drawing.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "app/hydraulics.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/drops/inclined_drop_layers.h"
#include "drawing/frame/station_chain.h"

namespace torlena {

namespace {

float endStation(const DesignState& s)
{
    return single(double(s.StartStation) + basinStations(s, double(s.CurveHorizontalLength)).exitRampTop +
                  s.OutletTransitionLength);
}

float planMaxWidth(const DesignState& s)
{
    return drawingPlanMaxWidth(s, s.BasinTopWidth);
}

float planAxisY(const DesignState& s, float planMaxWidth)
{
    return single((5 + double(s.InletTransitionLength) + s.ControlSectionLength) * s.UpstreamBedSlope +
                  s.DropStartElevation + s.UpstreamNormalDepth + drawingVelocityHead(s.UpstreamVelocity) +
                  s.ControlSectionRise + planMaxWidth / 2.0 + 0.6);
}

float exportPlanAxisY(const DesignState& s)
{
    return single(velocityHead(s.DropStartVelocity) + 5.0 * s.UpstreamBedSlope + s.DropStartElevation
                  + s.DropStartDepth + s.ControlSectionRise + s.BasinWidth / 2.0 + s.BasinTopWidth / 2.0 + 1.0);
}

double basinStartX(const DesignState& s)
{
    return drops::inclinedDropGeometry(s).BasinStartX;
}

} // namespace

const StructureDrawing kInclinedDropDrawing{Structure::InclinedDrop, endStation, planMaxWidth, planAxisY,
                                            exportPlanAxisY, basinStartX, makeLayers<InclinedDropLayers>};

const StructureDrawing& InclinedDropLayers::drawing() const
{
    return kInclinedDropDrawing;
}

} // namespace torlena
