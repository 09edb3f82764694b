#include "design/inclined_drop/inclined_drop_input_check.h"

#include "app/input_check.h"
#include "design/frame/design_input_check.h"

namespace torlena {

namespace {

using R = BoxRule;

} // namespace

std::optional<std::string> checkInclinedDropBoxes(const InclinedDropBoxes& b, bool supercriticalMode)
{
    std::vector<std::string> labels;
    labels.reserve(8);
    std::vector<BoxCheck> checks = {
        dischargeCheck(b.discharge),
        {b.startStation, "Progresiva(m)", R::Number},
        {b.dropStartElevation, "Elev. Inicio de Caída(m)", R::Number},
    };
    if (!supercriticalMode)
        checks.push_back({b.outletElevation, "Elev. Salida(m)", R::Number});
    // The supercritical mode settles its own submergence, which it shows in the box; the
    // typed one is not read there.
    checks.push_back({b.submergencePercent, "k (% de ahogamiento)", R::ZeroOrMore,
                      supercriticalMode ? 0 : kLargestSubmergencePercent});
    addCanal(checks, {b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope},
             "aguas arriba", "Pendiente(So)", labels);
    addCanal(checks, {b.downstreamBottomWidth, b.downstreamSideSlope, b.downstreamRoughness, b.downstreamBedSlope},
             "aguas abajo", "Pendiente(So)", labels);
    if (supercriticalMode && b.downstreamBedSlope.empty())
        checks.pop_back(); // the downstream slope continues the upstream one; a value
                           // in its box, shown by an earlier design, keeps a slope's range
    addBasinAndRamps(checks, b.basinWidth, b.basinSideSlope, b.entryRampSlope, b.exitRampSlope);
    if (std::optional<std::string> wrong = checkBoxes(checks, kLargestTypedValue))
        return wrong;
    if (std::optional<std::string> wrong =
            checkSectionsHaveWidth({{b.upstreamBottomWidth, b.upstreamSideSlope, "Ancho de base(b) aguas arriba"},
                                    {b.downstreamBottomWidth, b.downstreamSideSlope, "Ancho de base(b) aguas abajo"},
                                    {b.basinWidth, b.basinSideSlope, "Ancho Tanque(B)"}}))
        return wrong;
    // In the supercritical mode the outlet is computed below the top.
    if (supercriticalMode)
        return std::nullopt;
    return checkDropFalls(b.dropStartElevation, b.outletElevation);
}

} // namespace torlena
