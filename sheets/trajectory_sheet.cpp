/*
 * Computes the trajectory parabola's table and draws its picture and rulers. trajectoryTable
 * evaluates y = a·x² + b·x at a step chosen from L and falls back to the header row on any
 * failure. drawTrajectorySheet sets P's scale first, then draws both rulers over that range with
 * the P.C. elevation added for elevations, and only then calls drawTrajectory, whose world
 * coordinates rely on that scale.
 */
#include "sheets/trajectory_sheet.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "app/masks.h"
#include "drawing/frame/rulers.h"

#include <functional>

namespace torlena {

const char* const kTrajectoryCaption = "Trayectoria de la Rápida";
const char* const kTrajectoryFormat = "^ Nº |^   x(m)   |^   y(m)   |^Elevación(m) ";

namespace {

// The depth of P's lower edge below P.C., per metre of L (before the margin L/16).
constexpr double kDepthFactor = 0.8184176;

const Rgb kParabolaColour{128, 64, 0};

double offset(double a, double b, double x)
{
    // Gives the offset from P.C. only; callers that need an elevation add the P.C. elevation
    // themselves.
    return finite(b * x + a * x * x);
}

void clearAll(const TrajectoryPictures& p)
{
    p.P.Cls();
    p.horizontalRuler.Cls();
    p.verticalRuler.Cls();
}

} // namespace

float trajectoryStep(float L)
{
    // For example, L = 2.0 takes 0.25, giving points at 0, 0.25, …, 2.0 and then the end row.
    if (L <= 1.5f)
        return 0.1f;
    if (L <= 3.75f)
        return 0.25f;
    if (L <= 7.5f)
        return 0.5f;
    return 1.0f;
}

SheetTable trajectoryTable(const ProfileState& profile)
{
    SheetTable t(1, 4);
    setFormatString(t, kTrajectoryFormat);
    const float L = profile.CurveHorizontalLength;
    const double a = profile.TrajectoryCoefA, b = profile.TrajectoryCoefB;
    const float step = trajectoryStep(L);
    try {
        // Rows are built on a copy, so a failure partway through returns t with only its header
        // instead of a half-filled table.
        SheetTable rows = t;
        int n = 0;
        const auto addRow = [&](double x, const std::function<std::string()>& elevation) {
            // n counts data rows, so the n-th point lands in row n, just below the header, and the
            // limit is checked before the row is added.
            if (++n > kMaxTrajectoryRows)
                throw CalcError(Fault::OutOfRange);
            rows.addRow();
            rows.cell(n, 0) = numText(n);
            // Through putCell, a value that cannot be formatted leaves only that cell empty, while
            // the row stays.
            putCell(rows, n, 1, [&] { return maskText(x, "0.00"); });
            putCell(rows, n, 2, [&] { return maskText(offset(a, b, x), "0.000"); });
            putCell(rows, n, 3, elevation);
        };
        for (float x = 0; x <= L;) {
            addRow(x, [&] { return maskText(double(profile.DropStartElevation) + offset(a, b, x), "0.000"); });
            // x is kept in float, so how many points appear depends on the rounding of these sums
            // and not only on L divided by the step.
            const float next = single(double(x) + step);
            if (next == x)
                throw CalcError(Fault::OutOfRange);  // x would never pass L
            x = next;
        }
        // The end row is added even when the last stepped x already equals L, repeating x = L with
        // P.T.'s stored elevation.
        addRow(L, [&] { return maskText(profile.RampTopElevation, "0.000"); });
        return rows;
    } catch (const CalcError&) {
        return t;
    }
}

void setTrajectoryScale(Canvas& P, float L)
{
    const double l = L;
    // For example, L = 8 gives x from 0 to 8.5 and y from 1 down to about −7.047.
    P.Scale(0, l / 8, l + l / 16, -kDepthFactor * l - l / 16);
}

void drawTrajectory(const ProfileState& profile, Canvas& P)
{
    const double L = profile.CurveHorizontalLength;
    const double a = profile.TrajectoryCoefA, b = profile.TrajectoryCoefB;
    P.Cls();
    P.setDrawStyle(kDrawSolid);

    // Text positions are in world units, so the labels move with L.
    P.setCurrentX(L / 6);
    P.setCurrentY(-0.7 * L);
    P.setFont({"Arial", 12, false, false});
    P.Print("Y= " + maskText(b, "0.0000") + " X" + "  " + maskText(a, "0.000000") + " X²");

    P.setFont({"Arial", 8, false, false});
    P.setCurrentX(L / 25);
    P.setCurrentY(L / 14);
    P.Print("P.C.: " + numText(profile.DropStartElevation));

    // The loop draws ten chords, whose ends fall at each tenth of L from 0 to L.
    for (int i = 0; i <= 9; ++i) {
        const double x1 = i * L / 10, x2 = (i + 1) * L / 10;
        P.Line(x1, offset(a, b, x1), x2, offset(a, b, x2), kParabolaColour);
    }

    const double yPT = offset(a, b, L);
    // Setting CurrentY here puts the P.T. label printed below on the same level as the dotted
    // line.
    P.setCurrentY(yPT);
    P.setDrawStyle(kDrawDot);
    P.Line(0, yPT, L, yPT);

    P.setCurrentX(0.7 * L);
    P.Print("P.T.: " + numText(profile.RampTopElevation));
}

void drawTrajectorySheet(const ProfileState& profile, const ViewState& view, const TrajectoryPictures& p,
                         const TextMeasures& measures)
{
    const float L = profile.CurveHorizontalLength;
    // Written as a negated test so that a NaN length also blanks the pictures.
    if (!(L > 0)) {
        clearAll(p);
        return;
    }
    try {
        setTrajectoryScale(p.P, L);
        const double l = L;
        const RulerMeasures rulerMeasures{measures};
        stationRuler(0, l + l / 16, p.horizontalRuler, RulerFamily::TrajectorySheet, rulerMeasures, view.ScaleSteps);
        elevationRuler(double(profile.DropStartElevation) - kDepthFactor * l - l / 16,
                       double(profile.DropStartElevation) + l / 8, p.verticalRuler, RulerFamily::TrajectorySheet,
                       rulerMeasures, view.ScaleSteps);
        drawTrajectory(profile, p.P);
    } catch (const CalcError&) {
        clearAll(p);
    }
}

} // namespace torlena
