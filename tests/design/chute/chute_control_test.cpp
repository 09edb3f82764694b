// The chute window's live control-section preview and suggested widths.
// Expected numbers: hand calculation in python3 from the formulas (Newton solvers
// from y = 1 with single-precision iterates, stop below 0.001 m; E = y + V²/19.62;
// rise = Round(E1 − Ec, 3)), unless a comment gives another source.
#include "design/chute/chute_control.h"

#include "app/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace torlena {
namespace {

// --- An independent reference for the suggested width, double precision -----------------

double areaOf(double b, double z, double y) { return (b + z * y) * y; }

double energyOf(double Q, double b, double z, double y)
{
    const double V = Q / areaOf(b, z, y);
    return y + V * V / 19.62;
}

// Halves [low, high] on a condition that holds at high and not at low.
template <class Holds>
double halve(double low, double high, Holds holds)
{
    for (int i = 0; i < 200; ++i)
        (holds((low + high) / 2) ? high : low) = (low + high) / 2;
    return high;
}

double criticalEnergyOf(double Q, double b, double z)
{
    const double yc = halve(0, 50, [&](double y) {
        const double A = areaOf(b, z, y);
        return A * A * A / (b + 2 * z * y) >= Q * Q / 9.81;
    });
    return energyOf(Q, b, z, yc);
}

// The least chute width, to the millimetre above, that a canal (normal flow by Manning)
// feeds with the control floor at its bed: the calculation takes a rise for negative
// only below −0.0005 m once rounded to three decimals.
double fedWidth(double Q, double b, double z, double n, double S, double zc)
{
    const double yn = halve(0, 50, [&](double y) {
        const double A = areaOf(b, z, y);
        const double R = A / (b + 2 * y * std::sqrt(1 + z * z));
        return A * std::pow(R, 2.0 / 3.0) * std::sqrt(S) / n >= Q;
    });
    const double E1 = energyOf(Q, b, z, yn);
    const double width = halve(0, 1000, [&](double bc) { return criticalEnergyOf(Q, bc, zc) <= E1 + 0.0005; });
    return std::ceil(width * 1000) / 1000;
}

// The suggestion: Dadenkov's 0.765·Q^0.4 to three decimals, or the fed width where wider.
std::string suggested(double Q, double b, double z, double n, double S, double zc)
{
    return numText(std::max(Round(0.765 * std::pow(Q, 0.4), 3), fedWidth(Q, b, z, n, S, zc)));
}

ChuteBoxes canal(const char* Q, const char* b, const char* z, const char* n, const char* S, const char* bc,
                 const char* zc)
{
    ChuteBoxes boxes;
    boxes.discharge = Q;
    boxes.upstreamBottomWidth = b;
    boxes.upstreamSideSlope = z;
    boxes.upstreamRoughness = n;
    boxes.upstreamBedSlope = S;
    boxes.chuteBottomWidth = bc;
    boxes.chuteSideSlope = zc;
    return boxes;
}

// A view that differs from every value the preview can show, so that a kept value is visible.
ControlSectionView previous()
{
    ControlSectionView v;
    v.status = "anterior";
    v.riseText = "9.999";
    v.controlSectionShown = true;
    v.supercriticalWarning = "aviso anterior";
    return v;
}

// Shared variables with earlier values, so that a skipped or untouched step is visible.
DesignState earlierState()
{
    DesignState s;
    s.Discharge = 7;
    s.upstream.NormalDepth = 0.6f;
    s.upstream.Velocity = 0.25f;
    s.upstream.Froude = 0.3f;
    s.control.Depth = 0.4f;
    s.control.Rise = 8.5f;
    return s;
}

struct SubcriticalCase {
    const char* name;
    ChuteBoxes boxes;
    float normalDepth;   // upstream normal depth
    float froude;        // upstream Froude number
    float controlDepth;  // critical depth of the chute channel
    std::string status;  // suggested width after "Ancho canal rápida calculado(b): "
    const char* rise;    // Label27
    float riseValue;     // control.Rise
};

class ChuteSubcriticalPreview : public ::testing::TestWithParam<SubcriticalCase> {};

TEST_P(ChuteSubcriticalPreview, ShowsTheRiseAndWritesTheControlSection)
{
    const SubcriticalCase& c = GetParam();
    DesignState s = earlierState();
    ControlSectionView shown = previous();
    shown.controlSectionShown = false; // as after a supercritical preview
    const ControlSectionView v = updateControlSection(c.boxes, s.Discharge, s.upstream, s.control, shown);

    EXPECT_EQ(v.status, std::string("Ancho canal rápida calculado(b): ") + c.status);
    EXPECT_TRUE(v.controlSectionShown);
    EXPECT_EQ(v.supercriticalWarning, "");
    EXPECT_EQ(v.riseText, c.rise);
    EXPECT_FLOAT_EQ(s.control.Rise, c.riseValue);
    EXPECT_NEAR(s.upstream.NormalDepth, c.normalDepth, 1e-6);
    EXPECT_NEAR(s.upstream.Froude, c.froude, 1e-6);
    EXPECT_NEAR(s.control.Depth, c.controlDepth, 1e-6);
    EXPECT_FLOAT_EQ(s.Discharge, static_cast<float>(Val(c.boxes.discharge)));
    EXPECT_FLOAT_EQ(s.upstream.BottomWidth, static_cast<float>(Val(c.boxes.upstreamBottomWidth)));
    EXPECT_FLOAT_EQ(s.upstream.SideSlope, static_cast<float>(Val(c.boxes.upstreamSideSlope)));
    EXPECT_FLOAT_EQ(s.upstream.ManningN, static_cast<float>(Val(c.boxes.upstreamRoughness)));
    EXPECT_FLOAT_EQ(s.upstream.BedSlope, static_cast<float>(Val(c.boxes.upstreamBedSlope)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChuteSubcriticalPreview,
    ::testing::Values(
        // yn = 0.59478 (the normal-depth example gives 0.595), V = 1.05425, F = 0.51140,
        // E1 = 0.65143; rectangular chute 1.5 m: yc = 0.35649, Ec = 0.53474, rise 0.117.
        // The suggested width is the canal's least fed width, 1.115 m, above Dadenkov's
        // 0.765 (each case's from the reference above).
        SubcriticalCase{"WideChute", canal("1", "1", "1", "0.015", "0.001", "1.5", "0"), 0.59478009f,
                        0.51139688f, 0.35649174f, suggested(1, 1, 1, 0.015, 0.001, 0), "0.117", 0.117f},
        // Same canal, chute 0.5 m: yc = 0.74153, Ec = 1.11230 exceeds E1: rise -0.461.
        SubcriticalCase{"NarrowChuteNegativeRise", canal("1", "1", "1", "0.015", "0.001", "0.5", "0"),
                        0.59478009f, 0.51139688f, 0.74153274f, suggested(1, 1, 1, 0.015, 0.001, 0), "-0.461", -0.461f},
        // Q = 10: 0.765·10^0.4 = 1.92159 → 1.922; yn = 2.05357, F = 0.27066, E1 = 2.10039,
        // yc = 1.41343, Ec = 2.12015, rise -0.02 (no trailing zero).
        SubcriticalCase{"LargeDischarge", canal("10", "2", "1.5", "0.025", "0.0005", "1.9", "0"), 2.0535669f,
                        0.27066085f, 1.4134310f, suggested(10, 2, 1.5, 0.025, 0.0005, 0), "-0.02", -0.02f},
        // Trapezoidal chute: Q = 2, yn = 0.82457, F = 0.56320, E1 = 0.91464; b = 1, z = 0.5:
        // yc = 0.66014, Ec = 0.92459, rise -0.01; 0.765·2^0.4 = 1.00944 → 1.009.
        SubcriticalCase{"TrapezoidalChute", canal("2", "1", "1", "0.014", "0.001", "1", "0.5"), 0.82457203f,
                        0.56320161f, 0.66014326f, suggested(2, 1, 1, 0.014, 0.001, 0.5), "-0.01", -0.01f}),
    [](const ::testing::TestParamInfo<SubcriticalCase>& info) { return std::string(info.param.name); });

TEST(ChuteControlSection, SupercriticalUpstreamHidesTheFrameAndKeepsTheRise)
{
    // S = 0.05: yn = 0.19715, V = 4.23691, F = 3.28789 > 1.
    DesignState s = earlierState();
    const ControlSectionView v = updateControlSection(canal("1", "1", "1", "0.015", "0.05", "0.5", "0"), s.Discharge,
                                                      s.upstream, s.control, previous());
    EXPECT_FALSE(v.controlSectionShown);
    EXPECT_EQ(v.supercriticalWarning, "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA");
    EXPECT_EQ(v.riseText, "9.999");
    EXPECT_EQ(v.status, "Ancho canal rápida calculado(b): 0.765");
    EXPECT_NEAR(s.upstream.NormalDepth, 0.19715229f, 1e-6);
    EXPECT_NEAR(s.upstream.Velocity, 4.2369056f, 1e-5);
    EXPECT_NEAR(s.upstream.Froude, 3.2878916f, 1e-5);
    EXPECT_FLOAT_EQ(s.control.Depth, 0.4f);
    EXPECT_FLOAT_EQ(s.control.Rise, 8.5f);
}

TEST(ChuteControlSection, FroudeExactlyOneRunsNeitherBranch)
{
    // Rectangular canal b = 2, Q = 1, n = 0.015 and this slope give yn = 0.2942774594
    // (single), V = 1.6990768, and V/√(9.81·yn) = 1 − 5e-11, stored in single as exactly 1.
    DesignState s = earlierState();
    ControlSectionView shown = previous();
    shown.controlSectionShown = false;
    const ControlSectionView v =
        updateControlSection(canal("1", "2", "0", "0.015", "0.00468060886", "0.5", "0"), s.Discharge, s.upstream,
                             s.control, shown);
    EXPECT_EQ(s.upstream.Froude, 1.0f);
    EXPECT_EQ(v.status, "Ancho canal rápida calculado(b): 0.765");
    EXPECT_FALSE(v.controlSectionShown);
    EXPECT_EQ(v.supercriticalWarning, "aviso anterior");
    EXPECT_EQ(v.riseText, "9.999");
    EXPECT_FLOAT_EQ(s.control.Depth, 0.4f);
    EXPECT_FLOAT_EQ(s.control.Rise, 8.5f);
}

class ChuteEmptyBox : public ::testing::TestWithParam<std::string ChuteBoxes::*> {};

TEST_P(ChuteEmptyBox, BlanksStatusAndRiseAndChangesNothingElse)
{
    ChuteBoxes boxes = canal("1", "1", "1", "0.015", "0.05", "0.5", "0");
    boxes.*GetParam() = "";
    DesignState s = earlierState();
    ControlSectionView shown = previous();
    shown.controlSectionShown = false;
    const ControlSectionView v = updateControlSection(boxes, s.Discharge, s.upstream, s.control, shown);
    EXPECT_EQ(v.status, "");
    EXPECT_EQ(v.riseText, "");
    EXPECT_FALSE(v.controlSectionShown);
    EXPECT_EQ(v.supercriticalWarning, "aviso anterior");
    EXPECT_FLOAT_EQ(s.Discharge, 7.0f);
    EXPECT_FLOAT_EQ(s.upstream.BottomWidth, 0.0f);
    EXPECT_FLOAT_EQ(s.upstream.NormalDepth, 0.6f);
    EXPECT_FLOAT_EQ(s.upstream.Froude, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(EachOfTheSeven, ChuteEmptyBox,
                         ::testing::Values(&ChuteBoxes::discharge, &ChuteBoxes::upstreamBottomWidth,
                                           &ChuteBoxes::upstreamSideSlope, &ChuteBoxes::upstreamRoughness,
                                           &ChuteBoxes::upstreamBedSlope, &ChuteBoxes::chuteBottomWidth,
                                           &ChuteBoxes::chuteSideSlope));

// A text "OK" would refuse shows nothing, as an empty box does, and changes nothing: the
// hint never reads "1,000.5" as 1 (which gave a rise of -0.049 and the width of Q 1).
struct RefusedCase {
    const char* name;
    std::string ChuteBoxes::*box;
    const char* text;
};

class ChuteRefusedText : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ChuteRefusedText, ShowsNothingAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    ChuteBoxes boxes = canal("1", "1", "1", "0.015", "0.001", "1.5", "0");
    boxes.*c.box = c.text;
    for (const bool throughTheDischarge : {false, true}) {
        SCOPED_TRACE(throughTheDischarge ? "discharge box changed" : "another box changed");
        DesignState s = earlierState();
        ControlSectionView shown = previous();
        shown.controlSectionShown = false;
        const ControlSectionView v =
            throughTheDischarge ? dischargeChanged(boxes, s.Discharge, s.upstream, s.control, shown)
                                : updateControlSection(boxes, s.Discharge, s.upstream, s.control, shown);
        EXPECT_EQ(v.status, "");
        EXPECT_EQ(v.riseText, "");
        EXPECT_FALSE(v.controlSectionShown);
        EXPECT_EQ(v.supercriticalWarning, "aviso anterior");
        // The discharge edit takes a discharge "OK" takes, whatever the other boxes hold.
        const bool dischargeTaken = throughTheDischarge && c.box != &ChuteBoxes::discharge;
        EXPECT_FLOAT_EQ(s.Discharge, dischargeTaken ? 1.0f : 7.0f);
        EXPECT_FLOAT_EQ(s.upstream.NormalDepth, 0.6f);
        EXPECT_FLOAT_EQ(s.control.Depth, 0.4f);
        EXPECT_FLOAT_EQ(s.control.Rise, 8.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ChuteRefusedText,
    ::testing::Values(RefusedCase{"DischargeWithCommaAndPoint", &ChuteBoxes::discharge, "1,000.5"},
                      RefusedCase{"DischargeWithTwoCommas", &ChuteBoxes::discharge, "1,2,5"},
                      RefusedCase{"DischargeTooLargeToRead", &ChuteBoxes::discharge, "1e999"},
                      RefusedCase{"DischargeBelowItsRange", &ChuteBoxes::discharge, "0.00001"},
                      RefusedCase{"DischargeOfWords", &ChuteBoxes::discharge, "abc"},
                      RefusedCase{"LevelCanal", &ChuteBoxes::upstreamBedSlope, "0"},
                      RefusedCase{"RoughnessAboveOne", &ChuteBoxes::upstreamRoughness, "2"},
                      RefusedCase{"NegativeCanalWidth", &ChuteBoxes::upstreamBottomWidth, "-1"},
                      RefusedCase{"ChuteWidthWithCommaAndPoint", &ChuteBoxes::chuteBottomWidth, "1,000.5"},
                      // A rectangular chute of no width ("OK": a width above 0).
                      RefusedCase{"ChuteOfNoWidth", &ChuteBoxes::chuteBottomWidth, "0"},
                      RefusedCase{"ChuteSideSlopeAboveTen", &ChuteBoxes::chuteSideSlope, "11"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The comma read as the decimal mark, as "OK" reads it: "1,5" is the 1.5-m chute.
TEST(ChuteControlSection, ADecimalCommaReadsAsOkReadsIt)
{
    DesignState s = earlierState();
    const ControlSectionView v =
        updateControlSection(canal("1", "1", "1", "0,015", "0,001", "1,5", "0"), s.Discharge, s.upstream, s.control,
                             previous());
    EXPECT_EQ(v.riseText, "0.117"); // as the wide-chute case above
}

TEST(ChuteControlSection, EmptiedDischargeOnlyClearsTheStatus)
{
    ChuteBoxes boxes = canal("", "1", "1", "0.015", "0.001", "1.5", "0");
    DesignState s = earlierState();
    const ControlSectionView v = dischargeChanged(boxes, s.Discharge, s.upstream, s.control, previous());
    EXPECT_EQ(v.status, "");
    EXPECT_EQ(v.riseText, "9.999"); // unlike an empty box seen by the preview itself
    EXPECT_FLOAT_EQ(s.Discharge, 7.0f);
}

TEST(ChuteControlSection, TypedDischargeRunsThePreview)
{
    DesignState s = earlierState();
    const ControlSectionView v =
        dischargeChanged(canal("1", "1", "1", "0.015", "0.001", "1.5", "0"), s.Discharge, s.upstream, s.control,
                         previous());
    EXPECT_FLOAT_EQ(s.Discharge, 1.0f);
    EXPECT_EQ(v.riseText, "0.117"); // as the wide-chute case above
}

// Suggested widths: b = 0.765·Q^0.4 and B = 18.78·√Q / (10.11 + Q), to three decimals.
struct WidthCase {
    const char* discharge;
    std::optional<std::string> chute; // the suggested chute bottom width
    std::optional<std::string> basin; // the suggested basin width
};

class ChuteSuggestedWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ChuteSuggestedWidths, ButtonsAndFocusHints)
{
    const WidthCase& c = GetParam();
    ChuteBoxes boxes;
    boxes.discharge = c.discharge;
    DesignState s;
    const SuggestedChuteWidth chute = suggestChuteWidth(boxes, s.Discharge);
    EXPECT_EQ(chute.chuteBottomWidth, c.chute);
    EXPECT_EQ(chute.status, std::nullopt);
    EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge), c.basin);
    EXPECT_FLOAT_EQ(s.Discharge, static_cast<float>(Val(c.discharge)));

    const auto hint = [](const char* prefix, const std::optional<std::string>& width) {
        return width ? std::optional<std::string>(prefix + *width) : std::nullopt;
    };
    EXPECT_EQ(chuteWidthHint(boxes, s.Discharge), hint("Ancho de canal de rápida calculado (b): ", c.chute));
    EXPECT_EQ(basinWidthHint(boxes, s.Discharge), hint("Ancho de poza calculado (B): ", c.basin));
}

INSTANTIATE_TEST_SUITE_P(
    Discharges, ChuteSuggestedWidths,
    ::testing::Values(
        // Worked values of the chute window's edge cases: 1.92159 → 1.922; 18.78·√2/12.11 = 2.19314.
        WidthCase{"10", "1.922", "2.953"}, // 18.78·√10/20.11 = 2.95314 → 2.953
        WidthCase{"2", "1.009", "2.193"},
        WidthCase{"1", "0.765", "1.69"},   // 18.78/11.11 = 1.69037 → 1.69, no trailing zero
        WidthCase{"0.5", "0.58", "1.252"})); // 0.765·0.5^0.4 = 0.57976 → 0.58; 18.78·√0.5/10.61 = 1.25160 → 1.252

// A discharge "OK" would refuse, as an empty one: no box is written, the hints and the
// button clear the status. "1,000.5" once read as 1 (the widths 0.765 and 1.69).
TEST(ChuteControlSection, RefusedDischargeSuggestsNoWidth)
{
    for (const char* text : {"-1", "0", "1,000.5", "1.000,5", "1e999", "200000"}) {
        SCOPED_TRACE(text);
        ChuteBoxes boxes;
        boxes.discharge = text;
        DesignState s;
        s.Discharge = 3;
        const SuggestedChuteWidth chute = suggestChuteWidth(boxes, s.Discharge);
        EXPECT_EQ(chute.chuteBottomWidth, std::nullopt);
        EXPECT_EQ(chute.status, std::string());
        EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge), std::nullopt);
        EXPECT_EQ(chuteWidthHint(boxes, s.Discharge), std::string());
        EXPECT_EQ(basinWidthHint(boxes, s.Discharge), std::string());
        EXPECT_FLOAT_EQ(s.Discharge, 3.0f);
    }
}

struct FedCase {
    const char* name;
    ChuteBoxes boxes;
    double Q, b, z, n, S, zc;
};

class ChuteSuggestedWidthFed : public ::testing::TestWithParam<FedCase> {};

// With the upstream canal filled in, the suggested chute width (the button, the focus
// hint and the preview's status) is never narrower than the least width the canal feeds
// with the control floor at its bed; where Dadenkov's is wider, it stays.
TEST_P(ChuteSuggestedWidthFed, NeverNarrowerThanTheCanalFeeds)
{
    const FedCase& c = GetParam();
    DesignState s;
    const std::string width = suggested(c.Q, c.b, c.z, c.n, c.S, c.zc);
    EXPECT_EQ(suggestChuteWidth(c.boxes, s.Discharge).chuteBottomWidth, width);
    EXPECT_EQ(chuteWidthHint(c.boxes, s.Discharge), "Ancho de canal de rápida calculado (b): " + width);
    EXPECT_EQ(updateControlSection(c.boxes, s.Discharge, s.upstream, s.control, previous()).status,
              "Ancho canal rápida calculado(b): " + width);
}

// The example chute's canal (Q 3, b 1.5, Z 1.5, n 0.014, S 0.0008) feeds 1.975 m, wider
// than Dadenkov's 1.187; a steep canal (S 0.05, supercritical) has no floor to feed and
// keeps Dadenkov's; a wide slow canal feeds a chute narrower than Dadenkov's.
INSTANTIATE_TEST_SUITE_P(
    Canals, ChuteSuggestedWidthFed,
    ::testing::Values(FedCase{"ExampleCanal", canal("3", "1.5", "1.5", "0.014", "0.0008", "1.2", "0"), 3, 1.5, 1.5,
                              0.014, 0.0008, 0},
                      FedCase{"TrapezoidalChute", canal("3", "1.5", "1.5", "0.014", "0.0008", "1.2", "1"), 3, 1.5,
                              1.5, 0.014, 0.0008, 1},
                      FedCase{"WideSlowCanal", canal("1", "4", "2", "0.03", "0.0002", "1", "0"), 1, 4, 2, 0.03,
                              0.0002, 0}),
    [](const ::testing::TestParamInfo<FedCase>& info) { return std::string(info.param.name); });

TEST(ChuteControlSection, SteepCanalKeepsDadenkovsWidth)
{
    DesignState s;
    const ChuteBoxes boxes = canal("1", "1", "1", "0.015", "0.05", "0.5", "0");
    EXPECT_EQ(suggestChuteWidth(boxes, s.Discharge).chuteBottomWidth, std::string("0.765"));
}

TEST(ChuteControlSection, EmptyDischargeForTheSuggestedWidths)
{
    ChuteBoxes boxes; // discharge empty
    DesignState s;
    s.Discharge = 3;
    const SuggestedChuteWidth chute = suggestChuteWidth(boxes, s.Discharge);
    EXPECT_EQ(chute.chuteBottomWidth, std::nullopt);
    EXPECT_EQ(chute.status, std::string()); // the chute-width button clears the status panel
    EXPECT_EQ(suggestBasinWidth(boxes, s.Discharge), std::nullopt); // the basin-width button changes nothing
    EXPECT_EQ(chuteWidthHint(boxes, s.Discharge), std::string());
    EXPECT_EQ(basinWidthHint(boxes, s.Discharge), std::string());
    EXPECT_FLOAT_EQ(s.Discharge, 3.0f);
}

} // namespace
} // namespace torlena
