#include "drawing/drops/vertical_drop_drawing.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/drops/drop_drawing.h"
#include "drawing/drops/vertical_drop_layers.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/hydraulics.h"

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
                  s.DropStartElevation + s.UpstreamNormalDepth + velocityHead(s.UpstreamVelocity) +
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

// From the wall to the end of the outlet transition, the exit ramp measured as the
// preset measures it.
double wallToOutletEnd(const DesignState& s, ExitRampRise rise)
{
    return outletStations(s, double(s.StructureLength), rise).outletEnd;
}

using S = const DesignState&;
using V = const DrawingWindowValues&;

constexpr ViewPreset kWholeDrawing{
    [](S s, V) { return -5 - double(s.InletTransitionLength) - s.ControlSectionLength; },
    [](S s, V) { return wallToOutletEnd(s, ExitRampRise::OutletAboveFloor) + 5; },
    [](S s, V) { return double(s.BasinFloorElevation) - 1.1; },
    [](S, V v) { return v.PlanMaxWidth / 2.0 + v.PlanAxisY + 0.15; }};

constexpr ViewPreset kBasinView{
    [](S s, V) { return -2 - double(s.ControlSectionLength) - s.InletTransitionLength; },
    [](S s, V) { return wallToOutletEnd(s, ExitRampRise::BasinDepth) + 1.5; },
    [](S s, V) { return double(s.BasinFloorElevation) - 1.1; },
    [](S, V v) { return v.PlanMaxWidth / 2.0 + v.PlanAxisY + 0.2; }};

const std::vector<ToolbarButton> kToolbar =
    drops::toolbar("Ver perfil y planta de caída vertical", "Imprimir Ventana");

} // namespace

const StructureDrawing kVerticalDropDrawing{Structure::VerticalDrop,
                                            endStation,
                                            planMaxWidth,
                                            planAxisY,
                                            exportPlanAxisY,
                                            nullptr,
                                            makeLayers<VerticalDropLayers>,
                                            kWholeDrawing,
                                            kBasinView,
                                            {},
                                            {},
                                            &drops::kLastLayersA,
                                            &drops::kLastLayersB,
                                            &kToolbar,
                                            drops::windowPlaces("Form17")};

const StructureDrawing& VerticalDropLayers::drawing() const
{
    return kVerticalDropDrawing;
}

} // namespace torlena
