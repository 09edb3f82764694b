// The searches behind the vertical drop's messages try values on a working state their trials
// share, working out only what each trial writes and skipping what it already knows. Every
// value a search tried, typed alone into a fresh design and run through the calculation a
// user's "OK" runs, must give the trial's answers: whether it completes, its notices, its
// basin, its approach's deepest water and the control section and inlet it worked out, to
// the bit.
#include "app/checked.h"
#include "app/input_check.h"
#include "app/parameters.h"
#include "design/vertical_drop/trial_listener.h"
#include "design/vertical_drop/vertical_drop_boxes.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_stages.h"
#include "tests/support/example_designs.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace torlena;
using namespace torlena::vertical;

namespace {

struct Design {
    VerticalDropBoxes boxes = torlena::testing::verticalDropExample();
    VerticalDropParameters verticalDropParameters;
};

class Recorded : public TrialListener {
public:
    void tried(const TrialRecord& record) override { records.push_back(record); }
    std::vector<TrialRecord> records;
};

const char* boxName(AdvisedBox box)
{
    switch (box) {
    case AdvisedBox::PoolWidth: return "B";
    case AdvisedBox::LengthFactor: return "K";
    case AdvisedBox::OutletElevation: return "outlet";
    case AdvisedBox::DropStartElevation: return "crest";
    case AdvisedBox::UpstreamFreeboard: return "freeboard";
    }
    return "?";
}

std::string describe(const std::vector<TypedValue>& typed)
{
    std::ostringstream text;
    text.precision(17);
    for (const TypedValue& t : typed)
        text << boxName(t.box) << " = " << t.value << "; ";
    return typed.empty() ? "the design itself" : text.str();
}

// `value` as a user types it; it must read back as the value the search typed.
std::string typedAs(double value, bool single)
{
    const std::string text = typedText(value);
    if (single)
        EXPECT_EQ(torlena::single(Val(text)), torlena::single(value)) << text;
    else
        EXPECT_EQ(Val(text), value) << text;
    return text;
}

Design typing(Design d, const std::vector<TypedValue>& typed)
{
    for (const TypedValue& t : typed) {
        switch (t.box) {
        case AdvisedBox::PoolWidth: d.boxes.basinWidth = typedAs(t.value, true); break;
        case AdvisedBox::LengthFactor: d.verticalDropParameters.lengthFactorRectangular = typedAs(t.value, true); break;
        case AdvisedBox::OutletElevation: d.boxes.outletElevation = typedAs(t.value, true); break;
        case AdvisedBox::DropStartElevation: d.boxes.dropStartElevation = typedAs(t.value, true); break;
        case AdvisedBox::UpstreamFreeboard: d.verticalDropParameters.freeboardUpstream = typedAs(t.value, false); break;
        }
    }
    return d;
}

// A fresh run of a design, as the window's "OK" makes it (yes to the height question a
// lowered outlet may ask).
struct FreshRun {
    CalculationEnd end;
    DesignState state;
    ProfileRun profile;
    bool completed() const { return end == CalculationEnd::Completed; }
};

FreshRun runFresh(const Design& d)
{
    FreshRun run{};
    SilentMessages yes(true);
    CalculationOutcome outcome = CalculateVerticalDrop(d.boxes, d.verticalDropParameters, run.state, yes);
    run.end = outcome.end;
    run.profile = std::move(outcome.profile);
    return run;
}

// Where the trial's answers differ from the fresh run's: empty where none does.
std::string differences(const TrialRecord& r, const FreshRun& fresh)
{
    std::ostringstream out;
    out.precision(17);
    const auto need = [&](bool holds, const char* what) {
        if (!holds)
            out << what << "; ";
    };
    const auto same = [&](double trial, double run, const char* what) {
        if (!(trial == run))
            out << what << ": trial " << trial << ", fresh run " << run << "; ";
    };
    const DesignState& s = fresh.state;
    const bool done = fresh.completed();
    need(r.pastInlet != false || fresh.end == CalculationEnd::Failed, "control section fails, the run does not");
    if (r.pastInlet == true && done) {
        same(r.control.Width, s.control.Width, "control width");
        same(r.control.Depth, s.control.Depth, "control depth");
        same(r.control.DropStartDepth, s.control.DropStartDepth, "brink depth");
        same(r.control.DropStartVelocity, s.control.DropStartVelocity, "brink velocity");
        same(r.inletLength, s.transitions.InletLength, "inlet length");
        if (r.approach || r.endedAtCritical || r.endedAboveWalls)
            same(r.control.Length, s.control.Length, "control length");
    }
    need(r.approach != false || !done, "approach fails, the run completes");
    need(r.basin != false || !done, "basin fails, the run completes");
    need(r.basin != true || fresh.end != CalculationEnd::OutsideMethod, "basin completes, the run stops at it");
    need(!(r.approach == true && r.basin == true) || done, "trial completes, the run does not");
    if (done) {
        const bool overWalls = approachOverWalls(s.upstream, s.verticalDrop, fresh.profile);
        if (r.approach == true) {
            same(r.throughCritical, fresh.profile.tookCriticalDepth, "through critical");
            same(r.overWalls, overWalls, "over the walls");
            same(r.deepest, deepestApproachDepth(s.verticalDrop, fresh.profile), "deepest approach depth");
        }
        need(!r.endedAtCritical || fresh.profile.tookCriticalDepth, "trial's approach takes its critical depth");
        need(!r.endedAboveWalls || overWalls, "trial's approach rises above the walls");
        if (r.basin == true) {
            if (r.floorSteps)
                same(*r.floorSteps, floorSteps(s.basin), "floor steps");
            same(r.drowned, s.verticalDrop.NappeDrowned, "drowned");
        }
    }
    return out.str();
}

struct TrialsCase {
    const char* name;
    std::function<void(Design&)> typeIn;
    CalculationEnd end; // of the design as typed
    // The boxes its searches try values in.
    std::set<AdvisedBox> tried;
};

class VerticalDropAdviceTrials : public ::testing::TestWithParam<TrialsCase> {};

// The design's own run tells every trial of its searches to the listener; each set of values
// typed is then run once, fresh, and every trial of it must answer as that run does. The
// searches of each case must try values in the boxes it names, so that a case whose message
// changed cannot pass on no trials.

TEST_P(VerticalDropAdviceTrials, EveryValueTriedAnswersAsItsOwnRun)
{
    const TrialsCase& c = GetParam();
    Design design;
    c.typeIn(design);
    Recorded recorded;
    {
        ListenToTrials listening(recorded);
        EXPECT_EQ(runFresh(design).end, c.end);
    }
    std::set<AdvisedBox> boxes;
    std::map<std::vector<std::pair<AdvisedBox, double>>, FreshRun> runs;
    int failures = 0;
    for (const TrialRecord& r : recorded.records) {
        std::vector<std::pair<AdvisedBox, double>> key;
        for (const TypedValue& t : r.typed) {
            key.emplace_back(t.box, t.value);
            boxes.insert(t.box);
        }
        auto found = runs.find(key);
        if (found == runs.end())
            found = runs.emplace(key, runFresh(typing(design, r.typed))).first;
        const std::string wrong = differences(r, found->second);
        if (!wrong.empty() && ++failures <= 10)
            ADD_FAILURE() << describe(r.typed) << ": " << wrong;
    }
    EXPECT_EQ(failures, 0) << "of " << recorded.records.size() << " trials";
    EXPECT_EQ(boxes, c.tried);
}

// Both canals alike.
Design& withCanals(Design& d, const char* Q, std::vector<const char*> canal)
{
    d.boxes.discharge = Q;
    d.boxes.upstreamBottomWidth = d.boxes.downstreamBottomWidth = canal[0];
    d.boxes.upstreamSideSlope = d.boxes.downstreamSideSlope = canal[1];
    d.boxes.upstreamRoughness = d.boxes.downstreamRoughness = canal[2];
    d.boxes.upstreamBedSlope = d.boxes.downstreamBedSlope = canal[3];
    return d;
}

Design& withDrop(Design& d, const char* B, const char* crest, const char* outlet, PoolBasin pool)
{
    d.boxes.basinWidth = B;
    d.boxes.dropStartElevation = crest;
    d.boxes.outletElevation = outlet;
    d.boxes.pool = pool;
    return d;
}

using B = AdvisedBox;
constexpr PoolBasin kPlain = PoolBasin::Plain;
constexpr PoolBasin kBlocks = PoolBasin::FloorBlocks;

INSTANTIATE_TEST_SUITE_P(
    Searches, VerticalDropAdviceTrials,
    ::testing::Values(
        // A drowned nappe: the outlet lowered or the crest raised, on the design's own approach.
        TrialsCase{"DrownedNappe",
                   [](Design& d) {
                       withCanals(d, "22.155", {"2.437", "1", "0.014", "0.000396925"});
                       withDrop(d, "3.739", "1565.12", "1564.28", kPlain);
                       d.verticalDropParameters.selectPipes();
                   },
                   CalculationEnd::Completed, {B::OutletElevation, B::DropStartElevation}},
        // Approach water over the walls: wider pools and the freeboard.
        TrialsCase{"OverTheWalls",
                   [](Design& d) {
                       withCanals(d, "16.973", {"2.879", "0", "0.025", "0.00250551"});
                       withDrop(d, "1.222", "340.54", "337.68", kPlain);
                   },
                   CalculationEnd::Completed, {B::PoolWidth, B::UpstreamFreeboard}},
        // An approach through its critical depth: narrower pools, a band of them, stopping
        // where they rise above the walls.
        TrialsCase{"ThroughCriticalInANarrowBand",
                   [](Design& d) {
                       withCanals(d, "20.061", {"1.76", "1", "0.017", "0.00220726"});
                       withDrop(d, "9.347", "1687.39", "1682.05", kPlain);
                   },
                   CalculationEnd::Completed, {B::PoolWidth}},
        // No width clears both notices: the freeboard is tried over a narrower pool's water.
        TrialsCase{"ThroughCriticalWithTheFreeboard",
                   [](Design& d) {
                       withCanals(d, "6.806", {"2.078", "2", "0.012", "0.00152669"});
                       withDrop(d, "4.136", "1564.84", "1563.99", kPlain);
                       d.verticalDropParameters.lateralContraction = "0";
                       d.verticalDropParameters.freeboardUpstream = "0";
                   },
                   CalculationEnd::Completed, {B::PoolWidth, B::UpstreamFreeboard}},
        // A factor K too small over an approach through its critical depth.
        TrialsCase{"FactorTooSmall",
                   [](Design& d) {
                       withCanals(d, "0.337", {"0.393", "1.5", "0.012", "0.0014028"});
                       withDrop(d, "1.067", "1680.48", "1676.77", kPlain);
                       d.verticalDropParameters.selectPipes();
                       d.verticalDropParameters.lengthFactorRectangular = "0.01";
                   },
                   CalculationEnd::OutsideMethod, {B::LengthFactor}},
        // Floor blocks on too small a fall: falls on the design itself.
        TrialsCase{"BlocksOutsideTheirRelations",
                   [](Design& d) {
                       withCanals(d, "17.787", {"4.381", "1", "0.018", "0.000548777"});
                       withDrop(d, "7.356", "3080.2", "3079.04", kBlocks);
                       d.verticalDropParameters.selectPipes();
                   },
                   CalculationEnd::OutsideMethod, {B::OutletElevation, B::DropStartElevation}},
        // Floor blocks without room: wider pools, and falls on the width found.
        TrialsCase{"FloorBlocksWithoutRoom",
                   [](Design& d) {
                       withCanals(d, "10.837", {"3.448", "0", "0.02", "0.000215953"});
                       withDrop(d, "0.365", "461.56", "461.24", kBlocks);
                       d.verticalDropParameters.selectPipes();
                       d.verticalDropParameters.ventPipeMaterial = "Tubería de Fierro";
                       d.verticalDropParameters.ventPipeLength = "2";
                       d.verticalDropParameters.ventPipeDiameter = "2.5";
                   },
                   CalculationEnd::OutsideMethod, {B::PoolWidth, B::OutletElevation, B::DropStartElevation}},
        // No jump in a wide pool of floor blocks: narrower pools, past pools too narrow for
        // an inlet transition, aerated by contraction and by pipes.
        TrialsCase{"NoJumpInAWidePool",
                   [](Design& d) {
                       d.boxes.discharge = "0.0011";
                       withDrop(d, "14.2", "102", "100", kBlocks);
                   },
                   CalculationEnd::OutsideMethod, {B::PoolWidth}},
        TrialsCase{"NoJumpInAWidePoolWithPipes",
                   [](Design& d) {
                       d.boxes.discharge = "0.0011";
                       withDrop(d, "14.2", "102", "100", kBlocks);
                       d.verticalDropParameters.selectPipes();
                   },
                   CalculationEnd::OutsideMethod, {B::PoolWidth}},
        // Approaches through their critical depth in pools much wider than the canal: the
        // narrower pools the searches try are asked about again after other widths were
        // tried (first how far their water rises, then their whole approach), each time on
        // the working state other widths left behind.
        TrialsCase{"ThroughCriticalAskedAgain",
                   [](Design& d) {
                       withCanals(d, "0.1646", {"3.195", "1.5", "0.0182", "0.002276"});
                       withDrop(d, "11.52", "100", "97.98", kPlain);
                       d.verticalDropParameters.selectPipes();
                   },
                   CalculationEnd::Completed, {B::PoolWidth}},
        TrialsCase{"ThroughCriticalOverBlocksAskedAgain",
                   [](Design& d) {
                       withCanals(d, "0.5052", {"5.257", "1.5", "0.01682", "0.003111"});
                       withDrop(d, "8.112", "100", "98", kBlocks);
                   },
                   CalculationEnd::Completed, {B::PoolWidth}},
        TrialsCase{"ThroughCriticalOfALargeFlowAskedAgain",
                   [](Design& d) {
                       withCanals(d, "2.351", {"4.275", "2", "0.02456", "0.001889"});
                       withDrop(d, "11.52", "100", "98.19", kPlain);
                       d.verticalDropParameters.selectPipes();
                   },
                   CalculationEnd::Completed, {B::PoolWidth}},
        // No floor holds the jump: wider pools.
        TrialsCase{"NoFloorHoldsTheJump",
                   [](Design& d) {
                       withCanals(d, "1000", {"100", "0", "0.03", "0.0001"});
                       withDrop(d, "1", "110", "100", kPlain);
                   },
                   CalculationEnd::OutsideMethod, {B::PoolWidth}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
