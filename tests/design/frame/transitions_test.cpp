#include "app/checked.h"
#include "app/design_state.h"
#include "design/frame/transitions.h"

#include <gtest/gtest.h>

using namespace torlena;

namespace {

using S = Structure;

// The canals, their top width `top` (b + 2·z·H with z = 1) at the depth each structure's
// transitions take it (the wall height, or the vertical drop's normal depth), with a decoy
// at the other depth.
template <typename Canal>
Canal canal(S structure, float top)
{
    Canal canal;
    canal.SideSlope = 1;
    canal.WallHeight = structure == S::VerticalDrop ? 9.0f : 0.5f;
    canal.NormalDepth = structure == S::VerticalDrop ? 0.5f : 9.0f;
    canal.BottomWidth = top - 1.0f;
    return canal;
}

UpstreamCanalState upstreamCanal(S structure, float top)
{
    return canal<UpstreamCanalState>(structure, top);
}

DownstreamCanalState downstreamCanal(S structure, float top)
{
    return canal<DownstreamCanalState>(structure, top);
}

constexpr float kAngle = 12.5f;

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
    if (c.inlet)
        EXPECT_FLOAT_EQ(inletTransitionLength(c.structure, upstreamCanal(c.structure, c.width1), c.width2, kAngle),
                        c.expected);
    else
        EXPECT_FLOAT_EQ(outletTransitionLength(c.structure, c.width1, downstreamCanal(c.structure, c.width2), kAngle),
                        c.expected);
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
    EXPECT_THROW(inletTransitionLength(S::Chute, upstreamCanal(S::Chute, 2.6f), 1.0f, 0.0), CalcError);
}

} // namespace
