/*
 * Fills the view's scale steps with the 1-2-5 series.
 */
#include "app/design_state.h"

namespace torlena {

void fillScaleSteps(ViewState& view)
{
    static const float steps[31] = {
        0.0001f, 0.0002f, 0.0005f, 0.001f, 0.002f, 0.005f, 0.01f, 0.02f, 0.05f, 0.1f, 0.2f,
        0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f, 200.0f, 500.0f, 1000.0f, 2000.0f,
        5000.0f, 10000.0f, 20000.0f, 50000.0f, 100000.0f, 200000.0f, 500000.0f, 1000000.0f,
    };
    // Fills indices 1 to 31 from steps[0..30]; index 0 stays unused.
    for (int i = 1; i <= 31; ++i)
        view.ScaleSteps[static_cast<size_t>(i)] = steps[i - 1];
}

} // namespace torlena
