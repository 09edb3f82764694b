#include "drawing/frame/layers.h"

#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/frame/masks.h"
#include "drawing/frame/shapes.h"

namespace torlena {

double LayerContext::Px(double x) const
{
    return torlena::Px(GRAF.scale(), window.GraphPixelWidth, x);
}

double LayerContext::Py(double y) const
{
    return torlena::Py(GRAF.scale(), window.GraphPixelHeight, y);
}

PixelPoint LayerContext::pixel(double x, double y) const
{
    return {toInt32(Px(x)), toInt32(Py(y))};
}

std::string blocksLeftOut(const std::string& blocks, double basinWidth, const LeftOutRow& row)
{
    const std::string reason =
        row.tooMany ? "irían más de " + std::to_string(row.limit) + " " : std::string("no cabe una fila de ");
    return "No se dibujan los " + blocks + ": en la poza de " + rounded3Text(basinWidth) + " m de ancho " + reason +
           row.kind + " de " + rounded3Text(row.height) + " m de altura.";
}

void beginWaterBody(Canvas& graf)
{
    graf.setForeColor(paletteColor(9));
    graf.setFillColor(paletteColor(11));
    graf.setFillStyle(kFillSolid);
    graf.Cls();
}

} // namespace torlena
