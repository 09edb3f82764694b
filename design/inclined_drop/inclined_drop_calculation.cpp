#include "design/inclined_drop/inclined_drop_calculation.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"
#include "basins/basin_length.h"
#include "design/frame/basin_jump_solver.h"
#include "design/frame/design_input_check.h"
#include "design/frame/design_notices.h"
#include "design/frame/jump_remedies.h"
#include "design/frame/transitions.h"
#include "design/frame/typed_band_search.h"
#include "design/frame/typed_value_search.h"
#include "design/frame/wall_notices.h"
#include "design/inclined_drop/inclined_drop_input_check.h"
#include "hydraulics/bracket.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace torlena::inclined {

const char* const kDropHeightQuestion = "DESNIVEL > 4.50M; DESEA CONTINUAR EL CALCULO?";
const char* const kNegativeRiseMessage = "Sobreelevación negativo en sección de control, modificar ancho de poza";
const char* const kSlopeMessage = "LA PENDIENTE DEL CANAL DEBE SER MAYOR O IGUAL A 2%";
const char* const kSlowApproachPrefix =
    "El flujo del canal aguas arriba no es supercrítico, como lo pide el régimen supercrítico: su número de "
    "Froude es ";
const char* const kNormalModeRemedy =
    "diseñar sin \"Calcular en Régimen Supercrítico y Elevación de Salida\", que toma un flujo subcrítico";
const char* const kBasinWidthMessage = "Ancho de poza debe ser menor de: ";
const char* const kInputErrorSuffix = ": Ingresar datos correctamente, verificar";
const char* const kRampNotSteeperThanCanalMessage =
    "La rampa de ingreso a la poza debe ser más empinada que el canal aguas arriba";
const char* const kOutletOutOfRangePrefix = "La Elev. Salida(m) calculada queda fuera del rango de su casilla";

namespace {

// The deepest outlet below the top of the drop designed without asking (m).
constexpr double kMostFall = 4.5;
// The deepest outlet below the top the supercritical mode designs when asked (m): its
// question was made for a drop a little deeper than 4.5 m. Deeper, the water down the
// ramp is no longer the lossless flow the method takes (for the usual unit discharges it
// nears the velocity the ramp's friction allows within some 15 m of fall), and a ramp
// whose slope lies near the grade's settles its outlet kilometres down.
constexpr double kDeepestFall = 15;

// Whether an entry ramp Z1 meets the grade line S below the top: a ramp no steeper than
// the grade never does, and the outlet would sink without end.
bool rampMeetsGrade(float Z1, float S)
{
    return single(static_cast<double>(Z1) * S) < 1.0f;
}

float boxValue(const std::string& text)
{
    return single(Val(text));
}

// The upstream canal's normal flow, stored in single precision.
struct ApproachFlow {
    float depth;
    float velocity;
    float froude;
};

ApproachFlow approachFlow(float Q, float b, float z, float n, float S)
{
    const float yn = SolveNormalDepth(Q, b, z, n, S);
    const double A = sectionArea(b, z, yn);
    const float V = single(cdiv(Q, A));
    return {yn, V, single(froudeNumber(V, A, sectionTopWidth(b, z, yn)))};
}

// The supercritical mode designs for a canal of at least 2 % that runs supercritical.
bool steepEnough(float S)
{
    return !(S <= 0.019f);
}

// The least upstream slope the supercritical mode's refusal of a flatter canal names.
constexpr double kLeastSupercriticalModeSlope = 0.02;

// Remedies one after another, the last after an "o".
std::string joinedRemedies(const std::vector<std::string>& remedies)
{
    std::string text;
    for (size_t i = 0; i < remedies.size(); ++i)
        text += (i == 0 ? "" : i + 1 == remedies.size() ? ", o " : ", ") + remedies[i];
    return text;
}

// The boxes the supercritical mode's refusals name.
const char* const kUpstreamSlope = "Pendiente(So) aguas arriba";
const char* const kUpstreamRoughness = "Rugosidad(n) aguas arriba";
const char* const kEntryRamp = "Talud de rampa de ingreso (Z1)";
const char* const kExitRamp = "Talud de rampa de salida (Z2)";
// The steepest entry ramp the box takes.
constexpr double kLeastRamp = 0.01;

// The submergence that puts the basin water level at the downstream one.
float levelMatchSubmergence(const DownstreamCanalState& downstream, const JumpState& jump)
{
    return single(levelMatchingSubmergence(downstream.Velocity, jump.Velocity2, jump.Depth2));
}

std::string submergenceText(float k)
{
    return "k=  " + numText(Round(100.0 * k, 2)) + "%  ;Y2=h+Yw";
}

// What a run out of sight starts from: it shows nothing and reads no grid, which is left
// empty rather than set up as a window's load sets it up.
InclinedDropDisplay unshownDisplay()
{
    return InclinedDropDisplay{ControlPreview{}, std::string{}, BasinGridContents{}};
}

// The boxes whose change may make a jump form: in the normal mode a lower outlet, a higher
// top of the drop or a higher submergence; in the supercritical mode, where the outlet and
// the submergence are the calculation's, a wider downstream canal.
std::vector<RemedyField<InclinedDropBoxes>> jumpRemedyFields(bool supercriticalMode)
{
    if (supercriticalMode)
        return {{&kWidenDownstreamCanal, &InclinedDropBoxes::downstreamBottomWidth}};
    return {{&kLowerOutlet, &InclinedDropBoxes::outletElevation},
            {&kRaiseDropStart, &InclinedDropBoxes::dropStartElevation},
            {&kRaiseSubmergence, &InclinedDropBoxes::submergencePercent}};
}

InclinedDropOutcome runCalculation(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                   bool supercriticalMode, DesignState& state, Messages& messages,
                                   InclinedDropDisplay shown, bool adviseRemedies);

// What a design run out of sight tells, kept to be said with the value that leads to it:
// its messages and its notices, each a paragraph; a question is answered No.
class HeardMessages : public Messages {
public:
    void inform(const std::string& text) override { said.push_back(text); }
    void warn(const std::string& text) override { said.push_back(text); }
    bool askYesNo(const std::string&) override { return false; }
    void notices(const std::vector<std::string>& paragraphs) override
    {
        said.insert(said.end(), paragraphs.begin(), paragraphs.end());
    }
    std::vector<std::string> said;
};

class Calculation {
public:
    Calculation(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters, DesignState& state,
                Messages& messages, InclinedDropOutcome& out, bool adviseRemedies)
        : b_(boxes), basinDesignParameters_(basinDesignParameters), s_(state), messages_(messages), out_(out), shownGrid_(out.display.grid),
          adviseRemedies_(adviseRemedies)
    {
    }

