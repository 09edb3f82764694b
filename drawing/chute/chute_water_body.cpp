/*
 * Builds the chute's water surface as world points from the break points, the control-section
 * data, the computed profile rows, the trajectory and the jump. It then closes the surface with
 * the bed, traced back upstream, into one polygon for the waterBody layer. chuteWaterBodyPolygon
 * calls chuteWaterSurface, and both compute chuteBreakPoints from the same state, so the top and
 * bottom edges share every abscissa.
 */
#include "drawing/chute/chute_water_body.h"

#include "drawing/chute/chute_break_points.h"

#include <algorithm>

namespace torlena {

namespace {
// Rows 1–100 belong to reach 1, rows 101–200 to reach 2, and so on. A row's reach decides which
// bed line its depth is added to.
constexpr int kRowsPerReach = 100;
}

std::vector<WorldPoint> chuteWaterSurface(const DesignState& s)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const int n = bp.reachCount;
    // The check runs before any point is built, so a bad reach count yields no partial surface.
    if (n < 1 || n > 3)
        throw CalcError(Fault::OutOfRange);

    const double Z0 = s.chute.StartElevation;
    const double r = s.control.Rise;
    const double yc = s.control.Depth;
    const double Lc = s.profile.CurveHorizontalLength;
    const double y0 = s.control.DropStartDepth;
    const double Eb = s.basin.FloorElevation;
    const double Eo = s.profile.OutletElevation;
    const double yd = s.downstream.NormalDepth;
    const double Sd = s.downstream.BedSlope;
    const double Lo = s.transitions.OutletLength;
    const int R = s.chute.Profile.rows();

    std::vector<WorldPoint> p;
    // The reserve covers four lead points, one point per row, the ten trajectory points, the
    // jump's points and two tail points.
    p.reserve(static_cast<size_t>(R + 31));
    const auto add = [&](double x, double y) { p.push_back(worldPoint(x, y)); };

    add(bp.canalStart.x, bp.canalStart.y + s.upstream.NormalDepth);
    // Over the control-section hump, 2r long, the surface stands yc above the raised floor and
    // falls back to yc over the crest at x = 0.
    add(-0.1 - 2 * r, Z0 + r + yc);
    add(-2 * r, Z0 + r + yc);
    add(0, Z0 + yc);
    for (int i = 1; i <= R; ++i) {
        // Rows past the last reach are clamped to it. With n = 2, row 250 gives 249/100 + 1 = 3,
        // which is clamped to 2.
        const int reach = std::min((i - 1) / kRowsPerReach + 1, n);
        const double x = s.chute.Profile(i, 1);
        // Column 1 of the profile holds the abscissa and column 2 the depth over that reach's bed.
        add(x, bp.reachBedY(reach, x) + static_cast<double>(s.chute.Profile(i, 2)));
    }
    for (int i = 1; i <= 10; ++i) {
        // t runs from Lc/10 to Lc in ten equal steps. The jet depth y0 is added to the parabola's
        // bed at each step.
        const double t = i * Lc / 10;
        add(bp.TrajectoryStartX() + t, bp.trajectoryBedY(t) + y0);
    }
    for (const WorldPoint& q : jumpSurfacePoints(bp.BasinStartX(), Eb, s.basin.Length, s.jump.Depth1, s.jump.Depth2))
        p.push_back(q);
    add(bp.ExitRampEndX(), Eo + yd);
    // The tail point lies past the outlet end, and its level falls by Sd over Lo + 5 m from Eo +
    // yd.
    add(bp.canalEnd.x, Eo + yd - Sd * (Lo + 5));
    return p;
}

std::vector<WorldPoint> chuteWaterBodyPolygon(const DesignState& s)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const int n = bp.reachCount;
    const double Z0 = s.chute.StartElevation;
    const double S = s.upstream.BedSlope;
    const double r = s.control.Rise;
    const double Lc = s.profile.CurveHorizontalLength;
    const double Eb = s.basin.FloorElevation;
    const double Eo = s.profile.OutletElevation;

    std::vector<WorldPoint> p;
    p.reserve(static_cast<size_t>(s.chute.Profile.rows() + 53 + n));
    const auto add = [&](double x, double y) { p.push_back(worldPoint(x, y)); };

    // Top edge: the water surface, upstream to downstream.
    add(bp.canalStart.x, bp.canalStart.y);
    const std::vector<WorldPoint> surface = chuteWaterSurface(s);
    p.insert(p.end(), surface.begin(), surface.end());

    // Bottom edge: the bed, downstream to upstream.
    add(bp.canalEnd.x, bp.canalEnd.y);
    add(bp.OutletEndX(), bp.outletEnd.y);
    add(bp.ExitRampEndX(), Eo);
    add(bp.BasinEndX(), Eb);
    add(bp.BasinStartX(), Eb);
    add(bp.TangentPointX(), bp.tangentPoint.y);
    // The parabola's own elevation at P.T.: a step shows where profile.RampTopElevation differs.
    for (int i = 10; i >= 1; --i) {
        const double t = i * Lc / 10;
        add(bp.TrajectoryStartX() + t, bp.trajectoryBedY(t));
    }
    // These break points are pushed as they are, without worldPoint. Reach 3's start comes before
    // reach 2's because the bed is traced upstream.
    p.push_back(bp.trajectoryStart);
    if (n == 3)
        p.push_back(bp.reach3Start);
    if (n >= 2)
        p.push_back(bp.reach2Start);
    add(0, Z0);
    add(-2 * r, Z0 + r);
    add(-0.1 - 2 * r, Z0 + r);
    const double d = cdiv(4 * r + 0.1, 1 + 2 * S);
    add(-d, Z0 + S * d);
    // Repeating the first vertex closes the polygon.
    add(bp.canalStart.x, bp.canalStart.y);
    return p;
}

LayerElements chuteWaterBodyLayer(const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        // The pen and fill are set before the clear and the polygon. The final black pen stays set
        // for the layers drawn after this one.
        out.foreColor(paletteColor(9));
        out.fillColor(paletteColor(11));
        out.fillStyle(kFillSolid);
        out.clear();
        out.polygon(chuteWaterBodyPolygon(s));
        out.foreColor(paletteColor(0));
    });
}

} // namespace torlena
