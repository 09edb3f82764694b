// The vertical drop's export texts, dimensions and vent circle, from the hand drop
// with sloped canals and a 1.5 exit ramp; expected numbers worked out by hand.
#include "cadexport/vertical_drop_export_annotations.h"

#include "app/checked.h"
#include "cadexport/export_driver.h"
#include "tests/drawing/drops/vertical_drop_fixture.h"
#include "tests/support/expect_close.h"
#include "tests/support/export_bench.h"
#include "tests/support/fake_messages.h"
#include "tests/support/scripted_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using torlena::testing::expectWithin;
using torlena::testing::kCloseTolerance;
using torlena::testing::kStationTolerance;
using namespace torlena;
using torlena::testing::CountingProgress;
using torlena::testing::entitiesOf;
using torlena::testing::ExportBench;
using torlena::testing::RecordingProgress;
using torlena::testing::kRoundingTolerance;

namespace {

constexpr float kPlanAxis = 110;
// Close to π/2 (1.5707963) but not equal to it. The gap of about 4.6e-5 is larger than the
// millionth of a radian that expectTexts allows, so every upright text must carry this exact
// value.
constexpr double q = 1.57075; // upright texts

// The hand drop with slopes that show the rotations' signs, a ramp up to the outlet
// and a 0.20 lateral contraction; the bench measures 90 twips a character, so w/3000
// is 0.03 m a character.
void exportDrop(DesignState& s)
{
    // Only what these tests read is overridden on the hand drop. The two bed slopes give the signs
    // of kUp and kDown, the ramp slope 1.5 gives the "1:1.5" text and its rotation kRamp, and the
    // contraction 0.20 is the value the lateral-contraction texts print.
    s = torlena::testing::handVerticalDrop();
    s.upstream.BedSlope = 0.002f;
    s.downstream.BedSlope = 0.001f;
    s.profile.ExitRampSlope = 1.5f;
    s.profile.SegmentLength2 = 0.5f;
    s.verticalDrop.LateralContraction = 0.2f;
    // 1008.75 is the xG of the dimension table, 2 m past the end step at 1006.75.
    s.profile.EndStation = 1008.75f;
}

// The drop and the plan axis are set before any export call, so each test starts from the same
// design and only overrides fields through state() afterwards.
struct DropBench : ExportBench {
    DropBench()
    {
        exportDrop(state());
        planAxisY = kPlanAxis;
    }
    std::vector<CadText> annotate()
    {
        // Runs only the annotation pass and hands back the texts the bench has collected, with no
        // dimensions in the way.
        verticalDropExportAnnotations(context());
        return texts();
    }
    const CadDrawing& dimension()
    {
        // Runs only the dimension pass and returns the whole drawing, because the vent circle is
        // also written there.
        verticalDropExportDimensions(context());
        return drawing;
    }
};

struct ExpectedText {
    std::string text;
    double x, y, rotation;
};

void expectTexts(const std::vector<CadText>& actual, const std::vector<ExpectedText>& expected)
{
    // Asserting the size first ends the test before the loop could index past either vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("text " + std::to_string(i) + ": " + expected[i].text);
        EXPECT_EQ(actual[i].text, expected[i].text);
        expectWithin(actual[i].insertion.x, expected[i].x, kStationTolerance);
        expectWithin(actual[i].insertion.y, expected[i].y, kStationTolerance);
        EXPECT_EQ(actual[i].insertion.z, 0);
        expectWithin(actual[i].rotation, expected[i].rotation, kCloseTolerance); // a millionth of a radian
        // Height and layer are compared exactly. Annotations keep 0.075 whatever label height the
        // export options ask for, as the export test further down also checks.
        EXPECT_EQ(actual[i].height, 0.075);
        EXPECT_EQ(actual[i].layer, "TEXT");
    }
}

