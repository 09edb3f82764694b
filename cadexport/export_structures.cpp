// Each structure's part of the export: its plan axis (from its drawing), grid extent, annotations,
// builder sequence with the layers of its lists and its progress points, and its
// basin blocks. Slots without a procedure are the builders still to come.
#include "cadexport/export_driver.h"

#include "cadexport/basin_blocks_export.h"
#include "cadexport/chute_export_annotations.h"
#include "cadexport/chute_export_dimensions.h"
#include "cadexport/chute_export_lists.h"
#include "cadexport/inclined_drop_export_annotations.h"
#include "cadexport/inclined_drop_export_lists.h"
#include "cadexport/vertical_drop_export_annotations.h"
#include "cadexport/vertical_drop_export_lists.h"
#include "drawing/chute/chute_drawing.h"
#include "drawing/drops/inclined_drop_drawing.h"
#include "drawing/drops/vertical_drop_drawing.h"

#include <cmath>

namespace torlena {

namespace {

// A builder slot, its procedure still to come.
BuilderStep slot(const char* name, std::vector<const char*> layers, std::optional<double> progressAfter = {})
{
    // With no procedure, the driver builds nothing for this step and only reports progressAfter,
    // if one is set.
    return BuilderStep{name, nullptr, std::move(layers), false, progressAfter};
}

// The energy grade line, built only when asked for.
BuilderStep energyLineSlot()
{
    // energyLineOnly is set, so the driver skips this step, progress included, unless the
    // energy-line box is checked.
    return BuilderStep{"energyLine", nullptr, {kLayerEnergyLine}, true, std::nullopt};
}

} // namespace

// The chute goes through the grid extent with inlet and outlet lengths, its own annotations and
// dimensions, and a jump to 95 before its builders.
StructureExport chuteExport()
{
    StructureExport e;
    e.structure = Structure::Chute;
    e.planAxisY = kChuteDrawing.exportPlanAxisY;
    e.gridExtent = chuteGridExtent;
    e.annotations = chuteExportAnnotations;
    // After the grid's 70, the bar jumps to 95 before the first builder, then reaches 97 after the
    // water surface and 100 after the plan.
    e.progressBeforeBuilders = 95;
    // Order here is both drawing order and progress order. Each step's layer list matches, by
    // position, the lists its procedure returns, so plan names two layers for its lower and upper
    // wall.
    e.steps = {
        {"structureOutline", chuteStructureOutlineStep, {kLayerStructure}, false, std::nullopt},
        {"wallTop", chuteWallTopStep, {kLayerWallTop}, false, std::nullopt},
        {"waterSurface", chuteWaterSurfaceStep, {kLayerWaterSurface}, false, 97},
        {"upstreamLining", chuteUpstreamLiningStep, {kLayerStructure}, false, std::nullopt},
        {"downstreamLining", chuteDownstreamLiningStep, {kLayerStructure}, false, std::nullopt},
        {"plan", chutePlanStep, {kLayerStructure, kLayerStructure}, false, 100},
        {"energyLine", chuteEnergyLineStep, {kLayerEnergyLine}, true, std::nullopt},
        BuilderStep{"dimensions",
                    [](ExportContext& c) {
                        // The call places the dimensions itself; the empty list, with no layers,
                        // leaves the driver nothing to place.
                        chuteExportDimensions(c);
                        return std::vector<VertexList>{};
                    },
                    {}, false, std::nullopt},
    };
    e.basinBlocks = chuteBasinBlocks;
    return e;
}

StructureExport inclinedDropExport()
{
    StructureExport e;
    e.structure = Structure::InclinedDrop;
    e.planAxisY = kInclinedDropDrawing.exportPlanAxisY;
    e.gridExtent = dropGridExtent;
    e.annotations = inclinedDropExportAnnotations;
    // No point is set before the builders, so the bar moves next at wallTop's 90, then 95 and 100.
    // wallTop returns two lists, both placed on the wall-top layer.
    e.steps = {
        {"structureOutline", inclinedStructureOutlineStep, {kLayerStructure}, false, std::nullopt},
        {"wallTop", inclinedWallTopStep, {kLayerWallTop, kLayerWallTop}, false, 90},
        {"waterSurface", inclinedWaterSurfaceStep, {kLayerWaterSurface}, false, std::nullopt},
        {"upstreamLining", inclinedUpstreamLiningStep, {kLayerStructure}, false, std::nullopt},
        {"downstreamLining", inclinedDownstreamLiningStep, {kLayerStructure}, false, 95},
        {"plan", inclinedPlanStep, {kLayerStructure, kLayerStructure}, false, 100},
        {"energyLine", inclinedEnergyLineStep, {kLayerEnergyLine}, true, std::nullopt},
        {"dimensions",
         [](ExportContext& c) {
             inclinedDropExportDimensions(c);
             return std::vector<VertexList>{};
         },
         {}, false, std::nullopt},
    };
    e.basinBlocks = inclinedDropBasinBlocks;
    return e;
}

StructureExport verticalDropExport()
{
    StructureExport e;
    e.structure = Structure::VerticalDrop;
    e.planAxisY = kVerticalDropDrawing.exportPlanAxisY;
    e.gridExtent = dropGridExtent;
    e.annotations = verticalDropExportAnnotations;
    // Takes a slot by value and returns it with its procedure set, so each entry keeps slot's
    // layers and progress point.
    const auto builtBy = [](BuilderStep step, std::vector<VertexList> (*build)(ExportContext&)) {
        step.build = build;
        return step;
    };
    // Here the dimensions come third, before the water surface, whose two lists both go on the
    // water-surface layer.
    e.steps = {
        builtBy(slot("structureOutline", {kLayerStructure}), verticalDropStructureOutline),
        builtBy(slot("wallTop", {kLayerWallTop}, 90), verticalDropWallTopLine),
        builtBy(slot("dimensions", {}),
                [](ExportContext& c) {
                    verticalDropExportDimensions(c);
                    return std::vector<VertexList>{};
                }),
        builtBy(slot("waterSurface", {kLayerWaterSurface, kLayerWaterSurface}), verticalDropWaterLists),
        builtBy(slot("upstreamLining", {kLayerStructure}), verticalDropUpstreamLining),
        builtBy(slot("downstreamLining", {kLayerStructure}, 95), verticalDropDownstreamLining),
        builtBy(slot("plan", {kLayerStructure, kLayerStructure}, 100), verticalDropPlan),
        builtBy(energyLineSlot(), verticalDropEnergyLine),
    };
    e.basinBlocks = verticalDropBasinBlocks;
    return e;
}

} // namespace torlena
