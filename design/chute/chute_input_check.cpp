#include "design/chute/chute_input_check.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"
#include "design/frame/design_input_check.h"

#include <cmath>

namespace torlena {

namespace {

using R = BoxRule;

const char* const kChuteSideSlope = "Talud(Z) del canal de la rápida";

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

// The jump's start values and each row of the basin check start from a rectangle of the
// basin's bottom width (the unit discharge Q/B): a basin with sloping sides needs one too,
// as the calculation stores it, in single precision ("1e-308" is 0 there). Read after the
// box passed its own check: a number from 0 to 1000000.
std::optional<std::string> checkBasinHasWidth(const std::string& width)
{
    if (!(single(Val(width)) > 0))
        return "Ingrese un valor mayor que cero en " + std::string(kBasinWidthCaption);
    return std::nullopt;
}

} // namespace

const char* const kChuteWidthCaption = "Ancho de base(b) del canal de la rápida";

std::optional<std::string> checkChuteBoxes(const ChuteBoxes& b)
{
    std::vector<std::string> labels;
    labels.reserve(8);
    const CanalColumn upstream{b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope};
    const CanalColumn downstream{b.downstreamBottomWidth, b.downstreamSideSlope, b.downstreamRoughness,
                                 b.downstreamBedSlope};
    std::vector<BoxCheck> checks = designHeadChecks(b.discharge, b.startStation);
    checks.insert(checks.end(), {
                                    submergenceCheck(b.submergencePercent),
                                    {b.chuteStartElevation, "Elev. inicio de la rápida", R::Number},
                                    {b.trajectoryStartElevation, "Elev. inicio de trayectoria(m)", R::Number},
                                    outletElevationCheck(b.outletElevation),
                                });
    addCanal(checks, upstream, "aguas arriba", "Pendiente(S)", labels);
    addSection(checks, b.chuteBottomWidth, b.chuteSideSlope, kChuteWidthCaption, kChuteSideSlope);
    checks.insert(checks.end(),
                  {
                      roughnessCheck(b.chuteRoughness, "Rugosidad(n) del canal de la rápida"),
                      bedSlopeCheck(b.slopeReach1, "Pendiente tramo 1(S1)"),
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
        return text.empty() ? BoxCheck{text, caption, R::NumberIfGiven} : bedSlopeCheck(text, caption);
    };
    if (count >= 2) {
        checks.push_back({b.reach2StartElevation, "Elev. inicio 2do tramo(m)", R::NumberIfGiven});
        checks.push_back(givenSlope(b.slopeReach2, "Pendiente tramo 2(S2)"));
    }
    if (count >= 3) {
        checks.push_back({b.reach3StartElevation, "Elev. inicio 3er tramo(m)", R::NumberIfGiven});
        checks.push_back(givenSlope(b.slopeReach3, "Pendiente tramo 3(S3)"));
    }
    addCanal(checks, downstream, "aguas abajo", "Pendiente(S)", labels);
    addBasinAndRamps(checks, b.basinWidth, b.basinSideSlope, b.entryRampSlope, b.exitRampSlope);
    if (std::optional<std::string> wrong =
            checkDesignBoxes(checks, {upstreamCanalSection(upstream),
                                      {b.chuteBottomWidth, b.chuteSideSlope, kChuteWidthCaption},
                                      downstreamCanalSection(downstream),
                                      {b.basinWidth, b.basinSideSlope, kBasinWidthCaption}}))
        return wrong;
    if (std::optional<std::string> wrong = checkBasinHasWidth(b.basinWidth))
        return wrong;
    // Another reach count has its own message in the calculation.
    if (count < 1 || count > 3)
        return std::nullopt;
    return checkChuteFalls(b, count);
}

bool chutePreviewTakes(const ChuteBoxes& b)
{
    std::vector<BoxCheck> checks;
    addSection(checks, b.chuteBottomWidth, b.chuteSideSlope, kChuteWidthCaption, kChuteSideSlope);
    return upstreamPreviewTakes(b.discharge,
                                {b.upstreamBottomWidth, b.upstreamSideSlope, b.upstreamRoughness, b.upstreamBedSlope},
                                "Pendiente(S)", checks, {{b.chuteBottomWidth, b.chuteSideSlope, kChuteWidthCaption}});
}

} // namespace torlena
