#pragma once
// The conjugate-depth calculator without its window: the hydraulic jump
// in a trapezoidal (z > 0) or rectangular (z = 0) channel from the typed texts.
#include "app/design_state.h"
#include "calculators/normal_critical.h"

#include <string>

namespace torlena {

// Shown, with nothing written, when the depth before the jump is not supercritical.
extern const char* const kNoJumpMessage;
// Shown in place of the jump length when the length factor is not positive
// (the factor polynomial is fitted for side slopes 0 to 1.5).
extern const char* const kNoJumpLengthMessage;

// The texts of the four input boxes.
struct JumpInputs {
    std::string discharge;       // discharge Q
    std::string sideSlope;       // side slope z (0 = rectangular)
    std::string bottomWidth;     // bottom width b
    std::string depthBeforeJump; // depth before the jump y1
};

// The calculator's sequent depth y2 of a jump from y1, conserving the momentum function
// M(y) = Q²/(9.81·A) + y²·(b/2 + z·y/3): the rectangle's closed form for z = 0
// (rectangularConjugateDepth), otherwise Newton from 10·y1 with each iterate stored in
// single precision, until a step is below 0.0001 m. The Newton loop leaves its working
// velocities and top width in `jump.Velocity1`, `jump.Velocity2` and `jump.SequentTopWidth`.
// A result that is not a subcritical depth above y1 (a negative depth, or a return onto y1
// itself) fails.
float SolveSequentDepth(float Q, float y1, double b, double z, JumpState& jump);

// The jump-length factor K(z) of a trapezoidal basin: K(0) = 5, K(1) ≈ 10.6. The
// calculator's fit, of degree 5; the inclined drop's basin check takes another of the
// same factor, of degree 3 (trapezoidalLengthFactorOfSideSlope). They agree only near
// z = 0 (at z = 2 this gives 11.8, that one 22.63), and each window's lengths have always
// come from its own, so neither replaces the other.
double JumpLengthFactorPolynomial(double z);

// The calculate button: writes `Discharge`, `jump.Depth1`, `jump.Depth2`,
// `jump.Velocity1`, `jump.Velocity2`, `jump.ToeTopWidth`, `jump.SequentTopWidth` and
// `profile.StructureLength` in that order, then the nine result boxes.
CalculatorOutput calculateJump(const JumpInputs& inputs, float& discharge, JumpState& jump, ProfileState& profile);

// Which picture the side-slope text selects: true for the rectangular one (the
// text reads as 0, an empty text included), false for the trapezoidal one.
bool rectangularPicture(const std::string& text2);

} // namespace torlena
