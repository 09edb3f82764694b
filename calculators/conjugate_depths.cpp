#include "calculators/conjugate_depths.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

#include <cmath>
#include <optional>

namespace torlena {

const char* const kNoJumpMessage =
    "El tirante Y1 debe ser menor que el tirante crítico: no se forma resalto";
const char* const kNoJumpLengthMessage =
    "La longitud del salto no se calcula para el talud Z ingresado: el factor de longitud "
    "del salto está ajustado para taludes de 0 a 1.5";

namespace {

// The window's result boxes, by what they show.
namespace box {
constexpr const char* sequentDepth = "Text6"; // y2
constexpr const char* depthRatio = "Text7";   // y2/y1
constexpr const char* jumpLength = "Text8";
constexpr const char* energyLoss = "Text9"; // E1 - E2
constexpr const char* froude1 = "Text10";
constexpr const char* froude2 = "Text11";
constexpr const char* relativeEnergy = "Text12"; // 100·E2/E1
constexpr const char* velocity1 = "Text13";
constexpr const char* velocity2 = "Text14";
} // namespace box

// The sequent depth must lie above y1 and carry subcritical flow; Newton can end on a
// negative depth or fall back onto y1 itself when it starts below the critical depth.
void requireSequentDepth(double Q, double y1, double y2, double b, double z)
{
    if (!(y2 > y1))
        failNoConvergence();
    const double A2 = sectionArea(b, z, y2);
    const double T2 = sectionTopWidth(b, z, y2);
    if (!(A2 > 0) || !(criticalFlowExcess(1, Q, A2, T2) < 0))
        failNoConvergence();
}

// Whether the flow at y1 is supercritical, so that a jump can form. Empty when the
// inputs cannot even give a Froude number: the calculation then fails on its own.
std::optional<bool> formsJump(const JumpInputs& in)
{
    try {
        const double Q = single(Val(in.discharge));
        const double z = Val(in.sideSlope);
        const double b = Val(in.bottomWidth);
        const double y1 = single(Val(in.depthBeforeJump));
        return FlowSection{Q, b, z}.froude(y1) > 1;
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

} // namespace

float SolveSequentDepth(float Q, float y1, double b, double z, JumpState& jump)
{
    const double q0 = Q;
    const double d1 = y1;
    float y2;
    if (z == 0) {
        y2 = single(rectangularConjugateDepth(cdiv(q0, b), d1));
    } else {
        float y = single(10.0 * d1);
        const double c1 = 0.5 * (b + 2 * z * d1 / 3);
        jump.Velocity1 = single(cdiv(q0, sectionArea(b, z, d1)));
        const double M1 = finite(c1 * d1 * d1 + q0 * jump.Velocity1 / kGravity);
        float yPrev = 0;
        int steps = 0;
        while (!(std::fabs(static_cast<double>(yPrev) - y) < 0.0001)) {
            if (++steps > kMaxIterations)
                failNoConvergence();
            const double yd = y;
            jump.Velocity2 = single(cdiv(q0, sectionArea(b, z, yd)));
            jump.SequentTopWidth = single(sectionTopWidth(b, z, yd));
            const double V2 = jump.Velocity2;
            const double T2 = jump.SequentTopWidth;
            const double c = 0.5 * (b + 2 * z * yd / 3);
            const double f = finite(c * yd * yd + q0 * V2 / kGravity - M1);
            const double fp = finite(z * yd * yd / 3 + 2 * yd * c - V2 * V2 * T2 / kGravity);
            yPrev = y;
            y = single(yd - cdiv(f, fp));
        }
        y2 = y;
    }
    requireSequentDepth(q0, d1, y2, b, z);
    return y2;
}

double JumpLengthFactorPolynomial(double z)
{
    return finite(((((-6.9689 * std::pow(z, 5) + 27.378 * std::pow(z, 4)) - 36.044 * std::pow(z, 3)) +
                    18.822 * z * z) +
                   2.4133 * z) +
                  5);
}

CalculatorOutput calculateJump(const JumpInputs& in, float& discharge, JumpState& jump, ProfileState& profile)
{
    CalculatorOutput out;
    // A y1 of 0, or at or above the critical depth, has the calculator's own messages.
    const std::optional<std::string> wrong =
        checkBoxes({{in.discharge, "Caudal (m³/s)", BoxRule::AboveZero, kLargestDischarge, kLeastDischarge},
                    {in.sideSlope, "Talud, Z(H:V)", BoxRule::ZeroOrMore, kLargestSideSlope},
                    {in.bottomWidth, "Ancho de base (m)", BoxRule::ZeroOrMore},
                    {in.depthBeforeJump, "Tirante aguas arriba, y1", BoxRule::ZeroOrMore}},
                   kLargestTypedValue);
    if (wrong) {
        out.failed = true;
        out.message = *wrong;
        return out;
    }
    if (formsJump(in) == false) {
        out.failed = true;
        out.message = kNoJumpMessage;
        return out;
    }
    try {
        discharge = single(Val(in.discharge));
        const double z = Val(in.sideSlope);
        const double b = Val(in.bottomWidth);
        jump.Depth1 = single(Val(in.depthBeforeJump));
        jump.Depth2 = SolveSequentDepth(discharge, jump.Depth1, b, z, jump);

        const double Q = discharge;
        const double y1 = jump.Depth1;
        const double y2 = jump.Depth2;
        const double A1 = sectionArea(b, z, y1);
        const double A2 = sectionArea(b, z, y2);
        jump.Velocity1 = single(cdiv(Q, A1));
        jump.Velocity2 = single(cdiv(Q, A2));
        jump.ToeTopWidth = single(sectionTopWidth(b, z, y1));
        jump.SequentTopWidth = single(sectionTopWidth(b, z, y2));
        const double V1 = jump.Velocity1;
        const double V2 = jump.Velocity2;
        const double D1 = cdiv(A1, jump.ToeTopWidth);
        const double D2 = cdiv(A2, jump.SequentTopWidth);
        const double F1 = froudeNumber(V1, D1);
        const double F2 = froudeNumber(V2, D2);
        // Q²/(2g·A²), not the relations' velocity head of Q/A (FlowSection::specificEnergy):
        // the two differ in the last bit for about one section in nine, and the energy loss
        // shown is a difference of near numbers that such a bit can move.
        const double E1 = y1 + cdiv(Q * Q, 2 * kGravity * A1 * A1);
        const double E2 = y2 + cdiv(Q * Q, 2 * kGravity * A2 * A2);

        const double K = Round(JumpLengthFactorPolynomial(z), 1);
        const bool lengthKnown = K > 0;
        if (lengthKnown)
            profile.StructureLength = single(K * (y2 - y1));

        showRounded(out, box::sequentDepth, y2);
        showRounded(out, box::depthRatio, cdiv(y2, y1));
        if (lengthKnown)
            showRounded(out, box::jumpLength, profile.StructureLength);
        else
            out.boxes.push_back({box::jumpLength, ""}); // no earlier length may stand there
        showRounded(out, box::energyLoss, E1 - E2);
        showRounded(out, box::froude1, F1);
        showRounded(out, box::froude2, F2);
        showRounded(out, box::relativeEnergy, cdiv(100 * E2, E1));
        showRounded(out, box::velocity1, V1);
        showRounded(out, box::velocity2, V2);
        if (!lengthKnown)
            out.message = kNoJumpLengthMessage;
    } catch (const CalcError&) {
        out.failed = true;
        out.message = kCalculatorFailureMessage;
    }
    return out;
}

bool rectangularPicture(const std::string& text2)
{
    try {
        return Val(text2) == 0;
    } catch (const CalcError&) {
        return false; // a number too large to read is certainly not zero
    }
}

} // namespace torlena
