/*
 * Computes section properties and solves for critical depth, normal depth and the toe depth of a
 * jump, passing intermediate values through the checked helpers finite, cdiv, csqrt, cpow and
 * cacos. The two depth solvers run Newton's method from y = 1, rounding each iterate to single
 * precision, and stop through failNoConvergence after kMaxIterations steps. The toe depth comes
 * from the trigonometric roots of a cubic, with the user told through Messages when no positive
 * root exists.
 */
#include "app/hydraulics.h"

#include "app/checked.h"

#include <algorithm>
#include <cmath>

namespace torlena {

const char* const kNoLowerConjugateMessage =
    "NO ES POSIBLE CALCULAR TIRANTE CONJUGADO MENOR DEL RESALTO, CORREGIR ENTRADA DE DATOS";

double sectionArea(double b, double z, double y)
{
    return finite((b + z * y) * y);
}

double sectionTopWidth(double b, double z, double y)
{
    return finite(b + 2 * z * y);
}

double sectionPerimeter(double b, double z, double y)
{
    return finite(b + 2 * y * csqrt(1 + z * z));
}

double froudeNumber(double V, double A, double T)
{
    return cdiv(V, csqrt(cdiv(kGravity * A, T)));
}

double velocityHead(double V)
{
    return finite(V * V / (2 * kGravity));
}

float SolveCriticalDepth(double Q, double b, double z)
{
    const double K = cdiv(Q * Q, kGravity);
    float y = 1.0f;
    float yPrev = 0.0f;
    int steps = 0;
    // The negated test keeps looping while a step is NaN, so such a run ends only at the iteration
    // limit.
    while (!(std::fabs(static_cast<double>(y) - yPrev) < 0.001)) {
        if (++steps > kMaxIterations)
            failNoConvergence();
        const double A = (b + z * y) * y;
        const double T = b + 2 * z * y;
        const double A3 = cpow(A, 3);
        const double f = cdiv(A3, T) - K;
        // fp is the derivative of A³/T, with dA/dy = T and dT/dy = 2z. From y = 1 with Q = 1, b =
        // 1, z = 0: f = 1 − 0.102 = 0.898, fp = 3, next y = 0.701.
        const double fp = 3 * A * A - cdiv(2 * z * A3, T * T);
        yPrev = y;
        y = single(y - cdiv(f, fp));
    }
    return y;
}

float SolveNormalDepth(double Q, double b, double z, double n, double S)
{
    const double s = csqrt(1 + z * z);
    // Manning's Q = A^(5/3)·√S/(n·P^(2/3)), cubed, gives A⁵/P² = (Q·n/√S)³, free of fractional
    // powers of y.
    const double K = cpow(cdiv(Q * n, cpow(S, 0.5)), 3);
    float y = 1.0f;
    float yPrev = 0.0f;
    int steps = 0;
    while (!(std::fabs(static_cast<double>(y) - yPrev) < 0.001)) {
        if (++steps > kMaxIterations)
            failNoConvergence();
        const double A = (b + z * y) * y;
        const double P = b + 2 * y * s;
        const double T = b + 2 * z * y;
        const double A4 = cpow(A, 4);
        const double A5 = A4 * A;
        const double f = cdiv(A5, P * P) - K;
        // Derivative of A⁵/P² with dA/dy = T and dP/dy = 2s.
        const double fp = cdiv(5 * P * T * A4 - 4 * s * A5, cpow(P, 3));
        yPrev = y;
        y = single(y - cdiv(f, fp));
    }
    return y;
}

double MaxOf(double a, double b)
{
    // For a = 2, b = 5: (3 + 7)/2 = 5, with no branch.
    return finite((std::fabs(a - b) + (a + b)) / 2);
}

double SolveLowerConjugateDepth(Messages& messages, double Q, double y0, double V0, double Z0,
                                double Zb, double B)
{
    // Energy above the basin floor Zb equals y + Q²/(2gB²y²); multiplying by y² gives y³ + a·y² +
    // c = 0, with a the negated upstream energy.
    const double a = -(Z0 + y0 - Zb + velocityHead(V0));
    const double c = cdiv(Q * Q, (2 * kGravity) * B * B);
    // y = t − a/3 turns it into t³ + p·t + r = 0; D > 0 leaves one real root, negative because the
    // cubic is positive at y = 0 when Q is not zero.
    const double p = -a * a / 3;
    const double r = (2 * a * a * a + 27 * c) / 27;
    const double D = finite(r * r / 4 + p * p * p / 27);
    if (D > 0) {
        messages.inform(kNoLowerConjugateMessage);
        return 0;
    }
    // D = 0: the two positive roots coincide; the trigonometric rule with its cosine
    // held to [-1, 1] gives their common value.
    const double rho = csqrt(-cpow(p / 3, 3));
    const double kappa = std::clamp(cdiv(-0.5 * r, rho), -1.0, 1.0);
    const double phi = cacos(kappa);
    // The angle (φ + 4π)/3 picks one of the three trigonometric roots, and −a/3 shifts it back to
    // a depth.
    const double t = 2 * csqrt(-p / 3) * std::cos((phi + 2 * 2 * 3.1415) / 3);
    return finite(t - a / 3);
}

} // namespace torlena
