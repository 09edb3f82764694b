#pragma once
// The energy balance of a step of the chute's reach profile, in a header of its own so that
// tests reach its shortcut. Inline: the profile's root searches ask it at every depth they
// try.
#include "app/checked.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <utility>

namespace torlena {

// The energy balance of one step, y + V²/2g + Δs·Sf/2 = H, as a function of the depth
// y at the end of the step, and its slope.
struct ChuteStepEnergy {
    double Q, b, z, n, ds, H;

    // Unchecked: a step that overflows tells it by a residual or slope that is not finite.
    double area(double y) const { return sectionArea<PlainArithmetic>(b, z, y); }
    double velocity(double y) const { return Q / area(y); }
    double frictionSlope(double y) const
    {
        const double R = area(y) / sectionPerimeterOfSides<PlainArithmetic>(b, sideLength<PlainArithmetic>(z), y);
        const double f = velocity(y) * n / std::pow(R, 2.0 / 3.0);
        return f * f;
    }
    double residual(double y) const
    {
        const double V = velocity(y);
        return y + V * V / (2 * kGravity) + 0.5 * ds * frictionSlope(y) - H;
    }
    // The residual at y and its slope worked out from the terms, for Newton's method.
    std::pair<double, double> residualAndSlope(double y) const
    {
        const double A = area(y);
        const double T = sectionTopWidth<PlainArithmetic>(b, z, y);
        const double w = sideLength<PlainArithmetic>(z);
        const double sideFactor = 2 * w;
        const double P = sectionPerimeterOfSides<PlainArithmetic>(b, w, y);
        const double V = Q / A;
        const double f = V * n / std::pow(A / P, 2.0 / 3.0);
        const double Sf = f * f;
        // Sf ∝ 1 / (A² R^(4/3)), R = A / P.
        const double dSf = -Sf * (10 * T / (3 * A) - 4 * sideFactor / (3 * P));
        return {y + V * V / (2 * kGravity) + 0.5 * ds * Sf - H,
                1 - froudeNumberSquaredAtVelocity<PlainArithmetic>(V, A, T) + 0.5 * ds * dSf};
    }
    // By a central difference: only its sign matters, and it is far from 0 except at
    // the bottom of the curve.
    double slope(double y) const
    {
        const double h = 1e-7 * y;
        return (residual(y + h) - residual(y - h)) / (2 * h);
    }
    // F² at y, unchecked as the residual.
    double froudeNumberSquaredAt(double y) const
    {
        return froudeNumberSquared<PlainArithmetic>(Q, area(y), sectionTopWidth<PlainArithmetic>(b, z, y));
    }
    // Whether the residual is known to fall where F² is the square of the Froude number,
    // without the central difference: in a section that widens upwards (b, z ≥ 0), over a
    // step downstream (ds ≥ 0), its slope is at most 1 − F² (the friction term only falls
    // with the depth), so a Froude number clearly above 1 answers, the difference's error
    // lying far below that margin; up to F² = 1e12 the difference cannot overflow either.
    bool fallsByFroudeNumber(double F2) const { return b >= 0 && z >= 0 && ds >= 0 && F2 >= 1.01 && F2 <= 1e12; }
    // Whether the residual falls at y > 0: by the Froude number where fallsByFroudeNumber
    // answers, by the central difference elsewhere.
    bool fallsAt(double y) const
    {
        if (fallsByFroudeNumber(froudeNumberSquaredAt(y)))
            return true;
        return slope(y) < 0;
    }
};

} // namespace torlena
