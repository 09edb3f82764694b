#include "design/chute_file.h"

#include "app/numtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;

namespace {

// Every box holds its own name, so a line shows which box it came from.
ChuteBoxes namedBoxes()
{
    ChuteBoxes b;
    b.Text1 = "t1"; b.Text2 = "t2"; b.Text3 = "t3"; b.Text4 = "t4"; b.Text5 = "t5"; b.Text6 = "t6";
    b.Text7 = "t7"; b.Text8 = "t8"; b.Text9 = "t9"; b.Text10 = "t10"; b.Text11 = "t11"; b.Text12 = "t12";
    b.Text13 = "t13"; b.Text14 = "t14"; b.Text15 = "t15"; b.Text16 = "t16"; b.Text17 = "2"; b.Text18 = "t18";
    b.Text19 = "t19"; b.Text20 = "t20"; b.Text21 = "t21"; b.Text22 = "t22"; b.Text23 = "t23"; b.Text24 = "t24";
    b.Text25 = "t25"; b.Text26 = "t26"; b.Text27 = "t27";
    return b;
}

Form2Parameters namedForm2()
{
    Form2Parameters f;
    f.Text1 = "f1"; f.Text2 = "f2"; f.Text3 = "f3"; f.Text4 = "f4"; f.Text5 = "f5"; f.Text6 = "f6";
    f.Text7 = "f7"; f.Text8 = "f8"; f.Text9 = "f9"; f.Text10 = "f10"; f.Text11 = "f11";
    return f;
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
    state.BasinType = 3;
    state.ChuteReachCount = 0; // left by an earlier chute window: not what the file holds
    EXPECT_EQ(chuteFileLines(namedBoxes(), namedForm2(), state), kNamedLines);
}

TEST(ChuteFile, RoundTripRestoresBoxesParametersAndVariables)
{
    DesignState saved;
    saved.BasinType = 3;
    ChuteBoxes boxes = namedBoxes();
    boxes.Text5 = "";        // empty boxes come back empty
    boxes.Text6 = " 1,5 m "; // and texts that are not numbers come back verbatim
    const Form2Parameters form2 = namedForm2();

    const ChuteDesign design = parseChuteFile(chuteFileLines(boxes, form2, saved));
    ChuteBoxes shown;
    Form2Parameters params;
    params.Text9 = "20";
    params.Text11 = "0.5";
    DesignState state;
    applyChuteDesign(design, shown, params, state);

    // The reopened design saves to the same lines.
    EXPECT_EQ(chuteFileLines(shown, params, state), chuteFileLines(boxes, form2, saved));
    EXPECT_EQ(shown.Text17, "2");
    EXPECT_EQ(shown.Text5, "");
    EXPECT_EQ(shown.Text6, " 1,5 m ");
    // Not in the chute file: the angle and the minimum block height stay.
    EXPECT_EQ(params.Text9, "20");
    EXPECT_EQ(params.Text11, "0.5");
    EXPECT_EQ(state.BasinType, 3.0f);
    EXPECT_EQ(state.ChuteReachCount, 2);
}

struct ReachCountCase {
    const char* line37;
    int16_t count;
};

class ChuteReachCountLine : public ::testing::TestWithParam<ReachCountCase> {};

// Whole number of the line, half-way values to the even one.
TEST_P(ChuteReachCountLine, ConvertsToWholeNumber)
{
    std::vector<std::string> lines = kNamedLines;
    lines[36] = GetParam().line37;
    const ChuteDesign design = parseChuteFile(lines);
    EXPECT_EQ(design.ChuteReachCount, GetParam().count);
    EXPECT_EQ(design.boxes.Text17, GetParam().line37); // the box shows the line as written
}

INSTANTIATE_TEST_SUITE_P(Counts, ChuteReachCountLine,
                         ::testing::Values(ReachCountCase{"1", 1}, ReachCountCase{" 3 ", 3},
                                           ReachCountCase{"2.5", 2}, ReachCountCase{"3.5", 4},
                                           ReachCountCase{"0", 0}, ReachCountCase{"7", 7}));

TEST(ChuteFile, LineThirtySevenIsTheCountTheWindowShows)
{
    ChuteBoxes boxes;
    boxes.Text17 = "3";
    DesignState state;
    state.ChuteReachCount = 1;
    EXPECT_EQ(chuteFileLines(boxes, Form2Parameters{}, state).at(36), "3");
}

struct BadLineCase {
    int line;
    const char* text;
    DesignFileFormatError::Problem problem;
};

class ChuteBadNumberLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(ChuteBadNumberLine, IsRefused)
{
    std::vector<std::string> lines = kNamedLines;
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
INSTANTIATE_TEST_SUITE_P(
    Lines, ChuteBadNumberLine,
    ::testing::Values(BadLineCase{36, "", Problem::NotANumber}, BadLineCase{36, "abc", Problem::NotANumber},
                      BadLineCase{36, "2 x", Problem::NotANumber}, BadLineCase{36, "1e39", Problem::OutOfRange},
                      BadLineCase{37, "", Problem::NotANumber}, BadLineCase{37, "1,5", Problem::NotANumber},
                      BadLineCase{37, "40000", Problem::OutOfRange}));
