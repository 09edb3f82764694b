#include "cadexport/inclined_drop_export_annotations.h"

#include "app/checked.h"
#include "cadexport/export_driver.h"
#include "drawing/drops/inclined_drop_drawing.h"
#include "tests/support/calculated_inclined_drop.h"
#include "tests/support/example_designs.h"
#include "tests/support/expect_close.h"
#include "tests/support/export_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace torlena;
using torlena::testing::CountingProgress;
using torlena::testing::entitiesOf;
using torlena::testing::ExportBench;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;
using torlena::testing::kStationTolerance;

namespace {

// An inclined drop in round numbers: stations from 1000, crest at 100 m, a crest curve
// of radius 1.5 and 1 m long to the ramp top at 99.5, a 1:2 ramp down to the basin floor
// at 96 (toe 1008), a 10-m basin (end 1018), a 1:1.5 exit ramp up to the outlet at 97
// (top 1019.5) and a 3-m outlet transition (end 1022.5); the control section 1.5 m long
// and 0.5 m above the canal bed, behind a 2-m inlet transition (start 996.5); canal bed
// slopes 0.002 upstream and 0.001 downstream.
void fillExportDrop(DesignState& s)
{
    s.profile.StartStation = 1000;
    s.profile.DropStartElevation = 100;
    s.profile.CurveHorizontalLength = 1;
    s.profile.CurveRadius = 1.5f;
    s.upstream.BedSlope = 0.002f;
    s.upstream.BedAngle = std::atan(0.002);
    s.profile.RampTopElevation = 99.5f;
    s.profile.EntryRampSlope = 2;
    s.basin.FloorElevation = 96;
    s.basin.Length = 10;
    s.profile.OutletElevation = 97;
    s.basin.Depth = 1.25f; // apart from Eo − Ef = 1, to tell the two apart
    s.profile.ExitRampSlope = 1.5f;
    s.transitions.OutletLength = 3;
    s.transitions.InletLength = 2;
    s.control.Length = 1.5f;
    s.control.Rise = 0.5f;
    s.profile.SillFaceSlope = 2;
    s.Discharge = 2.5f;
    s.upstream.NormalDepth = 0.8f;
    s.upstream.Velocity = 1.4f;
    s.upstream.Froude = 0.5f;
    s.control.DropStartDepth = 0.6f;
    s.jump.Depth1 = 0.2f;
    s.jump.Depth2 = 1.2f;
    s.downstream.NormalDepth = 0.85f;
    s.downstream.Velocity = 1.25f;
    s.downstream.BedSlope = 0.001f;
    // The plan: the top width at the control section is the widest (W/2 = 3) and no
    // width dimension shows it.
    s.upstream.TopWidth = 5.5f;
    s.control.TopWidth = 6;
    s.basin.TopWidth = 3.5f;
    s.downstream.TopWidth = 4.5f;
    s.control.Width = 2.5f;
    s.basin.SideSlope = 0.5f;
    s.upstream.WallHeight = 1.25f;
}

// The round drop on the plan axis 120, with a change of the test's own; characters are
// 90 twips wide, so w/3000 is 0.03 m a character.
struct Export : ExportBench {
    explicit Export(const std::function<void(DesignState&)>& change = {})
    {
        fillExportDrop(state());
        if (change)
            change(state());
        planAxisY = 120;
    }
    std::vector<CadText> annotate()
    {
        ExportContext c = context();
        inclinedDropExportAnnotations(c);
        return texts();
    }
    std::vector<CadDimension> dimensions()
    {
        ExportContext c = context();
        inclinedDropExportDimensions(c);
        return entitiesOf<CadDimension>(drawing);
    }
};

std::vector<std::string> stringsOf(const std::vector<CadText>& texts)
{
    std::vector<std::string> out;
    for (const CadText& t : texts)
        out.push_back(t.text);
    return out;
}

struct ExpectedText {
    const char* text;
    double x, y, rotation;
};

const double kUpright = 1.57075;
const double kUpstreamBed = -std::atan(0.002);
const double kDownstreamBed = -std::atan(0.001);
const double kRamp = std::atan(0.5); // 1:2

} // namespace

