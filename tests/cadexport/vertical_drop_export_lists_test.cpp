// The vertical-drop export's lists against the hand drop of the drawing's fixture
// (station 1000, drop wall from 102 m to a basin floor at 99.5 m, outlet 100 m), and
// against the drawing's own shapes for a calculated design.
#include "cadexport/vertical_drop_export_lists.h"

#include "cadexport/export_driver.h"
#include "drawing/drops/vertical_drop_layer_elements.h"
#include "tests/drawing/drops/vertical_drop_fixture.h"
#include "tests/support/calculated_vertical_drop.h"
#include "tests/support/expect_close.h"
#include "tests/support/export_bench.h"
#include "tests/support/fake_messages.h"
#include "tests/support/scripted_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;
using namespace torlena;
using torlena::testing::entitiesOf;
using torlena::testing::handVerticalDrop;

namespace {

constexpr float kAxis = 110; // the export window's plan axis in these tests

// One export window's context on a design, with a drawing that has only its layers.
struct VerticalExport : torlena::testing::ExportBench {
    // session.state is copied from the design. The builders read it through the context, so later
    // edits through e.state() reach them.
    explicit VerticalExport(const DesignState& design)
    {
        session.state = design;
        planAxisY = kAxis;
    }
    // This default member initialiser runs before the constructor body, but it holds references to
    // the session, drawing, progress and measures. The state assigned in the body is therefore
    // what the builders see.
    ExportContext context{session, drawing, progress, kAxis, measures};
};

using Points = std::vector<std::pair<double, double>>;
using torlena::testing::kRoundingTolerance;

void expectList(const VertexList& list, const Points& expected, const std::string& what)
{
    // A VertexList is flat x, y, z triples. Asserting the size first ends the test before the loop
    // could read past it.
    ASSERT_EQ(list.size(), expected.size() * 3) << what;
    for (size_t k = 0; k < expected.size(); ++k) {
        expectWithin(list[3 * k], expected[k].first, kStationTolerance) << what << " x of vertex " << k;
        expectWithin(list[3 * k + 1], expected[k].second, kStationTolerance) << what << " y of vertex " << k;
        EXPECT_EQ(list[3 * k + 2], 0) << what << " z of vertex " << k;
    }
}

void expectVertex(const VertexList& list, size_t k, double x, double y, const std::string& what)
{
    // Checks one vertex by index after asserting it lies inside the list. z is not checked here.
    ASSERT_LT(3 * k + 2, list.size()) << what;
    expectWithin(list[3 * k], x, kStationTolerance) << what << " x of vertex " << k;
    expectWithin(list[3 * k + 1], y, kStationTolerance) << what << " y of vertex " << k;
}

size_t vertexCount(const VertexList& list)
{
    return list.size() / 3;
}

// Velocity heads of the fixture: 0.8 m/s and 2 m/s.
const double kHead08 = 0.64 / 19.62;
// v²/(2g) with g = 9.81: 0.8²/19.62 = 0.0326 and 2²/19.62 = 0.2039.
const double kHead2 = 4 / 19.62;

// The nappe of the fixture: A = −1.22625, B = 0, yc = 0.5, Vc = 2, fall to the floor 2.5.
const double kLj = 1.5641237740; // 2·√(2·3/9.81)
// The nappe vertices stop 0.125 short of the toe, the Y1 depth, so the last one is at 1000 + kLu.
const double kLu = kLj - 0.125;
// From 102 − 1.22625·x² = 100.25, the pool surface: x² = 1.75/1.22625.
const double kLp = 1.1946192651; // √(1.75/1.22625)

} // namespace

// --- The section ------------------------------------------------------------------------

