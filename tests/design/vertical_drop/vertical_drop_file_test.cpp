/*
 * These tests cover the vertical-drop design file. It is written as 24 text lines from the
 * window's boxes and parameters, parsed back into a design, and applied to boxes, parameters and
 * design state. The named fixtures put a distinct token in every field, so a field written to the
 * wrong line shows in the comparison with kNamedLines. Further tests check the defaults, the
 * inch-to-metre pipe diameter, a full round trip, the codes accepted on the two option lines and
 * the lines that must hold numbers.
 */
#include "design/vertical_drop/vertical_drop_file.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace torlena;

namespace {

VerticalDropBoxes namedBoxes()
{
    VerticalDropBoxes b;
    b.dropStartElevation = "t2";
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
    b.exitRampSlope = "t22";
    b.basinWidth = "t23";
    b.startStation = "t25";
    b.pool = PoolBasin::FloorBlocks;
    return b;
}

// Pipes chosen, 2.5-inch iron pipes 3 m long, angle 10 degrees.
VerticalDropParameters namedForm25()
{
    VerticalDropParameters f;
    f.lengthFactorRectangular = "f1";
    f.lateralContraction = "f2";
    f.freeboardUpstream = "f5";
    f.freeboardDownstream = "f8";
    f.transitionAngle = "10";
    f.minBlockHeight = "f11";
    f.aeration = Aeration::VentilationPipes;
    f.contractionControlsEnabled = false;
    f.pipeControlsEnabled = true;
    f.ventPipeMaterial = "Tubería de Fierro";
    f.ventPipeLength = "3";
    f.ventPipeDiameter = "2.5";
    return f;
}

// The 24 lines in the order of the vertical-drop file's layout table; line 22 is
// 2.5 in · 2.54 / 100 = 0.0635 m.
const std::vector<std::string> kNamedLines = {
    "t5",  "t25", "t2", "t4", "t22", "t6", "t7", "t8", "t9", "t16", "t18", "t19",
    "t20", "t23", "f2", "f1", "f5",  "f8", "10", "Tubería de Fierro", "3", "0.0635", "1", "0"};

} // namespace

TEST(VerticalDropFile, LinesFollowTheLayout)
{
    EXPECT_EQ(verticalDropFileLines(namedBoxes(), namedForm25()), kNamedLines);
}

TEST(VerticalDropFile, DefaultParametersGiveTwoInchPipesAndContraction)
{
    // Defaults: angle "12.5", "Tubería de PVC", length "2", 2 in = 0.0508 m,
    // lateral contraction (0), basin without obstacles (1).
    const auto lines = verticalDropFileLines(VerticalDropBoxes{}, VerticalDropParameters{});
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 18, lines.end()),
              (std::vector<std::string>{"12.5", "Tubería de PVC", "2", "0.0508", "0", "1"}));
}

struct DiameterCase {
    const char* inches;
    float metres;
};

class VentPipeDiameter : public ::testing::TestWithParam<DiameterCase> {};

// inches · 2.54 / 100 in single precision (2.5 in → 0.0635 m, 6 in → 0.1524 m).
TEST_P(VentPipeDiameter, IsFormedAsThePipeRoutineDoes)
{
    // The comparison is exact, so each expected float must come out of the same single-precision
    // product; the unreadable "x" gives 0.
    EXPECT_EQ(ventPipeDiameterMetres(GetParam().inches), GetParam().metres);
}

INSTANTIATE_TEST_SUITE_P(Inches, VentPipeDiameter,
                         ::testing::Values(DiameterCase{"2", 0.0508f}, DiameterCase{"2.5", 0.0635f},
                                           DiameterCase{"6", 0.1524f}, DiameterCase{"3.5", 0.0889f},
                                           DiameterCase{"x", 0.0f}));

