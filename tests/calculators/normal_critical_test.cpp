// The normal and critical depth calculator, driven by the texts typed in its boxes.
// Expected numbers are the calculator's worked examples, re-checked by hand from the
// section relations (A = (b + z·y)·y, T = b + 2·z·y, P = b + 2·y·√(1 + z²), R = A/P),
// Newton on A³/T = Q²/9.81 and on A⁵/P² = (Q·n/√S)³ with single-precision iterates.
#include "calculators/normal_critical.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torlena {
namespace {

std::vector<std::pair<std::string, std::string>> written(const CalculatorOutput& out)
{
    std::vector<std::pair<std::string, std::string>> list;
    for (const BoxText& b : out.boxes)
        list.emplace_back(b.box, b.text);
    return list;
}

struct ModeCase {
    const char* name;
    ChannelMode mode;
    ChannelInputs inputs;
    // Boxes in the order the mode writes them.
    std::vector<std::pair<std::string, std::string>> boxes;
    float discharge; // what `Discharge` holds afterwards (it starts at -1)
};

class ChannelModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ChannelModes, ShowsTheRoundedResultsInTheModesOrder)
{
    const ModeCase& c = GetParam();
    DesignState state;
    state.Discharge = -1;
    const ChannelOutput out = calculateChannel(c.mode, c.inputs, state.Discharge);
    EXPECT_FALSE(out.failed);
    EXPECT_EQ(out.message, "");
    EXPECT_EQ(written(out), c.boxes);
    EXPECT_EQ(state.Discharge, c.discharge);
    ASSERT_TRUE(out.sketch.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ChannelModes,
    ::testing::Values(
        // y = 0.5, z = 1, b = 1: A = 0.75, T = 2, P = 1 + √2 = 2.414, R = 0.311.
        // The depth is not a discharge: `Discharge` is left alone.
        ModeCase{"Parameters", ChannelMode::Parameters, {"0.5", "1", "1", "", ""},
                 {{"Text6", "0.311"}, {"Text7", "2.414"}, {"Text9", "2"}, {"Text12", "0.75"}}, -1},
        // Q = 1, z = 1, b = 1: yc = 0.4052, A = 0.569, V = 1.756, hv = 0.157.
        ModeCase{"Critical", ChannelMode::CriticalDepth, {"1", "1", "1", "", ""},
                 {{"Text6", "0.405"}, {"Text7", "0.157"}, {"Text8", "2.146"}, {"Text9", "1.81"},
                  {"Text10", "0.265"}, {"Text12", "0.569"}, {"Text13", "1.756"}},
                 1},
        // Rectangular: yc = 0.467 and the top width is the bottom width.
        ModeCase{"CriticalRectangular", ChannelMode::CriticalDepth, {"1", "0", "1", "", ""},
                 {{"Text6", "0.467"}, {"Text7", "0.234"}, {"Text8", "1.934"}, {"Text9", "1"},
                  {"Text10", "0.242"}, {"Text12", "0.467"}, {"Text13", "2.141"}},
                 1},
        // Q = 1, z = 1, b = 1, n = 0.015, S = 0.001: yn = 0.5948, F = 0.511, and the critical
        // slope (Vc·n / Rc^(2/3))² = 0.0040720 shown with five decimals.
        ModeCase{"Normal", ChannelMode::NormalDepth, {"1", "1", "1", "0.015", "0.001"},
                 {{"Text7", "0.057"}, {"Text8", "0.511"}, {"Text9", "2.19"}, {"Text10", "0.354"},
                  {"Text11", "0.595"}, {"Text12", "0.949"}, {"Text13", "1.054"}, {"Text6", "0.405"},
                  {"Text14", "0.00407"}},
                 1},
        // Q = 1.1 (held as the single 1.1f): yn = 0.626, yc = 0.428, Sc = 0.0040349.
        ModeCase{"NormalOtherDischarge", ChannelMode::NormalDepth, {"1.1", "1", "1", "0.015", "0.001"},
                 {{"Text7", "0.06"}, {"Text8", "0.514"}, {"Text9", "2.252"}, {"Text10", "0.367"},
                  {"Text11", "0.626"}, {"Text12", "1.017"}, {"Text13", "1.081"}, {"Text6", "0.428"},
                  {"Text14", "0.00403"}},
                 1.1f}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(ChannelSketch, SectionAndLevelsInMetres)
{
    // ya = 1, yb = 0.5, b = 2, z = 1: h = 1.2; the banks reach b/2 + z·h = 2.2 and run on
    // h/2 = 0.6 further; the picture spans ±(2.2 + 0.6 + 0.4) across and -0.4 to 2.8 up.
    const SectionSketch s = sectionSketch(1, 0.5, 2, 1);
    EXPECT_DOUBLE_EQ(s.left, -3.2);
    EXPECT_DOUBLE_EQ(s.right, 3.2);
    EXPECT_DOUBLE_EQ(s.top, 2.8);
    EXPECT_DOUBLE_EQ(s.bottom, -0.4);
    EXPECT_DOUBLE_EQ(s.axis.from.y, -0.2);
    EXPECT_DOUBLE_EQ(s.axis.to.y, 2.6);
    EXPECT_DOUBLE_EQ(s.levelA.from.x, -2.0);
    EXPECT_DOUBLE_EQ(s.levelA.to.x, 2.0);
    EXPECT_DOUBLE_EQ(s.levelA.to.y, 1.0);
    EXPECT_DOUBLE_EQ(s.levelB.to.x, 1.5);
    EXPECT_DOUBLE_EQ(s.levelB.to.y, 0.5);
    const double xs[] = {-2.8, -2.2, -1, 1, 2.2, 2.8};
    const double ys[] = {1.2, 1.2, 0, 0, 1.2, 1.2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(s.banks[i].x, xs[i], 1e-12) << i;
        EXPECT_NEAR(s.banks[i].y, ys[i], 1e-12) << i;
    }
}

TEST(ChannelSketch, NormalModeDrawsNormalThenCriticalLevel)
{
    DesignState state;
    const ChannelOutput out =
        calculateChannel(ChannelMode::NormalDepth, {"1", "1", "1", "0.015", "0.001"}, state.Discharge);
    ASSERT_TRUE(out.sketch.has_value());
    EXPECT_NEAR(out.sketch->levelA.from.y, 0.5948, 1e-4); // red: normal depth
    EXPECT_NEAR(out.sketch->levelB.from.y, 0.4052, 1e-4); // green: critical depth
    EXPECT_NEAR(out.sketch->top, 7.0 / 3.0 * 1.2 * 0.5948, 1e-3); // 2·h + h/3, h = 1.2·yn
}

TEST(ChannelFailures, EmptyBoxesAreNamedBeforeAnythingIsStored)
{
    DesignState state;
    state.Discharge = 7;
    const ChannelOutput out = calculateChannel(ChannelMode::NormalDepth, {}, state.Discharge);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.message, "Ingrese un valor numérico en Caudal (m³/s)");
    EXPECT_TRUE(out.boxes.empty());
    EXPECT_FALSE(out.sketchCleared);
    EXPECT_EQ(state.Discharge, 7.0f);
}

TEST(ChannelFailures, SketchOfNoHeightStopsBeforeAnyResult)
{
    // y = 0 (with b = 0 also a zero area over a zero perimeter): the picture is cleared and
    // nothing is written, since the sketch comes first in this mode.
    for (const char* b : {"0", "1"}) {
        DesignState state;
        const ChannelOutput out = calculateChannel(ChannelMode::Parameters, {"0", "1", b, "", ""}, state.Discharge);
        EXPECT_TRUE(out.failed) << b;
        EXPECT_EQ(out.message, "Ingreso de datos incorrectos");
        EXPECT_TRUE(out.boxes.empty());
        EXPECT_TRUE(out.sketchCleared);
        EXPECT_FALSE(out.sketch.has_value());
    }
}

TEST(ChannelFailures, NegativeWidthIsRefusedBeforeTheSketch)
{
    // y = 2, z = 0.75, b = -5 once gave a zero perimeter after the sketch was drawn.
    DesignState state;
    const ChannelOutput out = calculateChannel(ChannelMode::Parameters, {"2", "0.75", "-5", "", ""}, state.Discharge);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.message, "Ingrese un valor mayor o igual a cero en Ancho de Base (m)");
    EXPECT_TRUE(out.boxes.empty());
    EXPECT_FALSE(out.sketchCleared);
    EXPECT_FALSE(out.sketch.has_value());
}

TEST(ChannelFailures, ZeroSlopeAndNegativeSlopeFail)
{
    for (const char* slope : {"0", "-0.001"}) {
        DesignState state;
        const ChannelOutput out =
            calculateChannel(ChannelMode::NormalDepth, {"1", "1", "1", "0.015", slope}, state.Discharge);
        EXPECT_TRUE(out.failed) << slope;
        EXPECT_TRUE(out.boxes.empty()) << slope;
        EXPECT_EQ(state.Discharge, 1.0f);
    }
}

TEST(ChannelModeLayout, CaptionsAndVisibilityPerMode)
{
    const ChannelModeLayout p = channelModeLayout(ChannelMode::Parameters);
    EXPECT_EQ(p.dischargeOrDepthCaption, "Tirante (m):");
    EXPECT_EQ(p.criticalDepthOrRadiusCaption, "Radio hidráulico (m):");
    EXPECT_EQ(p.velocityHeadOrPerimeterCaption, "Perímetro Mojado (m):");
    EXPECT_FALSE(p.perimeterOrFroudeCaption.has_value());
    EXPECT_FALSE(p.showRoughnessAndSlope || p.showPerimeterOrFroude || p.showRadiusAndVelocity ||
                 p.showNormalDepthAndCriticalSlope);

    const ChannelModeLayout c = channelModeLayout(ChannelMode::CriticalDepth);
    EXPECT_EQ(c.dischargeOrDepthCaption, "Caudal (m³/s):");
    EXPECT_EQ(c.criticalDepthOrRadiusCaption, "Tirante Crítico (m):");
    EXPECT_EQ(c.velocityHeadOrPerimeterCaption, "Altura de velocidad (m):");
    EXPECT_EQ(c.perimeterOrFroudeCaption, "Perímetro Mojado(m):"); // no blank before "(m)" here
    EXPECT_FALSE(c.showRoughnessAndSlope);
    EXPECT_TRUE(c.showPerimeterOrFroude && c.showRadiusAndVelocity);
    EXPECT_FALSE(c.showNormalDepthAndCriticalSlope);

    const ChannelModeLayout n = channelModeLayout(ChannelMode::NormalDepth);
    EXPECT_EQ(n.dischargeOrDepthCaption, "Caudal (m³/s):");
    EXPECT_EQ(n.perimeterOrFroudeCaption, "Número de Froude:");
    EXPECT_TRUE(n.showRoughnessAndSlope && n.showPerimeterOrFroude && n.showRadiusAndVelocity &&
                n.showNormalDepthAndCriticalSlope);
}

} // namespace
} // namespace torlena
