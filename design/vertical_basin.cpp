#include "design/vertical_basin.h"

#include "app/checked.h"
#include "app/hydraulics.h"
#include "app/numtext.h"
#include "drawing/frame/masks.h"
#include "sheets/basin_check_routines.h"
#include "sheets/basin_check_sheets.h"

#include <cmath>

namespace torlena {

const char* const kSuggestedBasinWidthPrefix = "Ancho de poza calculado(B): ";

namespace {

// Fall from the upstream bed at the drop to the outlet bed.
double fallToOutlet(const DesignState& s)
{
    return static_cast<double>(s.DropStartElevation) - s.OutletElevation;
}

// Fall from the upstream bed at the drop to the basin floor, as the basin check takes it.
double fallToFloor(const DesignState& s)
{
    return static_cast<double>(s.DropStartElevation) - s.BasinFloorElevation;
}

// Unit discharge that a control section passes with the upstream specific energy,
// qs = 1.48·E^1.5; the status bar suggests the basin width Q/qs from it.
double commonHead(const DesignState& s, VerticalBasinDisplay& display)
{
    const double Vn = s.UpstreamVelocity;
    const double E = velocityHead(Vn) + s.UpstreamNormalDepth;
    const double qs = 1.48 * cpow(E, 1.5);
    display.statusPanel1 = kSuggestedBasinWidthPrefix + numText(Round(cdiv(s.Discharge, qs), 3));
    return qs;
}

// Drop number of a nappe with unit discharge q over a fall dZ. A negative fall
// gives a negative number, whose fractional powers then fail.
double dropNumber(double q, double dZ)
{
    return cdiv(q * q, 9.81 * cpow(dZ, 3));
}

// Width between the basin walls: the lateral contraction widens each side.
double wallWidth(const DesignState& s)
{
    return static_cast<double>(s.BasinWidth) + 2.0 * static_cast<double>(s.LateralContraction);
}

void downstreamFlow(DesignState& s)
{
    s.DownstreamNormalDepth = SolveNormalDepth(s.Discharge, s.DownstreamBottomWidth, s.DownstreamSideSlope,
                                               s.DownstreamManningN, s.DownstreamBedSlope);
    const double yd = s.DownstreamNormalDepth;
    const double bd = s.DownstreamBottomWidth;
    const double zd = s.DownstreamSideSlope;
    s.DownstreamVelocity = single(cdiv(s.Discharge, (zd * yd + bd) * yd));
}

void jumpEndVelocity(DesignState& s)
{
    s.JumpVelocity2 = single(cdiv(s.Discharge, wallWidth(s) * s.JumpDepth2));
}

// Lowers the floor from the outlet bed in steps of 0.05 m until the basin check at the
// design discharge passes; `sizeAtFloor` sizes the basin for the floor it is given. A
// deeper floor only lowers the energy level at the end of the jump (the nappe's
// sequent depth grows far slower than the fall), so the first floor that passes is
// the highest one that does.
template <class SizeAtFloor>
void lowestPassingFloor(DesignState& s, SizeAtFloor sizeAtFloor)
{
    for (int steps = 0;; ++steps) {
        if (steps > kMaxIterations)
            failNoConvergence();
        s.BasinDepth = single(steps * 0.05);
        s.BasinFloorElevation = single(static_cast<double>(s.OutletElevation) - s.BasinDepth);
        sizeAtFloor();
        if (verticalDropCheckPasses(s, s.Discharge))
            return;
    }
}

void nappeCurve(DesignState& s)
{
    const double S = s.UpstreamBedSlope;
    const double Vc = s.DropStartVelocity;
    s.TrajectoryCoefA = single(cdiv(-9.81 * (1 + S * S), 2 * Vc * Vc));
    // A difference, so that a level bed gives 0 rather than a negative zero.
    s.TrajectoryCoefB = single(0.0 - S);
}

std::string metres(double value)
{
    return maskText(Round(value, 3), "0.000");
}

} // namespace

VerticalNappe SINOBSTACULOS(DesignState& s, VerticalBasinDisplay& display)
{
    commonHead(s, display);
    const double Q = s.Discharge;
    const double q = cdiv(Q, s.BasinWidth);
    downstreamFlow(s);
    FreeNappe nappe{};
    lowestPassingFloor(s, [&] {
        nappe = freeNappe(q, fallToFloor(s));
        s.PoolDepth = single(nappe.poolDepth);
        s.JumpDepth1 = single(nappe.toeDepth);
        s.JumpVelocity1 = single(cdiv(Q, wallWidth(s) * s.JumpDepth1));
        s.JumpDepth2 = single(nappe.sequentDepth);
        s.BasinLength = single((static_cast<double>(s.JumpDepth2) - s.JumpDepth1) * s.BasinLengthFactor);
        s.StructureLength = single(nappe.nappeLength + s.BasinLength);
        jumpEndVelocity(s);
    });
    nappeCurve(s);
    return {fallToFloor(s), nappe.dropNumber};
}

VerticalNappe CONOBSTACULOS(DesignState& s, VerticalBasinDisplay& display)
{
    const double dZ = fallToOutlet(s);
    const double qs = commonHead(s, display);

    s.JumpDepth2 = single(2.15 * static_cast<double>(s.DropStartDepth));
    const double y2 = s.JumpDepth2;
    const double yc = s.ControlDepth;
    // Heights of the upstream water surface and of the jump's surface relative to
    // the top of the drop; both negative for any fall deeper than the normal depth.
    const double h = -(dZ - s.UpstreamNormalDepth);
    const double ht = h - y2;

    // The blocks' nappe relations hold while the upstream surface stands at most
    // 3.195/4.368 critical depths above the outlet bed (ht lies below h).
    if (3.195 - 4.368 * cdiv(h, yc) < 0) {
        const double smallest = s.UpstreamNormalDepth - 3.195 / 4.368 * yc;
        throw VerticalDropOutsideMethod(
            "La caída con obstáculos no es posible con estos datos: el desnivel de " + metres(dZ) +
            " m entre Elev. Inicio de Caída(m) y Elev. Salida(m) es menor que el tirante normal aguas arriba "
            "menos 0.73 veces el tirante crítico (" + metres(std::ceil(smallest * 1000) / 1000) +
            " m). Aumente el desnivel o elija Caída Vertical Sin Obstáculos.");
    }
    const double Lf1 = (csqrt(3.195 - 4.368 * cdiv(ht, yc)) - 0.406) * yc;
    const double Lf2 = (csqrt(3.195 - 4.368 * cdiv(h, yc)) - 0.406) * yc;
    const double r2 = cdiv(Lf2, yc);
    const double Ls = yc * cdiv(0.691 + 0.228 * r2 * r2 - cdiv(ht, yc), 0.185 + 0.456 * r2);

    s.SegmentLength1 = single((Lf1 + Ls) / 2);
    s.SegmentLength2 = single(0.8 * yc);
    s.SegmentLength3 = single(1.75 * yc);
    const double L1 = s.SegmentLength1;
    const double L2 = s.SegmentLength2;
    const double L3 = s.SegmentLength3;
    s.StructureLength = single(L1 + L2 + L3);
    s.BasinLength = single(L2 + L3);

    // The drop number here takes the control section's unit discharge qs, not Q/B
    // as the basin without obstacles does: the two agree only for a basin width of
    // Q/qs. Kept so, as the design rules of this basin state it.
    const double D = dropNumber(qs, dZ);
    s.PoolDepth = single(dZ * cpow(D, 0.22));

    const double qb = cdiv(static_cast<double>(s.Discharge), wallWidth(s));
    s.JumpDepth1 = single(-y2 / 2 + csqrt(y2 * y2 / 4 + cdiv(2 * qb * qb, 9.81 * y2)));
    s.JumpVelocity1 = single(cdiv(static_cast<double>(s.Discharge), wallWidth(s) * s.JumpDepth1));

    jumpEndVelocity(s);
    downstreamFlow(s);
    // The sequent depth does not depend on the fall: only the floor moves.
    lowestPassingFloor(s, [] {});
    nappeCurve(s);
    return {dZ, D};
}

} // namespace torlena
