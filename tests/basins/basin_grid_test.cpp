/*
 * Checks the basin-type grid and the basin-length rule behind it. lengthOfChosenBasin sets a
 * basin's Length, and for most types its LengthFactor, from the jump depths and the typed factor
 * boxes. judgeBasinGrid writes a verdict and a cause into columns 2 and 3 of rows 1 to 6. It uses
 * the Froude number, the velocity, the discharge, y1 and the side slope of the chosen structure.
 * basinGridClick chooses a row, sets the type and length, paints the highlight and returns the
 * menu change. Row numbers equal the GridBasin values, row 0 is the header, and the chute rounds
 * stored lengths to 0.05 m while the inclined drop does not.
 */
#include "app/checked.h"
#include "app/design_state.h"
#include "app/parameters.h"
#include "basins/basin_grid.h"
#include "basins/basin_length.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace torlena;
using torlena::testing::FakeMessages;

namespace {

using W = Structure;

// The jump the grid judges: Froude number and velocity at the toe, discharge, both depths.
DesignState jumpToJudge(float Fr, float V1, float Q, float y1, float y2)
{
    DesignState s;
    s.jump.Froude1 = Fr;
    s.jump.Velocity1 = V1;
    s.Discharge = Q;
    s.jump.Depth1 = y1;
    s.jump.Depth2 = y2;
    return s;
}

// ---------------------------------------------------------------- basin length

struct LengthCase {
    const char* name;
    GridBasin type;
    double y1, y2, froude;
    const char* factorBox; // text put into the type's factor box (nullptr: defaults)
    double expectedFactor, expectedLength;
};

class BasinLengthRule : public ::testing::TestWithParam<LengthCase> {};

TEST_P(BasinLengthRule, LengthAndFactor)
{
    const auto& c = GetParam();
    DesignState s;
    s.jump.Depth1 = static_cast<float>(c.y1);
    s.jump.Depth2 = static_cast<float>(c.y2);
    s.jump.Froude1 = static_cast<float>(c.froude);
    s.basin.Type.grid = c.type;
    // −1 is a value no rule produces, so a factor still −1 afterwards shows the type kept it.
    s.basin.LengthFactor = -1; // to see whether it is kept
    BasinDesignParameters basinDesignParameters;
    if (c.factorBox) {
        // The array is indexed by the type's integer value. SAF has no entry: its length is 4.5·y2
        // / Fr^0.76, and it keeps its factor.
        std::string* boxes[] = {nullptr,
                                &basinDesignParameters.lengthFactorRectangular,
                                &basinDesignParameters.lengthFactorUsbrI,
                                &basinDesignParameters.lengthFactorUsbrII,
                                &basinDesignParameters.lengthFactorUsbrIII,
                                nullptr,
                                &basinDesignParameters.lengthFactorTrapezoidal};
        *boxes[static_cast<int>(c.type)] = c.factorBox;
    }
    FakeMessages messages;
    // No case raises a message, not even the empty factor box, which reads as factor 0 and gives
    // length 0.
    lengthOfChosenBasin(s.basin, s.jump, basinDesignParameters, messages);
    EXPECT_TRUE(messages.log.empty());
    EXPECT_FLOAT_EQ(s.basin.LengthFactor, static_cast<float>(c.expectedFactor));
    EXPECT_NEAR(s.basin.Length, c.expectedLength, 1e-5);
}

// Examples of the basin-length rule; type 5: 9 / 6^0.76 = 2.30594 (hand); type 6:
// 6 · (2.4 − 0.3) = 12.6 (hand); type 4: 4.4 · 2.4 = 10.56 (hand).
INSTANTIATE_TEST_SUITE_P(
    Examples, BasinLengthRule,
    ::testing::Values(LengthCase{"Rectangular", GridBasin::Rectangular, 0.3, 2.4, 6, nullptr, 5, 10.5},
                      LengthCase{"UsbrII", GridBasin::UsbrII, 0.3, 2.5, 6, "2.8", 2.8, 7.0},
                      LengthCase{"UsbrIII", GridBasin::UsbrIII, 0.3, 2.4, 6, nullptr, 4.4, 10.56},
                      LengthCase{"SafKeepsFactor", GridBasin::Saf, 0.3, 2.0, 6, nullptr, -1, 2.3059376},
                      LengthCase{"Trapezoidal", GridBasin::Trapezoidal, 0.3, 2.4, 6, nullptr, 6, 12.6},
                      LengthCase{"EmptyFactorBox", GridBasin::UsbrI, 0.3, 2.4, 6, "", 0, 0}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

// No type chosen: the request, and no basin length left from an earlier row click
// or design; the factor stays.
TEST(BasinLength, NoTypeChosenAsksForOne)
{
    DesignState s;
    s.basin.Type.grid = std::nullopt;
    s.jump.Depth1 = 0.3f;
    s.jump.Depth2 = 2.4f;
    s.basin.Length = 8.25f;
    s.basin.LengthFactor = 3;
    FakeMessages messages;
    // With no type, an Inform message asks for one and Length is reset to 0, while LengthFactor is
    // left as it was.
    lengthOfChosenBasin(s.basin, s.jump, BasinDesignParameters{}, messages);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Inform);
    EXPECT_EQ(messages.log[0].text, "Seleccione el Tipo de Tanque Amortiguador a utilizar");
    EXPECT_EQ(s.basin.Length, 0.0f);
    EXPECT_EQ(s.basin.LengthFactor, 3.0f);
}

TEST(BasinLength, SafWithoutFroudeNumberFails)
{
    DesignState s;
    s.basin.Type.grid = GridBasin::Saf;
    s.jump.Depth2 = 2;
    s.jump.Froude1 = 0;
    FakeMessages messages;
    // With Fr = 0, the divisor Fr^0.76 of the SAF formula is 0, and the call throws CalcError.
    EXPECT_THROW(lengthOfChosenBasin(s.basin, s.jump, BasinDesignParameters{}, messages), CalcError);
}

// ---------------------------------------------------------------- grid contents

TEST(BasinGridColours, RgbParts)
{
    const Rgb cyan = rgbOf(kCyan);
    EXPECT_EQ(cyan.red, 0);
    EXPECT_EQ(cyan.green, 255);
    EXPECT_EQ(cyan.blue, 255);
    const Rgb yellow = rgbOf(kLightYellow);
    EXPECT_EQ(yellow.red, 255);
    EXPECT_EQ(yellow.green, 255);
    EXPECT_EQ(yellow.blue, 192);
    const Rgb blue = rgbOf(kBlue);
    EXPECT_EQ(blue.red, 0);
    EXPECT_EQ(blue.green, 0);
    EXPECT_EQ(blue.blue, 255);
    // kButtonFace is a system colour and not an RGB value, so only the fixed colours are split
    // into parts.
    EXPECT_TRUE(isSystemColour(kButtonFace));
    EXPECT_FALSE(isSystemColour(kCyan));
}

TEST(BasinGridSetup, HeaderNamesAndRanges)
{
    // The headers are padded with blanks to fixed widths: 19 on each side of the first, 8 around
    // the second, and 38 and 39 around "Causas".
    const std::string blanks19(19, ' ');
    const std::string expectedHeaders[] = {
        blanks19 + "Tipo de Disipador" + blanks19,
        std::string(8, ' ') + "Número de Froude" + std::string(8, ' '),
        "   Factibilidad   ",
        std::string(38, ' ') + "Causas" + std::string(39, ' '),
    };
    const auto columns = parseGridFormat(kBasinGridFormat);
    ASSERT_EQ(columns.size(), 4u);
    const BasinGridContents grid = basinGridAtLoad();
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(columns[static_cast<size_t>(column)].alignment, CellAlignment::Centre);
        EXPECT_EQ(grid.text(0, column), expectedHeaders[column]);
        EXPECT_EQ(grid.background(0, column), kButtonFace);
    }
    const char* names[] = {"TANQUE RECTANG. SIN OBSTACULOS", "USBR - I", "USBR - II", "USBR - III",
                           "TANQUE SAF", "TANQUE SECCION TRAPEZOIDAL"};
    const char* ranges[] = {"4.5 < Fr < 15", "2.5 <= Fr <4.5", "Fr >= 4.5 y V < 15.24 m/s",
                            "Fr >= 4.5 y V > 15.24 m/s", "1.7 <= Fr <= 17 y Q < 3 m³/s", ""};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(grid.text(row, 0), names[row - 1]);
        EXPECT_EQ(grid.text(row, 1), ranges[row - 1]);
        EXPECT_EQ(grid.text(row, 2), "");
        EXPECT_EQ(grid.text(row, 3), "");
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(grid.background(row, column), kLightYellow);
    }
    // at() throws CalcError outside the 7-row, 4-column grid, for row 7 or column 4.
    EXPECT_THROW(grid.at(7, 0), CalcError);
    EXPECT_THROW(grid.at(0, 4), CalcError);
}

