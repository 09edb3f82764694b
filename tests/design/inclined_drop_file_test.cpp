#include "design/inclined_drop_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;

namespace {

// Each box gets a distinct text, so its position in the written lines shows which field it came
// from.
InclinedDropBoxes namedBoxes()
{
    InclinedDropBoxes b;
    b.Text2 = "t2"; b.Text3 = "t3"; b.Text4 = "t4"; b.Text5 = "t5"; b.Text6 = "t6"; b.Text7 = "t7";
    b.Text8 = "t8"; b.Text9 = "t9"; b.Text16 = "t16"; b.Text18 = "t18"; b.Text19 = "t19"; b.Text20 = "t20";
    b.Text21 = "t21"; b.Text22 = "t22"; b.Text23 = "t23"; b.Text24 = "t24"; b.Text25 = "t25";
    return b;
}

Form2Parameters namedForm2()
{
    Form2Parameters f;
    f.Text1 = "f1"; f.Text2 = "f2"; f.Text3 = "f3"; f.Text4 = "f4"; f.Text5 = "f5"; f.Text6 = "f6";
    f.Text7 = "f7"; f.Text8 = "f8"; f.Text9 = "15.25"; f.Text10 = "f10"; f.Text11 = "f11";
    return f;
}

// The 28 lines in the order of the inclined-drop file's layout table.
const std::vector<std::string> kNamedLines = {
    "t5",  "t2",  "t25", "t21", "t22", "t4", "t3", "t6", "t7", "t8", "t9", "t16", "t18", "t19",
    "t20", "t23", "t24", "f1",  "f2",  "f3", "f4", "f5", "f6", "f7", "f8", "f10", "15.25", "5"};

} // namespace

TEST(InclinedDropFile, LinesFollowTheLayout)
{
    DesignState state;
    // `BasinType` 5 becomes the last line, "5".
    state.BasinType = 5;
    state.TransitionAngle = 0; // no calculation yet: the file holds the parameter window's angle all the same
    EXPECT_EQ(inclinedDropFileLines(namedBoxes(), namedForm2(), state), kNamedLines);
}

struct AngleCase {
    const char* text9;
    const char* line27;
};

class InclinedDropAngleLine : public ::testing::TestWithParam<AngleCase> {};

// Line 27 is Val(Form2.Text9) by the number-writing rule.
TEST_P(InclinedDropAngleLine, IsTheParameterWindowsAngle)
{
    Form2Parameters form2;
    form2.Text9 = GetParam().text9;
    EXPECT_EQ(inclinedDropFileLines(InclinedDropBoxes{}, form2, DesignState{}).at(26), GetParam().line27);
}

// Trailing letters are dropped ("15abc" gives 15), empty text gives 0, and 0.00001 is written as
// "1E-05".
INSTANTIATE_TEST_SUITE_P(Angles, InclinedDropAngleLine,
                         ::testing::Values(AngleCase{"12.5", "12.5"}, AngleCase{"15abc", "15"},
                                           AngleCase{"", "0"}, AngleCase{"0.00001", "1E-05"}));

TEST(InclinedDropFile, RoundTripRestoresTheSavedDesign)
{
    DesignState saved;
    saved.BasinType = 5;
    const InclinedDropBoxes boxes = namedBoxes();
    const Form2Parameters form2 = namedForm2();

    const InclinedDropDesign design = parseInclinedDropFile(inclinedDropFileLines(boxes, form2, saved));
    InclinedDropBoxes shown;
    Form2Parameters params;
    // `Text11` and `TransitionAngle` start with values the file never held, so the checks show
    // that applying overwrites the angle but leaves `Text11`.
    params.Text11 = "0.5";
    DesignState state;
    state.TransitionAngle = 30;
    applyInclinedDropDesign(design, shown, params, state);

    EXPECT_EQ(inclinedDropFileLines(shown, params, state), inclinedDropFileLines(boxes, form2, saved));
    EXPECT_EQ(params.Text9, "15.25"); // the angle goes back into the parameter window
    EXPECT_EQ(state.TransitionAngle, 15.25f);
    EXPECT_EQ(state.BasinType, 5.0f);
    EXPECT_EQ(params.Text11, "0.5"); // not in the file
}

TEST(InclinedDropFile, NumberLinesAreChecked)
{
    for (int line : {27, 28}) {
        std::vector<std::string> lines = kNamedLines;
        lines[static_cast<size_t>(line - 1)] = "doce";
        try {
            parseInclinedDropFile(lines);
            FAIL() << "line " << line;
        } catch (const DesignFileFormatError& e) {
            EXPECT_EQ(e.line(), line);
        }
    }
}
