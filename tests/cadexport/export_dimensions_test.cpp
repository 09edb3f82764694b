// The dimension table routine: rows added in order under their conditions, each with
// its style's values, TextInside only where a depth row asks for it.
#include "cadexport/export_dimensions.h"

#include "tests/support/export_bench.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace torlena;
using torlena::testing::entitiesOf;
using torlena::testing::ExportBench;

namespace {

// Compares each style field exactly; the gap is always checked against a quarter of the given
// height, and `inside` is `std::nullopt` unless a depth row asked for the text inside.
void expectStyle(const CadDimensionStyle& s, double height, double extend, double offset, double arrow,
                 std::optional<bool> inside)
{
    EXPECT_EQ(s.textHeight, height);
    EXPECT_EQ(s.extensionLineExtend, extend);
    EXPECT_EQ(s.extensionLineOffset, offset);
    EXPECT_EQ(s.arrowheadSize, arrow);
    EXPECT_EQ(s.textGap, height / 4); // the value stands a quarter of its height clear of the line
    EXPECT_EQ(s.textInside, inside);
}

// Length and Width share 0.075 for height, extend and arrow and differ only in offset (0.2 against
// 0.1); Depth uses 0.05 throughout. Asking for text inside gives Depth an explicit `false`, but
// makes Length and Width throw `std::logic_error`.
TEST(ExportDimensionStyles, ValuesOfEachKind)
{
    expectStyle(dimensionStyle(DimensionStyleKind::Length), 0.075, 0.075, 0.2, 0.075, std::nullopt);
    expectStyle(dimensionStyle(DimensionStyleKind::Width), 0.075, 0.075, 0.1, 0.075, std::nullopt);
    expectStyle(dimensionStyle(DimensionStyleKind::Depth), 0.05, 0.05, 0.1, 0.05, std::nullopt);
    expectStyle(dimensionStyle(DimensionStyleKind::Depth, true), 0.05, 0.05, 0.1, 0.05, false);
    EXPECT_THROW(dimensionStyle(DimensionStyleKind::Length, true), std::logic_error);
    EXPECT_THROW(dimensionStyle(DimensionStyleKind::Width, true), std::logic_error);
}

// Of the four rows the second has a false condition and is skipped, so three are added, and they
// come out in table order: `d[1]` is the depth row and `d[2]` the width row.
TEST(ExportDimensionTable, RowsWhoseConditionHoldsInTableOrder)
{
    ExportBench bench;
    const std::vector<DimensionRow> rows = {
        {true, {1, 2, 0}, {3, 2, 0}, {1, 1.5, 0}, DimensionStyleKind::Length, false},
        {false, {9, 9, 0}, {9, 9, 0}, {9, 9, 0}, DimensionStyleKind::Length, false},
        {true, {5, 4, 0}, {5, 2, 0}, {4.8, 1, 0}, DimensionStyleKind::Depth, true},
        {true, {6, 7, 0}, {6, 7, 0}, {6.2, 7, 0}, DimensionStyleKind::Width, false}, // zero length still added
    };
    // The returned count is the rows actually added, not the table's size.
    EXPECT_EQ(addDimensionTable(bench.drawing, rows), 3);
    const auto d = entitiesOf<CadDimension>(bench.drawing);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].origin1.x, 1);
    EXPECT_EQ(d[0].origin2.x, 3);
    EXPECT_EQ(d[0].textPoint.y, 1.5);
    EXPECT_EQ(d[0].style.extensionLineOffset, 0.2);
    EXPECT_EQ(d[1].origin1.y, 4);
    EXPECT_EQ(d[1].origin2.y, 2);
    EXPECT_EQ(d[1].textPoint.x, 4.8);
    // The depth row asking for text inside carries `false`, not an absent value.
    EXPECT_EQ(d[1].style.textInside, std::optional<bool>(false));
    EXPECT_EQ(d[2].textPoint.x, 6.2);
    EXPECT_EQ(d[2].style.extensionLineOffset, 0.1);
}

// The second row's first origin has an infinite x, so the whole call throws even though the first
// row is valid.
TEST(ExportDimensionTable, APointThatIsNotFiniteFails)
{
    ExportBench bench;
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<DimensionRow> rows = {
        {true, {1, 2, 0}, {3, 2, 0}, {1, 1.5, 0}, DimensionStyleKind::Length, false},
        {true, {inf, 2, 0}, {3, 2, 0}, {1, 1.5, 0}, DimensionStyleKind::Length, false},
    };
    EXPECT_ANY_THROW(addDimensionTable(bench.drawing, rows));
}

} // namespace

namespace {

// The widest of the four top widths, whichever it is.
TEST(ExportDimensionTable, PlanWidthIsTheWidestTopWidth)
{
    // Each step makes a different top width the widest: upstream at 4, then the basin at 4.5, then
    // downstream at 5.1.
    DesignState s;
    s.upstream.TopWidth = 4;
    s.downstream.TopWidth = 3;
    s.control.TopWidth = 1.25f;
    s.basin.TopWidth = 2.5f;
    EXPECT_EQ(exportPlanWidth(s), 4.0f);
    s.basin.TopWidth = 4.5f;
    EXPECT_EQ(exportPlanWidth(s), 4.5f);
    s.downstream.TopWidth = 5.1f;
    EXPECT_EQ(exportPlanWidth(s), 5.1f);
}

} // namespace