// The grid's tables are sized by the count of basin types: every type, the last
// included, has its row there (a name at load, a verdict whatever the basin's sides) and
// its code names it again.
TEST(BasinGridSetup, EveryTypeHasItsRow)
{
    // One row per basin type plus the header. The loop checks that code, row and type convert back
    // and forth for each type.
    ASSERT_EQ(kBasinGridRows, kGridBasinTypes + 1);
    const BasinGridContents atLoad = basinGridAtLoad();
    DesignState s = jumpToJudge(6, 10, 2, 0.3f, 2.4f);
    for (GridBasin basin : kGridBasins) {
        const int row = static_cast<int>(basin);
        SCOPED_TRACE(row);
        EXPECT_EQ(gridBasinOf(basinTypeCode(basin)), basin);
        EXPECT_EQ(gridRowOf(basin), row);
        EXPECT_EQ(gridBasinAtRow(row), basin);
        EXPECT_FALSE(atLoad.text(row, 0).empty());
        // A side slope of 0 and one of 1.5 take the rectangular and the trapezoidal paths; each
        // must leave a verdict and a cause in every row.
        for (float sideSlope : {0.0f, 1.5f}) {
            s.basin.ChuteSideSlope = sideSlope;
            BasinGridContents grid = atLoad;
            judgeBasinGrid(grid, s.Discharge, s.jump, s.basin, BasinDesignParameters{}, W::Chute);
            EXPECT_FALSE(grid.text(row, 2).empty());
            EXPECT_FALSE(grid.text(row, 3).empty());
        }
    }
}

