#pragma once
// What tells one structure's drawing from another's. Each structure writes its own
// beside its geometry (drawing/chute, drawing/drops); the frame, the drawing window
// and the export read it instead of asking which structure they serve.
#include "app/structure.h"
#include "drawing/frame/drawing_toolbar.h"
#include "drawing/frame/layers.h"

#include <memory>
#include <vector>

namespace torlena {

struct UpstreamCanalState;
struct ControlSectionState;
struct DownstreamCanalState;

// A view preset: the world window's sides from the design and the window's values.
// Each side is worked out on its own; one that fails keeps the side it had. The sides,
// like the load values below, take the whole state: each structure reads its own parts,
// and one signature serves all three.
struct ViewPreset {
    using Side = double (*)(const DesignState& s, const DrawingWindowValues& v);
    Side xMin = nullptr;
    Side xMax = nullptr;
    Side yMin = nullptr;
    Side yMax = nullptr;

    // False for a preset the structure does not have.
    explicit operator bool() const { return xMin != nullptr; }
};

// One of the layers a redraw calls.
using LayerCall = void (DrawingLayers::*)(LayerContext& c);

// What the drawing window places differently for a structure, in twips.
struct DrawingWindowPlaces {
    const char* name;        // the window's objectName
    int readoutX, readoutY;  // the cursor read-out
    bool closeOnPanel;       // the close button on the drawing's panel (else on the window)
    int closeY;              // the close button's top, in its parent
};

struct StructureDrawing {
    Structure structure;
    // The drawing window's load values, in extended precision, stored in single: the
    // end station, the plan's largest top width and the ordinate of the plan's axis.
    float (*endStation)(const DesignState& s);
    float (*planMaxWidth)(const DesignState& s);
    float (*planAxisY)(const DesignState& s, float planMaxWidth);
    // The export's plan axis, computed once when its window opens.
    float (*exportPlanAxisY)(const DesignState& s);
    // Where the basin of the chosen appurtenances starts in the drawing, which the
    // basin-block layer asks only when there are blocks to draw; nullptr where the
    // structure draws its own blocks (the vertical drop's floor blocks).
    double (*basinStartX)(const DesignState& s);
    std::unique_ptr<DrawingLayers> (*makeLayers)();

    // The view presets: the whole drawing (redrawn in order A), the basin view that
    // the window opens on, and the chute's basin plan and control section (order B).
    ViewPreset wholeDrawing;
    ViewPreset basinView;
    ViewPreset basinPlanView;
    ViewPreset controlSectionView;
    // The last layers of a redraw in order A and in order B, after the ones every
    // structure draws first (redraw.h). The description holds its lists by address, so
    // that it is whole before any code runs, whatever the order the lists are made in.
    const std::vector<LayerCall>* lastLayersA;
    const std::vector<LayerCall>* lastLayersB;
    // The tool bar's buttons from left to right; every key runs the command beside it.
    const std::vector<ToolbarButton>* toolbar;
    DrawingWindowPlaces window;
};

// The layer factory of a structure whose layers are `Layers`.
template <typename Layers>
std::unique_ptr<DrawingLayers> makeLayers()
{
    return std::make_unique<Layers>();
}

// The largest of the canals', the control section's and the basin's top widths, the
// basin's as the structure counts it.
float drawingPlanMaxWidth(const UpstreamCanalState& upstream, const ControlSectionState& control,
                          const DownstreamCanalState& downstream, double basinTopWidth);

} // namespace torlena
