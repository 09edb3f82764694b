// Live control-section preview of the vertical drop.
//
// Expected numbers come from a hand calculation in python: the Newton rules of the
// channel solvers with each iterate stored in single precision, then the preview's
// formulas (E = yn + V²/19.62, qs = 1.48·E^1.5, Bs = Q/qs, rectangular critical depth
// at the basin width) in double, with the velocity stored in single precision.
#include "design/vertical_drop/vertical_drop_control.h"

#include "app/numtext.h"
#include "tests/support/example_designs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace torlena;
using namespace torlena::vertical;
using namespace torlena::testing;

namespace {

// The examples: the slow canal (hand: yn = 0.9524, V = 0.8563, F = 0.3301,
// Bs = 1.372) and the steep canal (hand: yn = 0.2835, F = 3.642, Bs = 0.549) of
// tests/support/example_designs.h, with a 2.2-m basin. The preview's variables
// hold 9.5 before a run (previewSentinelState).

// The five canal boxes, each of which the button and the discharge edit need.
using Box = std::string VerticalDropBoxes::*;
const Box kCanalBoxes[] = {&VerticalDropBoxes::discharge, &VerticalDropBoxes::upstreamBottomWidth,
                           &VerticalDropBoxes::upstreamSideSlope, &VerticalDropBoxes::upstreamRoughness,
                           &VerticalDropBoxes::upstreamBedSlope};

ControlPreview supercriticalView()
{
    ControlPreview view;
    view.status = "previous hint";
    view.riseText = "0.5";
    view.controlSectionShown = false;
    view.supercriticalWarning = "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA";
    return view;
}

void expectUnchanged(const DesignState& s)
{
    EXPECT_EQ(s.Discharge, 9.5f);
    EXPECT_EQ(s.upstream.BottomWidth, 9.5f);
    EXPECT_EQ(s.upstream.NormalDepth, 9.5f);
    EXPECT_EQ(s.upstream.Velocity, 9.5f);
    EXPECT_EQ(s.upstream.Froude, 9.5f);
    EXPECT_EQ(s.control.Depth, 9.5f);
    EXPECT_EQ(s.control.Rise, 9.5f);
}

} // namespace

namespace {
struct VerticalWidthCase {
    const char* discharge;
    const char* width; // hand: Round(Q / (1.48·E^1.5), 3)
};
} // namespace

class VerticalSuggestedWidth : public ::testing::TestWithParam<VerticalWidthCase> {};

TEST_P(VerticalSuggestedWidth, ButtonAndHintAgree)
{
    VerticalDropBoxes boxes = verticalPreviewBoxes(kSlowCanal);
    boxes.discharge = GetParam().discharge;
    DesignState s;
    EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge, s.upstream), std::optional<std::string>(GetParam().width));
    EXPECT_FLOAT_EQ(s.Discharge, static_cast<float>(Val(GetParam().discharge)));

    const ControlPreview view = updateControlSection(boxes, s.Discharge, s.upstream, s.control, ControlPreview{});
    // No blank before "(B)" in this window's hint.
    EXPECT_EQ(view.status, std::string("Ancho de poza calculado(B): ") + GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(HandCalculated, VerticalSuggestedWidth,
                         ::testing::Values(VerticalWidthCase{"1", "1.206"},   // E = 0.67962
                                           VerticalWidthCase{"2", "1.372"},   // E = 0.98979
                                           VerticalWidthCase{"5", "1.694"})); // E = 1.58467

TEST(VerticalSuggestedBasinWidth, SupercriticalCanalWidth)
{
    DesignState s;
    EXPECT_EQ(suggestBasinWidth(verticalPreviewBoxes(kSteepCanal), s.Discharge, s.upstream), std::optional<std::string>("0.549")); // hand
}

TEST(VerticalSuggestedBasinWidth, NoWidthFromAStaleNormalDepth)
{
    VerticalDropBoxes boxes = verticalPreviewBoxes(kSlowCanal);
    boxes.upstreamBedSlope = "0"; // no normal depth on a level bed, which "OK" refuses
    DesignState s = previewSentinelState();
    EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge, s.upstream), std::nullopt);
    expectUnchanged(s);
}

