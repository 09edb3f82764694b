// Text sizes, escapements, number texts and the dimension primitive shared by the drawings.
#include "drawing/frame/annotations.h"
#include "drawing/frame/dimension_lines.h"
#include "drawing/frame/label_texts.h"

#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

using namespace torlena;

namespace {
// 90 twips a character, 230 twips a line.
const torlena::testing::FixedTextMeasures kMeasures{90, 230};
} // namespace

// One escapement case: which of the two functions to call, the slope passed and the tenths of a
// degree expected.
struct EscapementCase {
    const char* name;
    bool falling;
    double slope;
    int escapement;
};

class Escapement : public ::testing::TestWithParam<EscapementCase> {};

TEST_P(Escapement, TenthsOfADegreeWithPiAs3_1415)
{
    const EscapementCase& c = GetParam();
    // Falling slopes count down from 3600 and rising ones up from 0, both in tenths of a degree
    // rounded to the nearest whole: 3334.34 gives 3334 and 336.91 gives 337.
    EXPECT_EQ(c.falling ? fallingEscapement(c.slope) : risingEscapement(c.slope), c.escapement);
}

// Hand: (360 − atan(0.5)·180/3.1415)·10 = 3334.34; atan(1/1.5)·1800/3.1415 = 336.91;
// (360 − atan(0.001)·180/3.1415)·10 = 3599.43; atan(1)·1800/3.1415 = 450.01.
INSTANTIATE_TEST_SUITE_P(Cases, Escapement,
                         ::testing::Values(EscapementCase{"FallingHalf", true, 0.5, 3334},
                                           EscapementCase{"RisingTwoThirds", false, 1 / 1.5, 337},
                                           EscapementCase{"FallingThousandth", true, 0.001, 3599},
                                           EscapementCase{"RisingOne", false, 1, 450},
                                           EscapementCase{"Level", true, 0, 3600}),
                         [](const auto& info) { return std::string(info.param.name); });

// The view height, the cell constant and the pixel height expected.
struct CellCase {
    const char* name;
    double viewHeight;
    float constant;
    int pixels;
};

class SlopedCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(SlopedCell, HeightInPixels)
{
    const CellCase& c = GetParam();
    // Only the negated view height is tried here; the vertical drop's cell tests show that either
    // sign gives the same height.
    EXPECT_EQ(slopedCellHeight(-c.viewHeight, c.constant), c.pixels);
}

