/*
 * Computes the chute's profile lines from the break points and the design state. The wall-top and
 * energy lines are passed vertex by vertex to a visitor, which may draw each vertex at once or
 * collect it into a vector. The plan's cross lines and bottom edges are computed as fixed-size
 * arrays of segments about the plan axis. chuteProfileLinesLayer combines them all into one layer
 * in drawing order: wall top, ramp symbols, cross lines, bottom edges and energy line, switching
 * to dash-dot before the cross lines and back to solid at the end.
 */
#include "drawing/chute/chute_lines.h"

#include "drawing/chute/chute_break_points.h"
#include "drawing/frame/station_chain.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

WorldPoint chuteWallCorner(const ProfileState& profile, const ChuteState& chute)
{
    const double Et = profile.RampTopElevation;
    const double Z1 = profile.EntryRampSlope;
    const double Lc = profile.CurveHorizontalLength;
    const double Ls = profile.StructureLength;
    const double Ep = profile.DropStartElevation;
    const double E0 = chute.StartElevation;
    const double E2 = chute.Reach2StartElevation;
    const double E3 = chute.Reach3StartElevation;
    const double L1 = profile.SegmentLength1;
    const double L2 = profile.SegmentLength2;
    const double L3 = profile.SegmentLength3;
    double x = 0;
    switch (chute.ReachCount) {
    case 1:
        // Lc + Ls stands for P.T.'s abscissa in these formulas. Example with one reach: Et=100,
        // Z1=2, Lc+Ls=30, E0=110, Ep=105, L1=20 gives x = (200+30-220)·20 / (-10+20) = 20. The
        // ramp's line there is (30-20)/2+100 = 105, which is the bed at the reach's end, so both
        // wall tops meet at 105 + WallHeight.
        x = cdiv((Et * Z1 + Lc + Ls - Z1 * E0) * L1, (Ep - E0) * Z1 + L1);
        break;
    case 2:
        x = cdiv((Et * Z1 + Lc + Ls - E2 * Z1) * L2 + (Ep - E2) * Z1 * L1, (Ep - E2) * Z1 + L2);
        break;
    case 3:
        x = cdiv(L3 * Z1 * (Et - Ep) + (Lc + Ls) * L3 + (Ep - E3) * Z1 * Ls, (Ep - E3) * Z1 + L3);
        break;
    default:
        // Any count other than 1, 2 or 3 throws; chuteWallTop checks the count before calling
        // this.
        throw CalcError(Fault::OutOfRange);
    }
    // The corner lies on the ramp's wall-top line, which drops 1 vertical for every Z1 horizontal
    // going upstream from P.T.
    return worldPoint(x, cdiv(Lc + Ls - x, Z1) + Et + static_cast<double>(chute.WallHeight));
}

void chuteWallTop(const DesignState& s, const PointVisitor& visit)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const int n = s.chute.ReachCount;
    const double E0 = bp.controlSection.y;
    const double Hc = s.chute.WallHeight;
    // The basin's wall top is level, so the same height serves both the basin's start and its end.
    const double basinWallTop = bp.basinStart.y + static_cast<double>(s.basin.WallHeight);
    const auto at = [&](double x, double y) { visit(worldPoint(x, y)); };

    at(bp.canalStart.x, bp.canalStart.y + s.upstream.WallHeight);
    // The upstream canal's wall height holds through the whole inlet transition, up to the control
    // section.
    at(0, E0 + s.upstream.WallHeight);
    // The first 5 m of the chute carry the change from the canal's wall height, also on a
    // chute shorter than that.
    at(5, E0 - 5 * static_cast<double>(s.chute.Slope1) + Hc);
    if (n == 2 || n == 3)
        at(bp.Reach2StartX(), bp.reach2Start.y + Hc);
    if (n == 3)
        at(bp.Reach3StartX(), bp.reach3Start.y + Hc);
    // This guard keeps chuteWallCorner's out-of-range throw from ever being reached through this
    // function.
    if (n >= 1 && n <= 3)
        visit(chuteWallCorner(s.profile, s.chute));
    at(bp.BasinStartX(), basinWallTop);
    at(bp.BasinEndX(), basinWallTop);
    at(bp.OutletEndX(), bp.outletEnd.y + s.downstream.WallHeight);
    at(bp.canalEnd.x, bp.canalEnd.y + s.downstream.WallHeight);
}

