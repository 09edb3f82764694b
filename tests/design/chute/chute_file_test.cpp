/*
 * Tests writing a chute design into its 37 text lines, parsing those lines back, and applying the
 * parsed design to a window's boxes, basin design parameters and state. namedBoxes and kNamedLines
 * pin down the layout: each box holds a unique tag, so a misplaced line shows up in the
 * comparison. The round trip checks three things: save, parse and apply reproduce the same lines;
 * empty and non-numeric box texts come back unchanged; parameters outside the file are left alone.
 * Parameterised cases cover how the last line becomes the reach count, and which texts on the last
 * two lines are refused with which problem.
 */
#include "design/chute/chute_file.h"

#include "app/numtext.h"
#include "tests/support/named_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;

namespace {

using torlena::testing::namedBasinDesignParameters;

// Every box holds its own name, so a line shows which box it came from.
ChuteBoxes namedBoxes()
{
    ChuteBoxes b;
    b.chuteStartElevation = "t1";
    b.trajectoryStartElevation = "t2";
    b.reach2StartElevation = "t3";
    b.outletElevation = "t4";
    b.discharge = "t5";
    b.upstreamBottomWidth = "t6";
    b.upstreamSideSlope = "t7";
    b.upstreamRoughness = "t8";
    b.upstreamBedSlope = "t9";
    b.chuteBottomWidth = "t10";
    b.chuteSideSlope = "t11";
    b.chuteRoughness = "t12";
    b.slopeReach1 = "t13";
    b.slopeReach3 = "t14";
    b.slopeReach2 = "t15";
    b.downstreamBottomWidth = "t16";
    // The reach count box must hold a number rather than a tag, because the parser refuses a
    // non-number on the last line. The layout also stores reach 2's slope (t15) before reach 3's
    // (t14).
    b.reachCount = "2";
    b.downstreamSideSlope = "t18";
    b.downstreamRoughness = "t19";
    b.downstreamBedSlope = "t20";
    b.entryRampSlope = "t21";
    b.exitRampSlope = "t22";
    b.basinWidth = "t23";
    b.basinSideSlope = "t24";
    b.startStation = "t25";
    b.submergencePercent = "t26";
    b.reach3StartElevation = "t27";
    return b;
}

// The 37 lines in the order of the chute file's layout table.
const std::vector<std::string> kNamedLines = {
    "t5",  "t6",  "t7",  "t8",  "t9",  "t10", "t11", "t12", "t13", "t15", "t14", "t16", "t18",
    "t19", "t20", "t23", "t24", "t1",  "t3",  "t27", "t2",  "t4",  "t21", "t22", "t25", "t26",
    "f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",  "f8",  "f10", "3",   "2"};

} // namespace

TEST(ChuteFile, LinesFollowTheLayout)
{
    DesignState state;
    state.basin.Type.grid = GridBasin::UsbrII;
    state.chute.ReachCount = 0; // left by an earlier chute window: not what the file holds
    EXPECT_EQ(chuteFileLines(namedBoxes(), namedBasinDesignParameters(), state.basin), kNamedLines);
}

TEST(ChuteFile, RoundTripRestoresBoxesParametersAndVariables)
{
    DesignState saved;
    saved.basin.Type.grid = GridBasin::UsbrII;
    ChuteBoxes boxes = namedBoxes();
    boxes.discharge = "";                  // empty boxes come back empty
    boxes.upstreamBottomWidth = " 1,5 m "; // and texts that are not numbers come back verbatim
    const BasinDesignParameters basinDesignParameters = namedBasinDesignParameters();

    // Each box text is written as it stands: " 1,5 m " is not a valid number, yet it is saved and
    // parsed without error.
    const ChuteDesign design = parseChuteFile(chuteFileLines(boxes, basinDesignParameters, saved.basin));
    ChuteBoxes shown;
    BasinDesignParameters params;
    // These two values are set before applying so the test can prove that applyChuteDesign does
    // not overwrite fields the file lacks.
    params.transitionAngle = "20";
    params.minBlockHeight = "0.5";
    DesignState state;
    applyChuteDesign(design, shown, params, state.basin, state.chute);

    // The reopened design saves to the same lines.
    EXPECT_EQ(chuteFileLines(shown, params, state.basin), chuteFileLines(boxes, basinDesignParameters, saved.basin));
    EXPECT_EQ(shown.reachCount, "2");
    EXPECT_EQ(shown.discharge, "");
    EXPECT_EQ(shown.upstreamBottomWidth, " 1,5 m ");
    // Not in the chute file: the angle and the minimum block height stay.
    EXPECT_EQ(params.transitionAngle, "20");
    EXPECT_EQ(params.minBlockHeight, "0.5");
    EXPECT_EQ(state.basin.Type.grid, std::optional(GridBasin::UsbrII));
    // The integer count in state comes from the parsed "2" on the last line.
    EXPECT_EQ(state.chute.ReachCount, 2);
}

