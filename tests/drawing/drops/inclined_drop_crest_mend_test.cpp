// A completed design with the smallest crest radius on a sloping canal keeps its concrete:
// the underside of the crest curve (radius 0) lies level with the circle's centre.
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "drawing/drops/inclined_drop_concrete.h"
#include "drawing/drops/inclined_drop_geometry.h"

#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace torlena;
using namespace torlena::drops;

TEST(InclinedDropCrestMend, SmallestRadiusOnASlopingCanalStillClosesTheBody)
{
    const InclinedDropBoxes b = torlena::testing::smallestCrestInclinedDrop();
    DesignState state;
    state.basin.Type.grid = GridBasin::Rectangular;
    torlena::testing::FakeMessages messages;
    const auto outcome =
        inclined::calculateInclinedDrop(b, BasinDesignParameters{}, true, state, messages, inclined::InclinedDropDisplay{});
    ASSERT_TRUE(outcome.completed);
    ASSERT_FLOAT_EQ(state.profile.CurveRadius, 0.15f);
    ASSERT_GT(state.upstream.BedSlope, 0);

    const InclinedDropGeometry g = inclinedDropGeometry(state);
    // Hand: (R − 0.15)² − (R·sin θ)² = −(0.15·0.02/√1.0004)² < 0, so the plain arc fails.
    EXPECT_THROW(g.CrestCurveY(0, g.R - 0.15), CalcError);
    const std::vector<WorldPoint> body = inclinedDropBody(g);
    ASSERT_EQ(body.size(), 39u);
    for (int i = 21; i <= 31; ++i) {
        EXPECT_NEAR(body[i].x, 0, 1e-7) << i; // the single R − 0.15 is a few 1e-9, not 0
        EXPECT_NEAR(body[i].y, 99.850030, 1e-5) << i; // profile.DropStartElevation − 0.15·cos θ
    }
}