void chuteEnergyLine(const DesignState& s, const PointVisitor& visit)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const int n = s.chute.ReachCount;
    const double Eb = bp.basinStart.y;
    const double Q = s.Discharge;
    const double b = s.chute.BottomWidth;
    const double z = s.chute.SideSlope;
    // Velocity heads at the control section and at the reach ends use the chute's own section
    // (discharge, bottom width, side slope) at the given depth, not a stored velocity.
    const FlowSection chute{Q, b, z};
    const auto sectionHead = [&](double y) { return chute.velocityHead(y); };
    const auto at = [&](double x, double y) { visit(worldPoint(x, y)); };

    at(bp.canalStart.x, bp.canalStart.y + s.upstream.NormalDepth + velocityHead(s.upstream.Velocity));
    const double yc = s.control.Depth;
    at(0, bp.controlSection.y + s.control.Rise + yc + sectionHead(yc));
    if (n == 2 || n == 3) {
        const double ye1 = s.chute.Reach1EndDepth;
        at(bp.Reach2StartX(), bp.reach2Start.y + ye1 + sectionHead(ye1));
    }
    if (n == 3) {
        const double ye2 = s.chute.Reach2EndDepth;
        at(bp.Reach3StartX(), bp.reach3Start.y + ye2 + sectionHead(ye2));
    }
    at(bp.TrajectoryStartX(), bp.trajectoryStart.y + s.control.DropStartDepth + velocityHead(s.control.DropStartVelocity));
    // At the jump toe only 0.9 of the velocity head is added.
    at(bp.BasinStartX(), Eb + s.jump.Depth1 + 0.9 * velocityHead(s.jump.Velocity1));
    const double sequentEnergy = Eb + s.jump.Depth2 + velocityHead(s.jump.Velocity2);
    // From mid-basin to the basin end the line stays level at the sequent depth's energy.
    at(bp.BasinStartX() + s.basin.Length / 2.0, sequentEnergy);
    at(bp.BasinEndX(), sequentEnergy);
    const double downstreamEnergy = s.downstream.NormalDepth + velocityHead(s.downstream.Velocity);
    // This second vertex at the basin end's abscissa makes a vertical step down to the downstream
    // canal's head above the top of the exit ramp. From there the line runs parallel to the canal
    // bed.
    at(bp.BasinEndX(), bp.exitRampEnd.y + downstreamEnergy);
    at(bp.canalEnd.x, bp.canalEnd.y + downstreamEnergy);
}

namespace {
std::vector<WorldPoint> collected(void (*line)(const DesignState&, const PointVisitor&), const DesignState& s)
{
    std::vector<WorldPoint> points;
    // An exception thrown by the line function passes out through here, so the vertices collected
    // up to that point are discarded with the vector.
    line(s, [&](const WorldPoint& p) { points.push_back(p); });
    return points;
}
} // namespace

std::vector<WorldPoint> chuteWallTop(const DesignState& s) { return collected(chuteWallTop, s); }
std::vector<WorldPoint> chuteEnergyLine(const DesignState& s) { return collected(chuteEnergyLine, s); }

double chuteTangentHalfBottomWidth(const DesignState& s)
{
    const double b = s.chute.BottomWidth;
    const double B = s.basin.ChuteWidth;
    const double Lc = s.profile.CurveHorizontalLength;
    const double rampRun = entryRampRun<double>(s);
    // This is a linear taper from b at P.C. to B at the basin start, over Lc + rampRun, evaluated
    // Lc along it. Example: b=2, B=4, Lc=3, rampRun=6 gives (2·3/9)/2 + 1 ≈ 1.333.
    return finite(cdiv((B - b) * Lc, rampRun + Lc) / 2 + b / 2);
}

std::array<WorldSegment, 8> chutePlanCrossLines(const DesignState& s, double A)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const double wT = chuteTangentHalfBottomWidth(s);
    const double crossings[8][2] = {
        {bp.InletStartX(), s.upstream.TopWidth / 2.0}, {0, s.control.TopWidth / 2.0},
        {bp.TrajectoryStartX(), s.control.TopWidth / 2.0}, {bp.TangentPointX(), wT},
        {bp.BasinStartX(), s.basin.TopWidth / 2.0},   {bp.BasinEndX(), s.basin.TopWidth / 2.0},
        {bp.ExitRampEndX(), s.basin.TopWidth / 2.0},  {bp.OutletEndX(), s.downstream.TopWidth / 2.0}};
    std::array<WorldSegment, 8> lines;
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = {worldPoint(crossings[i][0], A - crossings[i][1]), worldPoint(crossings[i][0], A + crossings[i][1])};
    return lines;
}

