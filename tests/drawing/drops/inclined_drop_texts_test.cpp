// The inclined drop's labels and sloped texts on the hand drop of inclined_drop_fixture.h,
// measured with fixed measures (90 twips a character, 230 twips a line).
#include "drawing/drops/inclined_drop_labels.h"
#include "drawing/drops/inclined_drop_sloped_texts.h"

#include "tests/drawing/drops/inclined_drop_fixture.h"
#include "tests/support/expect_close.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using torlena::testing::kSingleInputTolerance;
using namespace torlena;
using namespace torlena::drops;
using torlena::testing::FixedTextMeasures;
using torlena::testing::handInclinedDrop;

namespace {

// Ordinate passed to inclinedLabels as the plan's axis: the plan dimension values are expected at
// kPlanAxis + 0.092 and the PLANTA title at kPlanAxis − 1.5.
constexpr double kPlanAxis = 110;
// 90 twips a character, 230 twips a line.
const FixedTextMeasures kMeasures{90, 230};

// One expected text and its anchor; in the break-point test the text only names the point in
// failure messages.
struct Expected {
    const char* text;
    double x;
    double y;
};

// Collects the label texts in order, so a failed presence check can print the whole list and a
// partial list can be compared as a sequence.
std::vector<std::string> textsOf(const std::vector<HorizontalLabel>& labels)
{
    std::vector<std::string> out;
    for (const auto& l : labels)
        out.push_back(l.text);
    return out;
}

// Builds the geometry from the same state, then the labels with the fixed measures. The
// PartialList result carries a failure flag beside the items made, and callers check the two
// separately.
PartialList<HorizontalLabel> labelsOf(const DesignState& s)
{
    return inclinedLabels(s, inclinedDropGeometry(s), kPlanAxis, kMeasures);
}

// Exact match, so the spaces padding dimension texts such as " 1.5 " count. This checks only that
// the text is present, not how often or where.
bool hasText(const std::vector<HorizontalLabel>& labels, const std::string& text)
{
    return std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.text == text; });
}

} // namespace

// Checks the count, the order, each text and each anchor. Width examples: "Canal Aguas Arriba" has
// 18 characters, so 18 · 90 = 1620 twips; "0.000" has 5, so 450.
TEST(InclinedDropLabels, AllTwentyTwoInOrderWithTheirAnchors)
{
    const auto list = labelsOf(handInclinedDrop());
    ASSERT_FALSE(list.failure);
    // Hand: t = 230, w("0.00") = 360, w("0.000") = 450; dimension values hang at Eb − 0.4.
    const Expected expected[] = {
        {"Canal Aguas Arriba", -3.5 - 1620.0 / 1150, 96.7},
        {"Yc=0.45m", -0.225, 100.2 + 0.225 + 0.092},
        {" 0.2 ", -1.9 - 0.18, 100.2 - 0.1 + 0.092},
        {" 2 ", -2.5 - 0.18, 96.6},
        {" 1.5 ", -0.75 - 0.18, 96.6},
        {" 0.447 ", 0.2236068 - 0.225, 96.6},
        {"Y1=0.1m", 6.636068, 97 + 230.0 / 1500},
        {"Y2=1.2m", 9.636068 - 0.225, 97.6 + 0.092},
        {" 6.189 ", 0.4472136 + 3.0944272 - 0.225, 96.6},
        {" 6 ", 9.636068 - 0.225, 96.6},
        {"h=1.00", 14.136068 - 0.18, 97.5 + 0.092},
        {" 1.5 ", 12.636068 + 0.75 - 0.225, 96.6},
        {"3.000", 14.136068 + 1.5 - 0.225, 96.6},
        {"Proyección de canal", 6.636068 + 2, 98.65},
        {"Canal Aguas Abajo", 17.236068, 96.7},
        {"3.90", -3.68, kPlanAxis + 0.092},
        {"2.00", -1.68, kPlanAxis + 0.092},
        {"2.40", 6.456068, kPlanAxis + 0.092},
        {"2.40", 13.956068, kPlanAxis + 0.092},
        {"3.90", 16.956068, kPlanAxis + 0.092},
        {"PLANTA", 9.636068 - 0.216, kPlanAxis - 1.2 - 0.3},
        {"SECCION LONGITUDINAL", 9.636068 - 0.72, 96.4},
    };
    // Asserts the count first, so the indexed loop below never reads past either array.
    ASSERT_EQ(list.items.size(), std::size(expected));
    for (size_t i = 0; i < list.items.size(); ++i) {
        SCOPED_TRACE("label " + std::to_string(i + 1));
        EXPECT_EQ(list.items[i].text, expected[i].text);
        expectClose(list.items[i].anchor.x, expected[i].x);
        // The x coordinate uses expectClose, while y is checked with the looser
        // kSingleInputTolerance.
        expectWithin(list.items[i].anchor.y, expected[i].y, kSingleInputTolerance);
        // Only the last two labels, PLANTA and SECCION LONGITUDINAL at indices 20 and 21, are
        // titles.
        EXPECT_EQ(list.items[i].title, i >= 20);
    }
}