// Hand values of every text; w/3000 = 0.03 m a character.
TEST(InclinedDropExportTexts, EveryTextOfTheRoundDrop)
{
    Export e;
    const std::vector<CadText> texts = e.annotate();
    const ExpectedText expected[] = {
        {"Est:1+000.00", 1000, 100.2, kUpright},
        {"E:100.000", 1000.1125, 100.2, kUpright},
        {"Est:1+001.00", 1001, 99.7, kUpright},
        {"E:99.500", 1001.1125, 99.7, kUpright},
        {"Est:1+008.00", 1008, 96.2, kUpright},
        {"E:96.000", 1008.1125, 96.2, kUpright},
        // The exit-ramp top: its base is the floor raised by the basin depth.
        {"Est:1+019.50", 1019.5, 96 + 1.25 + 0.2, kUpright},
        {"E:97.000", 1019.6125, 96 + 1.25 + 0.2, kUpright},
        {"P.C.", 1000, 100, 0},
        {"P.T.", 1001, 99.5, 0},
        // The upstream bed at 994 lies at 100 − 0.5 + 6·0.002 = 99.512.
        {"Q= 2.5m³/s; Yn= 0.8; V= 1.4m/s", 994, 99.512 + 0.4 - 0.0375, kUpstreamBed},
        {"Canal aguas arriba; s=-0.002", 994 - 0.84, 99.512 - 0.175, kUpstreamBed},
        // Centre (1000 − 1.5·sin θ, 100 − 1.5·cos θ), sin θ = 0.001999996, cos θ = 0.999998.
        {"R= 1.5", 1000 - 0.002999994 + 0.075, 100 - 1.499997 - 0.075, -kRamp + 1.57075},
        {"Sección de control", 1000 - 0.54, 100 - 0.5 - 0.15 - 0.0375, 0},
        {"Yc= 0.6", 1000 - 0.75, 100 + 0.3 - 0.0375, kUpstreamBed},
        {"Y1=0.2", 1008, 96 + 0.1 - 0.0375, 0},
        {"Y2=1.2", 1008 + 5 - 0.18, 96 + 0.6 - 0.0375, 0},
        {"Yn= 0.85; V= 1.25m/s", 1021, 97 - 0.0015 + 0.425 - 0.0375, kDownstreamBed},
        {"Canal aguas abajo; s=-0.001", 1023.5, 97 - 0.004 - 0.175, kDownstreamBed},
        // (0.15 + 0.075)/cos(atn 0.5) = 0.225·√5/2; 0.15/sin(atn(1/1.5)) = 0.15·√13/2.
        {"1:2", 1004.5, 97.75 - 0.2515576, -kRamp},
        {"1:1.5", 1018.75, 96.5 - 0.2704163, std::atan(1 / 1.5)},
    };
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        expectWithin(texts[i].insertion.x, expected[i].x, kStationTolerance);
        expectWithin(texts[i].insertion.y, expected[i].y, kStationTolerance);
        expectWithin(texts[i].rotation, expected[i].rotation, kStationTolerance);
        EXPECT_EQ(texts[i].insertion.z, 0);
        EXPECT_EQ(texts[i].height, 0.075);
        EXPECT_EQ(texts[i].layer, "TEXT");
    }
}

// The progress points of a run of the texts, each with the number of texts before it.
std::vector<std::pair<double, size_t>> progressPoints(Export& e)
{
    CountingProgress progress(e.drawing);
    ExportContext c{e.session, e.drawing, progress, e.planAxisY, e.measures};
    inclinedDropExportAnnotations(c);
    return progress.points;
}

// 75 after "P.C.", 80 after "Y2=", 85 after the last text.
TEST(InclinedDropExportTexts, ProgressPoints)
{
    Export all;
    EXPECT_EQ(progressPoints(all), (std::vector<std::pair<double, size_t>>{{75, 9}, {80, 17}, {85, 21}}));
    // Without the optional texts before "Y2=" the point 80 comes two texts earlier.
    Export few([](DesignState& s) {
        s.control.Rise = 0;
        s.upstream.Froude = 1;
    });
    EXPECT_EQ(progressPoints(few), (std::vector<std::pair<double, size_t>>{{75, 9}, {80, 15}, {85, 19}}));
}

namespace {

struct TextCase {
    const char* name;
    std::function<void(DesignState&)> change;
    size_t count;
    std::vector<std::string> absent;
};

} // namespace

class InclinedDropExportTextConditions : public ::testing::TestWithParam<TextCase> {};

