/*
 * Computes the inlet and outlet transition lengths of the chute, the inclined drop and the
 * vertical drop. Each side first stores in the design state the two top widths it joins, each from
 * a bottom width, side slope and height chosen per structure. The length is then half the
 * difference of those widths over the tangent of the transition angle, passed through round05 and
 * stored in single. On the outlet side of the chute and the inclined drop, a length below 0.15
 * becomes 0.5.
 */
#include "design/transitions.h"

#include "app/checked.h"
#include "app/hydraulics.h"
#include "app/numtext.h"

#include <cmath>

namespace torlena {

namespace {

// The top width of a section of bottom width b and side slope z at the height H, stored
// in single.
float topWidth(float b, float z, float H)
{
    return single(sectionTopWidth(b, z, H));
}

} // namespace

float finishTransitionLength(float length, bool outletMinimum)
{
    // Example: 0.12 becomes 0.5 before rounding, while 0.15 and above go to round05 unchanged; the
    // inlet side never applies this minimum.
    if (outletMinimum && length < 0.15f)
        length = 0.5f;
    return single(round05(length));
}

float transitionLength(float width1, float width2, double angleDegrees, bool outletMinimum)
{
    // The angle in radians with π taken as 3.1415.
    const double t = ctan(angleDegrees * 3.1415 / 180);
    // The absolute difference gives a widening and a narrowing of the same widths the same length.
    // Example: widths 3 and 1 at 12.5° give 0.5·2/0.2217 ≈ 4.51 before rounding.
    const float length = single(cdiv(0.5 * std::fabs(static_cast<double>(width2) - width1), t));
    return finishTransitionLength(length, outletMinimum);
}

void ComputeInletTransitionLength(DesignState& state, Structure structure)
{
    switch (structure) {
    case Structure::Chute:
        state.UpstreamTopWidth = topWidth(state.UpstreamBottomWidth, state.UpstreamSideSlope, state.UpstreamWallHeight);
        state.ControlTopWidth = topWidth(state.ChuteBottomWidth, state.ChuteSideSlope, state.ChuteWallHeight);
        break;
    case Structure::InclinedDrop:
        state.UpstreamTopWidth = topWidth(state.UpstreamBottomWidth, state.UpstreamSideSlope, state.UpstreamWallHeight);
        // The inclined drop's control section takes the control width with the basin's side slope,
        // at the upstream wall height.
        state.ControlTopWidth = topWidth(state.ControlWidth, state.BasinSideSlope, state.UpstreamWallHeight);
        break;
    case Structure::VerticalDrop:
        state.UpstreamTopWidth =
            topWidth(state.UpstreamBottomWidth, state.UpstreamSideSlope, state.UpstreamNormalDepth);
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
        state.BasinTopWidth = topWidth(state.ChuteBasinWidth, state.ChuteBasinSideSlope, state.BasinWallHeight);
        state.DownstreamTopWidth =
            topWidth(state.DownstreamBottomWidth, state.DownstreamSideSlope, state.DownstreamWallHeight);
        break;
    case Structure::InclinedDrop:
        state.BasinTopWidth = topWidth(state.BasinWidth, state.BasinSideSlope, state.BasinWallHeight);
        state.DownstreamTopWidth =
            topWidth(state.DownstreamBottomWidth, state.DownstreamSideSlope, state.DownstreamWallHeight);
        break;
    case Structure::VerticalDrop:
        // No side slope here: the top width is the basin width plus the lateral contraction on
        // each side, and this outlet gets no minimum length.
        state.BasinTopWidth = single(static_cast<double>(state.BasinWidth) + 2.0 * state.LateralContraction);
        state.DownstreamTopWidth =
            topWidth(state.DownstreamBottomWidth, state.DownstreamSideSlope, state.DownstreamNormalDepth);
        outletMinimum = false;
        break;
    }
    state.OutletTransitionLength =
        transitionLength(state.BasinTopWidth, state.DownstreamTopWidth, state.TransitionAngle, outletMinimum);
}

} // namespace torlena
