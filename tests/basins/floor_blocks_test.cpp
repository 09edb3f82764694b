/*
 * Tests the vertical drop's floor block row: its height, count and width from the critical depth,
 * basin width and lateral contraction, with the optional minimum height. They also check the
 * shapes drawn in plan and section about a centre line at 50, and the polylines exported with the
 * start station added. floorBlocksForDrawing writes the row's values into a FloorBlockValues out
 * parameter and returns the shapes. floorBlockPolylines returns the section first, then one closed
 * list per block. Rows with no room or with too many blocks give no shapes and no polylines, but
 * their values are still written.
 */
#include "basins/floor_blocks.h"

#include "app/checked.h"

#include "tests/support/basin_designs.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;

namespace torlena {
namespace {


DesignState dropState()
{
    DesignState s;
    testing::fillFloorBlockDrop(s);
    return s;
}

// Inputs are yc, basin width, lateral contraction, the check box and the typed minimum. Expected
// results are h, n and w. In the cases, n = Round(W / h) with W = width + 2·contraction and w = W
// / (2n). For example, CheckBoxOff has h = 0.8·0.5 = 0.4 and W = 2.4, giving n = 6 and w = 0.2.
struct RowCase {
    const char* name;
    float yc;
    float width;
    float contraction;
    bool check;
    const char* minimum;
    float h;
    int n;
    float w;
};

class FloorBlockRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(FloorBlockRow, HeightCountAndWidth)
{
    const RowCase& c = GetParam();
    DesignState s = dropState();
    s.control.Depth = c.yc;
    s.basin.Width = c.width;
    s.verticalDrop.LateralContraction = c.contraction;
    VerticalDropParameters p;
    p.minBlockHeightLimited = c.check;
    p.minBlockHeight = c.minimum;
    FloorBlockValues v;
    const FloorBlockShapes shapes = floorBlocksForDrawing(s.profile, s.control, s.basin, s.verticalDrop, p, 50, v);
    expectClose(v.FloorBlockHeight, c.h);
    EXPECT_EQ(v.FloorBlockCount, c.n);
    expectClose(v.FloorBlockWidth, c.w);
    EXPECT_EQ(shapes.blocks.size(), static_cast<size_t>(c.n));
    // n blocks and n - 1 gaps of w, w/2 at each wall: the row fills W.
    const double W = c.width + 2.0 * c.contraction;
    expectClose(shapes.blocks.front().yLo - (50 - W / 2), c.w / 2.0);
    expectClose((50 + W / 2) - shapes.blocks.back().yHi, c.w / 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, FloorBlockRow,
    ::testing::Values(RowCase{"CheckBoxOff", 0.5f, 2.0f, 0.2f, false, "0.50", 0.4f, 6, 0.2f},
                      RowCase{"RaisedToTypedMinimum", 0.5f, 2.0f, 0.2f, true, "0.50", 0.5f, 5, 0.24f},
                      RowCase{"HigherThanMinimumUnchanged", 0.5f, 2.0f, 0.2f, true, "0.20", 0.4f, 6, 0.2f},
                      // h = 0.8·0.625 = 0.5, W = 1.25: 2.5 -> 2, w = 0.3125
                      RowCase{"HalfGoesToEven", 0.625f, 1.25f, 0.0f, false, "0.20", 0.5f, 2, 0.3125f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FloorBlocks, DrawingShapes)
{
    const DesignState s = dropState();
    FloorBlockValues v;
    const FloorBlockShapes shapes = floorBlocksForDrawing(s.profile, s.control, s.basin, s.verticalDrop, VerticalDropParameters{}, 50, v);
    // Row from x0 = 3.4 to 3.6 (0.4·yc), h = 0.4 on the floor at 95.
    const std::vector<WorldPoint> section{{3.4, 95}, {3.4, 95.4}, {3.6, 95.4}, {3.6, 95}, {3.4, 95}};
    ASSERT_EQ(shapes.section.size(), section.size());
    for (size_t i = 0; i < section.size(); ++i) {
        expectWithin(shapes.section[i].x, section[i].x, kStationTolerance);
        expectWithin(shapes.section[i].y, section[i].y, kStationTolerance);
    }
    // Lower wall 50 - 1 - 0.2 = 48.8: block 1 from 48.9 to 49.1, block 6 from 50.9 to 51.1.
    ASSERT_EQ(shapes.blocks.size(), 6u);
    // Default parameters give h = 0.4, n = 6 and w = 0.2. The first block is 48.8 + 0.1 = 48.9 to
    // 49.1, and the sixth starts five pitches of 0.4 later, at 50.9.
    expectWithin(shapes.blocks[0].xa, 3.4, kStationTolerance);
    expectWithin(shapes.blocks[0].xb, 3.6, kStationTolerance);
    expectWithin(shapes.blocks[0].yLo, 48.9, kStationTolerance);
    expectWithin(shapes.blocks[0].yHi, 49.1, kStationTolerance);
    expectWithin(shapes.blocks[5].yLo, 50.9, kStationTolerance);
    expectWithin(shapes.blocks[5].yHi, 51.1, kStationTolerance);
}

// One row decides the drawing's values, its shapes and the export's polylines: a row with
// no room for a block and one past 50,000 blocks are left out of both, never failing.
TEST(FloorBlocks, RowsNotDrawnAreLeftOutOfTheDrawingAndTheExport)
{
    struct Case {
        const char* name;
        float yc;
        float width;
        float contraction;
        int count;
        RowDrawn drawn;
    };
    const Case cases[] = {
        // W = 0.1 below h/2 = 0.2: 0.25 rounds to 0.
        {"no room", 0.5f, 0.1f, 0.0f, 0, RowDrawn::NoRoom},
        // h = 0.8·0.0001 = 0.00008, W = 2.4: 30000 blocks, within a drawing's 50,000.
        {"30000 blocks", 0.0001f, 2.0f, 0.2f, 30000, RowDrawn::Drawn},
        // h = 0.000008, W = 2.4: 300000 blocks.
        {"300000 blocks", 0.00001f, 2.0f, 0.2f, 300000, RowDrawn::TooMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState s = dropState();
        s.control.Depth = c.yc;
        s.basin.Width = c.width;
        s.verticalDrop.LateralContraction = c.contraction;
        const torlena::FloorBlockRow row = floorBlockRow(s.profile, s.control, s.basin, s.verticalDrop, VerticalDropParameters{});
        EXPECT_EQ(row.row.count, c.count);
        EXPECT_EQ(row.row.drawn(), c.drawn);
        // The out parameter starts with stale values, to show that each case overwrites them even
        // when the row is not drawn.
        FloorBlockValues v{0.7f, 4, 0.3f}; // an earlier redraw's values
        const FloorBlockShapes shapes = floorBlocksForDrawing(s.profile, s.control, s.basin, s.verticalDrop, VerticalDropParameters{}, 50, v);
        expectClose(v.FloorBlockHeight, 0.8 * c.yc);
        EXPECT_EQ(v.FloorBlockCount, c.count);
        const double W = c.width + 2.0 * c.contraction;
        // w is W / (2n), or 0 when there are no blocks. For 30000 blocks, that is 2.4 / 60000 =
        // 0.00004.
        expectClose(v.FloorBlockWidth, c.count == 0 ? 0.0 : W / (2.0 * c.count));
        const std::vector<VertexList> lists = floorBlockPolylines(s.profile, s.control, s.basin, s.verticalDrop, VerticalDropParameters{}, 50);
        if (c.drawn == RowDrawn::Drawn) {
            EXPECT_EQ(shapes.blocks.size(), static_cast<size_t>(c.count));
            // A drawn row exports one section polyline plus one per block.
            EXPECT_EQ(lists.size(), 1 + static_cast<size_t>(c.count));
        } else {
            EXPECT_TRUE(shapes.section.empty());
            EXPECT_TRUE(shapes.blocks.empty());
            EXPECT_TRUE(lists.empty());
        }
    }
}

TEST(FloorBlocks, ExportIsTheDrawingPlusStartStation)
{
    DesignState s = dropState();
    // The start station moves only x. Vertices are flattened x, y, z triples with z = 0, and each
    // polyline closes by repeating its first point.
    s.profile.StartStation = 1000.0f;
    const std::vector<VertexList> lists = floorBlockPolylines(s.profile, s.control, s.basin, s.verticalDrop, VerticalDropParameters{}, 50);
    ASSERT_EQ(lists.size(), 7u); // section and six blocks
    const VertexList section{1003.4, 95, 0, 1003.4, 95.4, 0, 1003.6, 95.4, 0, 1003.6, 95, 0, 1003.4, 95, 0};
    ASSERT_EQ(lists[0].size(), section.size());
    for (size_t i = 0; i < section.size(); ++i)
        expectWithin(lists[0][i], section[i], kStationTolerance) << i;
    // Each block starts at its downstream face X1 = X0 + 0.4·yc.
    const VertexList block1{1003.6, 48.9, 0, 1003.6, 49.1, 0, 1003.4, 49.1, 0, 1003.4, 48.9, 0, 1003.6, 48.9, 0};
    for (size_t i = 0; i < block1.size(); ++i)
        expectWithin(lists[1][i], block1[i], kStationTolerance) << i;
}

TEST(FloorBlocks, ReadsTheVerticalDropsOwnMinimum)
{
    VerticalDropParameters p;
    p.minBlockHeightLimited = true;
    p.minBlockHeight = "0.50";
    const DesignState s = dropState();
    const std::vector<VertexList> lists = floorBlockPolylines(s.profile, s.control, s.basin, s.verticalDrop, p, 50);
    // With a minimum of 0.5, n = Round(2.4 / 0.5) = 5, which gives the section and five blocks.
    EXPECT_EQ(lists.size(), 6u); // h = 0.5, n = 5
    // Index 4 is the y of the section's second vertex, the floor at 95 plus h = 0.5.
    expectWithin(lists[0][4], 95.5, kStationTolerance);
}

} // namespace
} // namespace torlena
