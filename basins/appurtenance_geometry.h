#pragma once
// Where the basin appurtenances stand in a drawing: their profiles in the longitudinal
// section and their footprints in the plan, in world metres. The drawing windows paint
// these shapes and the CAD export writes the same shapes, in the same order, as
// polylines; only the basin start (the export adds profile.StartStation), the plan axis and the
// source of the basin width differ between the callers.
#include "app/design_state.h"
#include "app/session.h"
#include "app/structure.h"
#include "app/world_geometry.h"
#include "basins/appurtenances.h"

#include <optional>
#include <string>
#include <vector>

namespace torlena {

// A footprint in the plan: x from xa to xb (xa < xb), y from yLo to yHi (yLo < yHi).
struct Footprint {
    double xa = 0;
    double xb = 0;
    double yLo = 0;
    double yHi = 0;
};

struct AppurtenanceGeometry {
    // Section profiles, each closed by repeating its first vertex: the chute block
    // (4 points) first, then the baffle block or the dentate (5 points).
    std::vector<std::vector<WorldPoint>> profiles;
    // Plan footprints in drawing order.
    std::vector<Footprint> footprints;
};

// Where the basin lies in the drawing.
struct BasinPlacement {
    double basinStartX = 0;  // Xb: foot of the entry ramp (plus profile.StartStation in the export)
    double floorElevation = 0; // Eb
    double planAxisY = 0;    // the plan's centre line; the first side wall lies B/2 below it
};

// Profiles and footprints of an evaluated dimension set: one profile of each row that
// is drawn, whatever its count, with its footprints; a row that is not drawn gives none.
AppurtenanceGeometry appurtenanceGeometry(const BasinAppurtenances& set, const AppurtenanceInputs& in,
                                          const BasinPlacement& at);

// The rules' inputs from the shared state: B is basin.ChuteWidth for a chute and
// basin.Width for an inclined drop (and in every dimension sheet, which passes InclinedDrop
// after the chute's menu command has copied the width).
AppurtenanceInputs appurtenanceInputs(const ProfileState& profile, const JumpState& jump, const BasinState& basin,
                                      Structure structure);

// The dimension set of the chosen basin type, B as the structure keeps it; none for
// no type chosen, the basins without obstacles and the vertical drop's pools.
std::optional<BasinAppurtenances> chosenBasinAppurtenances(const ProfileState& profile, const JumpState& jump,
                                                           const BasinState& basin,
                                                           const BasinDesignParameters& basinDesignParameters,
                                                           Structure structure);

// The whole evaluation for a drawing layer or the export: nothing for a type without
// appurtenances (returns false); otherwise the rows that are drawn.
bool basinAppurtenanceGeometry(const ProfileState& profile, const JumpState& jump, const BasinState& basin,
                               const BasinDesignParameters& basinDesignParameters, Structure structure,
                               const BasinPlacement& at, AppurtenanceGeometry& geometry);

// The rows of `set` across its basin (in.B), each row without room with the least basin
// width, to the millimetre, at which the design `redesign` runs from `state` completes and
// the row, sized from the jump there, holds one block; a millimetre less holds none. Without
// `redesign` the rows keep their height at every width. The whole state goes to `redesign`.
std::vector<BlockRow> rowsWithLeastWidths(const BasinAppurtenances& set, const AppurtenanceInputs& in,
                                          const MinBlockHeight& minimum, const DesignState& state,
                                          const DesignAtBasinWidth& redesign);

// What the chosen basin's rows leave out of the drawing and the export, and why
// (rowsNotDrawnText of rowsWithLeastWidths, the rows' sentences parted by `between`); empty
// when every row is drawn or the type has none. The whole state goes to `redesign`.
std::string basinBlocksNotDrawn(const DesignState& state, const BasinDesignParameters& basinDesignParameters,
                                Structure structure, const DesignAtBasinWidth& redesign, char between = ' ');

// The export's vertex list of a polyline: x, y, 0 per vertex.
using VertexList = std::vector<double>;
// The appurtenances as the export's polylines, in order: the profiles, then each
// footprint as (xa, yLo), (xa, yHi), (xb, yHi), (xb, yLo), (xa, yLo).
std::vector<VertexList> appurtenancePolylines(const AppurtenanceGeometry& geometry);

} // namespace torlena
