#pragma once
// A drawing window's frame and pictures without the window, measuring its texts in the
// window's own font as the window does, for the redraw's benchmarks and pixel tests.
#include "drawing/frame/window_text_measures_ui.h"
#include "tests/support/example_drawing.h"

namespace torlena::testing {

template <typename CanvasT>
using LoadedDrawing = ExampleDrawing<CanvasT, WindowTextMeasures>;

} // namespace torlena::testing
