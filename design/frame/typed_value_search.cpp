#include "design/frame/typed_value_search.h"

#include <algorithm>
#include <cmath>

namespace torlena {

std::optional<double> typedValueThatHolds(double current, int direction, double guess, const BoxRange& range,
                                          const std::function<ValueTest(double)>& test)
{
    // Step t from `current` is the typed value (m0 + direction·t)/1000, as Val reads it;
    // `current` itself fails, so the first step tried past it is 1.
    const long long m0 = std::llround(current * 1000);
    const auto value = [&](long long t) { return static_cast<double>(m0 + direction * t) / 1000; };
    const long long end =
        direction > 0 ? std::llround(std::floor(range.most * 1000)) : std::llround(std::ceil(range.least * 1000));
    const long long last = direction * (end - m0);
    if (last < 1)
        return std::nullopt;
    const long long probe = std::max(1LL, std::llround(direction * (guess * 1000 - static_cast<double>(m0))));
    const std::optional<long long> t =
        leastStepThatHolds([&](long long k) { return test(value(k)); }, 0, last, probe);
    if (!t)
        return std::nullopt;
    return value(*t);
}

std::optional<double> typedValueThatHolds(double current, int direction, double guess, const BoxRange& range,
                                          const std::function<bool(double)>& holds)
{
    return typedValueThatHolds(current, direction, guess, range,
                               [&](double v) { return asValueTest(holds(v)); });
}

std::optional<double> typedValueThatHolds(double current, int direction, double guess,
                                          const std::function<ValueTest(double)>& test)
{
    return typedValueThatHolds(current, direction, guess, BoxRange{}, test);
}

std::optional<double> typedValueThatHolds(double current, int direction, double guess,
                                          const std::function<bool(double)>& holds)
{
    return typedValueThatHolds(current, direction, guess, BoxRange{}, holds);
}

} // namespace torlena
