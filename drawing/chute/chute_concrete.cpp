/*
 * Builds the chute's three concrete outlines for the longitudinal section from chuteBreakPoints
 * and the design state, and wraps each one in a cross-hatched polygon layer. The structure body
 * walks its upper edge upstream along the bed from the outlet end to P.C., then returns downstream
 * along an edge offset 0.15 below, with mitred corners under the ramp feet and a tooth at each
 * end. The upstream lining goes over the control hump to the canal start and comes back under the
 * canal and each reach. Every outline ends on its first vertex, so each polygon closes.
 */
#include "drawing/chute/chute_concrete.h"

#include "drawing/chute/chute_break_points.h"

#include <cmath>

namespace torlena {

// Divides the normal thickness by cos(atan(slope)), which is the same as multiplying it by
// √(1+slope²); for slope 0.75 the cosine is 0.8, so 0.1 becomes 0.125.
double liningDepth(double thickness, double slope)
{
    return cdiv(thickness, std::cos(std::atan(finite(slope))));
}

// atan(1/Z) is the ramp's angle to the horizontal, and half of it gives the bisector of the corner
// at the foot, where the two 0.15 offsets meet; for Z = 2 the angle is about 26.57° and the half
// about 13.28°.
double rampFootMitre(double Z)
{
    return finite(0.15 * ctan(std::atan(cdiv(1, Z)) / 2));
}

std::vector<WorldPoint> chuteStructureBody(const DesignState& s, OutletToothBottom tooth)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const double Ls = bp.TrajectoryStartX();
    const double Lc = s.profile.CurveHorizontalLength;
    const double Ep = bp.trajectoryStart.y;
    const double Eb = s.basin.FloorElevation;
    const double Eo = s.profile.OutletElevation;
    const double Z2 = s.profile.ExitRampSlope;
    const double Sd = s.downstream.BedSlope;
    const double XR = bp.ExitRampEndX();
    const double XO = bp.OutletEndX();
    const auto jet = [&](double x) { return bp.trajectoryBedY(x - Ls); };
    const double under = liningDepth(0.15, Sd);

    std::vector<WorldPoint> p;
    // Both branches below give 36 vertices: 16 on the upper edge, 19 on the lower edge, and the
    // closing copy of the first.
    p.reserve(36);
    const auto add = [&](double x, double y) { p.push_back(worldPoint(x, y)); };

    // Upper edge: from the outlet end up the bed to P.C.
    add(XO, bp.outletEnd.y);
    add(XR, Eo);
    add(bp.BasinEndX(), Eb);
    add(bp.BasinStartX(), Eb);
    add(bp.TangentPointX(), bp.tangentPoint.y);
    // Eleven points on the curve, from Ls + Lc back to P.C. in tenths of Lc, so the edge keeps
    // running upstream.
    for (int i = 10; i >= 0; --i) {
        const double x = Ls + i * (Lc / 10);
        add(x, jet(x));
    }
    // Lower edge: the tooth at P.C., 0.15 under the trajectory, the ramps' undersides
    // mitred at their feet, the outlet's underside and the tooth at its end.
    add(Ls, Ep - 0.25);
    add(Ls + 0.15, Ep - 0.25);
    add(Ls + 0.15, jet(Ls + 0.15) - 0.15);
    for (int i = 1; i <= 10; ++i) {
        const double x = Ls + 0.15 + i * (Lc - 0.15) / 10;
        add(x, jet(x) - 0.15);
    }
    add(bp.BasinStartX() - rampFootMitre(s.profile.EntryRampSlope), Eb - 0.15);
    if (Z2 != 0) {
        const double x30 = bp.BasinEndX() + rampFootMitre(Z2);
        add(x30, Eb - 0.15);
        // Where the exit ramp's underside meets the outlet bed's underside.
        const double x31 = cdiv(Eo + Sd * XR - under - Eb + 0.15 + cdiv(x30, Z2), cdiv(1, Z2) + Sd);
        add(x31, bp.outletBedY(x31) - under);
    } else {
        // A vertical step at the basin end: a vertical outer face 0.15 downstream of it.
        add(bp.BasinEndX() + 0.15, Eb - 0.15);
        add(XR + 0.15, bp.outletBedY(XR + 0.15) - under);
    }
    add(XO - 0.15, bp.outletBedY(XO - 0.15) - under);
    const double toothBottom = bp.outletBedY(XO) - 0.25;
    // With BelowBedAtEnd this vertex equals toothBottom, so the tooth's bottom is level; otherwise
    // it drops with the bed's fall over the tooth's 0.15 width.
    add(XO - 0.15, tooth == OutletToothBottom::BelowBedAtFace ? bp.outletBedY(XO - 0.15) - 0.25 : toothBottom);
    add(XO, toothBottom);
    p.push_back(p.front());
    return p;
}