TEST(BasinGridFormat, MarksSetAlignment)
{
    // '<', '^' and '>' set left, centre and right alignment and are removed from the header;
    // blanks around the text stay.
    const auto columns = parseGridFormat("<Left|^ Mid |>Right|Plain");
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].alignment, CellAlignment::Left);
    EXPECT_EQ(columns[1].alignment, CellAlignment::Centre);
    EXPECT_EQ(columns[1].header, " Mid ");
    EXPECT_EQ(columns[2].alignment, CellAlignment::Right);
    EXPECT_EQ(columns[3].header, "Plain");
}

// ---------------------------------------------------------------- verdicts

struct Verdict {
    const char* verdict;
    const char* cause;
};

struct VerdictCase {
    const char* name;
    W window;
    float sideSlope, froude, velocity, discharge, y1;
    Verdict rows[6]; // rows 1..6
};

class SelectBasin : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(SelectBasin, Verdicts)
{
    const auto& c = GetParam();
    DesignState s;
    // The other window's side slope is a decoy.
    (c.window == W::Chute ? s.basin.ChuteSideSlope : s.basin.SideSlope) = c.sideSlope;
    (c.window == W::Chute ? s.basin.SideSlope : s.basin.ChuteSideSlope) = 0.5f;
    s.jump.Froude1 = c.froude;
    s.jump.Velocity1 = c.velocity;
    s.Discharge = c.discharge;
    s.jump.Depth1 = c.y1;
    s.jump.Depth2 = 2; // every type's basin long enough to build
    BasinGridContents grid = basinGridAtLoad();
    // Old texts must all be overwritten, and the cyan cell checks that judging leaves every
    // background alone.
    for (int row = 1; row <= 6; ++row) // left over from an earlier calculation
        grid.at(row, 2).text = grid.at(row, 3).text = "old";
    grid.at(2, 1).background = kCyan;
    const BasinGridContents before = grid;

    judgeBasinGrid(grid, s.Discharge, s.jump, s.basin, BasinDesignParameters{}, c.window);

    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.text(row, 2), c.rows[row - 1].verdict);
        EXPECT_EQ(grid.text(row, 3), c.rows[row - 1].cause);
    }
    for (int row = 0; row <= 6; ++row) {
        for (int column = 0; column <= 3; ++column) {
            EXPECT_EQ(grid.background(row, column), before.background(row, column)) << "colours untouched";
            // Judging writes only columns 2 and 3 of rows 1 to 6; names, ranges and the header
            // keep their text.
            if (column < 2 || row == 0) {
                EXPECT_EQ(grid.text(row, column), before.text(row, column));
            }
        }
    }
}

const Verdict kRectangular{"No Factible", "Tanque Rectangular"};
const Verdict kTrapezoidal{"No Factible", "Tanque Trapezoidal"};
const Verdict kEmptyNo{"No Factible", ""};
// The leading blank is part of the verdict expected in the USBR II and III rows below Fr 4.5.
const Verdict kLowFroudeBlank{" No Factible", "Fr < 4.5"};

