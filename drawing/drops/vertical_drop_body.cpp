/*
 * Builds the vertical drop's shapes: the water polygon and its split into surface and underside
 * lines, the structure body, the two canal linings, the plan stations and the section's break
 * points. verticalDropWater writes the approach rows and then exactly 47 fixed vertices, and
 * verticalWaterLines finds its slices from that count. Adding or removing a fixed vertex in one of
 * them means changing the constants in the other. kWall sets the wall and slab thickness wherever
 * a wall face is placed.
 */
#include "drawing/drops/vertical_drop_body.h"

#include "app/checked.h"

#include <cmath>
#include <cstdlib>

namespace torlena::drops {

namespace {

constexpr double kWall = 0.15; // wall and slab thickness

} // namespace

std::vector<WorldPoint> verticalDropWater(const DesignState& s, const VerticalDropGeometry& g,
                                          const NappeReaches& r)
{
    // The approach profile is read from row N down to row 1. Column 1 gives x and column 2 the
    // depth above the bed, where the bed is Ed + S·|x|.
    const int N = approachRows(s.verticalDrop);
    const double yc = s.control.DropStartDepth;
    const double A = s.profile.TrajectoryCoefA;
    const double B = s.profile.TrajectoryCoefB;
    const double Yp = s.verticalDrop.PoolDepth;
    const double yn = s.downstream.NormalDepth;
    const double downstreamEnd = g.DownstreamEndX();
    const double downstreamRun = g.Lto + 5;
    std::vector<WorldPoint> p;
    p.reserve(static_cast<size_t>(N) + 47);
    for (int row = N; row >= 1; --row) {
        const double x = s.verticalDrop.ApproachProfile(row, 1);
        p.push_back(worldPoint(x, g.Ed + g.S * std::abs(x) + s.verticalDrop.ApproachProfile(row, 2)));
    }
    // This is the nappe's upper surface, Ed + yc + B·x + A·x², at x = Lu/10 to Lu; x = 0 is not
    // sampled. For yc = 0.5, B = 0, A = −0.5 at x = 1 it gives Ed.
    for (int j = 1; j <= 10; ++j) {
        const double x = j * (r.Lu / 10);
        p.push_back(worldPoint(x, g.Ed + yc + B * x + A * x * x));
    }
    // The jump starts at r.Lj, where the nappe lands, not at the wall.
    for (const WorldPoint& q : jumpSurfacePoints(r.Lj, g.Eb, g.LB, s.jump.Depth1, s.jump.Depth2))
        p.push_back(q);
    p.push_back(worldPoint(g.ExitRampTopX, g.Eo + yn));
    // At the downstream end the surface sits yn above the bed line Eo − downstreamRun·Sd.
    p.push_back(worldPoint(downstreamEnd, g.Eo + yn - downstreamRun * g.Sd));
    // The bottom closes 0.15·Sd under the bed line, as the drawing always had it.
    p.push_back(worldPoint(downstreamEnd, g.Eo - (downstreamRun + 0.15) * g.Sd));
    p.push_back(worldPoint(g.ExitRampTopX + kWall, g.Eo));
    p.push_back(worldPoint(g.ExitRampTopX, g.Eo));
    p.push_back(worldPoint(g.SL, g.Eb));
    p.push_back(worldPoint(0, g.Eb));
    // The underside's 12 vertices start here, at the pool top Eb + Yp on the wall.
    p.push_back(worldPoint(0, g.Eb + Yp));
    // This is the lower nappe without yc, sampled from Lp back to Lp/10 and then closed at (0,
    // Ed).
    for (int k = 10; k >= 1; --k) {
        const double x = k * (r.Lp / 10);
        p.push_back(worldPoint(x, g.Ed + B * x + A * x * x));
    }
    p.push_back(worldPoint(0, g.Ed));
    p.push_back(worldPoint(g.ControlStartX, g.UpstreamBedY(g.ControlStartX)));
    p.push_back(worldPoint(g.InletStartX, g.UpstreamBedY(g.InletStartX)));
    p.push_back(worldPoint(g.UpstreamEndX(), g.UpstreamBedY(g.UpstreamEndX())));
    return p;
}

VerticalWaterLines verticalWaterLines(const std::vector<WorldPoint>& water)
{
    // Past the approach rows: 10 nappe, 15 jump and 2 tailwater vertices on the surface;
    // then 5 along the bed and the basin floor, and the underside's 12 from the pool up.
    constexpr size_t kSurfaceTail = 27;
    constexpr size_t kUndersideStart = 32;
    constexpr size_t kUndersideCount = 12;
    constexpr size_t kBodyTail = 47;
    // Throws when the list holds no approach row. N is recovered as the count beyond the 47 fixed
    // vertices.
    if (water.size() <= kBodyTail)
        throw CalcError(Fault::OutOfRange);
    const size_t N = water.size() - kBodyTail;
    const auto at = [&water](size_t i) { return water.begin() + static_cast<std::ptrdiff_t>(i); };
    // The surface runs from the first approach row to the last tailwater point. The underside is
    // the 12 points from the pool top up to the crest.
    return {std::vector<WorldPoint>(water.begin(), at(N + kSurfaceTail)),
            std::vector<WorldPoint>(at(N + kUndersideStart), at(N + kUndersideStart + kUndersideCount))};
}

// Returns a 17-point closed outline, with the first point repeated last. It traces the control
// top, the wall face, the basin floor, the exit ramp up to Eb + h, and the end block e thick
// reaching 3e (0.45 m) under Eb. It then returns along the slab's underside e below the floor,
// along the wall's back e upstream of x = 0, and along the control slab e thick with a 2e-deep lip
// at x = −Lc.
std::vector<WorldPoint> verticalDropBody(const VerticalDropGeometry& g)
{
    const double e = kWall;
    const double XR = g.ExitRampTopX;
    const double Lc = g.Lc;
    return {worldPoint(-Lc, g.Ed + g.S * Lc),
            worldPoint(0, g.Ed),
            worldPoint(0, g.Eb),
            worldPoint(g.SL, g.Eb),
            worldPoint(XR, g.Eb + g.h),
            worldPoint(XR + e, g.Eb + g.h),
            worldPoint(XR + e, g.Eb - 3 * e),
            worldPoint(XR, g.Eb - 3 * e),
            worldPoint(XR, g.Eb - e),
            worldPoint(0, g.Eb - e),
            worldPoint(0, g.Eb - 3 * e),
            worldPoint(-e, g.Eb - 3 * e),
            worldPoint(-e, g.Ed - e),
            worldPoint(-Lc + e, g.Ed - e),
            worldPoint(-Lc + e, g.Ed - 2 * e),
            worldPoint(-Lc, g.Ed - 2 * e),
            worldPoint(-Lc, g.Ed + g.S * Lc)};
}

std::vector<WorldPoint> verticalUpstreamLining(const VerticalDropGeometry& g)
{
    // 0.1 m normal to the bed.
    const double t = 0.1 / std::cos(std::atan(g.S));
    const double end = g.UpstreamEndX();
    return {worldPoint(g.ControlStartX, g.UpstreamBedY(g.ControlStartX)),
            worldPoint(g.InletStartX, g.UpstreamBedY(g.InletStartX)),
            worldPoint(end, g.UpstreamBedY(end)),
            worldPoint(end, g.UpstreamBedY(end) - t),
            worldPoint(g.ControlStartX, g.UpstreamBedY(g.ControlStartX) - t),
            worldPoint(g.ControlStartX, g.UpstreamBedY(g.ControlStartX))};
}

std::vector<WorldPoint> verticalDownstreamLining(const VerticalDropGeometry& g)
{
    const double td = 0.1 / std::cos(std::atan(g.Sd));
    const double start = g.ExitRampTopX + kWall; // the end block's downstream face
    const double end = g.DownstreamEndX();
    // This is the same bed value the water polygon closes on at the downstream end, so the lining
    // and the water meet.
    const double endBed = g.Eo - (g.Lto + 5) * g.Sd;
    return {worldPoint(start, g.Eo), worldPoint(end, endBed), worldPoint(end, endBed - td),
            worldPoint(start, g.Eo - td), worldPoint(start, g.Eo)};
}

std::vector<PlanStation> verticalPlanStations(const UpstreamCanalState& upstream, const BasinState& basin,
                                              const VerticalDropState& verticalDrop,
                                              const DownstreamCanalState& downstream, const VerticalDropGeometry& g)
{
    const double tu = upstream.TopWidth / 2.0;
    const double channel = basin.Width / 2.0;
    // The pool adds the lateral contraction to each half width. The two stations at x = 0
    // therefore step the outline out from the channel to the pool.
    const double pool = basin.Width / 2.0 + verticalDrop.LateralContraction;
    const double td = downstream.TopWidth / 2.0;
    // Only the two stations at x = 0 carry a third value, −kWall, the wall thickness upstream of x
    // = 0; every other station has none.
    return {{g.UpstreamEndX(), tu, std::nullopt},
            {g.InletStartX, tu, std::nullopt},
            {g.ControlStartX, channel, std::nullopt},
            {0, channel, -kWall},
            {0, pool, -kWall},
            {g.ExitRampTopX, pool, std::nullopt},
            {g.OutletEndX, td, std::nullopt},
            {g.DownstreamEndX(), td, std::nullopt}};
}

std::vector<WorldPoint> verticalBreakPoints(const VerticalDropGeometry& g)
{
    // Three points: the top of the drop, the basin end on the floor, and the exit-ramp top at the
    // outlet bed.
    return {{0, g.Ed}, {g.BasinEndX, g.Eb}, {g.ExitRampTopX, g.Eo}};
}

} // namespace torlena::drops
