#include "drawing/chute/chute_lines.h"

#include "drawing/chute/chute_break_points.h"

namespace torlena {

namespace {
double velocityHead(double V) { return V * V / 19.62; }
} // namespace

WorldPoint chuteWallCorner(const DesignState& s)
{
    const double Et = s.RampTopElevation;
    const double Z1 = s.EntryRampSlope;
    const double Lc = s.CurveHorizontalLength;
    const double Ls = s.StructureLength;
    const double Ep = s.DropStartElevation;
    const double E0 = s.ChuteStartElevation;
    const double E2 = s.Reach2StartElevation;
    const double E3 = s.Reach3StartElevation;
    const double L1 = s.SegmentLength1;
    const double L2 = s.SegmentLength2;
    const double L3 = s.SegmentLength3;
    double x = 0;
    switch (s.ChuteReachCount) {
    case 1:
        x = cdiv((Et * Z1 + Lc + Ls - Z1 * E0) * L1, (Ep - E0) * Z1 + L1);
        break;
    case 2:
        x = cdiv((Et * Z1 + Lc + Ls - E2 * Z1) * L2 + (Ep - E2) * Z1 * L1, (Ep - E2) * Z1 + L2);
        break;
    case 3:
        x = cdiv(L3 * Z1 * (Et - Ep) + (Lc + Ls) * L3 + (Ep - E3) * Z1 * Ls, (Ep - E3) * Z1 + L3);
        break;
    default:
        throw CalcError(Fault::OutOfRange);
    }
    return worldPoint(x, cdiv(Lc + Ls - x, Z1) + Et + static_cast<double>(s.ChuteWallHeight));
}

LayerElements chuteProfileLinesLayer(const DesignState& s, double planAxisY)
{
    return LayerElements::build([&](LayerElements& out) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        const int n = s.ChuteReachCount;
        const double A = planAxisY;
        const double Lt = s.InletTransitionLength;
        const double Su = s.UpstreamBedSlope;
        const double E0 = s.ChuteStartElevation;
        const double Ls = s.StructureLength;
        const double Lc = s.CurveHorizontalLength;
        const double Et = s.RampTopElevation;
        const double Eb = s.BasinFloorElevation;
        const double Eo = s.OutletElevation;
        const double Z1 = s.EntryRampSlope;
        const double Z2 = s.ExitRampSlope;
        const double LB = s.BasinLength;
        const double Lo = s.OutletTransitionLength;
        const double Sd = s.DownstreamBedSlope;
        const double L1 = s.SegmentLength1;
        const double L2 = s.SegmentLength2;
        const double XT = bp.TangentPointX();
        const double XB = bp.BasinStartX();
        const double XE = bp.BasinEndX();
        const double XR = bp.ExitRampEndX();
        const double XO = bp.OutletEndX();
        const auto to = [&](double x, double y, Rgb colour) { out.lineTo(worldPoint(x, y), colour); };

        // 1. Wall-top line, red, in the style in force (solid after the previous redraw).
        const double Hc = s.ChuteWallHeight;
        out.moveTo(worldPoint(-(Lt + 5), E0 + (Lt + 5) * Su + s.UpstreamWallHeight));
        to(0, E0 + s.UpstreamWallHeight, kLineRed);
        // The first 5 m of the chute carry the change from the canal's wall height, also
        // on a chute shorter than that.
        to(5, E0 - 5 * static_cast<double>(s.ChuteSlope1) + Hc, kLineRed);
        if (n == 2 || n == 3)
            to(L1, s.Reach2StartElevation + Hc, kLineRed);
        if (n == 3)
            to(L1 + L2, s.Reach3StartElevation + Hc, kLineRed);
        if (n >= 1 && n <= 3) {
            const WorldPoint corner = chuteWallCorner(s);
            to(corner.x, corner.y, kLineRed);
        }
        const double Hb = s.BasinWallHeight;
        const double Hd = s.DownstreamWallHeight;
        to(XB, Eb + Hb, kLineRed);
        to(XE, Eb + Hb, kLineRed);
        to(XO, Eo - Sd * Lo + Hd, kLineRed);
        to(XO + 5, Eo - (Lo + 5) * Sd + Hd, kLineRed);

        // 2. Ramp symbols in the plan, grey, solid.
        const double b = s.ChuteBottomWidth;
        const double B = s.ChuteBasinWidth;
        const double wT = cdiv((B - b) * Lc, (Et - Eb) * Z1 + Lc) / 2 + b / 2;
        const double XM = XT + (Et - Eb) * Z1 / 2;
        const double XN = XE + (Eo - Eb) * Z2 / 2;
        const auto entry = rampSymbol(XT, XB, XM, wT, A);
        const auto exit = rampSymbol(XR, XE, XN, B / 2, A, true);
        addSegments(out, entry.data(), entry.size(), kLineGrey);
        addSegments(out, exit.data(), exit.size(), kLineGrey);

        // 3. Dash-dot for the rest.
        out.drawStyle(kDrawDashDot);

        // 4. Cross lines at the break points, across the top width (the bottom width at P.T.).
        const double crossings[][2] = {{-Lt, s.UpstreamTopWidth / 2.0}, {0, s.ControlTopWidth / 2.0},
                                       {Ls, s.ControlTopWidth / 2.0},   {XT, wT},
                                       {XB, s.BasinTopWidth / 2.0},     {XE, s.BasinTopWidth / 2.0},
                                       {XR, s.BasinTopWidth / 2.0},     {XO, s.DownstreamTopWidth / 2.0}};
        for (const auto& c : crossings)
            out.segment(worldPoint(c[0], A - c[1]), worldPoint(c[0], A + c[1]), kLineGrey);

        // 5. Bottom edges, each stretch below the axis first, then above it.
        const double bu = s.UpstreamBottomWidth;
        const double bd = s.DownstreamBottomWidth;
        const double edges[][4] = {{-(Lt + 5), bu, -Lt, bu}, {-Lt, bu, 0, b},  {0, b, Ls, b},
                                   {Ls, b, XB, B},           {XR, B, XO, bd},  {XO, bd, XO + 5, bd},
                                   {XB, B, XR, B}};
        for (const auto& e : edges)
            for (const double side : {-1.0, 1.0})
                out.segment(worldPoint(e[0], A + side * (e[1] / 2)), worldPoint(e[2], A + side * (e[3] / 2)),
                            kLineGrey);

        // 6. Energy grade line, grey, dash-dot. At the control section the energy stands on
        // the hump's crest with the chute section's velocity at the control depth; at the
        // jump toe only 0.9 of the velocity head counts.
        const double Q = s.Discharge;
        const double z = s.ChuteSideSlope;
        const auto sectionHead = [&](double y) { return velocityHead(cdiv(Q, (b + z * y) * y)); };
        out.moveTo(worldPoint(-(Lt + 5), E0 + (Lt + 5) * Su + s.UpstreamNormalDepth +
                                             velocityHead(s.UpstreamVelocity)));
        const double yc = s.ControlDepth;
        to(0, E0 + s.ControlSectionRise + yc + sectionHead(yc), kLineGrey);
        if (n == 2 || n == 3) {
            const double ye1 = s.Reach1EndDepth;
            to(L1, s.Reach2StartElevation + ye1 + sectionHead(ye1), kLineGrey);
        }
        if (n == 3) {
            const double ye2 = s.Reach2EndDepth;
            to(L1 + L2, s.Reach3StartElevation + ye2 + sectionHead(ye2), kLineGrey);
        }
        to(Ls, s.DropStartElevation + s.DropStartDepth + velocityHead(s.DropStartVelocity), kLineGrey);
        to(XB, Eb + s.JumpDepth1 + 0.9 * velocityHead(s.JumpVelocity1), kLineGrey);
        const double sequentEnergy = Eb + s.JumpDepth2 + velocityHead(s.JumpVelocity2);
        to(XB + LB / 2, sequentEnergy, kLineGrey);
        to(XE, sequentEnergy, kLineGrey);
        const double downstreamEnergy = s.DownstreamNormalDepth + velocityHead(s.DownstreamVelocity);
        to(XE, Eo + downstreamEnergy, kLineGrey);
        to(XO + 5, Eo - (Lo + 5) * Sd + downstreamEnergy, kLineGrey);

        // 7. Solid again for the marks of the next redraw.
        out.drawStyle(kDrawSolid);
    });
}

} // namespace torlena
