// The inclined-drop export's vertex lists and plan lines: by hand on the small drop of
// the drawing tests (stations from 1234.5), against the drawing's own layers on the
// calculated examples, and its failures.
#include "cadexport/inclined_drop_export_lists.h"
#include "drawing/drops/inclined_drop_concrete.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/drops/inclined_drop_layer_elements.h"
#include "drawing/drops/inclined_drop_water.h"
#include "tests/drawing/drops/inclined_drop_fixture.h"
#include "tests/support/calculated_inclined_drop.h"
#include "tests/support/example_designs.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using torlena::testing::kSingleInputTolerance;
using namespace torlena;
namespace examples = torlena::testing;
using examples::handInclinedDrop;

namespace {

constexpr double kAxis = 110;  // a plan axis of round numbers for the hand values

enum class List { Outline, WallTop, Radii, Upstream, Downstream, Water, Energy, LowerWall, UpperWall };

VertexList listOf(List list, const DesignState& s, double axis = kAxis)
{
    switch (list) {
    case List::Outline: return inclinedStructureOutline(s);
    case List::WallTop: return inclinedWallTopLine(s);
    case List::Radii: return inclinedCrestRadiusLines(s);
    case List::Upstream: return inclinedUpstreamLiningOutline(s);
    case List::Downstream: return inclinedDownstreamLiningOutline(s);
    case List::Water: return inclinedWaterSurfaceLine(s);
    case List::Energy: return inclinedEnergyGradeLine(s);
    case List::LowerWall: return inclinedPlanExport(s, axis).lowerWall;
    case List::UpperWall: return inclinedPlanExport(s, axis).upperWall;
    }
    return {};
}

size_t vertexCount(const VertexList& l) { return l.size() / 3; }

void expectVertex(const VertexList& l, size_t k, double x, double y, const std::string& what)
{
    ASSERT_LT(3 * k + 2, l.size()) << what;
    expectWithin(l[3 * k], x, kSingleInputTolerance) << what;
    expectWithin(l[3 * k + 1], y, kSingleInputTolerance) << what;
    EXPECT_EQ(l[3 * k + 2], 0) << what;
}

void expectSegment(const WorldSegment& s, double x0, double y0, double x1, double y1, const std::string& what)
{
    expectWithin(s.from.x, x0, kSingleInputTolerance) << what;
    expectWithin(s.from.y, y0, kSingleInputTolerance) << what;
    expectWithin(s.to.x, x1, kSingleInputTolerance) << what;
    expectWithin(s.to.y, y1, kSingleInputTolerance) << what;
}

// The hand drop on a canal sloping 0.05 with its crest curve tangent to the 1:2 ramp:
// sin θ = 0.0499376, cos θ = 0.9987523, L0 = 1/√5 − sin θ, Er = 100.2 − cos θ + 2/√5.
void slopingCanal(DesignState& s)
{
    s.upstream.BedSlope = 0.05f;
    s.upstream.BedAngle = std::atan(0.05);
    s.profile.CurveHorizontalLength = 0.39727598f;
    s.profile.RampTopElevation = 100.09567485f;
    s.profile.CurveInnerHorizontalLength = 0.3f;
}

} // namespace

// --- Counts ------------------------------------------------------------------------------

struct DesignCase {
    const char* name;
    std::function<Session()> session;
    size_t wallTopVertices = 6; // the wall turns from the canal's to the ramp's, then to the basin's
};

class InclinedExportCounts : public ::testing::TestWithParam<DesignCase> {};