    void run(bool supercriticalMode)
    {
        supercriticalMode_ = supercriticalMode;
        head();
        if (supercriticalMode ? !supercriticalBranch() : !normalBranch())
            return;
        tail();
        out_.completed = true;
    }

private:
    void head()
    {
        s_.Discharge = boxValue(b_.discharge);
        s_.upstream.BottomWidth = boxValue(b_.upstreamBottomWidth);
        s_.upstream.SideSlope = boxValue(b_.upstreamSideSlope);
        s_.upstream.ManningN = boxValue(b_.upstreamRoughness);
        s_.upstream.BedSlope = boxValue(b_.upstreamBedSlope);
        s_.basin.Width = boxValue(b_.basinWidth);
        s_.basin.SideSlope = boxValue(b_.basinSideSlope);
        s_.downstream.BottomWidth = boxValue(b_.downstreamBottomWidth);
        s_.downstream.SideSlope = boxValue(b_.downstreamSideSlope);
        s_.downstream.ManningN = boxValue(b_.downstreamRoughness);
        s_.profile.DropStartElevation = boxValue(b_.dropStartElevation);
        s_.profile.EntryRampSlope = boxValue(b_.entryRampSlope);
        s_.profile.ExitRampSlope = boxValue(b_.exitRampSlope);
        s_.transitions.Angle = single(basinDesignParameters_.TransitionAngle());
        s_.profile.SillFaceSlope = 2;
        s_.upstream.BedAngle = std::atan(static_cast<double>(s_.upstream.BedSlope));
        s_.jump.SubmergenceFactor = single(Val(b_.submergencePercent) / 100);
        s_.profile.StartStation = boxValue(b_.startStation);

        const ApproachFlow flow = approachFlow(s_.Discharge, s_.upstream.BottomWidth, s_.upstream.SideSlope,
                                               s_.upstream.ManningN, s_.upstream.BedSlope);
        s_.upstream.NormalDepth = flow.depth;
        s_.upstream.WallHeight = upstreamWallHeight(flow.depth, basinDesignParameters_.FreeboardUpstream());
        s_.upstream.Velocity = flow.velocity;
        s_.upstream.Froude = flow.froude;
    }

    float upstreamNormalDepth() const
    {
        return SolveNormalDepth(s_.Discharge, s_.upstream.BottomWidth, s_.upstream.SideSlope, s_.upstream.ManningN,
                                s_.upstream.BedSlope);
    }

    // Steps N1 to N13; false when the calculation stops.
    bool normalBranch()
    {
        // The top of the drop over the outlet bed from the boxes in double precision: the
        // difference of two high elevations stored in single precision keeps few decimals.
        const double typedFall = Val(b_.dropStartElevation) - Val(b_.outletElevation);
        s_.downstream.BedSlope = boxValue(b_.downstreamBedSlope);
        s_.profile.OutletElevation = boxValue(b_.outletElevation);
        const double heldFall = static_cast<double>(s_.profile.DropStartElevation) - s_.profile.OutletElevation;
        if (heldFall > kMostFall && !messages_.askYesNo(typedFallQuestion(heldFall)))
            return false;

        if (s_.upstream.Froude > 1) {
            // Supercritical approach: no control section, the flow enters the crest at normal depth.
            enterAtNormalDepth();
            applySupercriticalApproach(out_.display.preview);
        } else {
            applySubcriticalApproach(out_.display.preview);
            s_.control.Width = s_.basin.Width;
            // The control section has the basin's width and side slope.
            const ControlSection control = controlSectionAt(s_.basin.Width, s_.basin.SideSlope);
            s_.control.Depth = control.depth;
            s_.control.DropStartDepth = s_.control.Depth;
            const double yc = s_.control.Depth;
            s_.control.DropStartVelocity = control.velocity;
            s_.control.Length = single(round05(3.5 * yc));
            s_.profile.CurveRadius = s_.control.Length;
            out_.display.preview.riseText = numText(control.rise);
            s_.control.Rise = single(control.rise);
            if (s_.control.Rise < 0) {
                messages_.inform(negativeRiseMessage());
                return false;
            }
            // From here on the top of the drop is the control floor.
            s_.profile.DropStartElevation = single(static_cast<double>(s_.profile.DropStartElevation) + s_.control.Rise);
        }
        // The top of the drop above the outlet bed, with the rise on its own: added to a
        // high elevation in single precision it would keep few of its digits.
        const double fall = typedFall + s_.control.Rise;
        fall_ = fall;

        startJumpDepths(s_.jump, s_.Discharge, s_.control, fall, s_.basin.Width);
        downstreamNormalFlow(s_.downstream, s_.Discharge);
        out_.EnergyDifference = jumpEnergyDifference(s_.control, s_.downstream, fall);
        // The jump may form up to the top of the drop, where the flow passes critical (the
        // control floor): only a tailwater deeper than the sequent depth all the way up
        // there drowns it.
        if (!solveJumpInBasin(s_, out_.EnergyDifference, Structure::InclinedDrop, fall))
            return noJump();
        out_.jumpFormed = true;
        judgeShownGrid();
        if (lengthOfChosenBasin(s_.basin, s_.jump, basinDesignParameters_, messages_) && !basinLongEnough())
            return false;
        s_.profile.CurveRadius = single(round05(s_.profile.CurveRadius));
        if (s_.profile.CurveRadius < 0.15f)
            s_.profile.CurveRadius = 0.15f;
        crestCurve();
        return true;
    }

    // The question of a drop deeper than 4.5 m between the typed elevations, with that fall
    // written with the digits that show it above 4.5 m.
    static std::string typedFallQuestion(double fall)
    {
        return std::string(kDropHeightQuestion) + "\n\nDesnivel calculado: " +
               numText(roundedApart(fall, kMostFall, 3).value) + " m.";
    }

    // The control section of a subcritical approach at a basin of width B and side slope
    // Zb: its critical depth, the velocity there and the rise of its floor, to the
    // millimetre, from the upstream canal's energy.
    struct ControlSection {
        float depth;
        float velocity;
        double rise;
    };

    ControlSection controlSectionAt(float B, float Zb) const
    {
        const double energyUp = velocityHead(s_.upstream.Velocity) + s_.upstream.NormalDepth;
        const float yc = SolveCriticalDepth(s_.Discharge, B, Zb);
        const float Vc = single(cdiv(s_.Discharge, sectionArea(B, Zb, yc)));
        const double energyControl = velocityHead(Vc) + static_cast<double>(yc);
        return {yc, Vc, Round(energyUp - energyControl, 3)};
    }