std::vector<WorldPoint> chuteUpstreamLining(const DesignState& s)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const int n = bp.reachCount;
    // Checked first, because the slopes and ends arrays below are indexed by reach − 1.
    if (n < 1 || n > 3)
        throw CalcError(Fault::OutOfRange);
    const double E0 = s.chute.StartElevation;
    const double R = s.control.Rise;
    const double Su = s.upstream.BedSlope;
    const double S1 = s.chute.Slope1;
    const double slopes[] = {S1, s.chute.Slope2, s.chute.Slope3};

    std::vector<WorldPoint> p;
    p.reserve(static_cast<size_t>(2 * n + 8));
    const auto add = [&](double x, double y) { p.push_back(worldPoint(x, y)); };

    // Upper edge: over the hump and up the upstream bed.
    add(0, E0);
    add(-2 * R, E0 + R);
    add(-2 * R - 0.1, E0 + R);
    // Where the hump's upstream face, falling 1 in 2 from the crest end at −2R − 0.1, meets the
    // upstream bed E0 + Su·d; for R = 0.5 and Su = 0.001, d = 2.1 / 1.002 ≈ 2.096.
    const double d = cdiv(4 * R + 0.1, 1 + 2 * Su);
    add(-d, E0 + Su * d);
    add(bp.canalStart.x, bp.canalStart.y);
    // Lower edge: under the upstream canal, then under each reach to P.C.
    add(bp.canalStart.x, bp.canalStart.y - liningDepth(0.1, Su));
    // Corner where a canal underside 0.1 below its bed meets reach 1's underside, taken
    // liningDepth(0.1, S1) below that bed extended upstream; S1 = 0.1 and Su = 0.001 give W ≈
    // 0.0005 / 0.099 ≈ 0.005.
    const double W = cdiv(0.1 * (std::sqrt(1 + S1 * S1) - 1), S1 - Su);
    add(-W, E0 - 0.1 + Su * W);
    const WorldPoint ends[] = {bp.reach2Start, bp.reach3Start, bp.trajectoryStart};
    for (int reach = 1; reach <= n; ++reach) {
        // The last reach always ends at P.C., whatever the array holds, so a single reach runs
        // from the chute start to P.C.
        const WorldPoint end = reach == n ? bp.trajectoryStart : ends[reach - 1];
        add(end.x, end.y - liningDepth(0.1, slopes[reach - 1]));
    }
    // Back along the reach beds to the chute start.
    p.push_back(bp.trajectoryStart);
    if (n == 3)
        p.push_back(bp.reach3Start);
    if (n >= 2)
        p.push_back(bp.reach2Start);
    add(0, E0);
    return p;
}

std::vector<WorldPoint> chuteDownstreamLining(const DesignState& s)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const double under = liningDepth(0.1, s.downstream.BedSlope);
    return {bp.outletEnd, bp.canalEnd, worldPoint(bp.canalEnd.x, bp.canalEnd.y - under),
            worldPoint(bp.outletEnd.x, bp.outletEnd.y - under), bp.outletEnd};
}

namespace {
LayerElements hatchedLayer(std::vector<WorldPoint> (*vertices)(const DesignState&), const DesignState& s)
{
    return LayerElements::build([&](LayerElements& out) {
        out.fillColor(paletteColor(7));
        out.fillStyle(kFillDiagonalCross);
        out.polygon(vertices(s));
    });
}
} // namespace

LayerElements chuteStructureBodyLayer(const DesignState& s)
{
    // Wrapped in a lambda because the defaulted second parameter keeps chuteStructureBody from
    // converting to the one-parameter function pointer; the tooth is drawn below the bed at its
    // face.
    return hatchedLayer([](const DesignState& d) { return chuteStructureBody(d); }, s);
}
LayerElements chuteUpstreamLiningLayer(const DesignState& s) { return hatchedLayer(chuteUpstreamLining, s); }
LayerElements chuteDownstreamLiningLayer(const DesignState& s) { return hatchedLayer(chuteDownstreamLining, s); }

} // namespace torlena
