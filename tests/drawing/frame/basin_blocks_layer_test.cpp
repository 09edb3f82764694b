/*
 * Tests that basinBlocksLayer turns a calculated stilling basin into drawing elements: first a
 * fill colour and style, then the block profile polygons, then one plan box per block. describe
 * flattens each element into a short text with 4-decimal coordinates, so a whole layer compares as
 * one vector of strings. basin builds a calculated design from a basin type number and a width.
 * blocksLayer feeds that design to basinBlocksLayer with default design parameters at a given
 * placement. The last test checks vertical-drop floor blocks through drops::floorBlocksLayer in
 * the same way.
 */
#include "drawing/drops/vertical_drop_layer_elements.h"
#include "drawing/frame/basin_block_layers.h"

#include "tests/support/basin_designs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace torlena {
namespace {

// The elements of a layer as short texts, numbers to 4 decimals.
std::vector<std::string> describe(const LayerElements& layer)
{
    std::vector<std::string> out;
    // Fixed notation with precision 4 prints 118.5 as 118.5000, so expected strings match exactly
    // and float noise past the fourth decimal is dropped.
    auto pt = [](const WorldPoint& p) {
        std::ostringstream s;
        s.setf(std::ios::fixed);
        s.precision(4);
        s << p.x << "," << p.y;
        return s.str();
    };
    auto rgb = [](const Rgb& c) {
        // Channels are joined with commas and no spaces, as in 192,192,192.
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    };
    for (const DrawingElement& e : layer.elements()) {
        if (auto* f = std::get_if<element::FillColor>(&e)) {
            out.push_back("FillColor " + rgb(f->colour));
        } else if (auto* st = std::get_if<element::FillStyle>(&e)) {
            out.push_back("FillStyle " + std::to_string(st->style));
        } else if (auto* p = std::get_if<element::Polygon>(&e)) {
            std::string s = "Polygon";
            for (const WorldPoint& v : p->points)
                s += " " + pt(v);
            out.push_back(s);
        } else if (auto* b = std::get_if<element::Box>(&e)) {
            out.push_back("Box " + pt(b->corner1) + " " + pt(b->corner2) + " " + rgb(b->colour));
        } else {
            // An element of any other kind still takes a slot as "other", so an unexpected element
            // makes the comparison fail instead of being skipped.
            out.push_back("other");
        }
    }
    return out;
}

DesignState basin(float type, float width)
{
    return testing::calculatedBasin(type, width);
}

// Shared placement. The first value shifts profiles and plan x, and the third shifts plan y, as
// the shifted-chute test below shows: moving from 10 to 42.5 and from 120 to 131 moves shapes by
// 32.5 and 11.
const BasinPlacement kAt{10, 100, 120};

LayerElements blocksLayer(const DesignState& s, Structure structure, const BasinPlacement& at)
{
    // Default BasinDesignParameters, so every expectation here rests on the defaults.
    return basinBlocksLayer(s.profile, s.jump, s.basin, BasinDesignParameters{}, structure, at);
}

TEST(BasinBlocksLayer, UsbrIFillFirstThenProfileThenBoxes)
{
    // N1 = 3 in a basin 3.9375 wide: blocks at 118.5-118.875, 119.8125-120.1875, 121.125-121.5.
    const LayerElements layer = blocksLayer(basin(2, 3.9375f), Structure::InclinedDrop, kAt);
    // Drawing blocks must not mark the layer failed.
    EXPECT_FALSE(layer.failed());
    EXPECT_EQ(describe(layer), (std::vector<std::string>{
                                   "FillColor 192,192,192",
                                   "FillStyle 0",
                                   "Polygon 10.0000,100.0000 10.0000,101.0000 8.0000,101.0000 10.0000,100.0000",
                                   "Box 8.0000,118.8750 10.0000,118.5000 192,192,192",
                                   "Box 8.0000,120.1875 10.0000,119.8125 192,192,192",
                                   "Box 8.0000,121.5000 10.0000,121.1250 192,192,192",
                               }));
}

TEST(BasinBlocksLayer, UsbrIIIDrawsTheDentateProfileAfterTheChuteBlock)
{
    // B = 3: N1 = 3 (w1 = 0.5), h2 = 0.4, N2 = 5 (w2 = 1/3); dentates from x = 16.
    const auto d = describe(blocksLayer(basin(4, 3.0f), Structure::Chute, kAt));
    // The count is the fill pair, two profile polygons, three chute boxes and five dentate boxes.
    // So d[3] is the dentate profile, d[4] the first chute box, and d[7] through d[11] the dentate
    // row.
    ASSERT_EQ(d.size(), 2u + 2u + 3u + 5u);
    EXPECT_EQ(d[3], "Polygon 16.0000,100.0000 16.0000,100.4000 16.0800,100.4000 16.4800,100.0000 16.0000,100.0000");
    EXPECT_EQ(d[4], "Box 9.0000,119.2500 10.0000,118.7500 192,192,192");
    EXPECT_EQ(d[7], "Box 16.0000,118.8333 16.4800,118.5000 192,192,192");
    EXPECT_EQ(d[11], "Box 16.0000,121.5000 16.4800,121.1667 192,192,192");
}

TEST(BasinBlocksLayer, SafWallBlocksFollowTheFullBlocks)
{
    // B = 3: N1 = 4, w1 = 0.375, e1 = 0.1875; first wall 118.5. Baffles at LB/3 = 2.
    const auto d = describe(blocksLayer(basin(5, 3.0f), Structure::Chute, kAt));
    // The fill pair and two polygons come first. d[4]–d[8] is the chute row with the two wall
    // pieces last: d[7] and d[8] are each 0.1875 wide, against the walls at 118.5 and 121.5. d[9]
    // on is the baffle row, which starts at x 10 + 2 = 12.
    ASSERT_EQ(d.size(), 2u + 2u + 5u + 4u);
    EXPECT_EQ(d[4], "Box 9.0000,119.4375 10.0000,119.0625 192,192,192");
    EXPECT_EQ(d[7], "Box 9.0000,118.6875 10.0000,118.5000 192,192,192");
    EXPECT_EQ(d[8], "Box 9.0000,121.5000 10.0000,121.3125 192,192,192");
    EXPECT_EQ(d[9], "Box 12.0000,119.0625 12.6000,118.6875 192,192,192");
}

TEST(BasinBlocksLayer, TypesWithoutAppurtenancesAddNothing)
{
    // For these types the layer is empty, without even the fill entries, and is not failed.
    for (float type : {0.0f, 1.0f, 6.0f}) {
        const LayerElements layer = blocksLayer(basin(type, 3.0f), Structure::Chute, kAt);
        EXPECT_TRUE(layer.elements().empty()) << type;
        EXPECT_FALSE(layer.failed()) << type;
    }
}

// USBR II, y1 = 0.5, F1 = 5: chute blocks 0.5 high count Round(B / 1), baffle blocks
// h3 = 0.71 count Round(B / 1.065). In 0.5 m neither row has room; in 0.52 m one chute
// block (w1 = 0.26, e1 = 0.13 from the wall at 120 - 0.26) but no baffle block.
TEST(BasinBlocksLayer, RowsWithoutRoomAddNoShapeAndNeverFail)
{
    // Even when no row fits, the fill colour and style are still emitted.
    const std::vector<std::string> fill{"FillColor 192,192,192", "FillStyle 0"};
    std::vector<std::string> oneBlock = fill;
    // The chute block profile is 0.5 high and runs from x 9 to 10.
    oneBlock.push_back("Polygon 10.0000,100.0000 10.0000,100.5000 9.0000,100.5000 10.0000,100.0000");
    // The walls of a 0.52 basin about 120 are at 119.74 and 120.26. Offsetting 0.13 from the lower
    // wall gives 119.87, and adding w1 = 0.26 gives 120.13.
    oneBlock.push_back("Box 9.0000,120.1300 10.0000,119.8700 192,192,192");
    const struct {
        float width;
        std::vector<std::string> elements;
    } cases[] = {{0.5f, fill}, {0.52f, oneBlock}};
    for (const auto& c : cases) {
        const LayerElements layer = blocksLayer(basin(3, c.width), Structure::Chute, kAt);
        EXPECT_FALSE(layer.failed()) << c.width;
        EXPECT_EQ(describe(layer), c.elements) << c.width;
    }
}

TEST(BasinBlocksLayer, ChuteAndInclinedDropDrawTheSameShapesShifted)
{
    DesignState s = basin(3, 3.0f);
    const LayerElements drop = blocksLayer(s, Structure::InclinedDrop, {10, 100, 120});
    s.basin.Width = 7.0f; // the chute reads its own basin width
    const LayerElements chute = blocksLayer(s, Structure::Chute, {42.5, 100, 131});
    // Both structures must yield the same number of elements before shapes are compared one by
    // one.
    EXPECT_EQ(describe(chute).size(), describe(drop).size());
    // Profiles shift by Xb only; footprints by Xb and the plan axis.
    const auto c = chute.polygons();
    const auto d = drop.polygons();
    ASSERT_EQ(c.size(), d.size());
    for (size_t i = 0; i < c.size(); ++i)
        for (size_t k = 0; k < c[i].size(); ++k) {
            // 32.5 is the difference of the two first placement values, 42.5 − 10. Profile heights
            // do not move.
            EXPECT_DOUBLE_EQ(c[i][k].x, d[i][k].x + 32.5);
            EXPECT_DOUBLE_EQ(c[i][k].y, d[i][k].y);
        }
    const auto boxes = [](const LayerElements& l) {
        std::vector<element::Box> out;
        for (const auto& e : l.elements())
            if (auto* b = std::get_if<element::Box>(&e))
                out.push_back(*b);
        return out;
    };
    const auto cb = boxes(chute);
    const auto db = boxes(drop);
    ASSERT_EQ(cb.size(), db.size());
    for (size_t i = 0; i < cb.size(); ++i) {
        EXPECT_DOUBLE_EQ(cb[i].corner1.x, db[i].corner1.x + 32.5);
        // 11 is the difference of the plan axes, 131 − 120. Both box corners shift by it.
        EXPECT_DOUBLE_EQ(cb[i].corner1.y, db[i].corner1.y + 11);
        EXPECT_DOUBLE_EQ(cb[i].corner2.y, db[i].corner2.y + 11);
    }
}

TEST(FloorBlocksLayer, SectionThenBlocksFromTheLowerWall)
{
    DesignState s;
    testing::fillFloorBlockDrop(s);
    FloorBlockValues v;
    const auto d = describe(drops::floorBlocksLayer(s.profile, s.control, s.basin, s.verticalDrop, VerticalDropParameters{}, 50, v));
    // The fill pair, one section polygon and six boxes. d[3] is the first box, 48.9–49.1, and d[8]
    // the last, 50.9–51.1.
    ASSERT_EQ(d.size(), 2u + 1u + 6u);
    EXPECT_EQ(d[0], "FillColor 192,192,192");
    EXPECT_EQ(d[2], "Polygon 3.4000,95.0000 3.4000,95.4000 3.6000,95.4000 3.6000,95.0000 3.4000,95.0000");
    EXPECT_EQ(d[3], "Box 3.6000,49.1000 3.4000,48.9000 192,192,192");
    EXPECT_EQ(d[8], "Box 3.6000,51.1000 3.4000,50.9000 192,192,192");
    // With a plain pool the same call yields no elements at all.
    s.basin.Type.pool = PoolBasin::Plain;
    EXPECT_TRUE(drops::floorBlocksLayer(s.profile, s.control, s.basin, s.verticalDrop, VerticalDropParameters{}, 50, v).elements().empty());
}

} // namespace
} // namespace torlena
