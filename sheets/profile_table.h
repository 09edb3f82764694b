#pragma once
// The hydraulic profile sheet, "Perfil Hidráulico de la Rápida": the hydraulic profile of a calculated
// chute, one row for each characteristic section from the upstream canal to the
// downstream canal, with station, bed and energy elevation, velocity, depth and the
// depth the flow takes with entrained air.
#include "app/design_state.h"
#include "sheets/sheet_table.h"

#include <vector>

namespace torlena {

extern const char* const kProfileTableCaption;  // "Perfil Hidráulico de la Rápida"
extern const char* const kProfileTableFormat;   // the grid's format string (seven centred columns)
extern const char* const kProfileTableNote;     // "TIRANTE*: Tirante con ingreso de aire"
constexpr int kProfileTableRows = 28;
constexpr int kProfileTableColumns = 7;
constexpr int kProfileTableFixedRows = 2;

// The chute.Profile rows listed for a profile of `profileRows` rows: 1, 1 + s, 1 + 2·s,
// ... while not beyond the last row, s = profileRows/20, each rounded half to even.
// The last computed point itself is never among them.
std::vector<int> profileSampleIndexes(int profileRows);

// The whole table: headers (row 0), units (row 1), then the upstream canal, the chute
// start, 20 profile points, trajectory start, jump start and end, and the downstream
// canal (rows 2 to 27). A value that cannot be formed leaves its cell empty. Its rows read
// every part of the chute's design, from the upstream canal to the downstream one.
SheetTable hydraulicProfileTable(const DesignState& state);

} // namespace torlena
