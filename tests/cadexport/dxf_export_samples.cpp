// Writes one export of each structure into a folder, for the DXF audit:
// dxf_export_samples FOLDER. The chute is the one-reach example calculated with its
// USBR II basin clicked; the inclined drop is calculated in both its modes; one vertical
// drop is set by hand, as a calculation leaves it, and the example vertical drop is
// calculated with each basin and aeration option.
#include "cadexport/dxf_writer.h"
#include "cadexport/export_driver.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/calculated_inclined_drop.h"
#include "tests/support/calculated_vertical_drop.h"
#include "tests/support/example_designs.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

using namespace torlena;

namespace {

class NoProgress : public ProgressSink {
public:
    void showProgress() override {}
    void setProgress(double) override {}
    void hideProgress() override {}
};

// What the three structures share: canals, basin and jump.
Session commonDesign()
{
    Session s;
    DesignState& d = s.state;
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
    return s;
}

void exportOne(const StructureExport& e, Session session, const std::string& path)
{
    NoProgress progress;
    ExportOptions options;
    options.energyLine = true;
    const float axis = e.planAxisY(session.state);
    writeDxfFile(path, buildExportDrawing(e, session, options, axis, progress));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dxf_export_samples FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        Session chute = testing::calculatedChute(testing::oneReachChute(), 3);
        chute.state.DesignFileName = "ejemplo";
        exportOne(chuteExport(), chute, folder + "/chute.dxf");

        // The inclined-drop examples in both modes, calculated, with a basin row clicked.
        exportOne(inclinedDropExport(), testing::calculatedInclinedDrop(testing::subcriticalInclinedDrop(), false, 4),
                  folder + "/inclined_drop.dxf");
        exportOne(inclinedDropExport(), testing::calculatedInclinedDrop(testing::supercriticalInclinedDrop(), true, 5),
                  folder + "/inclined_drop_supercritical.dxf");

        Session vertical = commonDesign();
        vertical.state.DropStartElevation = 112;
        vertical.state.ControlSectionLength = 1.2f;
        vertical.state.LateralContraction = 0.2f;
        vertical.state.EndStation = 1015.4f;
        vertical.state.BasinType = 0;
        vertical.state.BasinDepth = 1.6f;
        vertical.state.DropStartDepth = 0.75f;
        vertical.state.DropStartVelocity = 1.6667f;
        vertical.state.TrajectoryCoefA = -1.7658f;
        vertical.state.TrajectoryCoefB = -0.0008f;
        vertical.state.PoolDepth = 1;
        vertical.state.ApproachProfile.allocate(15, 2); // evenly up the 10.7 m, 0.8 deep
        for (int row = 1; row <= 15; ++row) {
            vertical.state.ApproachProfile(row, 1) = -row * 10.7 / 15;
            vertical.state.ApproachProfile(row, 2) = 0.8;
        }
        exportOne(verticalDropExport(), vertical, folder + "/vertical_drop.dxf");

        exportOne(verticalDropExport(), testing::calculatedVerticalDrop(true, false), folder + "/vertical_blocks_contraction.dxf");
        exportOne(verticalDropExport(), testing::calculatedVerticalDrop(true, true), folder + "/vertical_blocks_pipes.dxf");
        exportOne(verticalDropExport(), testing::calculatedVerticalDrop(false, false), folder + "/vertical_plain_contraction.dxf");
        exportOne(verticalDropExport(), testing::calculatedVerticalDrop(false, true), folder + "/vertical_plain_pipes.dxf");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "export failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