// atan of the slopes and of 1/1.5, by series and by hand.
constexpr double kUp = -0.0019999973;
// atan(0.001) = 0.001 − 0.001³/3 = 0.0009999997, negated like kUp.
constexpr double kDown = -0.0009999997;
// atan(1/1.5) = atan(2/3) = 0.5880026. It is positive while both canal texts turn negatively,
// matching the ramp that rises to the outlet.
constexpr double kRamp = 0.5880026;

// The twelve texts every aeration choice shares, in drawing order.
std::vector<ExpectedText> commonTexts()
{
    // In each y, the 0.0375 equals half the 0.075 height, and the added depth term is half the
    // depth printed. Examples: 0.325 of 0.65, 0.25 of Yc 0.5, 0.0625 of Y1 0.125, 0.5 of Y2 1 and
    // 0.3 of Yn 0.6. A shift of n·0.03 in x is n characters at 0.03 m each. "Canal aguas arriba;
    // s=-0.002" has 28, so it stands at 994 − 0.84 = 993.16. "Y2=1" has 4, giving 1003.88.
    return {
        {"Est:1+000.00", 1000, 102.2, q},
        {"E:102.000", 1000.1125, 102.2, q},
        // End step at 1006 + 0.5·1.5; based on the floor plus the basin depth.
        {"Est:1+006.75", 1006.75, 100.2, q},
        {"E:100.000", 1006.8625, 100.2, q},
        // xA = 1000 − 1.5 − 2 − 2.5, bed 102 + 6·0.002, by the last approach depth 0.65.
        {"Q= 2m³/s; Yn= 0.6; V= 0.8m/s", 994, 102.012 + 0.325 - 0.0375, kUp},
        {"Canal aguas arriba; s=-0.002", 994 - 28 * 0.03, 102.012 - 0.175, kUp},
        {"Yc= 0.5", 999.25, 102 + 0.25 - 0.0375, kUp},
        {"Y1=0.125", 1002, 99.5 + 0.0625 - 0.0375, 0},
        {"Y2=1", 1004 - 4 * 0.03, 99.5 + 0.5 - 0.0375, 0},
        {"Yn= 0.6; V= 0.8m/s", 1007.75, 100 - 0.001 + 0.3 - 0.0375, kDown},
        {"Canal aguas abajo; s=-0.001", 1009.75, 100 - 0.003 - 0.175, kDown},
        // Above the ramp's middle by 0.15/sin(atan(2/3)) = 0.15·√13/2.
        {"1:1.5", 1006.375, 99.75 + 0.2704163, kRamp},
    };
}

// The first vector is taken by value so it can be appended to and returned. Each call gets a fresh
// commonTexts() temporary, so no case's list leaks into another.
std::vector<ExpectedText> plus(std::vector<ExpectedText> texts, const std::vector<ExpectedText>& more)
{
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

} // namespace

// name becomes the suffix of the generated test name. aerationTexts is what follows the twelve
// common texts for that mode.
struct AerationCase {
    const char* name;
    Aeration mode;
    std::vector<ExpectedText> aerationTexts;
};

class VerticalDropExportAeration : public ::testing::TestWithParam<AerationCase> {};

TEST_P(VerticalDropExportAeration, TextsInDrawingOrder)
{
    DropBench bench;
    // The diameter and count are set in every case, so the cases differ only in mode. The
    // LateralContraction and AnyOtherMode expectations contain no pipe text.
    bench.state().verticalDrop.AerationMode = GetParam().mode;
    bench.state().verticalDrop.VentPipeDiameterText = "4";
    bench.state().verticalDrop.VentPipeCount = 3;
    expectTexts(bench.annotate(), plus(commonTexts(), GetParam().aerationTexts));
}