// Pairs a text for the 37th file line with the whole number the parser should derive from it.
struct ReachCountCase {
    const char* line37;
    int16_t count;
};

class ChuteReachCountLine : public ::testing::TestWithParam<ReachCountCase> {};

// Whole number of the line, half-way values to the even one.
TEST_P(ChuteReachCountLine, ConvertsToWholeNumber)
{
    std::vector<std::string> lines = kNamedLines;
    // Index 36 is the 37th line, the reach count. For example, "2.5" gives 2 and "3.5" gives 4
    // under round-half-to-even, and the padded " 3 " still reads as 3.
    lines[36] = GetParam().line37;
    const ChuteDesign design = parseChuteFile(lines);
    EXPECT_EQ(design.ChuteReachCount, GetParam().count);
    EXPECT_EQ(design.boxes.reachCount, GetParam().line37); // the box shows the line as written
}

INSTANTIATE_TEST_SUITE_P(Counts, ChuteReachCountLine,
                         ::testing::Values(ReachCountCase{"1", 1}, ReachCountCase{" 3 ", 3},
                                           ReachCountCase{"2.5", 2}, ReachCountCase{"3.5", 4},
                                           ReachCountCase{"0", 0}, ReachCountCase{"7", 7}));

TEST(ChuteFile, LineThirtySevenIsTheCountTheWindowShows)
{
    ChuteBoxes boxes;
    boxes.reachCount = "3";
    DesignState state;
    state.chute.ReachCount = 1;
    // at(36) throws if fewer than 37 lines are written. The box's "3" is written, not the state's
    // 1.
    EXPECT_EQ(chuteFileLines(boxes, BasinDesignParameters{}, state.basin).at(36), "3");
}

// The line field is 1-based, matching what the error's line() reports.
struct BadLineCase {
    int line;
    const char* text;
    DesignFileFormatError::Problem problem;
};

class ChuteBadNumberLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(ChuteBadNumberLine, IsRefused)
{
    std::vector<std::string> lines = kNamedLines;
    // Subtracting 1 turns the 1-based file line into a vector index.
    lines[static_cast<size_t>(GetParam().line - 1)] = GetParam().text;
    try {
        parseChuteFile(lines);
        FAIL() << "line " << GetParam().line << " «" << GetParam().text << "» was taken";
    } catch (const DesignFileFormatError& e) {
        EXPECT_EQ(e.line(), GetParam().line);
        EXPECT_EQ(e.problem(), GetParam().problem);
    }
}

using Problem = DesignFileFormatError::Problem;
// "1e39" is refused as out of range, and "40000" is too large for the int16_t count. "1,5" on the
// count line is not a number, because the comma is not taken as a decimal separator.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChuteBadNumberLine,
    ::testing::Values(BadLineCase{36, "", Problem::NotANumber}, BadLineCase{36, "abc", Problem::NotANumber},
                      BadLineCase{36, "2 x", Problem::NotANumber}, BadLineCase{36, "1e39", Problem::OutOfRange},
                      BadLineCase{37, "", Problem::NotANumber}, BadLineCase{37, "1,5", Problem::NotANumber},
                      BadLineCase{37, "40000", Problem::OutOfRange}));
