/*
 * Gathers the inclined drop's drawing record: functions that derive its end station, widest plan
 * width, the plan axis elevation for the window and for the export, and the basin's start
 * abscissa, plus the layer factory, two view presets, the toolbar and the window places. The
 * window and the export reach all of these through kInclinedDropDrawing, and
 * InclinedDropLayers::drawing hands back the same record, so layers such as the basin blocks read
 * the same values.
 */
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
    // The crest stands at abscissa 0, so the station of the exit ramp's top is the start station
    // plus the run from basinStations, and the outlet transition follows it; for example, a start
    // of 100, an exit ramp top at 12.5 and an outlet of 3 give 115.5, summed in double and
    // narrowed once by single.
    return single(double(s.profile.StartStation) + basinStations(s, double(s.profile.CurveHorizontalLength)).exitRampTop +
                  s.transitions.OutletLength);
}

float planMaxWidth(const DesignState& s)
{
    return drawingPlanMaxWidth(s.upstream, s.control, s.downstream, s.basin.TopWidth);
}

float planAxisY(const DesignState& s, float planMaxWidth)
{
    // The bed line rises upstream at the bed slope, so (5 + inlet + control) × slope lifts the
    // crest elevation to 5 m upstream of the inlet start (e.g. 12 m at 0.001 gives 0.012). Depth,
    // velocity head and rise are stacked on that, and half the widest plan width plus 0.6 puts the
    // plan's near edge that far above the stack.
    return single((5 + double(s.transitions.InletLength) + s.control.Length) * s.upstream.BedSlope +
                  s.profile.DropStartElevation + s.upstream.NormalDepth + velocityHead(s.upstream.Velocity) +
                  s.control.Rise + planMaxWidth / 2.0 + 0.6);
}

float exportPlanAxisY(const DesignState& s)
{
    // The export ignores the widest plan width: it stacks the control section's drop-start depth
    // and velocity head with 5 m of upstream slope and the rise, then clears the plan by half the
    // basin width, half its top width and 1.0.
    return single(velocityHead(s.control.DropStartVelocity) + 5.0 * s.upstream.BedSlope + s.profile.DropStartElevation
                  + s.control.DropStartDepth + s.control.Rise + s.basin.Width / 2.0 + s.basin.TopWidth / 2.0 + 1.0);
}

double basinStartX(const DesignState& s)
{
    // Builds the whole geometry on each call to read one abscissa.
    return drops::inclinedDropGeometry(s).BasinStartX;
}

// From the start of the ramp into the basin to the top of the exit ramp.
double rampsAndBasin(const DesignState& s)
{
    return basinStations(s, double(s.profile.CurveHorizontalLength)).exitRampTop;
}

using S = const DesignState&;
using V = const DrawingWindowValues&;

// The lambdas span from 5 m upstream of the inlet start to 5 m past the outlet end, from 0.8 below
// the basin floor to 0.15 above the plan's far edge (axis plus half the widest width).
constexpr ViewPreset kWholeDrawing{
    [](S s, V) { return -5 - double(s.transitions.InletLength) - s.control.Length; },
    [](S s, V) { return rampsAndBasin(s) + s.transitions.OutletLength + 5; },
    [](S s, V) { return double(s.basin.FloorElevation) - 0.8; },
    [](S, V v) { return v.PlanMaxWidth / 2.0 + v.PlanAxisY + 0.15; }};

// Same frame with tighter margins: 2 m upstream, 1.5 m downstream, 0.2 above the plan.
constexpr ViewPreset kBasinView{
    [](S s, V) { return -2 - double(s.control.Length) - s.transitions.InletLength; },
    [](S s, V) { return rampsAndBasin(s) + s.transitions.OutletLength + 1.5; },
    [](S s, V) { return double(s.basin.FloorElevation) - 0.8; },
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

// Every layer set returns the one shared record.
const StructureDrawing& InclinedDropLayers::drawing() const
{
    return kInclinedDropDrawing;
}

} // namespace torlena
