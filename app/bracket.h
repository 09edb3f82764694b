#pragma once
// Roots of quantities that rise with a depth or a width, found by bracketing: the
// hydraulic relations and the design routines that cannot trust Newton's start share
// these steps.
#include "app/checked.h"

namespace torlena {

// A bracket of a root: `below(low)` holds, `below(high)` does not.
struct Bracket {
    double low;
    double high;
    double middle() const { return (low + high) / 2; }
};

// Doubles the upper end, the lower end following it, until `below` no longer holds there.
template <class Below>
Bracket widenUpward(const Below& below, double low, double high)
{
    for (int doublings = 0; below(high); ++doublings) {
        if (doublings > kMaxIterations)
            failNoConvergence();
        low = high;
        high *= 2;
    }
    return {low, high};
}

// Halves the lower end, the upper end following it, until `below` holds there.
template <class Below>
Bracket widenDownward(const Below& below, double low, double high)
{
    for (int halvings = 0; !below(low); ++halvings) {
        if (halvings > kMaxIterations)
            failNoConvergence();
        high = low;
        low /= 2;
    }
    return {low, high};
}

// Halves the bracket until it is narrower than `relativeWidth` of its upper end, or until
// its middle is one of its ends: the two are then neighbouring doubles, and no halving
// would move either again. At most 200 halvings, past the digits of a double.
template <class Below>
Bracket halve(const Below& below, Bracket b, double relativeWidth)
{
    for (int halvings = 0; halvings < 200 && b.high - b.low > relativeWidth * b.high; ++halvings) {
        const double middle = b.middle();
        if (middle == b.low || middle == b.high)
            break;
        (below(middle) ? b.low : b.high) = middle;
    }
    return b;
}

} // namespace torlena
