#include "cadexport/basin_blocks_export.h"

#include "app/checked.h"
#include "basins/basin_grid.h"
#include "cadexport/export_driver.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

using namespace torlena;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;
using torlena::testing::kStationTolerance;

namespace {

class NoProgress : public ProgressSink {
public:
    void showProgress() override {}
    void setProgress(double) override {}
    void hideProgress() override {}
};

// A basin 2 m wide and 9 m long whose floor (elevation 100) starts 62 m after the
// chute's start: 50 m of chute, 4 m of trajectory, a ramp 4 m high at Z1 = 2.
Session basin(int basinType)
{
    Session s;
    DesignState& d = s.state;
    d.basin.Type.grid = gridBasinAtRow(basinType);
    d.jump.Depth1 = 0.25f;
    d.jump.Depth2 = 2;
    d.jump.Froude1 = 8;
    d.basin.ChuteWidth = 2;
    d.basin.Width = 2;
    d.basin.Length = 9;
    d.profile.EntryRampSlope = 2;
    d.basin.FloorElevation = 100;
    d.profile.RampTopElevation = 104;
    d.profile.StructureLength = 50;
    d.profile.CurveHorizontalLength = 4;
    d.profile.StartStation = 1000;
    return s;
}

struct BlocksRun {
    CadDrawing drawing;
    std::vector<CadPolyline> polylines;
};

BlocksRun blocks(Session& session, void (*dibubablocks)(ExportContext&), float planAxisY = 120)
{
    BlocksRun run;
    for (const ExportLayer& layer : kExportLayers)
        run.drawing.addLayer(layer.name, layer.colour);
    NoProgress progress;
    ExportContext context{session, run.drawing, progress, planAxisY};
    dibubablocks(context);
    for (const CadEntity& e : run.drawing.entities())
        run.polylines.push_back(std::get<CadPolyline>(e));
    return run;
}

void expectVertices(const CadPolyline& p, const std::vector<std::pair<double, double>>& xy)
{
    ASSERT_EQ(p.vertices.size(), xy.size());
    for (size_t i = 0; i < xy.size(); ++i) {
        expectWithin(p.vertices[i].x, xy[i].first, kStationTolerance) << "vertex " << i + 1;
        expectWithin(p.vertices[i].y, xy[i].second, kStationTolerance) << "vertex " << i + 1;
        EXPECT_EQ(p.vertices[i].z, 0);
    }
}

// A footprint from xa to xb and y_lo to y_hi, walked as the export walks it.
void expectFootprint(const CadPolyline& p, double xa, double xb, double yLo, double yHi)
{
    expectVertices(p, {{xa, yLo}, {xa, yHi}, {xb, yHi}, {xb, yLo}, {xa, yLo}});
}

} // namespace

// "USBR - I": h1 = 2·y1 = 0.5; N1 = Round(2 / 0.65625) = 3; w1 = 2/10.5, s1 = 2.5·w1,
// e1 = 1.25·w1; the basin starts at 1062, the plan's first wall at 120 − 1 = 119.
TEST(ExportBasinBlocks, UsbrIChuteBlocks)
{
    Session s = basin(2);
    const BlocksRun run = blocks(s, chuteBasinBlocks);
    ASSERT_EQ(run.polylines.size(), 4u);
    expectVertices(run.polylines[0], {{1062, 100}, {1062, 100.5}, {1061, 100.5}, {1062, 100}});
    const double w1 = 2 / 10.5, e1 = 1.25 * w1, s1 = 2.5 * w1;
    expectFootprint(run.polylines[1], 1061, 1062, 119 + e1, 119 + e1 + w1);
    expectFootprint(run.polylines[3], 1061, 1062, 119 + e1 + 2 * (w1 + s1), 121 - e1);
    for (const CadPolyline& p : run.polylines)
        EXPECT_EQ(p.layer, "RAS");
}

