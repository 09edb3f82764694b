// Designs whose basin is too narrow for a row of its blocks complete, and every output
// takes the same rows: the basin-type sheet says which row has no room (with the least
// width that holds one block), the drawing says the same under it, and the export leaves
// the row out, is written and says the same.
#include "basins/appurtenances.h"
#include "basins/basin_grid.h"
#include "basins/basin_sheets.h"
#include "cadexport/basin_blocks_export.h"
#include "cadexport/export_driver.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/recording_canvas.h"
#include "drawing/structures/structure_drawings.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/calculated_inclined_drop.h"
#include "tests/support/example_designs.h"
#include "tests/support/export_bench.h"
#include "tests/support/fake_messages.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_chooser.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace torlena {
namespace {

// The inclined drop of a random check that failed to export: a basin 0.440985 m wide.
InclinedDropBoxes narrowInclinedDrop()
{
    InclinedDropBoxes b;
    b.discharge = "2.83";
    b.upstreamBottomWidth = "3.34";
    b.upstreamSideSlope = "1.61";
    b.upstreamRoughness = "0.026";
    b.upstreamBedSlope = "0.0159173";
    b.downstreamBottomWidth = "4.2438";
    b.downstreamSideSlope = "0.521";
    b.downstreamRoughness = "0.01775";
    b.downstreamBedSlope = "0.0002999";
    b.basinWidth = "0.440985";
    b.basinSideSlope = "0";
    b.dropStartElevation = "2942.985";
    b.outletElevation = "2938";
    b.entryRampSlope = "4.73";
    b.exitRampSlope = "1.62";
    b.submergencePercent = "20.3";
    b.startStation = "41582.5732";
    return b;
}

// The example chute into a basin 0.36911 m wide.
ChuteBoxes narrowChute()
{
    ChuteBoxes b = testing::oneReachChute();
    b.basinWidth = "0.36911";
    return b;
}

struct NarrowCase {
    const char* name;
    Structure structure;
    int basinType;
    bool rowWithoutRoom; // whether a row of the type has no room in the basin
};

// The design with `width` typed in the basin width box (the case's own by default).
Session calculated(const NarrowCase& c, const std::string& width = {})
{
    if (c.structure == Structure::Chute) {
        ChuteBoxes boxes = narrowChute();
        if (!width.empty())
            boxes.basinWidth = width;
        return testing::calculatedChute(boxes, c.basinType);
    }
    InclinedDropBoxes boxes = narrowInclinedDrop();
    if (!width.empty())
        boxes.basinWidth = width;
    // The inclined drop falls 4.985 m: Yes to going on past 4.5 m.
    return testing::calculatedInclinedDrop(boxes, false, c.basinType, {true});
}

// The divisor k·h of a type's row (0: the blocks, 1: the baffle blocks or dentates) by the
// basin tables, from the jump a design leaves: the row's count is B / (k·h) rounded, so it
// holds a block once B passes half of it.
double divisorByTable(int basinType, int row, const DesignState& s)
{
    const double y1 = s.jump.Depth1, y2 = s.jump.Depth2, F1 = s.jump.Froude1;
    switch (basinType) {
    case 2: return 1.3125 * 2 * y1;                                    // USBR I
    case 3: return row == 0 ? 2 * y1 : 1.5 * (0.168 * F1 + 0.58) * y1; // USBR II
    case 4: return row == 0 ? 2 * y1 : 1.5 * 0.2 * y2;                 // USBR III
    default: return 1.5 * y1;                                          // SAF
    }
}

// Whether the design with `width` typed completes and its row `row` holds one block.
bool holdsABlock(const NarrowCase& c, int row, double width)
{
    char typed[32];
    std::snprintf(typed, sizeof typed, "%.3f", width);
    Session at;
    try {
        at = calculated(c, typed);
    } catch (const std::logic_error&) {
        return false;
    }
    return double(float(std::stod(typed))) / divisorByTable(c.basinType, row, at.state) > 0.5;
}

// What the drawing window says under its drawing once it has loaded.
std::string drawingStatus(Session& session, Structure structure)
{
    const std::unique_ptr<DrawingLayers> layers = makeDrawingLayers(structure);
    RecordingCanvas graf{int(kGrafPixelWidth), int(kGrafPixelHeight)}, picture1{929, 41}, picture2{65, 433};
    testing::FixedTextMeasures text;
    testing::FakeMessages messages;
    fillScaleSteps(session.state.view);
    DrawingFrame frame(session, *layers, graf, picture1, picture2, text, messages);
    EXPECT_TRUE(frame.load());
    return layers->leftOut();
}

const StructureExport& exportOf(Structure structure)
{
    static const StructureExport chute = chuteExport();
    static const StructureExport drop = inclinedDropExport();
    return structure == Structure::Chute ? chute : drop;
}

// The basin blocks' polylines alone, as the export adds them.
size_t blockPolylines(Session& session, Structure structure)
{
    CadDrawing drawing;
    for (const ExportLayer& layer : kExportLayers)
        drawing.addLayer(layer.name, layer.colour);
    testing::RecordingProgress progress;
    ExportContext context{session, drawing, progress, 120};
    exportOf(structure).basinBlocks(context);
    return drawing.entities().size();
}

int countLabel(const BasinSheet& sheet, const char* name)
{
    const SheetLabel* label = sheet.label(name);
    EXPECT_NE(label, nullptr) << name;
    return label ? std::stoi(label->text) : -1;
}

class NarrowBasin : public ::testing::TestWithParam<NarrowCase> {};


TEST_P(NarrowBasin, CompletesAndEveryOutputTakesTheSameRows)
{
    const NarrowCase& c = GetParam();
    Session session;
    ASSERT_NO_THROW(session = calculated(c));
    ASSERT_EQ(session.state.basin.Type.grid, gridBasinAtRow(c.basinType));

    // The sheet, as the design window's menu opens it.
    setSheetBasinWidth(session.state.basin, c.structure);
    const std::optional<AppurtenanceType> type = basinTypeSheetToShow(session.state.basin, c.structure);
    ASSERT_TRUE(type);
    const BasinSheet sheet = basinSheet(*type, session.state, session.basinDesignParameters, session.designAtBasinWidth);
    // The counts' labels: blocks, then baffle blocks or dentates (USBR I has only blocks).
    const char* second = nullptr;
    const char* first = nullptr;
    switch (*type) {
    case AppurtenanceType::UsbrI: first = "Label4"; break;
    case AppurtenanceType::UsbrII: first = "Label14", second = "Label15"; break;
    case AppurtenanceType::UsbrIII:
    case AppurtenanceType::Saf: first = "Label3", second = "Label4"; break;
    }
    const int blocks = countLabel(sheet, first);
    const int others = second ? countLabel(sheet, second) : 0;
    EXPECT_EQ(blocks == 0 || (second && others == 0), c.rowWithoutRoom) << blocks << " " << others;
    // A row without room is said in the sheet, and in the same words under the drawing,
    // where each row's sentence takes a line of its own.
    const SheetLabel* note = sheet.label("LabelFilas");
    const std::string noteText = note ? note->text : std::string();
    EXPECT_EQ(noteText.find("se redondea a 0") != std::string::npos, c.rowWithoutRoom) << noteText;
    std::string status = drawingStatus(session, c.structure);
    const auto lines = std::count(status.begin(), status.end(), '\n') + (status.empty() ? 0 : 1);
    size_t sentences = 0;
    for (size_t at = noteText.find("No se dibujan"); at != std::string::npos; at = noteText.find("No se dibujan", at + 1))
        ++sentences;
    EXPECT_EQ(size_t(lines), sentences) << status;
    std::replace(status.begin(), status.end(), '\n', ' ');
    EXPECT_EQ(status, noteText);
    // Each least width named, typed, completes with room for one block of its row, the jump
    // there sizing the block; a millimetre less has none (the block grows as the basin narrows).
    size_t rowsNamed = 0;
    for (size_t at = noteText.find("No se dibujan los "); at != std::string::npos;
         at = noteText.find("No se dibujan los ", at + 1)) {
        const int row = noteText.compare(at, 25, "No se dibujan los bloques") == 0 ? 0 : 1;
        const std::string lead = "cabe uno en una poza de ";
        const size_t named = noteText.find(lead, at);
        ASSERT_NE(named, std::string::npos) << noteText;
        const double least = std::stod(noteText.substr(named + lead.size()));
        EXPECT_TRUE(holdsABlock(c, row, least)) << least;
        EXPECT_FALSE(holdsABlock(c, row, least - 0.001)) << least;
        ++rowsNamed;
    }
    EXPECT_EQ(rowsNamed > 0, c.rowWithoutRoom);

    // The export is written, and holds a profile and a footprint per block of each row
    // drawn: none of a row without room.
    const size_t expected = (blocks > 0 ? 1 + blocks : 0) + (others > 0 ? 1 + others : 0) +
                            (*type == AppurtenanceType::Saf && blocks > 0 ? 1 : 0); // SAF: two wall blocks
    EXPECT_EQ(blockPolylines(session, c.structure), expected);
    testing::RecordingProgress progress;
    EXPECT_NO_THROW(buildExportDrawing(exportOf(c.structure), session, ExportOptions{},
                                       exportOf(c.structure).planAxisY(session.state), progress));
    // The whole command writes it and says what it left out in the drawing's words.
    testing::TestFolder folder{"torlena_narrow_"};
    const std::string path = (folder.path() / "poza.dxf").string();
    testing::ScriptedChooser chooser;
    chooser.answers = {path};
    testing::FakeMessages messages;
    EXPECT_TRUE(runExport(exportOf(c.structure), session, ExportOptions{},
                          exportOf(c.structure).planAxisY(session.state), progress, chooser, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{exportSavedMessage(path) + (noteText.empty() ? "" : " " + noteText)});
}

INSTANTIATE_TEST_SUITE_P(
    Basins, NarrowBasin,
    ::testing::Values(NarrowCase{"InclinedDropUsbrI", Structure::InclinedDrop, 2, true},
                      NarrowCase{"InclinedDropUsbrII", Structure::InclinedDrop, 3, true},
                      NarrowCase{"InclinedDropUsbrIII", Structure::InclinedDrop, 4, true},
                      NarrowCase{"InclinedDropSaf", Structure::InclinedDrop, 5, false},
                      NarrowCase{"ChuteUsbrI", Structure::Chute, 2, true},
                      NarrowCase{"ChuteUsbrII", Structure::Chute, 3, true},
                      NarrowCase{"ChuteUsbrIII", Structure::Chute, 4, true},
                      NarrowCase{"ChuteSaf", Structure::Chute, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torlena
