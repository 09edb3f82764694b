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
    return BuilderStep{name, nullptr, std::move(layers), false, progressAfter};
}

// The energy grade line, built only when asked for.
BuilderStep energyLineSlot()
{
    return BuilderStep{"energyLine", nullptr, {kLayerGradiente}, true, std::nullopt};
}

} // namespace

StructureExport chuteExport()
{
    StructureExport e;
    e.structure = Structure::Chute;
    e.planAxisY = kChuteDrawing.exportPlanAxisY;
    e.gridExtent = chuteGridExtent;
    e.annotations = chuteExportAnnotations;
    e.progressBeforeBuilders = 95;
    e.steps = {
        {"structureOutline", chuteStructureOutlineStep, {kLayerRas}, false, std::nullopt},
        {"wallTop", chuteWallTopStep, {kLayerCanal}, false, std::nullopt},
        {"waterSurface", chuteWaterSurfaceStep, {kLayerTirante}, false, 97},
        {"upstreamLining", chuteUpstreamLiningStep, {kLayerRas}, false, std::nullopt},
        {"downstreamLining", chuteDownstreamLiningStep, {kLayerRas}, false, std::nullopt},
        {"plan", chutePlanStep, {kLayerRas, kLayerRas}, false, 100},
        {"energyLine", chuteEnergyLineStep, {kLayerGradiente}, true, std::nullopt},
        BuilderStep{"dimensions",
                    [](ExportContext& c) {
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
    e.steps = {
        {"structureOutline", inclinedStructureOutlineStep, {kLayerRas}, false, std::nullopt},
        {"wallTop", inclinedWallTopStep, {kLayerCanal, kLayerCanal}, false, 90},
        {"waterSurface", inclinedWaterSurfaceStep, {kLayerTirante}, false, std::nullopt},
        {"upstreamLining", inclinedUpstreamLiningStep, {kLayerRas}, false, std::nullopt},
        {"downstreamLining", inclinedDownstreamLiningStep, {kLayerRas}, false, 95},
        {"plan", inclinedPlanStep, {kLayerRas, kLayerRas}, false, 100},
        {"energyLine", inclinedEnergyLineStep, {kLayerGradiente}, true, std::nullopt},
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
    const auto builtBy = [](BuilderStep step, std::vector<VertexList> (*build)(ExportContext&)) {
        step.build = build;
        return step;
    };
    e.steps = {
        builtBy(slot("structureOutline", {kLayerRas}), verticalDropStructureOutline),
        builtBy(slot("wallTop", {kLayerCanal}, 90), verticalDropWallTopLine),
        builtBy(slot("dimensions", {}),
                [](ExportContext& c) {
                    verticalDropExportDimensions(c);
                    return std::vector<VertexList>{};
                }),
        builtBy(slot("waterSurface", {kLayerTirante, kLayerTirante}), verticalDropWaterLists),
        builtBy(slot("upstreamLining", {kLayerRas}), verticalDropUpstreamLining),
        builtBy(slot("downstreamLining", {kLayerRas}, 95), verticalDropDownstreamLining),
        builtBy(slot("plan", {kLayerRas, kLayerRas}, 100), verticalDropPlan),
        builtBy(energyLineSlot(), verticalDropEnergyLine),
    };
    e.basinBlocks = verticalDropBasinBlocks;
    return e;
}

} // namespace torlena