// "USBR - II": chute blocks h1 = 0.25, N1 = 4, w1 = 0.25; baffles h3 = (0.168·8 + 0.58)·0.25
// = 0.481, N3 = Round(2 / 0.7215) = 3, w3 = 1/3, at x3 = 0.8·y2 = 1.6.
TEST(ExportBasinBlocks, UsbrIIChuteAndBaffleBlocks)
{
    Session s = basin(3);
    const BlocksRun run = blocks(s, chuteBasinBlocks);
    ASSERT_EQ(run.polylines.size(), 2u + 4 + 3);
    expectVertices(run.polylines[0], {{1062, 100}, {1062, 100.25}, {1061.5, 100.25}, {1062, 100}});
    expectVertices(run.polylines[1], {{1063.6, 100}, {1063.6, 100.481}, {1063.6 + 0.0962, 100.481},
                                      {1063.6 + 0.5772, 100}, {1063.6, 100}});
    expectFootprint(run.polylines[2], 1061.5, 1062, 119.125, 119.375);
    expectFootprint(run.polylines[5], 1061.5, 1062, 120.625, 120.875);
    expectFootprint(run.polylines[6], 1063.6, 1064.1772, 119 + 1.0 / 6, 119.5);
}

// "USBR - III": dentates h2 = 0.4, N2 = Round(2 / 0.6) = 3, w2 = 0.4, at LB = 9.
TEST(ExportBasinBlocks, UsbrIIIDentatedSill)
{
    Session s = basin(4);
    const BlocksRun run = blocks(s, chuteBasinBlocks);
    ASSERT_EQ(run.polylines.size(), 2u + 4 + 3);
    expectVertices(run.polylines[1], {{1071, 100}, {1071, 100.4}, {1071.08, 100.4}, {1071.48, 100}, {1071, 100}});
    expectFootprint(run.polylines[6], 1071, 1071.48, 119, 119.4);
    expectFootprint(run.polylines[8], 1071, 1071.48, 120.6, 121);
}

// A dentate count that rounds to 0 is no failure and exports no dentate: B = 0.25 and
// y1 = 0.125 give N1 = Round(0.25 / 0.25) = 1 and N2 = Round(0.25 / 0.6) = 0: the block's
// profile and footprint.
TEST(ExportBasinBlocks, UsbrIIIWithoutDentates)
{
    Session s = basin(4);
    s.state.basin.ChuteWidth = 0.25f;
    s.state.jump.Depth1 = 0.125f;
    EXPECT_EQ(blocks(s, chuteBasinBlocks).polylines.size(), 2u);
}

// SAF: N1 = Round(2 / 0.375) = 5, w1 = 0.2, e1 = 3·0.25/8; baffles alike at LB/3 = 3.
TEST(ExportBasinBlocks, SafFullAndWallBlocks)
{
    Session s = basin(5);
    const BlocksRun run = blocks(s, chuteBasinBlocks);
    ASSERT_EQ(run.polylines.size(), 2u + 4 + 2 + 5);
    expectVertices(run.polylines[1], {{1065, 100}, {1065, 100.25}, {1065.05, 100.25}, {1065.3, 100}, {1065, 100}});
    expectFootprint(run.polylines[2], 1061.5, 1062, 119.29375, 119.49375);
    expectFootprint(run.polylines[6], 1061.5, 1062, 119, 119.1);      // wall block, first wall
    expectFootprint(run.polylines[7], 1061.5, 1062, 120.90625, 121);  // wall block, second wall
    expectFootprint(run.polylines[8], 1065, 1065.3, 119.09375, 119.29375);
}

TEST(ExportBasinBlocks, TypesWithoutBlocksAddNothing)
{
    for (float type : {0.0f, 1.0f, 6.0f}) {
        Session s = basin(type);
        EXPECT_TRUE(blocks(s, chuteBasinBlocks).polylines.empty()) << type;
        EXPECT_TRUE(blocks(s, inclinedDropBasinBlocks).polylines.empty()) << type;
    }
}

// A row with no room for one block is left out, never failing, and the other row is
// exported. In 0.3 m: USBR I blocks h1 = 0.5 number Round(0.3 / 0.65625) = 0; USBR II
// blocks h1 = 0.25 number Round(0.3 / 0.5) = 1, its baffle blocks h3 = (0.168·8 + 0.58)·0.25
// = 0.481 Round(0.3 / 0.7215) = 0: the block's profile and its footprint.
TEST(ExportBasinBlocks, ARowWithoutRoomIsLeftOut)
{
    const struct {
        float type;
        size_t polylines;
    } cases[] = {{2, 0}, {3, 2}};
    for (const auto& c : cases) {
        Session s = basin(c.type);
        s.state.basin.ChuteWidth = 0.3f;
        EXPECT_EQ(blocks(s, chuteBasinBlocks).polylines.size(), c.polylines) << c.type;
    }
}

