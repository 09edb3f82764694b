#include "design/vertical_drop/aeration_pipes.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/bracket.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena {

namespace {

constexpr double kPi = 3.1415;
constexpr double kAllowedHeadLoss = 0.04;           // m of water through a pipe
constexpr double kLossCoefficients = 0.5 + 1.1 + 1; // entry, bend, exit
constexpr double kAirToWaterDensity = 1.0 / 830;
constexpr double kPipeFriction = 0.02;
constexpr double kStartDiameter = 0.5;
constexpr double kDiameterTolerance = 0.0001;

// Only the two listed materials carry a friction term; any other text typed into
// the list has none.
double frictionFactor(const std::string& material)
{
    return (material == "Tubería de PVC" || material == "Tubería de Fierro") ? kPipeFriction : 0.0;
}

double circleArea(double diameter)
{
    return kPi * diameter * diameter / 4;
}

} // namespace

float VentPipeCountFromAreaRatio(double areaRatio)
{
    const float ratio = single(areaRatio);
    return single(Round(ratio) + 1);
}

void sizeVentPipes(float discharge, UpstreamCanalState& upstream, const BasinState& basin, VerticalDropState& drop,
                   const VerticalDropParameters& verticalDropParameters)
{
    const double Q = discharge;
    const double yn = upstream.NormalDepth;
    const double A = sectionArea(upstream.BottomWidth, upstream.SideSlope, yn);
    upstream.Velocity = single(cdiv(Q, A));

    // Air demand of the nappe, from the control section's unit discharge.
    const double E = velocityHead(upstream.Velocity) + yn;
    const double qs = controlSectionUnitDischarge(E);
    const double airDemand = cdiv(0.1 * basin.Width * qs, cpow(cdiv(drop.PoolDepth, yn), 1.5));

    drop.VentPipeLength = single(Val(verticalDropParameters.ventPipeLength));
    drop.VentPipeDiameter = single(Val(verticalDropParameters.ventPipeDiameter) * 2.54 / 100);
    drop.VentPipeMaterial = verticalDropParameters.ventPipeMaterial;
    const double f = frictionFactor(drop.VentPipeMaterial);

    // Loss of the air stream in metres of water equals the allowed loss:
    // C5·D⁵ = C1·D + C0 for the diameter D of one pipe carrying all the air.
    const double C5 = cdiv(kAllowedHeadLoss * kGravity * kPi * kPi, 8 * airDemand * airDemand);
    const double C1 = kAirToWaterDensity * kLossCoefficients;
    const double C0 = kAirToWaterDensity * f * drop.VentPipeLength;

    // The equation has one positive root, above the diameter where F is least. Newton
    // from a diameter where F is positive (doubling 0.5 m until it is) comes down to
    // that root from above and never crosses it, F being convex for D > 0; from a
    // point below it a step could leave for a negative root.
    const auto F = [&](double D) { return finite(C5 * cpow(D, 5) - C1 * D - C0); };
    double D = widenUpward([&](double d) { return !(F(d) > 0); }, 0, kStartDiameter).high;
    double Dp = 0;
    int iterations = 0;
    do {
        if (++iterations > kMaxIterations)
            failNoConvergence();
        Dp = D;
        const double Fp = 5 * C5 * cpow(D, 4) - C1;
        D = finite(D - cdiv(F(D), Fp));
    } while (!(std::fabs(Dp - D) < kDiameterTolerance));

    drop.VentPipeCount = VentPipeCountFromAreaRatio(cdiv(circleArea(D), circleArea(drop.VentPipeDiameter)));
}

} // namespace torlena
