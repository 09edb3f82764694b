#include "design/inclined_drop/inclined_drop_input_check.h"

#include "app/input_check.h"
#include "design/frame/design_input_check.h"

namespace torlena {

std::optional<std::string> checkInclinedDropBoxes(const InclinedDropBoxes& b, bool supercriticalMode)
{
    std::vector<std::string> labels;
    labels.reserve(8);
    const CanalColumn upstream{b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope};
    const CanalColumn downstream{b.downstreamBottomWidth, b.downstreamSideSlope, b.downstreamRoughness,
                                 b.downstreamBedSlope};
    std::vector<BoxCheck> checks = designHeadChecks(b.discharge, b.startStation);
    checks.push_back(dropStartElevationCheck(b.dropStartElevation));
    if (!supercriticalMode)
        checks.push_back(outletElevationCheck(b.outletElevation));
    // The supercritical mode settles its own submergence, which it shows in the box; the
    // typed one is not read there.
    checks.push_back(submergenceCheck(b.submergencePercent, supercriticalMode ? 0 : kLargestSubmergencePercent));
    addCanal(checks, upstream, "aguas arriba", "Pendiente(So)", labels);
    addCanal(checks, downstream, "aguas abajo", "Pendiente(So)", labels);
    if (supercriticalMode)
        checks.pop_back(); // the downstream slope continues the upstream one: its box,
                           // greyed, is neither read nor checked
    addBasinAndRamps(checks, b.basinWidth, b.basinSideSlope, b.entryRampSlope, b.exitRampSlope);
    if (std::optional<std::string> wrong =
            checkDesignBoxes(checks, {upstreamCanalSection(upstream), downstreamCanalSection(downstream),
                                      {b.basinWidth, b.basinSideSlope, kBasinWidthCaption}}))
        return wrong;
    // In the supercritical mode the outlet is computed below the top.
    if (supercriticalMode)
        return std::nullopt;
    return checkDropFalls(b.dropStartElevation, b.outletElevation);
}

bool inclinedPreviewCanalTakes(const InclinedDropBoxes& b)
{
    return upstreamPreviewTakes(b.discharge,
                                {b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope},
                                "Pendiente(So)");
}

bool inclinedPreviewBasinTakes(const InclinedDropBoxes& b)
{
    std::vector<BoxCheck> checks;
    addBasin(checks, b.basinWidth, b.basinSideSlope);
    return previewTakes(checks, {{b.basinWidth, b.basinSideSlope, kBasinWidthCaption}});
}

} // namespace torlena