    // The stop of a control floor below the canal's bed, with the least basin width, in
    // centimetres, whose control section the canal feeds with its floor at the bed or
    // above, where that width, typed, completes the design; where it does not for want of
    // a jump, that width together with what then makes the jump form, as the no-jump stop
    // of the design with that width names it. Nothing is named where neither completes.
    std::string negativeRiseMessage() const
    {
        if (!adviseRemedies_)
            return kNegativeRiseMessage;
        const double typed = Val(b_.basinWidth);
        const std::optional<double> width = typedValueThatHolds(
            typed, +1, typed,
            [this](double B) {
                if (!(B <= kLargestTypedValue))
                    return ValueTest::HoldsNever;
                try {
                    return asValueTest(!(single(controlSectionAt(boxValue(typedText(B)), s_.basin.SideSlope).rise) < 0));
                } catch (const CalcError&) {
                    return ValueTest::Fails;
                }
            },
            2);
        if (!width)
            return kNegativeRiseMessage;
        const std::string widthText = std::string(kNegativeRiseMessage) + ": aumentar el " + kBasinWidthCaption +
                                      " a " + typedText(*width);
        InclinedDropBoxes widened = b_;
        widened.basinWidth = typedText(*width);
        const auto completes = [this](const InclinedDropBoxes& changed) {
            DesignState state = s_;
            SilentMessages unshown;
            return runCalculation(changed, basinDesignParameters_, false, state, unshown, unshownDisplay(), false);
        };
        const InclinedDropOutcome alone = completes(widened);
        if (alone.completed)
            return widthText + " o más";
        if (alone.jumpFormed)
            return kNegativeRiseMessage;
        const std::vector<JumpRemedy> remedies =
            jumpRemediesFor(widened, jumpRemedyFields(false),
                            [&](const InclinedDropBoxes& changed) { return completes(changed).completed; });
        if (remedies.empty())
            return kNegativeRiseMessage;
        return widthText + " y, con ese ancho, " + remedyList(remedies);
    }

    // No control section: the crest starts at the upstream normal depth.
    void enterAtNormalDepth()
    {
        s_.control.Width = s_.upstream.BottomWidth;
        s_.control.DropStartDepth = upstreamNormalDepth();
        s_.control.DropStartVelocity =
            single(cdiv(s_.Discharge, sectionArea(s_.upstream.BottomWidth, s_.upstream.SideSlope, s_.control.DropStartDepth)));
        s_.control.Rise = 0;
        s_.control.Length = 0.15f;
        const double F = s_.upstream.Froude;
        s_.profile.CurveRadius = single(cdiv(s_.control.DropStartDepth, cexp(cdiv(1.5, F * F)) - 1));
        s_.profile.SillFaceSlope = single(cdiv(1, s_.upstream.BedSlope));
    }

    // The basin grid's verdicts of the jump in the design state; a search's trial run shows
    // no grid.
    void judgeShownGrid()
    {
        if (adviseRemedies_)
            judgeBasinGrid(out_.display.grid, s_.Discharge, s_.jump, s_.basin, basinDesignParameters_, Structure::InclinedDrop);
    }

    // The design has no hydraulic jump the basin holds: it stops with what makes one form,
    // and its grid shows no verdict of an earlier pass.
    bool noJump()
    {
        messages_.inform(noJumpMessage());
        out_.display.grid = shownGrid_;
        return false;
    }

    // In the normal mode a lower outlet, a higher top of the drop or a higher submergence;
    // in the supercritical mode, where the outlet and the submergence are the
    // calculation's, a wider downstream canal, which carries the discharge with less
    // energy. Each with the value from which a jump forms, as the design's own
    // calculation finds it (what else the design lacks, it says then).
    std::string noJumpMessage() const
    {
        return noJumpMessageFor(b_, jumpRemedyFields(supercriticalMode_), adviseRemedies_, [this](const InclinedDropBoxes& changed) {
            DesignState state = s_;
            SilentMessages unshown;
            return runCalculation(changed, basinDesignParameters_, supercriticalMode_, state, unshown, unshownDisplay(), false)
                .jumpFormed;
        });
    }

    // The chosen type's basin, at least a centimetre long; otherwise the user is told and
    // the design stops with the grid's verdicts shown, to choose from.
    bool basinLongEnough()
    {
        if (!basinTooShort(s_.basin.Length, Structure::InclinedDrop))
            return true;
        messages_.inform(kShortBasinMessage);
        return false;
    }

    // A circular arc tangent to the upstream bed at the top of the drop and to the
    // entry ramp at its end, its centre below the bed. Returns how far the ramp's top
    // lies above the top of the drop (negative: below it).
    double crestCurve()
    {
        const double theta = s_.upstream.BedAngle;
        const double R = s_.profile.CurveRadius;
        const double Z1 = s_.profile.EntryRampSlope;
        const double root = csqrt(Z1 * Z1 + 1);
        s_.profile.CurveHorizontalLength = single(R / root - R * std::sin(theta));
        s_.profile.CurveInnerHorizontalLength = single((R - 0.15) / root - (R - 0.15) * std::sin(theta));
        const double rampTopAboveDrop = -R * std::cos(theta) + R * Z1 / root;
        s_.profile.RampTopElevation = single(s_.profile.DropStartElevation + rampTopAboveDrop);
        return rampTopAboveDrop;
    }

    // The supercritical mode; false when the calculation stops.
    bool supercriticalBranch()
    {
        if (!steepEnough(s_.upstream.BedSlope)) {
            messages_.inform(shallowCanalMessage());
            return false;
        }
        if (s_.upstream.Froude <= 1) {
            messages_.inform(slowApproachMessage());
            return false;
        }
        // The outlet lies on the upstream grade line, which a ramp no steeper than that
        // grade never meets below the top: the outlet would sink without end.
        if (!rampMeetsGrade(s_.profile.EntryRampSlope, s_.upstream.BedSlope)) {
            messages_.inform(rampAtTheGradeMessage());
            return false;
        }
        beforeTheCrest();
        if (adviseRemedies_)
            beforeCrest_ = s_;
        return fromTheCrest();
    }

    // What the supercritical mode works out before the entry ramp: the crest's entry at the
    // upstream normal depth and the downstream canal, which continues the upstream grade.
    // The ramps a message names are tried from here on.
    void beforeTheCrest()
    {
        enterAtNormalDepth();
        s_.profile.CurveRadius = single(round05(s_.profile.CurveRadius));
        if (s_.profile.CurveRadius < 0.15f)
            s_.profile.CurveRadius = 0.15f;
        s_.downstream.BedSlope = s_.upstream.BedSlope;
        out_.boxes.downstreamBedSlope = numText(s_.downstream.BedSlope);
        downstreamNormalFlow(s_.downstream, s_.Discharge);
    }

