/*
 * Defines the vertical drop's StructureDrawing: functions for the drawn end station, the plan's
 * widest width and the plan axis elevation (one for the window, one for the export), two view
 * presets, the layer factory, the toolbar and the window places. Both plan-axis functions start
 * from the energy level at the upstream end of the drawn canal and add half the widest plan width
 * and 0.6. This keeps the plan clear above the section. VerticalDropLayers::drawing returns this
 * single shared instance.
 */
#include "drawing/drops/vertical_drop_drawing.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/drops/drop_drawing.h"
#include "drawing/drops/vertical_drop_layers.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

namespace {

// The end station is the start station plus the structure length, carried through outletStations
// with the exit ramp's rise taken as the basin depth and rounded to single precision.
float endStation(const DesignState& s)
{
    return single(outletStations(s, double(s.profile.StartStation) + s.profile.StructureLength, ExitRampRise::BasinDepth).outletEnd);
}

// The basin's top width with the lateral contraction beside it.
float planMaxWidth(const DesignState& s)
{
    return drawingPlanMaxWidth(s.upstream, s.control, s.downstream,
                               double(s.basin.TopWidth) + s.verticalDrop.LateralContraction);
}

float planAxisY(const DesignState& s, float planMaxWidth)
{
    // The bed at the drawn canal's upstream end, x = −(5 + Lti + Lc), lies S·(5 + Lti + Lc) above
    // Ed; normal depth and velocity head bring it to the energy level. With S = 0.002, Lti = 3 and
    // Lc = 2, the bed term is 0.02 m.
    return single((5 + double(s.transitions.InletLength) + s.control.Length) * s.upstream.BedSlope +
                  s.profile.DropStartElevation + s.upstream.NormalDepth + velocityHead(s.upstream.Velocity) +
                  planMaxWidth / 2.0 + 0.6);
}

// Same sum as planAxisY, but it takes the widest of the four plan widths itself, in double
// precision and in its own addition order, instead of a single-precision width.
float exportPlanAxisY(const DesignState& s)
{
    const double w = MaxOf(MaxOf(s.upstream.TopWidth, s.downstream.TopWidth),
                           MaxOf(s.control.TopWidth, static_cast<double>(s.verticalDrop.LateralContraction) + s.basin.TopWidth));
    return single(velocityHead(s.upstream.Velocity)
                  + (static_cast<double>(s.transitions.InletLength) + 5 + s.control.Length) * s.upstream.BedSlope
                  + s.profile.DropStartElevation + s.upstream.NormalDepth + w / 2 + 0.6);
}

// From the wall to the end of the outlet transition, the exit ramp measured as the
// preset measures it.
double wallToOutletEnd(const DesignState& s, ExitRampRise rise)
{
    // Passing the structure length alone, without the start station, gives a distance measured
    // from the wall rather than a station.
    return outletStations(s, double(s.profile.StructureLength), rise).outletEnd;
}

using S = const DesignState&;
using V = const DrawingWindowValues&;

// Whole drawing: from 5 m upstream of the inlet transition to 5 m past the outlet end, and from
// 1.1 below the basin floor to 0.15 above the plan's upper edge. The exit ramp is measured with
// the outlet's rise above the floor.
constexpr ViewPreset kWholeDrawing{
    [](S s, V) { return -5 - double(s.transitions.InletLength) - s.control.Length; },
    [](S s, V) { return wallToOutletEnd(s, ExitRampRise::OutletAboveFloor) + 5; },
    [](S s, V) { return double(s.basin.FloorElevation) - 1.1; },
    [](S, V v) { return v.PlanMaxWidth / 2.0 + v.PlanAxisY + 0.15; }};

// Basin view: tighter margins of 2 m upstream and 1.5 m downstream, with the exit ramp measured by
// the basin depth instead.
constexpr ViewPreset kBasinView{
    [](S s, V) { return -2 - double(s.control.Length) - s.transitions.InletLength; },
    [](S s, V) { return wallToOutletEnd(s, ExitRampRise::BasinDepth) + 1.5; },
    [](S s, V) { return double(s.basin.FloorElevation) - 1.1; },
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
