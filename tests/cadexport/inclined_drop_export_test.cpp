// The inclined drop's export as a whole: its lists are the drawing's shapes at their
// stations, its builders leave the scratch points as the window's did, the calculated
// examples export, and the design's faults end the export without a file.
#include "cadexport/export_driver.h"
#include "cadexport/inclined_drop_export_lists.h"
#include "drawing/drops/inclined_drop_drawing.h"
#include "drawing/drops/inclined_drop_layer_elements.h"
#include "drawing/drops/inclined_drop_water.h"
#include "tests/drawing/drops/inclined_drop_fixture.h"
#include "tests/support/calculated_inclined_drop.h"
#include "tests/support/example_designs.h"
#include "tests/support/expect_close.h"
#include "tests/support/export_bench.h"
#include "tests/support/fake_messages.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_chooser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

using torlena::testing::expectWithin;
using torlena::testing::kSingleInputTolerance;
using namespace torlena;
namespace examples = torlena::testing;
using examples::entitiesOf;
using examples::handInclinedDrop;
using examples::RecordingProgress;
using torlena::testing::kRoundingTolerance;
using torlena::testing::kStationTolerance;
namespace fs = std::filesystem;

namespace {


ExportOptions noGrid(bool energyLine = true)
{
    ExportOptions o;
    o.elevationInterval = "-1";
    o.stationInterval = "-1";
    o.energyLine = energyLine;
    return o;
}

CadDrawing exportOf(Session& session, RecordingProgress& progress, bool energyLine = true)
{
    const StructureExport e = inclinedDropExport();
    return buildExportDrawing(e, session, noGrid(energyLine), e.planAxisY(session.state), progress);
}

std::vector<CadPolyline> polylinesOn(const CadDrawing& d, const std::string& layer)
{
    std::vector<CadPolyline> out;
    for (const CadPolyline& p : entitiesOf<CadPolyline>(d))
        if (p.layer == layer)
            out.push_back(p);
    return out;
}

// The export's list moved back by profile.StartStation is the drawing's list, vertex by vertex.
void expectDrawingList(const VertexList& exported, const std::vector<WorldPoint>& drawn, double station,
                       const std::string& what, size_t skip = SIZE_MAX)
{
    ASSERT_EQ(exported.size(), 3 * drawn.size()) << what;
    for (size_t k = 0; k < drawn.size(); ++k) {
        expectWithin(exported[3 * k] - station, drawn[k].x, kRoundingTolerance) << what << " vertex " << k;
        if (k != skip) {
            EXPECT_DOUBLE_EQ(exported[3 * k + 1], drawn[k].y) << what << " vertex " << k;
        }
    }
}

// The drawing's polylines (a current point and the lines from it) and its dash-dot segments.
struct DrawnLines {
    std::vector<std::vector<WorldPoint>> polylines;
    std::vector<WorldSegment> dashDotSegments;
};
DrawnLines drawnLines(const LayerElements& layer)
{
    DrawnLines out;
    bool dashDot = false;
    for (const DrawingElement& e : layer.elements()) {
        if (const auto* m = std::get_if<element::MoveTo>(&e))
            out.polylines.push_back({m->point});
        else if (const auto* l = std::get_if<element::LineTo>(&e))
            out.polylines.back().push_back(l->to);
        else if (const auto* st = std::get_if<element::DrawStyle>(&e))
            dashDot = st->style == kDrawDashDot;
        else if (const auto* sg = std::get_if<element::Segment>(&e); sg && dashDot)
            out.dashDotSegments.push_back({sg->from, sg->to});
    }
    return out;
}

} // namespace

// --- One family at a time: the drawing's shapes at their stations -------------------------

class InclinedExportAsDrawn : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = examples::calculatedInclinedDrop(examples::subcriticalInclinedDrop(), false, 4);
        axis = kInclinedDropDrawing.exportPlanAxisY(session.state);
        station = session.state.profile.StartStation;
        // A sloping outlet shows the one difference of the body.
        ASSERT_NE(session.state.downstream.BedSlope, 0);
    }
    const DesignState& s() const { return session.state; }

    Session session;
    float axis = 0;
    double station = 0;
};

