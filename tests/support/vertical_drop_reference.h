#pragma once
// An independent reference of the vertical drop's hydraulics for the tests, written
// from the relations themselves in double precision, every root bracketed and halved
// (no Newton, nothing of the program's own solvers): Manning's normal depth, the
// critical depth, the free nappe's drop-number relations, the basin floor that keeps
// the jump's end energy below the downstream canal's, the sequent depth by equal
// momentum, and the aeration pipe that carries the nappe's air demand.
#include <cmath>
#include <functional>

namespace torlena::testing::reference {

inline constexpr double g = 9.81;

// The root of an increasing f between lo and hi (f(lo) < 0 <= f(hi)).
inline double bisect(const std::function<double(double)>& f, double lo, double hi)
{
    for (int i = 0; i < 300 && hi - lo > 1e-14 * std::max(1.0, hi); ++i) {
        const double mid = (lo + hi) / 2;
        (f(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// The root of an increasing f above lo, its upper bracket found by doubling.
inline double rootAbove(const std::function<double(double)>& f, double lo)
{
    double hi = std::max(2 * lo, 1e-3);
    while (f(hi) < 0)
        hi *= 2;
    return bisect(f, lo, hi);
}

inline double area(double b, double z, double y) { return (b + z * y) * y; }

// Uniform flow: Q = A·R^(2/3)·√S / n.
inline double normalDepth(double Q, double b, double z, double n, double S)
{
    return rootAbove(
        [&](double y) {
            const double A = area(b, z, y);
            const double P = b + 2 * y * std::sqrt(1 + z * z);
            return A * std::pow(A / P, 2.0 / 3.0) * std::sqrt(S) / n - Q;
        },
        0);
}

// Critical flow: A³/T = Q²/g.
inline double criticalDepth(double Q, double b, double z)
{
    return rootAbove([&](double y) { return std::pow(area(b, z, y), 3) / (b + 2 * z * y) - Q * Q / g; }, 0);
}

// Specific energy of a canal at normal depth.
inline double normalEnergy(double Q, double b, double z, double n, double S)
{
    const double y = normalDepth(Q, b, z, n, S);
    const double V = Q / area(b, z, y);
    return y + V * V / (2 * g);
}

// The free nappe of unit discharge q over a fall: drop number D = q²/(g·fall³).
struct Nappe {
    double D, Ld, Yp, y1, y2;
};
inline Nappe nappe(double q, double fall)
{
    const double D = q * q / (g * fall * fall * fall);
    return {D, 4.3 * fall * std::pow(D, 0.27), fall * std::pow(D, 0.22), 0.54 * fall * std::pow(D, 0.425),
            1.66 * fall * std::pow(D, 0.27)};
}

// Energy over the floor at the end of a rectangular jump of sequent depth y2 in width W.
inline double jumpEndEnergy(double Q, double W, double y2)
{
    const double V = Q / (W * y2);
    return y2 + V * V / (2 * g);
}

// The basin floor depth below the outlet bed at which the energy at the jump's end
// equals the downstream canal's En, the nappe falling `fall0` + depth onto the floor
// (basin without obstacles, drop width B, wall width W); 0 when the outlet bed already
// holds the jump.
inline double poolDepthBalance(double Q, double B, double W, double fall0, double En)
{
    const auto deficit = [&](double d) {
        return d + En - jumpEndEnergy(Q, W, nappe(Q / B, fall0 + d).y2);
    };
    if (deficit(0) > 0)
        return 0;
    return rootAbove(deficit, 0);
}

// The next multiple of 0.05 m strictly deeper than a balance depth (equal levels do
// not pass the check).
inline double roundedUpDepth(double balance)
{
    return (std::floor(balance / 0.05 + 1e-9) + 1) * 0.05 * (balance > 0 ? 1 : 0);
}

// Sequent depth above critical by equal momentum, Q²/(g·A) + A·ȳ, in a trapezoid.
inline double sequentDepth(double Q, double y1, double B, double Z)
{
    const auto momentum = [&](double y) {
        const double A = area(B, Z, y);
        return Q * Q / (g * A) + y * y * (B / 2 + Z * y / 3);
    };
    const double yc = criticalDepth(Q, B, Z);
    const double M1 = momentum(y1);
    return rootAbove([&](double y) { return momentum(y) - M1; }, yc);
}

// Diameter of one pipe that carries the air demand Qa (m³/s) with a loss of dh metres
// of water: (ρa/ρw)·(f·L/D + ΣK)·Va²/(2g) = dh with Va = Qa/(π·D²/4), π as 3.1415.
inline double ventPipeDiameter(double Qa, double f, double L)
{
    const double pi = 3.1415;
    const double airToWater = 1.0 / 830;
    const double losses = 0.5 + 1.1 + 1;
    const double dh = 0.04;
    // The loss falls as the diameter grows: its excess over dh is negated to increase.
    return rootAbove(
        [&](double D) {
            const double Va = Qa / (pi * D * D / 4);
            return dh - airToWater * (f * L / D + losses) * Va * Va / (2 * g);
        },
        1e-6);
}

// Air demand of the nappe: 0.1·B·qs/(Yp/yn)^1.5 with qs = 1.48·E^1.5 of the upstream canal.
inline double airDemand(double B, double upstreamEnergy, double Yp, double yn)
{
    return 0.1 * B * 1.48 * std::pow(upstreamEnergy, 1.5) / std::pow(Yp / yn, 1.5);
}

} // namespace torlena::testing::reference