// A canal box "OK" would refuse: the button writes nothing, the preview shows nothing,
// and nothing is read ("1,000.5" once read as 1).
TEST(VerticalRefusedText, ShowsNothingAndReadsNothing)
{
    for (const auto& [box, text] : {std::pair{kCanalBoxes[0], "1,000.5"}, std::pair{kCanalBoxes[0], "-2"},
                                    std::pair{kCanalBoxes[3], "1.5"}, std::pair{kCanalBoxes[4], "0"},
                                    std::pair{kCanalBoxes[2], "1,2,5"}}) {
        SCOPED_TRACE(text);
        VerticalDropBoxes boxes = verticalPreviewBoxes(kSlowCanal);
        boxes.*box = text;
        DesignState s = previewSentinelState();
        EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge, s.upstream), std::nullopt);
        for (const ControlPreview& view :
             {updateControlSection(boxes, s.Discharge, s.upstream, s.control, supercriticalView()),
              dischargeChanged(boxes, s.Discharge, s.upstream, s.control, supercriticalView())}) {
            EXPECT_EQ(view.status, "");
            EXPECT_EQ(view.riseText, "");
            EXPECT_FALSE(view.controlSectionShown);
        }
        expectUnchanged(s);
    }
}

// The update stops when all five canal boxes are empty or the width is missing,
// not a number, or 0: the hint and the rise are blanked, nothing else changes.
namespace {
struct VerticalBlankCase {
    bool canalEmpty;
    const char* width;
};
} // namespace

class VerticalBlankTest : public ::testing::TestWithParam<VerticalBlankCase> {};

TEST_P(VerticalBlankTest, BlanksHintAndRiseOnly)
{
    VerticalDropBoxes boxes = verticalPreviewBoxes(kSlowCanal);
    if (GetParam().canalEmpty)
        for (Box box : kCanalBoxes)
            boxes.*box = "";
    boxes.basinWidth = GetParam().width;
    DesignState s = previewSentinelState();
    const ControlPreview view = updateControlSection(boxes, s.Discharge, s.upstream, s.control, supercriticalView());
    EXPECT_EQ(view.status, "");
    EXPECT_EQ(view.riseText, "");
    EXPECT_FALSE(view.controlSectionShown);
    EXPECT_EQ(view.supercriticalWarning, "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA");
    expectUnchanged(s);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalBlankTest,
                         ::testing::Values(VerticalBlankCase{true, "2.2"}, VerticalBlankCase{false, ""},
                                           VerticalBlankCase{false, "0"}, VerticalBlankCase{false, "0.0"},
                                           VerticalBlankCase{false, "abc"}, VerticalBlankCase{false, "2.2abc"},
                                           VerticalBlankCase{false, "1e999"}));

TEST(VerticalWidthText, BlanksAroundANumberAreAllowed)
{
    VerticalDropBoxes boxes = verticalPreviewBoxes(kSlowCanal);
    boxes.basinWidth = " 2.2 ";
    DesignState s;
    EXPECT_EQ(updateControlSection(boxes, s.Discharge, s.upstream, s.control, ControlPreview{}).riseText, "0.332");
}

