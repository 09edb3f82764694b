// Writes one export of each structure into a folder, for the DXF audit:
// dxf_export_samples FOLDER. The chute and the inclined drop are set by hand, as a
// calculation leaves them; the vertical drop is the example design, calculated with
// each basin option and each aeration mode.
#include "cadexport/dxf_writer.h"
#include "cadexport/export_driver.h"
#include "design/vertical_drop_calculation.h"
#include "drawing/frame/drawing_frame.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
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
    options.Check1 = true;
    const float axis = e.planAxisY(session.state);
    writeDxfFile(path, buildExportDrawing(e, session, options, axis, progress));
}

// The example vertical drop as its window calculates it, with the basin option and
// the aeration mode given; EndStation as its drawing window computes it on load.
Session calculatedVerticalDrop(bool withoutObstacles, bool pipes)
{
    Session s;
    VerticalDropBoxes boxes = torlena::testing::verticalDropExample();
    boxes.Option1 = withoutObstacles;
    if (pipes)
        s.form25.selectPipes();
    torlena::testing::FakeMessages messages;
    const vertical::CalculationOutcome outcome = vertical::CalculateVerticalDrop(boxes, s.form25, s.state, messages);
    if (outcome.end != vertical::CalculationEnd::Completed)
        throw std::runtime_error("the example vertical drop does not calculate");
    s.state.EndStation = drawingEndStation(s.state, DrawingStructure::VerticalDrop);
    s.state.DesignFileName = "ejemplo";
    return s;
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
        Session chute = commonDesign();
        chute.state.ChuteStartElevation = 120;
        chute.state.DropStartElevation = 112;
        chute.state.EndStation = 1121.4f;
        chute.state.BasinType = 2;
        exportOne(chuteExport(), chute, folder + "/chute.dxf");

        Session inclined = commonDesign();
        inclined.state.DropStartElevation = 112;
        inclined.state.DropStartVelocity = 2.1f;
        inclined.state.DropStartDepth = 0.6f;
        inclined.state.EndStation = 1021.4f;
        inclined.state.BasinType = 5;
        exportOne(inclinedDropExport(), inclined, folder + "/inclined_drop.dxf");

        const struct {
            const char* file;
            bool withoutObstacles;
            bool pipes;
        } verticals[] = {{"vertical_drop", false, false},
                         {"vertical_drop_pipes", false, true},
                         {"vertical_drop_plain", true, false},
                         {"vertical_drop_plain_pipes", true, true}};
        for (const auto& v : verticals)
            exportOne(verticalDropExport(), calculatedVerticalDrop(v.withoutObstacles, v.pipes),
                      folder + "/" + v.file + ".dxf");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "export failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
