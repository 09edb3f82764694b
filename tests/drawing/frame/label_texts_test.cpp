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
