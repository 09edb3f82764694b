// The chute layers on designs the chute calculation leaves: every layer draws whole, and
// the water surface of every profile row stands on the bed of its own reach.
#include "app/parameters.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_concrete.h"
#include "drawing/chute/chute_lines.h"
#include "drawing/chute/chute_plan.h"
#include "drawing/chute/chute_water_body.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

namespace torlena {
namespace {

// One calculated design: its name, the function making its input boxes, and the reach count the
// calculation must reach.
struct Example {
    const char* name;
    ChuteBoxes (*boxes)();
    int reaches;
};

class ChuteCalculatedDrawing : public ::testing::TestWithParam<Example> {
protected:
    // Runs the chute calculation into state. An ASSERT failing here ends the test before its body
    // runs.
    void SetUp() override
    {
        testing::FakeMessages messages;
        const ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
        ASSERT_TRUE(calculateChute(GetParam().boxes(), BasinDesignParameters{}, state, messages, shown).completed());
        ASSERT_EQ(state.chute.ReachCount, GetParam().reaches);
    }
    // The design the calculation leaves, read by every test of the suite.
    DesignState state;
};

TEST_P(ChuteCalculatedDrawing, EveryLayerDrawsWhole)
{
    const double planAxisY = 130;
    for (const LayerElements& layer :
         {chuteWaterBodyLayer(state), chutePlanLayer(state, planAxisY), chuteStructureBodyLayer(state),
          chuteUpstreamLiningLayer(state), chuteDownstreamLiningLayer(state), chuteMarksLayer(state),
          chuteProfileLinesLayer(state, planAxisY)})
        EXPECT_FALSE(layer.failed()) << layer.failure()->what();
    // One mark per break point: seven, plus one per reach.
    EXPECT_EQ(chuteMarksLayer(state).elements().size(), static_cast<size_t>(7 + GetParam().reaches));
}

TEST_P(ChuteCalculatedDrawing, ProfileRowsStandOnTheBedOfTheirReach)
{
    const int n = GetParam().reaches;
    const auto p = chuteWaterBodyPolygon(state);
    // Each reach adds 101 vertices, and 53 more come from the rest of the body. For example, n = 2
    // gives 255.
    ASSERT_EQ(p.size(), static_cast<size_t>(101 * n + 53));
    // The bed the calculation stored with each row is the reach's straight bed.
    for (int i = 1; i <= 100 * n; ++i) {
        const double depth = state.chute.Profile(i, 2);
        // Row i sits at vertex i + 4. Its y less the row's depth (column 2) must give the bed
        // stored in column 3.
        EXPECT_NEAR(p[static_cast<size_t>(i + 4)].y - depth, state.chute.Profile(i, 3), 2e-4) << "row " << i;
    }
}

// The three designs cover one, two and three reaches. The last argument names each case after its
// name field.
INSTANTIATE_TEST_SUITE_P(Examples, ChuteCalculatedDrawing,
                         ::testing::Values(Example{"OneReach", testing::oneReachChute, 1},
                                           Example{"TwoReaches", testing::twoReachChute, 2},
                                           Example{"ThreeReaches", testing::threeReachChute, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torlena
