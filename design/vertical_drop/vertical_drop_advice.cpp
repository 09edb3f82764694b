#include "design/vertical_drop/vertical_drop_advice.h"

#include "app/checked.h"
#include "app/input_check.h"
#include "app/numtext.h"
#include "basins/appurtenances.h"
#include "basins/floor_blocks.h"
#include "design/frame/transitions.h"
#include "design/frame/typed_value_search.h"
#include "design/vertical_drop/trial_listener.h"
#include "app/masks.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torlena::vertical {

const char* const kNoJumpAtDropPrefix = "No se forma el resalto hidráulico al pie de la caída con estos datos: ";
const char* const kApproachThroughCriticalMessage =
    "El perfil de aproximación pasa por el tirante crítico antes de la caída: la poza es más ancha que la "
    "sección que controla el flujo";

namespace {

// How the notices of the nappe and of the approach water start.
const char* const kDrownedNappeHead = "La lámina vertiente queda ahogada";
const char* const kApproachOverWallsHead = "El agua de aproximación sobrepasa los muros del canal aguas arriba";

// Where no value of a box helps, what a message says instead.
const char* const kNoWidthHelps =
    "Con estos datos ningún Ancho poza(B) lo evita sin otro aviso o una poza que no contiene el resalto.";
const char* const kChooseWithoutObstacles =
    "Con ningún Ancho poza(B) ni desnivel es posible la caída con obstáculos: elija Caída Vertical Sin "
    "Obstáculos.";

// A depth, a length or a value to type, as the messages write it.
std::string threeDecimals(double value)
{
    return maskText(Round(value, 3), "0.000");
}

// A figure rounded to `decimals`: as the messages write it with three, in its shortest
// form with more.
std::string decimalsText(double value, int decimals)
{
    const double rounded = Round(value, decimals);
    return decimals == 3 ? maskText(rounded, "0.000") : numText(rounded);
}

// A figure beside the limit it is compared with: three decimals, or more where those
// would round it onto the limit or past it.
std::string figureApart(double value, double limit)
{
    const FigureApart figure = roundedApart(value, limit, 3);
    return decimalsText(figure.value, figure.decimals);
}

// Two figures the message compares, each with the decimals (three or more) at which they
// stand in their order.
std::pair<std::string, std::string> figuresApart(double a, double b)
{
    const int n = decimalsApart(a, b, 3);
    return {decimalsText(a, n), decimalsText(b, n)};
}

// Two depths whose difference is compared with `limit`, written with the decimals (three
// or more) at which their written difference stands on the same side of the limit.
std::pair<std::string, std::string> depthsApart(double low, double high, double limit)
{
    int n = 3;
    while (n < 6 && (Round(Round(high, n) - Round(low, n), n) < limit) != (high - low < limit))
        ++n;
    return {decimalsText(low, n), decimalsText(high, n)};
}

// The boxes of the parameter window a message names.
const char* const kLengthFactor =
    "K de \"LB= K (Y2 - Y1)\" de la ventana \"Bordo Libre - Transición - Poza - Ventilación\"";
const char* const kUpstreamFreeboard =
    "el Bordo libre \"En canal aguas arriba:\" de la ventana \"Bordo Libre - Transición - Poza - Ventilación\"";

// A box of the window a message can ask to change, the design value it sets, which way
// the change goes and the values the box takes.
struct BoxAdvice {
    const char* box;
    AdvisedBox which;
    // The fields lie in different parts of the state, so each selector takes the whole.
    float& (*field)(DesignState&);
    int direction;
    BoxRange range;
};

const BoxRange kPoolWidths{kLeastRectangleWidth, kLargestTypedValue};
const BoxAdvice kLowerOutlet{"la Elev. Salida(m)", AdvisedBox::OutletElevation, [](DesignState& d) -> float& { return d.profile.OutletElevation; }, -1, {}};
const BoxAdvice kRaiseDropStart{"la Elev. Inicio de Caída(m)", AdvisedBox::DropStartElevation, [](DesignState& d) -> float& { return d.profile.DropStartElevation; }, +1, {}};
const BoxAdvice kWiderPool{"el Ancho poza(B)", AdvisedBox::PoolWidth, [](DesignState& d) -> float& { return d.basin.Width; }, +1, kPoolWidths};
const BoxAdvice kNarrowerPool{"el Ancho poza(B)", AdvisedBox::PoolWidth, [](DesignState& d) -> float& { return d.basin.Width; }, -1, kPoolWidths};
// The factor's least typed value above 0, in thousandths.
const BoxAdvice kLongerBasin{"el factor K", AdvisedBox::LengthFactor, [](DesignState& d) -> float& { return d.basin.LengthFactor; }, +1, {0.001, kLargestLengthFactor}};

// The value of the advice's field in `s`.
float fieldValue(const BoxAdvice& advice, const DesignState& s)
{
    DesignState copy = s;
    return advice.field(copy);
}

DesignState withValue(const BoxAdvice& advice, DesignState s, double v)
{
    advice.field(s) = single(v);
    return s;
}

// The first typed value of a box, from its value in `s` (a design as the upstream canal
// leaves it), at which `test` holds; `guess` is a value expected to hold near it. None when
// no value within the box's range does.
template <class Test>
std::optional<double> boxValue(const BoxAdvice& advice, const DesignState& s, double guess, const Test& test)
{
    using Result = decltype(test(s));
    return typedValueThatHolds(fieldValue(advice, s), advice.direction, guess, advice.range,
                               std::function<Result(double)>(
                                   [&](double v) { return test(withValue(advice, s, v)); }));
}

// "<box> a <value> o más" (or "o menos").
std::string boxText(const BoxAdvice& advice, double value, const char* unit = "")
{
    return std::string(advice.box) + " a " + threeDecimals(value) + unit +
           (advice.direction > 0 ? " o más" : " o menos");
}

template <class Test>
std::optional<std::string> boxTo(const BoxAdvice& advice, const DesignState& s, double guess, const Test& test,
                                 const char* unit = "")
{
    const std::optional<double> value = boxValue(advice, s, guess, test);
    if (!value)
        return std::nullopt;
    return boxText(advice, *value, unit);
}

// The design the trials of a search type their values into, and the state each of them in
// turn works out its control section, inlet and approach on, whose memory (the profile's
// rows) every run reuses.
struct TrialStates {
    explicit TrialStates(const DesignState& design) : before(design), work(design) {}
    const DesignState before;
    DesignState work;
};

// A design as the upstream canal left it, with other values typed, worked out as far as a
// question about it needs: its approach profile, its basin, each once.
//
// A trial keeps no copy of the design. Its control section, inlet and approach are worked
// out on a state it may share with other trials (see TrialStates), which differs from the
// design only where they write it: the control section, the inlet's length, the profile's
// rows, and the value typed, which the trial types before each use. What the trial keeps
// of them is the control section and the inlet's length, and of the profile its run and
// deepest row; its design past the inlet is the design with those, built where a basin or
// a fall needs one.
class Trial {
public:
    // The design `s` as it is, or with `value` typed in the box of `advice`, in the
    // trial's own states.
    Trial(const DesignState& s, const BasinChoice& basin, const BoxAdvice* advice = nullptr, double value = 0)
        : own_(std::make_unique<TrialStates>(s)), states_(own_.get()), advice_(advice), value_(value), basin_(basin)
    {
    }
    // The design of `states` with `value` typed in the box of `advice` (as withValue types
    // it), the floor search starting near `floorSteps`: that of a value tried before, whose
    // floor lies closer than the design's; and the approach taking the steps of the
    // upstream canal's reach that `known` keeps from the values tried before.
    Trial(TrialStates& states, const BoxAdvice& advice, double value, const BasinChoice& basin, int floorSteps,
          KnownReaches& known)
        : states_(&states), advice_(&advice), value_(value), basin_(basin), known_(&known)
    {
        basin_.floorSteps = floorSteps;
    }
    ~Trial()
    {
        if (TrialListener* listener = trialListener())
            listener->tried(record());
    }
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

