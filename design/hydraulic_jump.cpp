#include "design/hydraulic_jump.h"

#include "app/bracket.h"
#include "app/checked.h"
#include "app/hydraulics.h"
#include "app/messages.h"
#include "app/numtext.h"

#include <cmath>

namespace torlena {

const char* const kNoJumpChuteMessage = "No se forma el resalto hidráulico en la poza con estos datos: "
                                        "bajar la Elev. Salida(m) o subir k (% de ahogamiento)";
const char* const kNoJumpInclinedDropMessage = "No se forma el resalto hidráulico en la poza con estos datos: "
                                               "bajar la Elev. Salida(m), subir la Elev. Inicio de Caída(m) o "
                                               "subir k (% de ahogamiento)";
const char* const kNoJumpSupercriticalMessage = "No se forma el resalto hidráulico en la poza con estos datos: "
                                                "aumentar el Ancho de base(b) aguas abajo";

namespace {

// The outlet's energy head over its own bed.
double outletHead(const DesignState& state)
{
    return state.DownstreamNormalDepth + velocityHead(state.DownstreamVelocity);
}

// Bisection of f on [lo, hi], where f(lo) < 0 <= f(hi), down to the last digits of a
// double.
template <typename F>
double bisect(F f, double lo, double hi)
{
    return halve([&](double y) { return f(y) < 0; }, Bracket{lo, hi}, 1e-14).middle();
}

// The trapezoidal basin section of the method, in double precision.
struct BasinSection {
    double Q, B, Z;

    double area(double y) const { return (Z * y + B) * y; }
    double topWidth(double y) const { return 2 * Z * y + B; }
    double velocityHeadAt(double y) const
    {
        const double V = Q / area(y);
        return V * V / (2 * kGravity);
    }
    // Q²·T/(g·A³) − factor: 0 where the flow is critical (factor 1).
    double criticalExcess(double y, double factor) const
    {
        const double A = area(y);
        return Q * Q * topWidth(y) / (kGravity * A * A * A) - factor;
    }
    double momentum(double y) const { return Q * Q / (kGravity * area(y)) + y * y * (B / 2 + Z * y / 3); }

    // The depth where Q²·T/(g·A³) equals `factor` (1: the critical depth).
    double criticalDepth(double factor) const
    {
        double hi = 1;
        for (int i = 0; i < 200 && criticalExcess(hi, factor) > 0; ++i)
            hi *= 2;
        double lo = hi;
        for (int i = 0; i < 400 && criticalExcess(lo, factor) < 0; ++i)
            lo /= 2;
        return bisect([&](double y) { return -criticalExcess(y, factor); }, lo, hi);
    }

