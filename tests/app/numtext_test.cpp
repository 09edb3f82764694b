#include "app/checked.h"
#include "app/numtext.h"

#include <gtest/gtest.h>

#include <string>

using namespace torlena;

struct ValCase {
    const char* text;
    double expected;
};

class ValReading : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValReading, ReadsLeadingNumber)
{
    EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().expected) << "text: «" << GetParam().text << "»";
}

INSTANTIATE_TEST_SUITE_P(
    ReadingRule, ValReading,
    ::testing::Values(ValCase{"0.20", 0.2}, ValCase{" 2 5", 25},
                      ValCase{"12abc", 12}, ValCase{"abc", 0}, ValCase{"", 0},
                      ValCase{"1e3", 1000}, ValCase{"-.5", -0.5}, ValCase{"1D2", 100},
                      ValCase{"\t7\n.5", 7.5}, ValCase{"1e", 1}, ValCase{"1e+", 1},
                      ValCase{"+3", 3}, ValCase{"1.2.3", 1.2}, ValCase{"inf", 0},
                      ValCase{"nan", 0}, ValCase{"0x10", 0}, ValCase{"-", 0},
                      ValCase{"2.5E-3m", 0.0025}));

// A lone comma is the decimal mark typed by habit; beside a point or a second comma it
// ends the number as any other character does (the box checks refuse such a text).
INSTANTIATE_TEST_SUITE_P(
    DecimalComma, ValReading,
    ::testing::Values(ValCase{"1,5", 1.5}, ValCase{"2,5", 2.5}, ValCase{"0,015", 0.015}, ValCase{",5", 0.5},
                      ValCase{"-1,5E2", -150}, ValCase{" 2 , 5 ", 2.5}, ValCase{"2,5 m", 2.5},
                      ValCase{"1,000.5", 1}, ValCase{"1.000,5", 1}, ValCase{"1,2,5", 1}, ValCase{"2,", 2}));

TEST(DecimalComma, OnlyALoneCommaBecomesAPoint)
{
    EXPECT_EQ(withDecimalPoint("2,5"), "2.5");
    EXPECT_EQ(withDecimalPoint("abc,d"), "abc.d");
    for (const char* kept : {"2.5", "1,000.5", "1.000,5", "1,2,5", "", "abc"})
        EXPECT_EQ(withDecimalPoint(kept), kept);
    EXPECT_FALSE(hasStrayComma("2,5"));
    EXPECT_FALSE(hasStrayComma("2.5"));
    for (const char* stray : {"1,000.5", "1.000,5", "1,2,5", ",,"})
        EXPECT_TRUE(hasStrayComma(stray)) << stray;
}

TEST(ValReading, HugeNumberOverflows)
{
    EXPECT_THROW(Val("1e999"), CalcError);
    EXPECT_DOUBLE_EQ(Val("1e-999"), 0.0);
}

struct SingleText {
    float value;
    const char* text;
};

class SingleWriting : public ::testing::TestWithParam<SingleText> {};