// AnyOtherMode casts the value 2 to Aeration and expects only the twelve common texts. The
// lateral-contraction pair sits at 110 ± 1.1. The three pipe texts rise by 0.1125 each, 1.5 times
// the text height.
INSTANTIATE_TEST_SUITE_P(
    Modes, VerticalDropExportAeration,
    ::testing::Values(
        // Centred on the strips beside the 2-m basin, mirrored about the plan axis 110.
        AerationCase{"LateralContraction",
                     Aeration::LateralContraction,
                     {{"Contracción lateral= 0.20", 1000.2, 110 + 1.1 - 0.0375, 0},
                      {"Contracción lateral= 0.20", 1000.2, 110 - 1.1 - 0.0375, 0}}},
        // The combo's text as it stands; bottom to top 2.5 m upstream of the wall.
        AerationCase{"VentilationPipes",
                     Aeration::VentilationPipes,
                     {{"Diámetro tubería= 4 pulg.", 997.5, 99.575, 0},
                      {"Nro de Tubos= 3", 997.5, 99.6875, 0},
                      {"AGUJEROS DE VENTILACION:", 997.5, 99.8, 0}}},
        AerationCase{"AnyOtherMode", static_cast<Aeration>(2), {}}),
    [](const ::testing::TestParamInfo<AerationCase>& info) { return std::string(info.param.name); });

// 15 texts are the 12 common ones plus the three pipe texts. Indices 12 and 13 are the diameter
// and the count, and the diameter string "2.5" is printed exactly as entered.
TEST(VerticalDropExportTexts, PipeTextsKeepTheComboTextAsItStands)
{
    DropBench bench;
    bench.state().verticalDrop.AerationMode = Aeration::VentilationPipes;
    bench.state().verticalDrop.VentPipeDiameterText = "2.5";
    bench.state().verticalDrop.VentPipeCount = 12;
    const std::vector<CadText> texts = bench.annotate();
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(texts[12].text, "Diámetro tubería= 2.5 pulg.");
    EXPECT_EQ(texts[13].text, "Nro de Tubos= 12");
}

struct OptionalTextCase {
    const char* name;
    std::function<void(DesignState&)> change;
    size_t count;
    // Matched as a prefix only, so "1:" catches "1:1.5" and "Yc=" catches "Yc= 0.5".
    const char* absent; // the prefix of the text left out
};

class VerticalDropExportOptionalTexts : public ::testing::TestWithParam<OptionalTextCase> {};

TEST_P(VerticalDropExportOptionalTexts, LeftOutAlone)
{
    DropBench bench;
    GetParam().change(bench.state());
    const std::vector<CadText> texts = bench.annotate();
    // 13 is one fewer than the 14 texts the unchanged bench gives (see the progress test), so each
    // change must remove exactly one text.
    EXPECT_EQ(texts.size(), GetParam().count);
    for (const CadText& t : texts)
        EXPECT_NE(t.text.rfind(GetParam().absent, 0), 0u) << t.text;
}

// Froude 1 and 1.2 both drop the Yc text, so it appears only below 1. Slope 0 with depth 0.5, or
// slope 1.5 with depth 0, both give a ramp of length 0 and drop the "1:" text.
INSTANTIATE_TEST_SUITE_P(
    Conditions, VerticalDropExportOptionalTexts,
    ::testing::Values(OptionalTextCase{"FroudeOne", [](DesignState& s) { s.upstream.Froude = 1; }, 13, "Yc="},
                      OptionalTextCase{"Supercritical", [](DesignState& s) { s.upstream.Froude = 1.2f; }, 13, "Yc="},
                      OptionalTextCase{"VerticalEndStep", [](DesignState& s) { s.profile.ExitRampSlope = 0; }, 13, "1:"},
                      OptionalTextCase{"NoBasinDepth", [](DesignState& s) { s.basin.Depth = 0; }, 13, "1:"}),
    [](const ::testing::TestParamInfo<OptionalTextCase>& info) { return std::string(info.param.name); });

TEST(VerticalDropExportTexts, EndStepCallOutStandsOnTheFloorPlusTheBasinDepth)
{
    // The call-out keeps the end step's station from the outlet level, its base from the depth.
    DropBench bench;
    // With depth 0.2 the base becomes 99.5 + 0.2 and the call-outs stand at 99.9. The station
    // stays 1006.75 because it comes from the outlet level, not the depth.
    bench.state().basin.Depth = 0.2f;
    const std::vector<CadText> texts = bench.annotate();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, "Est:1+006.75");
    expectWithin(texts[2].insertion.y, 99.9, kStationTolerance);
    expectWithin(texts[3].insertion.y, 99.9, kStationTolerance);
}

