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
    if (!mm)
        return std::nullopt;
    return Round(*mm / 1000.0, 3);
}

double suggestedChuteWidth(double Q, double canalEnergy, double chuteSideSlope)
{
    return std::max(dadenkovWidth(Q), leastFedChuteWidth(Q, canalEnergy, chuteSideSlope).value_or(0));
}

} // namespace torlena