std::array<WorldSegment, 14> chutePlanBottomEdges(const DesignState& s, double A)
{
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    const double bu = s.upstream.BottomWidth;
    const double b = s.chute.BottomWidth;
    const double B = s.basin.ChuteWidth;
    const double bd = s.downstream.BottomWidth;
    const double XI = bp.InletStartX();
    const double XP = bp.TrajectoryStartX();
    const double XB = bp.BasinStartX();
    const double XR = bp.ExitRampEndX();
    const double XO = bp.OutletEndX();
    // Each row is {x1, width1, x2, width2}, using bottom widths. P.C. to the basin start tapers
    // from b to B, and the outlet transition tapers from B to bd. The basin-and-exit-ramp row
    // comes last.
    const double edges[7][4] = {{bp.canalStart.x, bu, XI, bu}, {XI, bu, 0, b},  {0, b, XP, b},
                                {XP, b, XB, B},                {XR, B, XO, bd}, {XO, bd, bp.canalEnd.x, bd},
                                {XB, B, XR, B}};
    std::array<WorldSegment, 14> lines;
    size_t i = 0;
    for (const auto& e : edges)
        for (const double side : {-1.0, 1.0})
            lines[i++] = {worldPoint(e[0], A + side * (e[1] / 2)), worldPoint(e[2], A + side * (e[3] / 2))};
    return lines;
}

LayerElements chuteProfileLinesLayer(const DesignState& s, double planAxisY)
{
    return LayerElements::build([&](LayerElements& out) {
        const ChuteBreakPoints bp = chuteBreakPoints(s);
        const double A = planAxisY;
        const double Et = s.profile.RampTopElevation;
        const double Eb = s.basin.FloorElevation;
        const double Eo = s.profile.OutletElevation;
        const double Z1 = s.profile.EntryRampSlope;
        const double Z2 = s.profile.ExitRampSlope;
        const double XT = bp.TangentPointX();
        const double XB = bp.BasinStartX();
        const double XE = bp.BasinEndX();
        const double XR = bp.ExitRampEndX();
        // Each polyline starts at its first point and runs on from there.
        const auto polyline = [&](Rgb colour) {
            // Each call to polyline makes a fresh lambda whose flag starts true, so every line
            // begins with a moveTo instead of joining the previous line.
            return [&out, colour, first = true](const WorldPoint& p) mutable {
                if (first)
                    out.moveTo(p);
                else
                    out.lineTo(p, colour);
                first = false;
            };
        };

        // 1. Wall-top line, red, in the style in force (solid after the previous redraw).
        chuteWallTop(s, polyline(kLineRed));

        // 2. Ramp symbols in the plan, grey, solid.
        const double B = s.basin.ChuteWidth;
        const double wT = chuteTangentHalfBottomWidth(s);
        // XM is P.T. plus half the entry ramp's horizontal run, that run being the drop Et-Eb
        // times Z1. XN is the same half run for the exit ramp, measured from the basin end.
        const double XM = XT + (Et - Eb) * Z1 / 2;
        const double XN = XE + (Eo - Eb) * Z2 / 2;
        const auto entry = rampSymbol(XT, XB, XM, wT, A);
        // The exit ramp's symbol spans the basin's full width, B/2 on each side. The entry ramp's
        // symbol uses the tapered half width at P.T.
        const auto exit = rampSymbol(XR, XE, XN, B / 2, A, true);
        addSegments(out, entry.data(), entry.size(), kLineGrey);
        addSegments(out, exit.data(), exit.size(), kLineGrey);

        // 3. Dash-dot for the rest.
        out.drawStyle(kDrawDashDot);

        // 4. Cross lines at the break points, across the top width (the bottom width at P.T.).
        const auto crossLines = chutePlanCrossLines(s, A);
        addSegments(out, crossLines.data(), crossLines.size(), kLineGrey);

        // 5. Bottom edges, each stretch below the axis first, then above it.
        const auto bottomEdges = chutePlanBottomEdges(s, A);
        addSegments(out, bottomEdges.data(), bottomEdges.size(), kLineGrey);

        // 6. Energy grade line, grey, dash-dot. At the control section the energy stands on
        // the hump's crest with the chute section's velocity at the control depth; at the
        // jump toe only 0.9 of the velocity head counts.
        chuteEnergyLine(s, polyline(kLineGrey));

        // 7. Solid again for the marks of the next redraw.
        out.drawStyle(kDrawSolid);
    });
}

} // namespace torlena
