#include "app/checked.h"
#include "app/design_state.h"
#include "design/frame/transitions.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <functional>

using namespace torlena;

namespace {

using S = Structure;
using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;

// Sets up a state whose two compared top widths are `from` (upstream canal or basin)
// and `to` (structure section or downstream canal) through each window's own variables,
// with decoys in the variables the window must not read.
DesignState inletState(S structure, float upstreamTop, float controlTop)
{
    DesignState s;
    s.transitions.Angle = 12.5f;
    // Upstream canal: b + 2·z·H with z = 1.
    s.upstream.SideSlope = 1;
    s.upstream.WallHeight = structure == S::VerticalDrop ? 9.0f : 0.5f;
    s.upstream.NormalDepth = structure == S::VerticalDrop ? 0.5f : 9.0f;
    s.upstream.BottomWidth = upstreamTop - 1.0f;
    switch (structure) {
    case S::Chute: // chute channel with z = 0.5 at its wall height 0.4
        s.chute.SideSlope = 0.5f;
        s.chute.WallHeight = 0.4f;
        s.chute.BottomWidth = controlTop - 0.4f;
        break;
    case S::InclinedDrop: // control width with the basin side slope at the upstream wall height
        s.basin.SideSlope = 0.5f;
        s.control.Width = controlTop - 0.5f;
        s.basin.Width = 77;
        break;
    case S::VerticalDrop:
        s.basin.Width = controlTop;
        break;
    }
    return s;
}

DesignState outletState(S structure, float basinTop, float downstreamTop)
{
    DesignState s;
    s.transitions.Angle = 12.5f;
    s.downstream.SideSlope = 1;
    s.downstream.WallHeight = structure == S::VerticalDrop ? 9.0f : 0.5f;
    s.downstream.NormalDepth = structure == S::VerticalDrop ? 0.5f : 9.0f;
    s.downstream.BottomWidth = downstreamTop - 1.0f;
    switch (structure) {
    case S::Chute:
        s.basin.ChuteSideSlope = 0.5f;
        s.basin.WallHeight = 0.4f;
        s.basin.ChuteWidth = basinTop - 0.4f;
        s.basin.Width = 77;
        break;
    case S::InclinedDrop:
        s.basin.SideSlope = 0.5f;
        s.basin.WallHeight = 0.4f;
        s.basin.Width = basinTop - 0.4f;
        s.basin.ChuteWidth = 77;
        break;
    case S::VerticalDrop:
        s.verticalDrop.LateralContraction = 0.2f;
        s.basin.Width = basinTop - 0.4f;
        break;
    }
    return s;
}

struct TransitionCase {
    const char* name;
    S structure;
    bool inlet;
    float width1, width2;
    float expected;
};

class TransitionExamples : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(TransitionExamples, Length)
{
    const auto& c = GetParam();
    if (c.inlet) {
        DesignState s = inletState(c.structure, c.width1, c.width2);
        ComputeInletTransitionLength(s, c.structure);
        expectWithin(s.upstream.TopWidth, c.width1, kStationTolerance);
        expectWithin(s.control.TopWidth, c.width2, kStationTolerance);
        EXPECT_FLOAT_EQ(s.transitions.InletLength, c.expected);
    } else {
        DesignState s = outletState(c.structure, c.width1, c.width2);
        ComputeOutletTransitionLength(s, c.structure);
        expectWithin(s.basin.TopWidth, c.width1, kStationTolerance);
        expectWithin(s.downstream.TopWidth, c.width2, kStationTolerance);
        EXPECT_FLOAT_EQ(s.transitions.OutletLength, c.expected);
    }
}

// Examples of the transition rules (θ = 12.5°): 2.6 and 1.0 give L = 3.6087 → 3.6;
// 2.6 and 2.0 give 1.3533 → 1.35; 2.03 and 2.0 give 0.0677 → 0.5 with the outlet
// minimum, 0.05 without; equal widths give 0, or 0.5 at the chute and inclined outlet.
INSTANTIATE_TEST_SUITE_P(
    Examples, TransitionExamples,
    ::testing::Values(TransitionCase{"ChuteInlet", S::Chute, true, 2.6f, 1.0f, 3.6f},
                      TransitionCase{"InclinedInlet", S::InclinedDrop, true, 2.6f, 1.0f, 3.6f},
                      TransitionCase{"VerticalInlet", S::VerticalDrop, true, 2.6f, 1.0f, 3.6f},
                      TransitionCase{"ChuteInletEqual", S::Chute, true, 2.0f, 2.0f, 0.0f},
                      TransitionCase{"ChuteOutlet", S::Chute, false, 2.6f, 2.0f, 1.35f},
                      TransitionCase{"InclinedOutlet", S::InclinedDrop, false, 2.6f, 2.0f, 1.35f},
                      TransitionCase{"VerticalOutlet", S::VerticalDrop, false, 2.6f, 2.0f, 1.35f},
                      TransitionCase{"ChuteOutletShort", S::Chute, false, 2.03f, 2.0f, 0.5f},
                      TransitionCase{"InclinedOutletShort", S::InclinedDrop, false, 2.03f, 2.0f, 0.5f},
                      TransitionCase{"VerticalOutletShort", S::VerticalDrop, false, 2.03f, 2.0f, 0.05f},
                      TransitionCase{"ChuteOutletEqual", S::Chute, false, 2.0f, 2.0f, 0.5f},
                      TransitionCase{"InclinedOutletEqual", S::InclinedDrop, false, 2.0f, 2.0f, 0.5f},
                      TransitionCase{"VerticalOutletEqual", S::VerticalDrop, false, 2.0f, 2.0f, 0.0f}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.name); });

TEST(TransitionLength, HalfWayLengthsGoToTheEvenMultiple)
{
    // Lengths as stored in single precision; 0.175 is stored just below 0.175.
    struct Case {
        float length;
        bool outletMinimum;
        float expected;
    };
    const Case cases[] = {
        {0.125f, false, 0.1f}, {0.375f, false, 0.4f}, {0.625f, false, 0.6f}, {0.175f, false, 0.15f},
        {0.175f, true, 0.15f}, {0.15f, true, 0.15f},  // exactly 0.15 is no shortfall
        {0.1499f, true, 0.5f}, {0.125f, true, 0.5f}, {-1.0f, true, 0.5f}, {-1.0f, false, -1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(finishTransitionLength(c.length, c.outletMinimum), c.expected)
            << c.length << (c.outletMinimum ? " with minimum" : "");
}

TEST(TransitionLength, AngleEdges)
{
    // θ = 0: the tangent is 0 and the length cannot be formed.
    EXPECT_THROW(transitionLength(2.6f, 1.0f, 0.0, false), CalcError);
    EXPECT_THROW(transitionLength(2.0f, 2.0f, 0.0, true), CalcError);
    // θ = 90° with π as 3.1415 keeps a finite tangent: length 0 (outlet 0.5).
    EXPECT_FLOAT_EQ(transitionLength(2.0f, 3.0f, 90.0, false), 0.0f);
    EXPECT_FLOAT_EQ(transitionLength(2.0f, 3.0f, 90.0, true), 0.5f);
    // A negative angle gives a negative length; the outlet then takes 0.5.
    EXPECT_FLOAT_EQ(transitionLength(2.0f, 3.0f, -5.0, true), 0.5f);

    DesignState s = inletState(S::Chute, 2.6f, 1.0f);
    s.transitions.Angle = 0;
    s.transitions.InletLength = 7;
    EXPECT_THROW(ComputeInletTransitionLength(s, S::Chute), CalcError);
}

} // namespace
