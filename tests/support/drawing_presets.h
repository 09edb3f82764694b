#pragma once
// A drawing window shown at each preset view in turn (whole drawing, zoomed in, zoomed
// out, basin), every layer redrawn in both orders so that a failing layer stops there;
// each picture saved as "<prefix>_<preset>" under TORLENA_SCREENSHOTS, when set.
#include "app/checked.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/ink_share.h"
#include "tests/support/screenshots.h"

#include <QString>

namespace torlena::testing {

// The first preset that fails, with the failure, or draws ink on 5 % of the graph or
// less; empty where every preset draws.
inline QString firstPresetThatDoesNotDraw(DrawingWindow& window, const QString& prefix)
{
    DrawingFrame& frame = window.frame();
    struct Preset {
        const char* name;
        void (DrawingFrame::*show)();
    };
    for (const Preset& preset : {Preset{"whole", &DrawingFrame::ShowWholeDrawing}, Preset{"zoomin", &DrawingFrame::ZoomIn},
                                 Preset{"zoomout", &DrawingFrame::ZoomOut},
                                 Preset{"basin", &DrawingFrame::ShowBasinView}}) {
        (frame.*preset.show)();
        try {
            frame.RedrawAll(RedrawOrder::A, OnFailure::Stop);
            frame.RedrawAll(RedrawOrder::B, OnFailure::Stop);
        } catch (const CalcError& e) {
            return QString("%1: %2").arg(preset.name, e.what());
        }
        if (!(inkShare(window.grafCanvas().image(), Qt::white) > 0.05))
            return preset.name;
        saveScreenshot(window.grafCanvas().image(), QString("%1_%2").arg(prefix, preset.name));
    }
    return {};
}

} // namespace torlena::testing