TEST_P(InclinedDropExportTextConditions, OptionalTexts)
{
    const TextCase& c = GetParam();
    Export e(c.change);
    const std::vector<std::string> texts = stringsOf(e.annotate());
    EXPECT_EQ(texts.size(), c.count);
    for (const std::string& absent : c.absent)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), absent), 0) << absent;
    // The eighteen that every export draws.
    for (const char* always : {"P.C.", "P.T.", "R= 1.5", "Y1=0.2", "Y2=1.2", "1:2", "Yn= 0.85; V= 1.25m/s"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), always), 1) << always;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InclinedDropExportTextConditions,
    ::testing::Values(
        TextCase{"AllOfThem", nullptr, 21, {}},
        TextCase{"NoRise", [](DesignState& s) { s.control.Rise = 0; }, 20, {"Sección de control"}},
        TextCase{"NegativeRise", [](DesignState& s) { s.control.Rise = -0.2f; }, 21, {}},
        TextCase{"SubcriticalApproach", [](DesignState& s) { s.upstream.Froude = 0.8f; }, 21, {}},
        TextCase{"CriticalApproach", [](DesignState& s) { s.upstream.Froude = 1; }, 20, {"Yc= 0.6"}},
        TextCase{"SupercriticalApproach", [](DesignState& s) { s.upstream.Froude = 2.5f; }, 20, {"Yc= 0.6"}},
        TextCase{"VerticalBasinEnd", [](DesignState& s) { s.profile.ExitRampSlope = 0; }, 20, {"1:1.5", "1:0"}},
        TextCase{"NoBasinDepth", [](DesignState& s) { s.basin.Depth = 0; }, 20, {"1:1.5"}},
        TextCase{"OnlyTheEighteen",
                 [](DesignState& s) {
                     s.control.Rise = 0;
                     s.upstream.Froude = 1.2f;
                     s.profile.ExitRampSlope = 0;
                 },
                 18,
                 {"Sección de control", "Yc= 0.6", "1:0"}}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// With a negative rise the name stands 0.15 + ht/2 under the raised control floor.
TEST(InclinedDropExportTexts, ControlSectionNameUnderANegativeRise)
{
    Export e([](DesignState& s) { s.control.Rise = -0.2f; });
    for (const CadText& t : e.annotate())
        if (t.text == "Sección de control") {
            expectWithin(t.insertion.x, 999.46, kRoundingTolerance);
            expectWithin(t.insertion.y, 100 + 0.2 - 0.15 - 0.0375, kStationTolerance);
            return;
        }
    ADD_FAILURE() << "no control-section name";
}

TEST(InclinedDropExportTexts, FlatEntryRampFailsAtTheCrestRadius)
{
    Export e([](DesignState& s) { s.profile.EntryRampSlope = 0; });
    ExportContext c = e.context();
    EXPECT_THROW(inclinedDropExportAnnotations(c), CalcError);
    // The texts of the upstream canal were the last ones placed.
    EXPECT_EQ(e.texts().back().text, "Canal aguas arriba; s=-0.002");
}

namespace {

struct ExpectedDimension {
    int number; // in the table
    CadPoint origin1, origin2, textPoint;
    CadDimensionStyle style;
    const char* text = nullptr; // as the drawing window writes that length
};

// The text gap of each style is a quarter of its text height.
const CadDimensionStyle kL{0.075, 0.075, 0.2, 0.075, 0.01875, std::nullopt};
const CadDimensionStyle kT{0.075, 0.075, 0.1, 0.075, 0.01875, std::nullopt};
const CadDimensionStyle kH{0.05, 0.05, 0.1, 0.05, 0.0125, std::nullopt};
const CadDimensionStyle kHOutside{0.05, 0.05, 0.1, 0.05, 0.0125, false};

void expectPoint(const CadPoint& actual, const CadPoint& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-8);
    EXPECT_NEAR(actual.y, expected.y, 1e-8);
    EXPECT_EQ(actual.z, 0);
}

void expectDimensions(const std::vector<CadDimension>& actual, const std::vector<ExpectedDimension>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        const ExpectedDimension& e = expected[i];
        SCOPED_TRACE("dimension " + std::to_string(e.number));
        expectPoint(actual[i].origin1, e.origin1);
        expectPoint(actual[i].origin2, e.origin2);
        expectPoint(actual[i].textPoint, e.textPoint);
        EXPECT_EQ(actual[i].style.textHeight, e.style.textHeight);
        EXPECT_EQ(actual[i].style.extensionLineExtend, e.style.extensionLineExtend);
        EXPECT_EQ(actual[i].style.extensionLineOffset, e.style.extensionLineOffset);
        EXPECT_EQ(actual[i].style.arrowheadSize, e.style.arrowheadSize);
        EXPECT_EQ(actual[i].style.textGap, e.style.textGap);
        EXPECT_EQ(actual[i].style.textInside, e.style.textInside);
        if (e.text) {
            EXPECT_EQ(dimensionGeometry(actual[i]).text, e.text);
        }
    }
}