    // What the trial found, for a listener.
    TrialRecord record() const
    {
        TrialRecord r;
        if (advice_)
            r.typed.push_back({advice_->which, static_cast<double>(single(value_))});
        if (pastInletDone_)
            r.pastInlet = pastInletHolds_;
        r.control = control_;
        r.inletLength = inletLength_;
        r.approach = approach_;
        r.endedAtCritical = endedAtCritical_;
        r.endedAboveWalls = endedAboveWalls_;
        if (approach_.value_or(false)) {
            r.throughCritical = approachThroughCritical(run_);
            r.overWalls = overWalls_;
            r.deepest = deepest_;
        }
        r.basin = basin_done_;
        if (basin_done_.value_or(false)) {
            r.floorSteps = floorSteps_;
            r.drowned = nappeDrowned(nappe_);
        }
        return r;
    }

    // The inputs: the design with the value typed.
    DesignState inputs() const
    {
        DesignState s = states_->before;
        typeValue(s);
        return s;
    }
    // The design past its control section and inlet transition, of a trial whose approach
    // runs (they hold then).
    DesignState pastInletState() const
    {
        DesignState s = inputs();
        s.control = control_;
        s.transitions.InletLength = inletLength_;
        return s;
    }

    // The control section, the inlet transition and the approach profile complete.
    bool approachRuns()
    {
        if (!approach_)
            runApproach(Until::End);
        return *approach_;
    }
    // The approach completes without taking its critical depth anywhere. A run that ends at
    // its first critical step answers it: the steps before are those of the whole run, and
    // only where none takes it is the run the whole one.
    bool approachSubcritical()
    {
        return getsPast(Until::CriticalDepth) && approach_.value_or(false) && !approachThroughCritical(run_);
    }
    // The approach completes with its water below the upstream canal's walls. A run that
    // ends at its first row above them answers it, whether the whole one completes or not.
    bool approachBelowWalls()
    {
        return getsPast(Until::AboveWalls) && approach_.value_or(false) && !overWalls_;
    }
    bool basinCompletes()
    {
        if (!basin_done_)
            basin_done_ = pastInlet() && basinCompletesPastInlet(pastInletState(), basin_, &nappe_, &floorSteps_);
        return *basin_done_;
    }
    bool completes() { return approachRuns() && basinCompletes(); }
    // Whether the basin was worked out and completed, and its floor in steps then.
    bool basinCompleted() const { return basin_done_.value_or(false); }
    int floorSteps() const { return floorSteps_; }

    bool throughCritical() { return approachRuns() && approachThroughCritical(run_); }
    bool overWalls() { return approachRuns() && overWalls_; }
    bool drowned() { return basinCompletes() && nappeDrowned(nappe_); }
    double deepest() { return approachRuns() ? deepest_ : 0; }

    // The notices the design shows where it completes.
    ShownNotices notices()
    {
        if (!completes())
            return {};
        return {throughCritical(), drowned(), overWalls()};
    }

    // A notice the design shows that `shown` lacks.
    bool brings(const ShownNotices& shown)
    {
        return (!shown.throughCritical && throughCritical()) || (!shown.overWalls && overWalls()) ||
               (!shown.drowned && drowned());
    }
    // The same for a pool width tried going `direction`: a narrower pool raises the
    // approach and the nappe's unit discharge, a wider one brings the approach through its
    // critical depth; a notice that grows that way is never left behind further on.
    ValueTest bringsGoing(int direction, const ShownNotices& shown)
    {
        const bool grows = direction > 0 ? !shown.throughCritical && throughCritical()
                                         : (!shown.overWalls && overWalls()) || (!shown.drowned && drowned());
        if (grows)
            return ValueTest::HoldsNever;
        return brings(shown) ? ValueTest::Fails : ValueTest::Holds;
    }