TEST(VerticalDropFile, RoundTripRestoresBoxesOptionsAndParameters)
{
    const VerticalDropBoxes boxes = namedBoxes();
    const VerticalDropParameters verticalDropParameters = namedForm25();
    const VerticalDropDesign design = parseVerticalDropFile(verticalDropFileLines(boxes, verticalDropParameters));

    // Both objects start from their defaults, so every restored value has to come from the file.
    VerticalDropBoxes shown; // Option1 selected, as a fresh window
    VerticalDropParameters params; // contraction, PVC, 2 in
    // This field has no line in the file, so the apply step must leave "0.5" in place.
    params.minBlockHeight = "0.5";
    DesignState state;
    // Applying fills the boxes, the parameters and the transition, drop and basin parts of the
    // state in one call.
    applyVerticalDropDesign(design, shown, params, state.transitions, state.verticalDrop, state.basin);

    // Rewriting from the applied objects reproduces all 24 lines, which shows that every written
    // field came back.
    EXPECT_EQ(verticalDropFileLines(shown, params), kNamedLines);
    EXPECT_EQ(shown.pool, PoolBasin::FloorBlocks);
    EXPECT_EQ(params.ventPipeDiameter, "2.5"); // back in inches
    EXPECT_EQ(params.aeration, Aeration::VentilationPipes);
    EXPECT_TRUE(params.pipeControlsEnabled);
    EXPECT_FALSE(params.contractionControlsEnabled);
    EXPECT_EQ(params.minBlockHeight, "0.5"); // not in the file

    EXPECT_EQ(state.transitions.Angle, 10.0f);
    EXPECT_EQ(state.verticalDrop.VentPipeMaterial, "Tubería de Fierro");
    EXPECT_EQ(state.verticalDrop.VentPipeLength, 3.0f);
    EXPECT_EQ(state.verticalDrop.VentPipeDiameter, 0.0635f);
    EXPECT_EQ(state.verticalDrop.AerationMode, Aeration::VentilationPipes);
    EXPECT_EQ(state.basin.Type.pool, PoolBasin::FloorBlocks);
}

TEST(VerticalDropFile, OptionCodesOtherThanZeroOrOneMakeTheFileInvalid)
{
    // An aeration mode or basin option with no meaning is no design of this window.
    for (const auto& [line, text] : {std::pair{23, "2"}, std::pair{23, "7"}, std::pair{24, "-1"},
                                     std::pair{24, "0.5"}, std::pair{23, "1E10"}}) {
        std::vector<std::string> lines = kNamedLines;
        // Line numbers count from 1 and vector indices from 0. "1E10" and "0.5" are valid numbers
        // but not codes, so the expected problem is NotAnOption rather than a number error.
        lines[static_cast<size_t>(line - 1)] = text;
        try {
            parseVerticalDropFile(lines);
            ADD_FAILURE() << "line " << line << " " << text;
        } catch (const DesignFileFormatError& e) {
            EXPECT_EQ(e.line(), line) << text;
            EXPECT_EQ(e.problem(), DesignFileFormatError::Problem::NotAnOption) << text;
        }
    }
    // Both codes of each option are valid.
    std::vector<std::string> lines = kNamedLines;
    lines[22] = "1";
    lines[23] = "0";
    EXPECT_EQ(parseVerticalDropFile(lines).AerationMode, Aeration::VentilationPipes);
}

TEST(VerticalDropFile, EachPoolKeepsItsCodeOnTheLastLine)
{
    // The codes files have always held: 1 the plain pool, 0 the pool with floor blocks.
    for (const auto& [pool, text] : {std::pair{PoolBasin::Plain, "1"}, std::pair{PoolBasin::FloorBlocks, "0"}}) {
        VerticalDropBoxes boxes = namedBoxes();
        boxes.pool = pool;
        const DesignFileLines lines = verticalDropFileLines(boxes, namedForm25());
        EXPECT_EQ(lines.at(23), text);

        VerticalDropBoxes shown;
        // The window starts on the other pool, so the check shows that the apply step set it.
        shown.pool = pool == PoolBasin::Plain ? PoolBasin::FloorBlocks : PoolBasin::Plain;
        VerticalDropParameters params;
        DesignState state;
        applyVerticalDropDesign(parseVerticalDropFile(lines), shown, params, state.transitions, state.verticalDrop, state.basin);
        EXPECT_EQ(shown.pool, pool) << text;
        EXPECT_EQ(state.basin.Type.pool, pool) << text;
    }
    // One past the last pool's code names none.
    std::vector<std::string> lines = kNamedLines;
    lines[23] = "2";
    EXPECT_THROW(parseVerticalDropFile(lines), DesignFileFormatError);
}

TEST(VerticalDropFile, EmptyMaterialLineIsNoFailure)
{
    std::vector<std::string> lines = kNamedLines;
    lines[19] = "";
    EXPECT_EQ(parseVerticalDropFile(lines).VentPipeMaterial, "");
}

TEST(VerticalDropFile, EveryNumberLineIsChecked)
{
    for (int line : {19, 21, 22, 23, 24}) {
        std::vector<std::string> lines = kNamedLines;
        lines[static_cast<size_t>(line - 1)] = "";
        try {
            parseVerticalDropFile(lines);
            FAIL() << "line " << line;
        } catch (const DesignFileFormatError& e) {
            EXPECT_EQ(e.line(), line);
        }
    }
}
