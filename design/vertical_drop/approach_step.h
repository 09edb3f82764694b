#pragma once
// One pass of Newton's method on a step of the approach to a vertical drop, the head the
// next step meets, and the gates that choose their arithmetic: plain where every value they
// form lies far inside the range of double (a search runs thousands of passes, and the
// checks cost a tenth of its time), checked elsewhere. Inline: a step runs them in its
// innermost loop.
#include "app/checked.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena {

// What the head a stretch of the profile meets is formed from, at the depth y it starts
// from: y, its velocity head V²/2g, V·n and 2·R^(4/3), R the hydraulic radius of the section
// V flows through. Over a stretch dx (< 0) the head is the specific energy plus the bed rise
// S·dx less half the friction loss, dx·(V·n)²/(2·R^(4/3)); the friction slope at y is
// (V·n)²/R^(4/3).
struct ProfileHead {
    double y;
    double velocityHead;
    double Vn;
    double twicePower;

    // The head over the stretch dx.
    double over(double S, double dx) const { return S * dx + y + velocityHead - cdiv(dx * Vn * Vn, twicePower); }
    double frictionSlope() const { return 2 * (Vn * Vn) / twicePower; }
    bool operator==(const ProfileHead& other) const
    {
        return y == other.y && velocityHead == other.velocityHead && Vn == other.Vn && twicePower == other.twicePower;
    }
};

struct SectionState {
    double A; // area
    double R; // hydraulic radius
};

// The area and hydraulic radius at depth y in the section (b, z) of side length w.
inline SectionState sectionAt(double b, double z, double w, double y)
{
    const double A = sectionArea(b, z, y);
    const double P = sectionPerimeterOfSides(b, w, y);
    return {A, cdiv(A, P)};
}

// The head at depth y flowing with velocity V through a section of hydraulic radius R;
// `power` is R^(4/3).
inline ProfileHead stepHead(double V, double y, double power, double n)
{
    return {y, velocityHead(V), V * n, 2 * power};
}

// How the friction term of a step's energy equation rises with the depth, where kq = Q²/A³
// and R is the hydraulic radius (R^(1/3) given as cubeRootR) of the section (top width T,
// w = √(1 + z²)): the term is dx·kq·P·n²/(2·R^(1/3)), dx < 0 running upstream.
template <typename Ops = CheckedArithmetic>
double frictionTermRise(double kq, double n, double dx, double w, double T, double R, double cubeRootR)
{
    return Ops::div(dx * kq * n * n * (4 * w - Ops::div(5 * T, R)), 3 * cubeRootR);
}

// One pass of Newton's method on a step's energy equation, from depth y in a section of
// area A, perimeter P and top width T, w = √(1 + z²): moves y to the next depth and leaves
// in `at` the area and hydraulic radius it was formed from and in `rise` the equation's rise
// there; false where the pass fails or its section has no positive radius.
template <typename Ops>
bool newtonPassWith(double Q, double w, double n, double dx, double H, double& y, double A, double P, double T,
                    SectionState& at, double& rise)
{
    const double R = Ops::div(A, P);
    // Newton running towards a vanishing or negative depth leaves the section no radius
    // to take the friction slope's root of: the step wanders, told without the exception
    // the root would throw (a search tries many such steps).
    if (!(R > 0))
        return false;
    const double kq = Ops::div(Q * Q, Ops::pow(A, 3));
    const double cubeRootR = Ops::pow(R, 1.0 / 3.0);
    const double F = y + kq * A / (2 * kGravity) + Ops::div(dx * kq * P * n * n, 2 * cubeRootR) - H;
    const double Fp = 1 - kq * T / kGravity + frictionTermRise<Ops>(kq, n, dx, w, T, R, cubeRootR);
    y = y - Ops::div(F, Fp);
    at = {A, R};
    rise = Fp;
    return true;
}

// Sizes of a pass's inputs and sections below which (and, for the sections, above whose
// inverse) no product or quotient of the pass comes near the limits of double: a power
// A³ of an area up to 1e20 stays below 1e60, Q²/A³ and its products with n² and dx far
// inside the range.
constexpr double kPlainSize = 1e20;

inline bool plainSize(double size)
{
    return size > 1 / kPlainSize && size < kPlainSize;
}

// Whether Q, n and dx, the inputs a reach's steps share, lie within the plain sizes.
inline bool reachInRange(double Q, double n, double dx)
{
    return std::fabs(Q) < kPlainSize && std::fabs(n) < kPlainSize && std::fabs(dx) < kPlainSize;
}

