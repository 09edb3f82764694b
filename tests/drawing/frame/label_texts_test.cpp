// The texts the drawings and the export share, where they compose more than a number
// behind a literal: which depth names the control section, the flow and aeration texts.
#include "drawing/frame/label_texts.h"

#include <gtest/gtest.h>

using namespace torlena;

struct ControlDepthCase {
    const char* name;
    float froude;
    const char* text;
};

class ControlDepth : public ::testing::TestWithParam<ControlDepthCase> {};

TEST_P(ControlDepth, NamedByTheUpstreamFlow)
{
    const ControlDepthCase& c = GetParam();
    EXPECT_EQ(controlDepthText(c.froude, 0.4567f, TextPrecision::Single), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlDepth,
                         ::testing::Values(ControlDepthCase{"Supercritical", 1.2f, "Yn= 0.457"},
                                           ControlDepthCase{"Subcritical", 0.8f, "Yc= 0.457"},
                                           ControlDepthCase{"Critical", 1.0f, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpstreamFlowText, DischargeDepthAndVelocityInTheOutputsPrecision)
{
    UpstreamCanalState upstream;
    upstream.NormalDepth = 0.84567f;
    upstream.Velocity = 1.2f;
    EXPECT_EQ(upstreamFlowText(2.5f, upstream, TextPrecision::Double), "Q= 2.5m³/s; Yn= 0.846; V= 1.2m/s");
    // 12345.678 keeps seven digits in the file, all eight in the window.
    EXPECT_EQ(upstreamFlowText(12345.678f, upstream, TextPrecision::Single), "Q= 12345.68m³/s; Yn= 0.846; V= 1.2m/s");
    EXPECT_EQ(upstreamFlowText(12345.678f, upstream, TextPrecision::Double), "Q= 12345.678m³/s; Yn= 0.846; V= 1.2m/s");
}

TEST(AerationTexts, ContractionAndPipesFromTheLowestLineUp)
{
    EXPECT_EQ(lateralContractionText(0.1f), "Contracción lateral= 0.10");
    VerticalDropState drop;
    drop.VentPipeDiameterText = "4";
    drop.VentPipeCount = 2;
    const std::array<std::string, 3> pipes = ventilationPipeTexts(drop);
    EXPECT_EQ(pipes[0], "Diámetro tubería= 4 pulg.");
    EXPECT_EQ(pipes[1], "Nro de Tubos= 2");
    EXPECT_EQ(pipes[2], "AGUJEROS DE VENTILACION:");
}

// The downstream canal 0.9 m deep at 0.75 m/s on a bed falling 0.001, from the top of the
// exit ramp at x = 50 on the outlet at 95 m, through an outlet transition 4 m long.
struct DownstreamFormCase {
    const char* name;
    LabelOutput output;
    WindowStyle window;
    const char* flow;
    double flowX, flowY;
    const char* velocity; // "" where the flow is one text
    const char* slope;
    double slopeX, slopeY;
};

class DownstreamCanalForms : public ::testing::TestWithParam<DownstreamFormCase> {};

TEST_P(DownstreamCanalForms, EachOutputsTextsAtItsPoints)
{
    const DownstreamFormCase& c = GetParam();
    DownstreamCanalState downstream;
    downstream.NormalDepth = 0.9f;
    downstream.Velocity = 0.75f;
    downstream.BedSlope = 0.001f;
    const DownstreamCanalLabels l = downstreamCanalLabels(downstream, 95, 4, 50, c.output, c.window, 0.2);
    const double Sd = 0.001f;
    const double halfDepth = double(0.9f) / 2;
    EXPECT_EQ(l.flow.text, c.flow);
    EXPECT_NEAR(l.flow.point.x, c.flowX, 1e-12);
    EXPECT_NEAR(l.flow.point.y, c.flowY + halfDepth, 1e-12);
    EXPECT_EQ(l.slope.text, c.slope);
    EXPECT_NEAR(l.slope.point.x, c.slopeX, 1e-12);
    EXPECT_NEAR(l.slope.point.y, c.slopeY, 1e-12);
    EXPECT_EQ(l.flow.fallingSlope, Sd);
    EXPECT_EQ(l.slope.fallingSlope, Sd);
    ASSERT_EQ(l.velocity.has_value(), *c.velocity != '\0');
    if (l.velocity) {
        // 0.6 m past the ramp top, down the bed.
        EXPECT_EQ(l.velocity->text, c.velocity);
        EXPECT_NEAR(l.velocity->point.x, 50.6, 1e-12);
        EXPECT_NEAR(l.velocity->point.y, 95 + halfDepth - 0.6 * Sd, 1e-12);
    }
}

// The export's flow stands over the middle of the transition (x 52, its bed 2·Sd lower),
// its slope 1 m past the transition's end 0.1 m under the bed; a window's at the ramp top
// and its slope the given 0.2 m past the end, on the bed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownstreamCanalForms,
    ::testing::Values(
        DownstreamFormCase{"Export", LabelOutput::Export, WindowStyle::Drop, "Yn= 0.9; V= 0.75m/s", 52,
                           95 - 2 * double(0.001f), "", "Canal aguas abajo; s=-0.001", 55,
                           95 - 5 * double(0.001f) - 0.1},
        DownstreamFormCase{"ChuteWindow", LabelOutput::Window, WindowStyle::Chute, "Yn= 0.9", 50, 95,
                           "V= 0.75m/s", "s=-0.001", 54.2, 95 - 4.2 * double(0.001f)},
        DownstreamFormCase{"DropWindow", LabelOutput::Window, WindowStyle::Drop, "Yn=0.9m; V=0.75m/s", 50, 95, "",
                           "s=-0.001", 54.2, 95 - 4.2 * double(0.001f)}),
    [](const auto& info) { return std::string(info.param.name); });

// Ramps whose middles the two rules place a last bit apart. A ramp falling from 100.1 to
// the floor at 0.3 by a slope of 3 runs 299.3999954 m; from its top at 212.7 the drawn end
// 512.0999954 rounds on a coarser grid than the run, so halfway between the ends lies one
// bit from the top plus half the run (by hand in double precision: 362.3999976933003
// against 362.39999769330024). The floats' mean and the floor plus half the fall agree
// for levels near each other; for a floor of 1e-9 under a top of 5000 the sum rounds, and
// the two differ.
TEST(RampMiddles, EachOutputsRule)
{
    ProfileState profile;
    profile.RampTopElevation = 100.1f;
    profile.EntryRampSlope = 3;
    profile.ExitRampSlope = 3;
    profile.OutletElevation = 100.1f;
    const float floor = 0.3f;
    const double run = (double(100.1f) - double(0.3f)) * 3;
    const double top = 212.7;
    const double drawnEnd = top + run;
    const double betweenEnds = top + (drawnEnd - top) / 2;
    const double halfRun = top + run / 2;
    ASSERT_EQ(betweenEnds, 362.3999976933003);
    ASSERT_EQ(halfRun, 362.39999769330024);

    using M = RampMiddle;
    EXPECT_EQ(entryRampLabel(profile, floor, top, drawnEnd, LabelOutput::Window, M::BetweenDrawnEnds).point.x,
              betweenEnds);
    EXPECT_EQ(entryRampLabel(profile, floor, top, drawnEnd, LabelOutput::Window, M::HalfRun).point.x, halfRun);
    // The export takes half the run whatever the window does.
    EXPECT_EQ(entryRampLabel(profile, floor, top, drawnEnd, LabelOutput::Export, M::BetweenDrawnEnds).point.x,
              halfRun);
    EXPECT_EQ(exitRampLabel(profile, floor, top, drawnEnd, LabelOutput::Window, M::BetweenDrawnEnds).point.x,
              betweenEnds);
    EXPECT_EQ(exitRampLabel(profile, floor, top, drawnEnd, LabelOutput::Export, M::BetweenDrawnEnds).point.x,
              halfRun);

    profile.RampTopElevation = 5000;
    const float lowFloor = 1e-9f;
    const double mean = (double(lowFloor) + 5000.0) / 2;
    const double halfFall = double(lowFloor) + (5000.0 - double(lowFloor)) / 2;
    ASSERT_NE(mean, halfFall) << "the example no longer shows the two heights apart";
    EXPECT_EQ(entryRampLabel(profile, lowFloor, 0, 1, LabelOutput::Window, M::HalfRun).point.y, mean);
    EXPECT_EQ(entryRampLabel(profile, lowFloor, 0, 1, LabelOutput::Export, M::HalfRun).point.y, halfFall);
}
