#pragma once
// The stretch of values a box may hold for a condition of the design to hold where the
// condition does not hold from some value on but only between two, or in a few such
// stretches: a quantity of the design with a low point, held under a limit. Whole units of
// the box's last decimal, as a user types them, found with the calculation's own test.
#include "design/frame/typed_value_search.h"

#include <functional>
#include <optional>

namespace torlena {

// What one value tried tells the band search: whether the condition holds there, and how
// far the quantity the condition holds under lies above its limit (negative: below it;
// none where the design tried has no such quantity), which leads the search to the low
// point between the values tried and to the ends of a band.
struct BandTrial {
    bool holds = false;
    std::optional<double> excess;
};

// Typed values from `least` to `most`, both included, at each of which the condition holds.
struct TypedBand {
    double least;
    double most;
};

// A band of the values of `range` at which `trial` holds, each end the last typed value
// before one at which it fails (or the range's end). `guess` is tried, and a ladder of
// values across the range (a value that fails between two that hold parts their band);
// where none of them holds, the last value within the limit where the excess crosses it
// between two of them (the condition may fail short of the limit for another reason); and
// where none of those holds, the values about the ladder's low point of the excess, going
// down its slope until one holds or the excess cannot come down to its limit there. Of
// the stretches found, the one nearest `near` is taken. Each end is sought between a value
// that holds and one that fails, where the excess crosses its limit as a straight line
// between them would (halved where the excess does not tell). The values inside a band
// are taken to hold as its ends and the values tried in it do. None where no value found
// holds. `decimals` is the last decimal a value is typed to.
std::optional<TypedBand> typedBandThatHolds(const BoxRange& range, double near, double guess,
                                            const std::function<BandTrial(double)>& trial, int decimals = 3);

} // namespace torlena
