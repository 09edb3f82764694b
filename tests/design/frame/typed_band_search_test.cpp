#include "design/frame/typed_band_search.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace torlena {
namespace {

// Conditions on whole thousandths m (or millionths) of a value, so that a band's ends are
// exact: the excess is the distance from the low point less the half-width of the band,
// so it holds where the excess is 0 or below.
std::function<BandTrial(double)> vShape(double low, double halfWidth, int decimals = 3)
{
    return [=](double v) {
        const double unit = std::pow(10.0, decimals);
        const double excess = (std::fabs(std::llround(v * unit) - std::llround(low * unit)) -
                               std::llround(halfWidth * unit)) / unit;
        return BandTrial{excess <= 0, excess};
    };
}

// Two such bands, the excess that of the nearer low point.
std::function<BandTrial(double)> wShape(double low1, double low2, double halfWidth)
{
    return [=](double v) {
        const BandTrial a = vShape(low1, halfWidth)(v);
        const BandTrial b = vShape(low2, halfWidth)(v);
        return *a.excess < *b.excess ? a : b;
    };
}

struct BandCase {
    std::string name;
    BoxRange range;
    double near, guess;
    std::function<BandTrial(double)> trial;
    std::optional<TypedBand> band;
    int decimals = 3;
};

class TypedBandSearch : public ::testing::TestWithParam<BandCase> {};

TEST_P(TypedBandSearch, FindsTheBandWhereverItLies)
{
    const BandCase& c = GetParam();
    int trials = 0;
    const std::optional<TypedBand> band = typedBandThatHolds(
        c.range, c.near, c.guess,
        [&](double v) {
            ++trials;
            EXPECT_GE(v, c.range.least);
            EXPECT_LE(v, c.range.most);
            return c.trial(v);
        },
        c.decimals);
    ASSERT_EQ(band.has_value(), c.band.has_value());
    if (band) {
        EXPECT_DOUBLE_EQ(band->least, c.band->least);
        EXPECT_DOUBLE_EQ(band->most, c.band->most);
    }
    // The ladder, the low point and two ends, each a handful of trials.
    EXPECT_LT(trials, 80);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, TypedBandSearch,
    ::testing::Values(
        // A band in the middle of the range, from a guess inside it, below it, above it
        // and at the range's far end.
        BandCase{"GuessInside", {0.01, 10}, 10, 2, vShape(2, 1), TypedBand{1, 3}},
        BandCase{"GuessBelow", {0.01, 10}, 10, 0.5, vShape(2, 1), TypedBand{1, 3}},
        BandCase{"GuessAbove", {0.01, 10}, 10, 8, vShape(2, 1), TypedBand{1, 3}},
        BandCase{"GuessAtTheEnd", {0.01, 10}, 10, 10, vShape(2, 1), TypedBand{1, 3}},
        // Two hundredths wide between two values of the ladder, found down the slope
        // from the ladder's low point.
        BandCase{"NarrowBetweenTheLadder", {0.01, 10}, 10, 10, vShape(4.321, 0.01), TypedBand{4.311, 4.331}},
        BandCase{"OneValue", {0.01, 10}, 0, 0.01, vShape(7.777, 0), TypedBand{7.777, 7.777}},
        // A band that reaches the range's least, and one that reaches its most.
        BandCase{"ToTheLeast", {0.01, 10}, 10, 5, vShape(0, 2.5), TypedBand{0.01, 2.5}},
        BandCase{"ToTheMost", {0.01, 10}, 0, 0.01, vShape(10, 0.5), TypedBand{9.5, 10}},
        // Of two bands, the one nearer the value typed.
        BandCase{"NearerBandAbove", {0.01, 10}, 9, 4, wShape(1.5, 6.5, 0.5), TypedBand{6, 7}},
        BandCase{"NearerBandBelow", {0.01, 10}, 0, 4, wShape(1.5, 6.5, 0.5), TypedBand{1, 2}},
        // Where the condition fails with the excess below its limit (a design that settles
        // within reach but stops for another reason), the band ends there: that end is
        // halved out, the excess not telling where it lies.
        BandCase{"FailsBelowTheLimit", {0.01, 10}, 0, 1.5,
                 [](double v) {
                     BandTrial t = vShape(2, 1)(v);
                     t.holds = t.holds && v <= 2.5;
                     return t;
                 },
                 TypedBand{1, 2.5}},
        // Short of a limit the condition fails for another reason (a design that settles
        // within reach but forms no jump there) on every value of the ladder: the band
        // runs from there to where the excess reaches the limit.
        BandCase{"AgainstTheLimitPastAnotherFailure", {0.01, 20}, 20, 20,
                 [](double v) {
                     BandTrial t = vShape(0, 14.9)(v);
                     t.holds = t.holds && v >= 14.57;
                     return t;
                 },
                 TypedBand{14.57, 14.9}},
        // A band the condition fails inside of, for another reason (a fall too small for
        // a jump): the stretch from the guess ends there.
        BandCase{"PartedByAnotherFailure", {0.01, 20}, 20, 11,
                 [](double v) {
                     BandTrial t = vShape(0, 12)(v);
                     t.holds = t.holds && !(v > 0.1 && v < 2.1);
                     return t;
                 },
                 TypedBand{2.1, 12}},
        // Slopes in millionths.
        BandCase{"Millionths", {0.02, 0.3}, 0.3, 0.1, vShape(0.02, 0.103456, 6), TypedBand{0.02, 0.123456}, 6},
        // No value holds: the low point stays above the limit; or nothing settles.
        BandCase{"LowPointAbove", {0.01, 10}, 10, 3,
                 [](double v) { return BandTrial{false, (v - 4) * (v - 4) + 0.5}; }, std::nullopt},
        BandCase{"NothingSettles", {0.01, 10}, 10, 3, [](double) { return BandTrial{false, std::nullopt}; },
                 std::nullopt},
        BandCase{"EmptyRange", {1, 0.9}, 1, 1, vShape(1, 1), std::nullopt}),
    testing::CaseName());

} // namespace
} // namespace torlena