    // Whether the design completes bringing no notice `shown` lacks, for a pool width
    // tried going `direction` (see bringsGoing); HoldsNever where it does not complete.
    // Going wider, an approach through its critical depth ends the question either way,
    // so a run that ends at its first critical step decides it; going narrower, likewise
    // one that ends at its first row above the walls.
    ValueTest completesGoing(int direction, const ShownNotices& shown)
    {
        if (direction > 0 && !shown.throughCritical && !getsPast(Until::CriticalDepth))
            return ValueTest::HoldsNever;
        if (direction < 0 && !shown.overWalls && !getsPast(Until::AboveWalls))
            return ValueTest::HoldsNever;
        if (!completes())
            return ValueTest::HoldsNever;
        return bringsGoing(direction, shown);
    }
    // False where the approach alone tells that completesGoing does not hold: a run that
    // ends at its first step bringing a notice `shown` lacks (one that takes its critical
    // depth, a row above the walls) answers no, the rest of it unneeded. True leaves the
    // question open.
    bool approachMayCompleteClean(const ShownNotices& shown)
    {
        const bool untilCritical = !shown.throughCritical;
        const bool untilAboveWalls = !shown.overWalls;
        if (!approach_ && (untilCritical || untilAboveWalls)) {
            if ((untilCritical && endedAtCritical_) || (untilAboveWalls && endedAboveWalls_))
                return false;
            runApproach(untilCritical, untilAboveWalls);
            if (!approach_.value_or(false))
                return false;
        }
        return true;
    }

private:
    void typeValue(DesignState& s) const
    {
        if (advice_)
            advice_->field(s) = single(value_);
    }

    // The control section and the inlet transition, which the approach and the basin both
    // start from, worked out once; false where they fail. They write the control section
    // and the inlet's length alone, and read neither before they write them; the control
    // section starts as the design's, as in a copy of it.
    bool pastInlet()
    {
        if (!pastInletDone_) {
            pastInletDone_ = true;
            DesignState& s = states_->work;
            typeValue(s);
            s.control = states_->before.control;
            try {
                controlAndInlet(s);
                pastInletHolds_ = true;
                control_ = s.control;
                inletLength_ = s.transitions.InletLength;
            } catch (const CalcError&) {
                pastInletHolds_ = false;
            }
        }
        return pastInletHolds_;
    }

    // How far a run of the approach goes: to its end, or to its first step that takes its
    // critical depth or rises above the upstream canal's walls.
    enum class Until { End, CriticalDepth, AboveWalls };

    // Whether a run of the approach ended early where `until` stops it.
    bool& endedAt(Until until) { return until == Until::CriticalDepth ? endedAtCritical_ : endedAboveWalls_; }

    // Whether the approach gets past where `until` stops a run: the run is made unless the
    // whole approach, or a run that ended there, already answers it.
    bool getsPast(Until until)
    {
        if (!approach_ && !endedAt(until))
            runApproach(until);
        return !endedAt(until);
    }

    void runApproach(Until until)
    {
        runApproach(until == Until::CriticalDepth, until == Until::AboveWalls);
    }
    // A run that ends early, at its first critical step or its first row above the walls
    // (where asked), leaves open whether the whole one completes.
    // The run writes the control section's length and the profile's rows alone, and reads
    // neither before it writes them; of the rows, only the deepest of the whole run is asked
    // for later.
    void runApproach(bool untilCritical, bool untilAboveWalls)
    {
        if (!pastInlet()) {
            approach_ = false;
            return;
        }
        DesignState& s = states_->work;
        typeValue(s);
        s.control = control_;
        s.transitions.InletLength = inletLength_;
        ProfileStop stop;
        stop.atCriticalDepth = untilCritical;
        if (untilAboveWalls)
            stop.deeperThan = s.upstream.WallHeight;
        try {
            run_ = approach(s, stop, known_);
        } catch (const CalcError&) {
            approach_ = false;
            return;
        }
        control_ = s.control;
        if (run_.ended()) {
            endedAtCritical_ = endedAtCritical_ || run_.tookCriticalDepth;
            endedAboveWalls_ = endedAboveWalls_ || run_.wentDeeper;
        } else {
            approach_ = true;
            deepest_ = deepestApproachDepth(s.verticalDrop, run_);
            overWalls_ = approachOverWalls(s.upstream, deepest_);
        }
    }

    std::unique_ptr<TrialStates> own_;
    TrialStates* states_;
    const BoxAdvice* advice_ = nullptr;
    double value_ = 0;
    BasinChoice basin_;
    KnownReaches* known_ = nullptr;
    int floorSteps_ = 0;
    bool pastInletDone_ = false;
    bool pastInletHolds_ = false;
    // The control section and the inlet's length worked out (see pastInlet); the control
    // section's length is the last run's.
    ControlSectionState control_;
    float inletLength_ = 0;
    std::optional<bool> approach_;
    bool endedAtCritical_ = false;
    bool endedAboveWalls_ = false;
    ProfileRun run_;
    // The deepest row of the whole run past the control section (deepestApproachDepth), and
    // whether it stands above the canal's walls: asked for only where the approach runs.
    double deepest_ = 0;
    bool overWalls_ = false;
    std::optional<bool> basin_done_;
    VerticalNappe nappe_;
};

// The trials of one design with other values typed in one box: each value is worked out
// once, however many of a remedy's searches ask about it (they go over the same values).
class BoxTrials {
    // How many trials the first block of their memory holds; each block after is larger.
    static constexpr std::size_t kTrialsPerBlock = 16;

public:
    BoxTrials(const BoxAdvice& box, const DesignState& before, const BasinChoice& basin)
        : box_(box), before_(before), basin_(basin)
    {
    }

    const BoxAdvice& box() const { return box_; }
    const DesignState& before() const { return before_; }
    const BasinChoice& basin() const { return basin_; }

    Trial& at(double value)
    {
        auto found = trials_.find(value);
        if (found == trials_.end()) {
            // The searches close in on their answer: the floor of the basin completed last
            // starts this one's floor search nearer than the design's.
            if (last_ && last_->basinCompleted())
                floorNear_ = last_->floorSteps();
            found = trials_
                        .emplace(std::piecewise_construct, std::forward_as_tuple(value),
                                 std::forward_as_tuple(states_, box_, value, basin_, floorNear_, known_))
                        .first;
        }
        last_ = &found->second;
        return found->second;
    }

