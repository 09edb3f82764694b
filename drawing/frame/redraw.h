#pragma once
// The redraw of a drawing window: fit the world window to the graph, the station and
// elevation rulers, then every layer in a fixed order. Order A (whole drawing,
// dragged zoom) and order B (the other views) differ only in the last layers, which
// each structure's drawing lists (structure_drawing.h).
#include "drawing/frame/layers.h"

namespace torlena {

enum class RedrawOrder { A, B };
// The views skip a failing step and go on; the dragged zoom stops at the first.
enum class OnFailure { SkipStep, Stop };

struct RulerPictures {
    Canvas& horizontalRuler; // station ruler under the graph
    Canvas& verticalRuler;   // elevation ruler left of the graph
};

// Runs the sequence. With SkipStep a CalcError ends only its own step; with Stop
// it ends the sequence and reaches the caller. True when every step finished.
bool RedrawAll(RedrawOrder order, LayerContext& c, RulerPictures rulers, DrawingLayers& layers,
               OnFailure onFailure = OnFailure::SkipStep);

} // namespace torlena
