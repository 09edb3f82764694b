#include "drawing/frame/redraw.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/frame/rulers.h"

#include <functional>
#include <vector>

namespace torlena {

void RedrawAll(RedrawOrder order, LayerContext& c, RulerPictures rulers, DrawingLayers& layers,
               OnFailure onFailure)
{
    DesignState& s = c.state;
    const RulerMeasures measures{c.text};
    using Step = std::function<void()>;
    auto layer = [&](void (DrawingLayers::*f)(LayerContext&)) -> Step {
        return [&layers, &c, f] { (layers.*f)(c); };
    };
    std::vector<Step> steps{
        [&] { Escala(s, c.GRAF); },
        [&] {
            EJEX(single(double(s.ViewXMin) + s.StartStation), single(double(s.ViewXMax) + s.StartStation),
                 rulers.Picture1, RulerFamily::DrawingWindow, measures, s.ScaleSteps);
        },
        [&] { EJEY(s.ViewYMin, s.ViewYMax, rulers.Picture2, RulerFamily::DrawingWindow, measures, s.ScaleSteps); },
        layer(&DrawingLayers::POLIGONO),
        layer(&DrawingLayers::PLANTA),
        layer(&DrawingLayers::DIBUBABLOCKS),
        layer(&DrawingLayers::RAPIDA),
        layer(&DrawingLayers::CANAL),
        layer(&DrawingLayers::CANALB),
        layer(&DrawingLayers::COTAS),
    };
    const bool chute = layers.structure() == Structure::Chute;
    if (chute && order == RedrawOrder::A)
        steps.insert(steps.end(), {layer(&DrawingLayers::EJESDIMENSION), layer(&DrawingLayers::EJESDIMENSIONPLANTA),
                                   layer(&DrawingLayers::textrotate), layer(&DrawingLayers::DIMENSIONES),
                                   layer(&DrawingLayers::DIBUJACANAL)});
    else if (chute)
        steps.insert(steps.end(), {layer(&DrawingLayers::DIMENSIONES), layer(&DrawingLayers::textrotate),
                                   layer(&DrawingLayers::EJESDIMENSION), layer(&DrawingLayers::EJESDIMENSIONPLANTA),
                                   layer(&DrawingLayers::DIBUJACANAL)});
    else if (order == RedrawOrder::A)
        steps.insert(steps.end(), {layer(&DrawingLayers::EJESDIMENSION), layer(&DrawingLayers::textrotate),
                                   layer(&DrawingLayers::DIBUJACANAL), layer(&DrawingLayers::DIMENSIONES)});
    else
        steps.insert(steps.end(), {layer(&DrawingLayers::DIMENSIONES), layer(&DrawingLayers::textrotate),
                                   layer(&DrawingLayers::DIBUJACANAL), layer(&DrawingLayers::EJESDIMENSION)});

    for (const Step& step : steps) {
        if (onFailure == OnFailure::Stop) {
            step();
            continue;
        }
        try {
            step();
        } catch (const CalcError&) {
            // The failing step stays unfinished; the next one still draws.
        }
    }
}

} // namespace torlena
