// Live control-section preview of the inclined drop.
//
// Expected numbers come from the worked examples of the suggested basin width and
// from a hand calculation in python (the Newton rules of the channel solvers with
// each iterate stored in single precision, then the preview's formulas in double).
#include "design/inclined_drop/inclined_drop_control.h"

#include "app/numtext.h"
#include "tests/support/example_designs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace torlena;
using namespace torlena::inclined;
using namespace torlena::testing;

namespace {

// The examples: the slow canal (hand: yn = 0.9524, F = 0.3301) and the steep canal
// (hand: yn = 0.2835, F = 3.642) of tests/support/example_designs.h, with a 2.2-m
// rectangular basin.

// The preview's variables and the basin side slope, which it writes too, hold 9.5.
DesignState sentinelState()
{
    DesignState s = previewSentinelState();
    s.basin.SideSlope = 9.5f;
    return s;
}

ControlPreview supercriticalView()
{
    ControlPreview view;
    view.status = "previous hint";
    view.riseText = "0.5";
    applySupercriticalApproach(view);
    return view;
}

void expectSubcriticalSketch(const ControlPreview& view)
{
    EXPECT_TRUE(view.controlSectionShown);
    EXPECT_EQ(view.supercriticalWarning, "");
    for (const char* name : kControlSectionElements)
        EXPECT_TRUE(view.elementVisible(name)) << name;
    EXPECT_FALSE(view.elementVisible("Line43"));
}

void expectSupercriticalSketch(const ControlPreview& view)
{
    EXPECT_FALSE(view.controlSectionShown);
    EXPECT_EQ(view.supercriticalWarning, "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA");
    for (const char* name : kControlSectionElements)
        EXPECT_FALSE(view.elementVisible(name)) << name;
    EXPECT_TRUE(view.elementVisible("Line43"));
}

} // namespace

// Q = 2 gives 2.193, Q = 1 gives 1.69 and Q = 5 gives 2.779 (worked examples).
namespace {
struct InclinedWidthCase {
    const char* discharge;
    const char* width;
};
} // namespace

class InclinedSuggestedWidth : public ::testing::TestWithParam<InclinedWidthCase> {};

TEST_P(InclinedSuggestedWidth, ButtonHintAndUpdateAgree)
{
    InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
    boxes.discharge = GetParam().discharge;
    DesignState s;
    EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge), std::optional<std::string>(GetParam().width));
    EXPECT_FLOAT_EQ(s.Discharge, static_cast<float>(Val(GetParam().discharge)));

    const ControlPreview view = dischargeChanged(boxes, false, s.Discharge, s.upstream, s.control, ControlPreview{});
    EXPECT_EQ(view.status, std::string("Ancho de poza calculado (B): ") + GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Examples, InclinedSuggestedWidth,
                         ::testing::Values(InclinedWidthCase{"2", "2.193"}, InclinedWidthCase{"1", "1.69"},
                                           InclinedWidthCase{"5", "2.779"}));

TEST(InclinedSuggestedBasinWidth, EmptyOrNegativeDischargeLeavesTheWidthBox)
{
    InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
    DesignState s = sentinelState();
    boxes.discharge = "";
    EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge), std::nullopt);
    EXPECT_EQ(s.Discharge, 9.5f); // nothing read

    // No square root of a negative discharge, and no division by Q + 10.11 = 0; a
    // discharge "OK" refuses is not read ("1,000.5" once gave the width of Q 1, 1.69).
    for (const char* q : {"-2", "-10.11", "0", "1,000.5", "1e999"}) {
        boxes.discharge = q;
        EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge), std::nullopt) << q;
        EXPECT_EQ(s.Discharge, 9.5f) << q;
    }
}

TEST(InclinedDischargeChanged, EmptyBoxesStopBeforeTheUpdate)
{
    // An empty discharge box only clears the hint. With a canal box empty the hint is
    // written and the update it runs clears it again at once, with the rise.
    struct Case {
        std::string InclinedDropBoxes::*emptied;
        const char* riseText;
        float Discharge;
    };
    for (const Case& c :
         {Case{&InclinedDropBoxes::discharge, "0.5", 9.5f}, Case{&InclinedDropBoxes::upstreamBottomWidth, "", 2.0f}}) {
        InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
        (boxes.*c.emptied).clear();
        DesignState s = sentinelState();
        const ControlPreview view =
            dischargeChanged(boxes, false, s.Discharge, s.upstream, s.control, supercriticalView());
        EXPECT_EQ(view.status, "");
        EXPECT_EQ(view.riseText, c.riseText);
        expectSupercriticalSketch(view);
        EXPECT_EQ(s.Discharge, c.Discharge);
        EXPECT_EQ(s.upstream.NormalDepth, 9.5f);
    }
}

