#pragma once
// Form11, "Perfil Hidráulico de la Rápida": the hydraulic profile of a calculated
// chute, one row for each characteristic section from the upstream canal to the
// downstream canal, with station, bed and energy elevation, velocity, depth and the
// depth the flow takes with entrained air.
#include "app/design_state.h"
#include "sheets/sheet_table.h"

#include <optional>
#include <vector>

namespace torlena {

extern const char* const kProfileTableCaption;  // "Perfil Hidráulico de la Rápida"
extern const char* const kProfileTableFormat;   // the grid's format string (seven centred columns)
extern const char* const kProfileTableNote;     // "TIRANTE*: Tirante con ingreso de aire"
constexpr int kProfileTableRows = 28;
constexpr int kProfileTableColumns = 7;
constexpr int kProfileTableFixedRows = 2;

// The air-entrained depth of a trapezoidal section with depth y, velocity V, bottom
// width b and side slope z, by the Froude number F = V/√(9.81·A/T): y up to F = 1.6,
// 0.906·y·2.718282^(0.061·F) above it up to F = 8.2, 0.62·y·2.718282^(0.1051·F) above
// 8.2. Each range includes its upper end, so every Froude number has a depth. A
// section whose Froude number cannot be formed (zero top width, no area) is a
// failure (CalcError).
double airEntrainedDepth(double y, double V, double b, double z);
// A depth that airEntrainedDepth(y, V, b, z) stays below once stored in single precision,
// formed without a power: for the wall notices, which need the air-entrained depth only
// where it may top a wall. None past F = 8.2, where the depth itself must be formed.
std::optional<double> airEntrainedDepthCeiling(double y, double V, double b, double z);

// The ChuteProfile rows listed for a profile of `profileRows` rows: 1, 1 + s, 1 + 2·s,
// ... while not beyond the last row, s = profileRows/20, each rounded half to even.
// The last computed point itself is never among them.
std::vector<int> profileSampleIndexes(int profileRows);

// The whole table: headers (row 0), units (row 1), then the upstream canal, the chute
// start, 20 profile points, trajectory start, jump start and end, and the downstream
// canal (rows 2 to 27). A value that cannot be formed leaves its cell empty.
SheetTable hydraulicProfileTable(const DesignState& state);

} // namespace torlena
