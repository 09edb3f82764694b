#include "design/chute_trajectory.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "design/hydraulic_jump.h"

#include <cmath>

namespace torlena {

const char* const kBasinWidthMessage = "Ancho de poza debe ser menor de: ";
const char* const kEntryRampSlopeMessage = "El Talud(Z) de la rampa de ingreso a la poza debe ser >=";
const char* const kRampNotSteeperMessage =
    "La rampa de ingreso a la poza debe ser más empinada que el último tramo de la rápida; "
    "el Talud(Z) de la rampa debe ser menor de: ";
const char* const kRampLimitsMessage = " y menor de ";
const char* const kRampLimitsChange =
    " (más empinada que el último tramo de la rápida), y no hay talud entre ambos límites: baje la Elev. "
    "Salida(m) o reduzca la pendiente del último tramo de la rápida";

double maxBasinWidth(double chuteBottomWidth, double Z1, double fall, double froude)
{
    return finite(chuteBottomWidth +
                  cdiv(2 * Z1 * fall * csqrt(1 + cdiv(1, Z1 * Z1)), 3 * froude));
}

double tangentPointX(double a, double b, double Z1)
{
    return cdiv(-(1 + b * Z1), 2 * a * Z1);
}

double floorReachX(double a, double b, double fall)
{
    return cdiv(-b - csqrt(b * b - 4 * a * fall), 2 * a);
}

double leastEntryRampSlope(double a, double b, double xF)
{
    return cdiv(-1, 2 * a * xF + b);
}

std::optional<double> correctedEntryRampSlope(double Zmin, float S)
{
    // The next 0.05 step at least 0.025 above the least slope first; where that is as flat
    // as the last reach, the first 0.05, 0.01 or 0.001 step at or above the least slope.
    const auto up = [&](double step) { return std::ceil(Zmin / step) * step; };
    const double candidates[] = {Round(cdiv(Zmin + 0.05, 0.05)) * 0.05, up(0.05), up(0.01), up(0.001)};
    for (const double Z : candidates) {
        // Checked as the next pass stores and compares it.
        const double Z1 = single(Z);
        if (!(Z1 < Zmin) && single(Z1 * static_cast<double>(S)) < 1.0f)
            return Z;
    }
    return std::nullopt;
}

double chuteJumpFall(const DesignState& state)
{
    return static_cast<double>(state.DropStartElevation) - state.OutletElevation;
}

void startChuteJump(DesignState& state)
{
    startJumpDepths(state, chuteJumpFall(state), state.ChuteBasinWidth);
}

void checkChuteBasinWidth(const DesignState& state, Messages& messages)
{
    const double fall = static_cast<double>(state.DropStartElevation) - state.BasinFloorElevation;
    const double Bmax = maxBasinWidth(state.ChuteBottomWidth, state.EntryRampSlope, fall, state.DropStartFroude);
    // Compared as stored in single precision: a basin exactly as wide is reported too.
    if (!(single(Bmax) > state.ChuteBasinWidth))
        messages.inform(kBasinWidthMessage + numText(Round(Bmax, 3)));
}

ChuteTrajectoryOutcome chuteTrajectory(DesignState& state, Messages& messages)
{
    ChuteTrajectoryOutcome outcome;
    const double S = state.LastReachSlope;
    const double V = state.DropStartVelocity;
    state.TrajectoryCoefA = single(cdiv(-9.81 * (1 + S * S), 4.5 * V * V));
    state.TrajectoryCoefB = single(-S);
    const double a = state.TrajectoryCoefA;
    const double b = state.TrajectoryCoefB;
    const double drop = state.DropStartElevation;
    const double fall = drop - state.BasinFloorElevation;

    // One pass with the ramp as typed and, when it is too flat for the jet, one more
    // with the corrected ramp, which always passes; the bound only guards the loop.
    for (int pass = 1;; ++pass) {
        if (pass > kMaxIterations)
            failNoConvergence();
        const double Z1 = state.EntryRampSlope;
        if (single(Z1 * S) >= 1.0f) {
            messages.inform(kRampNotSteeperMessage + numText(Round(cdiv(1, S), 3)));
            outcome.stopped = true;
            return outcome;
        }
        state.CurveHorizontalLength = single(tangentPointX(a, b, Z1));
        const double xT = state.CurveHorizontalLength;
        state.RampTopElevation = single(drop - std::fabs(a * xT * xT + b * xT));

        const double Zmin = leastEntryRampSlope(a, b, floorReachX(a, b, fall));
        if (!(Z1 < Zmin))
            return outcome;
        const std::optional<double> Zc = correctedEntryRampSlope(Zmin, state.LastReachSlope);
        if (!Zc) {
            messages.inform(kEntryRampSlopeMessage + numText(Round(Zmin, 3)) + kRampLimitsMessage +
                            numText(Round(cdiv(1, S), 3)) + kRampLimitsChange);
            outcome.stopped = true;
            return outcome;
        }
        messages.inform(kEntryRampSlopeMessage + numText(*Zc));
        outcome.Text21 = numText(*Zc);
        state.EntryRampSlope = single(*Zc);
    }
}

} // namespace torlena
