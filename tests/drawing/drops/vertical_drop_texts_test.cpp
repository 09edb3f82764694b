// The vertical drop's labels, sloped texts and dimension lines from the hand drop.
#include "drawing/drops/vertical_drop_annotations.h"

#include "tests/drawing/drops/vertical_drop_fixture.h"
#include "tests/support/expect_close.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace torlena;
using namespace torlena::drops;
using torlena::testing::FixedTextMeasures;
using torlena::testing::handVerticalDrop;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;
using torlena::testing::kStationTolerance;

namespace {

const FixedTextMeasures kMeasures{90, 200};
// The plan's axis sits at y = 110, so plan labels and dimension lines are checked against it.
constexpr double kPlanAxis = 110;
// The line height passed as hL: the stacked labels step by it and the basin width's dimension
// breaks about the axis by it.
constexpr double kLine = 0.3; // hL

// Floor-block height 0.4, count 6 and width 0.2083333, which the labels print as 'Altura= 0.4m',
// 'Nro de Bloques= 6' and 'Ancho y espaciamiento= 0.208m'.
FloorBlockValues blocks()
{
    return {0.4f, 6, 0.2083333f};
}

// Returns the first label whose text begins with prefix, or nullptr when none does; the pointer
// points into labels, so callers use it only while that vector lives.
const HorizontalLabel* find(const std::vector<HorizontalLabel>& labels, const std::string& prefix)
{
    for (const HorizontalLabel& l : labels)
        if (l.text.rfind(prefix, 0) == 0)
            return &l;
    return nullptr;
}

// Builds the geometry from the same state, then the labels with the fixed axis, measures and
// blocks; a failure is flagged through EXPECT_FALSE, but the items gathered so far are still
// returned.
std::vector<HorizontalLabel> labelsOf(const DesignState& s, double hL = kLine)
{
    const auto list = verticalLabels(s, verticalDropGeometry(s), kPlanAxis, kMeasures, hL, blocks());
    EXPECT_FALSE(list.failure.has_value());
    return list.items;
}

} // namespace

// One row for each pool and aeration choice: the label count expected and which of the block,
// contraction and pipe groups should appear.
struct LabelGroupCase {
    const char* name;
    PoolBasin pool;
    Aeration aerationMode;
    size_t count;
    bool blocks;
    bool contraction;
    bool pipes;
};

class VerticalDropLabelGroups : public ::testing::TestWithParam<LabelGroupCase> {};

TEST_P(VerticalDropLabelGroups, BlockAndAerationTextsByTheCalculatedChoices)
{
    DesignState s = handVerticalDrop();
    s.basin.Type.pool = GetParam().pool;
    s.verticalDrop.AerationMode = GetParam().aerationMode;
    const auto labels = labelsOf(s);
    // 17 labels always here (Lti and Lto not 0, no exit ramp), 4 of the blocks, 3 of the aeration.
    EXPECT_EQ(labels.size(), GetParam().count);
    EXPECT_EQ(find(labels, "Altura= ") != nullptr, GetParam().blocks);
    EXPECT_EQ(find(labels, "Nro de Bloques= ") != nullptr, GetParam().blocks);
    EXPECT_EQ(find(labels, "1.900") != nullptr, GetParam().blocks) << "the distance to the blocks, L1 + L2";
    EXPECT_EQ(find(labels, "Contracción lateral= ") != nullptr, GetParam().contraction);
    EXPECT_EQ(find(labels, "Diámetro tubería= ") != nullptr, GetParam().pipes);
    EXPECT_EQ(find(labels, "AGUJEROS DE VENTILACION:") != nullptr, GetParam().pipes);
}

