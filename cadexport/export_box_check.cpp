/*
 * Checks the export window's boxes before an export, stopping at the first problem: first each
 * box's range through checkBoxes, then whether each interval can be read and kept in single
 * precision, and last whether the grid those stored intervals draw is too dense for the design's
 * extent.
 */
#include "cadexport/export_box_check.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"

namespace torlena {

namespace {

const char* const kVertical = "Intervalo Vertical";
const char* const kHorizontal = "Intervalo Horizontal";

// The interval as the export stores it; none when it does not fit.
std::optional<float> storedInterval(const std::string& text)
{
    // Any CalcError while reading or storing the text becomes none, so the caller can name the box
    // instead.
    try {
        return single(Val(text));
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> checkExportBoxes(const ExportOptions& options, const std::optional<GridExtent>& extent)
{
    using R = BoxRule;
    // Boxes are checked in this order; the first wrong one's message is returned.
    if (auto wrong = checkBoxes(
            {{options.elevationInterval, kVertical, R::ZeroOrMore, kLargestTypedValue, kLeastGridInterval},
             {options.stationInterval, kHorizontal, R::ZeroOrMore, kLargestTypedValue, kLeastGridInterval},
             {options.labelHeight, "Altura de Texto", R::AboveZero, kMaxExportTextHeight, kLeastExportTextHeight}}))
        return wrong;
    const std::optional<float> vertical = storedInterval(options.elevationInterval);
    if (!vertical)
        return std::string("Ingrese un valor numérico en ") + kVertical;
    const std::optional<float> horizontal = storedInterval(options.stationInterval);
    if (!horizontal)
        return std::string("Ingrese un valor numérico en ") + kHorizontal;
    // The density check uses the stored single values, the ones the export draws with, and is
    // skipped when no extent could be computed.
    if (extent && !gridFits(*extent, *vertical, *horizontal))
        return gridTooDenseMessage();
    return std::nullopt;
}

} // namespace torlena
