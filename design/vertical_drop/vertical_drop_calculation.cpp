#include "design/vertical_drop/vertical_drop_calculation.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"
#include "basins/basin_type.h"
#include "basins/floor_blocks.h"
#include "design/frame/transitions.h"
#include "design/frame/typed_value_search.h"
#include "design/vertical_drop/aeration_pipes.h"
#include "design/vertical_drop/vertical_drop_advice.h"
#include "design/vertical_drop/vertical_drop_input_check.h"
#include "design/vertical_drop/vertical_drop_stages.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace torlena::vertical {

const char* const kDropHeightQuestion =
    "DESNIVEL > 4.6 M; SE RECOMIENDA DISEÑAR COMO RAPIDA, DESEA CONTINUAR EL CALCULO?";
const char* const kSupercriticalStop = "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA, SE RECOMIENDA DISEÑAR COMO "
                                       "CAIDA INCLINADA EN REGIMEN SUPER CRITICO";
const char* const kFailureSuffix = ": Ingresar datos correctamente, verificar";

namespace {

// Drops higher than this are better designed as chutes.
constexpr float kHighestDrop = 4.6f;

float readBox(const std::string& text)
{
    return single(Val(text));
}

// The inputs, in the order the calculation reads them.
void readInputs(const VerticalDropBoxes& boxes, const VerticalDropParameters& verticalDropParameters, DesignState& s)
{
    s.Discharge = readBox(boxes.discharge);
    s.upstream.BottomWidth = readBox(boxes.upstreamBottomWidth);
    s.upstream.SideSlope = readBox(boxes.upstreamSideSlope);
    s.upstream.ManningN = readBox(boxes.upstreamRoughness);
    s.upstream.BedSlope = readBox(boxes.upstreamBedSlope);
    s.basin.Width = readBox(boxes.basinWidth);
    s.downstream.BottomWidth = readBox(boxes.downstreamBottomWidth);
    s.downstream.SideSlope = readBox(boxes.downstreamSideSlope);
    s.downstream.ManningN = readBox(boxes.downstreamRoughness);
    s.downstream.BedSlope = readBox(boxes.downstreamBedSlope);
    s.profile.DropStartElevation = readBox(boxes.dropStartElevation);
    s.profile.OutletElevation = readBox(boxes.outletElevation);
    s.profile.ExitRampSlope = readBox(boxes.exitRampSlope);
    s.transitions.Angle = single(verticalDropParameters.TransitionAngle());
    s.basin.LengthFactor = single(verticalDropParameters.BasinLengthFactorRectangular());
    s.profile.StartStation = readBox(boxes.startStation);

    // The design's aeration is the option shown in the vertical drop parameters; with aeration pipes the
    // basin walls follow the drop width. The drawing prints the diameter as typed.
    switch (verticalDropParameters.aeration) {
    case Aeration::LateralContraction:
        s.verticalDrop.LateralContraction = single(verticalDropParameters.LateralContractionValue());
        break;
    case Aeration::VentilationPipes:
        s.verticalDrop.LateralContraction = 0.0f;
        break;
    }
    s.verticalDrop.AerationMode = verticalDropParameters.aeration;
    s.verticalDrop.VentPipeDiameterText = verticalDropParameters.ventPipeDiameter;
}

// Upstream canal at normal depth, its wall height and Froude number.
void upstreamCanal(const VerticalDropParameters& verticalDropParameters, float discharge, UpstreamCanalState& upstream)
{
    upstream.NormalDepth =
        SolveNormalDepth(discharge, upstream.BottomWidth, upstream.SideSlope, upstream.ManningN, upstream.BedSlope);
    const double yn = upstream.NormalDepth;
    upstream.WallHeight = upstreamWallHeight(yn, verticalDropParameters.FreeboardUpstream());
    const double b = upstream.BottomWidth;
    const double z = upstream.SideSlope;
    const double A = sectionArea(b, z, yn);
    upstream.Velocity = single(cdiv(discharge, A));
    const double D = cdiv(A, sectionTopWidth(b, z, yn));
    upstream.Froude = single(froudeNumber(upstream.Velocity, D));
}

// The stop of a supercritical approach, with what makes the same reading of the canal
// subcritical or critical: its slope down to the steepest (in millionths) or its
// roughness up to the least (in thousandths) that does.
std::string supercriticalStop(const VerticalDropBoxes& boxes, const VerticalDropParameters& verticalDropParameters,
                              float discharge, const UpstreamCanalState& read)
{
    const auto slowWith = [&](std::string VerticalDropBoxes::*box, double value, bool inRange) {
        if (!inRange)
            return ValueTest::HoldsNever;
        VerticalDropBoxes changed = boxes;
        changed.*box = typedText(value);
        UpstreamCanalState upstream = read;
        upstream.ManningN = readBox(changed.upstreamRoughness);
        upstream.BedSlope = readBox(changed.upstreamBedSlope);
        try {
            upstreamCanal(verticalDropParameters, discharge, upstream);
            return asValueTest(!(upstream.Froude > 1));
        } catch (const CalcError&) {
            return ValueTest::Fails;
        }
    };
    std::vector<std::string> remedies;
    const double slope = Val(boxes.upstreamBedSlope);
    if (const std::optional<double> gentler = typedValueThatHolds(
            slope, -1, slope,
            [&](double S) { return slowWith(&VerticalDropBoxes::upstreamBedSlope, S, S >= kLeastBedSlope); }, 6))
        remedies.push_back("bajar la Pendiente(S) aguas arriba a " + typedText(*gentler) + " o menos");
    const double roughness = Val(boxes.upstreamRoughness);
    if (const std::optional<double> rougher = typedValueThatHolds(roughness, +1, roughness, [&](double n) {
            return slowWith(&VerticalDropBoxes::upstreamRoughness, n, n <= kLargestManningN);
        }))
        remedies.push_back("subir la Rugosidad(n) aguas arriba a " + typedText(*rougher) + " o más");
    std::string text = kSupercriticalStop;
    for (size_t i = 0; i < remedies.size(); ++i)
        text += (i == 0 ? "; para diseñarla aquí: " : ", o ") + remedies[i];
    return text;
}

// The downstream canal's wall over its normal flow, which the basin procedure found.
void downstreamWall(const VerticalDropParameters& verticalDropParameters, DownstreamCanalState& downstream)
{
    downstream.WallHeight = single(static_cast<double>(downstream.NormalDepth) + verticalDropParameters.FreeboardDownstream());
}

// The outlet transition, from the basin between its walls (standing back by the lateral
// contraction) to the downstream canal; then the top widths at wall height of the canals and
// the crest, which the drawings show (the transitions take the canals at normal depth).
void outletAndTopWidths(DesignState& s)
{
    s.basin.TopWidth = single(2.0 * s.verticalDrop.LateralContraction + s.basin.Width);
    s.transitions.OutletLength =
        outletTransitionLength(Structure::VerticalDrop, s.basin.TopWidth, s.downstream, s.transitions.Angle);
    s.upstream.TopWidth = storedTopWidth(s.upstream.BottomWidth, s.upstream.SideSlope, s.upstream.WallHeight);
    s.downstream.TopWidth = storedTopWidth(s.downstream.BottomWidth, s.downstream.SideSlope, s.downstream.WallHeight);
    s.control.TopWidth = s.control.Width;
}

} // namespace