// Any of the five canal boxes empty: hint and rise blanked, nothing else changes.
class InclinedEmptyBox : public ::testing::TestWithParam<std::string InclinedDropBoxes::*> {};

TEST_P(InclinedEmptyBox, BlanksHintAndRiseOnly)
{
    InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
    boxes.*GetParam() = "";
    DesignState s = sentinelState();
    const ControlPreview view =
        updateControlSection(boxes, false, s.Discharge, s.upstream, s.control, supercriticalView());
    EXPECT_EQ(view.status, "");
    EXPECT_EQ(view.riseText, "");
    expectSupercriticalSketch(view);
    EXPECT_EQ(s.Discharge, 9.5f);
    EXPECT_EQ(s.upstream.BottomWidth, 9.5f);
    EXPECT_EQ(s.upstream.NormalDepth, 9.5f);
    EXPECT_EQ(s.upstream.Froude, 9.5f);
    EXPECT_EQ(s.control.Rise, 9.5f);
}

INSTANTIATE_TEST_SUITE_P(DischargeAndUpstreamCanal, InclinedEmptyBox,
                         ::testing::Values(&InclinedDropBoxes::discharge, &InclinedDropBoxes::upstreamBottomWidth,
                                           &InclinedDropBoxes::upstreamSideSlope, &InclinedDropBoxes::upstreamRoughness,
                                           &InclinedDropBoxes::upstreamBedSlope));

namespace {
struct InclinedRiseCase {
    const char* width;
    const char* sideSlope;
    double controlDepth; // hand: critical depth of the basin section
    const char* rise;    // hand: Round(E_up − Ec, 3)
};
} // namespace

class InclinedSubcritical : public ::testing::TestWithParam<InclinedRiseCase> {};

TEST_P(InclinedSubcritical, ShowsTheRiseAtTheBasinSection)
{
    const InclinedRiseCase& c = GetParam();
    InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
    boxes.basinWidth = c.width;
    boxes.basinSideSlope = c.sideSlope;
    DesignState s = sentinelState();
    const ControlPreview view =
        updateControlSection(boxes, false, s.Discharge, s.upstream, s.control, supercriticalView());

    expectSubcriticalSketch(view);
    EXPECT_EQ(view.status, "Ancho de poza calculado (B): 2.193");
    EXPECT_EQ(view.riseText, c.rise);
    EXPECT_FLOAT_EQ(s.control.Rise, static_cast<float>(Val(c.rise)));
    EXPECT_NEAR(s.control.Depth, c.controlDepth, 5e-7);
    // hand: yn = 0.95242745, F = 0.33006746
    EXPECT_NEAR(s.upstream.NormalDepth, 0.95242745, 5e-7);
    EXPECT_NEAR(s.upstream.Froude, 0.33006746, 5e-7);
    EXPECT_EQ(s.Discharge, 2.0f);
    EXPECT_EQ(s.upstream.ManningN, 0.025f);
    // Neither the velocity nor the basin values belong to this preview.
    EXPECT_EQ(s.upstream.Velocity, 9.5f);
    EXPECT_EQ(s.basin.Width, 9.5f);
    EXPECT_EQ(s.basin.SideSlope, 9.5f);
}

INSTANTIATE_TEST_SUITE_P(
    HandCalculated, InclinedSubcritical,
    ::testing::Values(InclinedRiseCase{"2.2", "0", 0.43837807, "0.332"},    // rectangular basin
                      InclinedRiseCase{"2.2", "0.5", 0.42403945, "0.371"},  // the basin side slope counts
                      InclinedRiseCase{"0.8", "0", 0.86047268, "-0.301"})); // narrow basin: negative rise shown

