#pragma once
// The relations of open-channel flow, each written once: a trapezoidal section (bottom
// width b, side slope z horizontal per vertical; z = 0 rectangular, b = 0 triangular)
// carrying a discharge Q, gravity 9.81 m/s².
//
// The relations work in double precision and stop their roots at the precision a depth
// is kept with (far below a single-precision depth). The two Newton iterations in single
// precision further down are the ones the windows' rounded outputs have always come
// from; they stay as they are.
#include "app/checked.h"

#include <cstddef>
#include <optional>

namespace torlena {

constexpr double kGravity = 9.81;

// Section relations at a depth, each written once for either arithmetic (app/checked.h):
// checked as every caller takes them unless it names another (a result that is not a number
// throws), or plain for a caller that has shown every value of them finite or tells a
// failure by its result. The same operations in the same order either way, so that a plain
// result that is finite is the checked one to the bit.
// (b + z·y)·y
template <typename Ops = CheckedArithmetic>
double sectionArea(double b, double z, double y)
{
    return Ops::finite((b + z * y) * y);
}
// b + 2·z·y
template <typename Ops = CheckedArithmetic>
double sectionTopWidth(double b, double z, double y)
{
    return Ops::finite(b + 2 * z * y);
}
// The top width b + 2·z·y at the height y (a wall height or the water's), stored in
// single: what the transitions and the drawings take for a canal, channel or basin.
float storedTopWidth(float b, float z, float y);
// √(1 + z²): the length of a side per metre of height.
template <typename Ops = CheckedArithmetic>
double sideLength(double z)
{
    return Ops::sqrt(1 + z * z);
}
// b + 2·y·w, the side length w (sideLength(z)) worked out once for the section.
template <typename Ops = CheckedArithmetic>
double sectionPerimeterOfSides(double b, double w, double y)
{
    return Ops::finite(b + 2 * y * w);
}
// b + 2·y·√(1 + z²)
inline double sectionPerimeter(double b, double z, double y)
{
    return sectionPerimeterOfSides(b, sideLength(z), y);
}
// V / √(9.81·A/T)
template <typename Ops = CheckedArithmetic>
double froudeNumber(double V, double A, double T)
{
    return Ops::div(V, Ops::sqrt(Ops::div(kGravity * A, T)));
}
// Q²·T / (9.81·A³): the square of the Froude number of Q flowing through the area A of top
// width T, without its roots, as the sign of a step's slope asks it.
template <typename Ops = CheckedArithmetic>
double froudeNumberSquared(double Q, double A, double T)
{
    return Ops::div(Q * Q * T, kGravity * A * A * A);
}
// f·V²·T / (9.81·A): the square of the Froude number of the velocity V through the area A of
// top width T, counted f times (the factor of its velocity head), as a Newton step's slope
// asks it where V is at hand. Not folded into froudeNumberSquared: (Q/A)² and Q²/A³ differ
// in the last bit, and each step's depths have always come from its own. For f = 1, 1·V is
// V exactly.
template <typename Ops = CheckedArithmetic>
double froudeNumberSquaredAtVelocity(double V, double A, double T, double f = 1)
{
    return Ops::div(f * V * V * T, kGravity * A);
}
// f·Q²·T − 9.81·A³: above 0 where Q, its velocity head counted f times, flows through the
// area A of top width T faster than at the depth of least energy, below 0 where slower. Its
// sign answers the comparison of the two terms in every case: the difference of two finite
// terms is 0 only where they are equal (gradual underflow keeps any other from rounding to
// 0) and keeps its sign where it overflows; where a term is infinite or not a number the
// comparison and the sign agree too (∞ − ∞ and NaN are neither above nor below 0). For
// f = 1, 1·Q is Q exactly: the terms are Q·Q·T and 9.81·A·A·A to the bit.
inline double criticalFlowExcess(double f, double Q, double A, double T)
{
    return f * Q * Q * T - kGravity * A * A * A;
}
// V / √(9.81·D) of the hydraulic depth D = A/T. Not folded into the one above: g·A/T and
// g·(A/T) differ in the last bit, and the windows' rounded Froude numbers come from each.
inline double froudeNumber(double V, double D)
{
    return cdiv(V, csqrt(kGravity * D));
}
// V²/19.62
inline double velocityHead(double V)
{
    return finite(V * V / (2 * kGravity));
}

// A trapezoidal section carrying the discharge Q (m³/s): the flow relations at a depth y.
struct FlowSection {
    double Q; // discharge
    double b; // bottom width (m)
    double z; // side slope

