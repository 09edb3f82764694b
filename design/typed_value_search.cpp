#include "design/typed_value_search.h"

#include <algorithm>
#include <cmath>

namespace torlena {

namespace {

constexpr double kLargestValue = 1e6; // the boxes' limit

} // namespace

std::optional<double> typedValueThatHolds(double current, int direction, double guess,
                                          const std::function<ValueTest(double)>& test)
{
    // Step t from `current` is the typed value (m0 + direction·t)/1000, as Val reads it.
    const long long m0 = std::llround(current * 1000);
    const auto value = [&](long long t) { return static_cast<double>(m0 + direction * t) / 1000; };
    const auto within = [&](long long t) { return std::fabs(value(t)) <= kLargestValue; };
    const auto testAt = [&](long long t) { return within(t) ? test(value(t)) : ValueTest::HoldsNever; };
    const auto holdsAt = [&](long long t) { return testAt(t) == ValueTest::Holds; };

    // `failing` is known to fail (−1: `current` itself), `holding` to hold.
    long long failing = -1;
    long long holding = 0;
    // Where a value will never hold, the answer, if any, lies between `failing` and it: a
    // value that holds is looked for by halving.
    const auto holdingBefore = [&](long long never) {
        for (;;) {
            if (never - failing <= 1)
                return false;
            const long long middle = failing + (never - failing) / 2;
            const ValueTest t = testAt(middle);
            if (t == ValueTest::Holds) {
                holding = middle;
                return true;
            }
            (t == ValueTest::HoldsNever ? never : failing) = middle;
        }
    };
    const long long probe = std::max(1LL, std::llround(direction * (guess * 1000 - static_cast<double>(m0))));
    const ValueTest atGuess = testAt(probe);
    if (atGuess == ValueTest::Holds) {
        // A guess just past the answer is settled by the value a thousandth short of it.
        if (!holdsAt(probe - 1))
            return value(probe);
        holding = probe - 1;
    } else if (atGuess == ValueTest::HoldsNever) {
        if (!holdingBefore(probe))
            return std::nullopt;
    } else {
        failing = probe;
        for (long long stride = 1;; stride *= 2) {
            const long long next = failing + stride;
            const ValueTest t = testAt(next);
            if (t == ValueTest::Holds) {
                holding = next;
                break;
            }
            if (t == ValueTest::HoldsNever) {
                if (!holdingBefore(next))
                    return std::nullopt;
                break;
            }
            failing = next;
        }
    }
    while (holding - failing > 1) {
        const long long middle = failing + (holding - failing) / 2;
        (holdsAt(middle) ? holding : failing) = middle;
    }
    return value(holding);
}

std::optional<double> typedValueThatHolds(double current, int direction, double guess,
                                          const std::function<bool(double)>& holds)
{
    return typedValueThatHolds(current, direction, guess, [&](double v) {
        return holds(v) ? ValueTest::Holds : ValueTest::Fails;
    });
}

} // namespace torlena