// Cases from the grid rules' examples and boundaries (Fr 1.7, 2.5, 4.5, 15, 17; Q 3;
// V1 15.24); the texts with R(x) = Round(x, 3) written by hand.
INSTANTIATE_TEST_SUITE_P(
    Examples, SelectBasin,
    ::testing::Values(
        VerdictCase{"Fr3Q5", W::Chute, 0, 3, 5, 5, 0.2f,
                    {{"No Factible", "Fr < 4.5"},
                     {"Factible", "Fr= 3; se recomienda elevar el Número de Froude"},
                     kLowFroudeBlank,
                     kLowFroudeBlank,
                     {"No Factible", "Q > 3.0 m³/s"},
                     kRectangular}},
        VerdictCase{"Fr3Q2", W::InclinedDrop, 0, 3, 5, 2, 0.2f,
                    {{"No Factible", "Fr < 4.5"},
                     {"Factible", "Fr= 3; se recomienda elevar el Número de Froude"},
                     kLowFroudeBlank,
                     kLowFroudeBlank,
                     {"Factible", "Fr= 3"},
                     kRectangular}},
        VerdictCase{"Fr1.7", W::Chute, 0, 1.7f, 5, 2, 0.2f,
                    {{"No Factible", "Fr < 4.5"},
                     {"No Factible", "Fr < 2.5"},
                     kLowFroudeBlank,
                     kLowFroudeBlank,
                     kEmptyNo,
                     kRectangular}},
        VerdictCase{"Fr2.5", W::Chute, 0, 2.5f, 5, 2, 0.2f,
                    {{"No Factible", "Fr < 4.5"},
                     {"Factible", "Fr= 2.5; se recomienda elevar el Número de Froude"},
                     kLowFroudeBlank,
                     kLowFroudeBlank,
                     {"Factible", "Fr= 2.5"},
                     kRectangular}},
        VerdictCase{"Fr17", W::Chute, 0, 17, 10, 2, 0.2f,
                    {{"No Factible", "Fr > 15"},
                     {"No Factible", "Fr > 4.5"},
                     {"Factible", "F= 17;  V= 10 m/s"},
                     {"No Factible", "V < 15.24 m/s"},
                     kEmptyNo,
                     kRectangular}},
        // The jump of the worked rectangular basin, with Q exactly 3.
        VerdictCase{"WorkedJumpChute", W::Chute, 0, 8.320935f, 8.790315f, 3, 0.1137691f,
                    {{"Factible", "Fr= 8.321; Y1= 0.114 m"},
                     {"No Factible", "Fr > 4.5"},
                     {"Factible", "F= 8.321;  V= 8.79 m/s"},
                     {"No Factible", "V < 15.24 m/s"},
                     kEmptyNo,
                     kRectangular}},
        VerdictCase{"WorkedJumpInclined", W::InclinedDrop, 0, 8.320935f, 8.790315f, 3, 0.1137691f,
                    {{"Factible", "Fr= 8.321; Y1= 0.114 m"},
                     {"No Factible", "Fr > 4.5"},
                     {"Factible", "Fr= 8.321;  V= 8.79 m/s"},
                     {"No Factible", "V < 15.24 m/s"},
                     kEmptyNo,
                     kRectangular}},
        VerdictCase{"Fr4.5Fast", W::Chute, 0, 4.5f, 16, 2, 0.2f,
                    {kEmptyNo,
                     kEmptyNo,
                     {"No Factible", "V > 15.24 m/s"},
                     {"Factible", "Fr= 4.5;  V= 16 m/s"},
                     {"Factible", "Fr= 4.5"},
                     kRectangular}},
        VerdictCase{"Fr15AtVelocityLimit", W::InclinedDrop, 0, 15, 15.24f, 2, 0.2f,
                    {kEmptyNo, {"No Factible", "Fr > 4.5"}, {"", ""}, {"", ""}, {"Factible", "Fr= 15"}, kRectangular}},
        VerdictCase{"TrapezoidalChute", W::Chute, 0.001f, 8, 8, 2, 0.2f,
                    {kTrapezoidal, kTrapezoidal, kTrapezoidal, kTrapezoidal, kTrapezoidal,
                     {"Factible", "Long. Tanque= 6(Y2-Y1)"}}},
        VerdictCase{"TrapezoidalInclined", W::InclinedDrop, 1, 3, 5, 5, 0.2f,
                    {kTrapezoidal, kTrapezoidal, kTrapezoidal, kTrapezoidal, kTrapezoidal,
                     {"Factible", "Long. Tanque= 6(Y2-Y1)"}}}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) {
        // Test names may hold only letters, digits and underscores, so the dots in names such as
        // "Fr1.7" become underscores.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '.')
                ch = '_';
        return name;
    });

