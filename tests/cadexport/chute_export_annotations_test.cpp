// The chute export's annotations on the worked example of the break points from station
// 1000 (reach starts 1000 and 1012, P.C. 1020, P.T. 1024, basin 1028 to 1038, exit ramp
// to 1039.5), with text measures of fixed numbers (90 twips a character, 195 a line).
#include "cadexport/chute_export_annotations.h"

#include "app/checked.h"
#include "basins/basin_grid.h"
#include "cadexport/chute_export_dimensions.h"
#include "cadexport/export_driver.h"
#include "design/chute/chute_calculation.h"
#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/example_designs.h"
#include "tests/support/expect_close.h"
#include "tests/support/export_bench.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::CaseName;
using torlena::testing::CountingProgress;
using torlena::testing::entitiesOf;
using torlena::testing::ExportBench;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;
using torlena::testing::kStationTolerance;

namespace {

constexpr double ht = 0.075;
// Rotation expected on the station and elevation texts; it is compared within kRoundingTolerance
// rather than exactly.
constexpr double up = 1.57075;

// Fixture for the break-point example: each test builds one, may change its state, then calls run,
// so the drawing holds annotation entities only.
struct ChuteBench : ExportBench {
    explicit ChuteBench(int reaches = 2)
    {
        DesignState& s = state();
        s = torlena::testing::breakPointExample(reaches);
        // Every station text then reads from 1+000.00, and the reach starts land on 1000 and 1012.
        s.profile.StartStation = 1000;
        // The end station text is placed on the floor plus this depth: 95 + 1 + 0.2 = 96.2 for
        // t[12].
        s.basin.Depth = 1;
        // A Froude number below 1 brings the "Yc= 0.8" text; the variant cases show 1.2 swapping
        // it for a normal depth text and exactly 1 dropping it.
        s.upstream.Froude = 0.8f;
    }
    // Keeps only the strings, in drawing order, so tests can compare sequences and search for
    // texts.
    std::vector<std::string> textStrings() const
    {
        std::vector<std::string> out;
        for (const CadText& t : texts())
            out.push_back(t.text);
        return out;
    }
    // Runs the annotations alone, with no grid or dimensions step, so every text and line in the
    // drawing comes from them.
    void run() { chuteExportAnnotations(context()); }
};

// Positions are compared within kStationTolerance, but the height must equal ht exactly; rotation
// defaults to 0 for horizontal texts.
void expectText(const CadText& t, const std::string& text, double x, double y, double rotation = 0)
{
    EXPECT_EQ(t.text, text);
    expectWithin(t.insertion.x, x, kStationTolerance) << text;
    expectWithin(t.insertion.y, y, kStationTolerance) << text;
    EXPECT_DOUBLE_EQ(t.height, ht) << text;
    expectWithin(t.rotation, rotation, kRoundingTolerance) << text;
    EXPECT_EQ(t.layer, "TEXT") << text;
}

TEST(ChuteExportAnnotations, TwoReachesTextByText)
{
    ChuteBench bench;
    bench.run();
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 29u);
    // The elevations are stored as float, so expectations widen the same float to double to land
    // on the value the export computes.
    const double r28 = double(98.8f) + 0.2;
    const double s1 = std::atan(double(0.1f));
    const double normal = 0.1 * std::sqrt(1 + double(0.1f) * double(0.1f)); // 0.1/Cos(Atn(0.1))
    expectText(t[0], "Est:1+000.00", 1000, 100.2, up);
    expectText(t[1], "E:100.000", 1000.1125, 100.2, up);
    expectText(t[2], "Est:1+012.00", 1012, r28, up);
    expectText(t[3], "E:98.800", 1012.1125, r28, up);
    // Midpoint of the first reach, 1000 to 1012: its bed there is 98.8 + 6·0.1 = 99.4, and the
    // text sits one normal offset and one text height below it, turned to the slope.
    expectText(t[4], "s=-0.1", 1006, double(98.8f) + 0.6 - normal - ht, -s1);
    // "s=-0.1": 540 twips, 0.36 m, and 1 m more before P.C.
    expectText(t[5], "s=-0.1", 1018.64, 98 + 1.36 * double(0.1f) - normal - ht, -s1);
    expectText(t[6], "Est:1+020.00", 1020, 98.2, up);
    expectText(t[7], "E:98.000", 1020.1125, 98.2, up);
    expectText(t[8], "Est:1+024.00", 1024, 97.2, up);
    expectText(t[9], "E:97.000", 1024.1125, 97.2, up);
    expectText(t[10], "Est:1+028.00", 1028, 95.2, up);
    expectText(t[11], "E:95.000", 1028.1125, 95.2, up);
    expectText(t[12], "Est:1+039.50", 1039.5, 96.2, up); // on the basin floor plus the basin depth
    expectText(t[13], "E:96.000", 1039.6125, 96.2, up);
    // P.C. and P.T. are horizontal, on their bed elevations 98 and 97.
    expectText(t[14], "P.C.", 1020, 98);
    expectText(t[15], "P.T.", 1024, 97);
    const double su = std::atan(double(0.001f));
    // The upstream texts stand 5.5 m before 1000, where the bed is 5.5·0.001 higher than 100.
    const double yu = 100 + 5.5 * double(0.001f);
    expectText(t[16], "Q= 3m³/s; Yn= 0.9; V= 0.8m/s", 994.5, yu + double(0.9f) / 2 - ht / 2, -su);
    expectText(t[17], "Canal aguas arriba; s=-0.001", 994.5, yu - 0.175, -su);
    // 18 characters, 1620 twips, 1.08 m at 1500 twips a metre: centred on station 1000, so it
    // starts 0.54 m upstream.
    expectText(t[18], "Sección de control", 999.46, 99.8125);
    // "Yc= 0.8": 630 twips, 0.21 m; the rise 0.2 twice upstream.
    expectText(t[19], "Yc= 0.8", 1000 - 2 * double(0.2f) - 0.21, 100 + double(0.2f) + double(0.8f) / 2 - ht / 2);
    // 16 characters, 1440 twips, 0.96 m before P.C.
    expectText(t[20], "V= 8m/s; Yo= 0.3", 1019.04, 98 + 0.96 * double(0.1f) + double(0.3f) / 2 - ht / 2, -s1);
    // 26 characters: 2340 twips, 1.872 m; the line 195 twips, 0.039 m.
    const double A = 1020 + 4 / 2.75;
    expectText(t[21], "Y= -0.1000 X  -0.037500 X²", A - 1.872, 96.461);
    expectText(t[22], "Y1=0.2", 1028, 95 + double(0.2f) / 2 - ht / 2);
    expectText(t[23], "Y2=2", 1032.88, 95.9625); // 360 twips, 0.12 m before mid-basin
    const double sd = std::atan(double(0.002f));
    // 1041 is 1.5 m past the outlet start at 1039.5, so the bed has fallen 1.5·0.002 from 96; the
    // canal name below stands 4 m past.
    expectText(t[24], "Yn= 0.9; V= 0.8m/s", 1041, 96 - 1.5 * double(0.002f) + double(0.9f) / 2 - ht / 2, -sd);
    expectText(t[25], "Canal aguas abajo; s=-0.002", 1043.5, 96 - 4 * double(0.002f) - 0.175, -sd);
    // The entry ramp label sits midway along 1024 to 1028 and turns down at atan(1/2); the exit
    // ramp label sits midway along 1038 to 1039.5, where the bed rises from 95 to 96, and turns
    // upward.
    expectText(t[26], "1:2", 1026, 96 - 0.225 * std::sqrt(1.25), -std::atan(0.5));
    expectText(t[27], "1:1.5", 1038.75, 95.5 - 0.075 * std::sqrt(13.0), std::atan(2.0 / 3.0));
    // "h=0.2": 450 twips, 0.3 m; four rises upstream.
    expectText(t[28], "h=0.2", 1000 - 4 * double(0.2f) - 0.3, 100 + double(0.2f) / 2 - ht / 2);
}

