/*
 * Assembles the inclined drop's water polygon for the longitudinal section. crestRampWater samples
 * a CrestRampSurface built from crestRampInputs at the wall corners from CrestRampWalls, and
 * inclinedJumpSurface gives the jump in the basin. inclinedWaterSurface joins both with the canal
 * points. inclinedDropWater adds the upstream bed point in front, then returns along the bed and
 * closes on the first point. Callers must build the crest-ramp and jump lists first and pass them
 * in.
 */
#include "drawing/drops/inclined_drop_water.h"

#include "drawing/drops/inclined_drop_lines.h"

namespace torlena::drops {

InclinedDropDepths inclinedDropDepths(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                      const DownstreamCanalState& downstream)
{
    // The struct is initialised by position, so this order must stay yn, yc, yd.
    return {upstream.NormalDepth, control.DropStartDepth, downstream.NormalDepth};
}

// Only copies fields. The surface drawn here and anything else built from this function therefore
// use the same flow inputs.
CrestRampInputs crestRampInputs(const DesignState& s)
{
    CrestRampInputs in;
    in.Q = s.Discharge;
    in.y0 = s.control.DropStartDepth;
    in.y1 = s.jump.Depth1;
    in.theta = s.upstream.BedAngle;
    in.R = s.profile.CurveRadius;
    in.curveEnd = s.profile.CurveHorizontalLength;
    in.Z1 = s.profile.EntryRampSlope;
    in.topElevation = s.profile.DropStartElevation;
    in.rampTopElevation = s.profile.RampTopElevation;
    in.floorElevation = s.basin.FloorElevation;
    in.controlWidth = s.control.Width;
    in.canalSideSlope = s.upstream.SideSlope;
    in.canalFroude = s.upstream.Froude;
    in.basinWidth = s.basin.Width;
    in.basinSideSlope = s.basin.SideSlope;
    return in;
}

std::vector<WorldPoint> inclinedJumpSurface(const JumpState& jump, const InclinedDropGeometry& g)
{
    // The jump starts at the ramp toe (BasinStartX) on the basin floor Eb and spans the basin
    // length LB. Its points are copied into a vector.
    const auto points = jumpSurfacePoints(g.BasinStartX, g.Eb, g.LB, jump.Depth1, jump.Depth2);
    return {points.begin(), points.end()};
}

std::vector<WorldPoint> crestRampWater(const DesignState& s)
{
    const CrestRampSurface water(crestRampInputs(s));
    // The corners are taken between x = 0 and the flow's toe. Sampling the water there too means
    // the drawing compares water and wall at the same abscissae.
    const std::vector<double> corners = CrestRampWalls(crestRampWallInputs(s)).corners(0, water.flow.toe());
    const double E0 = s.profile.DropStartElevation;
    std::vector<WorldPoint> line;
    for (const CrestRampSurface::Point& p : water.line(corners))
        line.push_back({p.x, E0 + p.height});
    return line;
}

std::vector<WorldPoint> inclinedWaterSurface(const InclinedDropGeometry& g, const InclinedDropDepths& depths,
                                             const std::vector<WorldPoint>& crestRamp,
                                             const std::vector<WorldPoint>& jumpSurface)
{
    const double upstreamEnd = g.InletStartX - 5;
    const double downstreamEnd = g.OutletEndX + 5;
    std::vector<WorldPoint> p;
    // Five fixed points: three before the two input lists and two after them.
    p.reserve(5 + crestRamp.size() + jumpSurface.size());
    p.push_back({upstreamEnd, g.UpstreamBedY(upstreamEnd) + depths.yn});
    p.push_back({g.InletStartX - 2.5, g.UpstreamBedY(g.InletStartX - 2.5) + depths.yn});
    // Halfway between the canal's surface and the control section's at the sill.
    p.push_back({g.ControlStartX, g.ControlFloorY(g.ControlStartX) + (depths.yc + depths.yn - g.rise) / 2});
    p.insert(p.end(), crestRamp.begin(), crestRamp.end());
    p.insert(p.end(), jumpSurface.begin(), jumpSurface.end());
    // The tailwater starts at the exit-ramp top at Eo + yd. At the far end it follows the
    // downstream bed, keeping the same depth.
    p.push_back({g.ExitRampTopX, g.Eo + depths.yd});
    p.push_back({downstreamEnd, g.DownstreamBedY(downstreamEnd) + depths.yd});
    return p;
}

std::vector<WorldPoint> inclinedDropWater(const InclinedDropGeometry& g, const InclinedDropDepths& depths,
                                          const std::vector<WorldPoint>& crestRamp,
                                          const std::vector<WorldPoint>& jumpSurface)
{
    const double upstreamEnd = g.InletStartX - 5;
    const double downstreamEnd = g.OutletEndX + 5;
    std::vector<WorldPoint> p;
    const std::vector<WorldPoint> surface = inclinedWaterSurface(g, depths, crestRamp, jumpSurface);
    // 21 extra points: 1 bed point before the surface, then 6 bed points, 10 crest samples and 4
    // more, including the closing repeat.
    p.reserve(surface.size() + 21);
    p.push_back({upstreamEnd, g.UpstreamBedY(upstreamEnd)});
    p.insert(p.end(), surface.begin(), surface.end());
    // Back along the bed.
    p.push_back({downstreamEnd, g.DownstreamBedY(downstreamEnd)});
    p.push_back({g.OutletEndX, g.DownstreamBedY(g.OutletEndX)});
    p.push_back({g.ExitRampTopX, g.Eo});
    p.push_back({g.BasinEndX, g.Eb});
    p.push_back({g.BasinStartX, g.Eb});
    p.push_back({g.CrestEndX, g.Er});
    // The crest curve is sampled at tenths of L0 from L0 back to L0/10. The point at x = 0 is
    // added separately at exactly E0, so the bed passes through the top of the drop.
    for (int i = 10; i >= 1; --i) {
        const double x = i * g.L0 / 10;
        p.push_back({x, g.CrestCurveY(x, g.R)});
    }
    p.push_back({0, g.E0});
    p.push_back({g.ControlStartX, g.ControlFloorY(g.ControlStartX)});
    const double sillToe = g.SillToeX();
    p.push_back({sillToe, g.UpstreamBedY(sillToe)});
    // Repeating the first point closes the polygon explicitly.
    p.push_back(p.front());
    return p;
}

} // namespace torlena::drops
