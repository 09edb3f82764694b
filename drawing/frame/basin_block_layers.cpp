/*
 * Draws the blocks and sills of the chute's and the inclined drop's basins. basinBlocksOf decides
 * from the structure and the chosen type whether anything is drawn. basinAppurtenanceGeometry
 * computes the section outlines and plan footprints at the placement given, and the result becomes
 * a LayerElements list that paintBasinBlocks plays. paintBasinBlocks also fills the left-out text:
 * first the not-chosen message, then the rows blockRowsLeftOut names.
 */
#include "drawing/frame/basin_block_layers.h"

#include "app/checked.h"
#include "app/session.h"
#include "basins/basin_type.h"
#include "basins/floor_blocks.h"
#include "drawing/frame/layer_painting.h"

namespace torlena {

LayerElements basinBlocksLayer(const ProfileState& profile, const JumpState& jump, const BasinState& basin,
                               const BasinDesignParameters& basinDesignParameters, Structure structure,
                               const BasinPlacement& at)
{
    // Without appurtenances the list is empty, so not even the fill settings are recorded.
    if (!basinBlocksOf(structure, basin.Type).appurtenances)
        return LayerElements{};
    // The fill colour and style go in before any shape, so every polygon and box that follows is
    // filled with them.
    return LayerElements::build([&](LayerElements& out) {
        out.fillColor(paletteColor(7));
        out.fillStyle(kFillSolid);
        AppurtenanceGeometry g;
        // g is filled in place by the geometry call, giving both the section outlines and the plan
        // footprints.
        basinAppurtenanceGeometry(profile, jump, basin, basinDesignParameters, structure, at, g);
        for (const auto& outline : g.profiles) {
            std::vector<WorldPoint> points;
            for (const WorldPoint& p : outline)
                points.push_back(worldPoint(p.x, p.y));
            out.polygon(std::move(points));
        }
        for (const Footprint& f : g.footprints)
            out.box(worldPoint(f.xa, f.yHi), worldPoint(f.xb, f.yLo), paletteColor(7));
    });
}

std::string basinNotChosenText(Structure structure, const ChosenBasin& basin)
{
    if (basinChosen(structure, basin))
        return {};
    return "No se dibuja la poza: no se ha elegido un tipo de poza en la tabla de la ventana de diseño.";
}

void paintBasinBlocks(LayerContext& c, const StructureDrawing& drawing, std::string& leftOut)
{
    // Set first, so the message stands when the check below returns without drawing.
    leftOut = basinNotChosenText(drawing.structure, c.state.basin.Type);
    if (!basinBlocksOf(drawing.structure, c.state.basin.Type).any())
        return;
    // basinStartX is asked only after the any() check, so it is never computed for a basin without
    // blocks.
    const BasinPlacement at{drawing.basinStartX(c.state), c.state.basin.FloorElevation, c.window.PlanAxisY};
    const LayerElements layer = basinBlocksLayer(c.state.profile, c.state.jump, c.state.basin,
                                                 c.session.basinDesignParameters, drawing.structure, at);
    // When blockRowsLeftOut throws, leftOut keeps the earlier text and the layer is still painted.
    try {
        leftOut = blockRowsLeftOut(c.session, drawing.structure, '\n');
    } catch (const CalcError&) {
        // A count too large for a whole number: the layer has failed, and there is no row to name.
    }
    paintLayer(c, layer);
}

} // namespace torlena
