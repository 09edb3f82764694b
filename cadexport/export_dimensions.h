#pragma once
// The aligned dimensions of the three exports, from one table per structure.
//
// Usage: a structure's dimensions step builds its table, one DimensionRow per dimension in the
// order they are added: `added` is the row's condition, evaluated by the table builder
// on the single-precision design values against exactly 0 (or whatever the row asks);
// the three points are written as the structure's table gives them, in metres (the
// text point's along component is often half a length, not a station: keep it so);
// the style is Length (L), Width (T, the plan widths) or Depth (H, basin depths, drop
// heights, the control rise), and textInsideFalse, allowed with Depth only, then sets
// TextInside to False. addDimensionTable adds every row whose condition holds, in
// order, with the style's values in the order TextHeight, ExtensionLineExtend,
// ExtensionLineOffset, ArrowheadSize, TextGap (then TextInside), its length written
// as the drawing window writes the same length. A point that can only
// be computed when its row is added (a division) is computed under that condition;
// every other failure is the drawing's (CalcError on a value that is not finite).
#include "app/design_state.h"
#include "cadexport/cad_drawing.h"

#include <vector>

namespace torlena {

// The text gap is a quarter of the text height in each, so the value stands clear of
// its line.
enum class DimensionStyleKind {
    Length, // L: 0.075, 0.075, 0.2, 0.075, 0.01875
    Width,  // T: 0.075, 0.075, 0.1, 0.075, 0.01875
    Depth,  // H: 0.05, 0.05, 0.1, 0.05, 0.0125
};

struct DimensionRow {
    bool added = false;
    CadPoint origin1;
    CadPoint origin2;
    CadPoint textPoint;
    DimensionStyleKind style = DimensionStyleKind::Length;
    bool textInsideFalse = false; // Depth only
    // How the length is written: the structure's rule for the dimension, which its
    // drawing window writes the same value by.
    DimensionText text = DimensionText::Rounded;
};

// The style values of a kind; TextInside False only for a Depth row that asks for it
// (std::logic_error for any other kind that does).
CadDimensionStyle dimensionStyle(DimensionStyleKind kind, bool textInsideFalse = false);

// W of every export's table: the largest of the four top widths (upstream.TopWidth,
// downstream.TopWidth, control.TopWidth, basin.TopWidth) by MaxOf, kept in single.
float exportPlanWidth(const DesignState& s);

// Adds the rows whose condition holds, in table order; returns how many were added.
int addDimensionTable(CadDrawing& drawing, const std::vector<DimensionRow>& rows);

} // namespace torlena
