/*
 * Computes inlet and outlet transition lengths. Each structure picks the canal depth at which the
 * canal's top width is taken, and for the outlet whether the minimum applies. transitionLength
 * turns the two top widths into a length, which finishTransitionLength then bounds and rounds.
 */
#include "design/frame/transitions.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena {

float finishTransitionLength(float length, bool outletMinimum)
{
    // For example, an outlet length of 0.12 becomes 0.5, while 0.15 is only rounded.
    if (outletMinimum && length < 0.15f)
        length = 0.5f;
    return single(round05(length));
}

float transitionLength(float width1, float width2, double angleDegrees, bool outletMinimum)
{
    // The angle in radians with π taken as 3.1415.
    const double t = ctan(angleDegrees * 3.1415 / 180);
    // The absolute value makes the order of the widths irrelevant. For example, widths 1.0 and 3.0
    // at 12.5° give 0.5·2/0.2217 ≈ 4.51, which rounds to 4.50.
    const float length = single(cdiv(0.5 * std::fabs(static_cast<double>(width2) - width1), t));
    return finishTransitionLength(length, outletMinimum);
}

float inletTransitionLength(Structure structure, const UpstreamCanalState& canal, float controlTopWidth,
                            double angleDegrees)
{
    float canalDepth = canal.WallHeight;
    // Chute and inclined drop keep the wall height; only the vertical drop uses the normal depth.
    switch (structure) {
    case Structure::Chute:
    case Structure::InclinedDrop: break;
    case Structure::VerticalDrop: canalDepth = canal.NormalDepth; break;
    }
    const float canalTopWidth = storedTopWidth(canal.BottomWidth, canal.SideSlope, canalDepth);
    return transitionLength(canalTopWidth, controlTopWidth, angleDegrees, false);
}

float outletTransitionLength(Structure structure, float basinTopWidth, const DownstreamCanalState& canal,
                             double angleDegrees)
{
    float canalDepth = canal.WallHeight;
    bool outletMinimum = true;
    switch (structure) {
    case Structure::Chute:
    case Structure::InclinedDrop: break;
    case Structure::VerticalDrop:
        canalDepth = canal.NormalDepth;
        outletMinimum = false;
        break;
    }
    const float canalTopWidth = storedTopWidth(canal.BottomWidth, canal.SideSlope, canalDepth);
    return transitionLength(basinTopWidth, canalTopWidth, angleDegrees, outletMinimum);
}

} // namespace torlena
