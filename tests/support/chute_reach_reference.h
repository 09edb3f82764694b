#pragma once
// An independent reference of a chute reach's water surface for the tests, written from
// the standard step itself in double precision: 100 equal steps along the bed, Manning
// friction averaged over the two ends of each step (none for the start of the first),
// each step's depth the root on the supercritical branch of its energy balance,
// bracketed and halved (no Newton, nothing of the program's own solvers).
#include "tests/support/vertical_drop_reference.h"

#include <cmath>
#include <limits>

namespace torlena::testing::reference {

// A chute section carrying a discharge.
struct ChuteFlow {
    double Q, b, z, n;

    double velocity(double y) const { return Q / area(b, z, y); }
    double frictionSlope(double y) const
    {
        const double R = area(b, z, y) / (b + 2 * y * std::sqrt(1 + z * z));
        const double f = n * velocity(y) / std::pow(R, 2.0 / 3.0);
        return f * f;
    }
};

// The depth at the end of one stretch of the scheme that drops dz over ds along the bed,
// from depth y at its start (whose friction counts unless `first`): the root on the
// supercritical branch of y + V²/2g + ds·Sf/2 = H; NaN where there is none.
inline double stretchEndDepth(const ChuteFlow& f, double y, bool first, double dz, double ds)
{
    const double H = y + dz + f.velocity(y) * f.velocity(y) / (2 * g) - (first ? 0 : ds * f.frictionSlope(y) / 2);
    const auto residual = [&](double d) {
        return d + f.velocity(d) * f.velocity(d) / (2 * g) + 0.5 * ds * f.frictionSlope(d) - H;
    };
    // Its slope 1 − Q²T/(gA³) + (ds/2)·Sf·(−(10/3)·T/A + (4/3)·P′/P) rises with the depth:
    // the residual falls to a least value, then rises.
    const auto slope = [&](double d) {
        const double A = area(f.b, f.z, d);
        const double T = f.b + 2 * f.z * d;
        const double side = 2 * std::sqrt(1 + f.z * f.z);
        const double P = f.b + side * d;
        return 1 - f.Q * f.Q * T / (g * A * A * A) +
               0.5 * ds * f.frictionSlope(d) * (-10.0 / 3.0 * T / A + 4.0 / 3.0 * side / P);
    };
    const double lowest = rootAbove(slope, 1e-12);
    if (residual(lowest) > 0)
        return std::numeric_limits<double>::quiet_NaN();
    return bisect([&](double d) { return -residual(d); }, 1e-12, lowest);
}

// The depth at the end of a reach whose bed falls from Ea to Eb at slope S in 100 equal
// steps, from depth y0 at its start. A step whose scheme has no supercritical depth is
// taken in 2, 4, 8, … equal stretches of the same scheme until each has one; NaN where
// stretches under a centimetre still have none.
inline double reachEndDepth(const ChuteFlow& f, double y0, double S, double Ea, double Eb)
{
    const double dz = (Ea - Eb) / 100;
    const double ds = (Ea - Eb) / S * std::sqrt(1 + S * S) / 100;
    double y = y0;
    for (int step = 1; step <= 100; ++step) {
        for (long pieces = 1;; pieces *= 2) {
            if (ds / static_cast<double>(pieces) < 0.01)
                return std::numeric_limits<double>::quiet_NaN();
            double at = y;
            for (long k = 0; k < pieces && !std::isnan(at); ++k)
                at = stretchEndDepth(f, at, step == 1 && k == 0, dz / static_cast<double>(pieces),
                                     ds / static_cast<double>(pieces));
            if (!std::isnan(at)) {
                y = at;
                break;
            }
        }
    }
    return y;
}

} // namespace torlena::testing::reference
