#pragma once
// A drawing window's frame and pictures without the window, loaded with the example
// design of its structure as the design calculation leaves it, and the views the
// window's tool bar and a drag zoom reach. CanvasT is the pictures' canvas, MeasuresT
// the window's text measures (fixed numbers where a test must not depend on fonts).
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/station_chain.h"
#include "drawing/structures/structure_drawings.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace torlena::testing {

// Fills the state by the structure's design calculation of its example design.
inline bool calculateDrawingExample(Structure structure, Session& session, Messages& messages)
{
    DesignState& state = session.state;
    switch (structure) {
    case Structure::Chute: {
        ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
        return calculateChute(oneReachChute(), session.basinDesignParameters, state, messages, shown).resultMenusEnabled;
    }
    case Structure::InclinedDrop:
        return inclined::calculateInclinedDrop(subcriticalInclinedDrop(), session.basinDesignParameters, false, state, messages,
                                               inclined::InclinedDropDisplay{})
            .completed;
    case Structure::VerticalDrop:
        return vertical::CalculateVerticalDrop(verticalDropExample(), session.verticalDropParameters, state, messages)
            .resultMenusEnabled;
    }
    return false;
}

template <typename CanvasT, typename MeasuresT>
struct ExampleDrawing {
    Session session;
    FakeMessages messages;
    std::unique_ptr<DrawingLayers> layers;
    // the graph and the two rulers at the window's sizes.
    CanvasT graf{int(kGrafPixelWidth), int(kGrafPixelHeight)};
    CanvasT picture1{929, 41};
    CanvasT picture2{65, 433};
    MeasuresT text;
    std::unique_ptr<DrawingFrame> frame;

    // Calculates the example and loads the frame, which draws the basin view.
    bool load(Structure structure)
    {
        fillScaleSteps(session.state.view);
        try {
            if (!calculateDrawingExample(structure, session, messages))
                return false;
        } catch (const std::exception&) {
            return false;
        }
        layers = makeDrawingLayers(structure);
        frame = std::make_unique<DrawingFrame>(session, *layers, graf, picture1, picture2, text, messages);
        return frame->load();
    }

    // Drags the smallest rectangle the frame zooms to (each side at least 0.01 m, and
    // the fitted view within its bounds) about the middle of the basin floor, where
    // the concrete, the water and the floor line meet.
    bool zoomToSmallestView()
    {
        const DesignState& s = session.state;
        double cx = 0;
        switch (frame->structure()) {
        case Structure::Chute:
            cx = basinStations<double>(s, double(s.profile.StructureLength) + s.profile.CurveHorizontalLength).basinStart +
                 s.basin.Length / 2.0;
            break;
        case Structure::InclinedDrop:
            cx = basinStations<double>(s, double(s.profile.CurveHorizontalLength)).basinStart + s.basin.Length / 2.0;
            break;
        case Structure::VerticalDrop:
            cx = s.profile.StructureLength / 2.0;  // its floor starts at the wall
            break;
        }
        const double cy = s.basin.FloorElevation;
        for (double half = 0.005; half < 0.006; half *= 1.0001) {
            frame->mouseDown(float(cx - half), float(cy - half));
            if (frame->mouseUp(float(cx + half), float(cy + half)))
                return frame->grafEnabled();
        }
        return false;
    }
};

// A view of the drawing window and the step that reaches it from the one before.
struct DrawingView {
    const char* name;
    std::function<bool(DrawingFrame&)> step;
};

// The views in the order they are reached: the load's basin view, then the tool bar's
// presets and zooms; the smallest view a drag reaches (zoomToSmallestView) comes after.
inline std::vector<DrawingView> drawingViews(Structure structure)
{
    auto preset = [](void (DrawingFrame::*f)()) { return [f](DrawingFrame& frame) { (frame.*f)(); return true; }; };
    std::vector<DrawingView> v{{"basin view", [](DrawingFrame&) { return true; }},
                               {"whole drawing", preset(&DrawingFrame::ShowWholeDrawing)},
                               {"zoomed in", preset(&DrawingFrame::ZoomIn)},
                               {"zoomed in twice", preset(&DrawingFrame::ZoomIn)},
                               {"zoomed out", preset(&DrawingFrame::ZoomOut)}};
    const StructureDrawing& drawing = structureDrawing(structure);
    if (drawing.basinPlanView)
        v.push_back({"basin plan view", preset(&DrawingFrame::ShowBasinPlanView)});
    if (drawing.controlSectionView)
        v.push_back({"control section view", preset(&DrawingFrame::ShowControlSectionView)});
    v.push_back({"basin view again", preset(&DrawingFrame::ShowBasinView)});
    return v;
}

} // namespace torlena::testing