TEST(VerticalDropExportTexts, ProgressAfterTheCallOutsAfterY2AndAtTheEnd)
{
    DropBench bench;
    // Each value with the number of texts placed when it was set.
    CountingProgress progress(bench.drawing);
    // The context is built by hand so that the counting progress, not the bench's own, receives
    // the values.
    verticalDropExportAnnotations(ExportContext{bench.session, bench.drawing, progress, kPlanAxis, bench.measures});
    using Point = std::pair<double, size_t>;
    // 75 after the four call-outs, 80 once "Y2=1", the ninth text, is placed, and 85 after all 14.
    EXPECT_EQ(progress.points, (std::vector<Point>{{75, 4}, {80, 9}, {85, 14}}));
}

TEST(VerticalDropExportTexts, ApproachProfileWithoutRowsFails)
{
    DropBench bench;
    // A profile allocated with zero rows and two columns has no last row to take the approach
    // depth from. The pass throws CalcError instead of returning texts.
    bench.state().verticalDrop.ApproachProfile.allocate(0, 2);
    EXPECT_THROW(bench.annotate(), CalcError);
}

// --- Dimensions ----------------------------------------------------------------------------

namespace {

struct ExpectedDimension {
    CadPoint origin1, origin2, textPoint;
    CadDimensionStyle style;
    // Left null where the expected length text is not checked, as in the six-dimension test.
    const char* text = nullptr; // as the drawing window writes that length
};

// The text gap of each style is a quarter of its text height.
constexpr CadDimensionStyle L{0.075, 0.075, 0.2, 0.075, 0.01875, std::nullopt};
// W and L differ only in the third value.
constexpr CadDimensionStyle W{0.075, 0.075, 0.1, 0.075, 0.01875, std::nullopt};
// H has its own height and gap and is the only style that sets textInside, to false.
constexpr CadDimensionStyle H{0.05, 0.05, 0.1, 0.05, 0.0125, false};

// The full table of the export drop: xB 996.5, xC 998.5, xD 1000, xE 1006, xF 1006.75,
// xG 1008.75, xK 1002, xM 1003; section lengths at 99.05 (text 98.55), plan lengths on
// 110 + 3/2 (text 112); widths 3, 2.5 and 3 about the axis 110. The texts as the
// drawing window writes these lengths: the chains' rounded to three decimals without
// trailing zeros, the outlet transition and the distance to the blocks by "0.000",
// the depth, the drop height and the widths by "0.00".
std::vector<ExpectedDimension> fullTable()
{
    // In length rows the text point's along-dimension coordinate holds half the length, for
    // example 1 for 2 m and 3 for 6 m. For heights the same holds: 0.25 for 0.5 and 1.25 for 2.5.
    // Width rows give absolute y 110 and an x 0.2 outside the station.
    return {
        {{996.5, 99.05}, {998.5, 99.05}, {1, 98.55}, L, "2"},
        {{996.5, 111.5}, {998.5, 111.5}, {1, 112}, L, "2"},
        {{998.5, 99.05}, {1000, 99.05}, {0.75, 98.55}, L, "1.5"},
        {{998.5, 111.5}, {1000, 111.5}, {0.75, 112}, L, "1.5"},
        {{1000, 99.05}, {1006, 99.05}, {3, 98.55}, L, "6"},
        {{1000, 111.5}, {1006, 111.5}, {3, 112}, L, "6"},
        {{1006, 99.05}, {1006.75, 99.05}, {0.375, 98.55}, L, "0.75"},
        {{1006, 111.5}, {1006.75, 111.5}, {0.375, 112}, L, "0.75"},
        {{1006.75, 99.05}, {1008.75, 99.05}, {1, 98.55}, L, "2.000"},
        {{1006.75, 111.5}, {1008.75, 111.5}, {1, 112}, L, "2.000"},
        {{1000, 99.35}, {1002, 99.35}, {1, 99}, L, "2.000"},
        {{1006, 99.5}, {1006, 100}, {1005.8, 0.25}, H, "0.50"},
        {{1000, 99.5}, {1000, 102}, {999.6, 1.25}, H, "2.50"},
        {{996.5, 111.5}, {996.5, 108.5}, {996.3, 110}, W, "3.00"},
        {{1003, 111.25}, {1003, 108.75}, {1002.8, 110}, W, "2.50"},
        {{1008.75, 111.5}, {1008.75, 108.5}, {1008.95, 110}, W, "3.00"},
    };
}

void expectPoint(const CadPoint& actual, const CadPoint& expected)
{
    expectWithin(actual.x, expected.x, kRoundingTolerance);
    expectWithin(actual.y, expected.y, kRoundingTolerance);
    EXPECT_EQ(actual.z, 0);
}

// Every style field is compared exactly, since the styles are built from constants.
void expectDimension(const CadDimension& actual, const ExpectedDimension& expected)
{
    expectPoint(actual.origin1, expected.origin1);
    expectPoint(actual.origin2, expected.origin2);
    expectPoint(actual.textPoint, expected.textPoint);
    EXPECT_EQ(actual.style.textHeight, expected.style.textHeight);
    EXPECT_EQ(actual.style.extensionLineExtend, expected.style.extensionLineExtend);
    EXPECT_EQ(actual.style.extensionLineOffset, expected.style.extensionLineOffset);
    EXPECT_EQ(actual.style.arrowheadSize, expected.style.arrowheadSize);
    EXPECT_EQ(actual.style.textGap, expected.style.textGap);
    EXPECT_EQ(actual.style.textInside, expected.style.textInside);
    if (expected.text) {
        // The text is not stored on the dimension; dimensionGeometry derives it the way the
        // drawing window writes the length.
        EXPECT_EQ(dimensionGeometry(actual).text, expected.text);
    }
}

} // namespace

