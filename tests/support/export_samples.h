#pragma once
// One export of each structure, for the DXF audit and the golden DXF files. The chute
// is the one-reach example calculated with its USBR II basin clicked; the inclined drop
// is calculated in both its modes; one vertical drop is set by hand, as a calculation
// leaves it, and the example vertical drop is calculated with each basin and aeration
// option.
#include "cadexport/dxf_writer.h"
#include "cadexport/export_driver.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/calculated_inclined_drop.h"
#include "tests/support/calculated_vertical_drop.h"
#include "tests/support/example_designs.h"

#include <string>
#include <vector>

namespace torlena::testing {

// A vertical drop set by hand as its calculation leaves it: canals, basin and jump, then the drop.
inline Session handSetVerticalDrop()
{
    Session vertical;
    DesignState& d = vertical.state;
    d.Discharge = 3;
    d.StartStation = 1000;
    d.UpstreamVelocity = 0.9f;
    d.UpstreamNormalDepth = 1.1f;
    d.UpstreamBedSlope = 0.0008f;
    d.UpstreamBottomWidth = 1.5f;
    d.UpstreamTopWidth = 5.4f;
    d.UpstreamWallHeight = 1.3f;
    d.DownstreamTopWidth = 5.4f;
    d.InletTransitionLength = 4.5f;
    d.OutletTransitionLength = 4.5f;
    d.ControlTopWidth = 2.4f;
    d.BasinWidth = 2.4f;
    d.BasinTopWidth = 2.4f;
    d.ChuteBasinWidth = 2.4f;
    d.BasinFloorElevation = 108.9f;
    d.OutletElevation = 110.5f;
    d.JumpDepth1 = 0.2f;
    d.JumpDepth2 = 1.6f;
    d.JumpFroude1 = 8.6f;
    d.BasinLength = 8.5f;
    d.EntryRampSlope = 2;
    d.ExitRampSlope = 1.5f;
    d.ControlDepth = 0.75f;
    d.SegmentLength1 = 2.5f;
    d.SegmentLength2 = 0.6f;
    d.StructureLength = 100;
    d.DesignFileName = "ejemplo";
    d.DropStartElevation = 112;
    d.ControlSectionLength = 1.2f;
    d.LateralContraction = 0.2f;
    d.EndStation = 1015.4f;
    d.BasinType = 0;
    d.BasinDepth = 1.6f;
    d.DropStartDepth = 0.75f;
    d.DropStartVelocity = 1.6667f;
    d.TrajectoryCoefA = -1.7658f;
    d.TrajectoryCoefB = -0.0008f;
    d.PoolDepth = 1;
    d.ApproachProfile.allocate(15, 2); // evenly up the 10.7 m, 0.8 deep
    for (int row = 1; row <= 15; ++row) {
        d.ApproachProfile(row, 1) = -row * 10.7 / 15;
        d.ApproachProfile(row, 2) = 0.8;
    }
    return vertical;
}

struct ExportSample {
    std::string name; // the file's name without ".dxf"
    StructureExport structure;
    Session session;
};

inline std::vector<ExportSample> exportSamples()
{
    Session chute = calculatedChute(oneReachChute(), 3);
    chute.state.DesignFileName = "ejemplo";
    return {
        {"chute", chuteExport(), chute},
        // The inclined-drop examples in both modes, calculated, with a basin row clicked.
        {"inclined_drop", inclinedDropExport(), calculatedInclinedDrop(subcriticalInclinedDrop(), false, 4)},
        {"inclined_drop_supercritical", inclinedDropExport(),
         calculatedInclinedDrop(supercriticalInclinedDrop(), true, 5)},
        {"vertical_drop", verticalDropExport(), handSetVerticalDrop()},
        {"vertical_blocks_contraction", verticalDropExport(), calculatedVerticalDrop(true, false)},
        {"vertical_blocks_pipes", verticalDropExport(), calculatedVerticalDrop(true, true)},
        {"vertical_plain_contraction", verticalDropExport(), calculatedVerticalDrop(false, false)},
        {"vertical_plain_pipes", verticalDropExport(), calculatedVerticalDrop(false, true)},
    };
}

// The sample's export with the energy grade line, as the file holds it.
inline std::string exportSampleText(ExportSample sample)
{
    struct NoProgress : ProgressSink {
        void showProgress() override {}
        void setProgress(double) override {}
        void hideProgress() override {}
    } progress;
    ExportOptions options;
    options.Check1 = true;
    const float axis = sample.structure.planAxisY(sample.session.state);
    return dxfText(buildExportDrawing(sample.structure, sample.session, options, axis, progress));
}

} // namespace torlena::testing
