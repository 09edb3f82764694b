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
    return BuilderStep{"DIBUJAGRADIENTE", nullptr, {kLayerGradiente}, true, std::nullopt};
}

} // namespace

StructureExport chuteExport()
{
    StructureExport e;
    e.planAxisY = kChuteDrawing.exportPlanAxisY;
    e.gridExtent = chuteGridExtent;
    e.annotations = chuteExportAnnotations;
    e.progressBeforeBuilders = 95;
    e.steps = {
        {"DIBUJARAPIDA", chuteDIBUJARAPIDA, {kLayerRas}, false, std::nullopt},
        {"DIBUJACANAL", chuteDIBUJACANAL, {kLayerCanal}, false, std::nullopt},
        {"DIBUJATIRANTES", chuteDIBUJATIRANTES, {kLayerTirante}, false, 97},
        {"CANAL", chuteCANAL, {kLayerRas}, false, std::nullopt},
        {"CANALB", chuteCANALB, {kLayerRas}, false, std::nullopt},
        {"PLANTA", chutePLANTA, {kLayerRas, kLayerRas}, false, 100},
        {"DIBUJAGRADIENTE", chuteDIBUJAGRADIENTE, {kLayerGradiente}, true, std::nullopt},
        BuilderStep{"ACOTAR",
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
    e.planAxisY = kInclinedDropDrawing.exportPlanAxisY;
    e.gridExtent = dropGridExtent;
    e.annotations = inclinedDropExportAnnotations;
    e.steps = {
        {"DIBUJARAPIDA", inclinedDIBUJARAPIDA, {kLayerRas}, false, std::nullopt},
        {"DIBUJACANAL", inclinedDIBUJACANAL, {kLayerCanal, kLayerCanal}, false, 90},
        {"DIBUJATIRANTES", inclinedDIBUJATIRANTES, {kLayerTirante}, false, std::nullopt},
        {"CANAL", inclinedCANAL, {kLayerRas}, false, std::nullopt},
        {"CANALB", inclinedCANALB, {kLayerRas}, false, 95},
        {"PLANTA", inclinedPLANTA, {kLayerRas, kLayerRas}, false, 100},
        {"DIBUJAGRADIENTE", inclinedDIBUJAGRADIENTE, {kLayerGradiente}, true, std::nullopt},
        {"ACOTAR",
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
    e.planAxisY = kVerticalDropDrawing.exportPlanAxisY;
    e.gridExtent = dropGridExtent;
    e.annotations = verticalDropExportAnnotations;
    const auto builtBy = [](BuilderStep step, std::vector<VertexList> (*build)(ExportContext&)) {
        step.build = build;
        return step;
    };
    e.steps = {
        builtBy(slot("DIBUJARAPIDA", {kLayerRas}), verticalDropStructureOutline),
        builtBy(slot("DIBUJACANAL", {kLayerCanal}, 90), verticalDropWallTopLine),
        builtBy(slot("ACOTAR", {}),
                [](ExportContext& c) {
                    verticalDropExportDimensions(c);
                    return std::vector<VertexList>{};
                }),
        builtBy(slot("DIBUJATIRANTES", {kLayerTirante, kLayerTirante}), verticalDropWaterLists),
        builtBy(slot("CANAL", {kLayerRas}), verticalDropUpstreamLining),
        builtBy(slot("CANALB", {kLayerRas}, 95), verticalDropDownstreamLining),
        builtBy(slot("PLANTA", {kLayerRas, kLayerRas}, 100), verticalDropPlan),
        builtBy(energyLineSlot(), verticalDropEnergyLine),
    };
    e.basinBlocks = verticalDropBasinBlocks;
    return e;
}

} // namespace torlena
