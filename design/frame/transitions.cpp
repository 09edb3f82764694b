#include "design/frame/transitions.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena {

float storedTopWidth(float b, float z, float y)
{
    return single(sectionTopWidth(b, z, y));
}

float finishTransitionLength(float length, bool outletMinimum)
{
    if (outletMinimum && length < 0.15f)
        length = 0.5f;
    return single(round05(length));
}

float transitionLength(float width1, float width2, double angleDegrees, bool outletMinimum)
{
    // The angle in radians with π taken as 3.1415.
    const double t = ctan(angleDegrees * 3.1415 / 180);
    const float length = single(cdiv(0.5 * std::fabs(static_cast<double>(width2) - width1), t));
    return finishTransitionLength(length, outletMinimum);
}

void ComputeInletTransitionLength(DesignState& state, Structure structure)
{
    switch (structure) {
    case Structure::Chute:
        state.UpstreamTopWidth =
            storedTopWidth(state.UpstreamBottomWidth, state.UpstreamSideSlope, state.UpstreamWallHeight);
        state.ControlTopWidth = storedTopWidth(state.ChuteBottomWidth, state.ChuteSideSlope, state.ChuteWallHeight);
        break;
    case Structure::InclinedDrop:
        state.UpstreamTopWidth =
            storedTopWidth(state.UpstreamBottomWidth, state.UpstreamSideSlope, state.UpstreamWallHeight);
        state.ControlTopWidth = storedTopWidth(state.ControlWidth, state.BasinSideSlope, state.UpstreamWallHeight);
        break;
    case Structure::VerticalDrop:
        state.UpstreamTopWidth =
            storedTopWidth(state.UpstreamBottomWidth, state.UpstreamSideSlope, state.UpstreamNormalDepth);
        state.ControlTopWidth = state.BasinWidth;
        break;
    }
    state.InletTransitionLength =
        transitionLength(state.UpstreamTopWidth, state.ControlTopWidth, state.TransitionAngle, false);
}

void ComputeOutletTransitionLength(DesignState& state, Structure structure)
{
    bool outletMinimum = true;
    switch (structure) {
    case Structure::Chute:
        state.BasinTopWidth = storedTopWidth(state.ChuteBasinWidth, state.ChuteBasinSideSlope, state.BasinWallHeight);
        state.DownstreamTopWidth =
            storedTopWidth(state.DownstreamBottomWidth, state.DownstreamSideSlope, state.DownstreamWallHeight);
        break;
    case Structure::InclinedDrop:
        state.BasinTopWidth = storedTopWidth(state.BasinWidth, state.BasinSideSlope, state.BasinWallHeight);
        state.DownstreamTopWidth =
            storedTopWidth(state.DownstreamBottomWidth, state.DownstreamSideSlope, state.DownstreamWallHeight);
        break;
    case Structure::VerticalDrop:
        state.BasinTopWidth = single(static_cast<double>(state.BasinWidth) + 2.0 * state.LateralContraction);
        state.DownstreamTopWidth =
            storedTopWidth(state.DownstreamBottomWidth, state.DownstreamSideSlope, state.DownstreamNormalDepth);
        outletMinimum = false;
        break;
    }
    state.OutletTransitionLength =
        transitionLength(state.BasinTopWidth, state.DownstreamTopWidth, state.TransitionAngle, outletMinimum);
}

} // namespace torlena
