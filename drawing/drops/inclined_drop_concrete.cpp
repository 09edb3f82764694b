/*
 * Traces the inclined drop's concrete body and its two canal linings as closed polygons along the
 * geometry's bed functions. Each underside is offset by a slab thickness that concreteOffsets
 * converts from normal to the bed into a vertical measure. The body runs from the outlet end
 * upstream along the top, then downstream along the underside, and ends on its first vertex.
 */
#include "drawing/drops/inclined_drop_concrete.h"

#include <cmath>

namespace torlena::drops {

namespace {

// Horizontal mitre of a 0.15-m slab's underside at a ramp of `slope` horizontal per vertical.
double mitre(double slope)
{
    // 1/slope is the ramp's rise per unit run, and half its angle sets the mitre. For example,
    // slope 1 gives 0.15·tan(22.5°) ≈ 0.062.
    return 0.15 * std::tan(std::atan(cdiv(1.0, slope)) / 2);
}

} // namespace

ConcreteOffsets concreteOffsets(const InclinedDropGeometry& g)
{
    ConcreteOffsets d;
    // A thickness t normal to a bed of slope S is t/cos(atan S) vertically. For S = 0.75 that
    // gives 0.15/0.8 = 0.1875. dD's sqrt(1 + S²) is the same factor.
    d.dB = 0.15 / std::cos(std::atan(g.So));
    d.dD = 0.15 * std::sqrt(1 + g.Sd * g.Sd);
    d.dU = 0.1 / std::cos(std::atan(g.So));
    d.dL = 0.1 / std::cos(std::atan(g.Sd));
    return d;
}

std::vector<WorldPoint> inclinedDropBody(const InclinedDropGeometry& g, OutletKeyBottom keyBottom)
{
    const ConcreteOffsets d = concreteOffsets(g);
    std::vector<WorldPoint> p;
    p.reserve(39);
    p.push_back({g.OutletEndX, g.DownstreamBedY(g.OutletEndX)});
    p.push_back({g.ExitRampTopX, g.Eo});
    p.push_back({g.BasinEndX, g.Eb});
    p.push_back({g.BasinStartX, g.Eb});
    p.push_back({g.CrestEndX, g.Er});
    // Eleven points run up the crest curve from its end back to x = 0, at steps of L0/10.
    for (int i = 10; i >= 0; --i) {
        const double x = i * g.L0 / 10;
        p.push_back({x, g.CrestCurveY(x, g.R)});
    }
    const double sillTop = g.ControlFloorY(g.ControlStartX);
    p.push_back({g.ControlStartX, sillTop});
    // The sill key drops 0.35 below the sill top and is 0.15 wide, before the slab underside
    // starts dB below the floor.
    p.push_back({g.ControlStartX, sillTop - 0.35});
    p.push_back({g.ControlStartX + 0.15, sillTop - 0.35});
    p.push_back({g.ControlStartX + 0.15, g.ControlFloorY(g.ControlStartX + 0.15) - d.dB});
    p.push_back({0, g.E0 - 0.15});
    // Eleven points of the curve's underside follow, this time running downstream.
    for (int i = 0; i <= 10; ++i) {
        const double x = i * g.L0inner / 10;
        p.push_back({x, g.CrestUndersideY(x)});
    }
    p.push_back({g.BasinStartX - mitre(g.Z1), g.Eb - 0.15});
    // A vertical exit wall (slope exactly 0) has no mitre: the wall is 0.15 thick.
    const bool verticalExit = g.Z2 == 0;
    const double x33 = verticalExit ? g.BasinEndX + 0.15 : g.BasinEndX + mitre(g.Z2);
    p.push_back({x33, g.Eb - 0.15});
    // x34 is where a line rising 1/Z2 from x33 at Eb − 0.15 meets a line falling Sd from Eo at the
    // ramp top, dD lower, solved for x.
    const double x34 = verticalExit
        ? g.ExitRampTopX + 0.15
        : cdiv(g.Eo + g.Sd * g.ExitRampTopX - d.dD - g.Eb + 0.15 + cdiv(x33, g.Z2), cdiv(1.0, g.Z2) + g.Sd);
    p.push_back({x34, g.DownstreamBedY(x34) - d.dD});
    const double xKey = g.OutletEndX - 0.15;
    p.push_back({xKey, g.DownstreamBedY(xKey) - d.dD});
    const double keyBottomY = g.DownstreamBedY(g.OutletEndX) - 0.25;
    // The drawing puts the key bottom 0.25 under the bed at xKey, and the export puts it 0.25
    // under the bed at the outlet end.
    p.push_back({xKey, keyBottom == OutletKeyBottom::BelowBedAtEnd ? keyBottomY : g.DownstreamBedY(xKey) - 0.25});
    p.push_back({g.OutletEndX, keyBottomY});
    p.push_back(p.front());
    return p;
}

std::vector<WorldPoint> upstreamLining(const InclinedDropGeometry& g)
{
    const ConcreteOffsets d = concreteOffsets(g);
    const double s = g.sill;
    // dF is the 0.1 lining measured vertically on the sill face, whose slope is 1/s.
    const double dF = 0.1 / std::cos(std::atan(cdiv(1.0, s)));
    const double sillToe = g.SillToeX();
    const double upstreamEnd = g.InletStartX - 5;
    // x4 is the corner where the lining's underside, dU below the upstream bed, turns toward the
    // point dF under the control floor at the control start.
    const double x4 = -cdiv(g.So * g.Lc + d.dU + g.rise + cdiv(g.Lc, s) - dF, cdiv(1.0, s) + g.So);
    std::vector<WorldPoint> p;
    p.push_back({g.ControlStartX, g.ControlFloorY(g.ControlStartX)});
    p.push_back({sillToe, g.UpstreamBedY(sillToe)});
    p.push_back({upstreamEnd, g.UpstreamBedY(upstreamEnd)});
    p.push_back({upstreamEnd, g.UpstreamBedY(upstreamEnd) - d.dU});
    p.push_back({x4, g.UpstreamBedY(x4) - d.dU});
    p.push_back({g.ControlStartX, g.ControlFloorY(g.ControlStartX) - dF});
    p.push_back(p.front());
    return p;
}

std::vector<WorldPoint> downstreamLining(const InclinedDropGeometry& g)
{
    const double dL = concreteOffsets(g).dL;
    const double x0 = g.OutletEndX;
    // The lining covers the 5 m of canal past the outlet end and is dL thick, measured vertically.
    const double x1 = g.OutletEndX + 5;
    std::vector<WorldPoint> p;
    p.push_back({x0, g.DownstreamBedY(x0)});
    p.push_back({x1, g.DownstreamBedY(x1)});
    p.push_back({x1, g.DownstreamBedY(x1) - dL});
    p.push_back({x0, g.DownstreamBedY(x0) - dL});
    p.push_back(p.front());
    return p;
}

} // namespace torlena::drops