TEST(ChuteExportAnnotations, UnderlineAndLeaderOfTheEquationOnGrid)
{
    ChuteBench bench;
    bench.run();
    // Only the equation's underline and leader are lines, both on GRID.
    const auto lines = entitiesOf<CadLine>(bench.drawing);
    ASSERT_EQ(lines.size(), 2u);
    const double A = 1020 + 4 / 2.75;
    // Underline: the equation's 2340 twips over 1500, one text height under the middle level.
    expectWithin(lines[0].start.x, A - 1.56, kRoundingTolerance);
    expectWithin(lines[0].start.y, 96.425, kRoundingTolerance);
    expectWithin(lines[0].end.x, A, kRoundingTolerance);
    expectWithin(lines[0].end.y, 96.425, kRoundingTolerance);
    // Leader to the jet at half the trajectory: 98 − 0.1·2 − 0.0375·4.
    expectWithin(lines[1].start.x, A, kRoundingTolerance);
    expectWithin(lines[1].start.y, 96.425, kRoundingTolerance);
    expectWithin(lines[1].end.x, 1022, kRoundingTolerance);
    // This end comes from float coefficients, so it is held to the looser station tolerance.
    expectWithin(lines[1].end.y, 97.65, kStationTolerance);
    for (const CadLine& l : lines)
        EXPECT_EQ(l.layer, "GRID");
}