// A type whose basin would be under a centimetre long is not feasible, whatever its
// Froude range says; in the chute as the row click would keep it, rounded to 0.05 m.
struct ShortCase {
    const char* name;
    W window;
    float sideSlope, y1, y2;
    // A pointer to member picks which factor box of the parameters the case fills with its text.
    std::string BasinDesignParameters::*factor; // the length factor changed, and its text
    const char* text;
    int shortRow;    // the row marked too short (0: none)
};

class SelectBasinShort : public ::testing::TestWithParam<ShortCase> {};

TEST_P(SelectBasinShort, MarksTheTypeThatCannotBeBuilt)
{
    const ShortCase& c = GetParam();
    DesignState s;
    (c.window == W::Chute ? s.basin.ChuteSideSlope : s.basin.SideSlope) = c.sideSlope;
    s.jump.Froude1 = 8;
    s.jump.Velocity1 = 8;
    s.Discharge = 2;
    s.jump.Depth1 = c.y1;
    s.jump.Depth2 = c.y2;
    BasinDesignParameters basinDesignParameters;
    // Only the chosen box is changed; every other factor keeps its default.
    basinDesignParameters.*c.factor = c.text;
    BasinGridContents grid = basinGridAtLoad();
    judgeBasinGrid(grid, s.Discharge, s.jump, s.basin, basinDesignParameters, c.window);
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        if (row == c.shortRow) {
            EXPECT_EQ(grid.text(row, 2), "No Factible");
            EXPECT_EQ(grid.text(row, 3), kShortBasinCause);
        } else {
            EXPECT_NE(grid.text(row, 3), kShortBasinCause);
        }
    }
}

// y1 0.15, y2 1.5 (Fr 8, V 8): USBR II is feasible, the others by their own rules.
INSTANTIATE_TEST_SUITE_P(
    Lengths, SelectBasinShort,
    ::testing::Values(
        // USBR III: 0.01 · 1.5 = 0.015 m; the chute keeps 0 after the 0.05-m rounding.
        ShortCase{"UsbrIIIChute", W::Chute, 0, 0.15f, 1.5f, &BasinDesignParameters::lengthFactorUsbrIII, "0.01", 4},
        ShortCase{"UsbrIIIInclined", W::InclinedDrop, 0, 0.15f, 1.5f, &BasinDesignParameters::lengthFactorUsbrIII, "0.01", 0},
        ShortCase{"UsbrIIIFactorZero", W::InclinedDrop, 0, 0.15f, 1.5f, &BasinDesignParameters::lengthFactorUsbrIII, "0", 4},
        // Rectangular without obstacles: 0.007 · 1.35 = 0.00945 m.
        ShortCase{"RectangularInclined", W::InclinedDrop, 0, 0.15f, 1.5f, &BasinDesignParameters::lengthFactorRectangular,
                  "0.007", 1},
        // 0.0075 · 1.35 = 0.010125: long enough in the inclined drop.
        ShortCase{"RectangularInclinedCentimetre", W::InclinedDrop, 0, 0.15f, 1.5f,
                  &BasinDesignParameters::lengthFactorRectangular, "0.0075", 0},
        // The trapezoidal basin, feasible by its side slope, but 0 long.
        ShortCase{"Trapezoidal", W::Chute, 1, 0.15f, 1.5f, &BasinDesignParameters::lengthFactorTrapezoidal, "0", 6}),
    [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

TEST(SelectBasinTrapezoidal, ShowsTheFactorOfTheParameterWindow)
{
    DesignState s;
    s.basin.ChuteSideSlope = 1;
    s.jump.Depth2 = 2; // a basin long enough to build
    BasinDesignParameters basinDesignParameters;
    basinDesignParameters.lengthFactorTrapezoidal = "7.9 ";
    BasinGridContents grid = basinGridAtLoad();
    judgeBasinGrid(grid, s.Discharge, s.jump, s.basin, basinDesignParameters, W::Chute);
    // The typed "7.9 " appears in the cause as 7.9, with the trailing blank gone.
    EXPECT_EQ(grid.text(6, 3), "Long. Tanque= 7.9(Y2-Y1)");
}

// ---------------------------------------------------------------- clicks

class GridClick : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.jump.Depth1 = 0.3f;
        state.jump.Depth2 = 2.4f;
        state.jump.Froude1 = 6;
        grid = basinGridAtLoad();
        // A verdict in any row makes the grid count as calculated; without one, clicks choose
        // nothing.
        grid.at(1, 2).text = "Factible"; // a calculation has written its verdicts
    }
    void expectHighlight(int row) const
    {
        for (int r = 0; r <= 6; ++r)
            for (int column = 0; column <= 3; ++column)
                EXPECT_EQ(grid.background(r, column), r == 0 ? kButtonFace : r == row ? kCyan : kLightYellow)
                    << "row " << r << " column " << column;
    }
    DesignState state;
    BasinDesignParameters basinDesignParameters;
    BasinGridContents grid;
};

