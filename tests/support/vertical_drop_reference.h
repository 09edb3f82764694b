#pragma once
// An independent reference of the vertical drop's hydraulics for the tests, written
// from the relations themselves in double precision, every root bracketed and halved
// (no Newton, nothing of the program's own solvers): Manning's normal depth, the
// critical depth, the free nappe's drop-number relations, the basin floor that keeps
// the jump's end energy below the downstream canal's at each of the basin check's ten
// discharges, the floor blocks' distances, the sequent depth by equal momentum, the
// aeration pipe that carries the nappe's air demand, and the approach profile by fine
// standard steps.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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

// --- The basin check's ten rows and the floor that passes them all -------------------

struct Canal {
    double b, z, n, S;
};

// A vertical drop as the check sees it: discharge, canals, drop width B, wall width W
// (B plus twice the lateral contraction), the crest and the outlet bed, the basin.
struct Drop {
    double Q;
    Canal up, down;
    double B, W;
    double top, outlet;
    bool blocks;
};

// The rows' discharges, Q down to Q/10.
inline double rowDischarge(const Drop& d, int i)
{
    return (11 - i) * d.Q / 10;
}

// Specific energy of the downstream canal at normal depth for a row.
inline double downstreamEnergy(const Drop& d, double Qi)
{
    return normalEnergy(Qi, d.down.b, d.down.z, d.down.n, d.down.S);
}

// With floor blocks the sequent depth is 2.15 critical depths at the drop width, whatever
// the fall: the energy at the end of the jump stands a fixed height above the floor.
inline double blocksJumpEndEnergy(const Drop& d, double Qi)
{
    return jumpEndEnergy(Qi, d.W, 2.15 * criticalDepth(Qi, d.B, 0));
}

// The depth below the outlet bed beyond which a row passes: the nappe's jump forms (its toe
// below and its sequent depth above the critical depth of the unit discharge Qi/B) and the
// energy at its end lies below the downstream canal's. Negative where the outlet bed holds it.
inline double rowBalanceDepth(const Drop& d, int i)
{
    const double Qi = rowDischarge(d, i);
    const double En = downstreamEnergy(d, Qi);
    if (d.blocks)
        return blocksJumpEndEnergy(d, Qi) - En;
    const double q = Qi / d.B;
    const double yc = criticalDepth(Qi, d.B, 0);
    const double fall0 = d.top - d.outlet;
    // Each condition turns true once as the floor goes down (the drop number falls).
    const auto from = [&](const std::function<double(double)>& holding) {
        return holding(0) > 0 ? -1.0 : rootAbove(holding, 0);
    };
    const double jump = std::max(from([&](double dd) { return yc - nappe(q, fall0 + dd).y1; }),
                                 from([&](double dd) { return nappe(q, fall0 + dd).y2 - yc; }));
    const double energy =
        from([&](double dd) { return dd + En - jumpEndEnergy(Qi, d.W, nappe(q, fall0 + dd).y2); });
    return std::max(jump, energy);
}

// The deepest balance of the ten rows, and the row that sets it.
struct Balance {
    double depth;
    int row;
};
inline Balance floorBalance(const Drop& d)
{
    Balance worst{rowBalanceDepth(d, 1), 1};
    for (int i = 2; i <= 10; ++i) {
        const double depth = rowBalanceDepth(d, i);
        if (depth > worst.depth)
            worst = {depth, i};
    }
    return worst;
}

// The basin with floor blocks: the distance from the drop wall to the blocks,
// L1 = (Lf1 + Ls)/2, for a fall from the crest to the floor, yn the upstream normal depth,
// yc the critical depth at the drop, y2 = 2.15·yc. The upstream surface stands h = yn − fall
// above the floor.
inline double blocksDistance(double yc, double yn, double fall)
{
    const double y2 = 2.15 * yc;
    const double h = yn - fall;
    const double ht = h - y2;
    const double Lf1 = yc * (std::sqrt(3.195 - 4.368 * ht / yc) - 0.406);
    const double Lf2 = yc * (std::sqrt(3.195 - 4.368 * h / yc) - 0.406);
    const double r = Lf2 / yc;
    const double Ls = yc * (0.691 + 0.228 * r * r - ht / yc) / (0.185 + 0.456 * r);
    return (Lf1 + Ls) / 2;
}

