#pragma once
// The value a box must hold for a condition of the design to hold, as a user types it:
// a whole number of thousandths (or of another last decimal), found with the calculation's
// own test of the condition.
#include "hydraulics/bracket.h"

#include <functional>
#include <optional>

namespace torlena {

// The values a box takes, both ends included.
struct BoxRange {
    double least = -1e6;
    double most = 1e6;
};

// The first value, going from `current` in `direction` (+1 upward, −1 downward) in whole
// thousandths, at which `test` holds; it fails at `current` and, going that way, turns to
// holding once and stays so. `guess` is a value expected to hold near the answer,
// tried first (see leastStepThatHolds). None where no value within ±1,000,000 (the boxes'
// limit) holds. `decimals` is the last decimal a value is typed to: 6 steps a slope in
// millionths.
std::optional<double> typedValueThatHolds(double current, int direction, double guess,
                                          const std::function<ValueTest(double)>& test, int decimals = 3);
// The same for a test that is only true or false.
std::optional<double> typedValueThatHolds(double current, int direction, double guess,
                                          const std::function<bool(double)>& holds, int decimals = 3);
// The same within the range of a box: none where the first value that holds lies outside it.
std::optional<double> typedValueThatHolds(double current, int direction, double guess, const BoxRange& range,
                                          const std::function<ValueTest(double)>& test, int decimals = 3);
std::optional<double> typedValueThatHolds(double current, int direction, double guess, const BoxRange& range,
                                          const std::function<bool(double)>& holds, int decimals = 3);

} // namespace torlena
