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
    std::vector<BoxCheck> checks = {
        dischargeCheck(b.discharge),
        {b.startStation, "Progresiva(m)", R::Number},
        {b.dropStartElevation, "Elev. Inicio de Caída(m)", R::Number},
        {b.outletElevation, "Elev. Salida(m)", R::Number},
    };
    addCanal(checks, {b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope},
             "aguas arriba", "Pendiente(S)", labels);
    addCanal(checks, {b.downstreamBottomWidth, b.downstreamSideSlope, b.downstreamRoughness, b.downstreamBedSlope},
             "aguas abajo", "Pendiente(S)", labels);
    checks.insert(checks.end(), {
                                    poolWidthCheck(b.basinWidth),
                                    {b.exitRampSlope, "Talud de rampa de salida (Z2)", R::ZeroOrMore},
                                });
    if (std::optional<std::string> wrong = checkBoxes(checks, kLargestTypedValue))
        return wrong;
    if (std::optional<std::string> wrong =
            checkSectionsHaveWidth({{b.upstreamBottomWidth, b.upstreamSideSlope, kUpstreamWidthCaption},
                                    {b.downstreamBottomWidth, b.downstreamSideSlope, "Ancho de base(b) aguas abajo"}}))
        return wrong;
    return checkDropFalls(b.dropStartElevation, b.outletElevation);
}

} // namespace torlena
