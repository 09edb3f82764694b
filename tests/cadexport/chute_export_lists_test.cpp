// The chute export's vertex lists. Expected vertices by hand (python3 as a calculator for
// the roots) from the worked example of the chute's break points set at station 1000:
// canal start 992, inlet start 997, control section 1000, reach 2 at 1012, P.C. 1020,
// P.T. 1024, basin 1028 to 1038, exit ramp to 1039.5, outlet transition to 1042.5.
#include "cadexport/chute_export_lists.h"

#include "cadexport/export_driver.h"
#include "drawing/chute/chute_concrete.h"
#include "drawing/chute/chute_lines.h"
#include "drawing/chute/chute_plan.h"
#include "drawing/chute/chute_water_body.h"
#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/expect_close.h"
#include "tests/support/export_bench.h"
#include "tests/support/layer_elements.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace torlena {
namespace {

using testing::breakPointExample;
using testing::elementsOf;
using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

// Copies the worked example with its StartStation set to 1000, so every expected x below is 1000
// plus the distance along the structure; the drawing tests subtract the same station back.
DesignState atStation1000(int reaches = 2)
{
    DesignState s = breakPointExample(reaches);
    s.profile.StartStation = 1000;
    return s;
}

// Vertex lists are flat x, y, z triples, so a list of n vertices holds 3·n numbers.
size_t vertexCount(const VertexList& list) { return list.size() / 3; }

void expectVertex(const VertexList& list, size_t k, double x, double y)
{
    // ASSERT only leaves this helper, not the test; it stops out-of-range reads when the list is
    // shorter than expected.
    ASSERT_LT(3 * k + 2, list.size()) << "vertex " << k;
    EXPECT_NEAR(list[3 * k], x, 1e-5) << "x of vertex " << k;
    EXPECT_NEAR(list[3 * k + 1], y, 1e-5) << "y of vertex " << k;
    // z is compared exactly: every exported vertex lies in the plane z = 0.
    EXPECT_EQ(list[3 * k + 2], 0) << "z of vertex " << k;
}

void expectClosed(const VertexList& list)
{
    // A closed list needs at least two vertices, and its last triple must equal its first exactly
    // rather than within a tolerance.
    ASSERT_GE(list.size(), 6u);
    const size_t last = list.size() - 3;
    EXPECT_EQ(list[last], list[0]);
    EXPECT_EQ(list[last + 1], list[1]);
    EXPECT_EQ(list[last + 2], list[2]);
}

TEST(ChuteExportStructureOutline, WorkedExample)
{
    // The outline starts at the outlet end (1042.5) and runs upstream along the bed to P.C. (index
    // 15), drops 0.25 at P.C., then returns downstream along the underside to the outlet tooth; 35
    // distinct vertices plus the closing copy of vertex 0.
    const VertexList v = chuteStructureOutline(atStation1000());
    ASSERT_EQ(vertexCount(v), 36u);
    expectVertex(v, 0, 1042.5, 95.994);
    expectVertex(v, 1, 1039.5, 96);
    expectVertex(v, 2, 1038, 95);
    // The basin floor from 1028 to 1038 at elevation 95; the underside runs 0.15 below it at 94.85
    // (vertices 29 and 30).
    expectVertex(v, 3, 1028, 95);
    expectVertex(v, 4, 1024, 97);
    expectVertex(v, 15, 1020, 98); // P.C.
    expectVertex(v, 16, 1020, 97.75);
    expectVertex(v, 18, 1020.15, 97.83415625);
    expectVertex(v, 29, 1028 - 0.0354101966, 94.85);  // mitre 0.15·(√5 − 2)
    expectVertex(v, 30, 1038.0454163457, 94.85);      // mitre 0.15·(√13 − 3)/2
    expectVertex(v, 31, 1039.5452800555, 95.8499091399);
    expectVertex(v, 32, 1042.35, 95.8442997);
    // The tooth's bottom 0.25 below the bed at the outlet end: level, 95.994 − 0.25.
    expectVertex(v, 33, 1042.35, 95.744);
    // Vertex 34 closes the tooth back at the outlet end; vertex 35 repeats vertex 0.
    expectVertex(v, 34, 1042.5, 95.744);
    expectClosed(v);
}

// The parameter is the reach count; the fixture places the break points for each count.
class ChuteExportUpstreamLining : public ::testing::TestWithParam<int> {};

// The sill's faces and crest, the 5 m of canal, the lining under the reaches and back.
TEST_P(ChuteExportUpstreamLining, TwoVerticesPerReachAndEight)
{
    const int n = GetParam();
    const VertexList v = chuteUpstreamLiningOutline(atStation1000(n));
    // Each reach adds one vertex on the bed and one on the underside; for n = 2 that is 2·2 + 8 =
    // 12 vertices, the last one repeating vertex 0.
    ASSERT_EQ(vertexCount(v), static_cast<size_t>(2 * n + 8));
    // Vertices 0 to 4 run upstream over the sill (0.2 high, crest from 999.6 to 999.5) to the
    // canal start, where the bed is 100 + 0.001·8 = 100.008.
    expectVertex(v, 0, 1000, 100);
    expectVertex(v, 1, 999.6, 100.2);
    expectVertex(v, 2, 999.5, 100.2);
    expectVertex(v, 3, 999.1017964072, 100.0008982036); // d = 0.9 / 1.002
    expectVertex(v, 4, 992, 100.008);
    expectVertex(v, 5, 992, 99.90799995);               // 0.1·√(1 + 0.001²) under the bed
    expectVertex(v, 6, 999.9949620585, 99.9000050379);  // u = 0.1·(√1.01 − 1)/0.099
    // Under P.C. the lining is 0.1 thick across a bed of slope 0.1 (98.8 at 1012 to 98 at 1020),
    // so it drops 0.1·√(1 + 0.1²) = 0.1004987562 vertically.
    expectVertex(v, static_cast<size_t>(n + 6), 1020, 98 - 0.1004987562);
    expectVertex(v, static_cast<size_t>(n + 7), 1020, 98);
    // With one reach there is no break point between reaches and index 7 is already the corner
    // under P.C., so this check needs two or more.
    if (n >= 2) {
        // The last reach starts at 1012 and 98.8 for two reaches and at 1008 and 99.2 for three;
        // both fall 0.1 per metre to 98 at P.C.
        expectVertex(v, 7, 1012 - (n == 3 ? 4 : 0), (n == 3 ? 99.2 : 98.8) - 0.1004987562);
        expectVertex(v, static_cast<size_t>(2 * n + 6), 1012 - (n == 3 ? 4 : 0), n == 3 ? 99.2 : 98.8);
    }
    expectClosed(v);
}

INSTANTIATE_TEST_SUITE_P(Reaches, ChuteExportUpstreamLining, ::testing::Values(1, 2, 3));

TEST(ChuteExportDownstreamLining, FiveMetresOfCanalPastTheOutlet)
{
    const VertexList v = chuteDownstreamLiningOutline(atStation1000());
    ASSERT_EQ(vertexCount(v), 5u);
    expectVertex(v, 0, 1042.5, 95.994);
    expectVertex(v, 1, 1047.5, 95.984);
    expectVertex(v, 2, 1047.5, 95.8839998);
    expectVertex(v, 3, 1042.5, 95.8939998);
    expectClosed(v);
}

class ChuteExportWaterSurface : public ::testing::TestWithParam<int> {};

TEST_P(ChuteExportWaterSurface, ProfileRowsPlusThirtyOne)
{
    const int n = GetParam();
    const VertexList v = chuteWaterSurfaceLine(atStation1000(n));
    // The fixture has 100 profile rows per reach; the line adds 4 vertices upstream of the rows
    // and 27 downstream, for P + 31.
    const size_t P = static_cast<size_t>(100 * n);
    ASSERT_EQ(vertexCount(v), P + 31);
    // The canal start's bed 100.008 plus a depth of 0.9.
    expectVertex(v, 0, 992, 100.908);
    expectVertex(v, 1, 999.5, 101);      // over the sill's crest: 100 + 0.2 + 0.8
    expectVertex(v, 2, 999.6, 101);
    expectVertex(v, 3, 1000, 100.8);
    // Profile row r sits at index r + 3, from row 1 here (bed 100 plus depth 0.3) to row P at
    // index P + 3.
    expectVertex(v, 4, 1000, 100.3);     // the first row at the chute start
    expectVertex(v, P + 3, 1020, 98.3);  // the last row at P.C.
    expectVertex(v, P + 4, 1020.4, 98.254);  // 98 − 0.04 − 0.0375·0.16 + 0.3
    expectVertex(v, P + 13, 1024, 97.3);
    // P.T. at bed 97 plus the depth 0.3.
    expectVertex(v, P + 14, 1028, 95.2);     // the toe at y1
    // The basin floor 95 plus y1 = 0.2.
    expectVertex(v, P + 15, 1028.15, 95.168);
    expectVertex(v, P + 18, 1028.7, 95.2);   // back at y1
    // 5 m into the basin the surface stands at 95 + 2.
    expectVertex(v, P + 28, 1033, 97);       // y2 at half the basin
    expectVertex(v, P + 29, 1039.5, 96.9);
    // The canal's end at 1047.5: bed 95.984 plus the depth 0.9.
    expectVertex(v, P + 30, 1047.5, 96.884);
}

INSTANTIATE_TEST_SUITE_P(Reaches, ChuteExportWaterSurface, ::testing::Values(1, 2, 3));

// Rows 101 on take the bed of reach 2 whatever their distance: row 101 moved to 10 m,
// inside reach 1, stands on reach 2's bed produced upstream (99.4 − 1.4·(10 − 12)/8).
TEST(ChuteExportWaterSurfaceBed, ByRowNumber)
{
    DesignState s = atStation1000(2);
    // Reach 2 now runs from 99.4 at 1012 down to 98 at 1020, a drop of 1.4 over 8 m.
    s.chute.Reach2StartElevation = 99.4f;
    // Column 1 of a profile row is its distance from the chute start.
    s.chute.Profile(101, 1) = 10;
    const VertexList v = chuteWaterSurfaceLine(s);
    // Row 101 is index 104; its bed 99.4 + 0.35 = 99.75, plus the depth 0.3.
    expectVertex(v, 104, 1010, 99.75 + 0.3);
    expectVertex(v, 103, 1012, 99.4 + 0.3); // row 100 at the end of reach 1
}

class ChuteExportWallTop : public ::testing::TestWithParam<int> {};

TEST_P(ChuteExportWallTop, CornerOnTheRampWallLine)
{
    const int n = GetParam();
    const VertexList v = chuteWallTopLine(atStation1000(n));
    // One vertex per reach plus 7, so 8 for a single reach.
    ASSERT_EQ(vertexCount(v), static_cast<size_t>(n + 7));
    // The wall stands 1.2 above the bed in the canals (100.008 + 1.2, 95.994 + 1.2 at the outlet,
    // 95.984 + 1.2 at the canal end) and 2.6 above the basin floor (95 + 2.6).
    expectVertex(v, 0, 992, 101.208);
    expectVertex(v, 1, 1000, 101.2);
    expectVertex(v, 2, 1005, 100.5);
    // Where the last reach's wall top meets the ramp's wall line.
    expectVertex(v, static_cast<size_t>(n + 2), 1022.5, 98.75);
    expectVertex(v, static_cast<size_t>(n + 3), 1028, 97.6);
    expectVertex(v, static_cast<size_t>(n + 4), 1038, 97.6);
    expectVertex(v, static_cast<size_t>(n + 5), 1042.5, 97.194);
    expectVertex(v, static_cast<size_t>(n + 6), 1047.5, 97.184);
}

INSTANTIATE_TEST_SUITE_P(Reaches, ChuteExportWallTop, ::testing::Values(1, 2, 3));

TEST(ChuteExportEnergyLine, HeadsAlongTheStructure)
{
    // Each vertex is a surface or bed elevation plus the velocity head V²/(2·9.81); 0.64/19.62 is
    // V = 0.8.
    const VertexList v = chuteEnergyGradeLine(atStation1000(2));
    ASSERT_EQ(vertexCount(v), 9u);
    expectVertex(v, 0, 992, 100.908 + 0.64 / 19.62);
    expectVertex(v, 1, 1000, 101 + 3.125 * 3.125 / 19.62); // on the crest, V = 3 / (1.2·0.8)
    // Discharge 3 over a width of 1.2 and a depth of 0.35 at the start of reach 2.
    const double v1 = 3 / (1.2 * 0.35);
    expectVertex(v, 2, 1012, 98.8 + 0.35 + v1 * v1 / 19.62);
    // 64/19.62 is a velocity of 8 at P.C.
    expectVertex(v, 3, 1020, 98.3 + 64 / 19.62);
    expectVertex(v, 4, 1028, 95.2 + 0.9 * 36 / 19.62); // 0.9 of the toe's head
    expectVertex(v, 5, 1033, 97 + 0.36 / 19.62);
    expectVertex(v, 6, 1038, 97 + 0.36 / 19.62);
    // Two vertices at 1038 make a vertical step from the basin's head to the exit ramp's.
    expectVertex(v, 7, 1038, 96.9 + 0.64 / 19.62);
    expectVertex(v, 8, 1047.5, 95.984 + 0.9 + 0.64 / 19.62);
}

TEST(ChuteExportPlan, WallsMirroredAndTwentyTwoLines)
{
    const ChutePlanExport plan = chutePlanExport(atStation1000(), 110);
    // 9 stations along the inner face, the same 9 back along the outer face, and the closing copy:
    // 19.
    ASSERT_EQ(vertexCount(plan.lowerWall), 19u);
    ASSERT_EQ(vertexCount(plan.upperWall), 19u);
    const double x[] = {992, 997, 1000, 1020, 1028, 1038, 1039.5, 1042.5, 1047.5};
    // Half widths of the canals, the chute and the basin at each station.
    const double half[] = {2.55, 2.55, 0.6, 0.6, 1.2, 1.2, 1.2, 2.55, 2.55};
    for (size_t k = 0; k < 9; ++k) {
        expectVertex(plan.lowerWall, k, x[k], 110 - half[k]);
        // Vertex 17 − k lies on the wall's outer face, 0.15 further from the axis, so the list
        // runs downstream along the inner face and back upstream along the outer.
        expectVertex(plan.lowerWall, 17 - k, x[k], 110 - half[k] - 0.15);
        expectVertex(plan.upperWall, k, x[k], 110 + half[k]);
        expectVertex(plan.upperWall, 17 - k, x[k], 110 + half[k] + 0.15);
    }
    expectClosed(plan.lowerWall);
    expectClosed(plan.upperWall);

    ASSERT_EQ(plan.lines.size(), 22u);
    // Line numbers here start at 1, as in the drawing's list.
    const auto expectLine = [&](size_t line, double xa, double ya, double xb, double yb) {
        const WorldSegment& l = plan.lines[line - 1];
        EXPECT_NEAR(l.from.x, xa, 1e-5) << "line " << line;
        EXPECT_NEAR(l.from.y, ya, 1e-5) << "line " << line;
        EXPECT_NEAR(l.to.x, xb, 1e-5) << "line " << line;
        EXPECT_NEAR(l.to.y, yb, 1e-5) << "line " << line;
    };
    // Across the inlet start, spanning the canal's full width 110 ± 2.55.
    expectLine(1, 997, 107.45, 997, 112.55);
    expectLine(4, 1024, 109.1, 1024, 110.9); // P.T. across the bottom: 0.6 + (2.4 − 1.2)·4/8/2
    expectLine(8, 1042.5, 107.45, 1042.5, 112.55);
    // Along the canal at 110 − 0.75, from the canal start to the inlet start.
    expectLine(9, 992, 109.25, 997, 109.25);
    expectLine(12, 997, 110.75, 1000, 110.6);
    // The chute's edge widening from half width 0.6 at P.C. to 1.2 at the basin start.
    expectLine(15, 1020, 109.4, 1028, 108.8);
    expectLine(19, 1042.5, 109.25, 1047.5, 109.25);
    // The basin's two edges at 110 ∓ 1.2, from 1028 to the end of the exit ramp.
    expectLine(21, 1028, 108.8, 1039.5, 108.8);
    expectLine(22, 1028, 111.2, 1039.5, 111.2);
}

// The plan step places its 22 lines on "GRID" itself, each through the shared scratch points,
// which keep the ends of line 22; the walls are its lists.
TEST(ChuteExportPlan, PlanStepPlacesItsLinesAndReturnsTheWalls)
{
    testing::ExportBench bench;
    bench.state() = atStation1000();
    bench.planAxisY = 110;
    ExportContext context = bench.context();
    // The step returns the two walls instead of placing them, so its caller adds them.
    const std::vector<VertexList> walls = chutePlanStep(context);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0], chutePlanExport(bench.state(), 110).lowerWall);
    EXPECT_EQ(walls[1], chutePlanExport(bench.state(), 110).upperWall);
    const auto lines = testing::entitiesOf<CadLine>(bench.drawing);
    ASSERT_EQ(lines.size(), 22u);
    // Nothing but the 22 lines is added to the drawing.
    ASSERT_EQ(bench.drawing.entities().size(), 22u);
    for (const CadLine& l : lines)
        EXPECT_EQ(l.layer, "GRID");
    // The current point follows the lines to the last one's end.
    expectWithin(lines.back().start.x, 1028, kRoundingTolerance);
    EXPECT_NEAR(lines.back().start.y, 111.2, 1e-5);
    // The stations are compared within the rounding tolerance; the elevations need no tolerance
    // beyond 1e-5.
    expectWithin(context.currentPoint.x, 1039.5, kRoundingTolerance);
    EXPECT_NEAR(context.currentPoint.y, 111.2, 1e-5);
    // Exact equality: the context's current point is the last line's end itself.
    EXPECT_EQ(lines.back().end.x, context.currentPoint.x);
}