// profile.StartStation moves every x and nothing else; the inclined drop's basin starts at the
// foot of its ramp, 4 + 8 = 12 m from its start, and takes basin.Width.
TEST(ExportBasinBlocks, StationMovesXOnlyAndTheDropStartsAtItsRampFoot)
{
    Session s = basin(5);
    const BlocksRun at1000 = blocks(s, chuteBasinBlocks);
    s.state.profile.StartStation = 0;
    const BlocksRun at0 = blocks(s, chuteBasinBlocks);
    const BlocksRun drop = blocks(s, inclinedDropBasinBlocks);
    ASSERT_EQ(at1000.polylines.size(), at0.polylines.size());
    ASSERT_EQ(drop.polylines.size(), at0.polylines.size());
    for (size_t i = 0; i < at0.polylines.size(); ++i) {
        for (size_t k = 0; k < at0.polylines[i].vertices.size(); ++k) {
            const CadPoint& a = at0.polylines[i].vertices[k];
            expectWithin(at1000.polylines[i].vertices[k].x, a.x + 1000, kRoundingTolerance);
            EXPECT_EQ(at1000.polylines[i].vertices[k].y, a.y);
            expectWithin(drop.polylines[i].vertices[k].x, a.x - 50, kRoundingTolerance);
            EXPECT_EQ(drop.polylines[i].vertices[k].y, a.y);
        }
    }
}

// The vertical drop's example: yc = 0.5, B = 2.0, c = 0.2: W = 2.4, h = 0.4, n = 6,
// w = 0.2, 0.2 long, from L1 + L2 = 2.5 + 0.4; the lower wall at 120 − 1 − 0.2.
TEST(ExportBasinBlocks, VerticalDropFloorBlocks)
{
    Session s;
    DesignState& d = s.state;
    d.basin.Type.pool = PoolBasin::FloorBlocks;
    d.control.Depth = 0.5f;
    d.basin.Width = 2;
    d.verticalDrop.LateralContraction = 0.2f;
    d.profile.SegmentLength1 = 2.5f;
    d.profile.SegmentLength2 = 0.4f;
    d.basin.FloorElevation = 100;
    d.profile.StartStation = 1000;
    const BlocksRun run = blocks(s, verticalDropBasinBlocks);
    ASSERT_EQ(run.polylines.size(), 1u + 6);
    expectVertices(run.polylines[0], {{1002.9, 100}, {1002.9, 100.4}, {1003.1, 100.4}, {1003.1, 100}, {1002.9, 100}});
    expectVertices(run.polylines[1], {{1003.1, 118.9}, {1003.1, 119.1}, {1002.9, 119.1}, {1002.9, 118.9}, {1003.1, 118.9}});
    expectVertices(run.polylines[6], {{1003.1, 120.9}, {1003.1, 121.1}, {1002.9, 121.1}, {1002.9, 120.9}, {1003.1, 120.9}});

    // With the minimum height 0.50: h = 0.5, n = Round(4.8) = 5, w = 0.24.
    s.verticalDropParameters.minBlockHeightLimited = true;
    s.verticalDropParameters.minBlockHeight = "0.50";
    const BlocksRun raised = blocks(s, verticalDropBasinBlocks);
    ASSERT_EQ(raised.polylines.size(), 1u + 5);
    expectVertices(raised.polylines[1], {{1003.1, 118.92}, {1003.1, 119.16}, {1002.9, 119.16}, {1002.9, 118.92}, {1003.1, 118.92}});

    d.basin.Type.pool = PoolBasin::Plain;
    EXPECT_TRUE(blocks(s, verticalDropBasinBlocks).polylines.empty());
}

// The driver adds the blocks last, after the dimensions.
TEST(ExportBasinBlocks, EachExportCallsItsOwn)
{
    Session s = basin(2);
    NoProgress progress;
    ExportOptions o;
    o.elevationInterval = "-1";
    o.stationInterval = "-1";
    // The basin alone: the builders and the annotations have no chute to draw here.
    StructureExport e = chuteExport();
    e.annotations = nullptr;
    for (BuilderStep& step : e.steps)
        step.build = nullptr;
    const CadDrawing d = buildExportDrawing(e, s, o, 120, progress);
    ASSERT_TRUE(std::holds_alternative<CadPolyline>(d.entities().back()));
    EXPECT_EQ(std::get<CadPolyline>(d.entities().back()).layer, "RAS");
    EXPECT_TRUE(inclinedDropExport().basinBlocks);
    EXPECT_TRUE(verticalDropExport().basinBlocks);
}
