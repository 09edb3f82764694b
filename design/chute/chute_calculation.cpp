#include "design/chute/chute_calculation.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"
#include "basins/basin_length.h"
#include "design/chute/chute_input_check.h"
#include "design/chute/chute_trajectory.h"
#include "design/frame/basin_jump_solver.h"
#include "design/frame/design_input_check.h"
#include "design/frame/design_notices.h"
#include "design/frame/jump_remedies.h"
#include "design/frame/transitions.h"
#include "design/frame/typed_value_search.h"
#include "design/frame/wall_notices.h"
#include "hydraulics/bracket.h"
#include "hydraulics/hydraulics.h"
#include "sheets/chute_profile.h"

#include <array>
#include <bitset>
#include <utility>
#include <cmath>
#include <vector>

namespace torlena {

const char* const kSubcriticalChuteMessage = "FLUJO SUB CRITICO EN EL CANAL DE LA RÁPIDA!!!, VERIFIQUE SUS DATOS";
const char* const kSupercriticalApproachQuestion =
    "FLUJO SUPER CRITICO EN CANAL AGUAS ARRIBA; DESEA INICIAR EL CALCULO CON Yn EN EL CANAL DE LA RÁPIDA?";
const char* const kMissingReach2Message = "Ingrese datos 2do tramo canal de la rápida";
const char* const kMissingReachesMessage = "Ingrese cotas y pendientes de los tramos del canal de la rápida";
const char* const kMissingBoxJoin = ": falta el valor de ";
const char* const kReachCountMessage = "El número de tramos del canal de la rápida debe ser 1, 2 ó 3";
const char* const kFailureSuffix = ": Ingresar datos correctamente, verificar";
const char* const kFloorAboveChuteEndMessage = "El piso de la poza quedaría sobre el final de la rápida: bajar la "
                                               "Elev. Salida(m) por debajo de la Elev. inicio de trayectoria(m)";
const char* const kFloorAboveChuteEndPrefix = "El piso de la poza quedaría sobre el final de la rápida: ";

namespace {

// The boxes the subcritical-chute stop names.
const char* const kSteeperReachOne = "Pendiente tramo 1(S1)";
const char* const kSmootherChute = "Rugosidad(n) del canal de la rápida";

// A remedy is looked for this many centimetres (a million metres) from the typed value at most.
constexpr long long kMostCentimetres = 100000000;

// Velocity and Froude number of a trapezoidal section at depth y; the velocity is
// stored in single precision before the Froude number is formed from it.
struct SectionFlow {
    float velocity;
    float froude;
};

SectionFlow sectionFlow(double Q, double b, double z, double y)
{
    const double A = sectionArea(b, z, y);
    const float V = single(cdiv(Q, A));
    const double D = cdiv(A, sectionTopWidth(b, z, y));
    return {V, single(froudeNumber(V, D))};
}

// Whether a calculation that ended so got past the hydraulic jump and a floor the jet
// falls onto.
bool jumpFormed(ChuteCalculationEnd end)
{
    switch (end) {
    case ChuteCalculationEnd::Completed:
    case ChuteCalculationEnd::ShortBasin:
    case ChuteCalculationEnd::RampNotSteeper:
        return true;
    default:
        return false;
    }
}

class ChuteCalculation {
public:
    // `remedies`: whether this is the run the user sees, whose stop works out the values that
    // make the design go on, each by running this calculation again with a value typed in
    // its box, and whose notices are told; those trial runs compute neither.
    // `chuteEndDepth`: a trial run's state already holds the reaches' profile of these boxes,
    // which ends at that depth (the boxes a trial changes do not enter the profile).
    ChuteCalculation(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters, DesignState& state, Messages& messages,
                     const ChuteShown& shown, bool remedies = true, std::optional<float> chuteEndDepth = std::nullopt)
        : boxes_(boxes), basinDesignParameters_(basinDesignParameters), s_(state), messages_(messages), shown_(shown), remedies_(remedies),
          chuteEndDepth_(chuteEndDepth)
    {
        outcome_.controlSection = shown.controlSection;
    }

