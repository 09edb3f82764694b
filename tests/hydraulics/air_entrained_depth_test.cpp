// The air-entrained depth of a chute's flow. Expected numbers are hand calculations of
// its formulas (python3 as a calculator).
#include "hydraulics/air_entrained_depth.h"

#include "app/checked.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace torlena;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

namespace {

// A section whose Froude number is exactly the one asked for: b = 1 and z = 0 make
// D = y exactly, and this y makes 9.81·y exactly 4, so F = V/2 without rounding.
constexpr double kYFourOverG = 0.4077471967380224;

struct YaCase {
    const char* name;
    double V;
    double expectedRatio;  // airEntrainedDepth / y
};

class YaRanges : public ::testing::TestWithParam<YaCase> {};

TEST_P(YaRanges, DepthForEveryFroudeNumber)
{
    ASSERT_EQ(9.81 * kYFourOverG, 4.0);
    const YaCase& c = GetParam();
    expectWithin(airEntrainedDepth(kYFourOverG, c.V, 1, 0) / kYFourOverG, c.expectedRatio, kRoundingTolerance);
}

// F = V/2. The ranges are closed at their upper ends: 1.6 still gives y, 8.2 still
// takes the middle formula (1.4940, not the upper formula's 1.4678).
INSTANTIATE_TEST_SUITE_P(
    AirEntrainedDepth, YaRanges,
    ::testing::Values(YaCase{"F_0_8", 1.6, 1.0}, YaCase{"F_1_6_exactly", 3.2, 1.0},
                      YaCase{"F_1_7", 3.4, 1.0049964745605888}, YaCase{"F_8_2_exactly", 16.4, 1.4940402965859878},
                      YaCase{"F_8_3", 16.6, 1.483336962455999}),
    [](const auto& info) { return std::string(info.param.name); });

// The ceiling the wall notices go by: never below the depth as stored in single precision
// (a notice would miss a wall the air-entrained water tops), and within a tenth of a per
// cent of it (else it would spare no power). F = V/2 as above.
TEST(AirEntrainedDepth, CeilingLiesJustAboveTheStoredDepth)
{
    const struct {
        double V, ratio; // airEntrainedDepth / y, 0.906·2.718282^(0.061·F) by hand
    } cases[] = {{1.6, 1.0}, {3.4, 1.0049964745605888}, {10, 1.2291022763807216}, {16.4, 1.4940402965859878}};
    const double y = kYFourOverG;
    for (const auto& c : cases) {
        const std::optional<double> ceiling = airEntrainedDepthCeiling(y, c.V, 1, 0);
        ASSERT_TRUE(ceiling) << c.V;
        EXPECT_LT(double(float(airEntrainedDepth(y, c.V, 1, 0))), *ceiling) << c.V;
        EXPECT_LE(*ceiling, c.ratio * y * 1.001) << c.V;
    }
    EXPECT_FALSE(airEntrainedDepthCeiling(y, 16.6, 1, 0)); // F = 8.3: only the power itself
}

TEST(AirEntrainedDepth, SlowTrapezoidalFlowKeepsItsDepth)
{
    // F = 0.7632.
    EXPECT_EQ(airEntrainedDepth(1.0, 2, 2, 1.5), 1.0);
}

TEST(AirEntrainedDepth, NoTopWidthIsAFailure)
{
    EXPECT_THROW(airEntrainedDepth(0.5, 3, 0, 0), CalcError);
}

} // namespace
