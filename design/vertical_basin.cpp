#include "design/vertical_basin.h"

#include "app/checked.h"
#include "app/hydraulics.h"
#include "app/numtext.h"

namespace torlena {

const char* const kSuggestedBasinWidthPrefix = "Ancho de poza calculado(B): ";

namespace {

// Fall from the upstream bed at the drop to the outlet bed.
double fall(const DesignState& s)
{
    return static_cast<double>(s.DropStartElevation) - s.OutletElevation;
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
    return cdiv(q * q, kGravity * cpow(dZ, 3));
}

// Width between the basin walls: the lateral contraction widens each side.
double wallWidth(const DesignState& s)
{
    return static_cast<double>(s.BasinWidth) + 2.0 * static_cast<double>(s.LateralContraction);
}

// Downstream end of both basins: the floor depth below the outlet bed from the
// energy at y2 against the downstream canal at normal depth, then the nappe.
void commonTail(DesignState& s)
{
    const double Q = s.Discharge;
    s.JumpVelocity2 = single(cdiv(Q, wallWidth(s) * s.JumpDepth2));
    const double E2 = velocityHead(s.JumpVelocity2) + s.JumpDepth2;

    s.DownstreamNormalDepth = SolveNormalDepth(Q, s.DownstreamBottomWidth, s.DownstreamSideSlope,
                                               s.DownstreamManningN, s.DownstreamBedSlope);
    const double yd = s.DownstreamNormalDepth;
    const double bd = s.DownstreamBottomWidth;
    const double zd = s.DownstreamSideSlope;
    s.DownstreamVelocity = single(cdiv(Q, (zd * yd + bd) * yd));
    const double En = velocityHead(s.DownstreamVelocity) + yd;

    // Rounded to 0.05 m first, clamped afterwards; "<= 0" also clears a negative zero.
    s.BasinDepth = single(E2 - En);
    s.BasinDepth = single(round05(s.BasinDepth));
    if (s.BasinDepth <= 0)
        s.BasinDepth = 0.0f;
    s.BasinFloorElevation = single(static_cast<double>(s.OutletElevation) - s.BasinDepth);

    const double S = s.UpstreamBedSlope;
    const double Vc = s.DropStartVelocity;
    s.TrajectoryCoefA = single(cdiv(-kGravity * (1 + S * S), 2 * Vc * Vc));
    // A difference, so that a level bed gives 0 rather than a negative zero.
    s.TrajectoryCoefB = single(0.0 - S);
}

} // namespace

void SINOBSTACULOS(DesignState& s, VerticalBasinDisplay& display)
{
    commonHead(s, display);
    const double Q = s.Discharge;
    const double dZ = fall(s);
    const double q = cdiv(Q, s.BasinWidth);
    const double D = dropNumber(q, dZ);
    const double nappeLength = 4.3 * dZ * cpow(D, 0.27);

    s.PoolDepth = single(dZ * cpow(D, 0.22));
    s.JumpDepth1 = single(0.54 * dZ * cpow(D, 0.425));
    s.JumpVelocity1 = single(cdiv(Q, wallWidth(s) * s.JumpDepth1));
    s.JumpDepth2 = single(1.66 * dZ * cpow(D, 0.27));
    s.BasinLength = single((static_cast<double>(s.JumpDepth2) - s.JumpDepth1) * s.BasinLengthFactor);
    s.StructureLength = single(nappeLength + s.BasinLength);

    commonTail(s);
}

void CONOBSTACULOS(DesignState& s, VerticalBasinDisplay& display)
{
    const double dZ = fall(s);
    const double qs = commonHead(s, display);

    s.JumpDepth2 = single(2.15 * static_cast<double>(s.DropStartDepth));
    const double y2 = s.JumpDepth2;
    const double yc = s.ControlDepth;
    // Heights of the upstream water surface and of the jump's surface relative to
    // the top of the drop; both negative for any fall deeper than the normal depth.
    const double h = -(dZ - s.UpstreamNormalDepth);
    const double ht = h - y2;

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
    s.JumpDepth1 = single(-y2 / 2 + csqrt(y2 * y2 / 4 + cdiv(2 * qb * qb, kGravity * y2)));
    s.JumpVelocity1 = single(cdiv(static_cast<double>(s.Discharge), wallWidth(s) * s.JumpDepth1));

    commonTail(s);
}

} // namespace torlena