TEST_F(GridClick, RectangularRowInBothWindows)
{
    // 5 · (2.4 − 0.3) = 10.5, already a multiple of 0.05.
    for (W window : {W::Chute, W::InclinedDrop}) {
        DesignState s = state;
        BasinGridContents g = grid;
        EXPECT_EQ(basinGridClick(g, s.basin, s.jump, basinDesignParameters, 1, window), MenuChange::Disable);
        EXPECT_FLOAT_EQ(s.basin.Length, 10.5f);
        EXPECT_EQ(s.basin.Type.grid, std::optional(GridBasin::Rectangular));
        EXPECT_EQ(g.background(1, 3), kCyan);
    }
}

TEST_F(GridClick, OnlyTheChuteRoundsTheLength)
{
    // K = 5.03: 5.03 · 2.1 = 10.563 (hand); the chute stores 10.55.
    basinDesignParameters.lengthFactorRectangular = "5.03";
    DesignState chute = state;
    DesignState drop = state;
    basinGridClick(grid, chute.basin, chute.jump, basinDesignParameters, 1, W::Chute);
    basinGridClick(grid, drop.basin, drop.jump, basinDesignParameters, 1, W::InclinedDrop);
    // 10.563 is nearer 10.55 than 10.60, so the chute stores 10.55; the inclined drop keeps the
    // value it computed.
    EXPECT_FLOAT_EQ(chute.basin.Length, 10.55f);
    EXPECT_FLOAT_EQ(drop.basin.Length, 10.563f);
}

