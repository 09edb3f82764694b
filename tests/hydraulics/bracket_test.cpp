#include "hydraulics/bracket.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace torlena {
namespace {

// A condition that holds from step `threshold` on; the answer is the threshold itself where
// it lies in the range, the range's first step where it lies before it, none past it.
struct StepCase {
    const char* name;
    long long first;
    long long last;
    long long guess;
    long long threshold;
    std::optional<long long> answer;
};

class LeastStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(LeastStep, FindsTheFirstStepThatHoldsWithinTheRange)
{
    const StepCase& c = GetParam();
    int tests = 0;
    const auto holds = [&](long long n) {
        ++tests;
        EXPECT_GE(n, c.first);
        EXPECT_LE(n, c.last);
        return n >= c.threshold;
    };
    EXPECT_EQ(leastStepThatHolds(holds, c.first, c.last, c.guess), c.answer);
    // Widening and halving: about twice the binary logarithm of the range, 2·20 here.
    EXPECT_LE(tests, 44);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, LeastStep,
    ::testing::Values(StepCase{"AtFirst", 1, 1000, 1, 1, 1}, StepCase{"AtAPowerOfTwo", 1, 1000, 1, 64, 64},
                      StepCase{"PastAPowerOfTwo", 1, 1000, 1, 65, 65}, StepCase{"AtLast", 1, 1000, 1, 1000, 1000},
                      StepCase{"BeyondLast", 1, 1000, 1, 1001, std::nullopt},
                      StepCase{"BeforeFirst", 10, 100, 10, -3, 10},
                      StepCase{"EmptyRange", 5, 4, 5, 0, std::nullopt},
                      StepCase{"GuessExact", 0, 1000000, 537, 537, 537},
                      StepCase{"GuessShort", 0, 1000000, 500, 537, 537},
                      StepCase{"GuessLong", 0, 1000000, 900000, 537, 537},
                      StepCase{"GuessOneLong", 0, 1000000, 538, 537, 537},
                      StepCase{"GuessBeforeFirst", 10, 100, -5, 40, 40},
                      StepCase{"GuessBeyondLast", 10, 100, 500, 40, 40},
                      StepCase{"GuessLongNoneBeforeFirst", 10, 100, 60, 0, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// Holding from 30 to 40, never from 41 on: the window is found from any guess, and a
// test that turns from failing straight to never holding gives none.
TEST(LeastStep, FindsAWindowBeforeNothingHolds)
{
    const auto window = [](long long n) {
        return n < 30 ? ValueTest::Fails : n <= 40 ? ValueTest::Holds : ValueTest::HoldsNever;
    };
    for (long long guess : {0LL, 29LL, 35LL, 41LL, 1000LL})
        EXPECT_EQ(leastStepThatHolds(window, 0, 1000, guess), 30) << "guess " << guess;
    const auto closed = [](long long n) { return n < 30 ? ValueTest::Fails : ValueTest::HoldsNever; };
    for (long long guess : {0LL, 35LL, 1000LL})
        EXPECT_EQ(leastStepThatHolds(closed, 0, 1000, guess), std::nullopt) << "guess " << guess;
}

// Halved to a length: the first bracket narrower than it, around the root 1/√2 of 2y² − 1
// in [0, 1]. A width the halvings meet exactly is not yet narrower than itself.
TEST(HalveToWidth, StopsAtTheFirstBracketNarrowerThanTheWidth)
{
    const auto below = [](double y) { return 2 * y * y - 1 < 0; };
    struct Case {
        double width;
        double low;
        double high;
    };
    for (const Case& c : {Case{0.5, 0.5, 0.75}, Case{0.3, 0.5, 0.75}, Case{0.25, 0.625, 0.75},
                          Case{0.2, 0.625, 0.75}, Case{2, 0, 1}}) {
        const Bracket b = halveToWidth(below, Bracket{0, 1}, c.width);
        EXPECT_EQ(b.low, c.low) << "width " << c.width;
        EXPECT_EQ(b.high, c.high) << "width " << c.width;
    }
}

// Within an octave the lighter halving takes the very middles of the plain one: upper ends
// whose middles round (an odd last bit), roots near either end and at a power of two,
// down to the narrowest width it takes.
TEST(HalveOctave, TakesThePlainHalvingsMiddles)
{
    const auto plain = [](double root, Bracket b, double width, int& asked) {
        for (int i = 0; i < 200 && b.high - b.low > width * b.high; ++i) {
            const double middle = (b.low + b.high) / 2;
            if (middle == b.low || middle == b.high)
                break;
            ++asked;
            (middle < root ? b.low : b.high) = middle;
        }
        return b;
    };
    const double odd = std::nextafter(3.0, 4.0); // 3 and its last bit
    for (double high : {odd, 1e-300 * odd, 1e300 * odd, 2.0})
        for (double share : {0.5000000000001, 0.7, 0.75, 0.9999999999999, 1.0})
            for (double width : {1e-12, 0x1p-50}) {
                const double root = high * share;
                int asked = 0;
                int plainAsked = 0;
                const auto below = [&](double y) {
                    ++asked;
                    return y < root;
                };
                const Bracket b = halveOctave(below, Bracket{high / 2, high}, width);
                const Bracket p = plain(root, Bracket{high / 2, high}, width, plainAsked);
                EXPECT_EQ(b.low, p.low) << high << " " << share << " " << width;
                EXPECT_EQ(b.high, p.high) << high << " " << share << " " << width;
                EXPECT_EQ(asked, plainAsked) << high << " " << share << " " << width;
            }
}

} // namespace
} // namespace torlena
