#include "design/chute/chute_trajectory.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "design/frame/basin_jump_solver.h"
#include "hydraulics/hydraulics.h"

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
    "Salida(m)";

namespace {

// Whether a ramp slope passes each check as the calculation stores and compares it.
bool notBelow(double Z, double Zmin)
{
    return !(double(single(Z)) < Zmin);
}

bool steeperThanTheReach(double Z, float S)
{
    return single(double(single(Z)) * static_cast<double>(S)) < 1.0f;
}

} // namespace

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
    // Finer steps only where the coarser leave no slope between both limits, down to the
    // digits a single-precision slope keeps.
    const auto up = [&](double step, int decimals) {
        double Z = Round(std::ceil(Zmin / step) * step, decimals);
        return notBelow(Z, Zmin) ? Z : Round(Z + step, decimals);
    };
    const double candidates[] = {Round(cdiv(Zmin + 0.05, 0.05)) * 0.05, up(0.05, 2), up(0.01, 2), up(0.001, 3),
                                 up(0.0001, 4), up(0.00001, 5), up(0.000001, 6)};
    for (const double Z : candidates)
        if (notBelow(Z, Zmin) && steeperThanTheReach(Z, S))
            return Z;
    return std::nullopt;
}

double leastSlopeText(double Zmin)
{
    double Z = Round(std::ceil(Zmin * 1000) / 1000, 3);
    while (!notBelow(Z, Zmin))
        Z = Round(Z + 0.001, 3);
    return Z;
}

double leastSlopeNotSteeperThan(float S)
{
    // From just below 1/S up: the first slope whose product with S reaches 1 as stored.
    double Z = Round(std::floor(cdiv(1, S) * 1000) / 1000 - 0.002, 3);
    for (int i = 0; i < kMaxIterations && steeperThanTheReach(Z, S); ++i)
        Z = Round(Z + 0.001, 3);
    return Z;
}

std::string rampLimitsMessage(double Zmin, float S, const std::optional<std::string>& outletRemedy)
{
    return kEntryRampSlopeMessage + numText(leastSlopeText(Zmin)) + kRampLimitsMessage +
           numText(leastSlopeNotSteeperThan(S)) + kRampLimitsChange +
           (outletRemedy ? " a " + *outletRemedy + " o menos"
                         : std::string(" o reduzca la pendiente del último tramo de la rápida"));
}

double chuteJumpFall(const ProfileState& profile)
{
    return static_cast<double>(profile.DropStartElevation) - profile.OutletElevation;
}

void startChuteJump(JumpState& jump, float discharge, const ControlSectionState& control, const ProfileState& profile,
                    const BasinState& basin)
{
    startJumpDepths(jump, discharge, control, chuteJumpFall(profile), basin.ChuteWidth);
}

std::optional<double> chuteBasinWidthLimit(const ChuteState& chute, const ControlSectionState& control,
                                           const ProfileState& profile, const BasinState& basin)
{
    const double fall = static_cast<double>(profile.DropStartElevation) - basin.FloorElevation;
    const double Bmax = maxBasinWidth(chute.BottomWidth, profile.EntryRampSlope, fall, control.DropStartFroude);
    // Compared as stored in single precision: a basin exactly as wide is reported too.
    if (single(Bmax) > basin.ChuteWidth)
        return std::nullopt;
    return Bmax;
}

void checkChuteBasinWidth(const ChuteState& chute, const ControlSectionState& control, const ProfileState& profile,
                          const BasinState& basin, Messages& messages)
{
    if (const std::optional<double> Bmax = chuteBasinWidthLimit(chute, control, profile, basin))
        messages.inform(kBasinWidthMessage + numText(Round(*Bmax, 3)));
}

ChuteTrajectoryOutcome chuteTrajectory(const ChuteState& chute, const ControlSectionState& control,
                                       const BasinState& basin, ProfileState& profile, Messages& messages)
{
    ChuteTrajectoryOutcome outcome;
    const double S = chute.LastReachSlope;
    const double V = control.DropStartVelocity;
    profile.TrajectoryCoefA = single(cdiv(-kGravity * (1 + S * S), 4.5 * V * V));
    profile.TrajectoryCoefB = single(-S);
    const double a = profile.TrajectoryCoefA;
    const double b = profile.TrajectoryCoefB;
    const double drop = profile.DropStartElevation;
    const double fall = drop - basin.FloorElevation;

    // One pass with the ramp as typed and, when it is too flat for the jet, one more
    // with the corrected ramp, which always passes; the bound only guards the loop.
    for (int pass = 1;; ++pass) {
        if (pass > kMaxIterations)
            failNoConvergence();
        const double Z1 = profile.EntryRampSlope;
        if (single(Z1 * S) >= 1.0f) {
            messages.inform(kRampNotSteeperMessage + numText(leastSlopeNotSteeperThan(chute.LastReachSlope)));
            outcome.stopped = true;
            return outcome;
        }
        profile.CurveHorizontalLength = single(tangentPointX(a, b, Z1));
        const double xT = profile.CurveHorizontalLength;
        profile.RampTopElevation = single(drop - std::fabs(a * xT * xT + b * xT));

        const double Zmin = leastEntryRampSlope(a, b, floorReachX(a, b, fall));
        if (!(Z1 < Zmin))
            return outcome;
        const std::optional<double> Zc = correctedEntryRampSlope(Zmin, chute.LastReachSlope);
        if (!Zc) {
            outcome.noSlopeAbove = Zmin;
            outcome.stopped = true;
            return outcome;
        }
        messages.inform(kEntryRampSlopeMessage + numText(*Zc));
        outcome.correctedEntryRampSlope = numText(*Zc);
        profile.EntryRampSlope = single(*Zc);
    }
}

} // namespace torlena
