/*
 * Tests maskText, which writes a number by a mask. "0+000.00" and "0+000" split thousands before
 * the plus sign, and "0.00", "0.000" and "0.0000" fix the decimals. The cases show halves rounding
 * to even, negatives keeping their sign unless they round to zero, and a carry such as 999.5
 * becoming "1+000". An unknown mask throws invalid_argument, and a value too large throws
 * CalcError.
 */
#include "app/checked.h"
#include "app/masks.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace torlena;

namespace {
struct MaskCase {
    double value;
    const char* mask;
    const char* text;
};
} // namespace

class MaskText : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskText, Writes)
{
    // On failure the message names the value and mask.
    EXPECT_EQ(maskText(GetParam().value, GetParam().mask), GetParam().text)
        << GetParam().value << " with " << GetParam().mask;
}

// E.g. 0.125 with "0.00" gives "0.12" and 0.375 gives "0.38"; -0.004 prints "0+000.00" without a
// minus.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskText,
    ::testing::Values(MaskCase{12.5, "0+000.00", "0+012.50"}, MaskCase{1234.5, "0+000.00", "1+234.50"},
                      MaskCase{25.3, "0+000.00", "0+025.30"}, MaskCase{123456.7, "0+000.00", "123+456.70"},
                      MaskCase{0, "0+000.00", "0+000.00"}, MaskCase{-12.5, "0+000.00", "-0+012.50"},
                      MaskCase{-1005, "0+000.00", "-1+005.00"}, MaskCase{-0.004, "0+000.00", "0+000.00"},
                      MaskCase{0.125, "0.00", "0.12"}, MaskCase{0.375, "0.00", "0.38"},
                      MaskCase{100, "0.000", "100.000"}, MaskCase{-1.5, "0.000", "-1.500"},
                      MaskCase{-0.0001, "0.000", "0.000"}, MaskCase{0.84567, "0.000", "0.846"},
                      MaskCase{1.23456, "0.0000", "1.2346"}, MaskCase{0.5, "0.00", "0.50"},
                      // The export grid's station labels, whole metres, halves to even.
                      MaskCase{1250, "0+000", "1+250"}, MaskCase{35, "0+000", "0+035"},
                      MaskCase{12000, "0+000", "12+000"}, MaskCase{-10, "0+000", "-0+010"},
                      MaskCase{97.5, "0+000", "0+098"}, MaskCase{102.5, "0+000", "0+102"},
                      MaskCase{-0.4, "0+000", "0+000"}, MaskCase{999.5, "0+000", "1+000"}));

TEST(MaskText, UnknownMaskAndHugeValues)
{
    // "0.0" is not one of the masks maskText knows.
    EXPECT_THROW(maskText(1, "0.0"), std::invalid_argument);
    // 1e300 makes maskText throw CalcError.
    EXPECT_THROW(maskText(1e300, "0.00"), CalcError);
}
