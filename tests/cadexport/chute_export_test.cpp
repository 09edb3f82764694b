// The chute export of a calculated design (the one-reach example, USBR II clicked): the
// builder sequence's polylines and lines, layer by layer and in order, and a failing
// builder that leaves no file.
#include "cadexport/export_driver.h"

#include "app/checked.h"
#include "drawing/chute/chute_drawing.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/example_designs.h"
#include "tests/support/export_bench.h"
#include "tests/support/fake_messages.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace torlena {
namespace {

// What the export adds, by kind and layer: "POLYLINE RAS", "LINE GRID", "TEXT TEXT", "DIMENSION".
std::map<std::string, int> entitiesPerLayer(const CadDrawing& d)
{
    std::map<std::string, int> count;
    for (const CadEntity& e : d.entities()) {
        if (const auto* p = std::get_if<CadPolyline>(&e))
            ++count["POLYLINE " + p->layer];
        else if (const auto* l = std::get_if<CadLine>(&e))
            ++count["LINE " + l->layer];
        else if (const auto* t = std::get_if<CadText>(&e))
            ++count["TEXT " + t->layer];
        else if (std::holds_alternative<CadDimension>(e))
            ++count["DIMENSION"];
        else
            ++count["CIRCLE"];
    }
    return count;
}

class CalculatedChuteExport : public ::testing::Test {
protected:
    CadDrawing build(const StructureExport& e, bool energyLine = true)
    {
        ExportOptions options;
        options.energyLine = energyLine;
        Session copy = session;
        return buildExportDrawing(e, copy, options, kChuteDrawing.exportPlanAxisY(copy.state), progress);
    }
    // The same export without the builders of the section and the plan.
    static StructureExport withoutLists()
    {
        StructureExport e = chuteExport();
        for (BuilderStep& step : e.steps)
            if (std::string(step.name) != "dimensions")
                step.build = nullptr;
        return e;
    }

    Session session = testing::calculatedChute(testing::oneReachChute(), 3);
    testing::RecordingProgress progress;
};

TEST_F(CalculatedChuteExport, BuildersAddTheirPolylinesAndThePlanLines)
{
    ASSERT_EQ(session.state.chute.ReachCount, 1);
    const CadDrawing full = build(chuteExport());
    const CadDrawing base = build(withoutLists());
    std::map<std::string, int> added = entitiesPerLayer(full);
    for (const auto& [key, n] : entitiesPerLayer(base))
        added[key] -= n;
    EXPECT_EQ(added["POLYLINE RAS"], 5); // outline, two linings, two plan walls
    EXPECT_EQ(added["POLYLINE CANAL"], 1);
    EXPECT_EQ(added["POLYLINE TIRANTE"], 1);
    EXPECT_EQ(added["POLYLINE LGRADIENTE"], 1);
    EXPECT_EQ(added["LINE GRID"], 22);
    EXPECT_EQ(added["TEXT TEXT"], 0);
    EXPECT_EQ(added["DIMENSION"], 0);
    EXPECT_EQ(full.entities().size() - base.entities().size(), 30u);
    // The last progress points are the builders': 95 before the first, 97, 100 after the plan step.
    ASSERT_GE(progress.values.size(), 3u);
    EXPECT_EQ(std::vector<double>(progress.values.end() - 3, progress.values.end()),
              (std::vector<double>{95, 97, 100}));

    // Without the energy line there is no "LGRADIENTE" polyline, the layer still made.
    const CadDrawing off = build(chuteExport(), false);
    EXPECT_EQ(entitiesPerLayer(off)["POLYLINE LGRADIENTE"], 0);
    EXPECT_EQ(off.layers().back().name, "LGRADIENTE");
}

TEST_F(CalculatedChuteExport, SequenceOfTheBuilders)
{
    const CadDrawing d = build(chuteExport());
    const auto& e = d.entities();
    size_t i = 0;
    while (i < e.size() && !std::holds_alternative<CadPolyline>(e[i]))
        ++i;
    ASSERT_LE(i + 30, e.size());
    const auto expectPolyline = [&](const char* layer, size_t vertices) {
        const auto* p = std::get_if<CadPolyline>(&e[i]);
        ASSERT_NE(p, nullptr) << "entity " << i;
        EXPECT_EQ(p->layer, layer) << "entity " << i;
        EXPECT_EQ(p->vertices.size(), vertices) << "entity " << i;
        ++i;
    };
    expectPolyline("RAS", 36);       // the structure outline
    expectPolyline("CANAL", 8);      // the wall top, one reach
    expectPolyline("TIRANTE", 131);  // the water surface, 100 profile rows
    expectPolyline("RAS", 10);       // the upstream lining
    expectPolyline("RAS", 5);        // the downstream lining
    for (int line = 0; line < 22; ++line, ++i) {
        const auto* l = std::get_if<CadLine>(&e[i]);
        ASSERT_NE(l, nullptr) << "plan line " << line + 1;
        EXPECT_EQ(l->layer, "GRID");
    }
    expectPolyline("RAS", 19);       // the plan
    expectPolyline("RAS", 19);
    expectPolyline("LGRADIENTE", 8); // the energy line
    // The first vertex is the structure's outlet end, at its station past profile.StartStation.
    const CadPolyline& outline = std::get<CadPolyline>(e[i - 30]);
    EXPECT_GT(outline.vertices.front().x, 1000);
    EXPECT_EQ(outline.vertices.front().x, outline.vertices.back().x);
    EXPECT_EQ(outline.vertices.front().y, outline.vertices.back().y);
}

// A failure in a builder ends the export with its one message and no file.
TEST_F(CalculatedChuteExport, FailingBuilderLeavesNoFile)
{
    namespace fs = std::filesystem;
    const testing::TestFolder folder("torlena_chute_export_");
    const fs::path& dir = folder.path();
    session.state.chute.Slope1 = session.state.upstream.BedSlope; // the upstream lining has no underside corner
    testing::ScriptedChooser chooser;
    chooser.answers = {(dir / "rapida.dxf").string()};
    testing::FakeMessages messages;
    EXPECT_FALSE(runExport(chuteExport(), session, ExportOptions{}, kChuteDrawing.exportPlanAxisY(session.state), progress,
                           chooser, messages));
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("No se ha podido construir el dibujo: ", 0), 0u) << messages.texts()[0];
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

} // namespace
} // namespace torlena
