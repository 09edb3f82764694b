// The previews' reading of the upstream canal: each box and the normal depth is a step of
// its own, so one that fails leaves its value and the others still run.
// Expected depths: Manning's normal depth by bisection in double precision.
#include "design/frame/canal_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace torlena {
namespace {

double manningDepth(double Q, double b, double z, double n, double S)
{
    double low = 0, high = 50;
    for (int i = 0; i < 200; ++i) {
        const double y = (low + high) / 2;
        const double A = (b + z * y) * y;
        const double R = A / (b + 2 * y * std::sqrt(1 + z * z));
        (A * std::pow(R, 2.0 / 3.0) * std::sqrt(S) / n >= Q ? high : low) = y;
    }
    return high;
}

UpstreamCanalState earlierCanal()
{
    UpstreamCanalState canal;
    canal.BottomWidth = 9.5f;
    canal.SideSlope = 9.5f;
    canal.ManningN = 9.5f;
    canal.BedSlope = 9.5f;
    canal.NormalDepth = 9.5f;
    return canal;
}

struct ReadCase {
    const char* name;
    std::string width, sideSlope, roughness, bedSlope;
    bool complete;
    float bottomWidth; // what the canal holds afterwards
    float bedSlopeValue;
    double normalDepth; // 9.5 where the step fails and keeps the earlier value
};

class ReadUpstreamCanal : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadUpstreamCanal, EachStepStandsAlone)
{
    const ReadCase& c = GetParam();
    UpstreamCanalState canal = earlierCanal();
    EXPECT_EQ(readUpstreamCanal({c.width, c.sideSlope, c.roughness, c.bedSlope}, 2.0f, canal), c.complete);
    EXPECT_EQ(canal.BottomWidth, c.bottomWidth);
    EXPECT_EQ(canal.SideSlope, 1.0f);
    EXPECT_EQ(canal.ManningN, 0.015f);
    EXPECT_EQ(canal.BedSlope, c.bedSlopeValue);
    EXPECT_NEAR(canal.NormalDepth, c.normalDepth, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ReadUpstreamCanal,
    ::testing::Values(
        ReadCase{"AllRead", "2", "1", "0.015", "0.001", true, 2.0f, 0.001f, manningDepth(2, 2, 1, 0.015, 0.001)},
        // The width cannot be read: the depth is worked out on the width the canal held.
        ReadCase{"WidthTooLarge", "1e999", "1", "0.015", "0.001", false, 9.5f, 0.001f,
                 manningDepth(2, 9.5, 1, 0.015, 0.001)},
        // A level bed has no normal flow: the depth keeps what it held.
        ReadCase{"LevelBed", "2", "1", "0.015", "0", false, 2.0f, 0.0f, 9.5}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torlena