// After the opening texts, exactly 23 more follow whatever the reach count, the first being P.C.'s
// station: 3 + 23 = 26, 6 + 23 = 29, 9 + 23 = 32.
struct ReachCase {
    const char* name;
    int reaches;
    std::vector<std::string> opening; // the texts up to the call-out at P.C.
};

class ChuteExportReaches : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ChuteExportReaches, CallOutsAndSlopesOfTheCalculatedReaches)
{
    const ReachCase& c = GetParam();
    ChuteBench bench(c.reaches);
    bench.run();
    const auto texts = bench.textStrings();
    ASSERT_EQ(texts.size(), c.opening.size() + 23);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + long(c.opening.size())), c.opening);
    EXPECT_EQ(texts[c.opening.size()], "Est:1+020.00");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChuteExportReaches,
    ::testing::Values(ReachCase{"one", 1, {"Est:1+000.00", "E:100.000", "s=-0.1"}},
                      ReachCase{"two",
                                2,
                                {"Est:1+000.00", "E:100.000", "Est:1+012.00", "E:98.800", "s=-0.1", "s=-0.1"}},
                      ReachCase{"three",
                                3,
                                {"Est:1+000.00", "E:100.000", "Est:1+008.00", "E:99.200", "Est:1+014.00", "E:98.600",
                                 "s=-0.1", "s=-0.1", "s=-0.1"}}),
    CaseName{});

TEST(ChuteExportAnnotations, ThreeReachesBringTheMost)
{
    ChuteBench bench(3);
    bench.run();
    const auto t = bench.texts();
    // Nine opening texts for three reaches plus the 23 that follow.
    ASSERT_EQ(t.size(), 32u);
    // The second reach's slope at its middle, 1011, over the bed 98.6 + 0.3.
    const double normal = 0.1 * std::sqrt(1 + double(0.1f) * double(0.1f));
    expectText(t[7], "s=-0.1", 1011, double(98.6f) + 0.3 - normal - ht, -std::atan(double(0.1f)));
}