TEST_P(SingleWriting, ShortestSevenDigits)
{
    EXPECT_EQ(numText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    WritingRule, SingleWriting,
    ::testing::Values(SingleText{0.467f, "0.467"}, SingleText{6.1f, "6.1"},
                      SingleText{0.2f, "0.2"}, SingleText{5.0f, "5"}, SingleText{-0.0f, "0"},
                      SingleText{-2.25f, "-2.25"}, SingleText{0.00001f, "1E-05"},
                      SingleText{0.0001f, "0.0001"}, SingleText{120.0f, "120"},
                      SingleText{1234567.0f, "1234567"}, SingleText{12345678.0f, "1.234568E+07"},
                      SingleText{1.0f / 3.0f, "0.3333333"}, SingleText{1000000.0f, "1000000"}));

struct DoubleText {
    double value;
    const char* text;
};

class DoubleWriting : public ::testing::TestWithParam<DoubleText> {};

TEST_P(DoubleWriting, ShortestFifteenDigits)
{
    EXPECT_EQ(numText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    WritingRule, DoubleWriting,
    ::testing::Values(DoubleText{Round(2.0, 3), "2"}, DoubleText{Round(0.4671, 3), "0.467"},
                      DoubleText{0.1 + 0.2, "0.3"}, DoubleText{-0.0, "0"},
                      DoubleText{1.5e-7, "1.5E-07"}, DoubleText{1e15, "1E+15"},
                      DoubleText{123456789012345.0, "123456789012345"},
                      DoubleText{Round(static_cast<double>(0.467f), 3), "0.467"}));

struct RoundCase {
    double x;
    int decimals;
    double expected;
};

class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, TiesToEven)
{
    EXPECT_DOUBLE_EQ(Round(GetParam().x, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    RoundRule, RoundHalfEven,
    ::testing::Values(RoundCase{2.5, 0, 2}, RoundCase{3.5, 0, 4}, RoundCase{0.125, 2, 0.12},
                      RoundCase{-2.5, 0, -2}, RoundCase{-3.5, 0, -4}, RoundCase{1.23456, 3, 1.235},
                      RoundCase{-1.23456, 3, -1.235}, RoundCase{0.375, 2, 0.38}));

struct Round05Case {
    float x;
    double expected;
};

class Round05 : public ::testing::TestWithParam<Round05Case> {};

TEST_P(Round05, NearestFiveCentimetres)
{
    EXPECT_FLOAT_EQ(static_cast<float>(round05(GetParam().x)), static_cast<float>(GetParam().expected));
}

// Half-way quotients go to the even multiple; 0.175 in single lies just below half-way.
INSTANTIATE_TEST_SUITE_P(
    RoundRule, Round05,
    ::testing::Values(Round05Case{0.12f, 0.1}, Round05Case{0.13f, 0.15}, Round05Case{0.125f, 0.1},
                      Round05Case{0.375f, 0.4}, Round05Case{0.175f, 0.15}, Round05Case{-0.125f, -0.1},
                      Round05Case{-0.13f, -0.15}, Round05Case{2.0f, 2.0}));

TEST(CentredPosition, DifferenceRoundedThenHalvedTowardZero)
{
    EXPECT_EQ(centredPosition(15360, 4800), 5280);
    EXPECT_EQ(centredPosition(1001, 0), 500);
    // A window larger than the screen gets a negative position.
    EXPECT_EQ(centredPosition(1000, 1301), -150);
    EXPECT_EQ(centredPosition(1000, 1300.5), -150);
}

TEST(TypedDecimal, ReadsAsTheDecimalTextOfTheCount)
{
    // The text a user would type, written digit by digit here: whole part, point, decimals.
    const auto typedText = [](long long count, int decimals) {
        long long scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        std::string fraction = std::to_string(count % scale);
        fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
        return std::to_string(count / scale) + "." + fraction;
    };
    for (int decimals : {2, 3})
        for (long long count : {0LL, 1LL, 7LL, 10LL, 99LL, 101LL, 1234LL, 29999LL, 123456789LL, 1000000000LL,
                                1073741824LL, 99999999999LL}) {
            const std::string text = typedText(count, decimals);
            EXPECT_EQ(typedDecimal(count, decimals), Val(text)) << text;
        }
}

struct ApartCase {
    const char* name;
    double value, limit;
    double written; // as the text writes it
    int decimals;
    double writtenLimit; // the limit beside it
};

class FigureBesideItsLimit : public ::testing::TestWithParam<ApartCase> {};

// A figure compared with a limit keeps three decimals unless they would put it on the
// limit or past it, both as written: 0.0096 against a centimetre, 1.2504 over a wall of
// 1.25; a depth of 0.700452 over a wall stored in single precision (0.699999988, written
// 0.7); water of 0.8714 over an unrounded wall of 0.8705 (stored 0.87050003), both 0.871
// with three; 0.8709 under a wall of 0.8712. A figure within a millionth of the limit is
// rounded away from it at six decimals, and the limit away from the figure where both
// would still meet.
TEST_P(FigureBesideItsLimit, NeverWrittenOntoTheLimit)
{
    const ApartCase& c = GetParam();
    const FigureApart f = roundedApart(c.value, c.limit, 3);
    EXPECT_DOUBLE_EQ(f.value, c.written);
    EXPECT_EQ(f.decimals, c.decimals);
    EXPECT_DOUBLE_EQ(f.limit, c.writtenLimit);
    if (c.value != c.limit) {
        EXPECT_NE(f.value, f.limit);
        EXPECT_EQ(f.value < f.limit, c.value < c.limit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureBesideItsLimit,
    ::testing::Values(ApartCase{"FarBelow", 0.0072, 0.01, 0.007, 3, 0.01},
                      ApartCase{"BelowACentimetre", 0.0096, 0.01, 0.0096, 4, 0.01},
                      ApartCase{"JustOverAWall", 1.2504, 1.25, 1.2504, 4, 1.25},
                      ApartCase{"ClearlyOver", 1.2507, 1.25, 1.251, 3, 1.25},
                      ApartCase{"OverAWallStoredInSingle", 0.700452, double(0.7f), 0.7005, 4, 0.7},
                      ApartCase{"OverAnUnroundedWall", 0.8714, double(0.8705f), 0.8714, 4, 0.8705},
                      ApartCase{"UnderAWallWrittenUp", 0.8709, 0.8712, 0.8709, 4, 0.8712},
                      ApartCase{"WithinAMillionth", 0.0099999996, 0.01, 0.009999, 6, 0.01},
                      ApartCase{"BothWithinAMillionth", 2.0000001, 2.0000002, 2, 6, 2.000001},
                      ApartCase{"OnTheLimit", 0.01, 0.01, 0.01, 3, 0.01}),
    [](const ::testing::TestParamInfo<ApartCase>& info) { return std::string(info.param.name); });

// Two figures a text compares keep their order as written.
TEST(FiguresApart, KeepTheirOrder)
{
    EXPECT_EQ(decimalsApart(1.2346, 1.2344, 3), 3); // 1.235 and 1.234
    EXPECT_EQ(decimalsApart(1.2346, 1.2354, 3), 4); // both 1.235 with three
    EXPECT_EQ(decimalsApart(0.9524, 0.95, 3), 3);
    EXPECT_EQ(decimalsApart(1.234561, 1.234559, 3), 6);
    EXPECT_EQ(decimalsApart(2, 2, 3), 3);
}
