#pragma once
// The feasibility grid of the six stilling-basin types (in the chute and
// inclined-drop windows): its texts and colours as a plain value, the verdicts
// written after a design calculation, and what a click or double click in it does.
// The widget only renders this value and forwards the clicks here.
#include "app/colour.h"
#include "app/design_state.h"
#include "app/parameters.h"
#include "app/structure.h"
#include "basins/basin_sheets.h"
#include "basins/basin_type.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torlena {

// Colours as the grid keeps them: &HBBGGRR numbers (blue in the high byte). Numbers
// with the top bit set are system colours, of which the grid uses the button face.
using GridColour = std::uint32_t;
constexpr GridColour kLightYellow = 0xC0FFFF;
constexpr GridColour kCyan = 0xFFFF00;
constexpr GridColour kBlue = 0xFF0000;
constexpr GridColour kButtonFace = 0x8000000F;

bool isSystemColour(GridColour colour);
// The red, green and blue parts of an &HBBGGRR number (not meaningful for system colours).
Rgb rgbOf(GridColour colour);

constexpr int kBasinGridRows = kGridBasinTypes + 1; // row 0 is the header, then the basin types
constexpr int kBasinGridColumns = 4; // type, Froude range, verdict, causes

// The grid's row of a type, the row of its code; 0, the header, for none chosen.
int gridRowOf(std::optional<GridBasin> basin);
// The type of a row; none for the header or a row beyond the types.
std::optional<GridBasin> gridBasinAtRow(int row);

extern const char* const kBasinGridFormat;
extern const char* const kBasinGridToolTip;

// One column of a grid format text: the header text (blanks kept, they set the
// column's width) and the alignment its mark asks for ("^" centre, "<" left, ">" right).
enum class CellAlignment { Left, Centre, Right };
struct GridColumnFormat {
    std::string header;
    CellAlignment alignment = CellAlignment::Left;
};
std::vector<GridColumnFormat> parseGridFormat(const std::string& format);

struct BasinGridCell {
    std::string text;
    GridColour background = kLightYellow;
};

struct BasinGridContents {
    // row 0..6, column 0..3; anything else is a failure (OutOfRange).
    BasinGridCell& at(int row, int column);
    const BasinGridCell& at(int row, int column) const;
    const std::string& text(int row, int column) const { return at(row, column).text; }
    GridColour background(int row, int column) const { return at(row, column).background; }

    std::array<std::array<BasinGridCell, kBasinGridColumns>, kBasinGridRows> cells{};
};

// The grid as a window's load sets it up: header row from the format text on the
// button face, the type names and Froude ranges, rows 1..6 light yellow.
BasinGridContents basinGridAtLoad();

// New of the chute window: every cell of rows 1..6 light yellow (no highlight) and
// the verdict and cause columns emptied.
void clearBasinVerdicts(BasinGridContents& grid);

// Recolouring after a design file is opened: rows 1..6 light yellow, then the row
// `row` cyan; row 0 paints the header. A row outside 0..6 fails with OutOfRange.
void highlightBasinRow(BasinGridContents& grid, int row);

// Shortest basin a type may have (m); the cause a shorter one gets in the grid, and
// what a design whose chosen type is shorter is told.
constexpr double kShortestBasin = 0.01;
extern const char* const kShortBasinCause;
extern const char* const kShortBasinMessage;

// Whether a basin `length` long is under the shortest one, as the window would keep it:
// the chute's grid click rounds it to 0.05 m first.
bool basinTooShort(float length, Structure window);

// The verdicts of a calculation (columns 2 and 3) from the jump just solved:
// jump.Froude1, jump.Velocity1, jump.Depth1, Discharge and the basin side slope
// (basin.ChuteSideSlope in the chute, basin.SideSlope in the inclined drop). A type whose
// basin length (the basin design parameters' factors) would be too short to build is "No Factible" whatever
// its Froude range says, with kShortBasinCause.
void judgeBasinGrid(BasinGridContents& grid, float discharge, const JumpState& jump, const BasinState& basin,
                    const BasinDesignParameters& basinDesignParameters, Structure window);

// The notice of a completed design whose chosen type `basin` the grid's verdicts leave
// "No Factible": the type by its name, the range it is meant for and the grid's cause.
// None where the chosen type's row reads otherwise or no type is chosen.
std::optional<std::string> chosenTypeNotFeasibleNotice(const BasinGridContents& grid, std::optional<GridBasin> basin);

// The same notice from a completed design itself: the grid its calculation judged.
std::optional<std::string> chosenTypeNotFeasibleNotice(float discharge, const JumpState& jump, const BasinState& basin,
                                                       const BasinDesignParameters& basinDesignParameters,
                                                       Structure window);

// Whether a calculation has written its verdicts into the grid.
bool hasBasinVerdicts(const BasinGridContents& grid);

// What a click does to the menu item mntabla.
enum class MenuChange { Unchanged, Enable, Disable };

// Said when a click chooses a type whose basin would be too short to build (its row
// reads kShortBasinCause).
extern const char* const kShortBasinClickMessage;
// The refusal of a click on row `row`: kShortBasinClickMessage for a type too short to
// build, none for any other row.
std::optional<std::string> basinGridRefusal(const BasinGridContents& grid, int row);

// A click on row `row` (0 = header): moves the cyan highlight there, applies the
// basin-length rule of the clicked type (a failure of it is skipped), rounds
// basin.Length to 0.05 m in the chute window, and chooses the row's type (none for the
// header). A grid without
// verdicts has nothing to choose from, and a type too short to build (basinGridRefusal)
// is not taken: the click changes nothing.
MenuChange basinGridClick(BasinGridContents& grid, BasinState& basin, const JumpState& jump,
                          const BasinDesignParameters& basinDesignParameters, int row, Structure window);

// A double click: only chooses the row's type (the grid's window refuses a type too short
// to build first).
void basinGridDoubleClick(BasinState& basin, int row);

// Whether mntabla is on after a chute's calculation: the chosen basin has appurtenances.
bool tableMenuEnabledFor(std::optional<GridBasin> basin);

// Before mntabla shows a sheet: basin.Width, which the sheets read, takes the basin width
// the structure keeps (in the chute window basin.ChuteWidth).
void setSheetBasinWidth(BasinState& basin, Structure window);

// The type of the chosen basin's appurtenances, whose sheet mntabla shows; none for a
// basin without.
std::optional<AppurtenanceType> basinTypeSheetToShow(const BasinState& basin, Structure window);

} // namespace torlena