    double area(double y) const { return sectionArea(b, z, y); }
    double topWidth(double y) const { return sectionTopWidth(b, z, y); }
    double wettedPerimeter(double y) const { return sectionPerimeter(b, z, y); }
    double velocity(double y) const { return cdiv(Q, area(y)); }
    double velocityHead(double y) const { return torlena::velocityHead(velocity(y)); }
    // y + V²/2g
    double specificEnergy(double y) const { return finite(y + velocityHead(y)); }
    // The momentum function per unit weight, Q²/(g·A) + y²·(b/2 + z·y/3): equal on both
    // sides of a hydraulic jump.
    double momentum(double y) const { return finite(cdiv(Q * Q, kGravity * area(y)) + y * y * (b / 2 + z * y / 3)); }
    // V/√(g·A/T): above 1 the flow is supercritical.
    double froude(double y) const { return froudeNumber(velocity(y), area(y), topWidth(y)); }
    // The depth at which the flow has the area A.
    double depthOfArea(double A) const;
};

// The depth at which y + f·V²/2g is least for the discharge, where f·Q²·T = g·A³ (f = 1:
// the critical depth). Below it the flow is supercritical for f = 1. The rectangle's
// closed form, any other section's root bracketed and halved.
double depthOfLeastEnergy(const FlowSection& section, double velocityHeadFactor);
double criticalDepth(const FlowSection& section);
// The critical depth of a rectangle carrying q per metre of width, (q²/g)^(1/3).
double rectangularCriticalDepth(double q);
// The specific energy at the critical depth: the least with which the section carries Q.
double criticalEnergy(const FlowSection& section);

// The supercritical depth at which y + f·V²/2g equals E: the toe depth of a jump whose
// toe the flow reaches with the energy E over the floor, its velocity head counted f
// times (1.1 where a tenth of it is lost on the way). None when E is not above that
// head's least value (depthOfLeastEnergy).
std::optional<double> supercriticalDepthAtEnergy(const FlowSection& section, double E,
                                                 double velocityHeadFactor = 1);
// The same, where that least value's depth, depthOfLeastEnergy(section, f), is known: for
// one section asked at many energies.
std::optional<double> supercriticalDepthAtEnergy(const FlowSection& section, double E, double velocityHeadFactor,
                                                 double depthOfLeast);

// The subcritical depth at which the specific energy equals E, found above `from`, a
// depth at or above the critical one whose energy is at most E.
double subcriticalDepthAtEnergy(const FlowSection& section, double E, double from);
// The same above the critical depth; none when E is below the critical energy.
std::optional<double> subcriticalDepthAtEnergy(const FlowSection& section, double E);

// The sequent depth of a jump from the supercritical depth y1 (below the critical
// depth): the subcritical depth with the same momentum. A rectangular section takes its
// closed form (rectangularConjugateDepth); any other, Newton from above the root, where
// the momentum rises and is convex.
double sequentDepth(const FlowSection& section, double y1);

// The conjugate depth of y in a rectangular section carrying q per metre of width, by
// equal momentum: −y/2 + √(y²/4 + 2·q²/(g·y)). Either depth of a jump gives the other;
// y2/y1 = (√(1 + 8·F1²) − 1)/2.
double rectangularConjugateDepth(double q, double y);

// The unit discharge (m²/s) that a control section passes with the specific energy E
// (m) of the flow upstream of it, the empirical qs = 1.48·E^1.5: below the critical flow
// of a rectangle of that energy, √g·(2E/3)^1.5. The basin width it suggests is Q/qs.
double controlSectionUnitDischarge(double E);

// The submergence k at which the water level of a basin, its jump ending at the depth y2
// with the velocity V2, matches the canal's below it, flowing at Vd:
// (Vd² − V2²)/(V2² + 2g·y2).
double levelMatchingSubmergence(double Vd, double V2, double y2);

// The width (m) of a stilling basin below a chute or an inclined drop carrying Q (m³/s),
// the empirical B = 18.78·√Q/(Q + 10.11).
double stillingBasinWidth(double Q);

// The windows' critical and normal depths, the single-precision Newton iterations their
// rounded outputs have always come from.
//
// Critical depth: Newton on A³/T = Q²/9.81 from y = 1, each iterate stored in single,
// stopping when a step is below 0.001 m. Example: (1, 1, 0) gives 0.467.
float SolveCriticalDepth(double Q, double b, double z);
// The same for `count` discharges Q[i] in one section, into depths[i]: none where the
// iteration fails.
void SolveCriticalDepths(const double* Q, std::size_t count, double b, double z, std::optional<float>* depths);

// Normal depth: Newton on A⁵/P² = (Q·n/√S)³ from y = 1, same precision and stop.
// Example: (1, 1, 1, 0.015, 0.001) gives 0.595.
float SolveNormalDepth(double Q, double b, double z, double n, double S);

// The specific energy of critical flow in the chute section (width b, side slope z) as
// the chute calculation forms it, from SolveCriticalDepth.
double chuteControlEnergy(double Q, double b, double z);

// Toe depth of a jump in a rectangular basin of width B below a fall, from the
// lossless energy balance y³ + a·y² + c = 0 solved in closed form (π taken as 3.1415).
// None when the energy is too small for a supercritical depth.
std::optional<double> lowerConjugateDepth(double Q, double y0, double V0, double Z0, double Zb, double B);

} // namespace torlena