TEST_F(GridClick, AnyRowCanBeChosenAndSetsTheMenu)
{
    struct Case {
        int row;
        GridBasin chosen;
        MenuChange menu;
        float length; // inclined drop: unrounded
    };
    // Hand: 6.1·2.4 = 14.64; 2.8·2.4 = 6.72; 4.4·2.4 = 10.56; 4.5·2.4/6^0.76 = 2.76712; 6·2.1 = 12.6.
    const Case cases[] = {{2, GridBasin::UsbrI, MenuChange::Enable, 14.64f},
                          {3, GridBasin::UsbrII, MenuChange::Enable, 6.72f},
                          {4, GridBasin::UsbrIII, MenuChange::Enable, 10.56f},
                          {5, GridBasin::Saf, MenuChange::Enable, 2.7671251f},
                          {6, GridBasin::Trapezoidal, MenuChange::Disable, 12.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        grid.at(c.row, 2).text = "No Factible"; // the verdict does not matter
        // The state carries over between cases, so each click replaces the choice and highlight
        // left by the one before.
        EXPECT_EQ(basinGridClick(grid, state.basin, state.jump, basinDesignParameters, c.row, W::InclinedDrop), c.menu);
        EXPECT_EQ(state.basin.Type.grid, c.chosen);
        EXPECT_NEAR(state.basin.Length, c.length, 1e-5);
        expectHighlight(c.row);
    }
}

TEST_F(GridClick, HeaderChoosesNoType)
{
    basinGridClick(grid, state.basin, state.jump, basinDesignParameters, 3, W::Chute);
    state.basin.Length = 10.563f;
    // A header click clears the type and returns Unchanged. The chute still rounds the stored
    // length, 10.563 to 10.55, and the drop leaves it.
    EXPECT_EQ(basinGridClick(grid, state.basin, state.jump, basinDesignParameters, 0, W::Chute), MenuChange::Unchanged);
    EXPECT_EQ(state.basin.Type.grid, std::optional<GridBasin>());
    EXPECT_FLOAT_EQ(state.basin.Length, 10.55f) << "the chute rounds the stored length";
    expectHighlight(-1); // no row left highlighted, header on the button face

    DesignState drop = state;
    drop.basin.Length = 10.563f;
    basinGridClick(grid, drop.basin, drop.jump, basinDesignParameters, 0, W::InclinedDrop);
    EXPECT_FLOAT_EQ(drop.basin.Length, 10.563f);
}

TEST_F(GridClick, TypeTooShortToBuildIsNotChosenAndSaysWhy)
{
    // USBR III with a factor of 0.001: 0.001·2.4 = 0.0024 m, under a centimetre; the grid
    // reads "No Factible" / "Long. de poza < 0.01 m" there. A click once chose it with that
    // length; it now leaves the choice as it was and gives the reason to say.
    basinDesignParameters.lengthFactorUsbrIII = "0.001";
    judgeBasinGrid(grid, state.Discharge, state.jump, state.basin, basinDesignParameters, W::Chute);
    ASSERT_EQ(grid.text(4, 3), kShortBasinCause);
    basinGridClick(grid, state.basin, state.jump, basinDesignParameters, 3, W::Chute);
    const DesignState before = state;
    // basinGridRefusal gives the message for a row whose cause is kShortBasinCause, and nothing
    // for a feasible row or the header.
    EXPECT_EQ(basinGridRefusal(grid, 4), std::string(kShortBasinClickMessage));
    // The refused click leaves type, length and highlight as the row-3 click set them.
    EXPECT_EQ(basinGridClick(grid, state.basin, state.jump, basinDesignParameters, 4, W::Chute), MenuChange::Unchanged);
    EXPECT_EQ(state.basin.Type.grid, before.basin.Type.grid);
    EXPECT_EQ(state.basin.Length, before.basin.Length);
    expectHighlight(3);
    EXPECT_FALSE(basinGridRefusal(grid, 3));
    EXPECT_FALSE(basinGridRefusal(grid, 0));
}

TEST_F(GridClick, FailingLengthIsSkipped)
{
    // SAF with Fr = 0: the length cannot be formed; it keeps 7.77 (the chute rounds it to 7.75).
    state.jump.Froude1 = 0;
    state.basin.Length = 7.77f;
    state.basin.LengthFactor = 2.8f;
    // The SAF length throws with Fr = 0. The click still chooses SAF and returns Enable. It keeps
    // the old length 7.77, which the chute rounds to 7.75, and the factor 2.8.
    EXPECT_EQ(basinGridClick(grid, state.basin, state.jump, basinDesignParameters, 5, W::Chute), MenuChange::Enable);
    EXPECT_FLOAT_EQ(state.basin.Length, 7.75f);
    EXPECT_FLOAT_EQ(state.basin.LengthFactor, 2.8f);
    EXPECT_EQ(state.basin.Type.grid, std::optional(GridBasin::Saf));
    expectHighlight(5);
}

TEST_F(GridClick, GridWithoutVerdictsChoosesNothing)
{
    // Before any calculation (or after New) there is nothing to choose from.
    for (W window : {W::Chute, W::InclinedDrop}) {
        BasinGridContents g = basinGridAtLoad();
        DesignState s = state;
        s.basin.Length = 7.77f;
        EXPECT_FALSE(hasBasinVerdicts(g));
        // With no verdicts the click does nothing: the length is not even rounded in the chute,
        // and no row is highlighted.
        EXPECT_EQ(basinGridClick(g, s.basin, s.jump, basinDesignParameters, 3, window), MenuChange::Unchanged);
        EXPECT_EQ(s.basin.Type.grid, std::optional<GridBasin>());
        EXPECT_EQ(s.basin.Length, 7.77f);
        EXPECT_EQ(g.background(3, 0), kLightYellow);
    }
    EXPECT_TRUE(hasBasinVerdicts(grid));
}

TEST_F(GridClick, DoubleClickOnlyRecordsTheType)
{
    basinGridClick(grid, state.basin, state.jump, basinDesignParameters, 2, W::Chute);
    const DesignState before = state;
    // Row 4 is USBR III. A double click only records the type; length and factor stay from the
    // row-2 click.
    basinGridDoubleClick(state.basin, 4);
    EXPECT_EQ(state.basin.Type.grid, std::optional(GridBasin::UsbrIII));
    EXPECT_EQ(state.basin.Length, before.basin.Length);
    EXPECT_EQ(state.basin.LengthFactor, before.basin.LengthFactor);
}

TEST_F(GridClick, RecolouringAfterOpenAndNew)
{
    judgeBasinGrid(grid, state.Discharge, state.jump, state.basin, basinDesignParameters, W::Chute);
    highlightBasinRow(grid, 3);
    expectHighlight(3);
    // highlightBasinRow with row 0 paints the header cyan, unlike a header click, which leaves it
    // on the button face.
    highlightBasinRow(grid, 0); // no type chosen: the header row is painted
    for (int column = 0; column <= 3; ++column)
        EXPECT_EQ(grid.background(0, column), kCyan);
    EXPECT_EQ(grid.background(3, 0), kLightYellow);
    EXPECT_THROW(highlightBasinRow(grid, 7), CalcError);

    // Clearing empties both verdict columns and resets every row to light yellow, but keeps the
    // type names.
    clearBasinVerdicts(grid);
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(grid.text(row, 2), "");
        EXPECT_EQ(grid.text(row, 3), "");
        EXPECT_FALSE(grid.text(row, 0).empty());
        for (int column = 0; column <= 3; ++column)
            EXPECT_EQ(grid.background(row, column), kLightYellow);
    }
}

