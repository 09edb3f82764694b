/*
 * Unit tests of the sheet model that basinSheet builds without any widgets. They cover the number
 * display rule, the window name, caption and every label text of the four appurtenance sheets for
 * one hand-worked design, and the white background and twip positions. They also cover the minimum
 * block height option, zero and very large block counts, and the chute's choice of width. Each
 * sheet's labels become a name-to-text map, so one comparison checks which labels exist and what
 * they say. design() gives the shared state, and single cases change one or two of its fields.
 */
#include "basins/basin_sheets.h"

#include "basins/basin_grid.h"

#include "tests/support/basin_designs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace torlena {
namespace {

struct DisplayCase {
    double value;
    const char* text;
};

class SheetDisplay : public ::testing::TestWithParam<DisplayCase> {};

// The rule is three decimals with ties to even and trailing zeros dropped. 0.1875 and 0.3125 are
// exact binary ties: 0.1875 goes up to 0.188 because 7 is odd, and 0.3125 stays at 0.312 because 2
// is even. 3.0 shows as "3".
TEST_P(SheetDisplay, ThreeDecimalsHalfToEvenShortestForm)
{
    EXPECT_EQ(sheetValue(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rule, SheetDisplay,
                         ::testing::Values(DisplayCase{1.25, "1.25"}, DisplayCase{0.1875, "0.188"},
                                           DisplayCase{0.3125, "0.312"}, DisplayCase{0.375, "0.375"},
                                           DisplayCase{3.0, "3"}, DisplayCase{1.2, "1.2"},
                                           DisplayCase{3.0 / 7, "0.429"}));

// y1 = 0.5, y2 = 2, F1 = 5, B = 3, LB = 6, Z1 = 2, basin depth 0.75.
DesignState design()
{
    return testing::calculatedBasin(0, 3.0f);
}

using Texts = std::map<std::string, std::string>;

// Labels go into a std::map keyed by name, so a repeated name keeps its last text, and comparing
// maps also catches extra or missing labels.
Texts textsOf(const BasinSheet& sheet)
{
    Texts t;
    for (const SheetLabel& l : sheet.labels)
        t[l.name] = l.text;
    return t;
}

struct SheetCase {
    const char* name;
    AppurtenanceType type;
    const char* window;
    const char* caption;
    Texts texts;
};

class SheetLabels : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetLabels, OneDesignByHand)
{
    // Default parameters leave the minimum block height off, so the heights come straight from the
    // design.
    const BasinSheet sheet = basinSheet(GetParam().type, design(), BasinDesignParameters{});
    EXPECT_EQ(sheet.windowName, GetParam().window);
    EXPECT_EQ(sheet.caption, GetParam().caption);
    EXPECT_EQ(textsOf(sheet), GetParam().texts);
}

// USBR I: h1 = 1, N1 = Round(3 / 1.3125) = 2, w1 = 3/7, s1 = 2.5·w1, e1 = 1.25·w1.
// USBR II: h1 = 0.5, N1 = 3, w1 = 0.5; h3 = (0.168·5 + 0.58)·0.5 = 0.71, N3 = Round(3/1.065) = 3,
//   w3 = 0.5, 0.375·h3 = 0.26625, 0.2·h3 = 0.142, x3 = 1.6.
// USBR III: h2 = 0.4, N2 = Round(3 / 0.6) = 5, w2 = 3/9, crest 0.02·y2 = 0.04.
// SAF: N1 = Round(3 / 0.75) = 4, w1 = 0.375, e1 = 0.1875; the baffles alike; x3 = 2; h4 = 0.14.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetLabels,
    ::testing::Values(
        SheetCase{"UsbrI", AppurtenanceType::UsbrI, "Form22", "Tanque Amortiguador USBR - I",
                  Texts{{"Label8", "1"}, {"Label11", "0.429"}, {"Label9", "1.071"}, {"Label10", "0.536"},
                        {"Label12", "2"}, {"Label13", "6"}, {"Label5", "0.75"}, {"Label4", "2"},
                        {"Label6", "Superficie superior"}, {"Label7", "5°"}, {"Label1", "Nro de Bloques:"}}},
        SheetCase{"UsbrII", AppurtenanceType::UsbrII, "Form5", "Tanque Amortiguador USBR - II",
                  Texts{{"Label10", "0.5"}, {"Label13", "0.5"}, {"Label12", "0.5"}, {"Label11", "0.25"},
                        {"Label4", "1"}, {"Label16", "0.71"}, {"Label7", "0.5"}, {"Label8", "0.5"},
                        {"Label6", "0.266"}, {"Label5", "0.142"}, {"Label9", "1.6"}, {"Label3", "6"},
                        {"Label17", "0.75"}, {"Label14", "3"}, {"Label15", "3"}, {"Label1", "Nro de Bloques:"},
                        {"Label2", "Nro de Dados:"}}},
        SheetCase{"UsbrIII", AppurtenanceType::UsbrIII, "Form21", "Tanque Amortiguador USBR - III",
                  Texts{{"Label5", "0.5"}, {"Label9", "0.5"}, {"Label8", "0.5"}, {"Label7", "0.25"},
                        {"Label6", "1"}, {"Label13", "0.4"}, {"Label11", "0.333"}, {"Label12", "0.333"},
                        {"Label10", "0.04"}, {"Label14", "6"}, {"Label3", "3"}, {"Label4", "5"},
                        {"Label1", "Nro de Bloques:"}, {"Label2", "Nro de Dientes:"}}},
        SheetCase{"Saf", AppurtenanceType::Saf, "Form23", "Tanque Amortiguador SAF",
                  Texts{{"Label14", "0.5"}, {"Label17", "0.375"}, {"Label16", "0.375"}, {"Label15", "0.188"},
                        {"Label8", "1"}, {"Label13", "0.5"}, {"Label12", "0.375"}, {"Label11", "0.375"},
                        {"Label10", "0.188"}, {"Label9", "0.1"}, {"Label7", "2"}, {"Label6", "6"},
                        {"Label5", "0.14"}, {"Label3", "4"}, {"Label4", "4"}, {"Label1", "Nro de Bloques:"},
                        {"Label2", "Nro de Dados:"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetLabels, OnlyTheDistanceToTheBafflesIsWhite)
{
    for (AppurtenanceType type : {AppurtenanceType::UsbrI, AppurtenanceType::UsbrII, AppurtenanceType::UsbrIII,
                                  AppurtenanceType::Saf}) {
        const BasinSheet sheet = basinSheet(type, design(), BasinDesignParameters{});
        for (const SheetLabel& l : sheet.labels) {
            // Only the distance to the baffles is white: Label9 on the USBR II sheet (Form5) and
            // Label7 on the SAF sheet (Form23).
            const bool x3 = (sheet.windowName == "Form5" && l.name == "Label9") ||
                            (sheet.windowName == "Form23" && l.name == "Label7");
            EXPECT_EQ(l.white, x3) << sheet.windowName << " " << l.name;
        }
    }
}

TEST(SheetLabels, PlacesAndClientSizes)
{
    const BasinSheet usbrII = basinSheet(AppurtenanceType::UsbrII, design(), BasinDesignParameters{});
    // Sizes and places are in twips. 9510 by 8700 is 634 by 580 pixels at 15 per pixel, and
    // Label9's 2520, 6060 is the 168, 404 the UI test expects.
    EXPECT_EQ(usbrII.clientWidth, 9510);
    EXPECT_EQ(usbrII.clientHeight, 8700);
    ASSERT_NE(usbrII.label("Label9"), nullptr);
    EXPECT_EQ(usbrII.label("Label9")->left, 2520);
    EXPECT_EQ(usbrII.label("Label9")->top, 6060);
    const BasinSheet saf = basinSheet(AppurtenanceType::Saf, design(), BasinDesignParameters{});
    EXPECT_EQ(saf.clientWidth, 9525);
    EXPECT_EQ(saf.label("Label2")->left, 1380);
}

TEST(SheetLabels, MinimumHeightRaisesAllButUsbrI)
{
    DesignState s = design();
    s.jump.Depth1 = 0.15f;
    BasinDesignParameters p;
    p.minBlockHeightLimited = true;
    // The minimum is held as the typed text and parsed when the sheet is built.
    p.minBlockHeight = "0.20";
    EXPECT_EQ(textsOf(basinSheet(AppurtenanceType::UsbrI, s, p))["Label8"], "0.3");
    EXPECT_EQ(textsOf(basinSheet(AppurtenanceType::UsbrII, s, p))["Label10"], "0.2");
    EXPECT_EQ(textsOf(basinSheet(AppurtenanceType::UsbrIII, s, p))["Label5"], "0.2");
    // SAF: h1 = 0.2, N1 = Round(3 / 0.3) = 10, w1 = 0.15
    const Texts saf = textsOf(basinSheet(AppurtenanceType::Saf, s, p));
    EXPECT_EQ(saf.at("Label14"), "0.2");
    EXPECT_EQ(saf.at("Label3"), "10");
    EXPECT_EQ(saf.at("Label17"), "0.15");
}

TEST(SheetLabels, ZeroChuteBlockCountLeavesItsWidthsEmpty)
{
    // B = 0.5, h1 = 0.5: N1 = 0; F1 = 1 gives h3 = 0.374 and one baffle block.
    DesignState s = design();
    s.basin.Width = 0.5f;
    s.jump.Froude1 = 1.0f;
    const Texts t = textsOf(basinSheet(AppurtenanceType::UsbrII, s, BasinDesignParameters{}));
    // When the chute block count is zero, its width and spacing labels stay empty, while the
    // baffle row is still worked out. The baffle height there is h3 = (0.168·1 + 0.58)·0.5 =
    // 0.374, giving one block.
    EXPECT_EQ(t.at("Label14"), "0");
    EXPECT_EQ(t.at("Label10"), "0.5");
    EXPECT_EQ(t.at("Label13"), "");
    EXPECT_EQ(t.at("Label12"), "");
    EXPECT_EQ(t.at("Label11"), "");
    EXPECT_EQ(t.at("Label4"), "1");
    EXPECT_EQ(t.at("Label15"), "1");
    EXPECT_EQ(t.at("Label7"), "0.25");
    EXPECT_EQ(t.at("Label16"), "0.374");
}

TEST(SheetLabels, ZeroDentatesShowNoNegativeWidth)
{
    // y2 = 10: h2 = 2, N2 = Round(3 / 3) = 1; with B = 1: 1/3 -> 0 dentates.
    DesignState s = design();
    s.jump.Depth1 = 0.1f;
    s.jump.Depth2 = 10.0f;
    s.basin.Width = 1.0f;
    const Texts t = textsOf(basinSheet(AppurtenanceType::UsbrIII, s, BasinDesignParameters{}));
    // With zero dentates the dentate width labels are left empty rather than showing a negative
    // width. The dentate height is h2 = 0.2·y2 = 2, as it is 0.4 at y2 = 2.
    EXPECT_EQ(t.at("Label4"), "0");
    EXPECT_EQ(t.at("Label13"), "2");
    EXPECT_EQ(t.at("Label11"), "");
    EXPECT_EQ(t.at("Label12"), "");
    EXPECT_EQ(t.at("Label3"), "5");
}

// A basin 100 km wide with a toe depth of about a micrometre (2^-20 m): its USBR I row
// counts beyond any 32-bit number (h1 = 2^-19, N1 = Round(1e5 · 16/21 · 2^19) =
// Round(838860800000 / 21) = Round(39945752380.95)); the sheet shows the count and says
// the row is not drawn, where it once failed with "Desbordamiento".
TEST(SheetLabels, ACountBeyondAnyIntegerOpensTheSheet)
{
    DesignState s = design();
    s.basin.Width = 100000.0f;
    // 2^-20 is exact in a float, which keeps N1 on the hand-worked 39945752380.95.
    s.jump.Depth1 = std::ldexp(1.0f, -20);
    const Texts t = textsOf(basinSheet(AppurtenanceType::UsbrI, s, BasinDesignParameters{}));
    // The count text is the full value, rounded up from .95, and it does not fit in 32 bits.
    EXPECT_EQ(t.at("Label4"), "39945752381");
    // rfind with position 0 tests that LabelFilas starts with the sentence. On failure, the full
    // text is printed.
    EXPECT_EQ(t.at("LabelFilas").rfind("No se dibujan los bloques: en la poza de 100000 m de ancho irían más de "
                                       "50000 bloques",
                                       0),
              0u)
        << t.at("LabelFilas");
}

TEST(SheetLabels, ChuteSheetTakesTheChuteBasinWidthOfTheLastCalculation)
{
    DesignState s = design();
    s.basin.Type.grid = GridBasin::UsbrII;
    s.basin.Width = 9.0f;      // an earlier design's width
    s.basin.ChuteWidth = 2.0f; // the chute's basin width after a recalculation
    // For a chute, this copies ChuteWidth over the stale Width of 9 before the sheet is built, as
    // the chute menu does.
    setSheetBasinWidth(s.basin, Structure::Chute);
    ASSERT_EQ(basinTypeSheetToShow(s.basin, Structure::Chute), AppurtenanceType::UsbrII);
    // N1 = Round(2 / 1) = 2, w1 = 0.5
    const Texts t = textsOf(basinSheet(AppurtenanceType::UsbrII, s, BasinDesignParameters{}));
    // With B = 2, the chute block count is Round(2 / 1) = 2, each block 0.5 wide.
    EXPECT_EQ(t.at("Label14"), "2");
    EXPECT_EQ(t.at("Label13"), "0.5");
}

} // namespace
} // namespace torlena
