#include "design/frame/design_input_check.h"

#include "app/checked.h"
#include "app/numtext.h"

namespace torlena {

namespace {

using R = BoxRule;

// An entry ramp flatter than 0.01 (horizontal to 1 vertical) is a wall.
constexpr double kLeastEntryRampSlope = 0.01;

// A rectangular section (side slope 0) of no width holds no flow, and one narrower than
// a centimetre no canal's; a triangular one may have no bottom width. Read after both
// boxes passed their own checks.
std::optional<std::string> checkHasWidth(const std::string& width, const std::string& sideSlope,
                                         const std::string& caption)
{
    if (Val(sideSlope) != 0)
        return std::nullopt;
    if (Val(width) == 0)
        return "Ingrese un valor mayor que cero en " + caption;
    if (Val(width) < kLeastRectangleWidth)
        return checkBoxes({{width, caption, R::AboveZero, 0, kLeastRectangleWidth}});
    return std::nullopt;
}

} // namespace

const char* const kDischargeCaption = "Caudal (Q)";
const char* const kBasinWidthCaption = "Ancho Tanque(B)";
const char* const kUpstreamWidthCaption = "Ancho de base(b) aguas arriba";

// Manning's n and a bed slope within the ranges of a canal.
BoxCheck roughnessCheck(const std::string& text, std::string_view label)
{
    return {text, label, R::AboveZero, kLargestManningN, kLeastManningN};
}

BoxCheck bedSlopeCheck(const std::string& text, std::string_view label)
{
    return {text, label, R::AboveZero, kLargestBedSlope, kLeastBedSlope};
}

BoxCheck dischargeCheck(const std::string& text)
{
    return {text, kDischargeCaption, R::AboveZero, kLargestDischarge, kLeastDischarge};
}

std::vector<BoxCheck> designHeadChecks(const std::string& discharge, const std::string& startStation)
{
    return {dischargeCheck(discharge), {startStation, "Progresiva(m)", R::Number}};
}

BoxCheck dropStartElevationCheck(const std::string& text)
{
    return {text, "Elev. Inicio de Caída(m)", R::Number};
}

BoxCheck outletElevationCheck(const std::string& text)
{
    return {text, "Elev. Salida(m)", R::Number};
}

BoxCheck submergenceCheck(const std::string& text, double largest)
{
    return {text, "k (% de ahogamiento)", R::ZeroOrMore, largest};
}

BoxCheck exitRampCheck(const std::string& text)
{
    return {text, "Talud de rampa de salida (Z2)", R::ZeroOrMore};
}

void addCanal(std::vector<BoxCheck>& checks, const CanalColumn& canal, const char* side, const char* slopeCaption,
              std::vector<std::string>& labels)
{
    // The labels live in `labels` so that the views stay valid while the list is checked.
    const std::string captions[] = {"Ancho de base(b)", "Talud(Z)", "Rugosidad(n)", slopeCaption};
    for (const std::string& caption : captions)
        labels.push_back(caption + " " + side);
    const size_t first = labels.size() - 4;
    checks.push_back({canal.width, labels[first], R::ZeroOrMore});
    checks.push_back({canal.sideSlope, labels[first + 1], R::ZeroOrMore, kLargestSideSlope});
    checks.push_back(roughnessCheck(canal.manningN, labels[first + 2]));
    // A level or rising bed carries no uniform flow: Manning's normal depth has none.
    checks.push_back(bedSlopeCheck(canal.bedSlope, labels[first + 3]));
}

void addSection(std::vector<BoxCheck>& checks, const std::string& width, const std::string& sideSlope,
                std::string_view widthCaption, std::string_view sideSlopeCaption)
{
    checks.push_back({width, widthCaption, R::ZeroOrMore});
    checks.push_back({sideSlope, sideSlopeCaption, R::ZeroOrMore, kLargestSideSlope});
}

bool previewTakes(const std::vector<BoxCheck>& checks,
                  const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections)
{
    // An empty box keeps each preview's own rule: only a typed text is judged here.
    std::vector<BoxCheck> typed;
    for (const BoxCheck& check : checks)
        if (!check.text.empty())
            typed.push_back(check);
    std::vector<std::tuple<const std::string&, const std::string&, std::string>> given;
    for (const auto& section : sections)
        if (!std::get<0>(section).empty() && !std::get<1>(section).empty())
            given.push_back(section);
    return !checkBoxes(typed, kLargestTypedValue) && !checkSectionsHaveWidth(given);
}

bool upstreamPreviewTakes(const std::string& discharge, const CanalColumn& upstream, const char* slopeCaption,
                          const std::vector<BoxCheck>& checks,
                          const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections)
{
    std::vector<std::string> labels;
    labels.reserve(4);
    std::vector<BoxCheck> all = {dischargeCheck(discharge)};
    addCanal(all, upstream, "aguas arriba", slopeCaption, labels);
    all.insert(all.end(), checks.begin(), checks.end());
    std::vector<std::tuple<const std::string&, const std::string&, std::string>> allSections = {
        {upstream.width, upstream.sideSlope, kUpstreamWidthCaption}};
    for (const auto& section : sections)
        allSections.push_back(section);
    return previewTakes(all, allSections);
}

bool dischargeTaken(const std::string& discharge)
{
    return !discharge.empty() && previewTakes({dischargeCheck(discharge)});
}

void addBasin(std::vector<BoxCheck>& checks, const std::string& width, const std::string& sideSlope)
{
    addSection(checks, width, sideSlope, kBasinWidthCaption, "Talud(Z) de la poza");
}

// The basin and the two ramps of the chute and the inclined drop.
void addBasinAndRamps(std::vector<BoxCheck>& checks, const std::string& width, const std::string& sideSlope,
                      const std::string& entryRamp, const std::string& exitRamp)
{
    addBasin(checks, width, sideSlope);
    checks.insert(checks.end(), {
                                    // A level entry ramp meets no jet: the trajectory and the
                                    // basin-width check divide by its slope.
                                    {entryRamp, "Talud de rampa de ingreso (Z1)", R::AboveZero, 0,
                                     kLeastEntryRampSlope},
                                    exitRampCheck(exitRamp),
                                });
}

// The first of the sections (width box, side-slope box, width caption) without width.
std::optional<std::string> checkSectionsHaveWidth(
    const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections)
{
    for (const auto& [width, sideSlope, caption] : sections)
        if (std::optional<std::string> wrong = checkHasWidth(width, sideSlope, caption))
            return wrong;
    return std::nullopt;
}

std::tuple<const std::string&, const std::string&, std::string> upstreamCanalSection(const CanalColumn& canal)
{
    return {canal.width, canal.sideSlope, kUpstreamWidthCaption};
}

std::tuple<const std::string&, const std::string&, std::string> downstreamCanalSection(const CanalColumn& canal)
{
    return {canal.width, canal.sideSlope, "Ancho de base(b) aguas abajo"};
}

std::optional<std::string> checkDesignBoxes(
    const std::vector<BoxCheck>& checks,
    const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections)
{
    if (std::optional<std::string> wrong = checkBoxes(checks, kLargestTypedValue))
        return wrong;
    return checkSectionsHaveWidth(sections);
}

// A drop must fall from its top to its outlet, compared as stored, in single precision.
std::optional<std::string> checkDropFalls(const std::string& dropStartElevation, const std::string& outletElevation)
{
    try {
        if (!(single(Val(dropStartElevation)) > single(Val(outletElevation))))
            return std::string("Ingrese un valor mayor que Elev. Salida(m) en Elev. Inicio de Caída(m)");
    } catch (const CalcError&) {
        // A value too large to store has its failure in the calculation.
    }
    return std::nullopt;
}

} // namespace torlena