    // The first typed value of the box, from its value in the design, at which `test`
    // holds of the trial (see boxValue).
    template <class Test>
    std::optional<double> firstValue(double guess, const Test& test)
    {
        return firstValueFrom(fieldValue(box_, before_), box_.direction, box_.range, guess, test);
    }
    // The same going from `current` (a value known to fail) `direction`, within `range`.
    template <class Test>
    std::optional<double> firstValueFrom(double current, int direction, const BoxRange& range, double guess,
                                         const Test& test)
    {
        using Result = decltype(test(std::declval<Trial&>()));
        return typedValueThatHolds(current, direction, guess, range,
                                   std::function<Result(double)>([&](double v) { return test(at(v)); }));
    }

private:
    const BoxAdvice& box_;
    const DesignState& before_;
    const BasinChoice& basin_;
    // Each trial is a few kilobytes, which the general allocator hands out and takes back
    // slowly; a search tries about a hundred: they are taken from blocks they share,
    // given back all at once with the trials.
    std::pmr::monotonic_buffer_resource memory_{kTrialsPerBlock * sizeof(Trial)};
    std::pmr::map<double, Trial> trials_{&memory_};
    // Past the inlet, the approach of many widths runs the same canal reach.
    KnownReaches known_;
    TrialStates states_{before_};
    Trial* last_ = nullptr;
    int floorNear_ = basin_.floorSteps;
};

// "baje la Elev. Salida(m) a X o menos o suba la Elev. Inicio de Caída(m) a Y o más": the
// outlet lowered or the crest raised, each until `holds` does; `byAbout` metres is the
// first guess of the outlet's change, which the crest then takes. None where neither can.
std::optional<std::string> fallRemedy(const DesignState& s, double byAbout,
                                      const std::function<bool(const BoxAdvice&, const DesignState&)>& holds)
{
    std::vector<std::string> parts;
    const auto holdsLowered = [&](const DesignState& fall) { return holds(kLowerOutlet, fall); };
    const auto holdsRaised = [&](const DesignState& fall) { return holds(kRaiseDropStart, fall); };
    if (const auto outlet = boxValue(kLowerOutlet, s, s.profile.OutletElevation - byAbout, holdsLowered)) {
        parts.push_back("baje " + boxText(kLowerOutlet, *outlet));
        byAbout = s.profile.OutletElevation - *outlet;
    }
    if (const auto crest = boxValue(kRaiseDropStart, s, s.profile.DropStartElevation + byAbout, holdsRaised))
        parts.push_back("suba " + boxText(kRaiseDropStart, *crest));
    if (parts.empty())
        return std::nullopt;
    return parts.size() == 1 ? parts[0] : parts[0] + " o " + parts[1];
}

// A fall that completes the design of `trial` with its nappe free where `shown` has it so,
// each fall's basin sized as `basin` says. Neither the control section, the inlet nor the
// approach change with the fall: worked out once for the design, their notices stay as the
// pool width makes them, and each fall tried sizes its basin alone.
std::optional<std::string> fallThatCompletes(Trial& trial, double byAbout, const BasinChoice& basin,
                                             const ShownNotices& shown)
{
    if (!trial.approachRuns())
        return std::nullopt;
    const DesignState pastInlet = trial.pastInletState();
    // The basin check's rows depend on the width and the discharge alone: solved once for
    // every fall tried.
    const VerticalDropCheckRows rows = basinCheckRows(pastInlet, basin);
    BasinChoice onThisWidth = basin;
    onThisWidth.rows = &rows;
    // The search closes in on its answer, each fall near the last: the floor of the fall
    // completed last is likely the next one's.
    return fallRemedy(pastInlet, byAbout, [&](const BoxAdvice& box, const DesignState& fall) {
        VerticalNappe nappe;
        int floor = 0;
        const bool completes = basinCompletesPastInlet(fall, onThisWidth, &nappe, &floor);
        if (TrialListener* listener = trialListener()) {
            // The fall sizes the basin alone: the rest is the trial's.
            TrialRecord r = trial.record();
            r.typed.push_back({box.which, static_cast<double>(fieldValue(box, fall))});
            r.basin = completes;
            r.floorSteps = completes ? std::optional<int>(floor) : std::nullopt;
            r.drowned = completes && nappeDrowned(nappe);
            listener->tried(r);
        }
        if (!completes)
            return false;
        onThisWidth.floorSteps = floor;
        onThisWidth.floorStepsLikely = true;
        return shown.drowned || !nappeDrowned(nappe);
    });
}

std::optional<std::string> fallThatCompletes(const DesignState& s, double byAbout, const BasinChoice& basin,
                                             const ShownNotices& shown)
{
    Trial trial(s, basin);
    return fallThatCompletes(trial, byAbout, basin, shown);
}

// The upstream freeboard, from the one typed, at which the canal's walls top `deepest`, the
// deepest approach water of the design `on` tells (for a listener) what it found of.
template <class Design>
std::optional<double> freeboardAbove(double deepest, double normalDepth, double typed, const Design& on)
{
    return typedValueThatHolds(typed, +1, deepest - normalDepth, BoxRange{0, kLargestFreeboard}, [&](double v) {
        const bool over = deepest > upstreamWallHeight(normalDepth, v);
        if (TrialListener* listener = trialListener()) {
            // The walls change nothing else; a run that ended above the walls of the
            // freeboard typed before tells nothing of these.
            TrialRecord r = on();
            r.typed.push_back({AdvisedBox::UpstreamFreeboard, v});
            r.overWalls = over;
            r.endedAboveWalls = false;
            listener->tried(r);
        }
        return !over;
    });
}

// How many widths the ladder of a pool remedy tries at most, and the ratio of one to the
// next it keeps where the range needs fewer; going wider, the ladder reaches this many
// times the design's width at most. The searches of a vertical drop must stay within
// half a millisecond: each width tried works out its approach and its basin.
constexpr int kLadderWidths = 12;
constexpr double kLadderRatio = 1.4142135623730951;
constexpr double kWidestLadder = 4096;
// The part of a ladder step past the first width that completes clean at which a width
// tells whether it starts a band.
constexpr double kBandCheckStep = 0.25;
// The widths past a band's edge, in thousandths, that must complete clean too: each of the
// first few, then further on; those a first look asks for; and how many times the edge is
// sought again where they do not.
constexpr std::array<int, 6> kPastTheEdge = {1, 2, 3, 4, 8, 16};
constexpr std::array<int, 3> kFirstLookPast = {1, 4, 16};
constexpr int kEdgeSearches = 2;

// The width `thousandths` thousandths of a metre from `value`.
double widthApart(double value, int thousandths)
{
    return typedDecimal(std::llround(value * 1000) + thousandths, 3);
}

// The first width past `edge`, going `into`, that does not complete clean among those
// kPastTheEdge (or, for a first look, kFirstLookPast) thousandths past it within the box's
// range: none where a band's edge holds to the millimetre (notices and stops come and go a
// few millimetres apart near where they give way).
std::optional<double> gapPast(BoxTrials& trials, const std::function<bool(Trial&)>& clean, double edge, int into,
                              bool firstLook = false)
{
    const BoxRange& range = trials.box().range;
    const auto past = [&](const auto& thousandths) -> std::optional<double> {
        for (const int k : thousandths) {
            const double w = widthApart(edge, into * k);
            if (w < range.least || w > range.most)
                break;
            if (!clean(trials.at(w)))
                return w;
        }
        return std::nullopt;
    };
    return firstLook ? past(kFirstLookPast) : past(kPastTheEdge);
}

// Where the pool widths that complete clean lie, going the way of the box: a ladder of
// widths from the design's to the end of the box's range, each a like ratio from the last,
// is tried, and the widest run of those that complete clean (in metres, from its first
// width to its last) is the band the remedy names, by its edge nearest the design's width,
// to the thousandth. A width whose design completes clean on its own, just past a stop or
// a notice, may lie in a sliver a few thousandths wide: the band is where a user typing
// near the value still finds it. None where no width of the ladder completes clean, or
// where no edge the searches find holds to the millimetre.
std::optional<double> widestBandEdge(BoxTrials& trials, const std::function<bool(Trial&)>& clean)
{
    const BoxAdvice& box = trials.box();
    const double current = fieldValue(box, trials.before());
    const double end = box.direction > 0 ? std::min(box.range.most, current * kWidestLadder) : box.range.least;
    if (!(current > 0) || !(end > 0) || box.direction * (end - current) < 0.001)
        return std::nullopt;
    const double span = std::log(end / current);
    const int count = std::clamp(static_cast<int>(std::ceil(std::fabs(span) / std::log(kLadderRatio))), 1,
                                 kLadderWidths);
    // The ladder, in thousandths, each width past the last.
    std::vector<double> ladder;
    long long last = std::llround(current * 1000);
    for (int k = 1; k <= count; ++k) {
        const long long m = std::llround((k == count ? end : current * std::exp(span * k / count)) * 1000);
        if ((m - last) * box.direction <= 0)
            continue;
        ladder.push_back(typedDecimal(m, 3));
        last = m;
    }
    // The widest run: its first width and its last.
    std::optional<size_t> bestFirst;
    size_t bestLast = 0;
    for (size_t i = 0; i < ladder.size();) {
        if (!clean(trials.at(ladder[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < ladder.size() && clean(trials.at(ladder[j + 1])))
            ++j;
        if (!bestFirst || std::fabs(ladder[j] - ladder[i]) > std::fabs(ladder[bestLast] - ladder[*bestFirst])) {
            bestFirst = i;
            bestLast = j;
        }
        i = j + 1;
    }
    if (!bestFirst)
        return std::nullopt;
    // The band starts at the first width of the run past which widths go on completing
    // clean (a run may start among notices or stops that come and go a few thousandths
    // apart). Its edge is found going back from that width towards the width before the
    // run, which does not complete clean: the width before the first one, going back, that
    // does not either. Where widths just past the edge found do not all complete clean, the
    // search goes back again, from the same width to the first of them that does not; where
    // no edge found holds so, the width the band starts from does, or none.
    const int into = box.direction;
    const std::function<ValueTest(Trial&)> notClean = [&](Trial& t) {
        return clean(t) ? ValueTest::Fails : ValueTest::Holds;
    };
    size_t start = *bestFirst;
    while (start < bestLast && gapPast(trials, clean, ladder[start], into, true))
        ++start;
    const double inside = ladder[start];
    const bool insideHolds = !gapPast(trials, clean, inside, into);
    double failing = *bestFirst == 0 ? current : ladder[*bestFirst - 1];
    for (int search = 0; search < kEdgeSearches && into * (inside - failing) > 0; ++search) {
        const BoxRange between{std::min(failing, inside), std::max(failing, inside)};
        const auto back = trials.firstValueFrom(inside, -into, between, inside, notClean);
        if (!back)
            break;
        const double edge = widthApart(*back, into);
        const auto gap = gapPast(trials, clean, edge, into);
        if (!gap)
            return edge;
        failing = *gap;
    }
    if (insideHolds)
        return inside;
    return std::nullopt;
}

// A pool width, going the way of `box`, at which `reached` holds and the design completes
// bringing no notice `shown` lacks, the edge of the widest band of such widths (see
// widestBandEdge); where no width alone does (and `alone` is not asked),
// the first width at which `reached` holds with what else to type so that the design does:
// a freeboard over the approach water it brings, a fall that makes the basin or frees the
// nappe. None where nothing does.
// The widths tried are those of `trials`, which may have tried some already.
// What a pool remedy names: its words, and the width where it is typed alone.
struct PoolRemedy {
    std::string text;
    std::optional<double> alone;
};

PoolRemedy widthAlone(const BoxAdvice& box, double width)
{
    return {boxText(box, width, " m"), width};
}

// The band of widths that complete clean from `edge` (one that does), going the way of the
// box. The band is named by its edge and that way ("a 3.432 m o menos") where the widths just
// past the edge complete clean too (see gapPast) and the band reaches a ladder step (a factor
// √2) past it, or the end of the box's range: a user typing any width that way to the band's
// far edge, or a little past the named one, finds the design clean. A narrower band is named
// by both its edges ("a un valor entre 3.111 y 3.432 m"), the far one the last width before
// the first that does not complete clean; a band of one width by that width.
PoolRemedy namedBand(BoxTrials& trials, const std::function<bool(Trial&)>& clean, double edge)
{
    const BoxAdvice& box = trials.box();
    const int way = box.direction;
    double far = edge;
    if (const std::optional<double> gap = gapPast(trials, clean, edge, way)) {
        // The band ends before the gap, which lies within the box: a millimetre at a time.
        for (double w = widthApart(edge, way); w != *gap && clean(trials.at(w)); w = widthApart(w, way))
            far = w;
    } else {
        const double reach = typedDecimal(std::llround(edge * std::pow(kLadderRatio, way) * 1000), 3);
        const double probe = std::clamp(reach, box.range.least, box.range.most);
        if (way * (probe - edge) < 0.001 || clean(trials.at(probe)))
            return widthAlone(box, edge);
        const std::function<ValueTest(Trial&)> notClean = [&](Trial& t) {
            return clean(t) ? ValueTest::Fails : ValueTest::Holds;
        };
        const BoxRange between{std::min(edge, probe), std::max(edge, probe)};
        if (const std::optional<double> past = trials.firstValueFrom(edge, way, between, probe, notClean))
            far = widthApart(*past, -way);
    }
    if (far == edge)
        return {std::string(box.box) + " a " + threeDecimals(edge) + " m", edge};
    return {std::string(box.box) + " a un valor entre " + threeDecimals(std::min(edge, far)) + " y " +
                threeDecimals(std::max(edge, far)) + " m",
            edge};
}

std::optional<PoolRemedy> poolRemedy(BoxTrials& trials, double guess, const std::function<bool(Trial&)>& reached,
                                     const ShownNotices& shown, bool alone = false)
{
    const BoxAdvice& box = trials.box();
    const DesignState& before = trials.before();
    const BasinChoice& basin = trials.basin();
    const std::function<ValueTest(Trial&)> clean = [&](Trial& t) {
        if (!reached(t))
            return ValueTest::Fails;
        return t.completesGoing(box.direction, shown);
    };
    // The same where only whether it holds matters (the band's searches): a width's
    // approach then stops at the first notice it would bring, and is asked first, its
    // answer often no before any basin is sized; the goal is asked before the basin, which
    // a goal of the approach's spares.
    const std::function<bool(Trial&)> completesClean = [&](Trial& t) {
        return t.approachMayCompleteClean(shown) && reached(t) &&
               t.completesGoing(box.direction, shown) == ValueTest::Holds;
    };
    // The first width that completes clean starts the band named where the width a part of
    // a ladder step further on does too, and those a millimetre or a few past it. Else the
    // band is looked for, and only where there is none is the band of that width named.
    if (const std::optional<double> first = trials.firstValue(guess, clean)) {
        const double further = typedDecimal(
            std::llround(*first * std::pow(kLadderRatio, box.direction * kBandCheckStep) * 1000), 3);
        if ((further < box.range.least || further > box.range.most || completesClean(trials.at(further))) &&
            !gapPast(trials, completesClean, *first, box.direction))
            return namedBand(trials, completesClean, *first);
        return namedBand(trials, completesClean, widestBandEdge(trials, completesClean).value_or(*first));
    }
    if (alone)
        return std::nullopt;
    // The first width that reaches the goal and makes a basin, else the first that reaches
    // it: the fall may then make the basin.
    std::optional<double> width = trials.firstValue(guess, [&](Trial& t) {
        if (!reached(t))
            return ValueTest::Fails;
        return t.completes() ? ValueTest::Holds : ValueTest::HoldsNever;
    });
    if (!width)
        width = trials.firstValue(guess, [&](Trial& t) { return reached(t); });
    // What else to type with the width: none where it completes clean on its own.
    std::optional<std::vector<std::string>> also;
    if (width) {
        also.emplace();
        Trial& t = trials.at(*width);
        if (!shown.throughCritical && t.throughCritical())
            also.reset();
        if (also && !shown.overWalls && t.overWalls()) {
            const auto freeboard =
                basin.verticalDropParameters
                    ? freeboardAbove(t.deepest(), before.upstream.NormalDepth,
                                     basin.verticalDropParameters->FreeboardUpstream(), [&] { return t.record(); })
                    : std::nullopt;
            if (freeboard)
                also->push_back("aumente " + std::string(kUpstreamFreeboard) + " a " + threeDecimals(*freeboard) +
                                " m o más");
            else
                also.reset();
        }
        if (also && (!t.completes() || (!shown.drowned && t.drowned()))) {
            if (const auto fall = fallThatCompletes(t, 0.1, basin, shown))
                also->push_back(*fall);
            else
                also.reset();
        }
    }
    if (also && !also->empty()) {
        std::string text = std::string(box.box) + " a " + threeDecimals(*width) + " m";
        for (size_t i = 0; i < also->size(); ++i)
            text += (i + 1 == also->size() ? " y " : ", ") + (*also)[i];
        return PoolRemedy{text, std::nullopt};
    }
    // No width alone was found going from the design's: the band may lie past a stop or a
    // notice the search took for the end.
    if (const auto edge = widestBandEdge(trials, completesClean))
        return namedBand(trials, completesClean, *edge);
    if (also)
        return PoolRemedy{std::string(box.box) + " a " + threeDecimals(*width) + " m", *width};
    return std::nullopt;
}

std::optional<PoolRemedy> poolRemedy(const BoxAdvice& box, const DesignState& before, const BasinChoice& basin,
                                     double guess, const std::function<bool(Trial&)>& reached,
                                     const ShownNotices& shown, bool alone = false)
{
    BoxTrials trials(box, before, basin);
    return poolRemedy(trials, guess, reached, shown, alone);
}

// Tells a listener what the design `trial`, with a value typed in `box` alone, found of its
// basin.
void tellBasinTrial(const BoxAdvice& box, const DesignState& trial, bool completes, const VerticalNappe& nappe)
{
    if (TrialListener* listener = trialListener()) {
        TrialRecord r;
        r.typed.push_back({box.which, static_cast<double>(fieldValue(box, trial))});
        r.basin = completes;
        r.drowned = completes && nappeDrowned(nappe);
        listener->tried(r);
    }
}

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Whether the pool's length is its factor's alone, K·(y2 − y1).
bool lengthOfFactorAlone(PoolBasin pool)
{
    switch (pool) {
    case PoolBasin::Plain: return true;
    case PoolBasin::FloorBlocks: break;
    }
    return false;
}

// What a stop adds after the values it names where the design they complete tells of its
// nappe or its approach water: the notices it will show, which those values leave as they
// are (the approach does not depend on the basin's length factor or on the fall).
std::string noticesAhead(const ShownNotices& ahead)
{
    std::vector<std::string> heads;
    if (ahead.throughCritical)
        heads.push_back(kApproachThroughCriticalMessage);
    if (ahead.drowned)
        heads.push_back(kDrownedNappeHead);
    if (ahead.overWalls)
        heads.push_back(kApproachOverWallsHead);
    if (heads.empty())
        return "";
    std::string text = heads.size() == 1 ? "; el diseño se completa entonces con el aviso" : "; el diseño se completa entonces con los avisos";
    for (size_t i = 0; i < heads.size(); ++i)
        text += (i == 0 ? " \"" : i + 1 == heads.size() ? "\" y \"" : "\", \"") + heads[i];
    return text + "\"";
}

} // namespace

std::string basinStopMessage(const VerticalBasinStop& stop, const DesignState& beforeBasin, const BasinChoice& basin)
{
    if (stop.kind == VerticalBasinStop::Kind::NoFloorHoldsTheJump) {
        const std::optional<PoolRemedy> wider =
            poolRemedy(kWiderPool, beforeBasin, basin, 2 * static_cast<double>(beforeBasin.basin.Width),
                       [](Trial& t) { return t.basinCompletes(); }, ShownNotices{});
        return "La poza no puede contener el resalto hidráulico en todos los caudales de la verificación, de Q a "
               "Q/10: ni con el piso a " +
               numText(kDeepestFloorSteps * kFloorStep) +
               " m bajo la Elev. Salida(m) queda la energía al final del resalto por debajo de la del canal aguas "
               "abajo. " +
               (wider ? "Aumente " + wider->text + "." : std::string(kNoWidthHelps));
    }
    // The least fall written rounded up, and the fall apart from it.
    const double least = std::ceil(stop.least * 1000) / 1000;
    Trial trial(beforeBasin, basin);
    const std::optional<std::string> fall = fallThatCompletes(trial, stop.least - stop.fall, basin, ShownNotices{});
    // A fall that completes leaves the nappe free; the approach is the design's.
    const std::string ahead =
        fall ? noticesAhead(ShownNotices{trial.throughCritical(), false, trial.overWalls()}) : std::string();
    return "La caída con obstáculos no es posible con estos datos: la caída de " + figureApart(stop.fall, least) +
           " m desde la Elev. Inicio de Caída(m) hasta el piso de la poza es menor que el tirante normal aguas "
           "arriba menos 0.694 veces el tirante crítico (" +
           threeDecimals(least) + " m), fuera del alcance de las relaciones de la poza con bloques. " +
           (fall ? capitalised(*fall) + ahead + ", o elija Caída Vertical Sin Obstáculos."
                 : std::string(kChooseWithoutObstacles));
}

std::string noJumpMessage(JumpFault fault, const DesignState& s, const DesignState& beforeBasin,
                          const BasinChoice& basin)
{
    const double y1 = s.jump.Depth1;
    const double y2 = s.jump.Depth2;
    if (fault == JumpFault::BasinTooShort && lengthOfFactorAlone(basin.pool)) {
        // The factor alone makes the length: the floor, the jump and the approach stay as
        // they are.
        const std::optional<double> K =
            boxValue(kLongerBasin, beforeBasin, std::ceil(kShortestBasin / (y2 - y1) * 1000) / 1000,
                     [&](const DesignState& trial) {
                         VerticalNappe nappe;
                         const bool completes = basinCompletes(trial, basin, &nappe);
                         tellBasinTrial(kLongerBasin, trial, completes, nappe);
                         return completes;
                     });
        Trial withFactor(beforeBasin, basin, K ? &kLongerBasin : nullptr, K.value_or(0));
        return "La longitud de la poza, K (Y2 - Y1) = " + figureApart(s.basin.Length, kShortestBasin) +
               " m, es menor de 1 cm: el factor " + kLengthFactor + " es demasiado pequeño. " +
               (K ? "Auméntelo a " + threeDecimals(*K) + " o más" + noticesAhead(withFactor.notices()) + "."
                  : "Ni con el mayor factor, " + numText(kLargestLengthFactor) + ", llega la poza a 1 cm.");
    }
    const auto holdsTheJump = [](Trial& t) { return t.basinCompletes(); };
    BoxTrials trials(kNarrowerPool, beforeBasin, basin);
    std::optional<PoolRemedy> narrower =
        poolRemedy(trials, static_cast<double>(beforeBasin.basin.Width) / 2, holdsTheJump, ShownNotices{});
    // A pool too narrow has no room for its floor blocks: the widths that hold the jump may
    // be a band that the search from half the width strides past. The width the status bar
    // suggests lies in it.
    if (!narrower)
        narrower = poolRemedy(trials, suggestedBasinWidth(s.Discharge, s.upstream), holdsTheJump, ShownNotices{});
    const auto [Y1, Y2] = depthsApart(y1, y2, kSequentDepthMargin);
    const std::string cause =
        fault == JumpFault::DepthsTooClose
            ? "el tirante conjugado Y2 (" + Y2 + " m) no supera al tirante Y1 (" + Y1 + " m) en 1 mm"
        : s.basin.Length < kShortestBasin
            ? "la poza tras los bloques, L2 + L3 = " + figureApart(s.basin.Length, kShortestBasin) +
                  " m, es menor de 1 cm"
            : "la poza, L1 + L2 + L3 = " + figureApart(s.profile.StructureLength, kShortestBasin) + " m, es menor de 1 cm";
    return kNoJumpAtDropPrefix + cause + "; el caudal es muy pequeño para el ancho de la poza. " +
           (narrower ? "Reduzca " + narrower->text + "." : std::string(kNoWidthHelps));
}

std::string floorBlocksWithoutRoomMessage(const DesignState& s, const DesignState& beforeBasin,
                                          const BasinChoice& basin)
{
    const VerticalDropParameters& verticalDropParameters = *basin.verticalDropParameters;
    // Only the control section's critical depth and the pool's width size the row.
    const auto hasRoom = [&](Trial& trial) {
        DesignState t = trial.inputs();
        try {
            controlSection(t.control, t.Discharge, t.basin);
            return floorBlockRowHasRoom(t.control, t.basin, t.verticalDrop, verticalDropParameters);
        } catch (const CalcError&) {
            return false;
        }
    };
    // First guess: B·(B / 0.8·yc) = B/2 with yc = (Q²/(g·B²))^(1/3), that is
    // B^(5/3) = 0.4·(Q²/g)^(1/3).
    const double Q = s.Discharge;
    const double guess = std::pow(0.4 * std::cbrt(Q * Q / kGravity), 0.6);
    const std::optional<PoolRemedy> wider = poolRemedy(kWiderPool, beforeBasin, basin, guess, hasRoom, ShownNotices{});
    const double width = static_cast<double>(s.basin.Width) + 2.0 * s.verticalDrop.LateralContraction;
    const double height = MinBlockHeight(verticalDropParameters).raise(0.8 * static_cast<double>(s.control.Depth));
    return "La poza con bloques no tiene lugar para un bloque del piso: el ancho entre sus muros, " +
           threeDecimals(width) + " m, no llega a la mitad de la altura de los bloques, " + threeDecimals(height) +
           " m, y el número de bloques se redondea a 0. " +
           (wider ? "Aumente " + wider->text + ", o elija Caída Vertical Sin Obstáculos."
                  : std::string(kChooseWithoutObstacles));
}

std::string drownedNappeWarning(const VerticalDropState& drop, const VerticalNappe& nappe, const DesignState& beforeBasin,
                                const BasinChoice& basin, const ShownNotices& shown)
{
    // The drop number falls to 1 at a fall of the critical depth of its unit discharge; the
    // fall to the floor grows at least as fast as the drop.
    const double freeFall = nappe.fall * std::cbrt(nappe.dropNumber);
    ShownNotices others = shown;
    others.drowned = false;
    const std::optional<std::string> fall = fallThatCompletes(beforeBasin, freeFall - nappe.fall, basin, others);
    const auto [pool, fallText] = figuresApart(drop.PoolDepth, nappe.fall);
    return std::string(kDrownedNappeHead) + ": el colchón de agua bajo la lámina (Yp = " + pool +
           " m) sobrepasa la altura de caída (" + fallText +
           " m), fuera del alcance del método, y su ventilación no tiene sentido. " +
           capitalised(fall ? *fall : "aumente el desnivel entre Elev. Inicio de Caída(m) y Elev. Salida(m)") + ".";
}

ApproachNotice approachThroughCriticalWarning(float discharge, const UpstreamCanalState& upstream,
                                             const DesignState& beforeBasin, const BasinChoice& basin,
                                             const ShownNotices& shown)
{
    // A narrower pool raises the brink's critical energy and with it the approach's; the
    // approach water then stands deeper against the canal's walls, and the nappe falls
    // with more water.
    // First guess: the pool whose brink's critical energy, 1.5·yc, is the canal's own.
    const double canalEnergy = upstream.NormalDepth + velocityHead(upstream.Velocity);
    const double brinkDepth = canalEnergy / 1.5;
    const double guess = discharge / std::sqrt(kGravity * brinkDepth * brinkDepth * brinkDepth);
    const std::optional<PoolRemedy> narrower = poolRemedy(
        kNarrowerPool, beforeBasin, basin, guess, [](Trial& t) { return t.approachSubcritical(); },
        shown);
    ApproachNotice notice;
    notice.head = kApproachThroughCriticalMessage;
    notice.ask = narrower ? "Reduzca " + narrower->text + "." : std::string(kNoWidthHelps);
    notice.text = notice.head + ". " + notice.ask;
    if (narrower)
        notice.poolWidth = narrower->alone;
    return notice;
}

ApproachNotice approachOverWallsWarning(float discharge, const UpstreamCanalState& upstream, double deepest,
                                        const DesignState& beforeBasin,
                                        const VerticalDropParameters& verticalDropParameters,
                                        const BasinChoice& basin, const ShownNotices& shown)
{
    // A wider pool lowers the approach; it must still make a basin, and may bring the
    // approach through its critical depth.
    // First guess: the pool whose brink's critical energy, 1.5·yc, is that of the canal's
    // water standing at its walls.
    const double wall = upstream.WallHeight;
    const double wallHead =
        velocityHead(discharge / sectionArea(upstream.BottomWidth, upstream.SideSlope, wall));
    const double brinkDepth = (wall + wallHead) / 1.5;
    const double guess = discharge / std::sqrt(kGravity * brinkDepth * brinkDepth * brinkDepth);
    std::vector<std::string> remedies;
    ShownNotices others = shown;
    others.overWalls = false;
    // Where the freeboard alone does, a width is named only where it alone does too.
    const auto freeboard =
        freeboardAbove(deepest, upstream.NormalDepth, verticalDropParameters.FreeboardUpstream(), [&] {
            // The design itself, completed with the notices shown.
            TrialRecord r;
            r.approach = true;
            r.throughCritical = shown.throughCritical;
            r.deepest = deepest;
            r.basin = true;
            r.floorSteps = basin.floorSteps;
            r.drowned = shown.drowned;
            return r;
        });
    ApproachNotice notice;
    if (auto wider = poolRemedy(kWiderPool, beforeBasin, basin, guess,
                                [](Trial& t) { return t.approachBelowWalls(); }, others,
                                freeboard.has_value())) {
        remedies.push_back(wider->text);
        notice.poolWidth = wider->alone;
    }
    if (freeboard)
        remedies.push_back(std::string(kUpstreamFreeboard) + " a " + threeDecimals(*freeboard) + " m o más");
    const auto [depthText, wallText] = figuresApart(deepest, wall);
    notice.head = kApproachOverWallsHead;
    if (remedies.size() == 2)
        notice.ask = "La poza es demasiado angosta para el caudal: aumente " + remedies[0] + ", o " + remedies[1] + ".";
    else if (remedies.size() == 1)
        notice.ask = "Aumente " + remedies[0] + ".";
    else
        notice.ask = "Ni un Ancho poza(B) mayor ni " + std::string(kUpstreamFreeboard) + " de hasta " +
                     numText(kLargestFreeboard) + " m lo evitan sin otro aviso o una poza que no contiene el resalto.";
    notice.text = notice.head + ": tirante de " + depthText + " m contra una altura de muro de " + wallText + " m. " +
                  notice.ask;
    return notice;
}

} // namespace torlena::vertical