    ChuteOutcome run()
    {
        // The parameter window checks its boxes when it closes; a design file fills them too.
        std::optional<std::string> wrong = checkChuteBoxes(boxes_);
        if (!wrong)
            wrong = checkBasinDesignParameters(basinDesignParameters_);
        if (wrong) {
            outcome_.failureMessage = *wrong;
            messages_.inform(*wrong);
            outcome_.end = ChuteCalculationEnd::InvalidInput;
            return outcome_;
        }
        try {
            outcome_.end = design();
        } catch (const CalcError& failure) {
            outcome_.failureMessage = failure.what() + std::string(kFailureSuffix);
            messages_.inform(outcome_.failureMessage);
            outcome_.end = ChuteCalculationEnd::Failed;
        }
        if (!outcome_.completed()) {
            outcome_.resultMenusEnabled = false;
            outcome_.tableMenuEnabled = false;
        }
        return outcome_;
    }

private:
    ChuteCalculationEnd design()
    {
        readInputs();
        upstreamCanal();
        controlSection();
        if (!reachOneRunsSupercritical(boxes_)) {
            messages_.inform(subcriticalChuteMessage());
            return ChuteCalculationEnd::SubcriticalChute;
        }
        float y = 0;
        if (s_.upstream.Froude > 1) {
            if (!messages_.askYesNo(kSupercriticalApproachQuestion))
                return ChuteCalculationEnd::SupercriticalDeclined;
            y = s_.upstream.NormalDepth;
            s_.control.Rise = 0;
        } else {
            y = SolveCriticalDepth(s_.Discharge, s_.chute.BottomWidth, s_.chute.SideSlope);
        }
        s_.control.Depth = y;

        if (const std::optional<ChuteCalculationEnd> stop = reaches(y))
            return *stop;
        endOfChuteAndDownstream(y);

        // The top of the drop over the outlet bed, from the boxes in double precision: the
        // difference of two high elevations stored in single precision keeps few decimals.
        const double fall = Val(boxes_.trajectoryStartElevation) - Val(boxes_.outletElevation);
        fall_ = fall;
        startJumpDepths(s_.jump, s_.Discharge, s_.control, fall, s_.basin.ChuteWidth);
        if (!solveJumpInBasin(s_, jumpEnergyDifference(s_.control, s_.downstream, fall), Structure::Chute, fall)) {
            messages_.inform(noJumpMessage());
            return ChuteCalculationEnd::NoJump;
        }
        // The jet falls from the end of the chute onto the floor: one at or above that
        // end has no trajectory.
        if (!(s_.basin.FloorElevation < s_.profile.DropStartElevation)) {
            messages_.inform(floorAboveChuteEndMessage());
            return ChuteCalculationEnd::FloorAboveChuteEnd;
        }
        outcome_.basinWidthLimit = chuteBasinWidthLimit(s_.chute, s_.control, s_.profile, s_.basin);
        checkChuteBasinWidth(s_.chute, s_.control, s_.profile, s_.basin, messages_);
        const ChuteTrajectoryOutcome trajectory = chuteTrajectory(s_.chute, s_.control, s_.basin, s_.profile, messages_);
        outcome_.correctedEntryRampSlope = trajectory.correctedEntryRampSlope;
        if (trajectory.noSlopeAbove)
            messages_.inform(
                rampLimitsMessage(*trajectory.noSlopeAbove, s_.chute.LastReachSlope, outletWithRoomForTheRamp()));
        if (trajectory.stopped)
            return ChuteCalculationEnd::RampNotSteeper;

        BasinGridContents grid = shown_.grid;
        judgeBasinGrid(grid, s_.Discharge, s_.jump, s_.basin, basinDesignParameters_, Structure::Chute);
        outcome_.grid = grid;

        if (!wallsAndResults())
            return ChuteCalculationEnd::ShortBasin;
        wallNotices();
        if (std::optional<std::string> type = chosenTypeNotFeasibleNotice(grid, s_.basin.Type.grid))
            notices_.push_back(*type);
        // What the completed design tells about itself, in one box after every other message.
        messages_.notices(notices_);
        return ChuteCalculationEnd::Completed;
    }

    // The no-jump stop: a lower outlet or a higher submergence, each with the value from
    // which a jump forms, as the design's own calculation finds it (what else the design
    // lacks, it says then).
    std::string noJumpMessage() const
    {
        return noJumpMessageFor<ChuteBoxes>(
            boxes_, {{&kLowerOutlet, &ChuteBoxes::outletElevation}, {&kRaiseSubmergence, &ChuteBoxes::submergencePercent}},
            remedies_, [this](const ChuteBoxes& changed) { return jumpFormed(trial(changed).end); });
    }