TEST_F(InclinedExportAsDrawn, BodyBesideTheOutletKey)
{
    const std::vector<WorldPoint> drawn = drops::inclinedBodyLayer(s()).polygons().at(0);
    const VertexList outline = inclinedStructureOutline(s());
    expectDrawingList(outline, drawn, station, "body", 36);
    // Vertex 36 lies level with vertex 37, 0.15·S2 below the drawing's.
    EXPECT_DOUBLE_EQ(outline[3 * 36 + 1], outline[3 * 37 + 1]);
    expectWithin(outline[3 * 36 + 1] - drawn[36].y, -0.15 * s().downstream.BedSlope, kStationTolerance);
}

TEST_F(InclinedExportAsDrawn, Linings)
{
    expectDrawingList(inclinedUpstreamLiningOutline(s()), drops::inclinedUpstreamLiningLayer(s()).polygons().at(0),
                      station, "upstream lining");
    expectDrawingList(inclinedDownstreamLiningOutline(s()),
                      drops::inclinedDownstreamLiningLayer(s()).polygons().at(0), station, "downstream lining");
}

TEST_F(InclinedExportAsDrawn, WaterSurfaceIsTheWaterBodysUpperEdge)
{
    const std::vector<WorldPoint> body = drops::inclinedWaterBodyLayer(s()).polygons().at(0);
    const VertexList surface = inclinedWaterSurfaceLine(s());
    const auto end = body.begin() + 1 + static_cast<std::ptrdiff_t>(surface.size() / 3);
    expectDrawingList(surface, std::vector<WorldPoint>(body.begin() + 1, end), station, "water surface");
}

TEST_F(InclinedExportAsDrawn, WallTopAndEnergyLines)
{
    const DrawnLines drawn = drawnLines(drops::inclinedProfileLinesLayer(s(), axis));
    ASSERT_EQ(drawn.polylines.size(), 2u);
    expectDrawingList(inclinedWallTopLine(s()), drawn.polylines[0], station, "wall top");
    expectDrawingList(inclinedEnergyGradeLine(s()), drawn.polylines[1], station, "energy line");
}

TEST_F(InclinedExportAsDrawn, PlanWallsAndBottomEdgesOnTheExportsAxis)
{
    const InclinedPlanExport plan = inclinedPlanExport(s(), axis);
    const std::vector<std::vector<WorldPoint>> polygons = drops::inclinedPlanLayer(s(), axis).polygons();
    ASSERT_EQ(polygons.size(), 3u);
    expectDrawingList(plan.lowerWall, polygons[1], station, "lower wall");
    expectDrawingList(plan.upperWall, polygons[2], station, "upper wall");
    // Lines 9 to 22 are the drawing's bottom edges, after its 8 transverse lines.
    const DrawnLines drawn = drawnLines(drops::inclinedProfileLinesLayer(s(), axis));
    ASSERT_EQ(drawn.dashDotSegments.size(), 8u + 14);
    for (size_t i = 0; i < 14; ++i) {
        const WorldSegment& e = plan.lines[8 + i];
        const WorldSegment& d = drawn.dashDotSegments[8 + i];
        expectWithin(e.from.x - station, d.from.x, kRoundingTolerance) << i;
        EXPECT_DOUBLE_EQ(e.from.y, d.from.y) << i;
        expectWithin(e.to.x - station, d.to.x, kRoundingTolerance) << i;
        EXPECT_DOUBLE_EQ(e.to.y, d.to.y) << i;
    }
}

// --- The builder sequence -------------------------------------------------------------------