TEST(ChuteExportAnnotations, ProgressAfterTheChuteStartTheReachesTheBasinStationAndTheEquation)
{
    ChuteBench bench;
    CountingProgress progress(bench.drawing);
    // Plan axis 0 and the bench's fixed text measures; each expected pair is a progress value with
    // the entity count the drawing held when it was reported.
    ExportContext context{bench.session, bench.drawing, progress, 0, bench.measures};
    chuteExportAnnotations(context);
    const std::vector<std::pair<double, size_t>> expected = {{75, 2}, {80, 5}, {85, 11}, {90, 22}};
    EXPECT_EQ(progress.points, expected);
}

struct VariantCase {
    const char* name;
    void (*change)(DesignState&);
    size_t count;
    const char* present; // a text that must be there, or nullptr
    const char* absent;  // a text that must not be there, or nullptr
};

class ChuteExportVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(ChuteExportVariants, TextsLeftOutOrChanged)
{
    const VariantCase& c = GetParam();
    ChuteBench bench;
    // The change is applied before run, so the annotations read the altered state.
    c.change(bench.state());
    bench.run();
    const auto texts = bench.textStrings();
    EXPECT_EQ(texts.size(), c.count);
    if (c.present) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.present), texts.end()) << c.present;
    }
    if (c.absent) {
        EXPECT_EQ(std::find(texts.begin(), texts.end(), c.absent), texts.end()) << c.absent;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChuteExportVariants,
    ::testing::Values(
        VariantCase{"supercritical approach", [](DesignState& s) { s.upstream.Froude = 1.2f; }, 29, "Yn= 0.8",
                    "Yc= 0.8"},
        VariantCase{"critical approach", [](DesignState& s) { s.upstream.Froude = 1; }, 28, nullptr, "Yc= 0.8"},
        VariantCase{"vertical basin end", [](DesignState& s) { s.profile.ExitRampSlope = 0; }, 28, "1:2", "1:1.5"},
        VariantCase{"no rise", [](DesignState& s) { s.control.Rise = 0; }, 28, nullptr, "h=0.2"},
        VariantCase{"negative rise", [](DesignState& s) { s.control.Rise = -0.1f; }, 28, nullptr, "h=-0.1"},
        VariantCase{"discharge 2.5", [](DesignState& s) { s.Discharge = 2.5f; }, 29,
                    "Q= 2.5m³/s; Yn= 0.9; V= 0.8m/s", nullptr},
        VariantCase{"coefficients with their own signs",
                    [](DesignState& s) {
                        // Both coefficients are printed with their own signs, B to four decimals
                        // and A to six.
                        s.profile.TrajectoryCoefB = -0.05f;
                        s.profile.TrajectoryCoefA = -0.0123f;
                    },
                    29, "Y= -0.0500 X  -0.012300 X²", nullptr},
        VariantCase{"positive coefficient", [](DesignState& s) { s.profile.TrajectoryCoefB = 0.05f; }, 29,
                    "Y= 0.0500 X  -0.037500 X²", nullptr},
        VariantCase{"station 1234.5", [](DesignState& s) { s.profile.StartStation = 1234.5f; }, 29, "Est:1+234.50",
                    nullptr}),
    CaseName{});

TEST(ChuteExportAnnotations, AZeroEntryRampSlopeFailsAtItsText)
{
    ChuteBench bench;
    bench.state().profile.EntryRampSlope = 0;
    // The throw comes at the entry ramp label; the 26 texts placed before it stay in the drawing.
    EXPECT_THROW(bench.run(), CalcError);
    // Everything up to the downstream canal's texts was placed.
    const auto texts = bench.textStrings();
    ASSERT_EQ(texts.size(), 26u);
    EXPECT_EQ(texts.back(), "Canal aguas abajo; s=-0.002");
}

} // namespace