    // The supercritical mode from the crest on; false when the calculation stops.
    bool fromTheCrest()
    {
        // The outlet bed's fall below the top of the drop, first estimated at 0.5 m. The
        // iteration runs on this fall rather than on the outlet elevation: above 2048 m a
        // single-precision elevation cannot change by less than the tolerance.
        float fall = 0.5f;
        s_.profile.OutletElevation = single(static_cast<double>(s_.profile.DropStartElevation) - fall);
        const double rampTopAboveDrop = crestCurve();

        // The outlet bed lies on the upstream grade line, at the horizontal length of
        // curve, entry ramp, basin and exit ramp from the top of the drop; the basin
        // floor and length depend on it in turn. The submergence the design settles on
        // levels the basin water with the downstream canal's, so each pass places the
        // outlet with the jump that does so (whatever submergence was typed, and whether
        // or not a jump with it forms on the way); the design is then judged on the jump
        // the method has with the settled submergence.
        if (!settleOutlet(rampTopAboveDrop, fall))
            return false;
        // The outlet is written to its box: one it cannot hold is refused, as a typed one is.
        if (!(std::fabs(outletBelow(fall)) <= kLargestTypedValue)) {
            messages_.inform(outletOutOfRangeMessage(fall));
            return false;
        }
        out_.settledFall = fall;
        out_.fallWithinReach = !(fall > kMostFall);
        // Deeper than the method holds, no answer goes on; up to it, a drop deeper than
        // 4.5 m goes on only when the user says so, as in the normal mode.
        if (fall > kDeepestFall) {
            messages_.inform(tooDeepMessage(fall));
            return false;
        }
        if (!out_.fallWithinReach && !messages_.askYesNo(deepFallQuestion(fall)))
            return false;
        // The settled design's own jump, from the level jump's depths.
        out_.EnergyDifference = jumpEnergyDifference(s_.control, s_.downstream, fall);
        const std::optional<double> floorBelowOutlet =
            solveJumpInBasin(s_, out_.EnergyDifference, Structure::InclinedDrop, fall);
        if (!floorBelowOutlet)
            return noJump();
        out_.jumpFormed = true;
        judgeShownGrid();
        lengthOfChosenBasin(s_.basin, s_.jump, basinDesignParameters_, messages_);
        if (!basinLongEnough())
            return false;

        // The k settled on only levels energies, and is shown as it is, below 0 too; one
        // beyond the figures a box holds is refused by name.
        const double submergencePercent = Round(100.0 * s_.jump.SubmergenceFactor, 2);
        if (!(submergencePercent <= kLargestTypedValue)) {
            messages_.inform("El k (% de ahogamiento) calculado, " + numText(submergencePercent) +
                             ", queda fuera del rango de su casilla, hasta " + numText(kLargestTypedValue));
            return false;
        }
        out_.boxes.outletElevation = numText(outletBelow(fall));
        out_.boxes.submergencePercent = numText(submergencePercent);
        out_.display.levelMatchingSubmergence = submergenceText(s_.jump.SubmergenceFactor);
        return true;
    }

    // The refusal of a canal under 2 %, with its slope box: the least slope from 2 % up, in
    // millionths, with which the same reading of the canal runs supercritical too, so that
    // it gets past both refusals; or the normal mode.
    std::string shallowCanalMessage() const
    {
        std::vector<std::string> remedies;
        if (adviseRemedies_) {
            const double typedSlope = Val(b_.upstreamBedSlope);
            if (const std::optional<double> slope = typedValueThatHolds(
                    typedSlope, +1, std::max(typedSlope, kLeastSupercriticalModeSlope), [this](double S) {
                        if (!(S <= kLargestBedSlope))
                            return ValueTest::HoldsNever;
                        return asValueTest(S >= kLeastSupercriticalModeSlope &&
                                           runsSupercritical(b_.upstreamRoughness, typedText(S)));
                    },
                    6))
                remedies.push_back(std::string("subir la ") + kUpstreamSlope + " a " + typedText(*slope) + " o más");
        }
        remedies.push_back(kNormalModeRemedy);
        return std::string(kSlopeMessage) + ": " + joinedRemedies(remedies);
    }

    // Whether the upstream canal, its roughness and slope typed so, is steep enough for the
    // supercritical mode and runs supercritical; a reading the relations cannot take does not.
    bool runsSupercritical(const std::string& roughness, const std::string& slope) const
    {
        const float S = boxValue(slope);
        try {
            return steepEnough(S) && approachFlow(s_.Discharge, s_.upstream.BottomWidth, s_.upstream.SideSlope,
                                                  boxValue(roughness), S)
                                             .froude > 1;
        } catch (const CalcError&) {
            return false;
        }
    }

    // The refusal of a canal steep enough whose flow is not supercritical: what was
    // measured, and the least slope (in millionths, as a slope is typed) or the greatest
    // roughness (in thousandths) with which the same reading of the canal runs
    // supercritical, or the normal mode, which takes any approach.
    std::string slowApproachMessage() const
    {
        const double typedSlope = Val(b_.upstreamBedSlope);
        const double typedRoughness = Val(b_.upstreamRoughness);
        std::string text = kSlowApproachPrefix + numText(roundedApart(s_.upstream.Froude, 1, 2).value) + " con " +
                           kUpstreamSlope + " " + typedText(typedSlope) + " y " + kUpstreamRoughness + " " +
                           typedText(typedRoughness) + ": ";
        std::vector<std::string> remedies;
        if (adviseRemedies_) {
            // The canal with one box typed otherwise; beyond the box's range it never holds.
            if (const std::optional<double> slope = typedValueThatHolds(
                    typedSlope, +1, typedSlope,
                    [&](double S) {
                        if (!(S <= kLargestBedSlope))
                            return ValueTest::HoldsNever;
                        return asValueTest(runsSupercritical(b_.upstreamRoughness, typedText(S)));
                    },
                    6))
                remedies.push_back(std::string("subir la ") + kUpstreamSlope + " a " + typedText(*slope) + " o más");
            if (const std::optional<double> n = typedValueThatHolds(typedRoughness, -1, typedRoughness, [&](double v) {
                    if (!(v >= kLeastManningN))
                        return ValueTest::HoldsNever;
                    return asValueTest(runsSupercritical(typedText(v), b_.upstreamBedSlope));
                }))
                remedies.push_back(std::string("bajar la ") + kUpstreamRoughness + " a " + typedText(*n) + " o menos");
        }
        remedies.push_back(kNormalModeRemedy);
        return text + joinedRemedies(remedies);
    }

    // The outlet `fall` below the top, to the millimetre, as its box shows it. From the
    // fall: the single-precision elevation keeps too few decimals above 2048 m.
    double outletBelow(float fall) const
    {
        return Round(static_cast<double>(s_.profile.DropStartElevation) - fall, 3);
    }

