/*
 * Builds the redraw as a list of deferred steps and runs them one by one, so that a failure can be
 * confined to a single step. The steps share the design state and the layer context by reference.
 * The layer steps call DrawingLayers members through member pointers, and the structure's drawing
 * supplies the trailing ones.
 */
#include "drawing/frame/redraw.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/frame/rulers.h"
#include "drawing/frame/structure_drawing.h"

#include <functional>
#include <vector>

namespace torlena {

bool RedrawAll(RedrawOrder order, LayerContext& c, RulerPictures rulers, DrawingLayers& layers,
               OnFailure onFailure)
{
    DesignState& s = c.state;
    const RulerMeasures measures{c.text};
    using Step = std::function<void()>;
    auto layer = [&](LayerCall f) -> Step {
        // Captures layers and c by reference, so the steps must run before RedrawAll returns, as
        // they do below.
        return [&layers, &c, f] { (layers.*f)(c); };
    };
    std::vector<Step> steps{
        [&] { Escala(s.view, c.graph); },
        [&] {
            // The view's x range is relative to the profile start, while the ruler shows absolute
            // stations: XMin 0 with StartStation 1000 starts the ruler at 1000.
            stationRuler(single(double(s.view.XMin) + s.profile.StartStation),
                         single(double(s.view.XMax) + s.profile.StartStation), rulers.horizontalRuler,
                         RulerFamily::DrawingWindow, measures, s.view.ScaleSteps);
        },
        [&] {
            elevationRuler(s.view.YMin, s.view.YMax, rulers.verticalRuler, RulerFamily::DrawingWindow, measures,
                           s.view.ScaleSteps);
        },
        layer(&DrawingLayers::waterBody),
        layer(&DrawingLayers::planView),
        layer(&DrawingLayers::basinBlocks),
        layer(&DrawingLayers::structureBody),
        layer(&DrawingLayers::upstreamCanalLining),
        layer(&DrawingLayers::downstreamCanalLining),
        layer(&DrawingLayers::breakPointMarks),
    };
    const StructureDrawing& drawing = layers.drawing();
    for (LayerCall call : order == RedrawOrder::A ? *drawing.lastLayersA : *drawing.lastLayersB)
        steps.push_back(layer(call));

    bool whole = true;
    for (const Step& step : steps) {
        if (onFailure == OnFailure::Stop) {
            // Outside any try, so a CalcError leaves RedrawAll at once and no later step runs.
            step();
            continue;
        }
        try {
            step();
        } catch (const CalcError&) {
            // The failing step stays unfinished; the next one still draws.
            whole = false;
        }
    }
    return whole;
}

} // namespace torlena
