// The texts the three exports write alike, on small designs with text measures of
// fixed numbers (90 twips a character), expected values worked out by hand.
#include "cadexport/export_annotations.h"

#include "app/checked.h"
#include "drawing/drops/drop_canal_texts.h"
#include "tests/support/case_names.h"
#include "tests/support/expect_close.h"
#include "tests/support/export_bench.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace torlena;
using torlena::testing::CaseName;
using torlena::testing::ExportBench;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

namespace {

constexpr double ht = 0.075;

void expectText(const CadText& t, const std::string& text, double x, double y, double rotation)
{
    EXPECT_EQ(t.text, text);
    expectWithin(t.insertion.x, x, kRoundingTolerance) << text;
    expectWithin(t.insertion.y, y, kRoundingTolerance) << text;
    EXPECT_EQ(t.insertion.z, 0) << text;
    EXPECT_DOUBLE_EQ(t.height, ht) << text;
    EXPECT_NEAR(t.rotation, rotation, 1e-12) << text;
    EXPECT_EQ(t.layer, "TEXT") << text;
}

struct NumberCase {
    const char* name;
    float value;
    const char* rounded; // R
    const char* general; // G
    const char* window;  // rounded as the drawing windows write it
};

class ExportNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ExportNumbers, RoundedAndUnroundedGeneralForm)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(rounded3Text(c.value, kExportPrecision), c.rounded);
    EXPECT_EQ(floatText(c.value), c.general);
    EXPECT_EQ(rounded3Text(c.value, TextPrecision::Double), c.window);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportNumbers,
    ::testing::Values(NumberCase{"discharge 2.5", 2.5f, "2.5", "2.5", "2.5"},
                      NumberCase{"whole", 2.0f, "2", "2", "2"},
                      NumberCase{"four decimals", 0.12345f, "0.123", "0.12345", "0.123"},
                      // The single 0.0025 lies just under 0.0025: no half to round.
                      NumberCase{"slope just under a half", 0.0025f, "0.002", "0.0025", "0.002"},
                      // 62.5 and 187.5 thousandths are exact halves in binary: to the even digit.
                      NumberCase{"half down to even", 0.0625f, "0.062", "0.0625", "0.062"},
                      NumberCase{"half up to even", 0.1875f, "0.188", "0.1875", "0.188"},
                      // 12345.677734375 rounds to 12345.678, seven digits of which remain in
                      // the file; the window writes all eight.
                      NumberCase{"seven digits", 12345.678f, "12345.68", "12345.68", "12345.678"},
                      NumberCase{"negative", -1.23456f, "-1.235", "-1.23456", "-1.235"},
                      NumberCase{"rounds to zero", -0.0004f, "0", "-0.0004", "0"}),
    CaseName{});

TEST(ExportNumbers, StationsAndElevationsByTheirMasks)
{
    EXPECT_EQ(stationCallOutText(1234.5f), "Est:1+234.50");
    EXPECT_EQ(stationCallOutText(50), "Est:0+050.00");
    EXPECT_EQ(elevationCallOutText(100), "E:100.000");
    EXPECT_EQ(elevationCallOutText(98.7654f), "E:98.765");
}

TEST(ExportCallOut, StationAndElevationUprightSideBySide)
{
    ExportBench bench;
    placeCallOut(bench.context(), {stationCallOutText(1234.5f), elevationCallOutText(100), {1234.5, 96.5}});
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 2u);
    expectText(t[0], "Est:1+234.50", 1234.5, 96.7, 1.57075);
    expectText(t[1], "E:100.000", 1234.6125, 96.7, 1.57075);
}

// Q 2.5, Yn 0.8, V 1.25 on a bed falling 0.0025; the slope text has 29 characters,
// 2610 twips, 0.87 m at 3000 twips a metre.
class UpstreamCanal : public ::testing::Test {
protected:
    UpstreamCanal()
    {
        DesignState& s = bench.state();
        s.Discharge = 2.5f;
        s.upstream.NormalDepth = 0.8f;
        s.upstream.Velocity = 1.25f;
        s.upstream.BedSlope = 0.0025f;
    }
    ExportBench bench;
};