TEST(VerticalDropExportSection, ConcreteLiningsAndWallTopByHand)
{
    VerticalExport e(handVerticalDrop());
    const auto outline = verticalDropStructureOutline(e.context);
    ASSERT_EQ(outline.size(), 1u);
    // The walk goes brink, wall foot, 6-m floor, end step up to the outlet 100, end wall 0.15
    // thick, key down to 99.05 (0.45 below the floor), and slab underside at 99.35 (0.15 below).
    // It comes back through the wall's key, a wall 0.15 thick up to 101.85, and the approach slab.
    // Vertex 17 repeats vertex 1 to close.
    expectList(outline[0],
               {{998.5, 102},     {1000, 102},       {1000, 99.5},     {1006, 99.5},    {1006, 100},
                {1006.15, 100},   {1006.15, 99.05},  {1006, 99.05},    {1006, 99.35},   {1000, 99.35},
                {1000, 99.05},    {999.85, 99.05},   {999.85, 101.85}, {998.65, 101.85}, {998.65, 101.7},
                {998.5, 101.7},   {998.5, 102}},
               "StructureOutline");

    const auto upstream = verticalDropUpstreamLining(e.context);
    ASSERT_EQ(upstream.size(), 1u);
    // From the approach end at 998.5, through 996.5 to the canal end at 991.5, 0.1 thick, and
    // closed back at the start.
    expectList(upstream[0], {{998.5, 102}, {996.5, 102}, {991.5, 102}, {991.5, 101.9}, {998.5, 101.9}, {998.5, 102}},
               "UpstreamLining");

    const auto downstream = verticalDropDownstreamLining(e.context);
    ASSERT_EQ(downstream.size(), 1u);
    // Starts behind the 0.15-m end wall, its 7 m counted from the step's top.
    expectList(downstream[0], {{1006.15, 100}, {1013, 100}, {1013, 99.9}, {1006.15, 99.9}, {1006.15, 100}},
               "DownstreamLining");

    const auto wallTop = verticalDropWallTopLine(e.context);
    ASSERT_EQ(wallTop.size(), 1u);
    // Wall tops stand 1 m above the bed: 103 up to the wall, 101 from the basin end, joined by one
    // slope over the basin.
    expectList(wallTop[0], {{991.5, 103}, {1000, 103}, {1006, 101}, {1013, 101}}, "WallTopLine");
    // These builders compute through the context's current point and leave their last vertex there.
    EXPECT_DOUBLE_EQ(e.context.currentPoint.x, 1013);
    EXPECT_DOUBLE_EQ(e.context.currentPoint.y, 101);
}

namespace {

// The approach profile with and without the inlet transition: 15 or 10 rows, the last at
// the upstream end of the drawn canal.
struct ApproachCase {
    const char* name;
    bool inletTransition;
    size_t rows;
    double upstreamX;
    double lastDepth;
};

class VerticalDropExportApproach : public ::testing::TestWithParam<ApproachCase> {};

} // namespace

TEST_P(VerticalDropExportApproach, EnergyLineStartsFromTheLastRow)
{
    const ApproachCase& c = GetParam();
    VerticalExport e(handVerticalDrop(c.inletTransition));
    const auto energy = verticalDropEnergyLine(e.context);
    ASSERT_EQ(energy.size(), 1u);
    // Basin: floor 99.5 + y2 1 + the 0.8-m/s head. Outlet: 100 + Yn 0.6 + the same head.
    const double basin = 99.5 + 1 + kHead08;
    const double outlet = 100 + 0.6 + kHead08;
    // With fifteen rows the line starts at 991.5 and 102.65 + kHead08. With ten rows it starts at
    // 993.5 and 102.6 + kHead08.
    expectList(energy[0],
               {{c.upstreamX, 102 + c.lastDepth + kHead08},
                {1000, 102 + 0.5 + kHead2},
                {1004, basin}, // half the 4-m jump upstream of the basin end
                {1006, basin},
                {1006, outlet},
                {1013, outlet}},
               "EnergyLine");
}

namespace {

// Where the basin ends: the end step's top moves with profile.ExitRampSlope·basin.Depth, and every
// list that meets it follows.
struct BasinEndCase {
    const char* name;
    float exitRampSlope;
    float basinDepth;
    double xe; // top of the end step
};

class VerticalDropExportBasinEnd : public ::testing::TestWithParam<BasinEndCase> {};

} // namespace