namespace {

// The chute's export runs its annotations after the grid and its dimensions in the dimensions step;
// the list builders are left out here.
TEST(ChuteExportWiring, AnnotationsThenProgressThenDimensions)
{
    Session session;
    session.state = torlena::testing::breakPointExample(2);
    session.state.profile.StartStation = 1000;
    session.state.basin.Depth = 1;
    session.state.upstream.Froude = 0.8f;
    session.state.basin.Type.grid = GridBasin::Rectangular;
    StructureExport e = chuteExport();
    // Every builder except the dimensions step is disabled, so the drawing holds the grid, the
    // annotations and the dimensions.
    for (BuilderStep& step : e.steps)
        if (std::string(step.name) != "dimensions")
            step.build = nullptr;
    ExportOptions o;
    o.elevationInterval = "-1";
    o.stationInterval = "-1";
    torlena::testing::RecordingProgress progress;
    const CadDrawing d = buildExportDrawing(e, session, o, 110, progress);
    // 30 from the driver, 75 to 90 from the annotations, then the dimensions step and the end.
    EXPECT_EQ(progress.values, (std::vector<double>{30, 75, 80, 85, 90, 95, 97, 100}));
    const auto texts = entitiesOf<CadText>(d);
    ASSERT_EQ(texts.size(), 29u);
    // Measured in the export window's font: "Sección de control" is 89 pixels, 1335 twips.
    EXPECT_EQ(texts[18].text, "Sección de control");
    // 1335 twips are 0.89 m at 1500 twips a metre; centring on station 1000 puts the start 0.445 m
    // upstream.
    expectWithin(texts[18].insertion.x, 1000 - 0.445, kRoundingTolerance);
    // Four lines: the grid's two edges plus the equation's underline and leader.
    EXPECT_EQ(entitiesOf<CadLine>(d).size(), 2u + 2); // the grid's two edges, underline and leader
    EXPECT_EQ(entitiesOf<CadDimension>(d).size(), 17u);
}

} // namespace

namespace {

// The one-reach example chute as its calculation leaves it, the rectangular basin chosen:
// subcritical approach (Froude 0.544), no control rise, every optional length present.
TEST(ChuteExportWiring, CalculatedOneReachChute)
{
    ChuteBench bench;
    DesignState& s = bench.state();
    // The state is reset so the chute calculation alone fills it before the export reads it.
    s = DesignState{};
    torlena::testing::FakeMessages messages;
    ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    ChuteOutcome outcome = calculateChute(torlena::testing::oneReachChute(), bench.session.basinDesignParameters, s, messages, shown);
    ASSERT_TRUE(outcome.completed());
    // Picking row 1 in the basin grid selects the rectangular basin, which the next line checks.
    basinGridClick(*outcome.grid, s.basin, s.jump, bench.session.basinDesignParameters, 1, Structure::Chute);
    ASSERT_EQ(s.basin.Type.grid, GridBasin::Rectangular);

    bench.run();
    const auto texts = bench.textStrings();
    // One reach gives 3 opening texts plus 23, but with no control rise the h text is left out:
    // 25.
    ASSERT_EQ(texts.size(), 25u);
    EXPECT_EQ(texts[0], "Est:1+000.00");
    EXPECT_EQ(texts[1], "E:120.000");
    EXPECT_EQ(texts[2], "s=-0.08");
    EXPECT_EQ(texts[3], "Est:1+100.00");
    EXPECT_EQ(texts[4], "E:112.000");
    EXPECT_EQ(texts[13], "Q= 3m³/s; Yn= 0.84; V= 1.293m/s");
    EXPECT_EQ(texts[15], "Sección de control");
    EXPECT_EQ(texts[16], "Yc= 0.86");
    EXPECT_EQ(texts[18], "Y= -0.0800 X  -0.041492 X²");
    EXPECT_EQ(texts[23], "1:2");
    EXPECT_EQ(texts[24], "1:1.5");
    EXPECT_EQ(entitiesOf<CadLine>(bench.drawing).size(), 2u);

    // Dimensions run after the annotations on the same drawing; every optional length is present,
    // so all 17 are added.
    chuteExportDimensions(bench.context());
    EXPECT_EQ(entitiesOf<CadDimension>(bench.drawing).size(), 17u);
}

} // namespace