// The chute's: both texts at the station x = 10 whose bed lies at 100, the slope 0.1 m under it.
TEST_F(UpstreamCanal, SlopeTextUnderTheFlowText)
{
    const DesignState& s = bench.state();
    const double Su = s.upstream.BedSlope;
    placeCanalTexts(bench.context(),
                    {upstreamFlowText(s.Discharge, s.upstream, kExportPrecision), {10, 100 + double(0.8f) / 2}, Su},
                    {upstreamCanalSlopeText(s.upstream.BedSlope), {10, 99.9}, Su});
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 2u);
    const double along = -std::atan(double(0.0025f));
    expectText(t[0], "Q= 2.5m³/s; Yn= 0.8; V= 1.25m/s", 10, 100 + double(0.8f) / 2 - ht / 2, along);
    expectText(t[1], "Canal aguas arriba; s=-0.0025", 10, 99.825, along);
}

// A drop's: the canal's inlet transition starts 2.5 m before the crest at station 15, so
// the middle of the 5 m drawn before it lies at station 10, where the bed rising at 0.0025
// from the crest at 99.9875 lies at 100.
TEST_F(UpstreamCanal, SlopeTextItsWidthBeforeAndFlowTextByTheGivenDepth)
{
    const DesignState& s = bench.state();
    const drops::DropUpstreamCanal canal{-2.5, 1, 1.5, 100 - 5 * double(0.0025f), 0};
    const LabelOutput out = LabelOutput::Export;
    const TextMeasures& m = bench.measures;
    placeCanalTexts(bench.context(), drops::dropUpstreamFlowLabel(s.Discharge, s.upstream, canal, 1.2, 15, out, m),
                    drops::dropUpstreamSlopeLabel(s.upstream, canal, 15, out, m));
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 2u);
    expectWithin(t[0].insertion.y, 100.5625, kRoundingTolerance);
    expectWithin(t[1].insertion.x, 9.13, kRoundingTolerance);
    expectWithin(t[1].insertion.y, 99.825, kRoundingTolerance);
}

TEST(ExportCanalTexts, DownstreamFromTheTopOfTheExitRamp)
{
    ExportBench bench;
    DesignState& s = bench.state();
    s.transitions.OutletLength = 4;
    s.profile.OutletElevation = 95;
    s.downstream.BedSlope = 0.001f;
    s.downstream.NormalDepth = 0.9f;
    s.downstream.Velocity = 0.75f;
    const DownstreamCanalLabels labels =
        downstreamCanalLabels(s.downstream, 95, 4, 50, LabelOutput::Export, WindowStyle::Drop, 0.1);
    placeCanalTexts(bench.context(), labels.flow, labels.slope);
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 2u);
    const double Sd = 0.001f;
    const double along = -std::atan(Sd);
    expectText(t[0], "Yn= 0.9; V= 0.75m/s", 52, 95 - 2 * Sd + double(0.9f) / 2 - ht / 2, along);
    expectText(t[1], "Canal aguas abajo; s=-0.001", 55, 95 - 5 * Sd - 0.175, along);
}

TEST(ExportJumpTexts, ConjugateDepthsAtTheJumpStartAndItsMiddle)
{
    ExportBench bench;
    DesignState& s = bench.state();
    s.basin.FloorElevation = 90;
    s.basin.Length = 6;
    s.jump.Depth1 = 0.25f;
    s.jump.Depth2 = 1.5f;
    placeJumpDepthTexts(bench.context(), jumpDepthLabels(s.basin, s.jump, 20, LabelOutput::Export, WindowStyle::Chute));
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 2u);
    expectText(t[0], "Y1=0.25", 20, 90.0875, 0);
    // "Y2=1.5": 6 characters, 540 twips, 0.18 m.
    expectText(t[1], "Y2=1.5", 22.82, 90.7125, 0);
}