TEST(InclinedSupercritical, HidesTheControlSectionAndKeepsItsValues)
{
    DesignState s = sentinelState();
    ControlPreview shown;
    shown.riseText = "0.332";
    const ControlPreview view =
        updateControlSection(inclinedPreviewBoxes(kSteepCanal), false, s.Discharge, s.upstream, s.control, shown);
    expectSupercriticalSketch(view);
    EXPECT_EQ(view.riseText, "0.332");
    EXPECT_EQ(view.status, "Ancho de poza calculado (B): 2.193");
    EXPECT_NEAR(s.upstream.Froude, 3.6424739, 5e-6); // hand
    EXPECT_EQ(s.control.Depth, 9.5f);
    EXPECT_EQ(s.control.Rise, 9.5f);

    // Back to a subcritical approach: the control section returns.
    const ControlPreview again =
        updateControlSection(inclinedPreviewBoxes(kSlowCanal), false, s.Discharge, s.upstream, s.control, view);
    expectSubcriticalSketch(again);
    EXPECT_EQ(again.riseText, "0.332");
}

TEST(InclinedCritical, FroudeExactlyOneSwitchesNothing)
{
    // hand: Q = 1 in a 1-m rectangular canal, n = 0.015, S = 0.006855838 gives
    // yn = 0.46713635 and F = 0.99999999362, stored in single precision as exactly 1.
    const InclinedDropBoxes boxes = inclinedPreviewBoxes({"1", "1", "0", "0.015", "0.006855838"});
    for (const ControlPreview& shown : {ControlPreview{}, supercriticalView()}) {
        DesignState s = sentinelState();
        ControlPreview before = shown;
        before.riseText = "0.7";
        const ControlPreview view = updateControlSection(boxes, false, s.Discharge, s.upstream, s.control, before);
        EXPECT_EQ(s.upstream.Froude, 1.0f);
        EXPECT_EQ(view.status, "Ancho de poza calculado (B): 1.69");
        EXPECT_EQ(view.riseText, "0.7");
        EXPECT_EQ(view.controlSectionShown, before.controlSectionShown);
        EXPECT_EQ(view.supercriticalWarning, before.supercriticalWarning);
        EXPECT_EQ(view.sketchVisibility(), before.sketchVisibility());
        EXPECT_EQ(s.control.Depth, 9.5f);
        EXPECT_EQ(s.control.Rise, 9.5f);
    }
}

TEST(InclinedSupercriticalMode, RefreshesOnlyTheHintAndTheUpstreamFlow)
{
    for (const InclinedDropBoxes& boxes : {inclinedPreviewBoxes(kSlowCanal), inclinedPreviewBoxes(kSteepCanal)}) {
        DesignState s = sentinelState();
        // The mode has hidden the control section and Line43 alike.
        ControlPreview shown;
        shown.controlSectionShown = false;
        shown.controlElementsVisible = false;
        shown.riseText = "0.7";
        const ControlPreview view = updateControlSection(boxes, true, s.Discharge, s.upstream, s.control, shown);
        EXPECT_EQ(view.status, "Ancho de poza calculado (B): 2.193");
        EXPECT_FALSE(view.controlSectionShown);
        EXPECT_EQ(view.supercriticalWarning, "");
        EXPECT_EQ(view.sketchVisibility(), shown.sketchVisibility());
        EXPECT_EQ(view.riseText, "0.7");
        EXPECT_NE(s.upstream.NormalDepth, 9.5f);
        EXPECT_NE(s.upstream.Froude, 9.5f);
        EXPECT_EQ(s.control.Depth, 9.5f);
        EXPECT_EQ(s.control.Rise, 9.5f);
    }
}

