#pragma once
// The trajectory sheet, "Trayectoria de la Rápida": the parabola that carries the flow from the end
// of the chute (P.C.) down to the top of the basin's entry ramp (P.T.), as a table of
// points and as a drawing with its equation, both levels and two rulers.
//
// x is the horizontal distance from P.C., y = a·x² + b·x the offset from P.C.
// (negative downwards), L = profile.CurveHorizontalLength the distance from P.C. to P.T.
#include "app/design_state.h"
#include "drawing/frame/canvas.h"
#include "drawing/frame/text_measures.h"
#include "sheets/sheet_table.h"

namespace torlena {

extern const char* const kTrajectoryCaption;  // "Trayectoria de la Rápida"
extern const char* const kTrajectoryFormat;   // the grid's format string

// The step of the table: 0.1 m up to L = 1.5, 0.25 up to 3.75, 0.5 up to 7.5, 1 beyond
// (compared in single precision).
float trajectoryStep(float L);

// The longest table offered; a trajectory needing more rows is not tabulated.
constexpr int kMaxTrajectoryRows = 10000;

// Header row, then one row per point x = 0, s, 2·s, ... (x accumulated in single
// precision) while x ≤ L, then the end row at P.T. with profile.RampTopElevation. The table has
// as many rows as the points need; a trajectory of more than kMaxTrajectoryRows rows,
// or one whose x cannot reach L, gives the header alone.
SheetTable trajectoryTable(const ProfileState& profile);

// The pictures of the sheet: P (the drawing), horizontalRuler under it (distances) and
// verticalRuler beside it (elevations).
struct TrajectoryPictures {
    Canvas& P;
    Canvas& horizontalRuler;
    Canvas& verticalRuler;
};

// P's world window, not to equal scale: x from 0 to L + L/16, y from L/8 down to
// −0.8184176·L − L/16.
void setTrajectoryScale(Canvas& P, float L);

// Draws the equation "Y= b X  a X²", "P.C.: " with its elevation, ten
// chords of the parabola in brown, the level of P.T. dotted across, "P.T.: " with its
// elevation.
void drawTrajectory(const ProfileState& profile, Canvas& P);

// What the sheet draws when it loads: the scale of P, the distance ruler, the
// elevation ruler (the range of P shifted up by the elevation of P.C.) and the
// parabola. A trajectory without length (L ≤ 0) or one that cannot be drawn leaves the
// three pictures blank. The rulers take their steps from view.ScaleSteps.
void drawTrajectorySheet(const ProfileState& profile, const ViewState& view, const TrajectoryPictures& pictures,
                         const TextMeasures& measures);

} // namespace torlena
