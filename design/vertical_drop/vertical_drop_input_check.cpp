/*
 * Checks the vertical-drop window's boxes before its calculation starts. It builds one list of box
 * checks: discharge and start station, the two elevations, the upstream and downstream canal
 * columns, the pool width and the exit ramp. checkDesignBoxes runs them in list order together
 * with the two canal sections and returns the message of a failure. Only when every box passes are
 * the two elevations compared by checkDropFalls.
 */
#include "design/vertical_drop/vertical_drop_input_check.h"

#include "app/input_check.h"
#include "design/frame/design_input_check.h"

namespace torlena {

namespace {

using R = BoxRule;

} // namespace

BoxCheck poolWidthCheck(const std::string& width)
{
    // A pool of no width holds no flow: the nappe's unit discharge divides by it.
    return {width, "Ancho poza(B)", R::AboveZero, 0, kLeastRectangleWidth};
}

std::optional<std::string> checkVerticalDropBoxes(const VerticalDropBoxes& b)
{
    std::vector<std::string> labels;
    labels.reserve(8);
    const CanalColumn upstream{b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope};
    const CanalColumn downstream{b.downstreamBottomWidth, b.downstreamSideSlope, b.downstreamRoughness,
                                 b.downstreamBedSlope};
    std::vector<BoxCheck> checks = designHeadChecks(b.discharge, b.startStation);
    checks.push_back(dropStartElevationCheck(b.dropStartElevation));
    checks.push_back(outletElevationCheck(b.outletElevation));
    addCanal(checks, upstream, "aguas arriba", "Pendiente(S)", labels);
    addCanal(checks, downstream, "aguas abajo", "Pendiente(S)", labels);
    checks.insert(checks.end(), {poolWidthCheck(b.basinWidth), exitRampCheck(b.exitRampSlope)});
    if (std::optional<std::string> wrong =
            checkDesignBoxes(checks, {upstreamCanalSection(upstream), downstreamCanalSection(downstream)}))
        return wrong;
    // Reached only when every box check has passed, so both elevation boxes hold accepted numbers
    // here.
    return checkDropFalls(b.dropStartElevation, b.outletElevation);
}

} // namespace torlena