// The least fall to the floor at which the blocks' relation holds: its second root term
// √(3.195 − 4.368·h/yc) − 0.406 not negative, h/yc at most (3.195 − 0.406²)/4.368.
inline double blocksLeastFall(double yc, double yn)
{
    return yn - (3.195 - 0.406 * 0.406) / 4.368 * yc;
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

// --- The approach profile by fine standard steps ------------------------------------

// A section of the approach: bottom width and side slope.
struct Section {
    double b, z;
};

inline double specificEnergy(double Q, Section s, double y)
{
    const double V = Q / area(s.b, s.z, y);
    return y + V * V / (2 * g);
}

// Manning's friction slope (V·n)²/R^(4/3).
inline double frictionSlope(double Q, double n, Section s, double y)
{
    const double A = area(s.b, s.z, y);
    const double R = A / (s.b + 2 * y * std::sqrt(1 + s.z * s.z));
    const double Vn = Q / A * n;
    return Vn * Vn / std::pow(R, 4.0 / 3.0);
}

// One stretch dx (< 0: upstream) of the standard step from depth y0 in section `from` to
// the section `to`: the subcritical depth y (above the critical depth of `to`) at which
// y + V²/2g + dx·Sf/2 = y0 + V0²/2g + S·dx − dx·Sf0/2, or the critical depth where even it
// needs more energy (the flow passes through it: `throughCritical`). No length leaves the
// water as it is.
inline double standardStep(double Q, double n, double S, double dx, double y0, Section from, Section to,
                           bool& throughCritical)
{
    if (dx == 0 && from.b == to.b && from.z == to.z)
        return y0;
    const double H = specificEnergy(Q, from, y0) + S * dx - dx * frictionSlope(Q, n, from, y0) / 2;
    const auto excess = [&](double y) { return specificEnergy(Q, to, y) + dx * frictionSlope(Q, n, to, y) / 2 - H; };
    const double yc = criticalDepth(Q, to.b, to.z);
    if (excess(yc) > 0) {
        throughCritical = true;
        return yc;
    }
    return rootAbove(excess, yc);
}

// The depth of a reach of length |L| (L < 0) from y at its downstream end, the section moving
// linearly from `from` to `to`, in five row steps of `stretches` stretches each: the depth and
// specific energy at each row's end go into `depths` and `energies`.
struct ApproachRows {
    std::vector<double> depths;
    std::vector<double> energies;
    bool throughCritical = false;
};

inline double approachReach(ApproachRows& rows, double Q, double y, Section from, Section to, double n, double S,
                            double L, int stretches)
{
    const int count = 5 * stretches;
    const auto at = [&](int k) {
        const double share = static_cast<double>(k) / count;
        return Section{from.b + (to.b - from.b) * share, from.z + (to.z - from.z) * share};
    };
    for (int k = 1; k <= count; ++k) {
        y = standardStep(Q, n, S, L / count, y, at(k - 1), at(k), rows.throughCritical);
        if (k % stretches == 0) {
            rows.depths.push_back(y);
            rows.energies.push_back(specificEnergy(Q, at(k), y));
        }
    }
    return y;
}

// The approach of a vertical drop from the depth at its brink upstream: the control section
// (a rectangle as wide as the pool, `controlLength`), the inlet transition into the canal's
// section (`inletLength`; none: the water keeps its energy across the change, or takes the
// canal's critical depth where that energy falls short) and 5 m of the canal.
inline ApproachRows approachProfile(double Q, double brinkDepth, double poolWidth, Section canal, double n, double S,
                                    double controlLength, double inletLength, int stretches)
{
    ApproachRows rows;
    const Section pool{poolWidth, 0};
    double y = approachReach(rows, Q, brinkDepth, pool, pool, n, S, -controlLength, stretches);
    if (inletLength != 0) {
        y = approachReach(rows, Q, y, pool, canal, n, S, -inletLength, stretches);
    } else {
        const double energy = specificEnergy(Q, pool, y);
        const double yc = criticalDepth(Q, canal.b, canal.z);
        if (specificEnergy(Q, canal, yc) > energy) {
            rows.throughCritical = true;
            y = yc;
        } else {
            y = rootAbove([&](double depth) { return specificEnergy(Q, canal, depth) - energy; }, yc);
        }
    }
    approachReach(rows, Q, y, canal, canal, n, S, -5, stretches);
    return rows;
}

} // namespace torlena::testing::reference