// Counts add the 17 labels always present to 4 for floor blocks and 3 for either aeration group:
// 24, 24, 17 + 4 = 21 when the cast value matches neither aeration kind, then 20, 20 and 17.
INSTANTIATE_TEST_SUITE_P(
    Choices, VerticalDropLabelGroups,
    ::testing::Values(LabelGroupCase{"BlocksContraction", PoolBasin::FloorBlocks, Aeration::LateralContraction, 24, true, true, false},
                      LabelGroupCase{"BlocksPipes", PoolBasin::FloorBlocks, Aeration::VentilationPipes, 24, true, false, true},
                      LabelGroupCase{"BlocksOtherMode", PoolBasin::FloorBlocks, static_cast<Aeration>(2), 21, true, false, false},
                      LabelGroupCase{"PlainContraction", PoolBasin::Plain, Aeration::LateralContraction, 20, false, true, false},
                      LabelGroupCase{"PlainPipes", PoolBasin::Plain, Aeration::VentilationPipes, 20, false, false, true},
                      LabelGroupCase{"PlainOtherMode", PoolBasin::Plain, static_cast<Aeration>(2), 17, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerticalDropLabels, TextsWithTheirBlanksAndPlaces)
{
    DesignState s = handVerticalDrop();
    s.verticalDrop.AerationMode = Aeration::VentilationPipes;
    const auto labels = labelsOf(s);
    // Half the width of the four characters of '2.50': 4·90/2000 = 0.18, so that label's anchor is
    // expected at 6 − 0.18 = 5.82.
    const double half00 = 4 * 90 / 2000.0;
    ASSERT_TRUE(find(labels, "Altura= 0.4m"));
    EXPECT_NE(find(labels, "Ancho y espaciamiento= 0.208m"), nullptr);
    EXPECT_NE(find(labels, "Nro de Bloques= 6"), nullptr);
    EXPECT_NE(find(labels, "Diámetro tubería= 2.5 pulg."), nullptr) << "the box text, unchanged";
    EXPECT_NE(find(labels, "Nro de Tubos= 2"), nullptr);
    const HorizontalLabel* yc = find(labels, "Yc=");
    ASSERT_TRUE(yc);
    EXPECT_EQ(yc->text, "Yc=0.5m");
    const HorizontalLabel* H = find(labels, "H=");
    ASSERT_TRUE(H);
    EXPECT_EQ(H->text, "H=2.50");
    // Expected at −0.15 − 360/500 = −0.87 m.
    EXPECT_NEAR(H->anchor.x, -0.15 - 360 / 500.0, 1e-12);
    // "Y1=" a width of its own text over 1500 right of where the nappe meets the pool.
    const HorizontalLabel* y1 = find(labels, "Y1=");
    ASSERT_TRUE(y1);
    EXPECT_EQ(y1->text, "Y1=0.125m");
    // 9·90/1500 = 0.54 for the nine characters of 'Y1=0.125m', so about 1.7346 m.
    EXPECT_NEAR(y1->anchor.x, 1.1946193 + 9 * 90 / 1500.0, 1e-5);
    // The basin width at the exit-ramp top, B + 2c.
    const HorizontalLabel* basinTop = find(labels, "2.50");
    ASSERT_TRUE(basinTop);
    EXPECT_NEAR(basinTop->anchor.x, 6 - half00, 1e-12);
    const HorizontalLabel* planta = find(labels, "PLANTA");
    ASSERT_TRUE(planta);
    EXPECT_TRUE(planta->title);
    // 110 − 1 − 0.3 − 0.25 = 108.45, within the station tolerance.
    expectWithin(planta->anchor.y, kPlanAxis - 1 - 0.3 - 0.25, kStationTolerance);

    // With an empty diameter text the label keeps both blanks around the missing value instead of
    // dropping the line.
    s.verticalDrop.VentPipeDiameterText = "";
    EXPECT_NE(find(labelsOf(s), "Diámetro tubería=  pulg."), nullptr) << "an empty box prints as it stands";
}

TEST(VerticalDropLabels, StacksReadDownwardAtEveryLineHeight)
{
    DesignState s = handVerticalDrop();
    // Two line heights, one under and one over a metre, so the spacing is seen to follow hL and
    // not a fixed step.
    for (double hL : {0.25, 1.7}) {
        s.verticalDrop.AerationMode = Aeration::VentilationPipes;
        auto labels = labelsOf(s, hL);
        const double title = find(labels, "AGUJEROS")->anchor.y;
        const double pipes = find(labels, "Nro de Tubos")->anchor.y;
        const double diameter = find(labels, "Diámetro")->anchor.y;
        // The diameter line sits hL above 99.5, e.g. 99.75 for hL = 0.25 and 101.2 for 1.7; the
        // pipe count and the title then step up by hL each.
        EXPECT_DOUBLE_EQ(diameter, 99.5 + hL) << "the diameter's line ends on the floor";
        expectWithin(pipes - diameter, hL, kRoundingTolerance);
        expectWithin(title - pipes, hL, kRoundingTolerance);
        const double count = find(labels, "Nro de Bloques")->anchor.y;
        const double width = find(labels, "Ancho y")->anchor.y;
        const double height = find(labels, "Altura")->anchor.y;
        // The block stack starts from 103 and rises: height lowest, then width, then count.
        EXPECT_DOUBLE_EQ(height, 103) << "the lowest line on the upstream wall top";
        EXPECT_GT(count, width);
        EXPECT_GT(width, height);

        s.verticalDrop.AerationMode = Aeration::LateralContraction;
        labels = labelsOf(s, hL);
        // Expected at 110 + 1 + 0.125 + hL/2: 111.25 for hL = 0.25 and 111.975 for 1.7.
        expectWithin(find(labels, "Contracción")->anchor.y, kPlanAxis + 1 + 0.125 + hL / 2, kStationTolerance);
    }
}

TEST(VerticalDropLabels, ZeroTransitionsWriteNoValue)
{
    DesignState s = handVerticalDrop(false);
    s.transitions.OutletLength = 0;
    s.basin.Type.pool = PoolBasin::Plain;
    s.verticalDrop.AerationMode = static_cast<Aeration>(2); // a value no kind names
    const auto labels = labelsOf(s);
    // Two fewer than the 17 labels the hand drop writes with both transition lengths non-zero, and
    // no '2.000' text among them.
    EXPECT_EQ(labels.size(), 15u);
    EXPECT_EQ(find(labels, "2.000"), nullptr);
}

// The contraction's text 0.2 m past the wall, halfway out over the contraction on each
// side: with the basin 2.4 m wide and 0.2 m of contraction about the axis at 50, at about
// 51.3 and 48.7 in both outputs. The two outputs' sums part only where half the width is far
// under the axis's last bit (a basin 0.00012 m wide about an axis at 81954.9): by hand in
// double precision, the window's steps give 81954.91412309617, the export's sum
// 81954.91412309618.
TEST(VerticalDropLabels, ContractionBesideEachSideOfTheBasin)
{
    BasinState basin;
    VerticalDropState drop;
    basin.Width = 2.4f;
    drop.LateralContraction = 0.2f;
    for (LabelOutput output : {LabelOutput::Window, LabelOutput::Export}) {
        // Here x = 1000 and the axis is at y = 50; each side's text starts 0.2 m on from x, hence
        // 1000.2.
        const std::array<PointLabel, 2> sides = lateralContractionLabels(basin, drop, 1000, 50, output);
        for (const PointLabel& side : sides) {
            EXPECT_EQ(side.text, "Contracción lateral= 0.20");
            expectWithin(side.point.x, 1000.2, kRoundingTolerance);
        }
        const double out = double(2.4f) / 2 + double(0.2f) / 2; // the stored singles' halves
        expectWithin(sides[0].point.y, 50 + out, kRoundingTolerance);
        expectWithin(sides[1].point.y, 50 - out, kRoundingTolerance);
    }
    basin.Width = 0.00012016530672553927f;
    drop.LateralContraction = 1.0270517805111012e-06f;
    const double axis = 81954.9140625f;
    EXPECT_EQ(lateralContractionLabels(basin, drop, 0, axis, LabelOutput::Window)[0].point.y, 81954.91412309617);
    EXPECT_EQ(lateralContractionLabels(basin, drop, 0, axis, LabelOutput::Export)[0].point.y, 81954.91412309618);
}

TEST(VerticalDropLabels, NappeFailureEndsTheListAtY1)
{
    DesignState s = handVerticalDrop();
    s.profile.TrajectoryCoefA = 0; // the pool root divides by 2A
    // Called directly rather than through labelsOf, which would flag as an error the failure this
    // test expects.
    const auto list = verticalLabels(s, verticalDropGeometry(s), kPlanAxis, kMeasures, kLine, blocks());
    EXPECT_TRUE(list.failure.has_value());
    EXPECT_EQ(list.items.size(), 5u) << "canal name, Yc, the inlet and outlet values and Lc before Y1";
}

struct CellCase {
    const char* name;
    double viewHeight;
    int cell;
};

class VerticalDropCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(VerticalDropCell, SixtyOverTheViewHeight)
{
    EXPECT_EQ(slopedCellHeight(GetParam().viewHeight, kVerticalCellConstant), GetParam().cell);
    EXPECT_EQ(slopedCellHeight(-GetParam().viewHeight, kVerticalCellConstant), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Views, VerticalDropCell,
                         ::testing::Values(CellCase{"Twenty", 20, 3}, CellCase{"Forty", 40, 2},
                                           CellCase{"HundredTen", 110, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VerticalDropSlopedTexts, ElevenWithAnExitRampTenWithout)
{
    DesignState s = handVerticalDrop();
    // The hand drop has no exit ramp, so its ten texts begin with the canal slope 's=-0'.
    auto texts = verticalSlopedTexts(s, verticalDropGeometry(s), kMeasures);
    ASSERT_FALSE(texts.failure.has_value());
    ASSERT_EQ(texts.items.size(), 10u);
    EXPECT_EQ(texts.items[0].text, "s=-0");
    // Row 3 placed with the approach depth (row 15: 0.65) but printing Yn.
    EXPECT_EQ(texts.items[1].text, "Q= 2m³/s; V=0.8m/s; Yn=0.6m");
    // 102 + 0.65/2 + 200/2500 = 102.405: half the approach depth above 102, plus a line height
    // over 2500.
    expectWithin(texts.items[1].anchor.y, 102 + 0.65 / 2 + 200 / 2500.0, kRoundingTolerance);
    EXPECT_EQ(texts.items[4].text, "s=-0");
    expectWithin(texts.items[4].anchor.x, 8.2, kRoundingTolerance) << "0.2 m beyond the outlet transition";
    EXPECT_EQ(texts.items[5].text, "Proyección de canal");
    EXPECT_EQ(texts.items[8].text, "Est:1+006.00");
    // 900 tenths of a degree stands the station text upright.
    EXPECT_EQ(texts.items[8].escapement, 900);
    EXPECT_EQ(texts.items[9].text, "E:100.000");

    // A ramp slope of 1.5 adds '1:1.5' in first place, at atan(1/1.5)·1800/3.1415 ≈ 336.91,
    // rounded to 337; a basin depth of 0 then drops it again.
    s.profile.ExitRampSlope = 1.5f;
    texts = verticalSlopedTexts(s, verticalDropGeometry(s), kMeasures);
    ASSERT_EQ(texts.items.size(), 11u);
    EXPECT_EQ(texts.items[0].text, "1:1.5");
    EXPECT_EQ(texts.items[0].escapement, 337);

    s.basin.Depth = 0;
    EXPECT_EQ(verticalSlopedTexts(s, verticalDropGeometry(s), kMeasures).items.size(), 10u);
}

TEST(VerticalDropSlopedTexts, FailuresEndTheLayerAtTheirText)
{
    DesignState s = handVerticalDrop();
    s.verticalDrop.ApproachProfile.clear();
    // With no approach profile the layer stops after the slope text, before the flow data; the
    // second failure stops after two texts.
    auto texts = verticalSlopedTexts(s, verticalDropGeometry(s), kMeasures);
    EXPECT_TRUE(texts.failure.has_value());
    EXPECT_EQ(texts.items.size(), 1u) << "the slope before the flow data";

    s = handVerticalDrop();
    s.basin.Length = 12; // X1 = SL − LB/2 = 0
    texts = verticalSlopedTexts(s, verticalDropGeometry(s), kMeasures);
    EXPECT_TRUE(texts.failure.has_value());
    EXPECT_EQ(texts.items.size(), 2u);
}

struct DimensionCase {
    const char* name;
    PoolBasin pool;
    Aeration aerationMode;
    size_t lines;
};

class VerticalDropDimensionCount : public ::testing::TestWithParam<DimensionCase> {};

TEST_P(VerticalDropDimensionCount, SeventyFivePlusContractionPlusBlocks)
{
    DesignState s = handVerticalDrop();
    s.basin.Type.pool = GetParam().pool;
    s.verticalDrop.AerationMode = GetParam().aerationMode;
    const auto lines = verticalDimensionLines(s, verticalDropGeometry(s), kPlanAxis, kMeasures, kLine);
    EXPECT_FALSE(lines.failure.has_value());
    EXPECT_EQ(lines.items.size(), GetParam().lines);
}

// 75 lines always, 10 more with lateral contraction and 6 more with floor blocks: 75, 85, 81 and
// 91.
INSTANTIATE_TEST_SUITE_P(Choices, VerticalDropDimensionCount,
                         ::testing::Values(DimensionCase{"Plain", PoolBasin::Plain, Aeration::VentilationPipes, 75}, DimensionCase{"Contraction", PoolBasin::Plain, Aeration::LateralContraction, 85},
                                           DimensionCase{"Blocks", PoolBasin::FloorBlocks, Aeration::VentilationPipes, 81}, DimensionCase{"Both", PoolBasin::FloorBlocks, Aeration::LateralContraction, 91}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VerticalDropDimensions, ChainLevelsGapsAndTheContraction)
{
    const DesignState s = handVerticalDrop();
    const auto lines = verticalDimensionLines(s, verticalDropGeometry(s), kPlanAxis, kMeasures, kLine).items;
    // 91 = 75 + 10 + 6, so the hand drop as built draws both the contraction and the floor blocks.
    ASSERT_EQ(lines.size(), 91u);
    // Extension lines r − 0.5 to r − 0.8, the dimension line at r − 0.7 from the outlet end.
    expectWithin(lines[0].from.y, 99.0, kRoundingTolerance);
    expectWithin(lines[0].to.y, 98.7, kRoundingTolerance);
    expectWithin(lines[7].from.x, 8, kRoundingTolerance);
    expectWithin(lines[7].to.x, -3.5, kRoundingTolerance);
    expectWithin(lines[7].from.y, 98.8, kRoundingTolerance);
    // Basin depth at the ramp top (after 28 chain lines, two normal-depth pieces and four
    // arrowheads): its gap is 2d = 0.2 centred on the middle of the 0.5 m.
    const double d = 200 / 2000.0;
    expectWithin(lines[38].to.y, 100 - 0.25 + d, kRoundingTolerance);
    expectWithin(lines[39].to.y, 99.5 + 0.25 - d, kRoundingTolerance);
    // Drop height at XH = 0.075 − 360/500 with its 0.45-m tick.
    const double w500 = 360 / 500.0;
    const WorldSegment tick = lines[50];
    expectWithin(tick.from.x, -0.15 - w500, kRoundingTolerance);
    expectWithin(tick.to.x, 0.3 - w500, kRoundingTolerance);
    expectWithin(lines[51].from.x, 0.075 - w500, kRoundingTolerance);
    // The basin width broken about the axis by hL, at x = 0.2.
    const auto gap = std::find_if(lines.begin(), lines.end(), [](const WorldSegment& l) {
        return l.from.x == 0.2 && l.to.x == 0.2 && l.from.y == kPlanAxis + 1;
    });
    ASSERT_NE(gap, lines.end());
    expectWithin(gap->to.y, kPlanAxis + kLine, kRoundingTolerance);
    // The floor-block chain at r − 0.4 from the wall to L1 + L2 = 1.9.
    expectWithin(lines[86].from.x, 0, kRoundingTolerance);
    expectWithin(lines[86].to.x, 1.9, kStationTolerance);
    expectWithin(lines[86].to.y, 99.1, kRoundingTolerance);
}