// name becomes the test name, change edits a fresh hand drop, text is the label looked for, and
// drawn says whether it must appear.
struct LabelCondition {
    const char* name;
    void (*change)(DesignState&);
    const char* text;
    bool drawn;
};

class InclinedDropLabelCondition : public ::testing::TestWithParam<LabelCondition> {};

TEST_P(InclinedDropLabelCondition, AtAndBesideItsThreshold)
{
    DesignState s = handInclinedDrop();
    GetParam().change(s);
    const auto list = labelsOf(s);
    ASSERT_FALSE(list.failure);
    // On a mismatch, every drawn text is printed to show what came out instead.
    EXPECT_EQ(hasText(list.items, GetParam().text), GetParam().drawn) << ::testing::PrintToString(textsOf(list.items));
}

// Yc appears only while Froude < 1 (drawn at 0.99, not at 1 or 1.01). A zero rise or inlet length
// drops its " 0 " dimension, but a small one is written with its digits, as in " 0.001 ". A zero
// exit slope still leaves the control section's " 1.5 ". A zero depth still writes "h=0.00", and a
// zero outlet length still writes "0.000".
INSTANTIATE_TEST_SUITE_P(
    Cases, InclinedDropLabelCondition,
    ::testing::Values(
        LabelCondition{"FroudeBelowOne", [](DesignState& s) { s.upstream.Froude = 0.99f; }, "Yc=0.45m", true},
        LabelCondition{"FroudeExactlyOne", [](DesignState& s) { s.upstream.Froude = 1; }, "Yc=0.45m", false},
        LabelCondition{"FroudeAboveOne", [](DesignState& s) { s.upstream.Froude = 1.01f; }, "Yc=0.45m", false},
        LabelCondition{"RiseZero", [](DesignState& s) { s.control.Rise = 0; }, " 0 ", false},
        LabelCondition{"RiseSmall", [](DesignState& s) { s.control.Rise = 0.001f; }, " 0.001 ", true},
        LabelCondition{"InletZero", [](DesignState& s) { s.transitions.InletLength = 0; }, " 0 ", false},
        LabelCondition{"InletSmall", [](DesignState& s) { s.transitions.InletLength = 0.05f; }, " 0.05 ", true},
        LabelCondition{"ExitSlopeZero", [](DesignState& s) { s.profile.ExitRampSlope = 0; }, " 1.5 ", true},
        LabelCondition{"BasinDepthZero", [](DesignState& s) { s.basin.Depth = 0; }, "h=0.00", true},
        LabelCondition{"OutletZeroWithMask", [](DesignState& s) { s.transitions.OutletLength = 0; }, "0.000",
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the " 1.5 " labels: two on the hand drop, one once either the exit slope or the basin
// depth is zero. The exit-ramp length is therefore written only when both are non-zero.
TEST(InclinedDropLabels, ExitRampLengthNeedsASlopeAndADepth)
{
    auto count = [](const DesignState& s) {
        const auto items = labelsOf(s).items;
        return std::count_if(items.begin(), items.end(), [](const auto& l) { return l.text == " 1.5 "; });
    };
    DesignState s = handInclinedDrop();
    EXPECT_EQ(count(s), 2); // the control section and the exit ramp
    s.profile.ExitRampSlope = 0;
    EXPECT_EQ(count(s), 1);
    // Resets the state so each count reflects a single change.
    s = handInclinedDrop();
    s.basin.Depth = 0;
    EXPECT_EQ(count(s), 1);
}

// With no sill slope the labels fail, yet the two labels made before the failing one stay in the
// list.
TEST(InclinedDropLabels, ASillOfNoSlopeEndsTheLayerAtTheRise)
{
    DesignState s = handInclinedDrop();
    s.profile.SillFaceSlope = 0;
    const auto list = labelsOf(s);
    EXPECT_TRUE(list.failure);
    EXPECT_EQ(textsOf(list.items), (std::vector<std::string>{"Canal Aguas Arriba", "Yc=0.45m"}));
}

// With a downstream bed slope of 0.01, the outlet end lies 17.136068 − 14.136068 = 3 m past the
// ramp top, so it drops 3 · 0.01 = 0.03 below 98.
TEST(InclinedDropMarks, SixBreakPoints)
{
    DesignState s = handInclinedDrop();
    s.downstream.BedSlope = 0.01f;
    const auto points = inclinedBreakPoints(inclinedDropGeometry(s));
    const Expected expected[] = {{"crest", 0, 100.2},           {"crest end", 0.4472136, 100.0944272},
                                 {"basin start", 6.636068, 97}, {"basin end", 12.636068, 97},
                                 {"ramp top", 14.136068, 98},   {"outlet end", 17.136068, 98 - 0.03}};
    ASSERT_EQ(points.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        expectClose(points[i].x, expected[i].x) << expected[i].text;
        expectWithin(points[i].y, expected[i].y, kSingleInputTolerance) << expected[i].text;
    }
}

// Level texts carry escapement 3600 and station/elevation pairs 900. Each pair shares one y, with
// the E: text at the break point's x and the Est: text 0.1533333 to its left, as in 0 and
// −0.1533333 at the crest.
TEST(InclinedDropSlopedTexts, SixteenTextsByHand)
{
    const DesignState s = handInclinedDrop();
    const auto list = inclinedSlopedTexts(s, inclinedDropGeometry(s), kMeasures);
    ASSERT_FALSE(list.failure);
    struct Row {
        const char* text;
        int escapement;
        double x;
        double y;
    };
    // Escapements by hand: A↓(1/2) 3334, A↑(1/1.5) 337, A↓(0) 3600, the energy line
    // A↓(2.1024975/6.636068) 3424, the radius A↑(0.8944272/0.4472136) 634.
    const Row rows[] = {
        {"1:2", 3334, 3.3627554, 98.5024922},
        {"1:1.5", 337, 13.386068, 97.3058549},
        {"s=-0", 3600, -3.86, 99.908},
        {"Q= 1.5m³/s; V=0.8m/s; Yn=0.9m", 3600, -3.5 - 1.53, 100.542},
        {"Línea Gradiente de Energía", 3424, 6.636068 / 3, 100.3063744},
        {"Yn=0.8m; V=0.8m/s", 3600, 13.911068, 98.492},
        {"s=-0", 3600, 17.236068, 97.908},
        {"Est:1+234.50", 900, -0.1533333, 100.75},
        {"E:100.200", 900, 0, 100.75},
        {"Est:1+241.14", 900, 6.4827347, 97.75},
        {"E:97.000", 900, 6.636068, 97.75},
        {"Est:1+248.64", 900, 13.9827347, 98.6},
        {"E:98.000", 900, 14.136068, 98.6},
        {"Est:1+234.95", 900, 0.2938803, 100.6444272},
        {"E:100.094", 900, 0.4472136, 100.6444272},
        {"R= 1", 634, 0, 99.2},
    };
    // Sixteen rows; the count is asserted before the loop indexes both arrays.
    ASSERT_EQ(list.items.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("text " + std::to_string(i + 1));
        EXPECT_EQ(list.items[i].text, rows[i].text);
        EXPECT_EQ(list.items[i].escapement, rows[i].escapement);
        expectClose(list.items[i].anchor.x, rows[i].x);
        expectWithin(list.items[i].anchor.y, rows[i].y, kSingleInputTolerance);
    }
}

// Velocity 0.84567 is written as 0.846, rounded to three decimals, and depth 0.7 as 0.7 with no
// trailing zeros. The flow text is the fourth item.
TEST(InclinedDropSlopedTexts, FlowDataAsWritten)
{
    DesignState s = handInclinedDrop();
    s.upstream.Velocity = 0.84567f;
    s.upstream.NormalDepth = 0.7f;
    const auto list = inclinedSlopedTexts(s, inclinedDropGeometry(s), kMeasures);
    EXPECT_EQ(list.items.at(3).text, "Q= 1.5m³/s; V=0.846m/s; Yn=0.7m");
}

TEST(InclinedDropSlopedTexts, ExitSlopeLeftOutWithoutAnExitRampOrADepth)
{
    // Unary plus turns the captureless lambdas into function pointers, so the braced list has one
    // element type. Each change alone removes the exit ramp's "1:1.5", leaving 15 texts with the
    // downstream "s=-0" moved up to index 1.
    for (auto change : {+[](DesignState& s) { s.profile.ExitRampSlope = 0; }, +[](DesignState& s) { s.basin.Depth = 0; }}) {
        DesignState s = handInclinedDrop();
        change(s);
        const auto list = inclinedSlopedTexts(s, inclinedDropGeometry(s), kMeasures);
        ASSERT_EQ(list.items.size(), 15u);
        EXPECT_EQ(list.items[1].text, "s=-0");
    }
}

// kept is the number of texts produced before the failing one.
struct SlopedFailure {
    const char* name;
    void (*change)(DesignState&);
    size_t kept;
};

class InclinedDropSlopedFailure : public ::testing::TestWithParam<SlopedFailure> {};

// A failure keeps the texts made before it and reports the failure flag.
TEST_P(InclinedDropSlopedFailure, EndsTheLayerAtItsText)
{
    DesignState s = handInclinedDrop();
    GetParam().change(s);
    const auto list = inclinedSlopedTexts(s, inclinedDropGeometry(s), kMeasures);
    EXPECT_TRUE(list.failure);
    EXPECT_EQ(list.items.size(), GetParam().kept);
}

// Z1 = 0 fails at text 1; a toe at the crest (Xt = 0) at text 5; a radius of no run
// (D = L0 + R·sin θ = 0) at text 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, InclinedDropSlopedFailure,
    ::testing::Values(SlopedFailure{"EntrySlopeZero", [](DesignState& s) { s.profile.EntryRampSlope = 0; }, 0},
                      SlopedFailure{"ToeAtTheCrest",
                                    [](DesignState& s) {
                                        // Both assignments together make this case; a kept count
                                        // of 4 means texts 1 to 4 are produced and the fifth
                                        // fails.
                                        s.profile.CurveHorizontalLength = 0;
                                        s.profile.RampTopElevation = s.basin.FloorElevation;
                                    },
                                    4},
                      SlopedFailure{"RadiusWithoutRun",
                                    [](DesignState& s) {
                                        // A kept count of 15 is every text except the last, the
                                        // radius text.
                                        s.profile.CurveHorizontalLength = 0;
                                        s.profile.CurveRadius = 0;
                                    },
                                    15}),
    [](const auto& info) { return std::string(info.param.name); });
