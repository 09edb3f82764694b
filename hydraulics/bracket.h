#pragma once
// Roots of quantities that rise with a depth or a width, found by bracketing: the
// hydraulic relations and the design routines that cannot trust Newton's start share
// these steps. Also the least whole step at which a condition holds, by the same
// widening and halving: the value a box must hold, in the steps a user types it.
#include "app/checked.h"

#include <algorithm>
#include <optional>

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

// Halves the bracket while `wide` holds of it, or until its middle is one of its ends:
// the two are then neighbouring doubles, and no halving would move either again. At most
// 200 halvings, past the digits of a double.
template <class Below, class Wide>
Bracket halveWhile(const Below& below, Bracket b, const Wide& wide)
{
    for (int halvings = 0; halvings < 200 && wide(b); ++halvings) {
        const double middle = b.middle();
        if (middle == b.low || middle == b.high)
            break;
        // Each end is chosen rather than branched to: which half holds the root is no
        // more foreseeable than a coin's toss.
        const bool lower = below(middle);
        b.low = lower ? middle : b.low;
        b.high = lower ? b.high : middle;
    }
    return b;
}

// Halves the bracket until it is narrower than `relativeWidth` of its upper end.
template <class Below>
Bracket halve(const Below& below, Bracket b, double relativeWidth)
{
    return halveWhile(below, b, [&](const Bracket& c) { return c.high - c.low > relativeWidth * c.high; });
}

// The same halvings as `halve`, for a bracket whose lower end is at least half its upper
// end, both within 2^±1000, and a relative width of at least 2^-50: a lighter loop for
// the roots that dwell on it. Its end tests are never met there: while the bracket is
// wider than relativeWidth of its upper end, its ends' difference is exact and the middle
// rounds by at most 2^-53 of that end, so the middle lies strictly between them; and the
// width halves (within that rounding) at each step, so the bracket is narrow after some
// fifty halvings, long before 200.
template <class Below>
Bracket halveOctave(const Below& below, Bracket b, double relativeWidth)
{
    while (b.high - b.low > relativeWidth * b.high) {
        const double middle = b.middle();
        const bool lower = below(middle);
        b.low = lower ? middle : b.low;
        b.high = lower ? b.high : middle;
    }
    return b;
}

// Halves the bracket until it is narrower than `width`, whatever its ends: for a root
// wanted to a length rather than to digits.
template <class Below>
Bracket halveToWidth(const Below& below, Bracket b, double width)
{
    return halveWhile(below, b, [&](const Bracket& c) { return c.high - c.low >= width; });
}

// What a test says of one step.
enum class ValueTest {
    Fails,       // not yet: further on it may hold
    Holds,       //
    HoldsNever,  // fails, and no step further on holds either
};

inline ValueTest asValueTest(bool holds)
{
    return holds ? ValueTest::Holds : ValueTest::Fails;
}

inline ValueTest asValueTest(ValueTest test)
{
    return test;
}

// The least whole step in [first, last] at which `test` (returning bool or ValueTest)
// holds, for a condition that fails up to some step and holds from there on; a step where
// it says HoldsNever closes the search there, the answer lying, if anywhere, before it.
// The first step tried is `guess`, kept within the range: where it holds, the steps 1, 3,
// 7, ... before it are tried until one fails; where it fails, the steps 1, 3, 7, ... after
// it until one holds (with the guess at `first`, first + 1, first + 3, ...). The bracket
// so found is halved. None where no step up to `last` holds.
template <class Test>
std::optional<long long> leastStepThatHolds(const Test& test, long long first, long long last, long long guess)
{
    if (last < first)
        return std::nullopt;
    const auto at = [&](long long n) { return asValueTest(test(n)); };
    long long failing = first - 1; // known to fail, or just before the range
    long long holding = last;      // known to hold, once the bracket is found
    // Between `failing` and a step past which nothing holds, a step that holds is looked
    // for by halving.
    const auto holdingBefore = [&](long long never) {
        while (never - failing > 1) {
            const long long middle = failing + (never - failing) / 2;
            const ValueTest t = at(middle);
            if (t == ValueTest::Holds) {
                holding = middle;
                return true;
            }
            (t == ValueTest::HoldsNever ? never : failing) = middle;
        }
        return false;
    };
    long long probe = std::clamp(guess, first, last);
    const ValueTest atGuess = at(probe);
    if (atGuess == ValueTest::Holds) {
        holding = probe;
        for (long long stride = 1; holding - failing > 1; stride *= 2) {
            probe = std::max(failing + 1, holding - stride);
            if (at(probe) != ValueTest::Holds) {
                failing = probe;
                break;
            }
            holding = probe;
        }
    } else if (atGuess == ValueTest::HoldsNever) {
        if (!holdingBefore(probe))
            return std::nullopt;
    } else {
        failing = probe;
        for (long long stride = 1;; stride *= 2) {
            if (failing >= last)
                return std::nullopt;
            probe = std::min(last, failing + stride);
            const ValueTest t = at(probe);
            if (t == ValueTest::Holds) {
                holding = probe;
                break;
            }
            if (t == ValueTest::HoldsNever) {
                if (!holdingBefore(probe))
                    return std::nullopt;
                break;
            }
            failing = probe;
        }
    }
    while (holding - failing > 1) {
        const long long middle = failing + (holding - failing) / 2;
        (at(middle) == ValueTest::Holds ? holding : failing) = middle;
    }
    return holding;
}

} // namespace torlena