TEST_P(InclinedExportCounts, EveryListHasItsLength)
{
    const Session session = GetParam().session();
    const DesignState& s = session.state;
    const std::pair<List, size_t> counts[] = {{List::Outline, 39},
                                              {List::WallTop, GetParam().wallTopVertices},
                                              {List::Radii, 3},
                                              {List::Upstream, 7},  {List::Downstream, 5},
                                              {List::Energy, 7},    {List::LowerWall, 19}, {List::UpperWall, 19}};
    for (const auto& [list, count] : counts) {
        const VertexList l = listOf(list, s);
        EXPECT_EQ(l.size(), 3 * count) << int(list);
    }
    // The water: three points upstream, the flow over the crest and the ramp, fifteen of the
    // jump and two of the tailwater.
    EXPECT_EQ(listOf(List::Water, s).size(), 3 * (20 + drops::crestRampWater(s).size()));
    // The outlines close by repeating their first vertex.
    for (List closed : {List::Outline, List::Upstream, List::Downstream, List::LowerWall, List::UpperWall}) {
        const VertexList l = listOf(closed, s);
        const size_t last = vertexCount(l) - 1;
        EXPECT_EQ(l[3 * last], l[0]) << int(closed);
        EXPECT_EQ(l[3 * last + 1], l[1]) << int(closed);
    }
    EXPECT_EQ(inclinedPlanExport(s, kAxis).lines.size(), 22u);
    // The wall tops never run backwards.
    const VertexList top = listOf(List::WallTop, s);
    for (size_t i = 1; i < vertexCount(top); ++i)
        EXPECT_GE(top[3 * i], top[3 * (i - 1)]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, InclinedExportCounts,
    ::testing::Values(
        DesignCase{"HandDrop", [] { return examples::inclinedDropExportSession(handInclinedDrop()); }},
        DesignCase{"VerticalBasinEndAndNoTransitions",
                   [] {
                       DesignState s = handInclinedDrop();
                       s.profile.ExitRampSlope = 0;
                       s.transitions.InletLength = 0;
                       s.transitions.OutletLength = 0;
                       return examples::inclinedDropExportSession(s);
                   }},
        DesignCase{"Subcritical",
                   [] { return examples::calculatedInclinedDrop(examples::subcriticalInclinedDrop(), false, 4); }},
        DesignCase{"Supercritical",
                   [] { return examples::calculatedInclinedDrop(examples::supercriticalInclinedDrop(), true, 5); }},
        // Its basin's top stands above where the canal's and the ramp's walls would meet: the
        // wall turns once, from the canal's to the basin's (through both corners the line ran
        // back, x1 0.261 m after x2 0.162 m).
        DesignCase{"SmallestCrest",
                   [] { return examples::calculatedInclinedDrop(examples::smallestCrestInclinedDrop(), true, 1); },
                   5}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

// --- Vertices by hand --------------------------------------------------------------------

struct ExpectedVertex {
    List list;
    size_t index;
    double x;
    double y;
};

struct VertexCase {
    const char* name;
    void (*change)(DesignState&);
    std::vector<ExpectedVertex> vertices;
};

class InclinedExportVertices : public ::testing::TestWithParam<VertexCase> {};

TEST_P(InclinedExportVertices, ByHand)
{
    DesignState s = handInclinedDrop();
    GetParam().change(s);
    for (const ExpectedVertex& v : GetParam().vertices)
        expectVertex(listOf(v.list, s), v.index, v.x, v.y, "list " + std::to_string(int(v.list)) + " vertex " +
                                                               std::to_string(v.index));
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, InclinedExportVertices,
    ::testing::Values(
        // Xb = 1234.5 + 12.636068; the wall 0.15 thick straight up from the floor's underside.
        VertexCase{"ExitRampSlopeZero",
                   [](DesignState& s) { s.profile.ExitRampSlope = 0; },
                   {{List::Outline, 1, 1247.136068, 98},
                    {List::Outline, 2, 1247.136068, 97},
                    {List::Outline, 33, 1247.286068, 96.85},
                    {List::Outline, 34, 1247.286068, 97.85}}},
        // The key and the slab underside meet in one vertical edge below the crest.
        VertexCase{"ControlSectionOf015",
                   [](DesignState& s) { s.control.Length = 0.15f; },
                   {{List::Outline, 17, 1234.35, 99.85},
                    {List::Outline, 18, 1234.5, 99.85},
                    {List::Outline, 19, 1234.5, 100.05},
                    {List::Outline, 20, 1234.5, 100.05}}},
        // S2 = 0: the lining 0.1 thick, the slab 0.15, both vertical.
        VertexCase{"LevelDownstreamCanal",
                   [](DesignState& s) { s.downstream.BedSlope = 0; },
                   {{List::Downstream, 1, 1256.636068, 98},
                    {List::Downstream, 2, 1256.636068, 97.9},
                    {List::Downstream, 3, 1251.636068, 97.9},
                    {List::Outline, 34, 1248.6814843, 97.85},
                    {List::Outline, 35, 1251.486068, 97.85}}},
        // S2 = 0.02: Eo' = 98 − 0.06; the key's bottom level with Eo' − 0.25 at both its faces.
        VertexCase{"SlopingDownstreamCanal",
                   [](DesignState& s) { s.downstream.BedSlope = 0.02f; },
                   {{List::Outline, 0, 1251.636068, 97.94},
                    {List::Outline, 36, 1251.486068, 97.69},
                    {List::Outline, 37, 1251.636068, 97.69},
                    {List::Downstream, 1, 1256.636068, 97.84}}},
        // Outer arc from its end back to the crest; inner arc from below the crest to its end.
        VertexCase{"ArcEndsOnASlopingCanal",
                   slopingCanal,
                   {{List::Outline, 5, 1234.897276, 100.0956749},
                    {List::Outline, 15, 1234.5, 100.2},
                    {List::Outline, 21, 1234.5, 100.0497795},
                    {List::Outline, 31, 1234.8, 99.9758725}}},
        // Start of the curve, centre (SS − R·sin θ, E0 − R·cos θ), end of the curve.
        VertexCase{"CrestRadiusLines",
                   slopingCanal,
                   {{List::Radii, 0, 1234.5, 100.2},
                    {List::Radii, 1, 1234.4500624, 99.2012477},
                    {List::Radii, 2, 1234.897276, 100.0956749}}},
        // The walls on the export's axis: top half widths 1.95, 1, 1.2 and 1.95.
        VertexCase{"PlanWalls",
                   [](DesignState&) {},
                   {{List::LowerWall, 0, 1226, 108.05},
                    {List::LowerWall, 3, 1234.5, 109},
                    {List::LowerWall, 4, 1241.136068, 108.8},
                    {List::LowerWall, 9, 1256.636068, 107.9},
                    {List::LowerWall, 17, 1226, 107.9},
                    {List::UpperWall, 2, 1233, 111},
                    {List::UpperWall, 14, 1234.5, 111.15}}}),
    [](const ::testing::TestParamInfo<VertexCase>& info) { return std::string(info.param.name); });

// Lines 1 to 8 across the plan at the section changes; line 4 spans the bottom at the end
// of the crest curve: he = 1 + ((2.4 − 2)·0.4472136/6.636068)/2 = 1.0134783.
TEST(InclinedExportPlan, CrossLinesByHand)
{
    const InclinedPlanExport plan = inclinedPlanExport(handInclinedDrop(), kAxis);
    ASSERT_EQ(plan.lines.size(), 22u);
    const std::vector<WorldSegment>& l = plan.lines;
    expectSegment(l[0], 1231, 109.25, 1231, 110.75, "1 upstream bottom at the inlet");
    expectSegment(l[1], 1233, 109, 1233, 111, "2 control top width at its start");
    expectSegment(l[2], 1234.5, 109, 1234.5, 111, "3 control bottom at its end");
    expectSegment(l[3], 1234.9472136, 108.9865217, 1234.9472136, 111.0134783, "4 crest end");
    expectSegment(l[4], 1241.136068, 108.8, 1241.136068, 111.2, "5 basin start");
    expectSegment(l[5], 1247.136068, 108.8, 1247.136068, 111.2, "6 basin end");
    expectSegment(l[6], 1248.636068, 108.8, 1248.636068, 111.2, "7 basin top width at the exit-ramp top");
    expectSegment(l[7], 1251.636068, 108.05, 1251.636068, 111.95, "8 downstream top width");
    // Bottom edges: the upstream stub first, below the axis, then above; the basin last.
    expectSegment(l[8], 1226, 109.25, 1231, 109.25, "9");
    expectSegment(l[9], 1226, 110.75, 1231, 110.75, "10");
    expectSegment(l[14], 1234.5, 109, 1241.136068, 108.8, "15 crest curve and ramp");
    expectSegment(l[21], 1241.136068, 111.2, 1248.636068, 111.2, "22 basin and exit ramp");
}

// The key under the end of the outlet transition: the drawing keeps its bottom 0.25 below
// the bed under the key's face, 98 − 0.02·2.85 − 0.25.
TEST(InclinedExportLists, DrawingKeepsItsOwnKeyBottom)
{
    DesignState s = handInclinedDrop();
    s.downstream.BedSlope = 0.02f;
    const drops::InclinedDropGeometry g = drops::inclinedDropGeometry(s);
    expectClose(drops::inclinedDropBody(g)[36].y, 97.693);
    expectClose(drops::inclinedDropBody(g, drops::OutletKeyBottom::BelowBedAtEnd)[36].y, 97.69);
    const std::vector<WorldPoint> drawn = drops::inclinedBodyLayer(s).polygons().at(0);
    expectClose(drawn[36].y, 97.693);
}