    // The stop of a floor at or above the end of the chute, with the outlet from which the
    // same calculation gets past both the jump and the floor.
    std::string floorAboveChuteEndMessage() const
    {
        if (!remedies_)
            return kFloorAboveChuteEndMessage;
        const std::optional<double> outlet =
            remedyValue(kLowerOutlet, Val(boxes_.outletElevation), [this](double value) {
                ChuteBoxes changed = boxes_;
                changed.outletElevation = numText(Round(value, 3));
                return jumpFormed(trial(changed).end);
            });
        if (!outlet)
            return kFloorAboveChuteEndMessage;
        return kFloorAboveChuteEndPrefix + remedyText({&kLowerOutlet, *outlet});
    }

    // A remedy's trial run of these boxes with the outlet or the submergence typed otherwise,
    // after this run has profiled the reaches: neither box enters the profile, so the trial
    // takes this run's instead of working it out again for each value it tries.
    ChuteOutcome trial(const ChuteBoxes& changed) const
    {
        DesignState state = s_;
        SilentMessages silent;
        return ChuteCalculation(changed, basinDesignParameters_, state, silent, shown_, false, s_.control.DropStartDepth)
            .run();
    }

    void readInputs()
    {
        const auto in = [](const std::string& text) { return single(Val(text)); };
        s_.Discharge = in(boxes_.discharge);
        s_.upstream.BottomWidth = in(boxes_.upstreamBottomWidth);
        s_.upstream.SideSlope = in(boxes_.upstreamSideSlope);
        s_.upstream.ManningN = in(boxes_.upstreamRoughness);
        s_.upstream.BedSlope = in(boxes_.upstreamBedSlope);
        s_.chute.BottomWidth = in(boxes_.chuteBottomWidth);
        s_.chute.SideSlope = in(boxes_.chuteSideSlope);
        s_.chute.ManningN = in(boxes_.chuteRoughness);
        s_.chute.Slope1 = in(boxes_.slopeReach1);
        s_.downstream.BottomWidth = in(boxes_.downstreamBottomWidth);
        s_.downstream.SideSlope = in(boxes_.downstreamSideSlope);
        s_.downstream.ManningN = in(boxes_.downstreamRoughness);
        s_.downstream.BedSlope = in(boxes_.downstreamBedSlope);
        s_.basin.ChuteWidth = in(boxes_.basinWidth);
        s_.basin.ChuteSideSlope = in(boxes_.basinSideSlope);
        s_.chute.StartElevation = in(boxes_.chuteStartElevation);
        s_.profile.DropStartElevation = in(boxes_.trajectoryStartElevation);
        s_.profile.OutletElevation = in(boxes_.outletElevation);
        s_.profile.EntryRampSlope = in(boxes_.entryRampSlope);
        s_.profile.ExitRampSlope = in(boxes_.exitRampSlope);
        s_.transitions.Angle = single(basinDesignParameters_.TransitionAngle());
        s_.profile.StartStation = in(boxes_.startStation);
        s_.jump.SubmergenceFactor = single(Val(boxes_.submergencePercent) / 100);
        // A count the reach arrows cannot set (from a design file) has its own message.
        const double count = std::nearbyint(Val(boxes_.reachCount));
        s_.chute.ReachCount = count >= 1 && count <= 3 ? toInt16(count) : 0;
        // The boxes of a reach not in use are greyed and keep whatever they held: not read.
        const auto reach = [&](int number, const std::string& text) { return count >= number ? in(text) : 0.0f; };
        s_.chute.Slope2 = reach(2, boxes_.slopeReach2);
        s_.chute.Slope3 = reach(3, boxes_.slopeReach3);
        s_.chute.Reach2StartElevation = reach(2, boxes_.reach2StartElevation);
        s_.chute.Reach3StartElevation = reach(3, boxes_.reach3StartElevation);
    }

