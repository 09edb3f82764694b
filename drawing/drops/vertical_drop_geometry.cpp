/*
 * Fills the vertical drop's world frame from the design state, then derives the nappe's reaches,
 * the aeration-pipe centre and the approach profile's last row. Abscissae count from the drop
 * wall: with Lc = 2 and Lti = 3, the control section starts at −2 and the inlet transition at −5.
 * The drawn upstream canal then ends at −10. Exit-ramp top and outlet end come from the shared
 * station chain, so the plan and labels agree with them.
 */
#include "drawing/drops/vertical_drop_geometry.h"

#include "app/checked.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/hydraulics.h"

namespace torlena::drops {

VerticalDropGeometry verticalDropGeometry(const DesignState& s)
{
    VerticalDropGeometry g;
    g.Ed = s.profile.DropStartElevation;
    g.Eb = s.basin.FloorElevation;
    g.Eo = s.profile.OutletElevation;
    g.S = s.upstream.BedSlope;
    g.Sd = s.downstream.BedSlope;
    g.Lc = s.control.Length;
    g.Lti = s.transitions.InletLength;
    g.Lto = s.transitions.OutletLength;
    g.Z2 = s.profile.ExitRampSlope;
    g.SL = s.profile.StructureLength;
    g.LB = s.basin.Length;
    g.h = s.basin.Depth;

    g.ControlStartX = -g.Lc;
    g.InletStartX = g.ControlStartX - g.Lti;
    g.BasinEndX = g.SL;
    // The design sets Eb = Eo − basin.Depth, so this is SL + basin.Depth·Z2.
    const OutletStations<double> x = outletStations(s, g.SL);
    g.ExitRampTopX = finite(x.exitRampTop);
    g.OutletEndX = finite(x.outletEnd);
    return g;
}

NappeReaches nappeReaches(const DesignState& s)
{
    const double Ed = s.profile.DropStartElevation;
    const double Eb = s.basin.FloorElevation;
    NappeReaches r;
    // Horizontal travel at the crest velocity during the free fall from the water surface.
    r.Lj = finite(s.control.DropStartVelocity * csqrt(2 * (s.control.DropStartDepth + Ed - Eb) / kGravity));
    r.Lu = r.Lj - s.jump.Depth1;
    const float dropAbovePool = s.profile.DropStartElevation - s.basin.FloorElevation;
    // dropAbovePool is a float, so this test rounds both elevations to single precision before
    // comparing.
    if (dropAbovePool <= s.verticalDrop.PoolDepth) {
        r.Lp = 0.1;
    } else {
        const double A = s.profile.TrajectoryCoefA;
        const double B = s.profile.TrajectoryCoefB;
        // Lp is the root (−B − √(B² − 4AC))/2A of A·x² + B·x + C = 0, where C = Ed − Eb − Yp: the
        // trajectory's reach at the pool surface.
        r.Lp = cdiv(-B - csqrt(B * B - 4 * A * (Ed - Eb - s.verticalDrop.PoolDepth)), 2 * A);
    }
    return r;
}

std::optional<WorldPoint> aerationPipeCentre(const DesignState& s)
{
    // Only ventilation pipes yield a centre; with the lateral contraction the optional stays empty
    // and no circle is drawn.
    switch (s.verticalDrop.AerationMode) {
    case Aeration::LateralContraction:
        break;
    case Aeration::VentilationPipes: {
        const double poolSurface = static_cast<double>(s.basin.FloorElevation) + s.verticalDrop.PoolDepth;
        return worldPoint(nappeReaches(s).Lp / 3, (poolSurface + s.profile.DropStartElevation) / 2);
    }
    }
    return std::nullopt;
}

int approachRows(const VerticalDropState& drop)
{
    const int n = drop.ApproachProfile.rows();
    if (n < 1)
        throw CalcError(Fault::OutOfRange);
    return n;
}

double approachEndDepth(const VerticalDropState& drop)
{
    // Row n is read as the last row, so the profile is indexed from 1; column 2 holds the depth.
    return drop.ApproachProfile(approachRows(drop), 2);
}

} // namespace torlena::drops
