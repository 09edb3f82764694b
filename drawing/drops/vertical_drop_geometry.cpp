#include "drawing/drops/vertical_drop_geometry.h"

#include "app/checked.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/hydraulics.h"

namespace torlena::drops {

VerticalDropGeometry verticalDropGeometry(const DesignState& s)
{
    VerticalDropGeometry g;
    g.Ed = s.DropStartElevation;
    g.Eb = s.BasinFloorElevation;
    g.Eo = s.OutletElevation;
    g.S = s.UpstreamBedSlope;
    g.Sd = s.DownstreamBedSlope;
    g.Lc = s.ControlSectionLength;
    g.Lti = s.InletTransitionLength;
    g.Lto = s.OutletTransitionLength;
    g.Z2 = s.ExitRampSlope;
    g.SL = s.StructureLength;
    g.LB = s.BasinLength;
    g.h = s.BasinDepth;

    g.ControlStartX = -g.Lc;
    g.InletStartX = g.ControlStartX - g.Lti;
    g.BasinEndX = g.SL;
    // The design sets Eb = Eo − BasinDepth, so this is SL + BasinDepth·Z2.
    const OutletStations<double> x = outletStations(s, g.SL);
    g.ExitRampTopX = finite(x.exitRampTop);
    g.OutletEndX = finite(x.outletEnd);
    return g;
}

NappeReaches nappeReaches(const DesignState& s, float* scratch)
{
    const auto store = [scratch](double v) {
        if (scratch)
            *scratch = single(v);
    };
    const double Ed = s.DropStartElevation;
    const double Eb = s.BasinFloorElevation;
    NappeReaches r;
    // Horizontal travel at the crest velocity during the free fall from the water surface.
    r.Lj = finite(s.DropStartVelocity * csqrt(2 * (s.DropStartDepth + Ed - Eb) / kGravity));
    r.Lu = r.Lj - s.JumpDepth1;
    store(r.Lu);
    store(r.Lj);
    const float dropAbovePool = s.DropStartElevation - s.BasinFloorElevation;
    if (dropAbovePool <= s.PoolDepth) {
        r.Lp = 0.1;
    } else {
        const double A = s.TrajectoryCoefA;
        const double B = s.TrajectoryCoefB;
        r.Lp = cdiv(-B - csqrt(B * B - 4 * A * (Ed - Eb - s.PoolDepth)), 2 * A);
    }
    store(r.Lp);
    return r;
}

std::optional<WorldPoint> aerationPipeCentre(const DesignState& s)
{
    if (s.AerationMode != 1)
        return std::nullopt;
    const double poolSurface = static_cast<double>(s.BasinFloorElevation) + s.PoolDepth;
    return worldPoint(nappeReaches(s).Lp / 3, (poolSurface + s.DropStartElevation) / 2);
}

int approachRows(const DesignState& s)
{
    const int n = s.ApproachProfile.rows();
    if (n < 1)
        throw CalcError(Fault::OutOfRange);
    return n;
}

double approachEndDepth(const DesignState& s)
{
    return s.ApproachProfile(approachRows(s), 2);
}

} // namespace torlena::drops
