/*
 * Turns a row's style kind into its dimension values and adds the table rows whose condition
 * holds, in order.
 */
#include "cadexport/export_dimensions.h"

#include "drawing/chute/chute_drawing.h"

#include <stdexcept>

namespace torlena {

CadDimensionStyle dimensionStyle(DimensionStyleKind kind, bool textInsideFalse)
{
    // Checked before the switch, so a Length or Width row with the flag throws rather than being
    // quietly ignored.
    if (textInsideFalse && kind != DimensionStyleKind::Depth)
        throw std::logic_error("TextInside is set on depth dimensions only");
    switch (kind) {
    case DimensionStyleKind::Length:
        return kLengthDimensionStyle;
    case DimensionStyleKind::Width:
        return {0.075, 0.075, 0.1, 0.075, 0.075 / 4, std::nullopt};
    case DimensionStyleKind::Depth:
        break;
    }
    // The text gap is a quarter of the 0.05 height: 0.0125.
    CadDimensionStyle depth{0.05, 0.05, 0.1, 0.05, 0.05 / 4, std::nullopt};
    if (textInsideFalse)
        depth.textInside = false;
    return depth;
}

float exportPlanWidth(const DesignState& s)
{
    // The chute drawing's plan width is the same four widths without a contraction.
    return kChuteDrawing.planMaxWidth(s);
}

int addDimensionTable(CadDrawing& drawing, const std::vector<DimensionRow>& rows)
{
    int added = 0;
    for (const DimensionRow& row : rows) {
        // Skipped rows are not counted: five rows with two false return 3.
        if (!row.added)
            continue;
        drawing.addDimension(row.origin1, row.origin2, row.textPoint, dimensionStyle(row.style, row.textInsideFalse),
                             row.text);
        ++added;
    }
    return added;
}

} // namespace torlena
