#include "design/frame/typed_band_search.h"

#include "app/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace torlena {

namespace {

// How many stretches the ladder divides the range into.
constexpr long long kLadderSteps = 16;

} // namespace

std::optional<TypedBand> typedBandThatHolds(const BoxRange& range, double near, double guess,
                                            const std::function<BandTrial(double)>& trial, int decimals)
{
    // A value is held as its count m of the last decimal: m/10^decimals as Val reads it.
    const double unit = std::pow(10.0, decimals);
    const long long first = std::llround(std::ceil(range.least * unit));
    const long long last = std::llround(std::floor(range.most * unit));
    if (last < first)
        return std::nullopt;
    // Each value is tried once: the ladder, the low point and the ends share their trials.
    std::map<long long, BandTrial> tried;
    const auto at = [&](long long m) -> const BandTrial& {
        auto found = tried.find(m);
        if (found == tried.end())
            found = tried.emplace(m, trial(typedDecimal(m, decimals))).first;
        return found->second;
    };
    const auto excess = [&](long long m) {
        return at(m).excess.value_or(std::numeric_limits<double>::infinity());
    };
    const auto holds = [&](long long m) { return at(m).holds; };
    const auto withinLimit = [&](long long m) { return excess(m) <= 0; };
    const auto count = [&](double value) { return std::clamp(std::llround(value * unit), first, last); };

    // Between `in`, where `side` holds, and `out`, where it does not, the last value where
    // it holds going from `in`: where the excess crosses 0 on the straight line between the
    // two; where the line lands on the same side twice running, the far value's excess
    // counts half (so the bracket closes from both sides), and where the excess does not
    // tell, halved.
    const auto boundary = [&](long long in, long long out, const auto& side) {
        double inExcess = excess(in), outExcess = excess(out);
        int sameSide = 0; // the last moves of the same end, + for `in`, − for `out`
        while (std::llabs(out - in) > 1) {
            long long middle = in + (out - in) / 2;
            if (std::isfinite(inExcess) && std::isfinite(outExcess) && inExcess <= 0 && outExcess > 0) {
                const double share = -inExcess / (outExcess - inExcess);
                const long long line = in + std::llround(share * static_cast<double>(out - in));
                middle = std::clamp(line, std::min(in, out) + 1, std::max(in, out) - 1);
            }
            if (side(middle)) {
                in = middle;
                inExcess = std::min(excess(middle), 0.0);
                sameSide = sameSide > 0 ? sameSide + 1 : 1;
                if (sameSide >= 2)
                    outExcess /= 2;
            } else {
                out = middle;
                outExcess = excess(middle);
                sameSide = sameSide < 0 ? sameSide - 1 : -1;
                if (sameSide <= -2)
                    inExcess /= 2;
            }
        }
        return in;
    };

    // The least the excess may reach between a and b, from the values tried about them:
    // between two neighbours, their mean less the run to their middle at twice the steepest
    // slope of that pair and of the pairs either side (the excess taken to change no faster
    // between two values than about them); minus infinity where the excess does not tell.
    const auto leastBetween = [&](long long a, long long b) {
        constexpr double unknown = -std::numeric_limits<double>::infinity();
        std::vector<std::pair<long long, double>> known;
        auto from = tried.lower_bound(a);
        if (from != tried.begin())
            --from;
        auto to = tried.upper_bound(b);
        if (to != tried.end())
            ++to;
        for (auto it = from; it != to; ++it)
            if (it->second.excess)
                known.emplace_back(it->first, *it->second.excess);
        if (known.size() < 2 || known.front().first > a || known.back().first < b)
            return unknown;
        const auto slope = [&](size_t i) {
            return std::fabs(known[i + 1].second - known[i].second) /
                   static_cast<double>(known[i + 1].first - known[i].first);
        };
        double least = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i + 1 < known.size(); ++i) {
            if (!(known[i].first < b && known[i + 1].first > a))
                continue;
            double steepest = slope(i);
            if (i > 0)
                steepest = std::max(steepest, slope(i - 1));
            if (i + 2 < known.size())
                steepest = std::max(steepest, slope(i + 1));
            const double run = static_cast<double>(known[i + 1].first - known[i].first) / 2;
            least = std::min(least, (known[i].second + known[i + 1].second) / 2 - 2 * steepest * run);
        }
        return least;
    };

    // A value that holds: of the guess and the ladder, the one nearest `near`. The ladder is
    // tried whatever the guess does: where it fails inside a stretch, that stretch is two.
    std::optional<long long> inside;
    const double nearCount = near * unit;
    const auto take = [&](long long m) {
        if (!inside || std::fabs(m - nearCount) < std::fabs(*inside - nearCount))
            inside = m;
    };
    if (const long long g = count(guess); holds(g))
        take(g);
    std::vector<long long> ladder;
    for (long long k = 0; k <= kLadderSteps; ++k) {
        const long long m = first + static_cast<long long>(static_cast<double>(last - first) * k / kLadderSteps);
        if (ladder.empty() || m > ladder.back())
            ladder.push_back(m);
    }
    for (const long long m : ladder)
        if (holds(m))
            take(m);
    // Else where the excess crosses its limit between two values of the ladder, the last
    // value within it: the condition may fail short of the limit for another reason (a
    // design that settles within reach but stops), and hold only just before it.
    for (size_t i = 0; !inside && i + 1 < ladder.size(); ++i) {
        const long long a = ladder[i], b = ladder[i + 1];
        if (std::isfinite(excess(a)) && std::isfinite(excess(b)) && withinLimit(a) != withinLimit(b)) {
            const long long edge = withinLimit(a) ? boundary(a, b, withinLimit) : boundary(b, a, withinLimit);
            if (holds(edge))
                take(edge);
        }
    }
    if (!inside && !ladder.empty()) {
        // Down the slope of the excess from the ladder's low point, between its neighbours
        // on the ladder, by sections in the golden ratio: each keeps the part on the low
        // side, until the excess cannot come down to its limit there.
        const auto low = std::min_element(ladder.begin(), ladder.end(),
                                          [&](long long x, long long y) { return excess(x) < excess(y); });
        long long a = low == ladder.begin() ? *low : *(low - 1);
        long long b = low + 1 == ladder.end() ? *low : *(low + 1);
        if (std::isfinite(excess(*low)))
            while (!inside && b - a > 2 && !(leastBetween(a, b) > 0)) {
                const long long c = a + std::max(1LL, std::llround(0.381966 * static_cast<double>(b - a)));
                const long long d = std::clamp(a + std::llround(0.618034 * static_cast<double>(b - a)), c + 1, b - 1);
                if (holds(c))
                    inside = c;
                else if (holds(d))
                    inside = d;
                else if (!std::isfinite(excess(c)) && !std::isfinite(excess(d)))
                    break;
                else if (excess(c) <= excess(d))
                    b = d;
                else
                    a = c;
            }
        for (long long m = a; !inside && b - a <= 2 && m <= b; ++m)
            if (holds(m))
                inside = m;
    }
    if (!inside)
        return std::nullopt;

    // Each end: from the value found, the last that holds before the nearest value already
    // tried that fails going that way, else before the range's end where that fails.
    const auto end = [&](int direction) {
        const long long bound = direction > 0 ? last : first;
        std::optional<long long> out;
        for (const auto& [m, t] : tried)
            if (!t.holds && direction * (m - *inside) > 0 && (!out || direction * (m - *out) < 0))
                out = m;
        if (!out) {
            if (holds(bound))
                return bound;
            out = bound;
        }
        return boundary(*inside, *out, holds);
    };
    const long long least = end(-1);
    const long long most = end(+1);
    return TypedBand{typedDecimal(least, decimals), typedDecimal(most, decimals)};
}

} // namespace torlena