// Each polyline on its layer, in the window's order, the plan's lines before its walls.
TEST(InclinedExport, PolylinesInTheWindowsOrder)
{
    Session session = examples::inclinedDropExportSession(handInclinedDrop());
    session.state.basin.Type.grid = GridBasin::Rectangular; // no blocks
    RecordingProgress progress;
    const CadDrawing d = exportOf(session, progress);
    std::vector<std::pair<std::string, size_t>> polylines;
    for (const CadPolyline& p : entitiesOf<CadPolyline>(d))
        polylines.push_back({p.layer, p.vertices.size()});
    const size_t water = 20 + drops::crestRampWater(session.state).size();
    const std::vector<std::pair<std::string, size_t>> expected{
        {"RAS", 39}, {"CANAL", 6}, {"CANAL", 3}, {"TIRANTE", water}, {"RAS", 7},
        {"RAS", 5},  {"RAS", 19},  {"RAS", 19},  {"LGRADIENTE", 7}};
    EXPECT_EQ(polylines, expected);
    // The plan's lines on "GRID" come among the builders' polylines, before the walls.
    size_t planLines = 0;
    bool builders = false;
    for (const CadEntity& e : d.entities()) {
        builders = builders || std::holds_alternative<CadPolyline>(e);
        if (const auto* l = std::get_if<CadLine>(&e); l && builders) {
            EXPECT_EQ(l->layer, "GRID");
            ++planLines;
        }
    }
    EXPECT_EQ(planLines, 22u);
    // The builders' progress points close the sequence.
    ASSERT_GE(progress.values.size(), 3u);
    EXPECT_EQ(std::vector<double>(progress.values.end() - 3, progress.values.end()),
              (std::vector<double>{90, 95, 100}));

    // Without the energy line its layer stays empty.
    RecordingProgress again;
    EXPECT_TRUE(polylinesOn(exportOf(session, again, false), "LGRADIENTE").empty());
}

// The context's current point after each builder: the structureOutline step its closing
// vertex (Xo, Eo'), the wallTop step the end of the crest curve, the upstreamLining step the
// sill top, the plan step the end of line 22; the others leave it alone.
TEST(InclinedExport, BuildersLeaveTheirCurrentPointInTheContext)
{
    examples::ExportBench bench;
    bench.session.state = handInclinedDrop();
    bench.planAxisY = 110;
    ExportContext c = bench.context();
    auto expectPoint = [&](WorldPoint expected, const char* what) {
        expectWithin(c.currentPoint.x, expected.x, kSingleInputTolerance) << what;
        expectWithin(c.currentPoint.y, expected.y, kSingleInputTolerance) << what;
    };

    inclinedStructureOutlineStep(c);
    expectPoint({1251.636068, 98}, "structure outline");
    inclinedWallTopStep(c);
    expectPoint({1234.9472136, 100.0944272}, "wall top");
    inclinedUpstreamLiningStep(c);
    expectPoint({1233, 100.2}, "upstream lining");
    using Builder = std::vector<VertexList> (*)(ExportContext&);
    for (const Builder untouched : {inclinedWaterSurfaceStep, inclinedDownstreamLiningStep, inclinedEnergyLineStep}) {
        c.currentPoint = {7, 7};
        untouched(c);
        expectPoint({7, 7}, "untouched");
    }
    inclinedPlanStep(c);
    expectPoint({1248.636068, 111.2}, "plan");
}

// --- Calculated designs -----------------------------------------------------------------------

struct ExampleCase {
    const char* name;
    InclinedDropBoxes (*boxes)();
    bool supercriticalMode;
    int basinRow;
};

