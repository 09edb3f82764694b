/*
 * Checks that the view's scale steps rise strictly to their anchor values, that a Table1 refuses
 * indices outside what allocate set up, and that restoring default factors touches only the length
 * factors and the least block height.
 */
#include "app/design_state.h"
#include "app/parameters.h"

#include <gtest/gtest.h>

using namespace torlena;

TEST(DesignState, ScaleStepsHoldTheOneTwoFiveSeries)
{
    DesignState state;
    fillScaleSteps(state.view);
    EXPECT_FLOAT_EQ(state.view.ScaleSteps[1], 0.0001f);
    EXPECT_FLOAT_EQ(state.view.ScaleSteps[13], 1.0f);
    EXPECT_FLOAT_EQ(state.view.ScaleSteps[31], 1000000.0f);
    // Index 0 is not checked. Three steps a decade fit the anchors: 0.0001 to 1 is four decades,
    // which is 12 steps, so 1 sits at index 1 + 12 = 13.
    for (int i = 2; i <= 31; ++i)
        EXPECT_GT(state.view.ScaleSteps[static_cast<size_t>(i)], state.view.ScaleSteps[static_cast<size_t>(i - 1)]);
}

TEST(DesignState, ProfileIndexOutsideTableFails)
{
    Table1<float> profile;
    profile.allocate(100, 5);
    profile(100, 5) = 1.0f;
    // Both indices count from 1: after allocate(100, 5), the cell (100, 5) is the last one, so 0,
    // 101 and a second index of 6 all fall outside.
    EXPECT_THROW(profile(101, 1), CalcError);
    EXPECT_THROW(profile(0, 1), CalcError);
    EXPECT_THROW(profile(1, 6), CalcError);
}

TEST(BasinDesignParameters, DefaultFactorsLeaveFreeboardsAngleAndCheck)
{
    BasinDesignParameters p;
    p.freeboardUpstream = "0.5";
    p.transitionAngle = "20";
    p.minBlockHeightLimited = true;
    p.lengthFactorRectangular = "9";
    p.minBlockHeight = "0.20";
    p.restoreDefaultFactors();
    EXPECT_EQ(p.lengthFactorRectangular, "5");
    EXPECT_EQ(p.lengthFactorUsbrI, "6.1");
    EXPECT_EQ(p.lengthFactorUsbrII, "2.8");
    EXPECT_EQ(p.lengthFactorUsbrIII, "4.4");
    EXPECT_EQ(p.lengthFactorTrapezoidal, "6");
    EXPECT_EQ(p.minBlockHeight, "0.2");
    EXPECT_EQ(p.freeboardUpstream, "0.5");
    EXPECT_EQ(p.transitionAngle, "20");
    EXPECT_TRUE(p.minBlockHeightLimited);
}
