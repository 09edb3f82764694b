/*
 * Works out a hydraulic jump from the four typed boxes. checkBoxes runs first, then formsJump,
 * which requires supercritical flow at y1. Y then finds the sequent depth y2: in closed form when
 * Z is 0, otherwise by Newton iteration on the momentum function. calculateJump derives the
 * energies, Froude numbers, velocities and jump length from y1 and y2. It stores them in the
 * shared DesignState and returns them as rounded box texts. Any CalcError ends in a failure
 * message.
 */
#include "app/conjugate_depths.h"

#include "app/checked.h"
#include "app/hydraulics.h"
#include "app/input_check.h"
#include "app/numtext.h"

#include <cmath>
#include <optional>

namespace torlena {

// Shown when the Froude number at y1 is at most 1.
const char* const kNoJumpMessage =
    "El tirante Y1 debe ser menor que el tirante crítico: no se forma resalto";
// Shown together with the results, without marking the output failed, when the rounded length
// factor is not positive.
const char* const kNoJumpLengthMessage =
    "La longitud del salto no se calcula para el talud Z ingresado: el factor de longitud "
    "del salto está ajustado para taludes de 0 a 1.5";

namespace {

// The sequent depth must lie above y1 and carry subcritical flow; Newton can end on a
// negative depth or fall back onto y1 itself when it starts below the critical depth.
void requireSequentDepth(double Q, double y1, double y2, double b, double z)
{
    // Written negated so that a NaN depth fails too.
    if (!(y2 > y1))
        failNoConvergence();
    const double A2 = sectionArea(b, z, y2);
    const double T2 = sectionTopWidth(b, z, y2);
    // Q²T/(gA³) < 1, which is F2² < 1 with no division by a zero area.
    if (!(A2 > 0) || !(Q * Q * T2 < kGravity * A2 * A2 * A2))
        failNoConvergence();
}

// Whether the flow at y1 is supercritical, so that a jump can form. Empty when the
// inputs cannot even give a Froude number: the calculation then fails on its own.
std::optional<bool> formsJump(const JumpInputs& in)
{
    // Any CalcError here gives nullopt, and calculateJump lets nullopt through. Its own try block
    // then meets the same error and reports the calculator failure.
    try {
        const double Q = single(Val(in.Text1));
        const double z = Val(in.Text2);
        const double b = Val(in.Text3);
        const double y1 = single(Val(in.Text4));
        const double A1 = sectionArea(b, z, y1);
        const double T1 = sectionTopWidth(b, z, y1);
        return froudeNumber(cdiv(Q, A1), A1, T1) > 1;
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

} // namespace

// Sequent depth for discharge Q and toe depth y1. The trapezoidal branch also writes
// JumpVelocity1, JumpVelocity2 and DownstreamTopWidth into state as it iterates.
float Y(float Q, float y1, double b, double z, DesignState& state)
{
    const double q0 = Q;
    const double d1 = y1;
    float y2;
    if (z == 0) {
        const double q = cdiv(q0, b);
        // Rectangular form with unit discharge q = Q/b: y2 = -y1/2 + sqrt(2q²/(g·y1) + y1²/4).
        y2 = single(-d1 / 2 + csqrt(cdiv(2 * q * q, kGravity * d1) + d1 * d1 / 4));
    } else {
        // Starting well above y1 steers Newton towards the subcritical root.
        float y = single(10.0 * d1);
        // c·y² is A times the centroid depth: y²(b/2 + zy/3) = by²/2 + zy³/3.
        const double c1 = 0.5 * (b + 2 * z * d1 / 3);
        state.JumpVelocity1 = single(cdiv(q0, sectionArea(b, z, d1)));
        // M1 = A1·ȳ1 + Q²/(g·A1), the momentum function at the toe; the loop seeks y with the same
        // value.
        const double M1 = finite(c1 * d1 * d1 + q0 * state.JumpVelocity1 / kGravity);
        float yPrev = 0;
        int steps = 0;
        // Stops once two successive iterates differ by under 0.0001. A NaN never meets this, so it
        // runs into kMaxIterations.
        while (!(std::fabs(static_cast<double>(yPrev) - y) < 0.0001)) {
            if (++steps > kMaxIterations)
                failNoConvergence();
            const double yd = y;
            state.JumpVelocity2 = single(cdiv(q0, sectionArea(b, z, yd)));
            state.DownstreamTopWidth = single(sectionTopWidth(b, z, yd));
            const double V2 = state.JumpVelocity2;
            const double T2 = state.DownstreamTopWidth;
            const double c = 0.5 * (b + 2 * z * yd / 3);
            const double f = finite(c * yd * yd + q0 * V2 / kGravity - M1);
            // The derivative of M(y) is A − Q²T/(gA²). Here zy²/3 + 2yc equals by + zy², which is
            // A.
            const double fp = finite(z * yd * yd / 3 + 2 * yd * c - V2 * V2 * T2 / kGravity);
            yPrev = y;
            y = single(yd - cdiv(f, fp));
        }
        y2 = y;
    }
    requireSequentDepth(q0, d1, y2, b, z);
    return y2;
}

// Jump length factor K as a polynomial in Z, equal to 5 at Z = 0. At Z = 1 the terms sum to
// 10.6004.
double JumpLengthFactorPolynomial(double z)
{
    return finite(((((-6.9689 * std::pow(z, 5) + 27.378 * std::pow(z, 4)) - 36.044 * std::pow(z, 3)) +
                    18.822 * z * z) +
                   2.4133 * z) +
                  5);
}

CalculatorOutput calculateJump(const JumpInputs& in, DesignState& state)
{
    CalculatorOutput out;
    // A y1 of 0, or at or above the critical depth, has the calculator's own messages.
    const std::optional<std::string> wrong = checkBoxes({{in.Text1, "Caudal (m³/s)", BoxRule::AboveZero},
                                                         {in.Text2, "Talud, Z(H:V)", BoxRule::ZeroOrMore},
                                                         {in.Text3, "Ancho de base (m)", BoxRule::ZeroOrMore},
                                                         {in.Text4, "Tirante aguas arriba, y1", BoxRule::ZeroOrMore}},
                                                        kLargestTypedValue);
    if (wrong) {
        out.failed = true;
        out.message = *wrong;
        return out;
    }
    // Compared with false so that only a computed Froude ≤ 1 stops here.
    if (formsJump(in) == false) {
        out.failed = true;
        out.message = kNoJumpMessage;
        return out;
    }
    try {
        state.Discharge = single(Val(in.Text1));
        const double z = Val(in.Text2);
        const double b = Val(in.Text3);
        state.JumpDepth1 = single(Val(in.Text4));
        // Y's writes to the velocities and top widths are overwritten below from the stored
        // depths.
        state.JumpDepth2 = Y(state.Discharge, state.JumpDepth1, b, z, state);

        const double Q = state.Discharge;
        const double y1 = state.JumpDepth1;
        const double y2 = state.JumpDepth2;
        const double A1 = sectionArea(b, z, y1);
        const double A2 = sectionArea(b, z, y2);
        state.JumpVelocity1 = single(cdiv(Q, A1));
        state.JumpVelocity2 = single(cdiv(Q, A2));
        state.UpstreamTopWidth = single(sectionTopWidth(b, z, y1));
        state.DownstreamTopWidth = single(sectionTopWidth(b, z, y2));
        const double V1 = state.JumpVelocity1;
        const double V2 = state.JumpVelocity2;
        const double D1 = cdiv(A1, state.UpstreamTopWidth);
        const double D2 = cdiv(A2, state.DownstreamTopWidth);
        const double F1 = cdiv(V1, csqrt(kGravity * D1));
        const double F2 = cdiv(V2, csqrt(kGravity * D2));
        const double E1 = y1 + cdiv(Q * Q, 2 * kGravity * A1 * A1);
        const double E2 = y2 + cdiv(Q * Q, 2 * kGravity * A2 * A2);

        // Rounded to one decimal, e.g. Z = 1 gives K = 10.6 and L = 10.6·(y2 − y1). A K of 0 or
        // less leaves StructureLength as it was.
        const double K = Round(JumpLengthFactorPolynomial(z), 1);
        const bool lengthKnown = K > 0;
        if (lengthKnown)
            state.StructureLength = single(K * (y2 - y1));

        showRounded(out, "Text6", y2);
        showRounded(out, "Text7", cdiv(y2, y1));
        if (lengthKnown)
            showRounded(out, "Text8", state.StructureLength);
        else
            out.boxes.push_back({"Text8", ""}); // no earlier length may stand there
        showRounded(out, "Text9", E1 - E2);
        showRounded(out, "Text10", F1);
        showRounded(out, "Text11", F2);
        // The share of E1 left after the jump, in percent.
        showRounded(out, "Text12", cdiv(100 * E2, E1));
        showRounded(out, "Text13", V1);
        showRounded(out, "Text14", V2);
        if (!lengthKnown)
            out.message = kNoJumpLengthMessage;
    } catch (const CalcError&) {
        out.failed = true;
        out.message = kCalculatorFailureMessage;
    }
    return out;
}

// True only when Text2 reads as exactly 0; a box that cannot be read gives the trapezoidal
// picture.
bool rectangularPicture(const std::string& text2)
{
    try {
        return Val(text2) == 0;
    } catch (const CalcError&) {
        return false; // a number too large to read is certainly not zero
    }
}

} // namespace torlena