// --- The same geometry as the drawing --------------------------------------------------

// (x, y) of every vertex less the export's station, against the drawing's points.
void expectDrawingPoints(const VertexList& list, const std::vector<WorldPoint>& drawing, double station)
{
    // Only x carries the station; y must match the drawing's value exactly.
    ASSERT_EQ(vertexCount(list), drawing.size());
    for (size_t k = 0; k < drawing.size(); ++k) {
        expectWithin(list[3 * k] - station, drawing[k].x, kRoundingTolerance) << "vertex " << k;
        EXPECT_EQ(list[3 * k + 1], drawing[k].y) << "vertex " << k;
    }
}

// A polyline of the profile-line layer: its start and the line-to steps of its colour.
std::vector<WorldPoint> layerPolyline(const LayerElements& layer, size_t which, Rgb colour)
{
    // at() throws std::out_of_range when the layer has fewer move-tos than which + 1.
    std::vector<WorldPoint> points{elementsOf<element::MoveTo>(layer).at(which).point};
    // Every line-to of that colour is gathered, whichever move-to it follows, so each polyline of
    // the layer must have a colour of its own.
    for (const element::LineTo& step : elementsOf<element::LineTo>(layer))
        if (step.colour == colour)
            points.push_back(step.to);
    return points;
}

