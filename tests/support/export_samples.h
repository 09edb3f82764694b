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
    d.profile.StartStation = 1000;
    d.upstream.Velocity = 0.9f;
    d.upstream.NormalDepth = 1.1f;
    d.upstream.BedSlope = 0.0008f;
    d.upstream.BottomWidth = 1.5f;
    d.upstream.TopWidth = 5.4f;
    d.upstream.WallHeight = 1.3f;
    d.downstream.TopWidth = 5.4f;
    d.transitions.InletLength = 4.5f;
    d.transitions.OutletLength = 4.5f;
    d.control.TopWidth = 2.4f;
    d.basin.Width = 2.4f;
    d.basin.TopWidth = 2.4f;
    d.basin.ChuteWidth = 2.4f;
    d.basin.FloorElevation = 108.9f;
    d.profile.OutletElevation = 110.5f;
    d.jump.Depth1 = 0.2f;
    d.jump.Depth2 = 1.6f;
    d.jump.Froude1 = 8.6f;
    d.basin.Length = 8.5f;
    d.profile.EntryRampSlope = 2;
    d.profile.ExitRampSlope = 1.5f;
    d.control.Depth = 0.75f;
    d.profile.SegmentLength1 = 2.5f;
    d.profile.SegmentLength2 = 0.6f;
    d.profile.StructureLength = 100;
    d.file.Name = "ejemplo";
    d.profile.DropStartElevation = 112;
    d.control.Length = 1.2f;
    d.verticalDrop.LateralContraction = 0.2f;
    d.profile.EndStation = 1015.4f;
    d.basin.Type.pool = PoolBasin::FloorBlocks;
    d.basin.Depth = 1.6f;
    d.control.DropStartDepth = 0.75f;
    d.control.DropStartVelocity = 1.6667f;
    d.profile.TrajectoryCoefA = -1.7658f;
    d.profile.TrajectoryCoefB = -0.0008f;
    d.verticalDrop.PoolDepth = 1;
    d.verticalDrop.ApproachProfile.allocate(15, 2); // evenly up the 10.7 m, 0.8 deep
    for (int row = 1; row <= 15; ++row) {
        d.verticalDrop.ApproachProfile(row, 1) = -row * 10.7 / 15;
        d.verticalDrop.ApproachProfile(row, 2) = 0.8;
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
    chute.state.file.Name = "ejemplo";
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
    options.energyLine = true;
    const float axis = sample.structure.planAxisY(sample.session.state);
    return dxfText(buildExportDrawing(sample.structure, sample.session, options, axis, progress));
}

} // namespace torlena::testing