TEST_P(VerticalDropExportBasinEnd, EveryListMeetsTheEndStepTop)
{
    const BasinEndCase& c = GetParam();
    DesignState d = handVerticalDrop();
    d.profile.ExitRampSlope = c.exitRampSlope;
    d.basin.Depth = c.basinDepth;
    // The floor is kept at 100 − depth, so the outlet stays at 100 whatever the case.
    d.basin.FloorElevation = 100 - c.basinDepth;
    const double Eb = d.basin.FloorElevation;
    VerticalExport e(d);

    const VertexList outline = verticalDropStructureOutline(e.context)[0];
    ASSERT_EQ(vertexCount(outline), 17u);
    expectVertex(outline, 2, 1000, Eb, "drop-wall foot");
    expectVertex(outline, 3, 1006, Eb, "basin end");
    // ExitRamp gives 1006 + 2·0.5 = 1007. Zero slope or zero depth gives 1006, where vertices 3
    // and 4 share an x yet both stay, keeping the count at 17.
    expectVertex(outline, 4, c.xe, 100, "end-step top, emitted even where it meets the basin end");
    expectVertex(outline, 5, c.xe + 0.15, 100, "end wall");
    // The key goes 0.45 below the floor and the slab underside 0.15 below it, both under the
    // step's top.
    expectVertex(outline, 6, c.xe + 0.15, Eb - 0.45, "downstream key");
    expectVertex(outline, 7, c.xe, Eb - 0.45, "key under the step's top");
    expectVertex(outline, 8, c.xe, Eb - 0.15, "slab underside");

    expectVertex(verticalDropDownstreamLining(e.context)[0], 0, c.xe + 0.15, 100, "lining start");
    expectVertex(verticalDropDownstreamLining(e.context)[0], 1, c.xe + 7, 100, "lining end");
    expectVertex(verticalDropWallTopLine(e.context)[0], 2, c.xe, 101, "wall top");
    const VertexList energy = verticalDropEnergyLine(e.context)[0];
    expectVertex(energy, 3, c.xe, Eb + 1 + kHead08, "energy over the basin");
    expectVertex(energy, 4, c.xe, 100.6 + kHead08, "energy step");
    const VertexList surface = verticalDropWaterLists(e.context)[0];
    // 15 is the row count of the default hand drop, so 40 and 41 are the two tailwater vertices.
    expectVertex(surface, 15 + 25, c.xe, 100.6, "tailwater over the step");
    expectVertex(surface, 15 + 26, c.xe + 7, 100.6, "tailwater at the end");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalDropExportBasinEnd,
    ::testing::Values(BasinEndCase{"VerticalEndStep", 0, 0.5f, 1006}, BasinEndCase{"ExitRamp", 2, 0.5f, 1007},
                      BasinEndCase{"RampWithoutBasinDepth", 2, 0, 1006},
                      BasinEndCase{"NoRampNoBasinDepth", 0, 0, 1006}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Linings 0.1 m thick square to the bed: exactly 0.1 on level canals, 0.125 on a bed
// falling 0.75 per metre (cos(atn 0.75) = 0.8).
struct CanalSlopeCase {
    const char* name;
    float slope;
    double thickness;
};

class VerticalDropExportCanalSlopes : public ::testing::TestWithParam<CanalSlopeCase> {};

} // namespace

TEST_P(VerticalDropExportCanalSlopes, LiningsSquareToTheBed)
{
    const CanalSlopeCase& c = GetParam();
    DesignState d = handVerticalDrop();
    d.upstream.BedSlope = c.slope;
    d.downstream.BedSlope = c.slope;
    VerticalExport e(d);
    // With slope 0.75: Ec = 103.125, Eu = 108.375 and Ed = 94.75. The bed rises by slope times the
    // distance upstream of 1000 and falls downstream of 1006.
    const double Ec = 102 + 1.5 * c.slope;  // upstream end of the approach channel
    const double Eu = 102 + 8.5 * c.slope;  // upstream end of the drawn canal
    const double Ed = 100 - 7 * c.slope;    // downstream end of the drawn canal
    expectList(verticalDropUpstreamLining(e.context)[0],
               {{998.5, Ec},
                {996.5, 102 + 3.5 * c.slope},
                {991.5, Eu},
                {991.5, Eu - c.thickness},
                {998.5, Ec - c.thickness},
                {998.5, Ec}},
               "UpstreamLining");
    expectList(verticalDropDownstreamLining(e.context)[0],
               {{1006.15, 100}, {1013, Ed}, {1013, Ed - c.thickness}, {1006.15, 100 - c.thickness}, {1006.15, 100}},
               "DownstreamLining");
    // The approach floor thickens upstream over a level underside.
    const VertexList outline = verticalDropStructureOutline(e.context)[0];
    expectVertex(outline, 0, 998.5, Ec, "approach floor");
    // The underside stays level at 101.85 whatever the slope, so the approach floor thickens
    // upstream.
    expectVertex(outline, 13, 998.65, 101.85, "level underside");
    expectVertex(verticalDropWallTopLine(e.context)[0], 0, 991.5, Eu + 1, "upstream wall top");
    expectVertex(verticalDropWallTopLine(e.context)[0], 3, 1013, Ed + 1, "downstream wall top");
}

INSTANTIATE_TEST_SUITE_P(Canals, VerticalDropExportCanalSlopes,
                         ::testing::Values(CanalSlopeCase{"Level", 0, 0.1},
                                           CanalSlopeCase{"Sloped", 0.75f, 0.125}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The water ----------------------------------------------------------------------------

TEST_P(VerticalDropExportApproach, WaterSurfaceAndNappeUndersideByHand)
{
    const ApproachCase& c = GetParam();
    VerticalExport e(handVerticalDrop(c.inletTransition));
    // Set before the export so the end of the test can show that the builders leave these fields
    // unchanged.
    e.state().profile.CurveHorizontalLength = 7;
    e.state().profile.CurveInnerHorizontalLength = 7;
    const auto lists = verticalDropWaterLists(e.context);
    ASSERT_EQ(lists.size(), 2u);
    const VertexList& surface = lists[0];
    const size_t U = c.rows;
    // U approach rows, 10 nappe vertices, the toe, 14 jump rows and 2 tailwater vertices.
    ASSERT_EQ(vertexCount(surface), U + 27);
    expectVertex(surface, 0, c.upstreamX, 102 + c.lastDepth, "last approach row first");
    expectVertex(surface, U - 1, 999.7, 102.51, "row 1, no vertex at the brink");
    // The water at the brink is 102 + yc 0.5, and the nappe steps kLu/10 along y = 102.5 −
    // 1.22625·x².
    expectVertex(surface, U, 1000 + kLu / 10, 102.5 - 1.22625 * (kLu / 10) * (kLu / 10), "first nappe vertex");
    expectVertex(surface, U + 9, 1000 + kLu, 102.5 - 1.22625 * kLu * kLu, "nappe at the reduced reach");
    // 99.625 is the floor 99.5 plus 0.125.
    expectVertex(surface, U + 10, 1000 + kLj, 99.625, "jump toe where the nappe meets the floor");
    expectVertex(surface, U + 11, 1000 + kLj + 0.015 * 4, 99.5 + 0.84 * 0.125, "first jump row");
    // y2 = 1 is reached 2 m past the toe, half the 4-m jump.
    expectVertex(surface, U + 24, 1000 + kLj + 2, 100.5, "y2 at half the jump");
    expectVertex(surface, U + 25, 1006, 100.6, "tailwater over the end step");
    expectVertex(surface, U + 26, 1013, 100.6, "tailwater at the end");

    const VertexList& underside = lists[1];
    // Vertex 0 is the pool surface at the wall and vertex 1 the meeting with the pool. Vertices 1
    // to 10 run back from r to a tenth of r, and vertex 11 is the brink.
    ASSERT_EQ(vertexCount(underside), 12u);
    expectVertex(underside, 0, 1000, 100.25, "pool surface at the wall");
    expectVertex(underside, 1, 1000 + kLp, 100.25, "the nappe meets the pool");
    expectVertex(underside, 10, 1000 + kLp / 10, 102 - 1.22625 * (kLp / 10) * (kLp / 10), "a tenth of r out");
    expectVertex(underside, 11, 1000, 102, "the brink");

    // The reaches stay the export's own: the crest-curve lengths keep what they held.
    EXPECT_EQ(e.state().profile.CurveHorizontalLength, 7.0f);
    EXPECT_EQ(e.state().profile.CurveInnerHorizontalLength, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, VerticalDropExportApproach,
                         ::testing::Values(ApproachCase{"Fifteen", true, 15, 991.5, 0.65},
                                           ApproachCase{"Ten", false, 10, 993.5, 0.60}),
                         [](const auto& info) { return std::string(info.param.name); });

// The crest no higher than the pool surface: the underside reaches a tenth of a metre.
TEST(VerticalDropExportWater, PoolUpToTheCrestGivesATenthOfAMetre)
{
    DesignState d = handVerticalDrop();
    // 2.5 equals the fall 102 − 99.5, so the crest is not above the pool surface.
    d.verticalDrop.PoolDepth = 2.5f; // E0 − Ef = Yp
    VerticalExport e(d);
    const VertexList underside = verticalDropWaterLists(e.context)[1];
    ASSERT_EQ(vertexCount(underside), 12u);
    expectVertex(underside, 0, 1000, 102, "pool surface");
    // 102 − 1.22625·0.1² = 101.9877375. At a tenth of r: 102 − 1.22625·0.01² = 101.999877375.
    expectVertex(underside, 1, 1000.1, 101.9877375, "r = 0.1");
    expectVertex(underside, 10, 1000.01, 101.999877375, "a tenth of r");
    expectVertex(underside, 11, 1000, 102, "the brink");
    EXPECT_EQ(e.state().profile.CurveInnerHorizontalLength, d.profile.CurveInnerHorizontalLength) << "r is not stored";
}

TEST(VerticalDropExportWater, TwoExportsGiveTheSameLists)
{
    VerticalExport e(handVerticalDrop());
    const auto first = verticalDropWaterLists(e.context);
    // The first call moves the context's current point. Equal lists show the water builder's
    // result does not depend on where it starts.
    EXPECT_EQ(verticalDropWaterLists(e.context), first);
}

// --- The plan -----------------------------------------------------------------------------

TEST(VerticalDropExportPlan, WallsAndNineteenLinesByHand)
{
    DesignState d = handVerticalDrop();
    d.profile.ExitRampSlope = 2; // the ramp from 1006 to 1007, so its symbol has length
    VerticalExport e(d);
    const auto walls = verticalDropPlan(e.context);
    ASSERT_EQ(walls.size(), 2u);
    // Half widths: upstream canal 1.5, approach 1, basin 1 + 0.25, downstream canal 1.5.
    const Points lower{{991.5, 108.5},   {996.5, 108.5},   {998.5, 109},     {1000, 109},      {1000, 108.75},
                       {1007, 108.75},   {1009, 108.5},    {1014, 108.5},    {1014, 108.35},   {1009, 108.35},
                       {1007, 108.6},    {999.85, 108.6},  {999.85, 108.85}, {998.5, 108.85},  {996.5, 108.35},
                       {991.5, 108.35},  {991.5, 108.5}};
    expectList(walls[0], lower, "PlanLowerWall");
    Points upper = lower;
    for (auto& p : upper)
        p.second = 2 * kAxis - p.second;
    expectList(walls[1], upper, "PlanUpperWall, the mirror about the axis");

    const std::vector<CadLine> lines = entitiesOf<CadLine>(e.drawing);
    ASSERT_EQ(lines.size(), 19u);
    // The ramp symbol lines sit a sixth and a third of the 2.5-m basin width off the axis. They
    // are the first four lines.
    const double W6 = 2.5 / 6;
    const double W3 = 2.5 / 3;
    // The four ramp-symbol lines come first, then the seven cross lines at the stations, then the
    // eight bottom edges of the canals and transitions.
    const std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> expected{
        {{1007, 110 + W6}, {1006, 110 + W6}},   {{1007, 110 - W6}, {1006, 110 - W6}},
        {{1006.5, 110 + W3}, {1007, 110 + W3}}, {{1006.5, 110 - W3}, {1007, 110 - W3}},
        {{996.5, 108.5}, {996.5, 111.5}},       {{998.5, 109}, {998.5, 111}},
        {{1000, 109}, {1000, 111}},             {{1000, 108.75}, {1000, 111.25}},
        {{1006, 108.75}, {1006, 111.25}},       {{1007, 108.75}, {1007, 111.25}},
        {{1009, 108.5}, {1009, 111.5}},         {{991.5, 109.5}, {996.5, 109.5}},
        {{991.5, 110.5}, {996.5, 110.5}},       {{996.5, 109.5}, {998.5, 109}},
        {{996.5, 110.5}, {998.5, 111}},         {{1007, 108.75}, {1009, 109.5}},
        {{1007, 111.25}, {1009, 110.5}},        {{1009, 109.5}, {1014, 109.5}},
        {{1009, 110.5}, {1014, 110.5}}};
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string what = "line " + std::to_string(i + 1);
        EXPECT_EQ(lines[i].layer, "GRID") << what;
        expectWithin(lines[i].start.x, expected[i].first.first, kStationTolerance) << what;
        expectWithin(lines[i].start.y, expected[i].first.second, kStationTolerance) << what;
        expectWithin(lines[i].end.x, expected[i].second.first, kStationTolerance) << what;
        expectWithin(lines[i].end.y, expected[i].second.second, kStationTolerance) << what;
    }
}

TEST(VerticalDropExportPlan, PipesWithoutContractionStraightenTheWalls)
{
    DesignState d = handVerticalDrop();
    d.verticalDrop.LateralContraction = 0;
    // With no contraction and a 2-m top width, the basin matches the approach's half width 1. The
    // step at 1000 shrinks to zero width but still takes two vertices, keeping 17.
    d.basin.TopWidth = 2;
    VerticalExport e(d);
    const auto walls = verticalDropPlan(e.context);
    ASSERT_EQ(vertexCount(walls[0]), 17u);
    ASSERT_EQ(vertexCount(walls[1]), 17u);
    expectVertex(walls[0], 3, 1000, 109, "step of zero width");
    expectVertex(walls[0], 4, 1000, 109, "step of zero width");
    const std::vector<CadLine> lines = entitiesOf<CadLine>(e.drawing);
    ASSERT_EQ(lines.size(), 19u);
    // Both cross lines at 1000 start at the same y once the widths match.
    expectWithin(lines[6].start.y, lines[7].start.y, kStationTolerance) << "lines 7 and 8 coincide";
    expectWithin(lines[15].start.y, 109, kStationTolerance) << "outlet edges start at the basin width";
}

// --- The drawing's shapes, moved to their stations ------------------------------------------

namespace {

// The calculated example with floor blocks and lateral contraction.
DesignState calculatedExample()
{
    return torlena::testing::calculatedVerticalDrop(true, false).state;
}

void expectSameShape(const VertexList& exported, const std::vector<WorldPoint>& drawn, double startStation,
                     const std::string& what)
{
    // Exported x is in stations and the drawing's x is relative, so startStation is subtracted. y
    // is compared directly.
    ASSERT_EQ(vertexCount(exported), drawn.size()) << what;
    for (size_t k = 0; k < drawn.size(); ++k) {
        expectWithin(exported[3 * k] - startStation, drawn[k].x, kRoundingTolerance) << what << " vertex " << k;
        expectWithin(exported[3 * k + 1], drawn[k].y, kRoundingTolerance) << what << " vertex " << k;
    }
}

// The segments and the polyline points of a lines layer, in order.
struct DrawnLines {
    std::vector<WorldSegment> segments;
    std::vector<std::vector<WorldPoint>> polylines;
};
// A Segment goes to segments, a MoveTo opens a new polyline and a LineTo extends the last one, so
// each LineTo needs a MoveTo before it.
DrawnLines drawnLines(const LayerElements& layer)
{
    DrawnLines out;
    for (const DrawingElement& el : layer.elements()) {
        if (const auto* s = std::get_if<element::Segment>(&el))
            out.segments.push_back({s->from, s->to});
        else if (const auto* m = std::get_if<element::MoveTo>(&el))
            out.polylines.push_back({m->point});
        else if (const auto* l = std::get_if<element::LineTo>(&el))
            out.polylines.back().push_back(l->to);
    }
    return out;
}

} // namespace

TEST(VerticalDropExportIsTheDrawing, SectionConcrete)
{
    VerticalExport e(calculatedExample());
    const double x0 = e.state().profile.StartStation;
    // Asserted so that each shift below is a subtraction of a known 1000.
    ASSERT_EQ(x0, 1000);
    expectSameShape(verticalDropStructureOutline(e.context)[0],
                    drops::verticalBodyLayer(e.state()).polygons().at(0), x0, "body");
    expectSameShape(verticalDropUpstreamLining(e.context)[0],
                    drops::verticalUpstreamLiningLayer(e.state()).polygons().at(0), x0, "upstream lining");
    expectSameShape(verticalDropDownstreamLining(e.context)[0],
                    drops::verticalDownstreamLiningLayer(e.state()).polygons().at(0), x0, "downstream lining");
}

TEST(VerticalDropExportIsTheDrawing, WaterBody)
{
    VerticalExport e(calculatedExample());
    const double x0 = e.state().profile.StartStation;
    const std::vector<WorldPoint> body = drops::verticalWaterBodyLayer(e.state()).polygons().at(0);
    const size_t N = static_cast<size_t>(e.state().verticalDrop.ApproachProfile.rows());
    const auto lists = verticalDropWaterLists(e.context);
    // The body polygon holds the surface as its first N + 27 points and the nappe underside from N
    // + 32 on, 12 points. The 5 points between are not compared.
    expectSameShape(lists[0], std::vector<WorldPoint>(body.begin(), body.begin() + static_cast<long>(N + 27)), x0,
                    "surface");
    expectSameShape(lists[1],
                    std::vector<WorldPoint>(body.begin() + static_cast<long>(N + 32),
                                            body.begin() + static_cast<long>(N + 44)),
                    x0, "nappe underside");
}

TEST(VerticalDropExportIsTheDrawing, ProfileLines)
{
    VerticalExport e(calculatedExample());
    const double x0 = e.state().profile.StartStation;
    const DrawnLines drawn = drawnLines(drops::verticalProfileLinesLayer(e.state(), kAxis));
    ASSERT_EQ(drawn.polylines.size(), 2u);
    expectSameShape(verticalDropWallTopLine(e.context)[0], drawn.polylines[0], x0, "wall top");
    expectSameShape(verticalDropEnergyLine(e.context)[0], drawn.polylines[1], x0, "energy line");
}

TEST(VerticalDropExportIsTheDrawing, Plan)
{
    VerticalExport e(calculatedExample());
    const double x0 = e.state().profile.StartStation;
    const auto walls = verticalDropPlan(e.context);
    const auto drawnWalls = drops::verticalPlanLayer(e.state(), kAxis).polygons();
    ASSERT_EQ(drawnWalls.size(), 3u); // water, lower wall, upper wall
    expectSameShape(walls[0], drawnWalls[1], x0, "lower wall");
    expectSameShape(walls[1], drawnWalls[2], x0, "upper wall");

    // The drawing's ramp symbol, cross lines and bottom edges, less the line on the axis.
    const DrawnLines drawn = drawnLines(drops::verticalProfileLinesLayer(e.state(), kAxis));
    ASSERT_EQ(drawn.segments.size(), 20u);
    const std::vector<CadLine> lines = entitiesOf<CadLine>(e.drawing);
    ASSERT_EQ(lines.size(), 19u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // i + 1 skips the first drawn segment, the one the comment above calls the axis line.
        const WorldSegment& s = drawn.segments[i + 1];
        expectWithin(lines[i].start.x - x0, s.from.x, kRoundingTolerance) << "line " << i + 1;
        expectWithin(lines[i].start.y, s.from.y, kRoundingTolerance) << "line " << i + 1;
        expectWithin(lines[i].end.x - x0, s.to.x, kRoundingTolerance) << "line " << i + 1;
        expectWithin(lines[i].end.y, s.to.y, kRoundingTolerance) << "line " << i + 1;
    }
}

// --- In the export ------------------------------------------------------------------------

TEST(VerticalDropExportSequence, PolylinesInTheDriversOrder)
{
    Session session;
    session.state = handVerticalDrop();
    session.state.basin.Type.pool = PoolBasin::Plain; // no floor blocks
    torlena::testing::RecordingProgress progress;
    ExportOptions options;
    options.energyLine = true;
    const CadDrawing d = buildExportDrawing(verticalDropExport(), session, options, kAxis, progress);
    std::vector<std::pair<std::string, size_t>> got;
    for (const CadPolyline& p : entitiesOf<CadPolyline>(d))
        got.emplace_back(p.layer, p.vertices.size());
    const std::vector<std::pair<std::string, size_t>> expected{
        {"RAS", 17}, {"CANAL", 4}, {"TIRANTE", 42}, {"TIRANTE", 12}, {"RAS", 6},
        {"RAS", 5},  {"RAS", 17},  {"RAS", 17},     {"LGRADIENTE", 6}};
    EXPECT_EQ(got, expected);
    // The full export leaves both crest-curve lengths as the hand drop set them.
    EXPECT_EQ(session.state.profile.CurveHorizontalLength, handVerticalDrop().profile.CurveHorizontalLength);
    EXPECT_EQ(session.state.profile.CurveInnerHorizontalLength, handVerticalDrop().profile.CurveInnerHorizontalLength);
}

namespace {

struct FailureCase {
    const char* name;
    void (*spoil)(DesignState&);
};

class VerticalDropExportFailure : public ::testing::TestWithParam<FailureCase> {};

} // namespace

TEST_P(VerticalDropExportFailure, EndsTheExportWithoutAFile)
{
    Session session;
    session.state = handVerticalDrop();
    GetParam().spoil(session.state);
    torlena::testing::RecordingProgress progress;
    torlena::testing::ScriptedChooser chooser; // any dialog would fail the test
    torlena::testing::FakeMessages messages;
    EXPECT_FALSE(runExport(verticalDropExport(), session, ExportOptions{}, kAxis, progress, chooser, messages));
    ASSERT_EQ(messages.texts().size(), 1u);
    // The one message must start with this prefix.
    EXPECT_EQ(messages.texts()[0].rfind("No se ha podido construir el dibujo: ", 0), 0u) << messages.texts()[0];
    EXPECT_TRUE(chooser.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VerticalDropExportFailure,
    ::testing::Values(FailureCase{"ApproachProfileNotFilled", [](DesignState& s) { s.verticalDrop.ApproachProfile.clear(); }},
                      FailureCase{"FloorAboveTheWaterAtTheBrink",
                                  [](DesignState& s) {
                                      // yc + E0 − Ef = 0.5 + 102 − 103 < 0
                                      s.basin.FloorElevation = 103;
                                      // The outlet moves to 103 with the floor, matching floor =
                                      // outlet − depth as in the basin-end cases.
                                      s.basin.Depth = 0;
                                      s.profile.OutletElevation = 103;
                                  }},
                      FailureCase{"TrajectoryCoefAZero", [](DesignState& s) { s.profile.TrajectoryCoefA = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });
