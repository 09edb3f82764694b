// The least width of a row without room: the search over whole millimetres, and the
// sentence where no width holds a block.
#include "basins/block_rows.h"

#include <gtest/gtest.h>

#include <optional>

namespace torlena {
namespace {

struct LeastCase {
    const char* name;
    long long failing;                // a width known to hold no block, in millimetres
    std::optional<long long> first;   // the first width that holds one; none: no width does
    std::optional<long long> expected;
};

class LeastMillimetres : public ::testing::TestWithParam<LeastCase> {};

TEST_P(LeastMillimetres, IsTheFirstThatHoldsAndAMillimetreLessDoesNot)
{
    const LeastCase& c = GetParam();
    int tried = 0;
    const auto holds = [&](long long mm) {
        ++tried;
        return c.first && mm >= *c.first;
    };
    EXPECT_EQ(leastMillimetresThatHold(c.failing, holds), c.expected);
    // Doubling then halving: a few dozen designs at most, never one per millimetre.
    EXPECT_LE(tried, 64);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LeastMillimetres,
    ::testing::Values(LeastCase{"NextMillimetre", 369, 370, 370}, LeastCase{"SeventySixAbove", 369, 445, 445},
                      LeastCase{"FromNothing", 0, 1, 1}, LeastCase{"PowerOfTwoAbove", 100, 228, 228},
                      LeastCase{"AtTheBoxLimit", 369, 1000000000, 1000000000},
                      LeastCase{"NoWidthHolds", 369, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowWithoutRoom, NoWidthThatHoldsEndsTheSentenceAtTheCount)
{
    BlockRow row = blockRow(kChuteBlockKind, 0.6, 0.7875, 0.3);
    row.leastWidthSought = true;
    EXPECT_EQ(rowNotDrawnText(row), "No se dibujan los bloques: en la poza de 0.3 m de ancho no cabe un bloque de 0.6 m "
                                    "de altura (el número de bloques se redondea a 0).");
    row.leastWidth = 0.445;
    EXPECT_EQ(rowNotDrawnText(row), "No se dibujan los bloques: en la poza de 0.3 m de ancho no cabe un bloque de 0.6 m "
                                    "de altura (el número de bloques se redondea a 0); cabe uno en una poza de 0.445 m "
                                    "de ancho o más.");
}

} // namespace
} // namespace torlena