TEST(VerticalDropExportDimensions, SixteenInTableOrderThenTheVentCircle)
{
    DropBench bench;
    bench.state().verticalDrop.AerationMode = Aeration::VentilationPipes;
    const CadDrawing d = bench.dimension();
    // 16 dimensions plus the vent circle, which the VentilationPipes mode adds last.
    ASSERT_EQ(d.entities().size(), 17u);
    const std::vector<ExpectedDimension> expected = fullTable();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("dimension " + std::to_string(i + 1));
        const auto* dim = std::get_if<CadDimension>(&d.entities()[i]);
        ASSERT_NE(dim, nullptr);
        expectDimension(*dim, expected[i]);
    }
    // The pool root of the nappe: √(4·1.22625·1.75)/(2·1.22625) = 1.1946193 from the wall,
    // halfway between the crest 102 and the pool surface 99.5 + 0.75.
    const auto* circle = std::get_if<CadCircle>(&d.entities()[16]);
    ASSERT_NE(circle, nullptr);
    // 1000 + 1.1946193/3 = 1000.398206. y 101.125 = (102 + 100.25)/2.
    expectWithin(circle->centre.x, 1000 + 1.1946193 / 3, kStationTolerance);
    expectWithin(circle->centre.y, 101.125, kStationTolerance);
    EXPECT_EQ(circle->centre.z, 0);
    EXPECT_EQ(circle->radius, 0.075);
    EXPECT_EQ(circle->layer, "RAS");
}

