/*
 * Builds the flow-stability sheet by recomputing the chute's water-surface profile for three
 * discharges. stabilityProfile starts at the control section's critical depth. It runs
 * stabilityReach over each reach with one shared ProfileRun, which carries the horizontal station
 * and the row list, and then evaluates the chute end. flowStabilityTable samples 20 rows of each
 * profile and writes Nv, M and a verdict into that discharge's column triple. A CalcError stops a
 * discharge's profile where it arose, and the cells it did not reach stay empty.
 */
#include "sheets/flow_stability.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "app/masks.h"
#include "hydraulics/hydraulics.h"
#include "sheets/profile_table.h"

#include <cmath>

namespace torlena {

const char* const kStabilityCaption = "Estabilidad del flujo en el canal de la Rápida";
const char* const kStableFlow = "Flujo Estable";
const char* const kUnstableFlow = "Flujo Inestable y Pulsátil";
const char* const kVedernikovNote = "Nv: Número de Vedernikov";
const char* const kMontuoriNote = "M: Número de Montouri";
// Ten widths: the station column, then Nv, M and verdict for each of the three discharges.
const int kStabilityColumnWidths[kStabilityColumns] = {1000, 700, 700, 1900, 700, 700, 1900, 700, 700, 1900};

namespace {

// Each reach is split into this many equal bed drops, and the table's sampling assumes exactly
// this many rows per reach.
constexpr int kStepsPerReach = 100;
// Newton stops once two successive depth iterates differ by less than this many metres.
constexpr double kNewtonTolerance = 0.00001;

// The running state of one discharge's profile.
struct ProfileRun {
    double Q = 0;
    double b = 0, Z = 0, n = 0;
    // Energy elevation at the control section; each point's drop below it gives the θ and h of
    // stabilityNumbers.
    double ControlEnergyLevel = 0;
    // Horizontal distance from the chute start, carried from one reach into the next because one
    // ProfileRun serves all reaches.
    float ProfileStation = 0;
    StabilityProfile profile;
};

// One reach from bed elevation zStart down to zEnd at slope S, starting at depth
// y0; appends 100 points and returns the depth at the reach end.
float stabilityReach(ProfileRun& run, double y0, double S, double zStart, double zEnd)
{
    const double Q = run.Q, b = run.b, Z = run.Z, n = run.n;
    const double side = sideLength(Z);
    // Example: zStart 100, zEnd 90 and S 0.5 give H 10, L 20, dz 0.1, dx 0.2 and ds = 20·√1.25/100
    // ≈ 0.2236 along the bed.
    const double H = zStart - zEnd;
    const double L = cdiv(H, S);
    const double dz = H / kStepsPerReach;
    const double ds = L * csqrt(1 + S * S) / kStepsPerReach;
    const double dx = cdiv(dz, S);

    const double V0 = cdiv(Q, sectionArea(b, Z, y0));
    // The first step carries no friction term of its upstream section.
    double E1 = dz + y0 + velocityHead(V0);
    double z = zStart;
    // Starting guess for the first step; each later step starts from 0.9 of the depth just found.
    double y = y0 / 2;
    float yPrev = 0;

    for (int step = 1; step <= kStepsPerReach; ++step) {
        double T = 0, A = 0, V = 0, R = 0;
        int iterations = 0;
        // Solves y + V²/2g + ½·ds·Sf − E1 = 0 for y, with Sf = (n·V/R^(2/3))²; dF is 1 − Fr² less
        // the derivative of the friction term through A, P and R.
        do {
            if (++iterations > kMaxIterations)
                failNoConvergence();
            yPrev = single(y);
            T = sectionTopWidth(b, Z, y);
            A = sectionArea(b, Z, y);
            V = cdiv(Q, A);
            const double P = sectionPerimeterOfSides(b, side, y);
            R = cdiv(A, P);
            const double friction = cdiv(n * V, cpow(R, 2.0 / 3.0));
            const double F = y + velocityHead(V) + 0.5 * ds * friction * friction - E1;
            const double dF = 1 - cdiv(T * V * V, kGravity * A) -
                              cdiv(0.5 * ds * n * n, cpow(R, 7.0 / 3.0)) *
                                  (cdiv(2 * R * T * V * V, A) + cdiv(4 * V * V * (T * P - 2 * A * side), 3 * P * P));
            y = finite(y - cdiv(F, dF));
        } while (!(std::fabs(y - double(yPrev)) < kNewtonTolerance));

        // The station advances by the horizontal length of the step, dz/S.
        run.ProfileStation = single(double(run.ProfileStation) + dx);
        z -= dz;

        StabilityPoint point;
        point.x = run.ProfileStation;
        try {
            // Energy at the lowered bed z; its distance below the control level is the drop passed
            // to stabilityNumbers.
            const double E = z + y + velocityHead(V);
            const StabilityNumbers numbers =
                stabilityNumbers(run.ProfileStation, run.ControlEnergyLevel - E, y, V, A, T, b, Z);
            point.Nv = single(numbers.Nv);
            point.M = single(numbers.M);
        } catch (const CalcError&) {
            // Nv and M cannot be formed here; the profile goes on.
        }
        run.profile.rows.push_back(point);

        // E1 for the next step is this section's energy above the next bed less half of its
        // friction loss over ds, so the loss is shared between the step's two ends.
        const double friction = cdiv(n * V, cpow(R, 2.0 / 3.0));
        E1 = finite(dz + y + velocityHead(V) - friction * friction * ds / 2);
        y = 0.9 * y;
    }
    // The next reach starts from the depth the last step's Newton loop held before its final
    // update, in single precision.
    return yPrev;
}

std::string station(double start, double x)
{
    return maskText(Round(single(start + x), 2), "0+000.00");
}

} // namespace

double shapeFactor(double y, double b, double Z)
{
    // Example: y 0.5, b 1, Z 1 gives u 0.5 and side ≈ 1.4142, so (2.7071/2.4142)/2 ≈ 0.5607.
    const double u = cdiv(y, b);
    const double side = sideLength(Z);
    return cdiv(cdiv(1 + 2 * Z * u + 2 * Z * u * u * side, 1 + 2 * u * side), 1 + 2 * Z * u);
}

StabilityNumbers stabilityNumbers(double x, double drop, double y, double V, double A, double T, double b, double Z)
{
    // θ is the slope of the energy line from the control section to this point, so h = x·tan θ
    // comes back as the drop itself.
    const double theta = std::atan(cdiv(drop, x));
    const double h = finite(x * ctan(theta));
    const double cosTheta = std::cos(theta);
    const double D = cdiv(A, T);
    const double DcosTheta = D * cosTheta;
    // The negated test also rejects a NaN product.
    if (!(DcosTheta > 0))
        throw CalcError(Fault::InvalidArgument);
    const double G = shapeFactor(y, b, Z);
    const double F = froudeNumber(V, DcosTheta);
    StabilityNumbers out;
    out.Nv = finite(2.0 / 3.0 * G * F);
    out.M = cdiv(V * V, kGravity * h * cosTheta);
    return out;
}

const char* stabilityVerdict(double Nv, double M)
{
    // Example: M = 0.1 sets the limit at 2.0261, so Nv = 2.0 is stable and Nv = 2.0261 is not.
    return Nv < 1.106 + 9.201 * M ? kStableFlow : kUnstableFlow;
}

std::string dischargeCaption(double Q)
{
    return "Q=" + numText(Round(Q, 3)) + "(M³/S)";
}

StabilityProfile stabilityProfile(const ProfileState& profile, const ControlSectionState& control, const ChuteState& chute,
                                  double Q)
{
    ProfileRun run;
    run.Q = Q;
    run.b = chute.BottomWidth;
    run.Z = chute.SideSlope;
    run.n = chute.ManningN;
    try {
        // The critical depth's energy, on a bed raised by control.Rise above the chute start, is
        // the level that every drop is measured from.
        const float yc = SolveCriticalDepth(Q, run.b, run.Z);
        const double Vc = cdiv(Q, sectionArea(run.b, run.Z, yc));
        run.ControlEnergyLevel = finite((double(chute.StartElevation) + control.Rise) + yc + velocityHead(Vc));

        const int count = chute.ReachCount;
        // Any other reach count yields an empty profile with no end numbers, so the sheet shows
        // stations only.
        if (count < 1 || count > 3)
            return run.profile;
        // Bed elevations at the reach ends; the last reach ends where the trajectory starts.
        const float bed[4] = {chute.StartElevation, count == 1 ? profile.DropStartElevation : chute.Reach2StartElevation,
                              count == 2 ? profile.DropStartElevation : chute.Reach3StartElevation, profile.DropStartElevation};
        const float slope[3] = {chute.Slope1, chute.Slope2, chute.Slope3};
        // Each reach starts from the depth the previous one ended with; with two reaches bed is
        // {start, reach 2 start, drop start, drop start}, and the last entry goes unused.
        float y = yc;
        for (int r = 0; r < count; ++r)
            y = stabilityReach(run, y, slope[r], bed[r], bed[r + 1]);

        // The chute end, from the depth there.
        const double A = sectionArea(run.b, run.Z, y);
        const double T = sectionTopWidth(run.b, run.Z, y);
        const double V = cdiv(Q, A);
        const double E = double(profile.DropStartElevation) + y + velocityHead(V);
        // The end numbers take StructureLength as x, not the accumulated station.
        run.profile.end = stabilityNumbers(profile.StructureLength, run.ControlEnergyLevel - E, y, V, A, T, run.b, run.Z);
    } catch (const CalcError&) {
        // The rest of this discharge's profile cannot be computed; its cells stay empty.
    }
    // Rows computed before a failure are kept, but end stays empty after any failure.
    return run.profile;
}

SheetTable flowStabilityTable(float discharge, const ProfileState& profile, const ControlSectionState& control,
                              const ChuteState& chute)
{
    SheetTable t(kStabilityRows, kStabilityColumns);
    // The design discharge, half of it and a fifth of it.
    const double discharges[3] = {double(discharge), 0.5 * double(discharge), 0.2 * double(discharge)};
    t.cell(0, 0) = "ESTACION";
    t.cell(1, 0) = "( Km+m )";
    for (int j = 0; j < 3; ++j) {
        const int c = 1 + 3 * j;
        const std::string caption = dischargeCaption(discharges[j]);
        t.cell(0, c) = caption;
        t.cell(0, c + 1) = caption;
        t.cell(0, c + 2) = "TIPO DE";
        t.cell(1, c) = "Nv";
        t.cell(1, c + 1) = "M";
        t.cell(1, c + 2) = "REGIMEN";
    }

    // The sample indexes assume the full 100 rows per reach, so a profile that stopped early ends
    // its rows at its last computed point.
    const int U = 100 * int(chute.ReachCount);
    const std::vector<int> samples = profileSampleIndexes(U);
    for (int j = 0; j < 3; ++j) {
        const int c = 1 + 3 * j;
        const StabilityProfile flow = stabilityProfile(profile, control, chute, discharges[j]);
        // Station cells are written again on each discharge's pass, so a row gets its station if
        // any of the three profiles reaches it.
        putCell(t, 2, 0, [&] { return station(profile.StartStation, 0); });
        for (size_t k = 0; k < samples.size() && k < 20; ++k) {
            const size_t i = size_t(samples[k]);
            // Indexes are 1-based, so i equal to rows.size() names the last row and is still read.
            if (i > flow.rows.size())
                break;
            const StabilityPoint& p = flow.rows[i - 1];
            const int row = 3 + int(k);
            putCell(t, row, 0, [&] { return station(profile.StartStation, p.x); });
            // A point whose Nv or M could not be formed keeps all three of its cells empty.
            if (p.Nv && p.M) {
                putCell(t, row, c, [&] { return rounded4(*p.Nv); });
                putCell(t, row, c + 1, [&] { return rounded4(*p.M); });
                t.cell(row, c + 2) = stabilityVerdict(*p.Nv, *p.M);
            }
        }
        // Row 23 always gets the chute-end station, but its numbers need flow.end.
        putCell(t, 23, 0, [&] { return station(profile.StartStation, profile.StructureLength); });
        if (flow.end) {
            putCell(t, 23, c, [&] { return rounded4(flow.end->Nv); });
            putCell(t, 23, c + 1, [&] { return rounded4(flow.end->M); });
            t.cell(23, c + 2) = stabilityVerdict(flow.end->Nv, flow.end->M);
        }
    }
    return t;
}

} // namespace torlena