class ChuteExportAsDrawn : public ::testing::TestWithParam<int> {
protected:
    // Each test of the suite builds its state from its own reach count.
    DesignState s = atStation1000(GetParam());
    const double station = 1000;
};

TEST_P(ChuteExportAsDrawn, ConcreteOutlines)
{
    const LayerElements body = chuteStructureBodyLayer(s);
    const std::vector<WorldPoint> drawn = body.polygons().at(0);
    const VertexList v = chuteStructureOutline(s);
    // All but the outlet tooth's upstream bottom corner, which the drawing sets 0.15·Sd higher.
    std::vector<WorldPoint> expected = drawn;
    // Only vertex 33's elevation is replaced, with vertex 34's, so every other vertex is still
    // checked against the drawing.
    expected[33].y = drawn[34].y;
    expectDrawingPoints(v, expected, station);
    // The drawing's corner is 0.15 · 0.002 = 0.0003 above the export's.
    expectClose(drawn[33].y - v[3 * 33 + 1], 0.15 * 0.002);

    expectDrawingPoints(chuteUpstreamLiningOutline(s), chuteUpstreamLiningLayer(s).polygons().at(0), station);
    expectDrawingPoints(chuteDownstreamLiningOutline(s), chuteDownstreamLiningLayer(s).polygons().at(0), station);
}

