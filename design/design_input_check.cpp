#include "design/design_input_check.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"

#include <cmath>
#include <tuple>

namespace torlena {

namespace {

using R = BoxRule;

// Manning's n and a bed slope within the ranges of a canal.
BoxCheck roughness(const std::string& text, std::string_view label)
{
    return {text, label, R::AboveZero, kLargestManningN, kLeastManningN};
}

BoxCheck bedSlope(const std::string& text, std::string_view label)
{
    return {text, label, R::AboveZero, kLargestBedSlope, kLeastBedSlope};
}

BoxCheck discharge(const std::string& text)
{
    return {text, "Caudal (Q)", R::AboveZero, kLargestDischarge, kLeastDischarge};
}

// The submergence k is a share of the sequent depth, in per cent.
constexpr double kLargestSubmergencePercent = 100;
// An entry ramp flatter than 0.01 (horizontal to 1 vertical) is a wall.
constexpr double kLeastEntryRampSlope = 0.01;

// The two canal columns of Frame5, shared by the three windows.
struct Canal {
    const std::string& width;
    const std::string& sideSlope;
    const std::string& manningN;
    const std::string& bedSlope;
};

void addCanal(std::vector<BoxCheck>& checks, const Canal& canal, const char* side, const char* slopeCaption,
              std::vector<std::string>& labels)
{
    // The labels live in `labels` so that the views stay valid while the list is checked.
    const std::string captions[] = {"Ancho de base(b)", "Talud(Z)", "Rugosidad(n)", slopeCaption};
    for (const std::string& caption : captions)
        labels.push_back(caption + " " + side);
    const size_t first = labels.size() - 4;
    checks.push_back({canal.width, labels[first], R::ZeroOrMore});
    checks.push_back({canal.sideSlope, labels[first + 1], R::ZeroOrMore, kLargestSideSlope});
    checks.push_back(roughness(canal.manningN, labels[first + 2]));
    // A level or rising bed carries no uniform flow: Manning's normal depth has none.
    checks.push_back(bedSlope(canal.bedSlope, labels[first + 3]));
}

// Frame6 and the two ramps of the chute and the inclined drop.
void addBasinAndRamps(std::vector<BoxCheck>& checks, const std::string& width, const std::string& sideSlope,
                      const std::string& entryRamp, const std::string& exitRamp)
{
    checks.insert(checks.end(), {
                                    {width, "Ancho Tanque(B)", R::ZeroOrMore},
                                    {sideSlope, "Talud(Z) de la poza", R::ZeroOrMore, kLargestSideSlope},
                                    // A level entry ramp meets no jet: the trajectory and the
                                    // basin-width check divide by its slope.
                                    {entryRamp, "Talud de rampa de ingreso (Z1)", R::AboveZero, 0,
                                     kLeastEntryRampSlope},
                                    {exitRamp, "Talud de rampa de salida (Z2)", R::ZeroOrMore},
                                });
}

// The chute falls from its start through each reach in use to the start of the
// trajectory: a start that does not lie above the next one leaves a reach that rises or
// has no length. Compared as the calculation stores them, in single precision. An empty
// reach box has its own message in the calculation, and a value too large to store its
// failure there.
std::optional<std::string> checkChuteFalls(const ChuteBoxes& b, double reachCount)
{
    struct Start {
        const std::string& text;
        const char* label;
    };
    std::vector<Start> starts = {{b.chuteStartElevation, "Elev. inicio de la rápida"}};
    if (reachCount >= 2)
        starts.push_back({b.reach2StartElevation, "Elev. inicio 2do tramo(m)"});
    if (reachCount >= 3)
        starts.push_back({b.reach3StartElevation, "Elev. inicio 3er tramo(m)"});
    starts.push_back({b.trajectoryStartElevation, "Elev. inicio de trayectoria(m)"});
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        const Start& upper = starts[i];
        const Start& lower = starts[i + 1];
        if (upper.text.empty() || lower.text.empty())
            continue;
        try {
            if (!(single(Val(upper.text)) > single(Val(lower.text))))
                return "Ingrese un valor mayor que " + std::string(lower.label) + " en " + upper.label;
        } catch (const CalcError&) {
            continue;
        }
    }
    return std::nullopt;
}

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

// The first of the sections (width box, side-slope box, width caption) without width.
std::optional<std::string> checkSectionsHaveWidth(
    const std::vector<std::tuple<const std::string&, const std::string&, std::string>>& sections)
{
    for (const auto& [width, sideSlope, caption] : sections)
        if (std::optional<std::string> wrong = checkHasWidth(width, sideSlope, caption))
            return wrong;
    return std::nullopt;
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

} // namespace

std::optional<std::string> checkChuteBoxes(const ChuteBoxes& b)
{
    std::vector<std::string> labels;
    labels.reserve(8);
    std::vector<BoxCheck> checks = {
        discharge(b.discharge),
        {b.startStation, "Progresiva(m)", R::Number},
        {b.submergencePercent, "k (% de ahogamiento)", R::ZeroOrMore, kLargestSubmergencePercent},
        {b.chuteStartElevation, "Elev. inicio de la rápida", R::Number},
        {b.trajectoryStartElevation, "Elev. inicio de trayectoria(m)", R::Number},
        {b.outletElevation, "Elev. Salida(m)", R::Number},
    };
    addCanal(checks, {b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope},
             "aguas arriba", "Pendiente(S)", labels);
    checks.insert(checks.end(),
                  {
                      {b.chuteBottomWidth, "Ancho de base(b) del canal de la rápida", R::ZeroOrMore},
                      {b.chuteSideSlope, "Talud(Z) del canal de la rápida", R::ZeroOrMore, kLargestSideSlope},
                      roughness(b.chuteRoughness, "Rugosidad(n) del canal de la rápida"),
                      bedSlope(b.slopeReach1, "Pendiente tramo 1(S1)"),
                  });
    // The later reaches: an empty box has its own message in the calculation.
    double count = 0;
    try {
        count = std::nearbyint(Val(b.reachCount));
    } catch (...) {
        count = 0; // the calculation reports a count it cannot read
    }
    // A later reach's slope, given, falls like the first's.
    const auto givenSlope = [](const std::string& text, const char* caption) {
        return text.empty() ? BoxCheck{text, caption, R::NumberIfGiven} : bedSlope(text, caption);
    };
    if (count >= 2) {
        checks.push_back({b.reach2StartElevation, "Elev. inicio 2do tramo(m)", R::NumberIfGiven});
        checks.push_back(givenSlope(b.slopeReach2, "Pendiente tramo 2(S2)"));
    }
    if (count >= 3) {
        checks.push_back({b.reach3StartElevation, "Elev. inicio 3er tramo(m)", R::NumberIfGiven});
        checks.push_back(givenSlope(b.slopeReach3, "Pendiente tramo 3(S3)"));
    }
    addCanal(checks, {b.downstreamBottomWidth, b.downstreamSideSlope, b.downstreamRoughness, b.downstreamBedSlope},
             "aguas abajo", "Pendiente(S)", labels);
    addBasinAndRamps(checks, b.basinWidth, b.basinSideSlope, b.entryRampSlope, b.exitRampSlope);
    if (std::optional<std::string> wrong = checkBoxes(checks, kLargestTypedValue))
        return wrong;
    if (std::optional<std::string> wrong =
            checkSectionsHaveWidth({{b.upstreamBottomWidth, b.upstreamSideSlope, "Ancho de base(b) aguas arriba"},
                                    {b.chuteBottomWidth, b.chuteSideSlope, "Ancho de base(b) del canal de la rápida"},
                                    {b.downstreamBottomWidth, b.downstreamSideSlope, "Ancho de base(b) aguas abajo"},
                                    {b.basinWidth, b.basinSideSlope, "Ancho Tanque(B)"}}))
        return wrong;
    // Another reach count has its own message in the calculation.
    if (count < 1 || count > 3)
        return std::nullopt;
    return checkChuteFalls(b, count);
}

std::optional<std::string> checkInclinedDropBoxes(const InclinedDropBoxes& b, bool supercriticalMode)
{
    std::vector<std::string> labels;
    labels.reserve(8);
    std::vector<BoxCheck> checks = {
        discharge(b.discharge),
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

std::optional<std::string> checkVerticalDropBoxes(const VerticalDropBoxes& b)
{
    std::vector<std::string> labels;
    labels.reserve(8);
    std::vector<BoxCheck> checks = {
        discharge(b.discharge),
        {b.startStation, "Progresiva(m)", R::Number},
        {b.dropStartElevation, "Elev. Inicio de Caída(m)", R::Number},
        {b.outletElevation, "Elev. Salida(m)", R::Number},
    };
    addCanal(checks, {b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope},
             "aguas arriba", "Pendiente(S)", labels);
    addCanal(checks, {b.downstreamBottomWidth, b.downstreamSideSlope, b.downstreamRoughness, b.downstreamBedSlope},
             "aguas abajo", "Pendiente(S)", labels);
    checks.insert(checks.end(), {
                                    // A pool of no width holds no flow: the nappe's unit
                                    // discharge divides by it.
                                    {b.basinWidth, "Ancho poza(B)", R::AboveZero, 0, kLeastRectangleWidth},
                                    {b.exitRampSlope, "Talud de rampa de salida (Z2)", R::ZeroOrMore},
                                });
    if (std::optional<std::string> wrong = checkBoxes(checks, kLargestTypedValue))
        return wrong;
    if (std::optional<std::string> wrong =
            checkSectionsHaveWidth({{b.upstreamBottomWidth, b.upstreamSideSlope, "Ancho de base(b) aguas arriba"},
                                    {b.downstreamBottomWidth, b.downstreamSideSlope, "Ancho de base(b) aguas abajo"}}))
        return wrong;
    return checkDropFalls(b.dropStartElevation, b.outletElevation);
}

} // namespace torlena
