/*
 * Composes the chute's trajectory equation from the profile's two coefficients, and places its
 * label from P.C. by measuring the text.
 */
#include "drawing/chute/chute_trajectory_equation.h"

#include "app/masks.h"

namespace torlena {

std::string trajectoryEquationText(const ProfileState& profile)
{
    return "Y= " + maskText(profile.TrajectoryCoefB, "0.0000") + " X" + "  " + maskText(profile.TrajectoryCoefA, "0.000000") +
           " X²";
}

TrajectoryEquationLabel trajectoryEquationLabel(const ProfileState& profile, float basinFloorElevation,
                                                double trajectoryStartX, const TextMeasures& m)
{
    const double Lc = profile.CurveHorizontalLength;
    // For example, Lc = 11 puts the point 4 m past P.C. Its elevation is the mean of the drop
    // start and the basin floor.
    const WorldPoint point{trajectoryStartX + Lc / 2.75, (double(profile.DropStartElevation) + basinFloorElevation) / 2};
    std::string equation = trajectoryEquationText(profile);
    const WorldPoint anchor{point.x - m.textWidth(equation) / 1250, point.y - m.textHeight("0.00") / 5000};
    return {{std::move(equation), anchor}, point};
}

} // namespace torlena