TEST(VerticalFailingStep, OnlyTheDischargeFilledGoesOnWithZeros)
{
    // One filled canal box passes the blank test; b, Z, n and S read as 0. No normal
    // depth (0.5 kept), no velocity (area 0; 0.7 kept), no Froude number (0.4 kept,
    // subcritical). Hand: E = 0.5 + 0.7²/19.62 = 0.52497, Bs = 3.5527 -> 3.553;
    // Ec of the 2.2-m basin = 0.65757, rise = −0.13259 -> −0.133.
    VerticalDropBoxes boxes;
    boxes.discharge = "2";
    boxes.basinWidth = "2.2";
    DesignState s = previewSentinelState();
    s.upstream.NormalDepth = 0.5f;
    s.upstream.Velocity = 0.7f;
    s.upstream.Froude = 0.4f;
    const ControlPreview view = updateControlSection(boxes, s.Discharge, s.upstream, s.control, supercriticalView());
    EXPECT_EQ(s.Discharge, 2.0f);
    EXPECT_EQ(s.upstream.BottomWidth, 0.0f);
    EXPECT_EQ(s.upstream.BedSlope, 0.0f);
    EXPECT_EQ(s.upstream.NormalDepth, 0.5f);
    EXPECT_EQ(s.upstream.Velocity, 0.7f);
    EXPECT_EQ(s.upstream.Froude, 0.4f);
    EXPECT_EQ(view.status, "Ancho de poza calculado(B): 3.553");
    EXPECT_TRUE(view.controlSectionShown);
    EXPECT_EQ(view.supercriticalWarning, "");
    EXPECT_EQ(view.riseText, "-0.133");
    EXPECT_FLOAT_EQ(s.control.Rise, -0.133f);
    EXPECT_NEAR(s.control.Depth, 0.43837807, 5e-7);
}

namespace {
struct VerticalRiseCase {
    const char* width;
    double controlDepth; // hand: rectangular critical depth at the width
    const char* rise;    // hand: Round(E − Ec, 3)
};
} // namespace

class VerticalSubcritical : public ::testing::TestWithParam<VerticalRiseCase> {};

TEST_P(VerticalSubcritical, ShowsTheRiseAtTheBasinWidth)
{
    const VerticalRiseCase& c = GetParam();
    VerticalDropBoxes boxes = verticalPreviewBoxes(kSlowCanal);
    boxes.basinWidth = c.width;
    DesignState s = previewSentinelState();
    const ControlPreview view = updateControlSection(boxes, s.Discharge, s.upstream, s.control, supercriticalView());
    EXPECT_TRUE(view.controlSectionShown);
    EXPECT_EQ(view.supercriticalWarning, "");
    EXPECT_EQ(view.status, "Ancho de poza calculado(B): 1.372");
    EXPECT_EQ(view.riseText, c.rise);
    EXPECT_FLOAT_EQ(s.control.Rise, static_cast<float>(Val(c.rise)));
    EXPECT_NEAR(s.control.Depth, c.controlDepth, 5e-7);
    EXPECT_NEAR(s.upstream.NormalDepth, 0.95242745, 5e-7);
    EXPECT_NEAR(s.upstream.Velocity, 0.85625267, 5e-7);
    EXPECT_NEAR(s.upstream.Froude, 0.33006746, 5e-7);
    EXPECT_EQ(s.basin.Width, 9.5f); // the width stays local to the preview
}

INSTANTIATE_TEST_SUITE_P(HandCalculated, VerticalSubcritical,
                         ::testing::Values(VerticalRiseCase{"2.2", 0.43837807, "0.332"},
                                           VerticalRiseCase{"0.6", 1.0423882, "-0.574"})); // stored with its sign

TEST(VerticalSupercritical, HidesTheFrameAndKeepsTheControlValues)
{
    DesignState s = previewSentinelState();
    ControlPreview shown;
    shown.riseText = "0.332";
    const ControlPreview view =
        updateControlSection(verticalPreviewBoxes(kSteepCanal), s.Discharge, s.upstream, s.control, shown);
    EXPECT_FALSE(view.controlSectionShown);
    EXPECT_EQ(view.supercriticalWarning, "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA");
    EXPECT_EQ(view.riseText, "0.332");
    EXPECT_EQ(view.status, "Ancho de poza calculado(B): 0.549");
    EXPECT_NEAR(s.upstream.Froude, 3.6424739, 5e-6); // hand
    EXPECT_EQ(s.control.Depth, 9.5f);
    EXPECT_EQ(s.control.Rise, 9.5f);

    const ControlPreview again =
        updateControlSection(verticalPreviewBoxes(kSlowCanal), s.Discharge, s.upstream, s.control, view);
    EXPECT_TRUE(again.controlSectionShown);
    EXPECT_EQ(again.supercriticalWarning, "");
}