class InclinedExportExamples : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(InclinedExportExamples, ExportWholeWithTheirBlocks)
{
    const ExampleCase& c = GetParam();
    Session session = examples::calculatedInclinedDrop(c.boxes(), c.supercriticalMode, c.basinRow);
    RecordingProgress progress;
    const CadDrawing d = exportOf(session, progress);
    EXPECT_EQ(polylinesOn(d, "CANAL").size(), 2u);
    EXPECT_EQ(polylinesOn(d, "TIRANTE").size(), 1u);
    EXPECT_EQ(polylinesOn(d, "LGRADIENTE").size(), 1u);
    // Body, two linings, two walls, then the chosen basin's blocks.
    EXPECT_GT(polylinesOn(d, "RAS").size(), 5u);
    EXPECT_EQ(progress.values.back(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, InclinedExportExamples,
    ::testing::Values(ExampleCase{"SubcriticalUsbrIII", examples::subcriticalInclinedDrop, false, 4},
                      ExampleCase{"SupercriticalSaf", examples::supercriticalInclinedDrop, true, 5}),
    [](const ::testing::TestParamInfo<ExampleCase>& info) { return std::string(info.param.name); });

// The smallest crest radius on a sloping canal: the underside of the crest (radius 0)
// lies level with the circle's centre, E0 − 0.15·cos θ, below the crest; the body exports.
TEST(InclinedExport, SmallestCrestRadiusOnASlopingCanalExportsItsBody)
{
    Session session = examples::calculatedInclinedDrop(examples::smallestCrestInclinedDrop(), true, 1);
    const DesignState& s = session.state;
    ASSERT_FLOAT_EQ(s.profile.CurveRadius, 0.15f);
    ASSERT_GT(s.upstream.BedSlope, 0);
    RecordingProgress progress;
    const CadDrawing d = exportOf(session, progress);
    const std::vector<CadPolyline> ras = polylinesOn(d, "RAS");
    ASSERT_FALSE(ras.empty());
    const CadPolyline& body = ras.front();
    ASSERT_EQ(body.vertices.size(), 39u);
    const double centreY = s.profile.DropStartElevation - 0.15 * std::cos(std::atan(double(s.upstream.BedSlope)));
    for (size_t i = 21; i <= 31; ++i) {
        EXPECT_NEAR(body.vertices[i].x, s.profile.StartStation, 1e-7) << i;
        expectWithin(body.vertices[i].y, centreY, kStationTolerance) << i;
    }
}

// --- Failures ------------------------------------------------------------------------------

struct FailureCase {
    const char* name;
    void (*change)(DesignState&);
    std::function<void(const DesignState&)> failingList;
};

class InclinedExportFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(InclinedExportFailures, EndTheExport)
{
    Session session = examples::inclinedDropExportSession(handInclinedDrop());
    GetParam().change(session.state);
    EXPECT_THROW(GetParam().failingList(session.state), CalcError);
    RecordingProgress progress;
    EXPECT_THROW(exportOf(session, progress), CalcError);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InclinedExportFailures,
    ::testing::Values(
        FailureCase{"SillFaceSlopeZero", [](DesignState& s) { s.profile.SillFaceSlope = 0; },
                    [](const DesignState& s) { inclinedUpstreamLiningOutline(s); }},
        FailureCase{"EntryRampSlopeZero", [](DesignState& s) { s.profile.EntryRampSlope = 0; },
                    [](const DesignState& s) { inclinedStructureOutline(s); }},
        // L0 + R·sin θ beyond R: the crest circle has no point there.
        FailureCase{"CrestBeyondItsCircle", [](DesignState& s) { s.profile.CurveHorizontalLength = 1.5f; },
                    [](const DesignState& s) { inclinedStructureOutline(s); }},
        // 1/zs + a = −0.25 + 0.25: the sill face parallel to the canal bed.
        FailureCase{"SillFaceParallelToTheBed",
                    [](DesignState& s) {
                        s.upstream.BedSlope = 0.25f;
                        s.upstream.BedAngle = std::atan(0.25);
                        s.profile.CurveHorizontalLength = 0.1f;
                        s.profile.SillFaceSlope = -4;
                    },
                    [](const DesignState& s) { inclinedUpstreamLiningOutline(s); }},
        // 1/Z1 − a = 0.5 − 0.5: the ramp's wall top parallel to the canal's.
        FailureCase{"RampWallTopParallelToTheCanals",
                    [](DesignState& s) {
                        s.upstream.BedSlope = 0.5f;
                        s.upstream.BedAngle = std::atan(0.5);
                        s.profile.CurveHorizontalLength = 0.1f;
                    },
                    [](const DesignState& s) { inclinedWallTopLine(s); }},
        // Crest curve and entry ramp of no length: the plan's cross line at the crest end.
        FailureCase{"NoCrestAndNoRamp",
                    [](DesignState& s) {
                        s.profile.CurveHorizontalLength = 0;
                        s.profile.RampTopElevation = s.basin.FloorElevation;
                    },
                    [](const DesignState& s) { inclinedPlanExport(s, 110); }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A design fault shows the export's one message and writes no file.
TEST(InclinedExport, FaultWritesNoFile)
{
    const examples::TestFolder folder("torlena_inclined_export_");
    const fs::path& dir = folder.path();
    Session session = examples::inclinedDropExportSession(handInclinedDrop());
    session.state.profile.SillFaceSlope = 0;
    RecordingProgress progress;
    examples::ScriptedChooser chooser;
    chooser.answers = {(dir / "caida.dxf").string()};
    examples::FakeMessages messages;
    const StructureExport e = inclinedDropExport();
    EXPECT_FALSE(runExport(e, session, ExportOptions{}, e.planAxisY(session.state), progress, chooser, messages));
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("No se ha podido construir el dibujo: ", 0), 0u) << messages.texts()[0];
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(fs::is_empty(dir));
}