    // What every ramp tried starts from: this design past its head and beforeTheCrest,
    // worked out on a copy where the design stopped before that (at a ramp that never meets
    // the grade); none where that fails.
    const DesignState* stateBeforeTheCrest()
    {
        if (!beforeCrest_) {
            DesignState state = s_;
            InclinedDropOutcome unused{unshownDisplay(), b_, false, false, 0, 0, 0, std::nullopt, false};
            SilentMessages unshown;
            try {
                Calculation(b_, basinDesignParameters_, state, unshown, unused, false).beforeTheCrest();
            } catch (const CalcError&) {
                return nullptr;
            }
            beforeCrest_ = std::move(state);
        }
        return &*beforeCrest_;
    }

    // The design with its ramps typed as in `changed`, out of sight, a deep fall's question
    // answered No: what a fresh run of it does, run on from `start` (stateBeforeTheCrest),
    // which the ramps do not change.
    InclinedDropOutcome withRampsTyped(const DesignState& start, const InclinedDropBoxes& changed) const
    {
        InclinedDropOutcome out{unshownDisplay(), changed, false, false, 0, 0, 0, std::nullopt, false};
        if (checkInclinedDropBoxes(changed, true))
            return out;
        DesignState state = start;
        state.profile.EntryRampSlope = boxValue(changed.entryRampSlope);
        state.profile.ExitRampSlope = boxValue(changed.exitRampSlope);
        if (!rampMeetsGrade(state.profile.EntryRampSlope, state.upstream.BedSlope))
            return out;
        SilentMessages declined(false);
        try {
            Calculation trial(changed, basinDesignParameters_, state, declined, out, false);
            trial.supercriticalMode_ = true;
            if (trial.fromTheCrest()) {
                trial.tail();
                out.completed = true;
            }
        } catch (const CalcError&) {
        }
        return out;
    }

    // What a design tried tells a band search: whether it completes within 4.5 m (a deep
    // fall's question answered No), and how far the fall it settles on lies below that.
    static BandTrial withinReachTrial(const InclinedDropOutcome& out)
    {
        if (!out.settledFall)
            return {out.completed, std::nullopt};
        return {out.completed, static_cast<double>(*out.settledFall) - kMostFall};
    }

    // What the designs with the values of one box a message writes tell besides their
    // results, the same for each of `values`.
    struct Said {
        std::string box; // "el Talud de rampa de ingreso (Z1)"
        std::vector<std::string> values;
        std::vector<std::string> paragraphs;
    };

    // What keeps the settled fall within 4.5 m: the entry ramps that do or, where none does,
    // the other boxes that do ("bajar la Pendiente(So) aguas arriba a …"), and what the
    // designs with the values written tell besides their results.
    struct WithinReachAdvice {
        std::optional<TypedBand> ramps;
        std::vector<std::string> others;
        std::vector<Said> said;
    };

    // Each value found by running the design with it typed: the entry ramps wherever they
    // lie (the fall has a low point among them: a steeper ramp shortens its own run but
    // lengthens the crest's); where none does, the other boxes with the ramp as typed: a
    // flatter canal, whose grade line the outlet lies on, and a steeper exit ramp, which
    // shortens the run to it. `fall` is the design's settled fall, where it settled.
    WithinReachAdvice withinReachAdvice(std::optional<float> fall)
    {
        WithinReachAdvice advice;
        const DesignState* start = stateBeforeTheCrest();
        if (!start)
            return advice;
        const float S = s_.upstream.BedSlope;
        const double typedRamp = Val(b_.entryRampSlope);
        const auto withRamp = [&](double Z1) {
            InclinedDropBoxes changed = b_;
            changed.entryRampSlope = numText(Z1);
            return changed;
        };
        // The flattest ramp in thousandths that meets the grade.
        long long flattest = std::llround(std::floor(1000.0 / S));
        for (int k = 0; k < 8 && flattest >= 10 && !rampMeetsGrade(boxValue(numText(typedDecimal(flattest, 3))), S); ++k)
            --flattest;
        if (flattest >= 10)
            advice.ramps = typedBandThatHolds(BoxRange{kLeastRamp, typedDecimal(flattest, 3)}, typedRamp,
                                              std::min(typedRamp, 0.5 / S), [&](double Z1) {
                                                  return withinReachTrial(withRampsTyped(*start, withRamp(Z1)));
                                              });
        if (advice.ramps) {
            for (const double Z1 : writtenValues(*advice.ramps, reachesSteepest(*advice.ramps)))
                sayWith(advice.said, withRamp(Z1), std::string("el ") + kEntryRamp, numText(Z1));
            return advice;
        }
        // The fall grows about as S/(1 − S·Z1) times the run to the outlet: the slope that
        // would bring it to 4 m so, or half the grade of the ramp where it never met it.
        const double typedSlope = Val(b_.upstreamBedSlope);
        const double Z1 = s_.profile.EntryRampSlope;
        const double run = fall ? *fall * (1 - S * Z1) / S : 0;
        const double slopeGuess = fall ? 4 / (run + 4 * Z1) : 0.5 / Z1;
        const auto withSlope = [&](double slope) {
            InclinedDropBoxes changed = b_;
            changed.upstreamBedSlope = typedText(slope);
            return changed;
        };
        if (const std::optional<TypedBand> slopes = typedBandThatHolds(
                BoxRange{kLeastSupercriticalModeSlope, typedDecimal(std::llround(typedSlope * 1e6) - 1, 6)}, typedSlope,
                slopeGuess,
                [&](double slope) {
                    DesignState state = s_;
                    SilentMessages declined(false);
                    return withinReachTrial(runCalculation(withSlope(slope), basinDesignParameters_, true, state,
                                                           declined, unshownDisplay(), false));
                },
                6)) {
            advice.others.push_back(std::string("bajar la ") + kUpstreamSlope + " a " +
                                    (slopes->least == slopes->most ? typedText(slopes->most)
                                                                   : "un valor entre " + typedText(slopes->least) +
                                                                         " y " + typedText(slopes->most)));
            for (const double slope : writtenValues(*slopes, false))
                sayWith(advice.said, withSlope(slope), std::string("la ") + kUpstreamSlope, typedText(slope));
        }
        // The exit ramp helps most at its steepest, 0: it lays the basin's depth below the
        // outlet along the grade no more.
        const double typedExit = Val(b_.exitRampSlope);
        const auto withExit = [&](double Z2) {
            InclinedDropBoxes changed = b_;
            changed.exitRampSlope = numText(Z2);
            return changed;
        };
        const auto exitTrial = [&](double Z2) { return withinReachTrial(withRampsTyped(*start, withExit(Z2))); };
        if (typedExit > 0 && exitTrial(0).holds)
            if (const std::optional<TypedBand> exits = typedBandThatHolds(
                    BoxRange{0, typedDecimal(std::llround(typedExit * 1000) - 1, 3)}, typedExit, 0, exitTrial)) {
                advice.others.push_back(std::string("bajar el ") + kExitRamp + " a " + numText(exits->most) +
                                        " o menos");
                sayWith(advice.said, withExit(exits->most), std::string("el ") + kExitRamp, numText(exits->most));
            }
        return advice;
    }