CalculationOutcome CalculateVerticalDrop(const VerticalDropBoxes& boxes, const VerticalDropParameters& verticalDropParameters,
                                         DesignState& state, Messages& messages)
{
    // Worked out on a copy that the readers get only when the calculation completes.
    DesignState s = state;
    CalculationOutcome outcome;
    VerticalBasinDisplay basinDisplay;
    std::vector<std::string> warnings;
    // The parameter window checks its boxes when it closes; a design file fills them too.
    std::optional<std::string> wrong = checkVerticalDropBoxes(boxes);
    if (!wrong)
        wrong = checkVerticalDropParameters(verticalDropParameters);
    if (wrong) {
        messages.inform(*wrong);
        outcome.end = CalculationEnd::InvalidInput;
        return outcome;
    }
    try {
        readInputs(boxes, verticalDropParameters, s);

        const float fall = single(static_cast<double>(s.profile.DropStartElevation) - s.profile.OutletElevation);
        if (fall > kHighestDrop && !messages.askYesNo(kDropHeightQuestion)) {
            outcome.end = CalculationEnd::Declined;
            return outcome;
        }

        upstreamCanal(verticalDropParameters, s.Discharge, s.upstream);
        if (s.upstream.Froude > 1) {
            messages.inform(supercriticalStop(boxes, verticalDropParameters, s.Discharge, s.upstream));
            outcome.end = CalculationEnd::Supercritical;
            return outcome;
        }

        const DesignState beforeBasin = s;
        BasinChoice basin{boxes.pool, verticalCheckDownstream(s.Discharge, s.downstream)};
        basin.verticalDropParameters = &verticalDropParameters;
        VerticalNappe nappe;
        try {
            nappe = controlAndBasin(s, basin, basinDisplay);
        } catch (const VerticalBasinStop& stop) {
            if (stop.kind == VerticalBasinStop::Kind::BlocksOutsideMethod)
                basin.floorSteps = floorSteps(s.basin);
            throw VerticalDropOutsideMethod(basinStopMessage(stop, beforeBasin, basin));
        }
        basin.floorSteps = floorSteps(s.basin);
        outcome.statusPanel1 = basinDisplay.statusPanel1;
        if (const JumpFault fault = jumpFault(s.jump, s.basin, s.profile); fault != JumpFault::None)
            throw VerticalDropOutsideMethod(noJumpMessage(fault, s, beforeBasin, basin));
        // A basin with floor blocks must have room for one: the drawing and the export lay
        // the row out over its count.
        if (hasFloorBlocks(basin.pool) && !floorBlockRowHasRoom(s.control, s.basin, s.verticalDrop, verticalDropParameters))
            throw VerticalDropOutsideMethod(floorBlocksWithoutRoomMessage(s, beforeBasin, basin));

        downstreamWall(verticalDropParameters, s.downstream);
        outletAndTopWidths(s);

        outcome.profile = approach(s);
        switch (s.verticalDrop.AerationMode) {
        case Aeration::VentilationPipes:
            sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, verticalDropParameters);
            break;
        case Aeration::LateralContraction:
            // The pipes are shown only where they aerate the nappe: with the lateral
            // contraction a greyed list that cannot be sized (a diameter reading 0 left
            // from the other option) must not stop the design.
            try {
                sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, verticalDropParameters);
            } catch (const CalcError&) {
            }
            break;
        }
        const ShownNotices shown{approachThroughCritical(outcome.profile), nappeDrowned(nappe),
                                 approachOverWalls(s.upstream, s.verticalDrop, outcome.profile)};
        s.verticalDrop.NappeDrowned = shown.drowned;
        if (shown.throughCritical) {
            outcome.approachNotices.push_back(
                approachThroughCriticalWarning(s.Discharge, s.upstream, beforeBasin, basin, shown));
            warnings.push_back(outcome.approachNotices.back().text);
        }
        if (shown.drowned)
            warnings.push_back(drownedNappeWarning(s.verticalDrop, nappe, beforeBasin, basin, shown));
        if (shown.overWalls) {
            const double deepest = deepestApproachDepth(s.verticalDrop, outcome.profile);
            outcome.approachNotices.push_back(approachOverWallsWarning(s.Discharge, s.upstream, deepest, beforeBasin,
                                                                       verticalDropParameters, basin, shown));
            warnings.push_back(outcome.approachNotices.back().text);
        }
    } catch (const VerticalDropOutsideMethod& e) {
        outcome.statusPanel1 = basinDisplay.statusPanel1;
        messages.inform(e.what());
        outcome.end = CalculationEnd::OutsideMethod;
        return outcome;
    } catch (const CalcError& e) {
        outcome.statusPanel1 = basinDisplay.statusPanel1;
        messages.inform(std::string(e.what()) + kFailureSuffix);
        outcome.end = CalculationEnd::Failed;
        return outcome;
    }
    // What the completed design tells about itself, in one box after every other message.
    messages.notices(warnings);
    outcome.end = CalculationEnd::Completed;
    outcome.resultMenusEnabled = true;
    state = std::move(s);
    return outcome;
}