    void upstreamCanal()
    {
        s_.upstream.NormalDepth = SolveNormalDepth(s_.Discharge, s_.upstream.BottomWidth, s_.upstream.SideSlope,
                                                  s_.upstream.ManningN, s_.upstream.BedSlope);
        const double yn = s_.upstream.NormalDepth;
        s_.upstream.WallHeight = upstreamWallHeight(yn, basinDesignParameters_.FreeboardUpstream());
        const SectionFlow flow = sectionFlow(s_.Discharge, s_.upstream.BottomWidth, s_.upstream.SideSlope, yn);
        s_.upstream.Velocity = flow.velocity;
        s_.upstream.Froude = flow.froude;
    }

    // The preview shows the control section; the rise that the design uses is worked
    // out here from the values just read, so that it never carries the rise of an
    // earlier design (the preview leaves it alone while a box is empty, and an empty
    // side-slope box is a rectangular chute). A supercritical approach gets its rise
    // (0) when the user agrees to start from the upstream normal depth.
    void controlSection()
    {
        outcome_.controlSection =
            updateControlSection(boxes_, s_.Discharge, s_.upstream, s_.control, shown_.controlSection);
        if (s_.upstream.Froude > 1)
            return;
        const double yn = s_.upstream.NormalDepth;
        const double V = s_.upstream.Velocity;
        const double E1 = finite(yn + velocityHead(V));
        // The chute section as the preview reads it.
        const double zc = Val(boxes_.chuteSideSlope);
        const double bc = Val(boxes_.chuteBottomWidth);
        const double Ec = chuteControlEnergy(s_.Discharge, bc, zc);
        // A chute section that needs more energy than the canal brings gets no rise.
        const float rise = single(Round(E1 - Ec, 3));
        s_.control.Rise = rise < 0 ? 0.0f : rise;
        // The canal must then rise at the inlet: a notice of the completed design where its
        // water would stand above its wall.
        canalEnergy_ = E1;
    }

    // Whether the first reach's normal flow, with the slope and roughness of `boxes` read as
    // the calculation reads them, is supercritical: one below a Froude number of 1 stops
    // the design.
    bool reachOneRunsSupercritical(const ChuteBoxes& boxes) const
    {
        const float n = single(Val(boxes.chuteRoughness));
        const float S = single(Val(boxes.slopeReach1));
        const float y1n = SolveNormalDepth(s_.Discharge, s_.chute.BottomWidth, s_.chute.SideSlope, n, S);
        return !(sectionFlow(s_.Discharge, s_.chute.BottomWidth, s_.chute.SideSlope, y1n).froude < 1);
    }

    // The stop of a first reach too gentle for supercritical flow, with the least slope
    // (in millionths, as a slope is typed) that gets past it; where no slope within the
    // box's range does, the greatest roughness (in thousandths) that does.
    std::string subcriticalChuteMessage() const
    {
        const std::string text = kSubcriticalChuteMessage + std::string(": ");
        if (!remedies_)
            return kSubcriticalChuteMessage;
        // The reach with one box typed otherwise; beyond the box's range it never holds.
        const auto typed = [this](std::string ChuteBoxes::*box, double value, bool inRange) {
            if (!inRange)
                return ValueTest::HoldsNever;
            ChuteBoxes changed = boxes_;
            changed.*box = typedText(value);
            try {
                return asValueTest(reachOneRunsSupercritical(changed));
            } catch (const CalcError&) {
                return ValueTest::Fails;
            }
        };
        const double slope = Val(boxes_.slopeReach1);
        if (const std::optional<double> steeper = typedValueThatHolds(
                slope, +1, slope,
                [&](double S) { return typed(&ChuteBoxes::slopeReach1, S, S <= kLargestBedSlope); }, 6))
            return text + "subir la " + kSteeperReachOne + " a " + typedText(*steeper) + " o más";
        const double roughness = Val(boxes_.chuteRoughness);
        if (const std::optional<double> smoother = typedValueThatHolds(roughness, -1, roughness, [&](double n) {
                return typed(&ChuteBoxes::chuteRoughness, n, n >= kLeastManningN);
            }))
            return text + "con ninguna " + kSteeperReachOne + " hasta " + typedText(kLargestBedSlope) +
                   " el flujo es supercrítico; bajar la " + kSmootherChute + " a " + typedText(*smoother) +
                   " o menos";
        const std::string nothing = text + "con ninguna " + kSteeperReachOne + " hasta " +
                                    typedText(kLargestBedSlope) + " ni " + kSmootherChute + " desde " +
                                    typedText(kLeastManningN) + " el flujo es supercrítico";
        const std::vector<std::string> remedies = sectionRemedies();
        if (remedies.empty())
            return nothing;
        std::string said = nothing + "; ";
        for (size_t i = 0; i < remedies.size(); ++i)
            said += (i == 0 ? "" : ", o ") + remedies[i];
        return said;
    }