TEST_P(ChuteExportAsDrawn, WaterSurfaceIsTheWaterBodysTopEdge)
{
    const std::vector<WorldPoint> body = chuteWaterBodyLayer(s).polygons().at(0);
    const VertexList v = chuteWaterSurfaceLine(s);
    // The body starts on the bed under the canal's start, then runs along the surface.
    expectDrawingPoints(v, std::vector<WorldPoint>(body.begin() + 1, body.begin() + 1 + vertexCount(v)), station);
}

TEST_P(ChuteExportAsDrawn, WallTopAndEnergyLines)
{
    // On this layer move-to 0 starts the red wall top and move-to 1 the grey energy line.
    const LayerElements lines = chuteProfileLinesLayer(s, 110);
    expectDrawingPoints(chuteWallTopLine(s), layerPolyline(lines, 0, kLineRed), station);
    expectDrawingPoints(chuteEnergyGradeLine(s), layerPolyline(lines, 1, kLineGrey), station);
}

TEST_P(ChuteExportAsDrawn, PlanWallsAndLinesAboutTheSameAxis)
{
    const double axis = 110;
    const auto drawn = chutePlanLayer(s, axis).polygons();
    const ChutePlanExport plan = chutePlanExport(s, axis);
    expectDrawingPoints(plan.lowerWall, drawn.at(1), station);
    expectDrawingPoints(plan.upperWall, drawn.at(2), station);

    // The 22 dash-dot lines of the drawing: after its 10 ramp-symbol lines.
    const auto segments = elementsOf<element::Segment>(chuteProfileLinesLayer(s, axis));
    // The first 10 segments are the ramp symbol; segment 10 + i is plan line i + 1.
    ASSERT_EQ(segments.size(), 10u + 22);
    ASSERT_EQ(plan.lines.size(), 22u);
    for (size_t i = 0; i < 22; ++i) {
        expectWithin(plan.lines[i].from.x - station, segments[10 + i].from.x, kRoundingTolerance) << "line " << i + 1;
        EXPECT_EQ(plan.lines[i].from.y, segments[10 + i].from.y) << "line " << i + 1;
        expectWithin(plan.lines[i].to.x - station, segments[10 + i].to.x, kRoundingTolerance) << "line " << i + 1;
        EXPECT_EQ(plan.lines[i].to.y, segments[10 + i].to.y) << "line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Reaches, ChuteExportAsDrawn, ::testing::Values(1, 2, 3));

// --- Failures ---------------------------------------------------------------------------

struct FailureCase {
    // Used as the test's name suffix by the name generator below.
    const char* name;
    std::function<void(DesignState&)> change;
    // Calls one list builder and discards its result; only the throw matters.
    std::function<void(const DesignState&)> build;
};

class ChuteExportListFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ChuteExportListFailure, ThrowsInsteadOfANumber)
{
    DesignState s = atStation1000(2);
    // The change is made to a fresh copy of the two-reach example, so no case sees another's
    // change.
    GetParam().change(s);
    // The builder must throw CalcError, not return a list holding a non-finite number.
    EXPECT_THROW(GetParam().build(s), CalcError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChuteExportListFailure,
    ::testing::Values(
        FailureCase{"NoEntryRampSlope", [](DesignState& s) { s.profile.EntryRampSlope = 0; },
                    [](const DesignState& s) { chuteStructureOutline(s); }},
        FailureCase{"FirstReachAsSteepAsTheCanal", [](DesignState& s) { s.chute.Slope1 = s.upstream.BedSlope; },
                    [](const DesignState& s) { chuteUpstreamLiningOutline(s); }},
        // 1/Z2 + Sd = 0: the exit ramp's underside parallel to the outlet's.
        FailureCase{"ExitRampParallelToTheOutlet",
                    [](DesignState& s) {
                        // 1/(−2) + 0.5 = 0.
                        s.profile.ExitRampSlope = -2;
                        s.downstream.BedSlope = 0.5f;
                    },
                    [](const DesignState& s) { chuteStructureOutline(s); }},
        FailureCase{"ReachOfNoLength", [](DesignState& s) { s.profile.SegmentLength2 = 0; },
                    [](const DesignState& s) { chuteWaterSurfaceLine(s); }},
        FailureCase{"ProfileWithoutRows", [](DesignState& s) { s.chute.Profile.allocate(0, 5); },
                    [](const DesignState& s) { chuteWaterSurfaceLine(s); }},
        FailureCase{"LastReachParallelToTheRamp", [](DesignState& s) { s.chute.Reach2StartElevation = 102; },
                    [](const DesignState& s) { chuteWallTopLine(s); }},
        FailureCase{"ChuteSectionOfNoArea", [](DesignState& s) { s.chute.BottomWidth = 0; },
                    [](const DesignState& s) { chuteEnergyGradeLine(s); }},
        FailureCase{"NoTrajectoryNorRamp",
                    [](DesignState& s) {
                        // With no trajectory and the ramp top at the basin floor, the plan has no
                        // length from P.C. to the basin start.
                        s.profile.CurveHorizontalLength = 0;
                        s.profile.RampTopElevation = s.basin.FloorElevation;
                    },
                    [](const DesignState& s) { chutePlanExport(s, 110); }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace torlena
