#pragma once
// The dimension sheets of the four basin types with appurtenances: which window, its
// caption and size, and the texts of its labels laid over the basin figure. The sheet
// evaluates the type's dimensions once when it loads, with B = basin.Width (the chute's
// menu command copies its basin width there first), and writes nothing back.
#include "app/design_state.h"
#include "app/parameters.h"
#include "app/session.h"
#include "basins/appurtenances.h"

#include <string>
#include <vector>

namespace torlena {

struct SheetLabel {
    std::string name; // Label<n>
    int left = 0;     // twips in the client area
    int top = 0;
    std::string text;
    bool white = false; // a white background; every other label is transparent
    int width = 0;      // twips: the text wraps to lines this wide; 0 sizes the label to its text
};

struct BasinSheet {
    std::string windowName; // Form22, Form5, Form21, Form23
    std::string caption;
    std::string figureName; // Image2, Image4, Image3, IMSAF
    int clientWidth = 9525; // twips
    int clientHeight = 8700;
    std::vector<SheetLabel> labels; // the value labels, then the fixed captions
    const SheetLabel* label(const std::string& name) const;
};

// Where the figure lies in every sheet, in twips, and its size in pixels.
constexpr int kSheetFigureLeft = 60;
constexpr int kSheetFigureTop = 420;
constexpr int kSheetFigureWidth = 628;
constexpr int kSheetFigureHeight = 547;

// A sheet value: rounded to 3 decimals, halves to the even digit, in its shortest form.
std::string sheetValue(double value);

// The note under the counts of a sheet whose rows are not all drawn
// (rowsNotDrawnText): where it starts, and how wide its lines are.
inline constexpr int kSheetNoteLeft = 1260;
inline constexpr int kSheetNoteTop = 8280;
inline constexpr int kSheetNoteWidth = 8100;

// The sheet of a type from the current design. A count of 0 opens the sheet all the
// same: the count shows 0, the labels that would divide by it stay empty, and a note
// (LabelFilas) says, as the drawing does, that the row has no room for one element and
// the least width that holds one in the design `redesign` runs (rowsWithLeastWidths), to
// which the whole state goes.
BasinSheet basinSheet(AppurtenanceType type, const DesignState& state, const BasinDesignParameters& basinDesignParameters,
                      const DesignAtBasinWidth& redesign = {});

} // namespace torlena
