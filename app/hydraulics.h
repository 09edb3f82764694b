#pragma once
// Channel hydraulics of a trapezoidal section (bottom width b, side slope z
// horizontal per vertical, z = 0 rectangular), gravity 9.81 m/s².
#include "app/messages.h"

namespace torlena {

constexpr double kGravity = 9.81;

// Section relations, in double precision.
double sectionArea(double b, double z, double y);          // (b + z·y)·y
double sectionTopWidth(double b, double z, double y);      // b + 2·z·y
double sectionPerimeter(double b, double z, double y);     // b + 2·y·√(1 + z²)
double froudeNumber(double V, double A, double T);         // V / √(9.81·A/T)
double velocityHead(double V);                             // V²/19.62

// Critical depth: Newton on A³/T = Q²/9.81 from y = 1, each iterate stored in single,
// stopping when a step is below 0.001 m. Example: (1, 1, 0) gives 0.467.
float SolveCriticalDepth(double Q, double b, double z);

// Normal depth: Newton on A⁵/P² = (Q·n/√S)³ from y = 1, same precision and stop.
// Example: (1, 1, 1, 0.015, 0.001) gives 0.595.
float SolveNormalDepth(double Q, double b, double z, double n, double S);

// The larger of two numbers, as (|a − b| + (a + b))/2.
double MaxOf(double a, double b);

// Toe depth of a jump in a rectangular basin of width B below a fall, from the
// lossless energy balance y³ + a·y² + c = 0 solved in closed form (π taken as 3.1415).
// When the energy is too small for a supercritical depth the user is told and 0 is returned.
double SolveLowerConjugateDepth(Messages& messages, double Q, double y0, double V0, double Z0,
                                double Zb, double B);

extern const char* const kNoLowerConjugateMessage;

} // namespace torlena