// The style of each added dimension: L, T, H, and h for H with the text kept outside.
std::string styleLetters(const std::vector<CadDimension>& dimensions)
{
    std::string letters;
    for (const CadDimension& d : dimensions) {
        if (d.style.textInside)
            letters += 'h';
        else if (d.style.textHeight == 0.05)
            letters += 'H';
        else
            letters += d.style.extensionLineOffset == 0.2 ? 'L' : 'T';
    }
    return letters;
}

} // namespace

// Plan axis 120, plan lengths on 120 + 3; section lengths on the floor at 96; the rise at
// the sill toe xs = −(0.002·1.5 + 0.5 + 1.5/2)/(1/2 + 0.002) = −1.253/0.502 = −2.496015936.
TEST(InclinedDropExportDimensions, AllEighteenInTableOrder)
{
    Export e;
    const double xs = 1000 - 2.496015936;
    const double toeBed = 99.5 + 0.002 * 2.496015936;
    // The texts as the drawing window writes these lengths: the chains' and the rise
    // rounded to three decimals without trailing zeros, the outlet transition by
    // "0.000", the basin depth and the widths by "0.00".
    expectDimensions(e.dimensions(),
                     {
                         {1, {996.5, 96}, {998.5, 96}, {1, 95.5}, kL, "2"},
                         {2, {996.5, 123}, {998.5, 123}, {1, 123.5}, kL, "2"},
                         {3, {996.5, 122.75}, {996.5, 117.25}, {996.3, 120}, kT, "5.50"},
                         {4, {998.5, 96}, {1000, 96}, {0.75, 95.5}, kL, "1.5"},
                         {5, {998.5, 123}, {1000, 123}, {0.75, 123.5}, kL, "1.5"},
                         {6, {1000, 96}, {1008, 96}, {4, 95.5}, kL, "8"},
                         {7, {1000, 123}, {1008, 123}, {4, 123.5}, kL, "8"},
                         {8, {1008, 96}, {1018, 96}, {5, 95.5}, kL, "10"},
                         {9, {1008, 123}, {1018, 123}, {5, 123.5}, kL, "10"},
                         {10, {1018, 96}, {1019.5, 96}, {0.75, 95.5}, kL, "1.5"},
                         {11, {1018, 123}, {1019.5, 123}, {0.75, 123.5}, kL, "1.5"},
                         {12, {1019.5, 96}, {1022.5, 96}, {1.5, 95.5}, kL, "3.000"},
                         {13, {1019.5, 123}, {1022.5, 123}, {1.5, 123.5}, kL, "3.000"},
                         {14, {1018, 96}, {1018, 97}, {1017.8, 0.5}, kHOutside, "1.00"},
                         {15, {xs, toeBed}, {xs, toeBed + 0.5}, {xs - 0.2, 99.75}, kH, "0.5"},
                         // wc = (2·0.5·1.25 + 2.5)/2 = 1.875.
                         {16, {998.5, 121.875}, {998.5, 118.125}, {998.7, 120}, kT, "3.75"},
                         {17, {1013, 121.75}, {1013, 118.25}, {1012.8, 120}, kT, "3.50"},
                         {18, {1022.5, 122.25}, {1022.5, 117.75}, {1022.7, 120}, kT, "4.50"},
                     });
}

// No inlet transition, control-section length, exit ramp, basin depth, outlet transition
// or rise: the exit-ramp top and the outlet end fall on the basin end (1018). A sill
// slope of 0 fails nothing, as no rise is dimensioned.
TEST(InclinedDropExportDimensions, TheSevenUnconditionalAlone)
{
    Export e([](DesignState& s) {
        s.transitions.InletLength = 0;
        s.control.Length = 0;
        s.profile.ExitRampSlope = 0;
        s.basin.Depth = 0;
        s.transitions.OutletLength = 0;
        s.control.Rise = 0;
        s.profile.SillFaceSlope = 0;
    });
    expectDimensions(e.dimensions(), {
                                         {6, {1000, 96}, {1008, 96}, {4, 95.5}, kL},
                                         {7, {1000, 123}, {1008, 123}, {4, 123.5}, kL},
                                         {8, {1008, 96}, {1018, 96}, {5, 95.5}, kL},
                                         {9, {1008, 123}, {1018, 123}, {5, 123.5}, kL},
                                         {16, {1000, 121.875}, {1000, 118.125}, {1000.2, 120}, kT},
                                         {17, {1013, 121.75}, {1013, 118.25}, {1012.8, 120}, kT},
                                         {18, {1018, 122.25}, {1018, 117.75}, {1018.2, 120}, kT},
                                     });
}

namespace {

struct DimensionCase {
    const char* name;
    std::function<void(DesignState&)> change;
    const char* styles; // of the dimensions added, in order
};

} // namespace