TEST(VerticalDropExportDimensions, SixUnconditionalOnesAlone)
{
    DropBench bench;
    DesignState& s = bench.state();
    s.transitions.InletLength = 0;
    s.control.Length = 0;
    s.profile.ExitRampSlope = 0;
    s.basin.Depth = 0;
    s.transitions.OutletLength = 0;
    s.basin.Type.pool = PoolBasin::Plain;
    s.verticalDrop.AerationMode = Aeration::LateralContraction;
    const CadDrawing& d = bench.dimension();
    // LateralContraction mode writes no circle, so only dimensions remain.
    EXPECT_EQ(d.entities().size(), 6u); // no circle
    const std::vector<CadDimension> dims = entitiesOf<CadDimension>(d);
    ASSERT_EQ(dims.size(), 6u);
    // Every station collapses onto the wall or the basin end: xB = xD = 1000, xG = 1006.
    const std::vector<ExpectedDimension> expected = {
        {{1000, 99.05}, {1006, 99.05}, {3, 98.55}, L},
        {{1000, 111.5}, {1006, 111.5}, {3, 112}, L},
        {{1000, 99.5}, {1000, 102}, {999.6, 1.25}, H},
        {{1000, 111.5}, {1000, 108.5}, {999.8, 110}, W},
        {{1003, 111.25}, {1003, 108.75}, {1002.8, 110}, W},
        {{1006, 111.5}, {1006, 108.5}, {1006.2, 110}, W},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("dimension " + std::to_string(i));
        expectDimension(dims[i], expected[i]);
    }
}

struct RowConditionCase {
    const char* name;
    std::function<void(DesignState&)> change;
    std::vector<int> absent; // rows left out, numbered from 1
};

class VerticalDropExportDimensionRows : public ::testing::TestWithParam<RowConditionCase> {};

TEST_P(VerticalDropExportDimensionRows, EachConditionLeavesOutItsOwnRows)
{
    DropBench bench;
    GetParam().change(bench.state());
    // All 16 rows come back with an added flag, so a left-out row keeps its place and the 1..16
    // numbering stays that of fullTable.
    const std::vector<DimensionRow> rows = verticalDropDimensionRows(bench.state(), kPlanAxis);
    ASSERT_EQ(rows.size(), 16u);
    for (int i = 1; i <= 16; ++i) {
        const bool absent =
            std::find(GetParam().absent.begin(), GetParam().absent.end(), i) != GetParam().absent.end();
        EXPECT_EQ(rows[i - 1].added, !absent) << "row " << i;
    }
}

// NoBasinDepth also drops rows 7 and 8, because xF = xE + 1.5·0 leaves the ramp with zero length.
INSTANTIATE_TEST_SUITE_P(
    Conditions, VerticalDropExportDimensionRows,
    ::testing::Values(
        RowConditionCase{"AllPresent", [](DesignState&) {}, {}},
        RowConditionCase{"NoInletTransition", [](DesignState& s) { s.transitions.InletLength = 0; }, {1, 2}},
        RowConditionCase{"NoControlSection", [](DesignState& s) { s.control.Length = 0; }, {3, 4}},
        RowConditionCase{"VerticalEndStep", [](DesignState& s) { s.profile.ExitRampSlope = 0; }, {7, 8}},
        RowConditionCase{"NoBasinDepth", [](DesignState& s) { s.basin.Depth = 0; }, {7, 8, 12}},
        RowConditionCase{"NoOutletTransition", [](DesignState& s) { s.transitions.OutletLength = 0; }, {9, 10}},
        RowConditionCase{"BasinWithoutObstacles", [](DesignState& s) { s.basin.Type.pool = PoolBasin::Plain; }, {11}}),
    [](const ::testing::TestParamInfo<RowConditionCase>& info) { return std::string(info.param.name); });

TEST(VerticalDropExportDimensions, CrestNotAboveThePoolPutsTheCircleATenthOverThreeFromTheWall)
{
    DropBench bench;
    bench.state().verticalDrop.AerationMode = Aeration::VentilationPipes;
    bench.state().verticalDrop.PoolDepth = 2.5f; // the 2.5-m fall does not exceed it
    const CadDrawing d = bench.dimension();
    const auto* circle = std::get_if<CadCircle>(&d.entities().back());
    ASSERT_NE(circle, nullptr);
    // With the pool up to the crest, the circle moves to 0.1/3 ≈ 0.0333 from the wall at crest
    // height 102.
    expectWithin(circle->centre.x, 1000 + 0.1 / 3, kRoundingTolerance);
    expectWithin(circle->centre.y, 102, kRoundingTolerance);
    EXPECT_EQ(circle->radius, 0.075);
}