    // The values of a band a message writes: its flattest alone where the message says
    // "a lo más" (`onlyMost`) or the band holds one value, else its two ends.
    static std::vector<double> writtenValues(const TypedBand& band, bool onlyMost)
    {
        if (onlyMost || band.least == band.most)
            return {band.most};
        return {band.least, band.most};
    }

    // Where the design with `changed` typed, completed, tells something besides its results
    // (the basin-width check, its notices), what it tells, into `said` after the box `box`
    // and `value`, joined to the last value said of the same box where that told the same:
    // a value a message names brings nothing the message did not say.
    void sayWith(std::vector<Said>& said, const InclinedDropBoxes& changed, const std::string& box,
                 const std::string& value) const
    {
        DesignState state = s_;
        HeardMessages heard;
        runCalculation(changed, basinDesignParameters_, true, state, heard, InclinedDropDisplay{}, true);
        if (heard.said.empty())
            return;
        if (!said.empty() && said.back().box == box && said.back().paragraphs == heard.said)
            said.back().values.push_back(value);
        else
            said.push_back({box, {value}, heard.said});
    }

    // "Con el Talud de rampa de ingreso (Z1) en 0.074 y en 0.649 el diseño avisa:" and what
    // it tells, each its own paragraph.
    static std::vector<std::string> saidParagraphs(const std::vector<Said>& said)
    {
        std::vector<std::string> paragraphs;
        for (const Said& s : said) {
            std::string values;
            for (size_t i = 0; i < s.values.size(); ++i)
                values += (i == 0 ? " en " : " y en ") + s.values[i];
            paragraphs.push_back("Con " + s.box + values + " el diseño avisa:");
            paragraphs.insert(paragraphs.end(), s.paragraphs.begin(), s.paragraphs.end());
        }
        return paragraphs;
    }

    // Whether a band of entry ramps reaches the steepest the box takes: every ramp steeper
    // than its flattest keeps the fall within 4.5 m, and the messages say "a lo más".
    static bool reachesSteepest(const TypedBand& band)
    {
        return band.least <= kLeastRamp;
    }

    // The entry ramps of a band after the verb of a refusal: "debe ser a lo más: 2.616, con el
    // que" where the band reaches the steepest ramp (`atMost` the words before the ramp),
    // "debe estar entre 0.077 y 0.649, con los que", or "debe ser 0.5, con el que".
    static std::string rampsRequired(const TypedBand& band, const char* atMost)
    {
        if (reachesSteepest(band))
            return std::string("debe ser ") + atMost + numText(band.most) + ", con el que";
        if (band.least == band.most)
            return "debe ser " + numText(band.most) + ", con el que";
        return "debe estar entre " + numText(band.least) + " y " + numText(band.most) + ", con los que";
    }

    // "ningún Talud de rampa de ingreso (Z1) deja el desnivel dentro de 4.50 m", followed by
    // the other boxes that do (": bajar la Pendiente(So) aguas arriba a un valor entre …").
    static std::string noRampKeepsText(const std::vector<std::string>& others, const char* none)
    {
        const std::string text = none + std::string(kEntryRamp) + " deja el desnivel dentro de 4.50 m";
        return others.empty() ? text : text + ": " + joinedRemedies(others);
    }

    // The sentence that says what keeps the fall within 4.5 m: "Con el Talud de rampa de
    // ingreso (Z1) a lo más 0.649 el desnivel queda dentro de 4.50 m." (or "entre 0.077 y
    // 0.649", "de 0.5"); where no ramp does, "Ningún … deja el desnivel dentro de 4.50 m",
    // with the other boxes that do.
    static std::string withinReachSentence(const WithinReachAdvice& advice)
    {
        if (!advice.ramps)
            return noRampKeepsText(advice.others, "Ningún ") + ".";
        const TypedBand& band = *advice.ramps;
        const std::string ramps = reachesSteepest(band)       ? "a lo más " + numText(band.most)
                                  : band.least == band.most ? "de " + numText(band.most)
                                                            : "entre " + numText(band.least) + " y " +
                                                                  numText(band.most);
        return std::string("Con el ") + kEntryRamp + " " + ramps + " el desnivel queda dentro de 4.50 m.";
    }

    // `text` followed by what the values it names bring besides their results, each its own
    // paragraph.
    static std::string withSaid(std::string text, const WithinReachAdvice& advice)
    {
        return advice.said.empty() ? text : text + "\n\n" + Messages::paragraphText(saidParagraphs(advice.said));
    }

    // The stop of an outlet settled beyond the elevations a box holds, with the fall and
    // what brings it within 4.5 m.
    std::string outletOutOfRangeMessage(float fall)
    {
        std::string text = std::string(kOutletOutOfRangePrefix) + " (de -" + numText(kLargestTypedValue) + " a " +
                           numText(kLargestTypedValue) + "): " + numText(outletBelow(fall)) +
                           ", con un desnivel calculado de " + numText(Round(static_cast<double>(fall), 3)) + " m.";
        if (!adviseRemedies_)
            return text;
        const WithinReachAdvice advice = withinReachAdvice(std::nullopt);
        if (advice.ramps)
            return withSaid(text + " El " + kEntryRamp + " " + rampsRequired(*advice.ramps, "a lo más ") +
                                " el desnivel queda dentro de 4.50 m.",
                            advice);
        return withSaid(text + " " + noRampKeepsText(advice.others, "Ningún ") + ".", advice);
    }

    // The stop of a fall deeper than the method holds, whatever the answer to the question
    // would be, with what brings it within 4.5 m.
    std::string tooDeepMessage(float fall)
    {
        std::string text = "El desnivel calculado, " + numText(roundedApart(fall, kDeepestFall, 3).value) +
                           " m, supera los " + numText(kDeepestFall) + " m que admite el cálculo de la caída inclinada.";
        if (!adviseRemedies_)
            return text;
        const WithinReachAdvice advice = withinReachAdvice(fall);
        return withSaid(text + " " + withinReachSentence(advice), advice);
    }

    // The question of a drop deeper than 4.5 m, with the fall the outlet settled on and
    // what keeps the outlet within 4.5 m of the top.
    std::string deepFallQuestion(float fall)
    {
        std::string text = std::string(kDropHeightQuestion) + "\n\nDesnivel calculado: " +
                           numText(Round(static_cast<double>(fall), 3)) + " m.";
        if (!adviseRemedies_)
            return text;
        const WithinReachAdvice advice = withinReachAdvice(fall);
        return withSaid(text + " " + withinReachSentence(advice), advice);
    }