class InclinedDropExportDimensionConditions : public ::testing::TestWithParam<DimensionCase> {};

TEST_P(InclinedDropExportDimensionConditions, OptionalDimensions)
{
    const DimensionCase& c = GetParam();
    Export e(c.change);
    EXPECT_EQ(styleLetters(e.dimensions()), c.styles);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InclinedDropExportDimensionConditions,
    ::testing::Values(
        DimensionCase{"AllOfThem", nullptr, "LLTLLLLLLLLLLhHTTT"},
        DimensionCase{"NoInletTransition", [](DesignState& s) { s.transitions.InletLength = 0; }, "LLLLLLLLLLhHTTT"},
        DimensionCase{"NoControlSection", [](DesignState& s) { s.control.Length = 0; }, "LLTLLLLLLLLhHTTT"},
        DimensionCase{"VerticalBasinEnd", [](DesignState& s) { s.profile.ExitRampSlope = 0; }, "LLTLLLLLLLLhHTTT"},
        DimensionCase{"NoBasinDepth", [](DesignState& s) { s.basin.Depth = 0; }, "LLTLLLLLLLLHTTT"},
        DimensionCase{"NoOutletTransition", [](DesignState& s) { s.transitions.OutletLength = 0; },
                      "LLTLLLLLLLLhHTTT"},
        DimensionCase{"NoRise", [](DesignState& s) { s.control.Rise = 0; }, "LLTLLLLLLLLLLhTTT"},
        DimensionCase{"NegativeRise", [](DesignState& s) { s.control.Rise = -0.2f; }, "LLTLLLLLLLLLLhHTTT"}),
    [](const ::testing::TestParamInfo<DimensionCase>& info) { return std::string(info.param.name); });

// The rise dimension divides by the sill slope: the export ends.
TEST(InclinedDropExportDimensions, UprightSillFaceFailsAtTheRise)
{
    Export e([](DesignState& s) { s.profile.SillFaceSlope = 0; });
    ExportContext c = e.context();
    EXPECT_THROW(inclinedDropExportDimensions(c), CalcError);
}

namespace {

struct CalculatedCase {
    const char* name;
    InclinedDropBoxes boxes;
    bool supercriticalMode;
    size_t texts;
    size_t dimensions;
};

} // namespace

class InclinedDropExportOfCalculatedDesigns : public ::testing::TestWithParam<CalculatedCase> {};

// The example drops, calculated and a basin row (USBR I) clicked. The slow canal rises
// its control section (0.332) ahead of a critical depth, with a basin 0.4 m deep behind
// a 1:1.5 exit ramp and both transitions: every text and dimension. The steep canal in
// the supercritical mode has no rise and no critical depth.
TEST_P(InclinedDropExportOfCalculatedDesigns, TextsAndDimensions)
{
    const CalculatedCase& c = GetParam();
    Export e;
    e.session = torlena::testing::calculatedInclinedDrop(c.boxes, c.supercriticalMode, 2);
    e.planAxisY = kInclinedDropDrawing.exportPlanAxisY(e.state());

    EXPECT_EQ(e.annotate().size(), c.texts);
    EXPECT_EQ(e.dimensions().size(), c.dimensions);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, InclinedDropExportOfCalculatedDesigns,
    ::testing::Values(CalculatedCase{"SubcriticalApproach", torlena::testing::subcriticalInclinedDrop(), false, 21, 18},
                      CalculatedCase{"SupercriticalMode", torlena::testing::supercriticalInclinedDrop(), true, 19, 17}),
    [](const ::testing::TestParamInfo<CalculatedCase>& info) { return std::string(info.param.name); });

// Through the export command, without grid lines: the texts' points come between the
// grid's 30 and the builders' 90, and the dimensions are the dimensions step's.
TEST(InclinedDropExportTexts, InTheWholeExport)
{
    Session session = torlena::testing::calculatedInclinedDrop(torlena::testing::subcriticalInclinedDrop(), false, 2);
    torlena::testing::RecordingProgress progress;
    ExportOptions options;
    options.elevationInterval = "-1";
    options.stationInterval = "-5";
    const StructureExport e = inclinedDropExport();
    const CadDrawing d = buildExportDrawing(e, session, options, e.planAxisY(session.state), progress);
    EXPECT_EQ(progress.values, (std::vector<double>{30, 75, 80, 85, 90, 95, 100}));
    EXPECT_EQ(entitiesOf<CadText>(d).size(), 21u);
    EXPECT_EQ(entitiesOf<CadDimension>(d).size(), 18u);
}
