#include "drawing/frame/basin_block_layers.h"

#include "app/session.h"
#include "drawing/frame/layer_painting.h"

namespace torlena {

LayerElements basinBlocksLayer(const DesignState& state, const Form2Parameters& form2, BasinStructure structure,
                               const BasinPlacement& at)
{
    AppurtenanceType type;
    if (!appurtenanceTypeOf(state.BasinType, type))
        return LayerElements{};
    return LayerElements::build([&](LayerElements& out) {
        out.fillColor(paletteColor(7));
        out.fillStyle(kFillSolid);
        AppurtenanceGeometry g;
        basinAppurtenanceGeometry(state, form2, structure, at, g);
        for (const auto& profile : g.profiles) {
            std::vector<WorldPoint> points;
            for (const WorldPoint& p : profile)
                points.push_back(worldPoint(p.x, p.y));
            out.polygon(std::move(points));
        }
        for (const Footprint& f : g.footprints)
            out.box(worldPoint(f.xa, f.yHi), worldPoint(f.xb, f.yLo), paletteColor(7));
    });
}

void paintBasinBlocks(LayerContext& c, DrawingStructure structure, double (*basinStartX)(const DesignState&))
{
    if (basinBlocksFor(structure, c.state.BasinType) == BasinBlocks::None)
        return;
    // The two structures draw the same blocks, each with its own basin width.
    const BasinStructure basin =
        structure == DrawingStructure::Chute ? BasinStructure::Chute : BasinStructure::InclinedDrop;
    const BasinPlacement at{basinStartX(c.state), c.state.BasinFloorElevation, c.window.PlanAxisY};
    paintLayer(c, basinBlocksLayer(c.state, c.session.form2, basin, at));
}

} // namespace torlena
