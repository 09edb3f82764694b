#include "hydraulics/chute_width.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/bracket.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>

namespace torlena {

double dadenkovWidth(double Q)
{
    return Round(0.765 * cpow(Q, 0.4), 3);
}

std::optional<double> leastFedChuteWidth(double Q, double canalEnergy, double chuteSideSlope)
{
    // The control-section preview, the chute's calculation and its inlet notice ask for the
    // width of the same canal one after the other (and a remedy's trial runs again): the
    // last answer is kept.
    struct Asked {
        double Q, canalEnergy, chuteSideSlope;
        std::optional<double> width;
    };
    thread_local std::optional<Asked> last;
    if (last && last->Q == Q && last->canalEnergy == canalEnergy && last->chuteSideSlope == chuteSideSlope)
        return last->width;
    // Millimetres: the suggestion is written with three decimals.
    const auto fed = [&](long long mm) {
        try {
            const double width = typedDecimal(mm, 3);
            return !(single(Round(canalEnergy - chuteControlEnergy(Q, width, chuteSideSlope), 3)) < 0);
        } catch (const CalcError&) {
            return false;
        }
    };
    // Tried from 1 mm on, doubling, up to 2^30 mm, just past a million metres (the boxes'
    // limit).
    const std::optional<long long> mm = leastStepThatHolds(fed, 1, 1LL << 30, 1);
    const std::optional<double> width = mm ? std::optional<double>(Round(*mm / 1000.0, 3)) : std::nullopt;
    last = Asked{Q, canalEnergy, chuteSideSlope, width};
    return width;
}

double suggestedChuteWidth(double Q, double canalEnergy, double chuteSideSlope)
{
    return std::max(dadenkovWidth(Q), leastFedChuteWidth(Q, canalEnergy, chuteSideSlope).value_or(0));
}

} // namespace torlena
