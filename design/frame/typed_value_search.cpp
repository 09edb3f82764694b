/*
 * Searches the typed values of a box as whole steps of its last decimal. The current value becomes
 * a step count, and the range ends become the last steps inside them. leastStepThatHolds then
 * finds the first step that passes the test. The other three overloads wrap a true/false test with
 * asValueTest or fill in the default BoxRange, and all of them end in the first.
 */
#include "design/frame/typed_value_search.h"

#include "app/numtext.h"

#include <algorithm>
#include <cmath>

namespace torlena {

std::optional<double> typedValueThatHolds(double current, int direction, double guess, const BoxRange& range,
                                          const std::function<ValueTest(double)>& test, int decimals)
{
    // Step t from `current` is the typed value (m0 + direction·t)/10^decimals, as Val reads
    // it; `current` itself fails, so the first step tried past it is 1.
    const double unit = std::pow(10.0, decimals);
    const long long m0 = std::llround(current * unit);
    const auto value = [&](long long t) { return typedDecimal(m0 + direction * t, decimals); };
    // The bound is rounded toward the inside of the range, floor going up and ceil going down, so
    // no step past it is tried; with decimals 3 and most 2.5, end is 2500.
    const long long end =
        direction > 0 ? std::llround(std::floor(range.most * unit)) : std::llround(std::ceil(range.least * unit));
    // The number of steps available; going up from 1.2 to 2.5 gives m0 1200 and last 1300.
    const long long last = direction * (end - m0);
    // A current value at or past the bound in the search direction leaves no step to try.
    if (last < 1)
        return std::nullopt;
    // The guess expressed as a step count from current, e.g. 1.25 from 1.2 gives 50; a guess on
    // the wrong side of current still probes step 1.
    const long long probe = std::max(1LL, std::llround(direction * (guess * unit - static_cast<double>(m0))));
    const std::optional<long long> t =
        leastStepThatHolds([&](long long k) { return test(value(k)); }, 0, last, probe);
    if (!t)
        return std::nullopt;
    return value(*t);
}

std::optional<double> typedValueThatHolds(double current, int direction, double guess, const BoxRange& range,
                                          const std::function<bool(double)>& holds, int decimals)
{
    return typedValueThatHolds(
        current, direction, guess, range, [&](double v) { return asValueTest(holds(v)); }, decimals);
}

std::optional<double> typedValueThatHolds(double current, int direction, double guess,
                                          const std::function<ValueTest(double)>& test, int decimals)
{
    // The default BoxRange spans ±1,000,000, the boxes' limit.
    return typedValueThatHolds(current, direction, guess, BoxRange{}, test, decimals);
}

std::optional<double> typedValueThatHolds(double current, int direction, double guess,
                                          const std::function<bool(double)>& holds, int decimals)
{
    return typedValueThatHolds(current, direction, guess, BoxRange{}, holds, decimals);
}

} // namespace torlena