    // Where no slope or roughness of the first reach helps, the flow is too deep or too
    // shallow for its section: the chute's width, in centimetres, or the discharge, in
    // ten-thousandths, with which the first reach, its slope and roughness as typed, runs
    // supercritical, each found with the calculation's own test; a wider or narrower
    // chute, a smaller or larger discharge, whichever holds first.
    std::vector<std::string> sectionRemedies() const
    {
        struct Box {
            std::string ChuteBoxes::*text;
            const char* caption;
            int decimals;
            BoxRange range;
        };
        const Box boxes[] = {{&ChuteBoxes::chuteBottomWidth, kChuteWidthCaption, 2, {0.01, kLargestTypedValue}},
                             {&ChuteBoxes::discharge, kDischargeCaption, 4, {kLeastDischarge, kLargestDischarge}}};
        std::vector<std::string> remedies;
        for (const Box& box : boxes) {
            const double typed = Val(boxes_.*box.text);
            for (const int direction : {+1, -1}) {
                const std::optional<double> value = typedValueThatHolds(
                    typed, direction, typed, box.range,
                    [&](double v) {
                        ChuteBoxes changed = boxes_;
                        changed.*box.text = typedText(v);
                        return firstReachRunsSupercritical(changed);
                    },
                    box.decimals);
                if (value) {
                    remedies.push_back(std::string(direction > 0 ? "aumentar el " : "reducir el ") + box.caption +
                                       " a " + typedText(*value) + (direction > 0 ? " o más" : " o menos"));
                    break;
                }
            }
        }
        return remedies;
    }

    // The first reach's check of a design typed as `boxes`, read as the calculation reads
    // them; a reading the relations cannot take fails.
    bool firstReachRunsSupercritical(const ChuteBoxes& boxes) const
    {
        DesignState state = s_;
        SilentMessages silent;
        ChuteCalculation trial(boxes, basinDesignParameters_, state, silent, shown_, false);
        try {
            trial.readInputs();
            return trial.reachOneRunsSupercritical(boxes);
        } catch (const CalcError&) {
            return false;
        }
    }

    // The profile of each reach from the control depth `y`; `y` ends as the depth at the
    // end of the chute. Returns how the calculation ends when it stops here.
    std::optional<ChuteCalculationEnd> reaches(float& y)
    {
        const int count = s_.chute.ReachCount;
        if (count < 1 || count > 3) {
            messages_.inform(kReachCountMessage);
            return ChuteCalculationEnd::ReachCount;
        }
        // The later reaches' boxes in the window's order; the first empty one is named.
        const std::array<std::pair<const std::string*, const char*>, 4> later = {{
            {&boxes_.reach2StartElevation, "Elev. inicio 2do tramo(m)"},
            {&boxes_.slopeReach2, "Pendiente tramo 2(S2)"},
            {&boxes_.reach3StartElevation, "Elev. inicio 3er tramo(m)"},
            {&boxes_.slopeReach3, "Pendiente tramo 3(S3)"},
        }};
        for (size_t i = 0; i < 2 * static_cast<size_t>(count - 1); ++i) {
            if (later[i].first->empty()) {
                messages_.inform(std::string(count == 2 ? kMissingReach2Message : kMissingReachesMessage) +
                                 kMissingBoxJoin + later[i].second);
                return ChuteCalculationEnd::MissingReachData;
            }
        }

        const std::array<float, 3> slopes = {s_.chute.Slope1, s_.chute.Slope2, s_.chute.Slope3};
        // Bed elevation at the start of each reach; the last reach ends where the trajectory starts.
        std::array<float, 4> bed = {s_.chute.StartElevation, s_.chute.Reach2StartElevation, s_.chute.Reach3StartElevation, 0};
        bed[static_cast<size_t>(count)] = s_.profile.DropStartElevation;
        const std::array<float*, 3> lengths = {&s_.profile.SegmentLength1, &s_.profile.SegmentLength2, &s_.profile.SegmentLength3};
        double total = 0;
        for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
            *lengths[i] = single(cdiv(static_cast<double>(bed[i]) - bed[i + 1], slopes[i]));
            total += *lengths[i];
        }
        s_.profile.StructureLength = single(total);
        s_.chute.LastReachSlope = slopes[static_cast<size_t>(count - 1)];
        if (chuteEndDepth_) {
            y = *chuteEndDepth_;
            return std::nullopt;
        }
        s_.chute.Profile.allocate(100 * count, 5);

