#include "drawing/drops/inclined_drop_drawing.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/drops/drop_drawing.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/drops/inclined_drop_layers.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/hydraulics.h"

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
                  s.DropStartElevation + s.UpstreamNormalDepth + velocityHead(s.UpstreamVelocity) +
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

// From the start of the ramp into the basin to the top of the exit ramp.
double rampsAndBasin(const DesignState& s)
{
    return basinStations(s, double(s.CurveHorizontalLength)).exitRampTop;
}

using S = const DesignState&;
using V = const DrawingWindowValues&;

constexpr ViewPreset kWholeDrawing{
    [](S s, V) { return -5 - double(s.InletTransitionLength) - s.ControlSectionLength; },
    [](S s, V) { return rampsAndBasin(s) + s.OutletTransitionLength + 5; },
    [](S s, V) { return double(s.BasinFloorElevation) - 0.8; },
    [](S, V v) { return v.PlanMaxWidth / 2.0 + v.PlanAxisY + 0.15; }};

constexpr ViewPreset kBasinView{
    [](S s, V) { return -2 - double(s.ControlSectionLength) - s.InletTransitionLength; },
    [](S s, V) { return rampsAndBasin(s) + s.OutletTransitionLength + 1.5; },
    [](S s, V) { return double(s.BasinFloorElevation) - 0.8; },
    [](S, V v) { return v.PlanMaxWidth / 2.0 + v.PlanAxisY + 0.2; }};

const std::vector<ToolbarButton> kToolbar = drops::toolbar("Ver perfil y planta de caída", nullptr);

} // namespace

const StructureDrawing kInclinedDropDrawing{Structure::InclinedDrop,
                                            endStation,
                                            planMaxWidth,
                                            planAxisY,
                                            exportPlanAxisY,
                                            basinStartX,
                                            makeLayers<InclinedDropLayers>,
                                            kWholeDrawing,
                                            kBasinView,
                                            {},
                                            {},
                                            &drops::kLastLayersA,
                                            &drops::kLastLayersB,
                                            &kToolbar,
                                            drops::windowPlaces("Form4")};

const StructureDrawing& InclinedDropLayers::drawing() const
{
    return kInclinedDropDrawing;
}

} // namespace torlena