    // The stop of an entry ramp no steeper than the grade, with what keeps the fall within
    // 4.5 m: the ramps that do or, where none does, the other boxes that do.
    std::string rampAtTheGradeMessage()
    {
        if (!adviseRemedies_)
            return kRampNotSteeperThanCanalMessage;
        const WithinReachAdvice advice = withinReachAdvice(std::nullopt);
        if (advice.ramps)
            return withSaid(std::string(kRampNotSteeperThanCanalMessage) + "; el " + kEntryRamp + " " +
                                rampsRequired(*advice.ramps, "a lo más: ") + " el desnivel queda dentro de 4.50 m",
                            advice);
        return withSaid(std::string(kRampNotSteeperThanCanalMessage) + "; " + noRampKeepsText(advice.others, "ningún "),
                        advice);
    }

    // Passes of the outlet iteration from `fall` until the outlet settles, each placing it
    // with levelJump; false when the calculation stops. Where the passes swing about the
    // outlet instead of settling on it (a basin length that moves with the jump faster
    // than the grade lets the outlet follow), the outlet is bracketed and halved out.
    bool settleOutlet(double rampTopAboveDrop, float& fall)
    {
        constexpr int kFreePasses = 60;
        for (int pass = 0; pass < kFreePasses; ++pass) {
            const float previous = fall;
            if (!outletPass(rampTopAboveDrop, fall))
                return false;
            if (std::fabs(static_cast<double>(previous) - fall) < kOutletTolerance)
                return true;
        }
        return bracketOutlet(rampTopAboveDrop, fall);
    }

    // One pass from the outlet `fall` below the top: the level jump there and the outlet it
    // places, into `fall`; false when the calculation stops.
    bool outletPass(double rampTopAboveDrop, float& fall)
    {
        if (++out_.outletPasses > kMaxIterations)
            failNoConvergence();
        const double topHead = fall + s_.control.DropStartDepth + velocityHead(s_.control.DropStartVelocity);
        const BasinJump level =
            levelJump(s_.Discharge, s_.basin.Width, s_.basin.SideSlope, topHead, s_.downstream.NormalDepth);
        takeInclinedDropJump(s_.Discharge, s_.downstream, s_.profile, s_.jump, s_.basin, level);
        s_.jump.SubmergenceFactor = levelMatchSubmergence(s_.downstream, s_.jump);
        return placeOutlet(level.floorBelowOutlet, rampTopAboveDrop, fall);
    }

    // The outlet the passes swing about: where the outlet a pass places from a fall equals
    // that fall, bracketed between the top and a fall below it (doubled until the pass
    // from it places the outlet above it) and halved to the tolerance; the last pass is
    // taken from the settled fall, so its jump and submergence are those of the design.
    bool bracketOutlet(double rampTopAboveDrop, float& fall)
    {
        // How far below the fall `f` the pass from it places the outlet (negative: above).
        bool stopped = false;
        const auto shortfall = [&](double f) {
            float placed = single(f);
            if (!stopped && !outletPass(rampTopAboveDrop, placed))
                stopped = true;
            return static_cast<double>(placed) - f;
        };
        // Once a pass stops the calculation, no fall is below the outlet: the bracket
        // closes without another pass, and its ends are of no account.
        const auto below = [&](double f) { return !stopped && shortfall(f) > 0; };
        // A pass from the top places the outlet below it; far enough down, above.
        const Bracket halved =
            halveToWidth(below, widenUpward(below, 0, std::max(1.0, 2.0 * fall)), kOutletTolerance / 2);
        if (stopped)
            return false;
        const float settled = single(halved.middle());
        fall = settled;
        if (!outletPass(rampTopAboveDrop, fall))
            return false;
        // Where the outlet a pass places leaps across the fall it starts from, no outlet
        // settles: the design has no jump that holds its own outlet.
        if (!(std::fabs(static_cast<double>(fall) - settled) < 10 * kOutletTolerance))
            return noJump();
        return true;
    }

    // One pass's outlet: the basin verdicts and length of the jump in the design state
    // (its floor `floorBelowOutlet` below the outlet bed), and the outlet on the upstream
    // grade line at the run of curve, entry ramp, basin and exit ramp from the top, as
    // `fall` below the top. The run holds the fall itself, through the entry ramp's height:
    // solved for it, the outlet lands where the grade line meets the ramp in one step
    // however close the ramp's slope lies to the grade's. False, with the user asked to
    // choose one, when no basin type is chosen.
    bool placeOutlet(double floorBelowOutlet, double rampTopAboveDrop, float& fall)
    {
        judgeShownGrid();
        if (!lengthOfChosenBasin(s_.basin, s_.jump, basinDesignParameters_, messages_))
            return false;
        const double S = s_.upstream.BedSlope;
        const double Z1 = s_.profile.EntryRampSlope;
        const double otherRun = (rampTopAboveDrop + floorBelowOutlet) * Z1 + s_.profile.CurveHorizontalLength +
                                s_.basin.Length + floorBelowOutlet * s_.profile.ExitRampSlope;
        fall = single(cdiv(S * otherRun, 1 - S * Z1));
        s_.profile.OutletElevation = single(static_cast<double>(s_.profile.DropStartElevation) - fall);
        return true;
    }