        // Each reach's fall from the boxes in double precision: between two high elevations
        // stored in single precision it would keep few decimals, and the profile with it.
        std::array<double, 4> typedBed = {Val(boxes_.chuteStartElevation),
                                          count >= 2 ? Val(boxes_.reach2StartElevation) : 0,
                                          count >= 3 ? Val(boxes_.reach3StartElevation) : 0, 0};
        typedBed[static_cast<size_t>(count)] = Val(boxes_.trajectoryStartElevation);
        ProfilePosition position;
        const std::array<float*, 2> reachEndDepths = {&s_.chute.Reach1EndDepth, &s_.chute.Reach2EndDepth};
        for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
            try {
                y = profileChuteReach(s_.Discharge, s_.chute, position, y, s_.chute.BottomWidth, s_.chute.SideSlope, s_.chute.ManningN,
                                      slopes[i], typedBed[i], typedBed[i + 1]);
            } catch (const ChuteFlowNotSupercritical& stop) {
                messages_.inform(chuteFlowNotSupercriticalMessage(static_cast<int>(i) + 1, stop.station));
                return ChuteCalculationEnd::SubcriticalChute;
            }
            if (i + 1 < static_cast<size_t>(count))
                *reachEndDepths[i] = y;
        }
        return std::nullopt;
    }

    // The flow where the trajectory starts and in the downstream canal.
    void endOfChuteAndDownstream(float y)
    {
        s_.control.DropStartDepth = y;
        const SectionFlow flow = sectionFlow(s_.Discharge, s_.chute.BottomWidth, s_.chute.SideSlope, y);
        s_.control.DropStartVelocity = flow.velocity;
        s_.control.DropStartFroude = flow.froude;

        downstreamNormalFlow(s_.downstream, s_.Discharge);
    }

    // False when the chosen basin type's length is too short to build.
    bool wallsAndResults()
    {
        s_.downstream.WallHeight = single(round05(s_.downstream.NormalDepth + basinDesignParameters_.FreeboardDownstream()));
        s_.chute.WallHeight = chuteChannelWallHeight(s_.control, basinDesignParameters_.FreeboardChute());
        // The basin wall reaches at least the top of the downstream canal wall.
        s_.basin.WallHeight = basinWallHeight(s_.jump, s_.basin, s_.downstream, s_.profile,
                                              basinDesignParameters_.FreeboardBasin(), Structure::Chute);

        // The top widths at wall height, which the transitions join: the canals, the chute
        // channel and the basin.
        s_.upstream.TopWidth = storedTopWidth(s_.upstream.BottomWidth, s_.upstream.SideSlope, s_.upstream.WallHeight);
        s_.control.TopWidth = storedTopWidth(s_.chute.BottomWidth, s_.chute.SideSlope, s_.chute.WallHeight);
        s_.transitions.InletLength =
            inletTransitionLength(Structure::Chute, s_.upstream, s_.control.TopWidth, s_.transitions.Angle);
        s_.basin.TopWidth = storedTopWidth(s_.basin.ChuteWidth, s_.basin.ChuteSideSlope, s_.basin.WallHeight);
        s_.downstream.TopWidth =
            storedTopWidth(s_.downstream.BottomWidth, s_.downstream.SideSlope, s_.downstream.WallHeight);
        s_.transitions.OutletLength =
            outletTransitionLength(Structure::Chute, s_.basin.TopWidth, s_.downstream, s_.transitions.Angle);

        const bool tableMenu = tableMenuEnabledFor(s_.basin.Type.grid);
        if (lengthOfChosenBasin(s_.basin, s_.jump, basinDesignParameters_, messages_) && basinTooShort(s_.basin.Length, Structure::Chute)) {
            messages_.inform(kShortBasinMessage);
            return false;
        }
        // The submergence at which the basin and outlet water levels match, of a design that
        // completes (as in the inclined drop), on every floor alike: a floor held under deeper
        // water has its own notice. A negative one has no meaning, and the label must not keep
        // an earlier design's value.
        const float k = single(levelMatchingSubmergence(s_.downstream.Velocity, s_.jump.Velocity2, s_.jump.Depth2));
        outcome_.submergenceCaption =
            k >= 0 ? "k=  " + numText(Round(single(100.0 * k), 2)) + "%  ;Y2=h+Yw" : std::string();
        outcome_.resultMenusEnabled = true;
        outcome_.tableMenuEnabled = tableMenu;
        return true;
    }

