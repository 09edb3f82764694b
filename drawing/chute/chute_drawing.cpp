/*
 * Fills the StructureDrawing table that the drawing frame uses for the chute. It holds callbacks
 * for the end station, the plan band's width and axis height in the window and in the export, and
 * the basin start, plus the layer factory, four view presets, two closing layer orders and the
 * toolbar. The callbacks read the design state directly or through chuteBreakPoints and
 * basinStations. ChuteLayers::drawing returns this one table.
 */
#include "drawing/chute/chute_drawing.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_layers.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

namespace {

float endStation(const DesignState& s)
{
    // Station at the top of the exit ramp: start station plus structure length plus basinStations'
    // exitRampTop for the curve length, summed in double and stored as single.
    return single(double(s.profile.StartStation) + s.profile.StructureLength +
                  basinStations(s, double(s.profile.CurveHorizontalLength)).exitRampTop);
}

float planMaxWidth(const DesignState& s)
{
    return drawingPlanMaxWidth(s.upstream, s.control, s.downstream, s.basin.TopWidth);
}

float planAxisY(const DesignState& s, float planMaxWidth)
{
    // Stacks heights up from the bed at the upstream canal's start, (5 + Lti)·Su above the chute
    // start: wall height, velocity head and rise, then half the plan width and 0.15, so the band's
    // lower edge sits 0.15 above the stack.
    return single((5 + double(s.transitions.InletLength)) * s.upstream.BedSlope + s.chute.StartElevation +
                  s.upstream.WallHeight + velocityHead(s.upstream.Velocity) + s.control.Rise +
                  planMaxWidth / 2.0 + 0.15);
}

float exportPlanAxisY(const DesignState& s)
{
    // The export stacks the normal depth and half the bottom and top widths instead of the wall
    // height and plan width, plus 1.0, so its axis differs from the window's for the same design.
    return single(velocityHead(s.upstream.Velocity)
                  + (static_cast<double>(s.transitions.InletLength) + 5) * s.upstream.BedSlope + s.chute.StartElevation
                  + s.upstream.NormalDepth + s.control.Rise + s.upstream.BottomWidth / 2.0
                  + s.upstream.TopWidth / 2.0 + 1.0);
}

double basinStartX(const DesignState& s)
{
    return chuteBreakPoints(s).BasinStartX();
}

// Xr: from the start of the curve into the basin to the top of the exit ramp.
double rampsAndBasin(const DesignState& s)
{
    return basinStations(s, double(s.profile.CurveHorizontalLength)).exitRampTop;
}

using S = const DesignState&;
using V = const DrawingWindowValues&;

// Runs from 5 m upstream of the inlet transition to 5 m past the outlet transition, matching the
// drawn canals; vertically, from 0.6 below the basin floor to the plan axis plus the full plan
// width and 0.15.
constexpr ViewPreset kWholeDrawing{
    [](S s, V) { return -double(s.transitions.InletLength) - 5; },
    [](S s, V) { return double(s.profile.StructureLength) + rampsAndBasin(s) + s.transitions.OutletLength + 5; },
    [](S s, V) { return double(s.basin.FloorElevation) - 0.6; },
    [](S, V v) { return double(v.PlanAxisY) + v.PlanMaxWidth + 0.15; }};

// Basin close-up: from 1.5 m before P.C. to 1.3 m past the outlet transition, topped by the energy
// line at P.C. (drop-start elevation plus depth plus velocity head).
constexpr ViewPreset kBasinView{
    [](S s, V) { return double(s.profile.StructureLength) - 1.5; },
    [](S s, V) { return double(s.profile.StructureLength) + rampsAndBasin(s) + s.transitions.OutletLength + 1.3; },
    [](S s, V) { return double(s.basin.FloorElevation); },
    [](S s, V) { return double(s.profile.DropStartElevation) + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity); }};

// Plan close-up over the same stations, one basin top width either side of the plan axis.
constexpr ViewPreset kBasinPlanView{
    [](S s, V) { return double(s.profile.StructureLength) - 1.5; },
    [](S s, V) { return double(s.profile.StructureLength) + rampsAndBasin(s) + s.transitions.OutletLength + 1.3; },
    [](S s, V v) { return double(v.PlanAxisY) - s.basin.TopWidth; },
    [](S s, V v) { return double(s.basin.TopWidth) + v.PlanAxisY; }};

// Control section view: from 3 m upstream of the inlet start to 3 m past the chute start, and from
// 2 m below it to 1 m beyond half the upstream top width above the plan axis.
constexpr ViewPreset kControlSectionView{
    [](S s, V) { return -double(s.transitions.InletLength) - 3; },
    [](S, V) { return 3.0; },
    [](S s, V) { return double(s.chute.StartElevation) - 2; },
    [](S s, V v) {
        return sectionTopWidth(s.upstream.BottomWidth, s.upstream.SideSlope, s.upstream.WallHeight) / 2 + v.PlanAxisY +
               1;
    }};

// The plan's dimension chain after the profile's.
const std::vector<LayerCall> kLastLayersA{&DrawingLayers::sectionDimensions, &DrawingLayers::planDimensions,
                                          &DrawingLayers::slopedTexts, &DrawingLayers::horizontalLabels,
                                          &DrawingLayers::profileLines};
// Same five layers, but the labels and sloped texts come before the dimensions.
const std::vector<LayerCall> kLastLayersB{&DrawingLayers::horizontalLabels, &DrawingLayers::slopedTexts,
                                          &DrawingLayers::sectionDimensions, &DrawingLayers::planDimensions,
                                          &DrawingLayers::profileLines};

// "Exportar" says what the export does, as its window's label does: it saves the
// drawing as a DXF file; no CAD program is driven.
const std::vector<ToolbarButton> kToolbar{
    kToolbarSeparator,
    {"todo", "Ver todo", ToolbarCommand::ShowWholeDrawing},
    {"max", "Zoom aumentar", ToolbarCommand::ZoomIn},
    {"min", "Zoom disminuir", ToolbarCommand::ZoomOut},
    kToolbarSeparator,
    {"tanque", "Ver perfil tanque", ToolbarCommand::ShowBasinView},
    {"planta", "Ver planta", ToolbarCommand::ShowBasinPlanView},
    {"scontrol", "Ver sección de control", ToolbarCommand::ShowControlSectionView},
    {"seccion", "Ver secciones transversales", ToolbarCommand::CrossSections},
    kToolbarSeparator,
    {"Trayectoria", "Trayectoria de la rápida", ToolbarCommand::Trajectory},
    {"Reporte", "Perfil Hidráulico de la rápida", ToolbarCommand::ProfileTable},
    kToolbarSeparator,
    {"Imprimir", "Imprimir", ToolbarCommand::Print},
    {"Copiar", "Copiar Ventana al Portapapeles", ToolbarCommand::Copy},
    kToolbarSeparator,
    {"Exportar", kSavedAsDxf, ToolbarCommand::Export},
    kToolbarSeparator,
};

} // namespace

const StructureDrawing kChuteDrawing{Structure::Chute,
                                     endStation,
                                     planMaxWidth,
                                     planAxisY,
                                     exportPlanAxisY,
                                     basinStartX,
                                     makeLayers<ChuteLayers>,
                                     kWholeDrawing,
                                     kBasinView,
                                     kBasinPlanView,
                                     kControlSectionView,
                                     &kLastLayersA,
                                     &kLastLayersB,
                                     &kToolbar,
                                     {"Form3", 1020, 7260, true, 7140}};

const StructureDrawing& ChuteLayers::drawing() const
{
    return kChuteDrawing;
}

} // namespace torlena