TEST(VerticalCritical, FroudeExactlyOneChangesOnlyHintAndUpstreamFlow)
{
    // hand: Q = 0.99999994 in a 1-m rectangular canal, n = 0.015, S = 0.006855838:
    // yn = 0.46713635, V stored in single, F stored in single as exactly 1; Bs = 1.152.
    VerticalDropBoxes boxes = verticalPreviewBoxes({"0.99999994", "1", "0", "0.015", "0.006855838"});
    boxes.basinWidth = "1.5";
    for (const ControlPreview& shown : {ControlPreview{}, supercriticalView()}) {
        DesignState s = previewSentinelState();
        const ControlPreview view = updateControlSection(boxes, s.Discharge, s.upstream, s.control, shown);
        EXPECT_EQ(s.upstream.Froude, 1.0f);
        EXPECT_EQ(view.status, "Ancho de poza calculado(B): 1.152");
        EXPECT_EQ(view.riseText, shown.riseText);
        EXPECT_EQ(view.controlSectionShown, shown.controlSectionShown);
        EXPECT_EQ(view.supercriticalWarning, shown.supercriticalWarning);
        EXPECT_EQ(s.control.Depth, 9.5f);
        EXPECT_EQ(s.control.Rise, 9.5f);
    }
}

// The button and the discharge edit need every canal box: with one empty the button
// does nothing and the edit only clears the hint.
TEST(VerticalCanalBoxes, AnyEmptyStopsTheButtonAndTheDischargeEdit)
{
    for (const Box& box : kCanalBoxes) {
        SCOPED_TRACE("canal box " + std::to_string(&box - kCanalBoxes));
        VerticalDropBoxes boxes = verticalPreviewBoxes(kSlowCanal);
        boxes.*box = "";
        DesignState s = previewSentinelState();
        EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge, s.upstream), std::nullopt);
        const ControlPreview view = dischargeChanged(boxes, s.Discharge, s.upstream, s.control, supercriticalView());
        EXPECT_EQ(view.status, "");
        EXPECT_EQ(view.riseText, "0.5");
        EXPECT_FALSE(view.controlSectionShown);
        expectUnchanged(s);
    }
}

TEST(VerticalDischargeChanged, RefreshesTheUpstreamFlowEvenWithoutAWidth)
{
    VerticalDropBoxes boxes = verticalPreviewBoxes(kSlowCanal);
    boxes.basinWidth = "";
    DesignState s = previewSentinelState();
    const ControlPreview view = dischargeChanged(boxes, s.Discharge, s.upstream, s.control, supercriticalView());
    EXPECT_EQ(view.status, "");
    EXPECT_EQ(view.riseText, "");
    EXPECT_EQ(s.Discharge, 2.0f);
    EXPECT_NEAR(s.upstream.NormalDepth, 0.95242745, 5e-7);
    EXPECT_NEAR(s.upstream.Velocity, 0.85625267, 5e-7);
    EXPECT_EQ(s.upstream.Froude, 9.5f); // the Froude number is the update's
    EXPECT_EQ(s.control.Rise, 9.5f);
}

TEST(VerticalDischargeChanged, RunsTheUpdate)
{
    DesignState s = previewSentinelState();
    const ControlPreview view =
        dischargeChanged(verticalPreviewBoxes(kSlowCanal), s.Discharge, s.upstream, s.control, supercriticalView());
    EXPECT_EQ(view.status, "Ancho de poza calculado(B): 1.372");
    EXPECT_EQ(view.riseText, "0.332");
    EXPECT_TRUE(view.controlSectionShown);
}