    // Water over the walls of the completed design, one notice each: the upstream canal's
    // at the inlet, the chute's, the basin's; then a jump drowned on a floor held at the
    // outlet bed. A value a notice names is typed into the design run again out of sight
    // first (typedRun).
    void wallNotices()
    {
        if (!remedies_)
            return; // a search's trial run is never shown
        const BasinDesignParameters& typed = basinDesignParameters_;
        std::optional<std::string> inlet;
        if (canalEnergy_)
            inlet = chuteInletMessage(s_.Discharge, s_.upstream, *canalEnergy_, Val(boxes_.chuteBottomWidth),
                                      Val(boxes_.chuteSideSlope), typed.FreeboardUpstream(), withFreeboard(),
                                      withChuteWidth());
        for (const std::optional<std::string>& notice :
             {inlet, chuteWallMessage(s_.chute, s_.control, s_.profile, typed.FreeboardChute(), withFreeboard()),
              basinWallMessage(s_.Discharge, s_.jump, s_.basin, s_.downstream, s_.profile, Structure::Chute, false,
                               typed.FreeboardBasin(), withFreeboard()),
              drownedJumpMessage(s_, Structure::Chute, fall_)})
            if (notice)
                notices_.push_back(*notice);
    }

    // What a completed design tells beside its results, each kind of message once (the
    // request to choose a basin type aside: a typed value does not change the type).
    enum class Told { Inlet, ChuteWall, BasinWall, DrownedJump, TypeNotFeasible, BasinWidthLimit, RampCorrected, Kinds };
    using ToldKinds = std::bitset<static_cast<size_t>(Told::Kinds)>;

    ToldKinds told() const
    {
        ToldKinds kinds;
        const auto tell = [&kinds](Told kind, bool shown) { kinds[static_cast<size_t>(kind)] = shown; };
        tell(Told::Inlet, canalEnergy_ && !chuteInletHolds(s_.Discharge, s_.upstream, *canalEnergy_,
                                                            Val(boxes_.chuteBottomWidth), Val(boxes_.chuteSideSlope)));
        tell(Told::ChuteWall, !chuteWallHolds(s_.chute, s_.control, s_.profile));
        tell(Told::BasinWall,
             basinWallMessage(s_.Discharge, s_.jump, s_.basin, s_.downstream, s_.profile, Structure::Chute).has_value());
        tell(Told::DrownedJump, drownedJumpMessage(s_, Structure::Chute, fall_).has_value());
        tell(Told::TypeNotFeasible,
             outcome_.grid && chosenTypeNotFeasibleNotice(*outcome_.grid, s_.basin.Type.grid).has_value());
        tell(Told::BasinWidthLimit, outcome_.basinWidthLimit.has_value());
        tell(Told::RampCorrected, outcome_.correctedEntryRampSlope.has_value());
        return kinds;
    }

    // The completed design run again, out of sight, with `changed` typed in the window (its
    // entry ramp as the window shows it now) and `parameters` in the parameter window: its
    // state, where it completes and tells nothing this design does not (whether the notice
    // the value is named for is gone, its notice judges on that state). `sameProfile`: the
    // change does not enter the reaches' profile, which the run takes from this one.
    std::optional<DesignState> typedRun(ChuteBoxes changed, const BasinDesignParameters& parameters, bool sameProfile)
    {
        if (outcome_.correctedEntryRampSlope)
            changed.entryRampSlope = *outcome_.correctedEntryRampSlope;
        if (!told_)
            told_ = told();
        DesignState state = s_;
        SilentMessages unshown;
        ChuteCalculation trial(changed, parameters, state, unshown, shown_, false,
                               sameProfile ? std::optional<float>(s_.control.DropStartDepth) : std::nullopt);
        if (!trial.run().completed() || (trial.told() & ~*told_).any())
            return std::nullopt;
        return state;
    }

