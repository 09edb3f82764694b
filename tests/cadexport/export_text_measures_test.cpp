#include "cadexport/export_text_measures.h"

#include <gtest/gtest.h>

using namespace torlena;

struct MeasureCase {
    const char* text;
    double twips;
};

class WindowTextWidths : public ::testing::TestWithParam<MeasureCase> {};

// The export window's autosized labels have exactly these widths.
TEST_P(WindowTextWidths, LabelsOfTheExportWindow)
{
    EXPECT_EQ(WindowTextWidth(GetParam().text), GetParam().twips) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, WindowTextWidths,
    ::testing::Values(MeasureCase{"Intervalo Vertical:", 1230}, MeasureCase{"Intervalo Horizontal:", 1410},
                      MeasureCase{"Altura de Texto:", 1125}, MeasureCase{"m", 120},
                      MeasureCase{"Antes de exportar abrir la aplicación: AutoCad 2010", 3630},
                      MeasureCase{"", 0}));

TEST(ExportTextMeasures, HeightIsOneLineWhateverTheText)
{
    EXPECT_EQ(WindowTextHeight("0.00"), 195);
    EXPECT_EQ(WindowTextHeight(""), 195);
}

// The font's table: "i" and "l" 2 pixels, "W" 11, "ó" 6; a tab counts as the
// default character (3), a character the code page lacks as "?" (6).
TEST(ExportTextMeasures, SingleCharacters)
{
    EXPECT_EQ(WindowTextWidth("il"), 60);
    EXPECT_EQ(WindowTextWidth("W"), 165);
    EXPECT_EQ(WindowTextWidth("ó"), 90);
    EXPECT_EQ(WindowTextWidth("\t"), 45);
    EXPECT_EQ(WindowTextWidth("π"), 90);
}
