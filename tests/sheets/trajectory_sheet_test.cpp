/*
 * Tests the trajectory sheet's step rule, its table of points and its drawing. Every case builds
 * its profile with `trajectory`, so only the horizontal length L varies, and the curve is y =
 * −0.1·x − 0.05·x² below a drop start at 118 and a ramp top at 117.5. Parameterized suites pin the
 * step at each length threshold and the row count and last x for chosen lengths. The drawing tests
 * read the primitives and raw log that three RecordingCanvas objects collect.
 */
#include "app/design_state.h"
#include "app/masks.h"
#include "drawing/frame/recording_canvas.h"
#include "sheets/trajectory_sheet.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace torlena;

// Row counts and last x come from the table's rule worked by hand with single-precision
// accumulation (python3 as a calculator).

namespace {

// Elevation is 118 + y, so x = 1 gives 118 − 0.15 = 117.85; fillScaleSteps fills the view's scale
// table that drawTrajectorySheet receives alongside the profile.
DesignState trajectory(float L)
{
    DesignState s;
    fillScaleSteps(s.view);
    s.profile.CurveHorizontalLength = L;
    s.profile.TrajectoryCoefA = -0.05f;
    s.profile.TrajectoryCoefB = -0.1f;
    s.profile.DropStartElevation = 118;
    s.profile.RampTopElevation = 117.5f;
    return s;
}

struct StepCase {
    float L;
    float step;
};

class TrajectoryStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(TrajectoryStep, ByLength)
{
    EXPECT_EQ(trajectoryStep(GetParam().L), GetParam().step);
}

// Each threshold is inclusive: L ≤ 1.5 steps by 0.1, ≤ 3.75 by 0.25, ≤ 7.5 by 0.5, and anything
// longer by 1.
INSTANTIATE_TEST_SUITE_P(Ends, TrajectoryStep,
                         ::testing::Values(StepCase{1.5f, 0.1f}, StepCase{1.51f, 0.25f}, StepCase{3.75f, 0.25f},
                                           StepCase{3.76f, 0.5f}, StepCase{7.5f, 0.5f}, StepCase{7.51f, 1.0f}));

struct RowsCase {
    const char* name;
    float L;
    int rows;               // point rows and the end row
    const char* lastPoint;  // x of the last point row
};

class TrajectoryRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(TrajectoryRows, PointsThenTheEndRow)
{
    const RowsCase& c = GetParam();
    // With L = 2 the step is 0.25, so rows 1 to 9 hold x = 0 to 2.00, row 10 is the end row, and
    // with the header that makes 11 rows.
    const SheetTable t = trajectoryTable(trajectory(c.L).profile);
    // ASSERT, not EXPECT, so that a short table stops the test before the cell reads below index
    // past its end.
    ASSERT_EQ(t.rows(), 1 + c.rows);
    EXPECT_EQ(t.cell(c.rows - 1, 1), c.lastPoint);
    // The end row's number column shows its own row index.
    EXPECT_EQ(t.cell(c.rows, 0), std::to_string(c.rows));
    EXPECT_EQ(t.cell(c.rows, 1), maskText(c.L, "0.00"));
}

// L = 1 passes 1 before reaching it; 0.1 to 0.6 and 2 reach L and the end row repeats
// it; 48 m needs 50 rows, one more than the grid of old offered.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TrajectoryRows,
    ::testing::Values(RowsCase{"L1", 1, 11, "0.90"}, RowsCase{"L2", 2, 10, "2.00"}, RowsCase{"L5_8", 5.8f, 13, "5.50"},
                      RowsCase{"L0_1", 0.1f, 3, "0.10"}, RowsCase{"L0_2", 0.2f, 4, "0.20"},
                      RowsCase{"L0_3", 0.3f, 5, "0.30"}, RowsCase{"L0_4", 0.4f, 6, "0.40"},
                      RowsCase{"L0_5", 0.5f, 7, "0.50"}, RowsCase{"L0_6", 0.6f, 8, "0.60"},
                      RowsCase{"L48", 48, 50, "48.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrajectoryTable, HeaderAndValues)
{
    const SheetTable t = trajectoryTable(trajectory(2).profile);
    EXPECT_EQ(t.cell(0, 0), " Nº ");
    EXPECT_EQ(t.cell(0, 1), "   x(m)   ");
    EXPECT_EQ(t.cell(0, 2), "   y(m)   ");
    EXPECT_EQ(t.cell(0, 3), "Elevación(m) ");
    // x = 1: y = −0.1 − 0.05 = −0.15.
    EXPECT_EQ(t.cell(5, 0), "5");
    EXPECT_EQ(t.cell(5, 1), "1.00");
    EXPECT_EQ(t.cell(5, 2), "-0.150");
    EXPECT_EQ(t.cell(5, 3), "117.850");
    // The end row: y = −0.2 − 0.2 = −0.4, and the ramp top's own elevation, not 117.6.
    EXPECT_EQ(t.cell(10, 2), "-0.400");
    EXPECT_EQ(t.cell(10, 3), "117.500");
}

TEST(TrajectoryTable, AnUnboundedTrajectoryIsNotTabulated)
{
    // A length of 3e7 gets a step of 1, and a float above 2^24 no longer changes when 1 is added,
    // so a walk to L could not arrive; only the header row remains.
    const SheetTable t = trajectoryTable(trajectory(3e7f).profile);
    EXPECT_EQ(t.rows(), 1);
}

// Three canvases drawn on together: P takes the curve, picture1 the distance labels and picture2
// the elevation labels.
struct Pictures {
    RecordingCanvas P{339, 275};
    RecordingCanvas picture1{385, 41};
    RecordingCanvas picture2{73, 277};
    TrajectoryPictures all() { return {P, picture1, picture2}; }
};

bool printed(const RecordingCanvas& c, const std::string& text)
{
    const auto p = c.primitives();
    // rfind at position 0 is a prefix test, so an entry matches whatever position follows the
    // quoted text.
    return std::any_of(p.begin(), p.end(), [&](const std::string& e) { return e.rfind("Print '" + text + "'", 0) == 0; });
}

TEST(TrajectoryDrawing, EquationLevelsChordsAndRulers)
{
    Pictures p;
    torlena::testing::FixedTextMeasures measures;
    const DesignState s = trajectory(2);
    drawTrajectorySheet(s.profile, s.view, p.all(), measures);

    // P: x from 0 to 2.125, y from 0.25 down to −0.8184176·2 − 0.125.
    EXPECT_FLOAT_EQ(p.P.ScaleLeft(), 0);
    EXPECT_FLOAT_EQ(p.P.ScaleTop(), 0.25f);
    EXPECT_FLOAT_EQ(p.P.ScaleWidth(), 2.125f);
    EXPECT_FLOAT_EQ(p.P.ScaleHeight(), -2.0118352f);

    // Chords are drawn every 0.2 whatever the table's step, e.g. x = 0.2 gives −0.02 − 0.002 =
    // −0.022; then the level at y(L) = −0.4 is drawn across 0..L.
    const std::vector<std::string> expected = {
        "Cls",
        "Print 'Y= -0.1000 X  -0.050000 X²' at 0.3333333,-1.4",
        "Print 'P.C.: 118' at 0.08,0.1428571",
        "Line 0,0-0.2,-0.022 128,64,0",
        "Line 0.2,-0.022-0.4,-0.048 128,64,0",
        "Line 0.4,-0.048-0.6,-0.078 128,64,0",
        "Line 0.6,-0.078-0.8,-0.112 128,64,0",
        "Line 0.8,-0.112-1,-0.15 128,64,0",
        "Line 1,-0.15-1.2,-0.192 128,64,0",
        "Line 1.2,-0.192-1.4,-0.238 128,64,0",
        "Line 1.4,-0.238-1.6,-0.288 128,64,0",
        "Line 1.6,-0.288-1.8,-0.342 128,64,0",
        "Line 1.8,-0.342-2,-0.4 128,64,0",
        "Line 0,-0.4-2,-0.4 0,0,0",
        "Print 'P.T.: 117.5' at 1.4,-0.4",
    };
    EXPECT_EQ(p.P.primitives(), expected);
    // The P.T. level is dotted, the chords solid.
    const auto& log = p.P.log;
    // The raw log also records style changes, which primitives() leaves out, so the dotted style
    // is looked for there.
    const auto dotted = std::find(log.begin(), log.end(), "DrawStyle 2");
    ASSERT_NE(dotted, log.end());
    EXPECT_EQ(*std::next(dotted), "Line 0,-0.4-2,-0.4 0,0,0");

    // Distances 0 to 2.125 in steps of 0.5, elevations 116.24 to 118.25 in steps of 0.5.
    EXPECT_TRUE(printed(p.picture1, " 1 "));
    EXPECT_TRUE(printed(p.picture1, " 1.5 "));
    EXPECT_TRUE(printed(p.picture2, " 117.5 "));
    // 116 lies below the lowest elevation, 116.24, so it gets no label.
    EXPECT_FALSE(printed(p.picture2, " 116 "));
}

TEST(TrajectoryDrawing, NoLengthLeavesThePicturesBlank)
{
    // Both zero and a negative length leave each canvas with nothing but its clear.
    for (float L : {0.0f, -1.0f}) {
        Pictures p;
        torlena::testing::FixedTextMeasures measures;
        const DesignState s = trajectory(L);
        drawTrajectorySheet(s.profile, s.view, p.all(), measures);
        EXPECT_EQ(p.P.primitives(), std::vector<std::string>{"Cls"});
        EXPECT_EQ(p.picture1.primitives(), std::vector<std::string>{"Cls"});
        EXPECT_EQ(p.picture2.primitives(), std::vector<std::string>{"Cls"});
    }
}

} // namespace