    // The subcritical depth with the momentum of the supercritical depth y1.
    double sequentDepth(double y1, double yc) const
    {
        const double M1 = momentum(y1);
        double hi = 2 * yc;
        for (int i = 0; i < 200 && momentum(hi) < M1; ++i)
            hi *= 2;
        return bisect([&](double y) { return momentum(y) - M1; }, yc, hi);
    }
};

BasinSection basinSection(double Q, double B, double Zb)
{
    // A basin of no width carries nothing: the same failure as the Part's own arithmetic.
    if (!(B > 0 || Zb > 0))
        throw CalcError(Fault::DivisionByZero);
    return {Q, B, Zb};
}

} // namespace

std::optional<JumpDepths> methodJump(double Q, double B, double Zb, double k, double dE)
{
    const BasinSection basin = basinSection(Q, B, Zb);
    const double yc = basin.criticalDepth(1);
    // The energy balance at a toe depth y1 below critical, y2 its conjugate.
    const auto balance = [&](double y1) {
        const double y2 = basin.sequentDepth(y1, yc);
        return (1 + k) * (y2 + basin.velocityHeadAt(y2)) - y1 - 1.1 * basin.velocityHeadAt(y1) - dE;
    };
    // The toe's velocity head grows without bound as y1 falls: a depth where the balance
    // is negative lies below any root.
    double lo = yc / 2;
    for (int i = 0; i < 200 && !(balance(lo) < 0); ++i)
        lo /= 2;
    if (!(balance(lo) < 0))
        return std::nullopt;
    // Up towards the critical depth in small steps; the first sign change holds the root.
    constexpr int kSteps = 400;
    const double ratio = std::pow(yc / lo, 1.0 / kSteps);
    double below = lo;
    for (int i = 1; i <= kSteps; ++i) {
        const double above = i == kSteps ? yc : lo * std::pow(ratio, i);
        if (!(balance(above) < 0)) {
            const double y1 = bisect(balance, below, above);
            return JumpDepths{y1, basin.sequentDepth(y1, yc)};
        }
        below = above;
    }
    return std::nullopt;
}

namespace {

// The supercritical depth where y + factor·V²/19.62 equals H; none when H lies at or
// below the least value of that energy.
std::optional<double> supercriticalDepth(const BasinSection& basin, double H, double factor)
{
    const auto energy = [&](double y) { return y + factor * basin.velocityHeadAt(y); };
    // The energy is least where Q²·T/(g·A³) = 1/factor; below that depth it falls as y rises.
    const double yLeast = basin.criticalDepth(1 / factor);
    if (!(energy(yLeast) < H))
        return std::nullopt;
    double lo = yLeast / 2;
    for (int i = 0; i < 200 && !(energy(lo) > H); ++i)
        lo /= 2;
    return bisect([&](double y) { return H - energy(y); }, lo, yLeast);
}

} // namespace

std::optional<JumpDepths> jumpOnFloor(double Q, double B, double Zb, double H)
{
    const BasinSection basin = basinSection(Q, B, Zb);
    const std::optional<double> y1 = supercriticalDepth(basin, H, 1.1);
    const double yc = basin.criticalDepth(1);
    // A toe at or above the critical depth is no supercritical entry.
    if (!y1 || !(*y1 < yc))
        return std::nullopt;
    return JumpDepths{*y1, basin.sequentDepth(*y1, yc)};
}

namespace {

// Hears the closed form's own message: where that form has no toe depth, the start
// value comes from a bracket instead, and the user hears of a missing jump only once.
class Unheard : public Messages {
public:
    void inform(const std::string&) override {}
    void warn(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
};

} // namespace

void startJumpDepths(DesignState& state, double fall, float B)
{
    const double Q = state.Discharge;
    if (!(B > 0)) {
        // No rectangle to start from (a triangular basin): no start values, and the
        // solver takes the method's own pair.
        state.JumpDepth1 = 0;
        state.JumpDepth2 = 0;
        return;
    }
    Unheard unheard;
    double y1 = SolveLowerConjugateDepth(unheard, Q, state.DropStartDepth, state.DropStartVelocity, fall, 0, B);
    if (!(y1 > 0)) {
        // The same lossless toe depth on a rectangular floor at the outlet bed, bracketed.
        const BasinSection floor = basinSection(Q, B, 0);
        const double H = fall + state.DropStartDepth + velocityHead(state.DropStartVelocity);
        y1 = supercriticalDepth(floor, H, 1).value_or(0.5 * floor.criticalDepth(1));
    }
    state.JumpDepth1 = single(y1);
    y1 = state.JumpDepth1;
    const double q = cdiv(Q, B);
    state.JumpDepth2 = single(-y1 / 2 + csqrt(y1 * y1 / 4 + cdiv(2 * q * q, kGravity * y1)));
}

float jumpEnergyDifference(const DesignState& state, double fall)
{
    const double dropHead = fall + state.DropStartDepth + velocityHead(state.DropStartVelocity);
    return single(outletHead(state) - dropHead);
}

namespace {

// What the jump leaves of its last pass, in single precision.
struct JumpPass {
    float A1 = 0, A2 = 0, V1 = 0, V2 = 0, T1 = 0, T2 = 0;
};

// The section values at depths y1, y2 of a basin B wide with side slope Zb.
JumpPass passAt(double Q, double b, double zb, double y1, double y2)
{
    JumpPass p;
    p.A1 = single((zb * y1 + b) * y1);
    p.A2 = single((zb * y2 + b) * y2);
    p.V1 = single(cdiv(Q, p.A1));
    p.V2 = single(cdiv(Q, p.A2));
    p.T1 = single(2 * zb * y1 + b);
    p.T2 = single(2 * zb * y2 + b);
    return p;
}

// Newton on both depths from JumpDepth1 and JumpDepth2; leaves the last iterates there
// and returns the values of the last pass. Without any pass they stay 0.
JumpPass newtonJump(DesignState& state, double b, double zb, double dE, double tolerance)
{
    const double Q = state.Discharge;
    const double k = state.SubmergenceFactor;
    JumpPass pass;
    float p1 = 0, p2 = 0;
    int passes = 0;
    while (!(std::fabs(static_cast<double>(state.JumpDepth1) - p1) < tolerance &&
             std::fabs(static_cast<double>(state.JumpDepth2) - p2) < tolerance)) {
        if (++passes > kMaxIterations)
            failNoConvergence();
        const double y1 = state.JumpDepth1;
        const double y2 = state.JumpDepth2;
        pass = passAt(Q, b, zb, y1, y2);
        const double c1 = single(zb * y1 / 3 + b / 2);
        const double c2 = single(zb * y2 / 3 + b / 2);
        const double v1 = pass.V1, v2 = pass.V2, a1 = pass.A1, a2 = pass.A2, t1 = pass.T1, t2 = pass.T2;

        const double FE = finite((1 + k) * (y2 + velocityHead(v2)) - y1 - 1.1 * v1 * v1 / (2 * kGravity) - dE);
        const double FM = finite(c2 * y2 * y2 + Q * v2 / kGravity - c1 * y1 * y1 - Q * v1 / kGravity);

        const double J11 = cdiv(1.1 * v1 * v1 * t1, kGravity * a1) - 1;
        const double J12 = (1 + k) * (1 - cdiv(v2 * v2 * t2, kGravity * a2));
        const double J21 = v1 * v1 * t1 / kGravity - 2 * c1 * y1 - zb * y1 * y1 / 3;
        const double J22 = 2 * c2 * y2 + zb * y2 * y2 / 3 - v2 * v2 * t2 / kGravity;

        p1 = state.JumpDepth1;
        p2 = state.JumpDepth2;
        const double D = finite(J11 * J22 - J12 * J21);
        // Both updates from this pass's residuals: the new y1 does not enter y2's.
        const float newY1 = single(y1 - cdiv(J22 * FE - J12 * FM, D));
        const float newY2 = single(y2 - cdiv(J11 * FM - J21 * FE, D));
        state.JumpDepth1 = newY1;
        state.JumpDepth2 = newY2;
    }
    return pass;
}

// Newton from the depths in `state`; true when it settled on a pair of positive finite
// depths with y2 above y1 after at least one pass (momentum equal on both sides of the
// critical depth: a jump, not the trivial pair y1 = y2 or a negative one).
bool newtonFindsJump(DesignState& state, double b, double zb, double dE, double tolerance, JumpPass& pass)
{
    try {
        pass = newtonJump(state, b, zb, dE, tolerance);
    } catch (const CalcError&) {
        return false;
    }
    const double y1 = state.JumpDepth1;
    const double y2 = state.JumpDepth2;
    return pass.A1 > 0 && std::isfinite(y1) && std::isfinite(y2) && y1 > 0 && y2 > y1;
}

// Takes the pair `jump` as the solver's last iterates and pass.
void takeJump(DesignState& state, double b, double zb, const JumpDepths& jump, JumpPass& pass)
{
    state.JumpDepth1 = single(jump.y1);
    state.JumpDepth2 = single(jump.y2);
    pass = passAt(state.Discharge, b, zb, state.JumpDepth1, state.JumpDepth2);
}

} // namespace

std::optional<double> TIRANTESCONJUGADOS(DesignState& state, float B, float Zb, float EnergyDifference,
                                         const JumpRules& rules)
{
    const double Q = state.Discharge;
    const double k = state.SubmergenceFactor;
    const double dE = EnergyDifference;
    const double b = B;
    const double zb = Zb;

    // Whether a jump forms is the energy balance's to say: Newton can also settle, by
    // small steps, on a pair that is no root of it.
    const std::optional<JumpDepths> jump = methodJump(Q, b, zb, k, dE);
    if (!jump)
        return std::nullopt;
    DesignState solved = state;
    JumpPass pass;
    if (!newtonFindsJump(solved, b, zb, dE, rules.tolerance, pass)) {
        // The start values led elsewhere: the method's own pair, polished by Newton
        // when it can, taken as it is when not.
        solved = state;
        solved.JumpDepth1 = single(jump->y1);
        solved.JumpDepth2 = single(jump->y2);
        if (!newtonFindsJump(solved, b, zb, dE, rules.tolerance, pass))
            takeJump(solved, b, zb, *jump, pass);
    }

    // The floor where the submerged sequent energy meets the outlet energy, as a depth
    // below the outlet bed.
    const double v2 = pass.V2;
    double depth = finite((1 + k) * (static_cast<double>(solved.JumpDepth2) + velocityHead(v2)) - outletHead(solved));
    if (depth < 0) {
        // The floor is built at the outlet bed, higher than the method's: the jet
        // reaches it with less energy, and the jump that forms there is solved again.
        const std::optional<JumpDepths> onFloor = jumpOnFloor(Q, b, zb, outletHead(solved) - dE);
        if (!onFloor)
            return std::nullopt;
        takeJump(solved, b, zb, *onFloor, pass);
    }
    state = solved;
    state.JumpVelocity1 = pass.V1;
    state.JumpVelocity2 = pass.V2;
    state.UpstreamTopWidth = pass.T1;
    state.DownstreamTopWidth = pass.T2;
    state.JumpFroude1 = single(cdiv(pass.V1, csqrt(cdiv(kGravity * pass.A1, pass.T1))));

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

std::optional<double> solveChuteJump(DesignState& state, float EnergyDifference)
{
    return TIRANTESCONJUGADOS(state, state.ChuteBasinWidth, state.ChuteBasinSideSlope, EnergyDifference,
                              kChuteJumpRules);
}

std::optional<double> solveInclinedDropJump(DesignState& state, float EnergyDifference)
{
    return TIRANTESCONJUGADOS(state, state.BasinWidth, state.BasinSideSlope, EnergyDifference,
                              kInclinedDropJumpRules);
}

bool jumpFormsInBasin(const DesignState& state)
{
    const double y1 = state.JumpDepth1;
    const double y2 = state.JumpDepth2;
    // Written so that a NaN fails every test.
    if (!(std::isfinite(y1) && std::isfinite(y2) && y1 > 0 && y2 - y1 >= kJumpMargin))
        return false;
    if (!(std::isfinite(state.JumpFroude1) && state.JumpFroude1 > 1))
        return false;
    return std::isfinite(state.BasinDepth) && state.BasinDepth >= 0;
}

std::optional<double> solveJumpInBasin(DesignState& state, float EnergyDifference, Structure window)
{
    const std::optional<double> floorBelowOutlet = window == Structure::Chute
                                                       ? solveChuteJump(state, EnergyDifference)
                                                       : solveInclinedDropJump(state, EnergyDifference);
    if (!floorBelowOutlet || !jumpFormsInBasin(state))
        return std::nullopt;
    return floorBelowOutlet;
}

} // namespace torlena
