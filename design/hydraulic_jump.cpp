#include "design/hydraulic_jump.h"

#include "app/checked.h"
#include "app/hydraulics.h"
#include "app/numtext.h"
#include "design/basin_length.h"

#include <cmath>

namespace torlena {

const char* const kNoJumpInBasinMessage = "No se forma el resalto hidráulico en la poza con estos datos: "
                                          "modificar el ancho o la profundidad de la poza, o la elevación de salida";

namespace {

// The outlet's energy head over its own bed.
double outletHead(const DesignState& state)
{
    return state.DownstreamNormalDepth + velocityHead(state.DownstreamVelocity);
}

} // namespace

void startJumpDepths(DesignState& state, Messages& messages, double fall, float B)
{
    const double Q = state.Discharge;
    state.JumpDepth1 =
        single(SolveLowerConjugateDepth(messages, Q, state.DropStartDepth, state.DropStartVelocity, fall, 0, B));
    const double y1 = state.JumpDepth1;
    const double q = cdiv(Q, B);
    state.JumpDepth2 = single(-y1 / 2 + csqrt(y1 * y1 / 4 + cdiv(2 * q * q, 9.81 * y1)));
}

float jumpEnergyDifference(const DesignState& state, double fall)
{
    const double dropHead = fall + state.DropStartDepth + velocityHead(state.DropStartVelocity);
    return single(outletHead(state) - dropHead);
}

double TIRANTESCONJUGADOS(DesignState& state, float B, float Zb, float EnergyDifference, const JumpRules& rules)
{
    const double Q = state.Discharge;
    const double k = state.SubmergenceFactor;
    const double dE = EnergyDifference;
    const double b = B;
    const double zb = Zb;

    // Values of the last pass, held in single precision. Without any pass they stay 0
    // and the Froude number below fails, as it must.
    float A1 = 0, A2 = 0, V1 = 0, V2 = 0, T1 = 0, T2 = 0;
    float p1 = 0, p2 = 0;
    int passes = 0;
    while (!(std::fabs(static_cast<double>(state.JumpDepth1) - p1) < rules.tolerance &&
             std::fabs(static_cast<double>(state.JumpDepth2) - p2) < rules.tolerance)) {
        if (++passes > kMaxIterations)
            failNoConvergence();
        const double y1 = state.JumpDepth1;
        const double y2 = state.JumpDepth2;
        A1 = single((zb * y1 + b) * y1);
        A2 = single((zb * y2 + b) * y2);
        V1 = single(cdiv(Q, A1));
        V2 = single(cdiv(Q, A2));
        state.JumpVelocity1 = V1;
        state.JumpVelocity2 = V2;
        T1 = single(2 * zb * y1 + b);
        T2 = single(2 * zb * y2 + b);
        state.UpstreamTopWidth = T1;
        state.DownstreamTopWidth = T2;
        const double c1 = single(zb * y1 / 3 + b / 2);
        const double c2 = single(zb * y2 / 3 + b / 2);
        const double v1 = V1, v2 = V2, a1 = A1, a2 = A2, t1 = T1, t2 = T2;

        const double FE = finite((1 + k) * (y2 + v2 * v2 / 19.62) - y1 - 1.1 * v1 * v1 / 19.62 - dE);
        const double FM = finite(c2 * y2 * y2 + Q * v2 / 9.81 - c1 * y1 * y1 - Q * v1 / 9.81);

        const double J11 = cdiv(1.1 * v1 * v1 * t1, 9.81 * a1) - 1;
        const double J12 = (1 + k) * (1 - cdiv(v2 * v2 * t2, 9.81 * a2));
        const double J21 = v1 * v1 * t1 / 9.81 - 2 * c1 * y1 - zb * y1 * y1 / 3;
        const double J22 = 2 * c2 * y2 + zb * y2 * y2 / 3 - v2 * v2 * t2 / 9.81;

        p1 = state.JumpDepth1;
        p2 = state.JumpDepth2;
        const double D = finite(J11 * J22 - J12 * J21);
        // Both updates from this pass's residuals: the new y1 does not enter y2's.
        const float newY1 = single(y1 - cdiv(J22 * FE - J12 * FM, D));
        const float newY2 = single(y2 - cdiv(J11 * FM - J21 * FE, D));
        state.JumpDepth1 = newY1;
        state.JumpDepth2 = newY2;
    }

    state.JumpFroude1 = single(cdiv(V1, csqrt(cdiv(9.81 * A1, T1))));

    // The floor where the submerged sequent energy meets the outlet energy, as a depth
    // below the outlet bed; it never lies above that bed.
    const double v2 = V2;
    double depth = finite((1 + k) * (state.JumpDepth2 + v2 * v2 / 19.62) - outletHead(state));
    state.BasinFloorElevation = single(static_cast<double>(state.OutletElevation) - depth);
    if (!(state.BasinFloorElevation < state.OutletElevation)) {
        state.BasinFloorElevation = state.OutletElevation;
        depth = 0;
    }
    state.BasinDepth = single(depth);
    if (rules.roundBasinDepth)
        state.BasinDepth = single(round05(state.BasinDepth));
    return depth;
}

double solveChuteJump(DesignState& state, float EnergyDifference)
{
    return TIRANTESCONJUGADOS(state, state.ChuteBasinWidth, state.ChuteBasinSideSlope, EnergyDifference,
                              kChuteJumpRules);
}

double solveInclinedDropJump(DesignState& state, float EnergyDifference)
{
    return TIRANTESCONJUGADOS(state, state.BasinWidth, state.BasinSideSlope, EnergyDifference,
                              kInclinedDropJumpRules);
}

namespace {

bool positiveFinite(double x)
{
    return std::isfinite(x) && x > 0;
}

// Every basin type's length, as the calculation or a click in the grid would leave it.
bool everyBasinLengthPositive(const DesignState& state, const Form2Parameters& form2, Structure window)
{
    for (int type = 1; type <= 6; ++type) {
        try {
            const std::optional<float> length = basinLengthOfType(state, form2, static_cast<float>(type));
            if (!length || !positiveFinite(*length))
                return false;
            if (window == Structure::Chute && !positiveFinite(round05(*length)))
                return false;
        } catch (const CalcError&) {
            return false; // a length that cannot be formed is no basin either
        }
    }
    return true;
}

// Both depths positive, the sequent one above the entering one.
bool depthsOfAJump(const DesignState& state)
{
    const double y1 = state.JumpDepth1;
    const double y2 = state.JumpDepth2;
    // Written so that a NaN fails every test.
    return positiveFinite(y1) && positiveFinite(y2) && y2 > y1;
}

} // namespace

bool jumpFormsInBasin(const DesignState& state, const Form2Parameters& form2, Structure window)
{
    if (!depthsOfAJump(state))
        return false;
    if (!(std::isfinite(state.JumpFroude1) && state.JumpFroude1 > 1))
        return false;
    if (!(std::isfinite(state.BasinDepth) && state.BasinDepth >= 0))
        return false;
    return everyBasinLengthPositive(state, form2, window);
}

std::optional<double> solveJumpInBasin(DesignState& state, float EnergyDifference, const Form2Parameters& form2,
                                       Structure window)
{
    double floorBelowOutlet = 0;
    try {
        floorBelowOutlet = window == Structure::Chute ? solveChuteJump(state, EnergyDifference)
                                                            : solveInclinedDropJump(state, EnergyDifference);
    } catch (const CalcError&) {
        if (depthsOfAJump(state))
            throw;
        return std::nullopt;
    }
    if (!jumpFormsInBasin(state, form2, window))
        return std::nullopt;
    return floorBelowOutlet;
}

} // namespace torlena