// 55/22 = 2.5 goes to the even 2; 55/10 = 5.5 to 6; 55/40 = 1.375 to 1; beyond 100 m
// the 0.55 floor rounds to 1; the vertical drop's 60/40 = 1.5 goes to 2.
INSTANTIATE_TEST_SUITE_P(Cases, SlopedCell,
                         ::testing::Values(CellCase{"View22m", 22, 55, 2}, CellCase{"View10m", 10, 55, 6},
                                           CellCase{"View40m", 40, 55, 1}, CellCase{"View200m", 200, 55, 1},
                                           CellCase{"VerticalDrop40m", 40, 60, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LabelFont, FortyOverTheViewHeightAtLeastAThousandth)
{
    // 40/10 = 4 and 40/20 = 2 points; 40/50000 = 0.0008 is raised to the 0.001 floor.
    EXPECT_FLOAT_EQ(labelFontPoints(-10), 4);
    EXPECT_FLOAT_EQ(labelFontPoints(-20), 2);
    EXPECT_FLOAT_EQ(labelFontPoints(-50000), 0.001f);
}

TEST(LabelPlacement, CentredByTheMeasuredText)
{
    // w("3.250") = 5·90 twips: 450/2000 = 0.225 m left of the middle.
    EXPECT_DOUBLE_EQ(centredLabelX(10, "3.250", kMeasures), 9.775);
}

struct NumberTextCase {
    const char* name;
    std::string text;
    std::string expected;
};

class NumberTexts : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTexts, AsTheDrawingsWriteThem)
{
    // The texts are built when the cases are instantiated, so this only compares each one with
    // what the drawings are expected to print.
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

// numberPrintText writes a blank after the number and one before a non-negative value, rounding
// 12.3456 to 12.346; maskText pads to the mask's decimals, 1.2 to '1.20', and a station mask gives
// '0+025.30'.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTexts,
    ::testing::Values(NumberTextCase{"AloneRounded", numberPrintText(12.3456), " 12.346 "},
                      NumberTextCase{"AloneShort", numberPrintText(3.25), " 3.25 "},
                      NumberTextCase{"AloneNegative", numberPrintText(-0.5), "-0.5 "},
                      NumberTextCase{"Masked3", maskText(3.25, "0.000"), "3.250"},
                      NumberTextCase{"Masked2", maskText(1.2, "0.00"), "1.20"},
                      NumberTextCase{"BasinDepth", "h= " + maskText(1.2f, "0.00"), "h= 1.20"},
                      NumberTextCase{"Rise", controlRiseText(0.45f, TextPrecision::Double), "h=0.45"},
                      NumberTextCase{"Masked6", maskText(-0.0123456f, "0.000000"), "-0.012346"},
                      NumberTextCase{"Masked4", maskText(-0.1f, "0.0000"), "-0.1000"},
                      NumberTextCase{"Rounded3", toeDepthText(0.12345f, TextPrecision::Double) + "m", "Y1=0.123m"},
                      NumberTextCase{"RoundedWhole", rounded3Text(2), "2"},
                      NumberTextCase{"Short", fallingSlopeText(0.0025f), "s=-0.0025"},
                      NumberTextCase{"Slope", rampSlopeText(1.5f), "1:1.5"},
                      NumberTextCase{"Station", stationCallOutText(1234.5), "Est:1+234.50"},
                      NumberTextCase{"ShortStation", maskText(25.3, "0+000.00"), "0+025.30"},
                      NumberTextCase{"Elevation", elevationCallOutText(100), "E:100.000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DimensionPrimitive, ArrowheadsDrawEachBarbTowardsTheTip)
{
    const double t = 0.0288665; // 0.05·tan(30·3.1415/180)
    EXPECT_NEAR(arrowHalfWidth(), t, 1e-7);
    struct Case {
        ArrowDirection direction;
        double x1, y1, x2, y2;
    } cases[] = {
        {ArrowDirection::Left, 1.05, 2 - t, 1.05, 2 + t},
        {ArrowDirection::Right, 0.95, 2 - t, 0.95, 2 + t},
        {ArrowDirection::Up, 1 + t, 1.95, 1 - t, 1.95},
        {ArrowDirection::Down, 1 + t, 2.05, 1 - t, 2.05},
    };
    // Each arrowhead is two barbs that start 0.05 behind the tip (1, 2), one t to each side, and
    // both end on the tip; Left, for example, gives barbs from (1.05, 1.9711) and (1.05, 2.0289).
    for (const Case& c : cases) {
        std::vector<WorldSegment> lines;
        appendArrowhead(lines, {1, 2}, c.direction);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NEAR(lines[0].from.x, c.x1, 1e-7);
        EXPECT_NEAR(lines[0].from.y, c.y1, 1e-7);
        EXPECT_NEAR(lines[1].from.x, c.x2, 1e-7);
        EXPECT_NEAR(lines[1].from.y, c.y2, 1e-7);
        EXPECT_DOUBLE_EQ(lines[0].to.x, 1);
        EXPECT_DOUBLE_EQ(lines[1].to.y, 2);
    }
}

TEST(DimensionPrimitive, ShortDimensionPiecesRunOutwardsPastTheirEnds)
{
    // A 0.1-m dimension with a gap half-height of 0.115: each piece runs away from the
    // middle, 0.065 beyond its end.
    const WorldSegment upper = upperDimensionPiece(0, 1.1, 1.05, 0.115);
    const WorldSegment lower = lowerDimensionPiece(0, 1.0, 1.05, 0.115);
    // 1.1 + 0.065 = 1.165 and 1.0 − 0.065 = 0.935.
    EXPECT_NEAR(upper.to.y, 1.165, 1e-12);
    EXPECT_NEAR(lower.to.y, 0.935, 1e-12);
    // 230/2000 = 0.115, from the 230-twip line of these measures.
    EXPECT_DOUBLE_EQ(dimensionGapHalfHeight(kMeasures), 0.115);
}
