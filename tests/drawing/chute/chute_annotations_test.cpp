// The chute drawing's horizontal labels and sloped texts as texts with anchors, on the
// worked example of the break points, with text measures of fixed numbers (90 twips a
// character, 195 twips a line).
#include "drawing/chute/chute_labels.h"
#include "drawing/chute/chute_sloped_texts.h"
#include "drawing/chute/chute_trajectory_equation.h"
#include "app/masks.h"
#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/expect_close.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

namespace torlena {
namespace {

// The plan band's lower edge is this axis less half the widest plan width: 106 − 5.1 / 2 = 103.45,
// and the plan-side reach lengths sit 0.4 below it at 103.05.
constexpr double kAxis = 106;
constexpr float kPlanMaxWidth = 5.1f; // plan band from 103.45 up

// Froude 0.5 makes the control depth print as "Yc", the basin depth gives the "h= 1.20" label, and
// start station 1000 gives the "Est:1+…" call-outs without moving any x.
DesignState example(int reaches = 2)
{
    DesignState s = testing::breakPointExample(reaches);
    s.upstream.Froude = 0.5f;
    s.basin.Depth = 1.2f;
    s.profile.StartStation = 1000;
    return s;
}

// Keeps only the texts, so a test can compare the order and wording of labels without their
// anchors.
std::vector<std::string> texts(const std::vector<HorizontalLabel>& labels)
{
    std::vector<std::string> out;
    for (const auto& l : labels)
        out.push_back(l.text);
    return out;
}

// Does the same as the label overload, for sloped texts.
std::vector<std::string> texts(const std::vector<SlopedText>& sloped)
{
    std::vector<std::string> out;
    for (const auto& t : sloped)
        out.push_back(t.text);
    return out;
}

// Fixes the axis, plan width and text measures, so every anchor can be worked out by hand from 90
// twips a character.
PartialList<HorizontalLabel> labelsOf(const DesignState& s)
{
    return chuteLabels(s, kAxis, kPlanMaxWidth, testing::FixedTextMeasures());
}

// One expected label: its text and the x and y of its anchor.
struct Expected {
    const char* text;
    double x;
    double y;
};

TEST(ChuteLabels, TwoReachExampleTextsAndAnchors)
{
    const auto labels = labelsOf(example());
    ASSERT_FALSE(labels.failure);
    // Hand-computed: w = 90 twips a character, h = 195; plan band's lower edge 103.45.
    const Expected expected[] = {
        {"3.000", -1.725, 99.6},
        {"h=0.2", -0.98, 100.178},
        {"Sección de control", -0.81, 99.85},
        {"Yc= 0.8", -0.58, 100.678},
        {" 12 ", 5.91, 94.6},
        {" 8 ", 15.955, 94.6},
        {"CANAL DE LA RAPIDA", 9.19, 94.795},
        {"P.C.", 19.64, 98},
        {"P.T.", 23.64, 97},
        {" 4 ", 21.775, 94.6},
        {" 4 ", 21.775, 103.05},
        {"Y= -0.1000 X  -0.037500 X²", 20 + 4 / 2.75 - 1.872, 96.461},
        {"Y1=0.2", 28, 95.13},
        {"Y2=2", 32.775, 96.078},
        {" 4 ", 25.775, 94.6},
        {" 4 ", 25.775, 103.05},
        {" 10 ", 32.73, 94.6},
        {" 10 ", 32.73, 103.05},
        {"h= 1.20", 39.32, 95.578},
        {"Yn= 0.9", 39.275, 96.528},
        {" 1.5 ", 38.525, 94.6},
        {" 1.5 ", 38.525, 103.05},
        {" 3 ", 40.82, 94.6},
        {" 3 ", 40.82, 103.05},
        {"Proyección de canal", 28 + 10 / 3.0, 97.75},
        {"Canal Aguas Abajo", 42.6, 94.7},
        {"5.10", -3.18, 106.078},
        {"1.20", -0.18, 106.078},
        {"1.20", 19.82, 106.078},
        {"2.40", 27.82, 106.078},
        {"2.40", 39.32, 106.078},
        {"5.10", 42.32, 106.078},
        {"PLANTA", 32.784, 102.85},
        {"SECCION LONGITUDINAL", 32.28, 94.4},
    };
    // The counts must match exactly, so a missing or extra label fails here and does not show up
    // as a chain of shifted mismatches below.
    ASSERT_EQ(labels.items.size(), std::size(expected));
    for (size_t i = 0; i < labels.items.size(); ++i) {
        // Names the expected text in any failure, because the same text, such as " 4 ", appears
        // several times.
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(labels.items[i].text, expected[i].text);
        EXPECT_NEAR(labels.items[i].anchor.x, expected[i].x, 1e-5);
        EXPECT_NEAR(labels.items[i].anchor.y, expected[i].y, 1e-5);
        // Only the last two labels, "PLANTA" and "SECCION LONGITUDINAL", are titles.
        EXPECT_EQ(labels.items[i].title, i >= std::size(expected) - 2);
    }
}

TEST(ChuteLabels, ReachLengthsFollowTheReachCountCentredByTheirPlainText)
{
    // Picks the profile-side reach lengths: those 0.4 below the basin floor (95 − 0.4 = 94.6) and
    // left of the structure's end.
    auto chain = [](const DesignState& s) {
        std::vector<Expected> out;
        for (const auto& l : labelsOf(s).items)
            if (l.anchor.y == s.basin.FloorElevation - 0.4 && l.anchor.x < s.profile.StructureLength)
                out.push_back({"", l.anchor.x, 0});
        return out;
    };
    const auto one = labelsOf(example(1)).items;
    EXPECT_EQ(one[4].text, " 20 ");
    // One 20 m reach is centred at 10, less half the width of "20": 2 · 90 / 2000 = 0.09.
    expectWithin(one[4].anchor.x, 10 - 0.09, kRoundingTolerance);
    EXPECT_EQ(one[5].text, "CANAL DE LA RAPIDA");
    const auto three = labelsOf(example(3)).items;
    // This guards the fixed indexes read below.
    ASSERT_GE(three.size(), 8u);
    EXPECT_EQ(std::vector<std::string>({three[4].text, three[5].text, three[6].text}),
              (std::vector<std::string>{" 8 ", " 6 ", " 6 "}));
    // With reaches of 8, 6 and 6, each centre is less half of a one-character width, 0.045: 4, 8 +
    // 3 = 11, and 14 + 3 = 17.
    expectWithin(three[4].anchor.x, 4 - 0.045, kRoundingTolerance);
    expectWithin(three[5].anchor.x, 11 - 0.045, kRoundingTolerance);
    expectWithin(three[6].anchor.x, 17 - 0.045, kRoundingTolerance);
    // A length whose stored single has a long plain text is centred by that text: 12.34567
    // is measured as "12.34567" (8 characters) and written rounded.
    DesignState s = example(1);
    s.profile.StructureLength = 12.34567f;
    const auto long1 = labelsOf(s).items;
    EXPECT_EQ(long1[4].text, " 12.346 ");
    // The centre is 6.172835, less half the width of eight characters: 8 · 90 / 2000 = 0.36.
    expectWithin(long1[4].anchor.x, 12.34567f / 2.0 - 8 * 90 / 2000.0, kRoundingTolerance);
    // A third reach adds exactly one length to the profile chain.
    EXPECT_EQ(chain(example(2)).size() + 1, chain(example(3)).size());
}

TEST(ChuteLabels, ControlSectionDepthByTheUpstreamFroudeNumber)
{
    // Returns the fourth text, where the control depth stands when it is written.
    auto controlText = [](float froude) {
        DesignState s = example();
        s.upstream.Froude = froude;
        const auto t = texts(labelsOf(s).items);
        return std::vector<std::string>(t.begin() + 3, t.begin() + 4);
    };
    EXPECT_EQ(controlText(1.5f), std::vector<std::string>{"Yn= 0.8"});
    EXPECT_EQ(controlText(0.5f), std::vector<std::string>{"Yc= 0.8"});
    // At Froude exactly 1 no control depth is written, so index 3 holds the first reach length
    // instead.
    EXPECT_EQ(controlText(1.0f), std::vector<std::string>{" 12 "});
}

TEST(ChuteLabels, ConditionsLeaveOutOnlyTheirOwnTexts)
{
    const size_t all = labelsOf(example()).items.size();
    // Counts how many labels a change removes from the full example, and checks that the change
    // does not make the labels fail.
    auto without = [&](void (*change)(DesignState&)) {
        DesignState s = example();
        change(s);
        const auto l = labelsOf(s);
        EXPECT_FALSE(l.failure);
        return all - l.items.size();
    };
    EXPECT_EQ(without([](DesignState& s) { s.transitions.InletLength = 0; }), 1u);
    EXPECT_EQ(without([](DesignState& s) { s.control.Rise = 0; }), 1u);
    // Dropping the exit ramp slope, the basin depth or the outlet transition each removes two
    // labels.
    EXPECT_EQ(without([](DesignState& s) { s.profile.ExitRampSlope = 0; }), 2u);
    EXPECT_EQ(without([](DesignState& s) { s.basin.Depth = 0; }), 2u);
    EXPECT_EQ(without([](DesignState& s) { s.transitions.OutletLength = 0; }), 2u);

    // Rise 0: the control depth still written, at the chute start.
    DesignState flat = example();
    flat.control.Rise = 0;
    const auto l = labelsOf(flat).items;
    // The one label that rise 0 removes lies before the control depth, so "Yc= 0.8" moves from
    // index 3 to index 2.
    EXPECT_EQ(l[2].text, "Yc= 0.8");
    expectWithin(l[2].anchor.x, -0.18, kRoundingTolerance);
    // The y is the control section's elevation 100, plus 0.4, plus 0.078.
    EXPECT_NEAR(l[2].anchor.y, 100 + 0.4 + 0.078, 1e-5);
    // No outlet transition: the downstream canal's name 0.1 m past the exit-ramp top.
    DesignState noOutlet = example();
    noOutlet.transitions.OutletLength = 0;
    // The check runs only when the canal label is present.
    for (const auto& label : labelsOf(noOutlet).items) {
        if (label.text == "Canal Aguas Abajo") {
            expectWithin(label.anchor.x, 39.6, kRoundingTolerance);
        }
    }
}

TEST(ChuteLabels, TrajectoryEquationWithTheSignsOfItsMasks)
{
    DesignState s = example();
    s.profile.TrajectoryCoefB = -0.1f;
    s.profile.TrajectoryCoefA = -0.0123456f;
    // B is written with four decimals and A is rounded to six, so −0.0123456 becomes −0.012346,
    // with two spaces before the A term.
    EXPECT_EQ(trajectoryEquationText(s.profile), "Y= -0.1000 X  -0.012346 X²");
}

// --- Sloped texts -----------------------------------------------------------------------

PartialList<SlopedText> slopedOf(const DesignState& s)
{
    // Sloped texts take no axis or plan width, only the fixed text measures.
    return chuteSlopedTexts(s, testing::FixedTextMeasures());
}

// The escapement is in tenths of a degree. 900 stands the station and elevation call-outs at a
// quarter turn, and 3600 is a level baseline.
struct ExpectedSloped {
    const char* text;
    int escapement;
    double x;
    double y;
};

TEST(ChuteSlopedTexts, TwoReachExampleTextsEscapementsAndAnchors)
{
    // A falling slope m gives 3600 − 10·atan(m) in degrees. For example, atan 0.5 ≈ 26.565° gives
    // 3600 − 265.65, which is 3334.
    const auto t = slopedOf(example());
    ASSERT_FALSE(t.failure);
    // Escapements by hand with 3.1415 for π: atan(0.5) → 3334, atan(0.1) → 3543,
    // atan(0.001) → 3599, atan(0.002) → 3599, the energy fall 0.588825 → 3295, a rising
    // 1:1.5 → 337.
    const ExpectedSloped expected[] = {
        {"1:2", 3334, 25.8211146, 95.9552786},
        {"s=-0.1", 3543, 19, 98.022},
        {"Canal aguas arriba; s=-0.001", 3599, -5.5, 99.9055},
        {"Q= 3m³/s; Yn= 0.9; V= 0.8m/s", 3599, -5.5, 100.5335},
        {"Vo= 8m/s; Yo= 0.3", 3543, 19, 98.328},
        {"Línea Gradiente de Energía", 3295, 68 / 3.0, 100.1217771},
        {"V= 0.8m/s", 3599, 40.1, 96.5268},
        {"1:1.5", 337, 38.75, 95.3058549},
        {"s=-0.002", 3599, 42.6, 95.9158},
        {"Est:1+000.00", 900, -0.13, 98.78},
        {"E:100.000", 900, 0, 98.78},
        {"Est:1+012.00", 900, 11.87, 99.9},
        {"E:98.800", 900, 12, 99.9},
        {"s=-0.1", 3543, 6, 99.322},
        {"Est:1+020.00", 900, 19.87, 99.1},
        {"E:98.000", 900, 20, 99.1},
        {"Est:1+024.00", 900, 23.87, 97.4},
        {"E:97.000", 900, 24, 97.4},
        {"Est:1+028.00", 900, 27.87, 96.3},
        {"E:95.000", 900, 28, 96.3},
        {"Est:1+039.50", 900, 39.37, 97.7},
        {"E:96.000", 900, 39.5, 97.7},
    };
    // The counts must match, so a missing text fails here and does not shift every later
    // comparison.
    ASSERT_EQ(t.items.size(), std::size(expected));
    for (size_t i = 0; i < t.items.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(t.items[i].text, expected[i].text);
        EXPECT_EQ(t.items[i].escapement, expected[i].escapement);
        EXPECT_NEAR(t.items[i].anchor.x, expected[i].x, 1e-5);
        EXPECT_NEAR(t.items[i].anchor.y, expected[i].y, 1e-5);
    }
}

TEST(ChuteSlopedTexts, CallOutsAndReachSlopesByReachCount)
{
    auto tail = [](int reaches) {
        const auto all = texts(slopedOf(example(reaches)).items);
        // Drops the first nine texts, the slope and flow texts, and keeps the station and
        // elevation call-outs.
        return std::vector<std::string>(all.begin() + 9, all.end());
    };
    // One reach has no call-out at 12 m, because there is no second reach start.
    EXPECT_EQ(tail(1), (std::vector<std::string>{"Est:1+000.00", "E:100.000", "Est:1+020.00", "E:98.000",
                                                 "Est:1+024.00", "E:97.000", "Est:1+028.00", "E:95.000",
                                                 "Est:1+039.50", "E:96.000"}));
    // Three reaches add call-outs at 8 and 14 m, and write the slope texts of reaches 2 and 3
    // after them.
    EXPECT_EQ(tail(3), (std::vector<std::string>{"Est:1+000.00", "E:100.000", "Est:1+008.00", "E:99.200",
                                                 "Est:1+014.00", "E:98.600", "s=-0.1", "s=-0.1",
                                                 "Est:1+020.00", "E:98.000", "Est:1+024.00", "E:97.000",
                                                 "Est:1+028.00", "E:95.000", "Est:1+039.50", "E:96.000"}));
    // Reach 2's slope at its middle: 8 + 3 m, on its bed 98.6 + 6·0.1/2.
    const auto three = slopedOf(example(3)).items;
    expectWithin(three[16].anchor.x, 11, kRoundingTolerance);
    // The anchor stands 0.078 below the bed at the reach's middle.
    EXPECT_NEAR(three[16].anchor.y, 98.6 + 0.3 - 0.078, 1e-5);
}

TEST(ChuteSlopedTexts, ExitRampSlopeTextOnlyWithARampAndABasinDepth)
{
    // The unary + turns each captureless lambda into a function pointer, so the braced list has
    // one element type.
    for (auto change : {+[](DesignState& s) { s.profile.ExitRampSlope = 0; }, +[](DesignState& s) { s.basin.Depth = 0; }}) {
        DesignState s = example();
        change(s);
        const auto t = texts(slopedOf(s).items);
        // Either change drops only the exit ramp's "1:1.5", so the downstream slope moves up to
        // index 7.
        EXPECT_EQ(t.size(), 21u);
        EXPECT_EQ(t[7], "s=-0.002");
    }
}

TEST(ChuteSlopedTexts, LevelBedsGiveAHorizontalBaseline)
{
    DesignState s = example();
    s.upstream.BedSlope = 0;
    const auto t = slopedOf(s).items;
    EXPECT_EQ(t[2].text, "Canal aguas arriba; s=-0");
    // A level bed gives escapement 3600, not 0, and both upstream canal texts share it.
    EXPECT_EQ(t[2].escapement, 3600);
    EXPECT_EQ(t[3].escapement, 3600);
}

TEST(ChuteSlopedTexts, SlopesWrittenAsStoredFlowValuesRounded)
{
    DesignState s = example();
    s.upstream.BedSlope = 0.0025f;
    // An entry ramp slope of 1.5 makes the first text "1:1.5", in place of "1:2".
    s.profile.EntryRampSlope = 1.5f;
    s.Discharge = 2.5f;
    s.upstream.NormalDepth = 0.12345f;
    const auto t = texts(slopedOf(s).items);
    EXPECT_EQ(t[0], "1:1.5");
    EXPECT_EQ(t[2], "Canal aguas arriba; s=-0.0025");
    // Q and Yn are written rounded from the stored values (0.12345 becomes 0.123), while V stays
    // 0.8 after Q changes.
    EXPECT_EQ(t[3], "Q= 2.5m³/s; Yn= 0.123; V= 0.8m/s");
}

TEST(ChuteSlopedTexts, FailuresKeepTheTextsBefore)
{
    DesignState noRamp = example();
    noRamp.profile.EntryRampSlope = 0;
    const auto none = slopedOf(noRamp);
    // An entry ramp slope of 0 fails at the very first text, so nothing is kept.
    EXPECT_TRUE(none.failure);
    EXPECT_TRUE(none.items.empty());

    // A basin starting at P.C. makes the energy line's fall undefined at text 6.
    DesignState noRun = example();
    noRun.profile.CurveHorizontalLength = 0;
    noRun.profile.RampTopElevation = noRun.basin.FloorElevation;
    const auto five = slopedOf(noRun);
    EXPECT_TRUE(five.failure);
    // The texts before the failing energy line (indexes 0 to 4) are kept.
    EXPECT_EQ(five.items.size(), 5u);
}

} // namespace
} // namespace torlena
