/*
 * Checks how basinAppurtenanceGeometry turns a calculated basin and a placement into side-view
 * profiles and plan-view footprints, and how appurtenancePolylines flattens them into export
 * vertex lists. Each test builds a DesignState with testing::calculatedBasin and calls the
 * geometry through geometryOf. It then compares vertices and footprint rectangles within
 * kRoundingTolerance. The profile starts at the placement's first two values. Footprints run
 * across the basin from the third value minus half the width, so 120 − 3.9375/2 puts the first
 * wall at 118.03125.
 */
#include "basins/appurtenance_geometry.h"

#include "app/checked.h"

#include "tests/support/basin_designs.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

namespace torlena {
namespace {


// The integer is the basin type code these tests rely on: 2 gives USBR I, 3 USBR II, 4 USBR III
// and 5 SAF. 0, 1 and 6 give types with no appurtenances.
DesignState basinState(int basinType, float width)
{
    return testing::calculatedBasin(basinType, width);
}

bool geometryOf(const DesignState& s, Structure structure, const BasinPlacement& at, AppurtenanceGeometry& g)
{
    // Default BasinDesignParameters are the ones the appurtenance tests use for the limit off, so
    // no height is raised to a minimum and the hand values in the comments hold.
    return basinAppurtenanceGeometry(s.profile, s.jump, s.basin, BasinDesignParameters{}, structure, at, g);
}

void expectPoints(const std::vector<WorldPoint>& got, const std::vector<WorldPoint>& want)
{
    // Asserting the size first stops the loop before it indexes past the end of a shorter result.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        // The streamed index tells which vertex differs when a comparison fails.
        expectWithin(got[i].x, want[i].x, kRoundingTolerance) << "vertex " << i;
        expectWithin(got[i].y, want[i].y, kRoundingTolerance) << "vertex " << i;
    }
}

// A footprint is a plan rectangle: xa to xb along the flow and yLo to yHi across the basin.
void expectFootprint(const Footprint& f, double xa, double xb, double lo, double hi)
{
    expectWithin(f.xa, xa, kRoundingTolerance);
    expectWithin(f.xb, xb, kRoundingTolerance);
    expectWithin(f.yLo, lo, kRoundingTolerance);
    expectWithin(f.yHi, hi, kRoundingTolerance);
}

TEST(AppurtenanceGeometry, UsbrIWithThreeBlocks)
{
    // h1 = 1, N1 = 3 (B = 3.9375), w1 = 0.375, s1 = 0.9375, e1 = 0.46875; first wall
    // at 120 - 3.9375/2 = 118.03125; top length Z1·h1 = 2.
    const DesignState s = basinState(2, 3.9375f);
    AppurtenanceGeometry g;
    ASSERT_TRUE(geometryOf(s, Structure::InclinedDrop, {10, 100, 120}, g));
    ASSERT_EQ(g.profiles.size(), 1u);
    // The chute-block profile is a closed triangle: up h1 = 1 at the toe x = 10, back Z1·h1 = 2 to
    // x = 8 along the top, then down to the start.
    expectPoints(g.profiles[0], {{10, 100}, {10, 101}, {8, 101}, {10, 100}});
    ASSERT_EQ(g.footprints.size(), 3u);
    // 118.03125 + e1 0.46875 = 118.5, and plus w1 0.375 gives 118.875. The next block starts after
    // s1 0.9375, at 119.8125.
    expectFootprint(g.footprints[0], 8, 10, 118.5, 118.875);
    expectFootprint(g.footprints[1], 8, 10, 119.8125, 120.1875);
    expectFootprint(g.footprints[2], 8, 10, 121.125, 121.5);
}

TEST(AppurtenanceGeometry, UsbrIIBaffleProfileAndFootprints)
{
    // h3 = 0.71, x3 = 1.6, N3 = 3, w3 = 0.5; chute blocks N1 = 3, w1 = 0.5, top length 1.
    const DesignState s = basinState(3, 3.0f);
    AppurtenanceGeometry g;
    ASSERT_TRUE(geometryOf(s, Structure::InclinedDrop, {10, 100, 120}, g));
    ASSERT_EQ(g.profiles.size(), 2u);
    expectPoints(g.profiles[0], {{10, 100}, {10, 100.5}, {9, 100.5}, {10, 100}});
    // The baffle sits x3 = 1.6 past the toe at 10. Its top runs 0.142 = 0.2·h3 and its base 0.852
    // = 1.2·h3.
    expectPoints(g.profiles[1], {{11.6, 100}, {11.6, 100.71}, {11.6 + 0.142, 100.71}, {11.6 + 0.852, 100}, {11.6, 100}});
    ASSERT_EQ(g.footprints.size(), 6u);
    // Chute footprints come first: 120 − 1.5 + e1 0.25 = 118.75. Index 3 is the first baffle
    // block, after the three chute blocks.
    expectFootprint(g.footprints[0], 9, 10, 118.75, 119.25);
    expectFootprint(g.footprints[3], 11.6, 12.452, 118.75, 119.25);
    expectFootprint(g.footprints[5], 11.6, 12.452, 120.75, 121.25);
}

// A sill with no room for a dentate draws no dentate: neither its profile nor a footprint.
TEST(AppurtenanceGeometry, UsbrIIIWithoutDentatesDrawsNoDentate)
{
    // y2 = 10: h2 = 2; B = 1: 1 / 3 -> 0 dentates; N1 = Round(1 / 1) = 1.
    DesignState s = basinState(4, 1.0f);
    // Depth2 is changed after the basin was calculated, so only the dentate height 0.2·y2 = 2
    // changes and the chute row keeps its size.
    s.jump.Depth2 = 10.0f;
    AppurtenanceGeometry g;
    ASSERT_TRUE(geometryOf(s, Structure::InclinedDrop, {10, 100, 120}, g));
    ASSERT_EQ(g.profiles.size(), 1u);
    expectPoints(g.profiles[0], {{10, 100}, {10, 100.5}, {9, 100.5}, {10, 100}});
    EXPECT_EQ(g.footprints.size(), 1u);
}

TEST(AppurtenanceGeometry, SafWithOneChuteBlockShowsTheTwoWallBlocks)
{
    // B = 0.5: N1 = 1, w1 = 0.25, e1 = 0.1875; N3 = 1, w3 = 0.25; x3 = LB/3 = 2.
    const DesignState s = basinState(5, 0.5f);
    AppurtenanceGeometry g;
    ASSERT_TRUE(geometryOf(s, Structure::InclinedDrop, {10, 100, 120}, g));
    ASSERT_EQ(g.footprints.size(), 3u);
    expectFootprint(g.footprints[0], 9, 10, 119.75, 119.875);
    expectFootprint(g.footprints[1], 9, 10, 120.0625, 120.25);
    // The baffle starts at 10 + x3 = 12 and lies 119.9375 to 120.1875 across, one e1 of 0.1875 in
    // from the wall at 119.75.
    expectFootprint(g.footprints[2], 12, 12.6, 119.9375, 120.1875);
}

TEST(AppurtenanceGeometry, TypesWithoutAppurtenancesGiveNothing)
{
    for (int type : {0, 1, 6}) {
        AppurtenanceGeometry g;
        // Types without appurtenances return false and leave the geometry empty even for a basin 3
        // m wide.
        EXPECT_FALSE(geometryOf(basinState(type, 3.0f), Structure::Chute, {10, 100, 120}, g))
            << type;
        EXPECT_TRUE(g.profiles.empty());
    }
}

// USBR II: N1 = Round(B / 1), N3 = Round(B / 1.065). A row without room gives neither its
// profile nor a footprint, and the rest of the basin is still shaped.
TEST(AppurtenanceGeometry, RowsWithoutRoomGiveNoShape)
{
    const struct {
        float width;
        size_t profiles;
        size_t footprints;
    } cases[] = {{0.5f, 0, 0}, {0.52f, 1, 1}, {0.54f, 2, 2}};
    for (const auto& c : cases) {
        AppurtenanceGeometry g;
        ASSERT_TRUE(geometryOf(basinState(3, c.width), Structure::InclinedDrop,
                                              {10, 100, 120}, g));
        EXPECT_EQ(g.profiles.size(), c.profiles) << c.width;
        EXPECT_EQ(g.footprints.size(), c.footprints) << c.width;
    }
}

TEST(AppurtenanceGeometry, ChuteTakesItsOwnBasinWidth)
{
    DesignState s = basinState(2, 3.9375f);
    // The chute reads ChuteWidth and the inclined drop reads Width. Each width is set to 99 when
    // the other structure is drawn, so reading the wrong one would change the footprints.
    s.basin.Width = 99.0f; // left from an inclined drop; the chute ignores it
    AppurtenanceGeometry chute;
    ASSERT_TRUE(geometryOf(s, Structure::Chute, {40, 100, 130}, chute));
    s.basin.Width = 3.9375f;
    s.basin.ChuteWidth = 99.0f;
    AppurtenanceGeometry drop;
    ASSERT_TRUE(geometryOf(s, Structure::InclinedDrop, {10, 100, 120}, drop));
    ASSERT_EQ(chute.footprints.size(), drop.footprints.size());
    for (size_t i = 0; i < drop.footprints.size(); ++i)
        expectFootprint(chute.footprints[i], drop.footprints[i].xa + 30, drop.footprints[i].xb + 30,
                        drop.footprints[i].yLo + 10, drop.footprints[i].yHi + 10);
}

TEST(AppurtenancePolylines, ExportOrderVerticesAndStation)
{
    // The export places the basin at profile.StartStation + Xb = 1000 + 10.
    const DesignState s = basinState(2, 3.9375f);
    AppurtenanceGeometry g;
    ASSERT_TRUE(geometryOf(s, Structure::InclinedDrop, {1010, 100, 50}, g));
    const std::vector<VertexList> lists = appurtenancePolylines(g);
    ASSERT_EQ(lists.size(), 4u);
    // Each vertex is flattened to an x, y, z triple with z = 0. The first list is the single
    // profile, and the three footprints follow, giving four lists.
    const VertexList profile{1010, 100, 0, 1010, 101, 0, 1008, 101, 0, 1010, 100, 0};
    ASSERT_EQ(lists[0].size(), profile.size());
    for (size_t i = 0; i < profile.size(); ++i)
        expectWithin(lists[0][i], profile[i], kRoundingTolerance);
    // First footprint: first wall at 50 - 1.96875 = 48.03125, block 48.5 to 48.875.
    const VertexList block{1008, 48.5, 0, 1008, 48.875, 0, 1010, 48.875, 0, 1010, 48.5, 0, 1008, 48.5, 0};
    ASSERT_EQ(lists[1].size(), block.size());
    for (size_t i = 0; i < block.size(); ++i)
        expectWithin(lists[1][i], block[i], kRoundingTolerance);
}

} // namespace
} // namespace torlena