// A text "OK" would refuse shows nothing, as an empty box does, and is not read: a level
// canal, a rectangle of no width, a negative discharge, "1,000.5" (once read as 1).
TEST(InclinedRefusedText, ShowsNothingAndReadsNothing)
{
    struct Case {
        std::string InclinedDropBoxes::*box;
        const char* text;
    };
    for (const Case& c : {Case{&InclinedDropBoxes::upstreamBedSlope, "0"},
                          Case{&InclinedDropBoxes::upstreamBottomWidth, "0"}, // side slope 1: a triangle
                          Case{&InclinedDropBoxes::discharge, "-2"}, Case{&InclinedDropBoxes::discharge, "1,000.5"},
                          Case{&InclinedDropBoxes::upstreamRoughness, "0,01,5"},
                          Case{&InclinedDropBoxes::upstreamSideSlope, "11"}}) {
        SCOPED_TRACE(c.text);
        InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
        boxes.*c.box = c.text;
        const bool triangle = std::string(c.text) == "0" && c.box == &InclinedDropBoxes::upstreamBottomWidth;
        for (const bool throughTheDischarge : {false, true}) {
            DesignState s = sentinelState();
            const ControlPreview view =
                throughTheDischarge
                    ? dischargeChanged(boxes, false, s.Discharge, s.upstream, s.control, supercriticalView())
                    : updateControlSection(boxes, false, s.Discharge, s.upstream, s.control, supercriticalView());
            if (triangle) {
                // A triangular canal is a canal: "OK" takes it, and so does the preview.
                EXPECT_NE(view.riseText, "");
                continue;
            }
            EXPECT_EQ(view.status, "");
            EXPECT_EQ(view.riseText, "");
            expectSupercriticalSketch(view);
            // The discharge edit takes a discharge "OK" takes, whatever the other boxes hold.
            const bool dischargeTaken = throughTheDischarge && c.box != &InclinedDropBoxes::discharge;
            EXPECT_EQ(s.Discharge, dischargeTaken ? 2.0f : 9.5f);
            EXPECT_EQ(s.upstream.NormalDepth, 9.5f);
            EXPECT_EQ(s.upstream.Froude, 9.5f);
            EXPECT_EQ(s.control.Rise, 9.5f);
        }
    }
    // A rectangular canal of no width ("OK": a width above 0).
    InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
    boxes.upstreamBottomWidth = "0";
    boxes.upstreamSideSlope = "0";
    DesignState s = sentinelState();
    const ControlPreview view =
        updateControlSection(boxes, false, s.Discharge, s.upstream, s.control, supercriticalView());
    EXPECT_EQ(view.riseText, "");
    EXPECT_EQ(s.upstream.NormalDepth, 9.5f);
}

// The basin boxes the rise reads, typed as "OK" refuses them: the approach is shown, the
// rise is not.
TEST(InclinedRefusedText, RefusedBasinShowsNoRise)
{
    for (const auto& [width, sideSlope] : {std::pair{"1,000.5", "0"}, std::pair{"0", "0"}, std::pair{"2.2", "-1"}}) {
        SCOPED_TRACE(width);
        InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
        boxes.basinWidth = width;
        boxes.basinSideSlope = sideSlope;
        DesignState s = sentinelState();
        const ControlPreview view =
            updateControlSection(boxes, false, s.Discharge, s.upstream, s.control, supercriticalView());
        expectSubcriticalSketch(view);
        EXPECT_EQ(view.status, "Ancho de poza calculado (B): 2.193");
        EXPECT_EQ(view.riseText, "");
        EXPECT_EQ(s.control.Rise, 9.5f);
    }
}

TEST(InclinedFailingStep, EmptyBasinWidthKeepsThePreviousControlDepth)
{
    // The basin boxes are not part of the empty test: B = 0 gives no critical depth,
    // so the previous one (0.43837807, that of the 2.2-m basin) is kept and Ec is
    // worked out without a velocity. Hand: E_up = 0.98980 -> rise 0.55142 -> 0.551.
    InclinedDropBoxes boxes = inclinedPreviewBoxes(kSlowCanal);
    boxes.basinWidth = "";
    DesignState s = sentinelState();
    s.control.Depth = 0.43837807f;
    const ControlPreview view =
        updateControlSection(boxes, false, s.Discharge, s.upstream, s.control, ControlPreview{});
    EXPECT_EQ(s.control.Depth, 0.43837807f);
    EXPECT_EQ(view.riseText, "0.551");
}

TEST(InclinedSketch, VariantsNameEveryElementInSwitchingOrder)
{
    ControlPreview view;
    const auto list = view.sketchVisibility();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list.front().first, "Label7");
    EXPECT_EQ(list[10].first, "Line32");
    EXPECT_EQ(list.back(), std::make_pair(std::string("Line43"), false));
    EXPECT_FALSE(view.elementVisible("Line3")); // not switched by the approach
}