TEST(TableMenu, EnabledForTypes2To5)
{
    for (GridBasin type : {GridBasin::UsbrI, GridBasin::UsbrII, GridBasin::UsbrIII, GridBasin::Saf})
        EXPECT_TRUE(tableMenuEnabledFor(type)) << gridRowOf(type);
    for (std::optional<GridBasin> type : {std::optional<GridBasin>(), std::optional(GridBasin::Rectangular),
                                          std::optional(GridBasin::Trapezoidal)})
        EXPECT_FALSE(tableMenuEnabledFor(type)) << gridRowOf(type);
}

TEST(TableMenu, SheetOfTheChosenType)
{
    using T = AppurtenanceType;
    using G = GridBasin;
    const std::pair<std::optional<G>, std::optional<T>> cases[] = {
        {G::UsbrI, T::UsbrI},           {G::UsbrII, T::UsbrII},          {G::UsbrIII, T::UsbrIII},
        {G::Saf, T::Saf},               {G::Rectangular, std::nullopt}, {G::Trapezoidal, std::nullopt},
        {std::nullopt, std::nullopt}};
    for (const auto& [type, sheet] : cases) {
        DesignState s;
        s.basin.Type.grid = type;
        s.basin.ChuteWidth = 3;
        s.basin.Width = 2;
        // Only the four types with appurtenances have a sheet, in either structure.
        EXPECT_EQ(basinTypeSheetToShow(s.basin, W::InclinedDrop), sheet);
        EXPECT_EQ(basinTypeSheetToShow(s.basin, W::Chute), sheet);
        setSheetBasinWidth(s.basin, W::InclinedDrop);
        EXPECT_EQ(s.basin.Width, 2.0f);
        setSheetBasinWidth(s.basin, W::Chute);
        // setSheetBasinWidth copies ChuteWidth into Width for the chute; for the inclined drop it
        // leaves Width at 2.
        EXPECT_EQ(s.basin.Width, 3.0f) << "the chute shows its own basin width";
    }
}

// A completed design whose chosen type the verdicts leave "No Factible" is told so, with
// the type's name, its range and the row's cause; a feasible type, or none, is not. The
// jump: Fr 3, V 8 m/s in a rectangular basin.
TEST(ChosenTypeNotice, NamesTheTypeItsRangeAndTheCause)
{
    const DesignState s = jumpToJudge(3, 8, 2, 0.5f, 1.9f);
    BasinGridContents grid = basinGridAtLoad();
    judgeBasinGrid(grid, s.Discharge, s.jump, s.basin, BasinDesignParameters{}, W::InclinedDrop);
    const std::string tail = ". Elija un tipo Factible en la tabla de tipos de tanque.";
    struct Case {
        std::optional<GridBasin> chosen;
        std::optional<std::string> notice;
    };
    const Case cases[] = {
        {GridBasin::UsbrII, "El tipo de tanque elegido, USBR - II (Fr >= 4.5 y V < 15.24 m/s), es No Factible para este diseño: "
            "Fr < 4.5" + tail},
        {GridBasin::Rectangular, "El tipo de tanque elegido, TANQUE RECTANG. SIN OBSTACULOS (4.5 < Fr < 15), es No Factible para este "
            "diseño: Fr < 4.5" + tail},
        // The trapezoidal basin's row shows no range.
        {GridBasin::Trapezoidal, "El tipo de tanque elegido, TANQUE SECCION TRAPEZOIDAL, es No Factible para este diseño: Tanque "
            "Rectangular" + tail},
        {GridBasin::UsbrI, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosenTypeNotFeasibleNotice(grid, c.chosen), c.notice) << gridRowOf(c.chosen);
}

} // namespace