TEST(VerticalDropExportDimensions, ANappeWithoutCurvatureEndsTheExportAtTheCircle)
{
    DropBench bench;
    bench.state().verticalDrop.AerationMode = Aeration::VentilationPipes;
    // The pool root above divides by 2·A, so with A = 0 no position exists and the dimension pass
    // throws CalcError.
    bench.state().profile.TrajectoryCoefA = 0;
    EXPECT_THROW(bench.dimension(), CalcError);
}

// --- In the export ---------------------------------------------------------------------------

TEST(VerticalDropExport, AnnotationsAtTheirOwnHeightWhateverTheGridLabels)
{
    DropBench bench;
    ExportOptions options;
    options.labelHeight = "0.4";
    RecordingProgress progress;
    // Runs the whole export, grid labels included, so the annotation height can be told from the
    // label height.
    const CadDrawing d = buildExportDrawing(verticalDropExport(), bench.session, options, kPlanAxis, progress);
    size_t annotations = 0, labels = 0;
    for (const CadText& t : entitiesOf<CadText>(d))
        (t.height == 0.075 ? annotations : labels) += 1;
    EXPECT_EQ(annotations, 14u);
    EXPECT_GT(labels, 0u);
    for (const CadText& t : entitiesOf<CadText>(d))
        EXPECT_TRUE(t.height == 0.075 || t.height == 0.4f) << t.text;
}

TEST(VerticalDropExport, DimensionsAndTheCircleComeBeforeTheWater)
{
    DropBench bench;
    bench.state().verticalDrop.AerationMode = Aeration::VentilationPipes;
    RecordingProgress progress;
    const CadDrawing d =
        buildExportDrawing(verticalDropExport(), bench.session, ExportOptions{}, kPlanAxis, progress);
    std::vector<size_t> dims;
    // firstWater starts at size() to mean none found. The check below keeps only the first TIRANTE
    // polyline.
    size_t circle = 0, firstWater = d.entities().size();
    for (size_t i = 0; i < d.entities().size(); ++i) {
        const CadEntity& e = d.entities()[i];
        if (std::holds_alternative<CadDimension>(e))
            dims.push_back(i);
        if (std::holds_alternative<CadCircle>(e))
            circle = i;
        const auto* line = std::get_if<CadPolyline>(&e);
        if (line && line->layer == "TIRANTE" && firstWater == d.entities().size())
            firstWater = i;
    }
    ASSERT_EQ(dims.size(), 16u);
    // The circle must directly follow the last dimension, and all of them must come before the
    // water.
    EXPECT_EQ(circle, dims.back() + 1);
    EXPECT_LT(circle, firstWater);
}

TEST(VerticalDropExport, AFailingCircleWritesNoFile)
{
    DropBench bench;
    bench.state().verticalDrop.AerationMode = Aeration::VentilationPipes;
    bench.state().profile.TrajectoryCoefA = 0;
    RecordingProgress progress;
    torlena::testing::ScriptedChooser chooser;
    torlena::testing::FakeMessages messages;
    EXPECT_FALSE(
        runExport(verticalDropExport(), bench.session, ExportOptions{}, kPlanAxis, progress, chooser, messages));
    // The failing circle stops the run before any file choice is requested.
    EXPECT_TRUE(chooser.requests.empty());
    ASSERT_EQ(messages.texts().size(), 1u);
    // Exactly one message, starting with kExportFailed followed by ": ".
    EXPECT_EQ(messages.texts()[0].rfind(std::string(kExportFailed) + ": ", 0), 0u) << messages.texts()[0];
}