// Whether the inputs of a step's passes lie within the plain sizes: those of its reach
// (`reachInputsInRange`), z and H.
inline bool inputsInRange(bool reachInputsInRange, double z, double H)
{
    return reachInputsInRange && std::fabs(z) < kPlainSize && std::fabs(H) < kPlainSize;
}

// Whether the head after a step is formed plain: Q, n and dx below the plain sizes
// (`reachInputsInRange`), the area and hydraulic radius `at` within them. There V = Q/A,
// V·n, R^(4/3) and each product and quotient the head checks are finite, with a positive
// divisor, so the checked head would not fail and is the one formed plain.
inline bool headIsPlain(bool reachInputsInRange, SectionState at)
{
    return reachInputsInRange && plainSize(at.A) && plainSize(at.R);
}

// The head the stretch after meets, from the area and hydraulic radius `at` of depth y's
// stretch (V = Q/A): plain where headIsPlain says so, checked elsewhere.
inline ProfileHead headAfterStep(double Q, SectionState at, double y, double n, bool reachInputsInRange)
{
    if (headIsPlain(reachInputsInRange, at))
        return stepHead(Q / at.A, y, std::pow(at.R, 4.0 / 3.0), n);
    return stepHead(cdiv(Q, at.A), y, cpow(at.R, 4.0 / 3.0), n);
}

// The area, perimeter and top width at depth y in the section (b, z) of side length w, the
// relations left unchecked: a sum within the plain sizes is finite, as the checked ones find it.
struct PlainSection {
    double A, P, T;
};

inline PlainSection plainSectionAt(double b, double z, double w, double y)
{
    return {sectionArea<PlainArithmetic>(b, z, y), sectionPerimeterOfSides<PlainArithmetic>(b, w, y),
            sectionTopWidth<PlainArithmetic>(b, z, y)};
}

// Whether a pass in a section of these sizes is formed plain: its inputs within the plain
// sizes (`inputsInRange`, see inputsInRange) and its area, perimeter and top width within
// them. There the checked pass would fail only at its last quotient, which then leaves the
// next depth not finite, and would find no radius where the plain one finds none.
inline bool passIsPlain(bool inputsInRange, const PlainSection& section)
{
    return inputsInRange && plainSize(section.A) && plainSize(section.P) && plainSize(section.T);
}

// A pass formed with plain arithmetic where passIsPlain says so: a plain pass whose next
// depth is not finite is told to fail, as the checked one would throw, without the exception
// (a pass ending on the critical depth of a step of no length meets 0/0 in many widths a
// search tries). Elsewhere the checked pass decides, its section worked out by the checked
// relations. False where the pass fails or has no radius.
inline bool newtonPass(double Q, double b, double z, double w, double n, double dx, double H, double& y,
                       bool inputsInRange, SectionState& at, double& rise)
{
    const PlainSection plain = plainSectionAt(b, z, w, y);
    if (passIsPlain(inputsInRange, plain))
        return newtonPassWith<PlainArithmetic>(Q, w, n, dx, H, y, plain.A, plain.P, plain.T, at, rise) &&
               std::isfinite(y);
    const double A = sectionArea(b, z, y);
    const double P = sectionPerimeterOfSides(b, w, y);
    const double T = sectionTopWidth(b, z, y);
    if (!newtonPassWith<CheckedArithmetic>(Q, w, n, dx, H, y, A, P, T, at, rise))
        return false;
    y = finite(y);
    return true;
}

// Whether the Froude number at these sizes is formed plain: Q below the plain sizes
// (within `inputsInRange`), the area and top width within them. There each quotient and
// root of V/√(g·A/T), V = Q/A, is finite with a positive divisor, so the checked number
// would not fail and is the one formed plain.
inline bool froudeIsPlain(bool inputsInRange, const PlainSection& section)
{
    return inputsInRange && plainSize(section.A) && plainSize(section.T);
}

// Whether the flow at depth y in the section (b, z) is not supercritical,
// FlowSection::froude(y) not above 1; false where the Froude number fails.
inline bool notSupercritical(double Q, double b, double z, double y, bool inputsInRange)
{
    const PlainSection plain = plainSectionAt(b, z, 0, y); // its perimeter is not wanted
    if (froudeIsPlain(inputsInRange, plain))
        return !(froudeNumber<PlainArithmetic>(Q / plain.A, plain.A, plain.T) > 1);
    try {
        return !(FlowSection{Q, b, z}.froude(y) > 1);
    } catch (const CalcError&) {
        return false;
    }
}

} // namespace torlena