    // The design run again with a freeboard typed otherwise, or the chute's bottom width:
    // what a wall notice names a value after.
    TypedFreeboardRun withFreeboard()
    {
        return [this](std::string BasinDesignParameters::*box, double freeboard) {
            BasinDesignParameters typed = basinDesignParameters_;
            typed.*box = numText(freeboard);
            return typedRun(boxes_, typed, true);
        };
    }

    TypedChuteWidthRun withChuteWidth()
    {
        return [this](double width) {
            ChuteBoxes typed = boxes_;
            typed.chuteBottomWidth = numText(width);
            return typedRun(typed, basinDesignParameters_, false);
        };
    }

    // The highest outlet elevation, whole centimetres below the typed one, with which the
    // same calculation, run again, finds an entry-ramp slope between both limits.
    std::optional<std::string> outletWithRoomForTheRamp() const
    {
        if (!remedies_)
            return std::nullopt;
        const long long highest = static_cast<long long>(std::ceil(Val(boxes_.outletElevation) * 100)) - 1;
        const auto text = [&](long long down) { return numText(Round((highest - down) / 100.0, 2)); };
        const auto roomFor = [&](long long down) {
            ChuteBoxes boxes = boxes_;
            boxes.outletElevation = text(down);
            // The basin grid is filled once the ramp has a slope.
            return trial(boxes).grid.has_value();
        };
        const std::optional<long long> down = leastStepThatHolds(roomFor, 0, kMostCentimetres, 0);
        if (!down)
            return std::nullopt;
        return text(*down);
    }

    const ChuteBoxes& boxes_;
    const BasinDesignParameters& basinDesignParameters_;
    DesignState& s_;
    Messages& messages_;
    const ChuteShown& shown_;
    const bool remedies_;
    const std::optional<float> chuteEndDepth_;
    double fall_ = 0; // the end of the chute over the outlet bed
    // The upstream canal's energy, where it runs subcritical into the control section.
    std::optional<double> canalEnergy_;
    // What this design tells, once a value a notice names is run.
    std::optional<ToldKinds> told_;
    ChuteOutcome outcome_;
    std::vector<std::string> notices_;
};

} // namespace

std::optional<std::string> suggestedBasinWidthNote(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                                   const ChuteShown& shown, const DesignState& state)
{
    // The limit as the check states it, from the entry ramp typed: the slope the trajectory
    // corrects afterwards would give another.
    DesignState design = state;
    SilentMessages unshown;
    const std::optional<double> Bmax =
        ChuteCalculation(boxes, basinDesignParameters, design, unshown, shown, false).run().basinWidthLimit;
    if (!Bmax)
        return std::nullopt;
    return basinWidthBeyondLimitNote(boxes.basinWidth, *Bmax);
}

DesignAtBasinWidth chuteAtBasinWidth(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                     const ChuteShown& shown)
{
    return [boxes, basinDesignParameters, shown](const DesignState& current, double basinWidth) -> std::optional<DesignState> {
        ChuteBoxes typed = boxes;
        typed.basinWidth = numText(Round(basinWidth, 3));
        DesignState design = current;
        SilentMessages unshown;
        try {
            if (ChuteCalculation(typed, basinDesignParameters, design, unshown, shown, false).run().completed())
                return design;
        } catch (const CalcError&) {
        }
        return std::nullopt;
    };
}

ChuteOutcome calculateChute(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters, DesignState& state,
                            Messages& messages, const ChuteShown& shown)
{
    // The design is worked out on a copy, which the sheets, drawings and export get only
    // when it completes: a stop or failure leaves them the last completed design whole.
    DesignState working = state;
    ChuteOutcome outcome = ChuteCalculation(boxes, basinDesignParameters, working, messages, shown).run();
    if (outcome.completed())
        state = std::move(working);
    return outcome;
}

} // namespace torlena
