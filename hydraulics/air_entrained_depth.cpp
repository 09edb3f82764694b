#include "hydraulics/air_entrained_depth.h"

#include "app/checked.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

namespace {

// The Froude number by which the air entrained is taken.
double airFroude(double y, double V, double b, double z)
{
    return froudeNumber(V, cdiv(sectionArea(b, z, y), sectionTopWidth(b, z, y)));
}

} // namespace

double airEntrainedDepth(double y, double V, double b, double z)
{
    const double F = airFroude(y, V, b, z);
    if (F <= 1.6)
        return y;
    if (F <= 8.2)
        return finite(0.906 * y * cpow(2.718282, 0.061 * F));
    return finite(0.62 * y * cpow(2.718282, 0.1051 * F));
}

std::optional<double> airEntrainedDepthCeiling(double y, double V, double b, double z)
{
    // The last factor covers the roundings, single's included.
    constexpr double kMargin = 1 + 1e-6;
    const double F = airFroude(y, V, b, z);
    if (F <= 1.6)
        return finite(y * kMargin);
    if (F > 8.2)
        return std::nullopt;
    // 2.718282^(0.061·F) < e^u with u = 0.0610001·F ≤ 0.5003, and there e^u lies below
    // its series to u³ plus u⁴/14.
    const double u = 0.0610001 * F;
    const double u2 = u * u;
    return finite(0.906 * y * (1 + u + u2 / 2 + u2 * u / 6 + u2 * u2 / 14) * kMargin);
}

} // namespace torlena