TEST(ExportControlTexts, SectionNameEndsItsWidthPastTheStation)
{
    ExportBench bench;
    placeControlSectionName(bench.context(), 1000, 98);
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 1u);
    // 18 characters, 1620 twips, 0.54 m.
    expectText(t[0], "Sección de control", 999.46, 97.8125, 0);
}

struct FroudeCase {
    const char* name;
    float froude;
    bool drawn;
};

class ExportCriticalDepth : public ::testing::TestWithParam<FroudeCase> {};

TEST_P(ExportCriticalDepth, OnlyForASubcriticalApproach)
{
    ExportBench bench;
    DesignState& s = bench.state();
    s.upstream.Froude = GetParam().froude;
    s.profile.StartStation = 1000;
    s.control.Length = 3;
    s.profile.DropStartElevation = 98;
    s.control.DropStartDepth = 0.5f;
    s.upstream.BedSlope = 0.002f;
    placeCriticalDepthText(bench.context(),
                           drops::dropCriticalDepthLabel(s.upstream, s.control, 98, 1000, LabelOutput::Export));
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), GetParam().drawn ? 1u : 0u);
    if (GetParam().drawn)
        expectText(t[0], "Yc= 0.5", 998.5, 98.2125, -std::atan(double(0.002f)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportCriticalDepth,
                         ::testing::Values(FroudeCase{"subcritical 0.8", 0.8f, true},
                                           FroudeCase{"exactly 1", 1.0f, false},
                                           FroudeCase{"supercritical 1.2", 1.2f, false}),
                         CaseName{});

// A ramp of slope 1.5 over a height of 2: its middle lies 1.5 m along and 1 m up; both
// offsets come to 0.075·√13 = 0.2704 m, the entry's (0.15 + ht)/Cos, the exit's 0.15/Sin.
class ExportRampTexts : public ::testing::Test {
protected:
    ExportRampTexts()
    {
        DesignState& s = bench.state();
        s.basin.FloorElevation = 92;
        s.profile.RampTopElevation = 94;
        s.profile.OutletElevation = 94;
        s.profile.EntryRampSlope = 1.5f;
        s.profile.ExitRampSlope = 1.5f;
    }
    // The entry ramp from its top at 30 down to the floor at 33, the exit ramp from 40 up to 43.
    SlopeLabel entryRamp()
    {
        const DesignState& s = bench.state();
        return entryRampLabel(s.profile, s.basin.FloorElevation, 30, 33, LabelOutput::Export, RampMiddle::HalfRun);
    }
    SlopeLabel exitRamp()
    {
        const DesignState& s = bench.state();
        return exitRampLabel(s.profile, s.basin.FloorElevation, 40, 43, LabelOutput::Export, RampMiddle::HalfRun);
    }
    ExportBench bench;
    const double offset = 0.075 * std::sqrt(13.0);
    const double angle = std::atan(2.0 / 3.0);
};

TEST_F(ExportRampTexts, EntryRampBelowItsMiddle)
{
    placeEntryRampText(bench.context(), entryRamp());
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(offset, 0.2704, 5e-5);
    expectText(t[0], "1:1.5", 31.5, 93 - offset, -angle);
}

TEST_F(ExportRampTexts, ExitRampBelowOrAboveItsMiddle)
{
    placeExitRampText(bench.context(), exitRamp(), ExitRampTextSide::Below);
    placeExitRampText(bench.context(), exitRamp(), ExitRampTextSide::Above);
    const auto t = bench.texts();
    ASSERT_EQ(t.size(), 2u);
    expectText(t[0], "1:1.5", 41.5, 93 - offset, angle);
    expectText(t[1], "1:1.5", 41.5, 93 + offset, angle);
}

TEST_F(ExportRampTexts, AZeroSlopeFails)
{
    bench.state().profile.EntryRampSlope = 0;
    bench.state().profile.ExitRampSlope = 0;
    EXPECT_THROW(placeEntryRampText(bench.context(), entryRamp()), CalcError);
    EXPECT_THROW(placeExitRampText(bench.context(), exitRamp(), ExitRampTextSide::Above), CalcError);
    EXPECT_TRUE(bench.texts().empty());
}

} // namespace
