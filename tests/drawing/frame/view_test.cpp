/*
 * Tests how a requested world window is fitted to the drawing picture's aspect by widening one
 * axis about its centre, and how Escala writes that fitted window back into the view state and
 * sets the canvas scale from it. It also tests the world-to-pixel transforms Px and Py over the
 * fitted scale and over a section picture's scale. Expected bounds are worked by hand in double
 * and compared after rounding to single precision.
 */
#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/frame/recording_canvas.h"
#include "drawing/frame/view.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

using namespace torlena;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

namespace {

struct FitCase {
    const char* name;
    WorldWindow asked;
    double xMin, xMax, yMin, yMax;  // by hand, before single-precision rounding
};

std::string fitName(const ::testing::TestParamInfo<FitCase>& info)
{
    return info.param.name;
}

} // namespace

class EscalaFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(EscalaFit, WidensOneAxisAboutItsCentre)
{
    const FitCase& c = GetParam();
    // windowOf turns the fitted PictureScale back into bounds. Example: asking for {0, 100, 95,
    // 105} keeps the width 100 and gives a half height of 25.03 about the centre 100, so y runs
    // from 74.97 to 125.03.
    const WorldWindow w = windowOf(fitWindow(c.asked));
    EXPECT_FLOAT_EQ(w.xMin, float(c.xMin));
    EXPECT_FLOAT_EQ(w.xMax, float(c.xMax));
    EXPECT_FLOAT_EQ(w.yMin, float(c.yMin));
    EXPECT_FLOAT_EQ(w.yMax, float(c.yMax));
}

// h = 100·0.5·6495/12975 = 25.028901734; h = 20·0.5·12975/6495 = 19.976905312.
INSTANTIATE_TEST_SUITE_P(
    Windows, EscalaFit,
    ::testing::Values(
        FitCase{"WideKeepsXWidensY", {0, 100, 95, 105}, 0, 100, 100 - 25.028901734, 100 + 25.028901734},
        FitCase{"TallKeepsYWidensX", {0, 10, 0, 20}, 5 - 19.976905312, 5 + 19.976905312, 0, 20},
        FitCase{"SameAspectKeepsX", {0, 12975, 0, 6495}, 0, 12975, 0, 6495},
        FitCase{"ZeroHeightWidensY", {0, 100, 5, 5}, 0, 100, 5 - 25.028901734, 5 + 25.028901734}),
    fitName);

TEST(EscalaFit, ZeroWidthFails)
{
    // With no width there is no aspect to keep, so the fit throws CalcError. A zero height instead
    // widens y, as in the last case above.
    EXPECT_THROW(fitWindow({3, 3, 0, 10}), CalcError);
}

TEST(EscalaFit, WritesTheFittedWindowBackAndSetsTheScale)
{
    DesignState s;
    s.view.XMin = 0;
    s.view.XMax = 10;
    s.view.YMin = 0;
    s.view.YMax = 20;
    RecordingCanvas graf;
    // Escala fits s.view in place and then scales graf from it. The top is YMax and the height is
    // negative, so canvas y grows downward while world y grows upward.
    Escala(s.view, graf);
    EXPECT_FLOAT_EQ(s.view.XMin, float(5 - 19.976905312));
    EXPECT_FLOAT_EQ(s.view.YMax, 20.0f);
    EXPECT_FLOAT_EQ(graf.ScaleLeft(), s.view.XMin);
    EXPECT_FLOAT_EQ(graf.ScaleTop(), 20.0f);
    EXPECT_FLOAT_EQ(graf.ScaleHeight(), -20.0f);
    // A second fit changes nothing beyond single-precision rounding.
    const DesignState first = s;
    // The stored float bounds refit only to within rounding, hence the 1e-5 tolerance.
    Escala(s.view, graf);
    EXPECT_NEAR(s.view.XMin, first.view.XMin, 1e-5);
    EXPECT_NEAR(s.view.YMin, first.view.YMin, 1e-5);
}

TEST(PixelTransforms, CornersOfTheFittedWindow)
{
    const PictureScale scale = fitWindow({0, 100, 95, 105});
    const WorldWindow w = windowOf(scale);
    // The fitted window's corners fall on the picture's edge pixels: 0 and 863 across, 0 and 431
    // down.
    expectWithin(Px(scale, kGrafPixelWidth, w.xMin), 0, kRoundingTolerance);
    EXPECT_NEAR(Px(scale, kGrafPixelWidth, w.xMax), 863, 1e-4);
    expectWithin(Py(scale, kGrafPixelHeight, w.yMax), 0, kRoundingTolerance);
    EXPECT_NEAR(Py(scale, kGrafPixelHeight, w.yMin), 431, 1e-4);
}

TEST(PixelTransforms, SectionPictureConstants)
{
    // Scale 0..10 across, 4 down to 0: Px(2.5) = 2.5·451/10, Py(1) = (1 − 4)·275/(−4).
    const PictureScale scale = PictureScale::fromCorners(0, 4, 10, 0);
    EXPECT_DOUBLE_EQ(Px(scale, kSectionPixelWidth, 2.5), 112.75);
    EXPECT_DOUBLE_EQ(Py(scale, kSectionPixelHeight, 1), 206.25);
}

TEST(PixelTransforms, ZeroScaleFails)
{
    // A scale with a zero extent makes Px throw CalcError.
    PictureScale flat{0, 0, 0, -1};
    EXPECT_THROW(Px(flat, kGrafPixelWidth, 1), CalcError);
}
