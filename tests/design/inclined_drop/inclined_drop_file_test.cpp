#include "design/inclined_drop/inclined_drop_file.h"

#include "tests/support/named_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;

namespace {

using torlena::testing::namedBasinDesignParameters;

// Each box holds a distinct tag, so the written lines show which box lands at which place in the
// layout.
InclinedDropBoxes namedBoxes()
{
    InclinedDropBoxes b;
    b.dropStartElevation = "t2";
    b.submergencePercent = "t3";
    b.outletElevation = "t4";
    b.discharge = "t5";
    b.upstreamBottomWidth = "t6";
    b.upstreamSideSlope = "t7";
    b.upstreamRoughness = "t8";
    b.upstreamBedSlope = "t9";
    b.downstreamBottomWidth = "t16";
    b.downstreamSideSlope = "t18";
    b.downstreamRoughness = "t19";
    b.downstreamBedSlope = "t20";
    b.entryRampSlope = "t21";
    b.exitRampSlope = "t22";
    b.basinWidth = "t23";
    b.basinSideSlope = "t24";
    b.startStation = "t25";
    return b;
}

// The 28 lines in the order of the inclined-drop file's layout table.
const std::vector<std::string> kNamedLines = {
    "t5",  "t2",  "t25", "t21", "t22", "t4", "t3", "t6", "t7", "t8", "t9", "t16", "t18", "t19",
    "t20", "t23", "t24", "f1",  "f2",  "f3", "f4", "f5", "f6", "f7", "f8", "f10", "15.25", "5"};

} // namespace

TEST(InclinedDropFile, LinesFollowTheLayout)
{
    DesignState state;
    state.basin.Type.grid = GridBasin::Saf;
    state.transitions.Angle = 0; // no calculation yet: the file holds the parameter window's angle all the same
    EXPECT_EQ(inclinedDropFileLines(namedBoxes(), namedBasinDesignParameters(), state.basin), kNamedLines);
}

struct AngleCase {
    const char* text9;
    const char* line27;
};

class InclinedDropAngleLine : public ::testing::TestWithParam<AngleCase> {};

// Line 27 is Val(basinDesignParameters.transitionAngle) by the number-writing rule.
TEST_P(InclinedDropAngleLine, IsTheParameterWindowsAngle)
{
    BasinDesignParameters basinDesignParameters;
    basinDesignParameters.transitionAngle = GetParam().text9;
    EXPECT_EQ(inclinedDropFileLines(InclinedDropBoxes{}, basinDesignParameters, BasinState{}).at(26), GetParam().line27);
}

INSTANTIATE_TEST_SUITE_P(Angles, InclinedDropAngleLine,
                         ::testing::Values(AngleCase{"12.5", "12.5"}, AngleCase{"15abc", "15"},
                                           AngleCase{"", "0"}, AngleCase{"0.00001", "1E-05"}));

TEST(InclinedDropFile, RoundTripRestoresTheSavedDesign)
{
    DesignState saved;
    saved.basin.Type.grid = GridBasin::Saf;
    const InclinedDropBoxes boxes = namedBoxes();
    const BasinDesignParameters basinDesignParameters = namedBasinDesignParameters();

    // Round trip: write, parse, apply to fresh boxes, parameters and state, then write again.
    // Comparing the lines covers every box without listing each field.
    const InclinedDropDesign design = parseInclinedDropFile(inclinedDropFileLines(boxes, basinDesignParameters, saved.basin));
    InclinedDropBoxes shown;
    BasinDesignParameters params;
    params.minBlockHeight = "0.5";
    DesignState state;
    // The angle starts at 30, so the later check of 15.25 proves the angle was read from the file.
    state.transitions.Angle = 30;
    applyInclinedDropDesign(design, shown, params, state.transitions, state.basin);

    EXPECT_EQ(inclinedDropFileLines(shown, params, state.basin), inclinedDropFileLines(boxes, basinDesignParameters, saved.basin));
    EXPECT_EQ(params.transitionAngle, "15.25"); // the angle goes back into the parameter window
    EXPECT_EQ(state.transitions.Angle, 15.25f);
    EXPECT_EQ(state.basin.Type.grid, std::optional(GridBasin::Saf));
    EXPECT_EQ(params.minBlockHeight, "0.5"); // not in the file
}

TEST(InclinedDropFile, NumberLinesAreChecked)
{
    for (int line : {27, 28}) {
        std::vector<std::string> lines = kNamedLines;
        // Line numbers here are 1-based, so 1 is subtracted to get the vector index.
        lines[static_cast<size_t>(line - 1)] = "doce";
        try {
            parseInclinedDropFile(lines);
            // Reached only if parsing accepted the text that is not a number.
            FAIL() << "line " << line;
        } catch (const DesignFileFormatError& e) {
            EXPECT_EQ(e.line(), line);
        }
    }
}
