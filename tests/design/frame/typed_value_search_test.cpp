#include "design/frame/typed_value_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace torlena {
namespace {

// A condition that holds from `limit` on, going up, or down to it, going down; whatever the
// guess, the answer is the first typed value (whole thousandths) on the holding side.
struct SearchCase {
    const char* name;
    double current;
    int direction;
    double guess;
    double limit; // the condition holds beyond it (at it too)
    double answer;
};

class TypedValueSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TypedValueSearch, FindsTheFirstValueThatHolds)
{
    const SearchCase& c = GetParam();
    int tests = 0;
    const auto holds = [&](double v) {
        ++tests;
        return c.direction > 0 ? v >= c.limit : v <= c.limit;
    };
    const std::optional<double> value = typedValueThatHolds(c.current, c.direction, c.guess, holds);
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, c.answer);
    EXPECT_LT(tests, 64);
}

INSTANTIATE_TEST_SUITE_P(
    Guesses, TypedValueSearch,
    ::testing::Values(SearchCase{"ExactGuess", 1, +1, 1.234, 1.2335, 1.234},
                      SearchCase{"GuessFarBeyond", 1, +1, 50, 1.2335, 1.234},
                      SearchCase{"GuessShort", 1, +1, 1.1, 1.2335, 1.234},
                      SearchCase{"GuessBehindCurrent", 1, +1, 0.5, 3.0001, 3.001},
                      SearchCase{"Downward", 100, -1, 99.2, 99.3721, 99.372},
                      SearchCase{"DownwardGuessShort", 100, -1, 99.9, 97.5, 97.5},
                      SearchCase{"NegativeValues", 0, -1, -1, -2.0005, -2.001}),
    [](const auto& info) { return std::string(info.param.name); });

// No value within the boxes' limit holds, or the test says none further on ever will.
TEST(TypedValueSearch, NoneWhereNothingHolds)
{
    EXPECT_FALSE(typedValueThatHolds(1, +1, 2, [](double) { return false; }).has_value());
    const auto neverBeyondTwo = [](double v) { return v < 2 ? ValueTest::Fails : ValueTest::HoldsNever; };
    EXPECT_FALSE(typedValueThatHolds(1, +1, 1.5, neverBeyondTwo).has_value());
    EXPECT_FALSE(typedValueThatHolds(1, +1, 3, neverBeyondTwo).has_value());
}

// A box's range bounds the answer: a condition that first holds outside it has none, one
// that holds at the range's end has that end.
TEST(TypedValueSearch, StaysWithinTheBoxRange)
{
    const BoxRange widths{0.01, 1e6};
    const BoxRange freeboards{0, 100};
    EXPECT_FALSE(typedValueThatHolds(1, -1, 0.5, widths, [](double v) { return v <= -300.976; }).has_value());
    EXPECT_DOUBLE_EQ(typedValueThatHolds(1, -1, 0.5, widths, [](double v) { return v <= 0.01; }).value(), 0.01);
    EXPECT_FALSE(typedValueThatHolds(0.2, +1, 150, freeboards, [](double v) { return v >= 100.0005; }).has_value());
    EXPECT_DOUBLE_EQ(typedValueThatHolds(0.2, +1, 150, freeboards, [](double v) { return v >= 99.9995; }).value(),
                     100);
}

// Between a value that fails and one that will never hold lies the one that holds.
TEST(TypedValueSearch, FindsAWindowBeforeItCloses)
{
    const auto window = [](double v) {
        return v < 2.5 ? ValueTest::Fails : v <= 2.6 ? ValueTest::Holds : ValueTest::HoldsNever;
    };
    EXPECT_DOUBLE_EQ(typedValueThatHolds(1, +1, 5, window).value(), 2.5);
    EXPECT_DOUBLE_EQ(typedValueThatHolds(1, +1, 1.2, window).value(), 2.5);
}

} // namespace
} // namespace torlena
