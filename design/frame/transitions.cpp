#include "design/frame/transitions.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

#include <cmath>

namespace torlena {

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
        state.upstream.TopWidth =
            storedTopWidth(state.upstream.BottomWidth, state.upstream.SideSlope, state.upstream.WallHeight);
        state.control.TopWidth = storedTopWidth(state.chute.BottomWidth, state.chute.SideSlope, state.chute.WallHeight);
        break;
    case Structure::InclinedDrop:
        state.upstream.TopWidth =
            storedTopWidth(state.upstream.BottomWidth, state.upstream.SideSlope, state.upstream.WallHeight);
        state.control.TopWidth = storedTopWidth(state.control.Width, state.basin.SideSlope, state.upstream.WallHeight);
        break;
    case Structure::VerticalDrop:
        state.upstream.TopWidth =
            storedTopWidth(state.upstream.BottomWidth, state.upstream.SideSlope, state.upstream.NormalDepth);
        state.control.TopWidth = state.basin.Width;
        break;
    }
    state.transitions.InletLength =
        transitionLength(state.upstream.TopWidth, state.control.TopWidth, state.transitions.Angle, false);
}

void ComputeOutletTransitionLength(DesignState& state, Structure structure)
{
    bool outletMinimum = true;
    switch (structure) {
    case Structure::Chute:
        state.basin.TopWidth = storedTopWidth(state.basin.ChuteWidth, state.basin.ChuteSideSlope, state.basin.WallHeight);
        state.downstream.TopWidth =
            storedTopWidth(state.downstream.BottomWidth, state.downstream.SideSlope, state.downstream.WallHeight);
        break;
    case Structure::InclinedDrop:
        state.basin.TopWidth = storedTopWidth(state.basin.Width, state.basin.SideSlope, state.basin.WallHeight);
        state.downstream.TopWidth =
            storedTopWidth(state.downstream.BottomWidth, state.downstream.SideSlope, state.downstream.WallHeight);
        break;
    case Structure::VerticalDrop:
        state.basin.TopWidth = single(static_cast<double>(state.basin.Width) + 2.0 * state.verticalDrop.LateralContraction);
        state.downstream.TopWidth =
            storedTopWidth(state.downstream.BottomWidth, state.downstream.SideSlope, state.downstream.NormalDepth);
        outletMinimum = false;
        break;
    }
    state.transitions.OutletLength =
        transitionLength(state.basin.TopWidth, state.downstream.TopWidth, state.transitions.Angle, outletMinimum);
}

} // namespace torlena
