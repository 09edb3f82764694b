/*
 * Checks the basin-block layers of the chute and the vertical drop by what they write to a
 * recording canvas and by the text each gives for blocks it leaves out. Each test builds a
 * Picture, whose constructor scales the canvas, clears its log, sets the plan axis at 120 and
 * fills in a calculated basin. The test then sets the basin type or width, calls basinBlocks and
 * compares the log or its primitives. The vertical drop test also reads the floor-block values the
 * layer keeps, then calls basinBlocks a second time on the same layers to see those values
 * replaced.
 */
#include "app/session.h"
#include "basins/basin_grid.h"
#include "drawing/chute/chute_layers.h"
#include "drawing/drops/vertical_drop_layers.h"
#include "drawing/frame/recording_canvas.h"
#include "tests/support/basin_designs.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torlena {
namespace {

// A picture of 10 pixels to the metre: x from 0, y from 130 down.
struct Picture {
    Session session;
    RecordingCanvas graf;
    DrawingWindowValues values;
    testing::FixedTextMeasures text;
    LayerContext context{graf, session, session.state, values, text};
    ChuteLayers chute;
    VerticalDropLayers vertical;

    Picture()
    {
        // The log is cleared after scaling, so each test sees only what basinBlocks writes.
        graf.Scale(0, 130, 86.3, 86.9);
        graf.log.clear();
        values.PlanAxisY = 120;
        DesignState& s = session.state;
        // Chute basin start: 20 + 4 + (101 - 100)·2 = 26.
        s.profile.StructureLength = 20;
        s.profile.CurveHorizontalLength = 4;
        s.profile.RampTopElevation = 101;
        testing::fillCalculatedBasin(s, 0, 3.9375f);
    }
};

TEST(BasinBlockPainting, ChuteUsbrIOnTheRecordingCanvas)
{
    Picture p;
    p.session.state.basin.Type.grid = GridBasin::UsbrI;
    p.chute.basinBlocks(p.context);
    // The fill colour and style come first, then the profile polygon in pixels (x 26 m → 260, y
    // 100 → (130 − 100)·10 = 300) and the plan boxes in metres.
    EXPECT_EQ(p.graf.log, (std::vector<std::string>{
                              "FillColor 192,192,192",
                              "FillStyle 0",
                              "Polygon 4: 260,300 260,290 240,290 260,300",
                              "Box 24,118.875-26,118.5 192,192,192",
                              "Box 24,120.1875-26,119.8125 192,192,192",
                              "Box 24,121.5-26,121.125 192,192,192",
                          }));
}

TEST(BasinBlockPainting, ChuteUsbrIIPaintsTheBaffleProfileSecond)
{
    Picture p;
    p.session.state.basin.Type.grid = GridBasin::UsbrII;
    p.session.state.basin.ChuteWidth = 3.0f;
    p.chute.basinBlocks(p.context);
    const auto prims = p.graf.primitives();
    ASSERT_EQ(prims.size(), 2u + 3u + 3u);
    // x3 = 1.6, h3 = 0.71: 27.6 -> 276, 100.71 -> 292.9 -> 293, 27.742 -> 277.42 -> 277, 28.452 -> 284.52 -> 285
    EXPECT_EQ(prims[1], "Polygon 5: 276,300 276,293 277,293 285,300 276,300");
}

TEST(BasinBlockPainting, NothingForTypesWithoutBlocks)
{
    // Rows 0, 1 and 6 give types without blocks, so nothing at all is logged, not even the fill
    // settings.
    for (int type : {0, 1, 6}) {
        Picture p;
        p.session.state.basin.Type.grid = gridBasinAtRow(type);
        p.chute.basinBlocks(p.context);
        EXPECT_TRUE(p.graf.log.empty()) << type;
    }
}

// USBR III in 0.5 m: chute blocks 0.5 high number Round(0.5 / 1) = 0, dentates 0.4 high
// Round(0.5 / 0.6) = 1. The dentate is painted; the blocks are left out and said, with the
// width that holds one: over 0.5 m.
TEST(BasinBlockPainting, ARowWithoutRoomIsLeftOutAndSaid)
{
    Picture p;
    p.session.state.basin.Type.grid = GridBasin::UsbrIII;
    p.session.state.basin.ChuteWidth = 0.5f;
    p.chute.basinBlocks(p.context);
    const auto prims = p.graf.primitives();
    ASSERT_EQ(prims.size(), 2u);
    // The dentate at LB = 6 from the basin start 26: 32 -> 320, 32.08 -> 321, 32.48 -> 325.
    EXPECT_EQ(prims[0], "Polygon 5: 320,300 320,296 321,296 325,300 320,300");
    // The text gives the least width that holds one block, 0.501 m, just over the 0.5-m block
    // height.
    EXPECT_EQ(p.chute.leftOut(), "No se dibujan los bloques: en la poza de 0.5 m de ancho no cabe un bloque de 0.5 m "
                                 "de altura (el número de bloques se redondea a 0); cabe uno en una poza de 0.501 m "
                                 "de ancho o más.");
}

TEST(BasinBlockPainting, VerticalDropFloorBlocksAndTheirLabelValues)
{
    Picture p;
    DesignState& s = p.session.state;
    testing::fillFloorBlockDrop(s);
    p.vertical.basinBlocks(p.context);
    const auto prims = p.graf.primitives();
    ASSERT_EQ(prims.size(), 7u);
    EXPECT_EQ(prims[0], "Polygon 5: 34,350 34,346 36,346 36,350 34,350");
    // The profile block is logged in pixels and the plan box in metres, 3.4 to 3.6 by 118.9 to
    // 119.1.
    EXPECT_EQ(prims[1], "Box 3.6,119.1-3.4,118.9 192,192,192");
    EXPECT_FLOAT_EQ(p.vertical.floorBlocks().FloorBlockHeight, 0.4f);
    EXPECT_EQ(p.vertical.floorBlocks().FloorBlockCount, 6);
    EXPECT_FLOAT_EQ(p.vertical.floorBlocks().FloorBlockWidth, 0.2f);

    // The text is empty when every block fits.
    EXPECT_EQ(p.vertical.leftOut(), "");

    // A later redraw without room for a block (W = 0.13 < h/2 = 0.2): no block, count and
    // width 0 beside the new height, and the least width that holds one, 0.2 m.
    s.basin.Width = 0.13f;
    s.verticalDrop.LateralContraction = 0.0f;
    p.graf.log.clear();
    p.vertical.basinBlocks(p.context);
    EXPECT_EQ(p.graf.primitives(), std::vector<std::string>{});
    // The values kept from the first redraw are replaced, not left at 6 blocks and 0.2 m.
    EXPECT_EQ(p.vertical.floorBlocks().FloorBlockCount, 0);
    EXPECT_EQ(p.vertical.floorBlocks().FloorBlockWidth, 0.0f);
    EXPECT_EQ(p.vertical.leftOut(), "No se dibujan los bloques del piso: en la poza de 0.13 m de ancho no cabe un "
                                    "bloque del piso de 0.4 m de altura (el número de bloques del piso se redondea "
                                    "a 0); cabe uno en una poza de 0.2 m de ancho o más.");
}

} // namespace
} // namespace torlena
