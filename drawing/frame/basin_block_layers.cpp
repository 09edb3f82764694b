#include "drawing/frame/basin_block_layers.h"

#include "app/checked.h"
#include "app/session.h"
#include "drawing/frame/layer_painting.h"

#include <optional>

namespace torlena {

LayerElements basinBlocksLayer(const DesignState& state, const Form2Parameters& form2, Structure structure,
                               const BasinPlacement& at)
{
    if (!basinBlocksOf(structure, state.BasinType).appurtenances)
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

namespace {

// The row the strict evaluation stops at: a zero count fails while the set is sized,
// before any row is laid out and checked against the limit.
std::optional<LeftOutRow> rowLeftOut(const BasinAppurtenances& set)
{
    struct Row {
        const ElementRow& row;
        const char* kind;
        bool present;
        bool mustFit; // a dentate count of 0 is no failure: the sill has no dentates
    };
    const Row rows[] = {{set.chute, "bloques", true, true},
                        {set.baffle, "dados", set.hasBaffles(), true},
                        {set.dentate, "dientes", set.hasDentates(), false}};
    for (const Row& r : rows)
        if (r.present && r.mustFit && r.row.count == 0)
            return LeftOutRow{r.kind, r.row.height, false, 0};
    for (const Row& r : rows)
        if (r.present && r.row.count > kMaxDrawingElements)
            return LeftOutRow{r.kind, r.row.height, true, kMaxDrawingElements};
    return std::nullopt;
}

} // namespace

std::string basinBlocksLeftOut(const DesignState& state, const Form2Parameters& form2, Structure structure)
{
    const std::optional<AppurtenanceType> type = basinBlocksOf(structure, state.BasinType).appurtenances;
    if (!type)
        return {};
    try {
        const AppurtenanceInputs in = appurtenanceInputs(state, structure);
        const BasinAppurtenances set = basinAppurtenances(*type, in, MinBlockHeight(form2), ZeroCount::LeavesUnsized);
        const std::optional<LeftOutRow> row = rowLeftOut(set);
        return row ? blocksLeftOut("bloques del tanque amortiguador", in.B, *row) : std::string();
    } catch (const CalcError&) {
        // A count too large for a whole number: there is no row to name.
        return {};
    }
}

void paintBasinBlocks(LayerContext& c, const StructureDrawing& drawing, std::string& leftOut)
{
    leftOut.clear();
    if (!basinBlocksOf(drawing.structure, c.state.BasinType).any())
        return;
    const BasinPlacement at{drawing.basinStartX(c.state), c.state.BasinFloorElevation, c.window.PlanAxisY};
    const LayerElements layer = basinBlocksLayer(c.state, c.session.form2, drawing.structure, at);
    if (layer.failed())
        leftOut = basinBlocksLeftOut(c.state, c.session.form2, drawing.structure);
    paintLayer(c, layer);
}

} // namespace torlena
