#pragma once
// The flow stability sheet, "Estabilidad del flujo en el canal de la Rápida": whether the supercritical
// flow in the chute channel stays stable or forms roll waves, for the design discharge
// and for half and a fifth of it. The water-surface profile along all reaches is
// recomputed for each discharge, and at every point the Vedernikov number Nv and the
// Montuori number M are judged against the line Nv = 1.106 + 9.201·M.
#include "app/design_state.h"
#include "sheets/sheet_table.h"

#include <optional>
#include <string>
#include <vector>

namespace torlena {

extern const char* const kStabilityCaption;   // "Estabilidad del flujo en el canal de la Rápida"
extern const char* const kStableFlow;         // "Flujo Estable"
extern const char* const kUnstableFlow;       // "Flujo Inestable y Pulsátil"
extern const char* const kVedernikovNote;     // "Nv: Número de Vedernikov"
extern const char* const kMontuoriNote;       // "M: Número de Montouri"
constexpr int kStabilityRows = 24;
constexpr int kStabilityColumns = 10;
constexpr int kStabilityFixedRows = 2;
// Column widths in twips.
extern const int kStabilityColumnWidths[kStabilityColumns];

// Shape factor of a trapezoidal section, 1 − R·dP/dA:
// (1 + 2·Z·u + 2·Z·u²·√(1 + Z²)) / (1 + 2·u·√(1 + Z²)) / (1 + 2·Z·u), u = y/b;
// 1/(1 + 2·u) for a rectangle.
double shapeFactor(double y, double b, double Z);

// Nv and M at a point x metres from the control section with depth y, velocity V,
// area A and top width T, whose energy lies `drop` metres below the control section's
// (θ = arctan(drop/x), h = x·tan θ): Nv = (2/3)·G·V/√(9.81·D·cos θ), M = V²/(9.81·h·cos θ).
// Values that cannot be formed (x = 0, h = 0, D·cos θ ≤ 0, b = 0) are a failure (CalcError).
struct StabilityNumbers {
    double Nv = 0;
    double M = 0;
};
StabilityNumbers stabilityNumbers(double x, double drop, double y, double V, double A, double T, double b, double Z);

// "Flujo Estable" when Nv < 1.106 + 9.201·M (strictly), otherwise "Flujo Inestable y Pulsátil".
const char* stabilityVerdict(double Nv, double M);

// "Q=" + the discharge rounded to three decimals + "(M³/S)": Q=1(M³/S), Q=0.5(M³/S).
std::string dischargeCaption(double Q);

// One row of StabilityProfile: the distance from the chute start to the end of the
// step, and Nv and M there (single precision) when they could be formed.
struct StabilityPoint {
    float x = 0;
    std::optional<float> Nv;
    std::optional<float> M;
};

// The profile of one discharge along all reaches: 100 rows per reach, as far as the
// reaches could be computed (a reach that cannot be computed ends the profile), and
// the numbers at the chute end.
struct StabilityProfile {
    std::vector<StabilityPoint> rows;  // row i of the profile is rows[i − 1]
    std::optional<StabilityNumbers> end;
};

// The profile of discharge Q: the control section's critical depth and energy level
// (with the rise of the control section), then stabilityReach reach after reach.
StabilityProfile stabilityProfile(const ProfileState& profile, const ControlSectionState& control, const ChuteState& chute,
                                  double Q);

// The whole sheet: headers (rows 0 and 1), the chute start (row 2, its station only),
// 20 sampled points (rows 3 to 22) and the chute end (row 23), three column triples
// (Nv, M, verdict) for Q, 0.5·Q and 0.2·Q. A value that cannot be formed leaves its
// cells empty.
SheetTable flowStabilityTable(float discharge, const ProfileState& profile, const ControlSectionState& control,
                              const ChuteState& chute);

} // namespace torlena