    void tail()
    {
        // The top widths at wall height, which the transitions join: the canals, the
        // control section (its width with the basin's side slope at the upstream wall
        // height) and the basin.
        s_.upstream.TopWidth = storedTopWidth(s_.upstream.BottomWidth, s_.upstream.SideSlope, s_.upstream.WallHeight);
        s_.control.TopWidth = storedTopWidth(s_.control.Width, s_.basin.SideSlope, s_.upstream.WallHeight);
        s_.transitions.InletLength =
            inletTransitionLength(Structure::InclinedDrop, s_.upstream, s_.control.TopWidth, s_.transitions.Angle);
        s_.downstream.WallHeight = single(round05(s_.downstream.NormalDepth + basinDesignParameters_.FreeboardDownstream()));
        // The ramp wall from the mean of the depths at the top of the drop and at the toe.
        s_.chute.WallHeight = rampWallHeight(s_.control, s_.jump, basinDesignParameters_.FreeboardChute());
        // The basin wall reaches at least the top of the downstream wall (not rounded again).
        s_.basin.WallHeight = basinWallHeight(s_.jump, s_.basin, s_.downstream, s_.profile,
                                              basinDesignParameters_.FreeboardBasin(), Structure::InclinedDrop);
        s_.basin.TopWidth = storedTopWidth(s_.basin.Width, s_.basin.SideSlope, s_.basin.WallHeight);
        s_.downstream.TopWidth =
            storedTopWidth(s_.downstream.BottomWidth, s_.downstream.SideSlope, s_.downstream.WallHeight);
        s_.transitions.OutletLength =
            outletTransitionLength(Structure::InclinedDrop, s_.basin.TopWidth, s_.downstream, s_.transitions.Angle);

        // One rule on every floor: a floor held under deeper water has its own notice.
        out_.LevelMatchSubmergence = levelMatchSubmergence(s_.downstream, s_.jump);
        // A negative value has no meaning here: no text rather than an earlier design's.
        out_.display.levelMatchingSubmergence =
            out_.LevelMatchSubmergence >= 0 ? submergenceText(out_.LevelMatchSubmergence) : "";

        if (const std::optional<float> Bmax = basinWidthLimit(s_.upstream, s_.control, s_.profile, s_.basin))
            messages_.inform(kBasinWidthMessage + numText(Round(*Bmax, 3)));
        // A search's trial run is never shown: its walls are judged only in the design that
        // is (the water over the crest and ramp costs more than the rest of a run).
        if (!adviseRemedies_)
            return;
        // What the completed design tells about itself, in one box after every other
        // message: water above a wall it sized, one notice per wall.
        std::vector<std::string> notices = rampWallMessages(s_, basinDesignParameters_, withFreeboard());
        // The supercritical mode's k only levels energies: its basin holds the water its
        // exit sets.
        if (const std::optional<std::string> basin =
                basinWallMessage(s_.Discharge, s_.jump, s_.basin, s_.downstream, s_.profile, Structure::InclinedDrop,
                                 supercriticalMode_, basinDesignParameters_.FreeboardBasin(), withFreeboard()))
            notices.push_back(*basin);
        if (!supercriticalMode_)
            if (const std::optional<std::string> drowned = drownedJumpMessage(s_, Structure::InclinedDrop, fall_))
                notices.push_back(*drowned);
        if (std::optional<std::string> type = chosenTypeNotFeasibleNotice(out_.display.grid, s_.basin.Type.grid))
            notices.push_back(*type);
        messages_.notices(notices);
    }

    // The design run again, out of sight, with a freeboard typed otherwise: what a wall
    // notice names a freeboard after.
    TypedFreeboardRun withFreeboard() const
    {
        return [this](std::string BasinDesignParameters::*box, double freeboard) -> std::optional<DesignState> {
            BasinDesignParameters typed = basinDesignParameters_;
            typed.*box = numText(freeboard);
            DesignState state = s_;
            SilentMessages unshown;
            if (!runCalculation(b_, typed, supercriticalMode_, state, unshown, unshownDisplay(), false).completed)
                return std::nullopt;
            return state;
        };
    }

    const InclinedDropBoxes& b_;
    const BasinDesignParameters& basinDesignParameters_;
    DesignState& s_;
    Messages& messages_;
    InclinedDropOutcome& out_;
    const BasinGridContents shownGrid_;
    const bool adviseRemedies_;
    bool supercriticalMode_ = false;
    double fall_ = 0; // the normal mode's top of the drop (the control floor) over the outlet bed
    // The supercritical mode's state before the crest, from which the ramps a message names
    // are tried (stateBeforeTheCrest).
    std::optional<DesignState> beforeCrest_;
};

} // namespace

std::optional<float> basinWidthLimit(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                     const ProfileState& profile, const BasinState& basin)
{
    // The basin should be narrower than the spread of the jet down the ramp.
    const double Z1 = profile.EntryRampSlope;
    const float Bmax = single(
        control.Width + cdiv(2 * Z1 * (static_cast<double>(profile.DropStartElevation) - basin.FloorElevation) *
                                csqrt(cdiv(1, Z1 * Z1) + 1),
                            3.0 * upstream.Froude));
    if (Bmax <= basin.Width)
        return Bmax;
    return std::nullopt;
}

namespace {

InclinedDropOutcome runCalculation(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                   bool supercriticalMode, DesignState& state, Messages& messages,
                                   InclinedDropDisplay shown, bool adviseRemedies)
{
    // What is shown moves in whole: a default outcome would set up a grid only to drop it.
    InclinedDropOutcome out{std::move(shown), boxes, false, false, 0, 0, 0, std::nullopt, false};
    // The parameter window checks its boxes when it closes; a design file fills them too.
    std::optional<std::string> wrong = checkInclinedDropBoxes(boxes, supercriticalMode);
    if (!wrong)
        wrong = checkBasinDesignParameters(basinDesignParameters);
    if (wrong) {
        messages.inform(*wrong);
        return out;
    }
    // Worked out on a copy that the readers get only when the calculation completes.
    DesignState working = state;
    try {
        Calculation(boxes, basinDesignParameters, working, messages, out, adviseRemedies).run(supercriticalMode);
    } catch (const CalcError& e) {
        messages.inform(e.what() + std::string(kInputErrorSuffix));
    }
    if (out.completed)
        state = std::move(working);
    return out;
}

} // namespace

InclinedDropOutcome calculateInclinedDrop(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                          bool supercriticalMode, DesignState& state, Messages& messages,
                                          InclinedDropDisplay shown)
{
    return runCalculation(boxes, basinDesignParameters, supercriticalMode, state, messages, std::move(shown), true);
}

DesignAtBasinWidth inclinedDropAtBasinWidth(const InclinedDropBoxes& boxes,
                                            const BasinDesignParameters& basinDesignParameters, bool supercriticalMode)
{
    return [boxes, basinDesignParameters, supercriticalMode](const DesignState& current,
                                                             double basinWidth) -> std::optional<DesignState> {
        InclinedDropBoxes typed = boxes;
        typed.basinWidth = numText(Round(basinWidth, 3));
        DesignState design = current;
        SilentMessages unshown;
        try {
            if (runCalculation(typed, basinDesignParameters, supercriticalMode, design, unshown, unshownDisplay(), false)
                    .completed)
                return design;
        } catch (const CalcError&) {
        }
        return std::nullopt;
    };
}

std::optional<std::string> suggestedBasinWidthNote(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                                   bool supercriticalMode, const DesignState& state)
{
    DesignState design = state;
    SilentMessages unshown;
    if (!runCalculation(boxes, basinDesignParameters, supercriticalMode, design, unshown, unshownDisplay(), false).completed)
        return std::nullopt;
    const std::optional<float> Bmax = basinWidthLimit(design.upstream, design.control, design.profile, design.basin);
    if (!Bmax)
        return std::nullopt;
    return basinWidthBeyondLimitNote(boxes.basinWidth, *Bmax);
}

} // namespace torlena::inclined