namespace {

// The design of `boxes` with `width` typed in the pool-width box, run out of sight.
CalculationOutcome withPoolWidth(VerticalDropBoxes boxes, const std::string& width,
                                 const VerticalDropParameters& verticalDropParameters, const DesignState& state)
{
    boxes.basinWidth = width;
    DesignState design = state;
    SilentMessages unshown;
    return CalculateVerticalDrop(boxes, verticalDropParameters, design, unshown);
}

} // namespace

SuggestedPoolWidth poolWidthToSuggest(const VerticalDropBoxes& boxes, const std::string& suggested,
                                      const VerticalDropParameters& verticalDropParameters, const DesignState& state)
{
    const CalculationOutcome atSuggested = withPoolWidth(boxes, suggested, verticalDropParameters, state);
    const std::vector<ApproachNotice>& notices = atSuggested.approachNotices;
    if (atSuggested.end != CalculationEnd::Completed || notices.empty())
        return {suggested, std::nullopt};
    // What the calculation with the suggested width will ask, in its notices' words.
    std::string asks;
    for (const ApproachNotice& notice : notices)
        asks += " " + notice.head + ". " + notice.ask;
    // Of two notices, one asks for a narrower pool, the other for a wider one.
    if (notices.size() == 1 && notices[0].poolWidth) {
        const std::string kept = numText(Round(*notices[0].poolWidth, 3));
        const CalculationOutcome atKept = withPoolWidth(boxes, kept, verticalDropParameters, state);
        if (atKept.end == CalculationEnd::Completed && atKept.approachNotices.empty())
            return {kept, "Ancho de poza sugerido " + kept + " m; con el calculado, " + suggested +
                              " m, el cálculo avisa:" + asks};
    }
    return {suggested, "Ancho de poza sugerido " + suggested + " m; con él el cálculo avisa:" + asks};
}

} // namespace torlena::vertical
