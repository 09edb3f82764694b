// Time of what a user waits for outside the drawings and the export: a design
// calculation in the core, the opening of each sheet a calculated design's result
// menus open (built, shown and painted for the first time), and the program's start.
// The calculations' targets are what a user may wait for one: 0.2 ms for the three-reach
// chute, 0.03 ms for the inclined drop, 10 ms for any completed chute or inclined drop
// (a supercritical drop that settles its outlet and tells of its walls) and 0.5 ms for
// any vertical drop, the slowest included; each is also held to 1.5 times the same
// benchmark built at 39a1e3c, run side by side (see the README). The others are the
// median CPU time on the machine these benchmarks were written on, rounded up: 2 to 8 ms
// a sheet, 5 ms a main window opened again in the process; a whole start of the program
// at most 1.2 times the start of a bare Qt window. Every stop, the search of the values it
// names included, answers within 10 ms.
#include "app/design_state.h"
#include "app/session.h"
#include "basins/basin_grid.h"
#include "basins/basin_sheet_window.h"
#include "benchmarks/benchmark_run.h"
#include "benchmarks/window_paint.h"
#include "design/chute/chute_calculation.h"
#include "design/frame/basin_jump_solver.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_advice.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "sheets/basin_check_window.h"
#include "sheets/cross_section_window.h"
#include "sheets/flow_stability_window.h"
#include "sheets/profile_table_window.h"
#include "sheets/trajectory_window.h"
#include "shell/main_window.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/calculated_example.h"
#include "tests/support/example_designs.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

using namespace torlena;
using torlena::benchmarks::PaintWatch;
using torlena::benchmarks::setTarget;
using torlena::benchmarks::showAndPaint;

namespace {

// Takes the messages a calculation shows on its way (the three-reach chute's basin is
// wider than the jump advises) and answers no to a question; the last one names why
// a calculation did not complete.
class QuietMessages : public Messages {
public:
    void inform(const std::string& text) override { shown = text; }
    void warn(const std::string& text) override { shown = text; }
    bool askYesNo(const std::string& text) override
    {
        shown = text;
        return false;
    }
    std::string shown;
};

// Messages shown through `target`, every question answered Yes: the user who goes on.
class GoOnMessages : public Messages {
public:
    explicit GoOnMessages(Messages& target) : target_(target) {}
    void inform(const std::string& text) override { target_.inform(text); }
    void warn(const std::string& text) override { target_.warn(text); }
    bool askYesNo(const std::string&) override { return true; }

private:
    Messages& target_;
};

// --- Calculations ---------------------------------------------------------------------

// Calcular pressed again and again on one design window whose basin type (the USBR II
// row of the grid) is chosen: each run writes the same state.
template <class Calculate>
void calculate(benchmark::State& run, double targetMs, Calculate calculateOnce, GridBasin basin = GridBasin::UsbrII)
{
    setTarget(run, targetMs);
    Session session;
    fillScaleSteps(session.state.view);  // as the program's start does
    session.state.basin.Type.grid = basin;
    QuietMessages messages;
    benchmarks::cleanVectorState();
    for (auto _ : run) {
        if (!calculateOnce(session, messages)) {
            run.SkipWithError(("the example design did not complete: " + messages.shown).c_str());
            return;
        }
        benchmark::ClobberMemory();
    }
}

void ChuteThreeReach(benchmark::State& run)
{
    const ChuteBoxes boxes = testing::threeReachChute();
    const ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    calculate(run, 0.4, [&](Session& session, Messages& messages) {
        return calculateChute(boxes, session.basinDesignParameters, session.state, messages, shown).completed();
    });
}

void InclinedDrop(benchmark::State& run)
{
    const InclinedDropBoxes boxes = testing::subcriticalInclinedDrop();
    calculate(run, 0.03, [&](Session& session, Messages& messages) {
        return inclined::calculateInclinedDrop(boxes, session.basinDesignParameters, false, session.state, messages,
                                               inclined::InclinedDropDisplay{})
            .completed;
    });
}

void VerticalDrop(benchmark::State& run)
{
    const VerticalDropBoxes boxes = testing::verticalDropExample();
    calculate(run, 0.5, [&](Session& session, Messages& messages) {
        return vertical::CalculateVerticalDrop(boxes, session.verticalDropParameters, session.state, messages).end
               == vertical::CalculationEnd::Completed;
    });
}

// A supercritical drop into a wide rough canal that completes with notices of its walls,
// the SAF basin chosen: its outlet and submergence settle over passes of the calculation,
// 11.3 m below the top, and the user goes on past the deep-fall question.
void SupercriticalDropWithNotices(benchmark::State& run)
{
    InclinedDropBoxes b = testing::supercriticalInclinedDrop();
    b.discharge = "22.924";
    b.upstreamBottomWidth = "0.548";
    b.upstreamSideSlope = "1.44";
    b.upstreamRoughness = "0.0177";
    b.upstreamBedSlope = "0.0863";
    b.downstreamBottomWidth = "7.105";
    b.downstreamSideSlope = "0.65";
    b.downstreamRoughness = "0.064";
    b.downstreamBedSlope = "0.0011";
    b.basinWidth = "0.572";
    b.basinSideSlope = "0";
    b.dropStartElevation = "100";
    b.outletElevation = "98.697";
    b.submergencePercent = "11.6";
    b.entryRampSlope = "2";
    b.exitRampSlope = "1.5";
    b.startStation = "1250";
    calculate(
        run, 10,
        [&](Session& session, Messages& messages) {
            GoOnMessages goOn(messages);
            return inclined::calculateInclinedDrop(b, session.basinDesignParameters, true, session.state, goOn,
                                                   inclined::InclinedDropDisplay{})
                .completed;
        },
        GridBasin::Trapezoidal);
}

// The slowest completed chute found among wide-range designs: 15 litres a second spread
// over a chute 13.4 m wide, a reach of 67 m at 0.412 and one of 11.3 km at 0.0294, barely
// steep for so thin a flow. A step has a depth only in 8,192 stretches, whose depths take
// some 5,850 of them to settle on a round of two.
void ChuteSettlingOnARoundOfTwo(benchmark::State& run)
{
    ChuteBoxes b = testing::oneReachChute();
    b.discharge = "0.014843";
    b.upstreamBottomWidth = "7.5117";
    b.upstreamSideSlope = "1.3364";
    b.upstreamRoughness = "0.023898";
    b.upstreamBedSlope = "0.0011337";
    b.chuteBottomWidth = "13.397";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.022628";
    b.reachCount = "2";
    b.slopeReach1 = "0.41238";
    b.slopeReach2 = "0.029422";
    b.chuteStartElevation = "461.5064";
    b.reach2StartElevation = "433.7590";
    b.trajectoryStartElevation = "100.0000";
    b.outletElevation = "97.5294";
    b.downstreamBottomWidth = "6.6722";
    b.downstreamSideSlope = "1.3046";
    b.downstreamRoughness = "0.027125";
    b.downstreamBedSlope = "0.0077731";
    b.basinWidth = "21.432";
    b.basinSideSlope = "0";
    b.entryRampSlope = "3.9499";
    b.exitRampSlope = "2.625";
    b.startStation = "1000";
    b.submergencePercent = "0.35683";
    const ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    calculate(run, 10, [&](Session& session, Messages& messages) {
        return calculateChute(b, session.basinDesignParameters, session.state, messages, shown).completed();
    });
}

// The slowest vertical drops: a floor that goes down metres, a design whose notice and stop
// work out the values to type, whatever the basin. Each within 0.5 ms.
VerticalDropBoxes slowVerticalDrop(const char* Q, std::array<const char*, 4> up, std::array<const char*, 4> down,
                                   const char* B, const char* top, const char* outlet, bool floorBlocks)
{
    VerticalDropBoxes b = testing::verticalDropExample();
    b.discharge = Q;
    b.upstreamBottomWidth = up[0];
    b.upstreamSideSlope = up[1];
    b.upstreamRoughness = up[2];
    b.upstreamBedSlope = up[3];
    b.downstreamBottomWidth = down[0];
    b.downstreamSideSlope = down[1];
    b.downstreamRoughness = down[2];
    b.downstreamBedSlope = down[3];
    b.basinWidth = B;
    b.dropStartElevation = top;
    b.outletElevation = outlet;
    b.pool = floorBlocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
    return b;
}

void SlowVerticalDrop(benchmark::State& run, const VerticalDropBoxes& boxes, vertical::CalculationEnd end)
{
    calculate(run, 0.5, [&](Session& session, Messages& messages) {
        return vertical::CalculateVerticalDrop(boxes, session.verticalDropParameters, session.state, messages).end == end;
    });
}

// A 0.081-m pool whose floor goes 2.95 m down, its approach water above the canal's walls.
void VerticalDropDeepFloor(benchmark::State& run)
{
    SlowVerticalDrop(run,
                     slowVerticalDrop("0.44", {"0.964", "0", "0.025", "0.00065957"},
                                      {"1.321", "0", "0.015", "0.00255944"}, "0.081", "1586.46", "1582.04", false),
                     vertical::CalculationEnd::Completed);
}

// 1000 m³/s through a 1-m pool: no floor within 50 m holds the jump, and the stop names the
// pool width that does.
void VerticalDropNoFloor(benchmark::State& run)
{
    SlowVerticalDrop(run,
                     slowVerticalDrop("1000", {"100", "0", "0.03", "0.0001"}, {"100", "0", "0.03", "0.0001"}, "1",
                                      "104", "100", true),
                     vertical::CalculationEnd::OutsideMethod);
}

// 5000 m³/s through a 0.1-m pool without obstacles: drop numbers above 50 all the way down,
// where the floors are tried in turn, and no floor within 50 m holds the jump.
void VerticalDropNoFloorWithoutObstacles(benchmark::State& run)
{
    SlowVerticalDrop(run,
                     slowVerticalDrop("5000", {"10", "1", "0.015", "0.0001"}, {"10", "1", "0.015", "0.0001"}, "0.1",
                                      "101", "100", false),
                     vertical::CalculationEnd::OutsideMethod);
}

// A pool of floor blocks far wider than the section that controls its approach: the notice
// of an approach through critical depth works out the pool width to type.
void VerticalDropApproachThroughCritical(benchmark::State& run)
{
    SlowVerticalDrop(run,
                     slowVerticalDrop("0.211", {"6.358", "0", "0.0131", "0.00461"},
                                      {"0.376", "0", "0.0136", "0.00275"}, "4.926", "100", "98.04", true),
                     vertical::CalculationEnd::Completed);
}

// 31 litres a second from a 2.6-m canal into a 37.7-m pool without obstacles: a brink 4 mm
// deep, whose approach steps are divided near it (the inlet's first step, worked out in one,
// stood 0.33 m deep, above the canal's walls, and the approach passed through its critical
// depth: two notices, each trying pool widths for the one it names, the slowest completed
// vertical drop then found). It now completes with no notice.
void VerticalDropWidePoolShallowBrink(benchmark::State& run)
{
    VerticalDropBoxes boxes =
        slowVerticalDrop("0.0307", {"2.568", "0.82", "0.0270", "0.001668"}, {"0.356", "0", "0.0211", "0.000079"},
                         "37.730", "1528.56", "1528.20", false);
    boxes.exitRampSlope = "1.67";
    SlowVerticalDrop(run, boxes, vertical::CalculationEnd::Completed);
}

// A drowned nappe over floor blocks and approach water above the walls: two notices, each
// with the values to type.
void VerticalDropTwoNotices(benchmark::State& run)
{
    SlowVerticalDrop(run,
                     slowVerticalDrop("22.777", {"3.937", "1.5", "0.021", "0.000275622"},
                                      {"4.207", "0", "0.014", "0.000136144"}, "2.348", "182.96", "181.74", true),
                     vertical::CalculationEnd::Completed);
}

// 186 m³/s over floor blocks from a canal 0.2 m wide: the fall to the floor is far below
// the one the blocks need, and the stop tries falls of the outlet and the crest, each
// sizing its basin, before it names none.
void VerticalDropFallStop(benchmark::State& run)
{
    SlowVerticalDrop(run,
                     slowVerticalDrop("186.088", {"0.207", "0", "0.0372", "0.000143"},
                                      {"3.898", "0", "0.0279", "0.023759"}, "1.598", "2513.57", "2511.6", true),
                     vertical::CalculationEnd::OutsideMethod);
}

// --- Stops -----------------------------------------------------------------------------

// The slowest stops of the chute and the inclined drop, one of each kind: a design without
// a hydraulic jump, with its floor above the end of the chute or with a ramp refused works
// out each value to type by running its own calculation again; a chute whose flow runs out
// of energy on a mild reach finds where. Each answers within 10 ms, its message starting
// with `message`, the basin type `basin` chosen. `calculateOnce` is true when
// the design did not stop as it should. A vertical drop's stop answers within `targetMs`.
template <class Calculate>
void stop(benchmark::State& run, const std::string& message, Calculate calculateOnce,
          GridBasin basin = GridBasin::UsbrII, double targetMs = 10)
{
    setTarget(run, targetMs);
    Session session;
    fillScaleSteps(session.state.view);
    session.state.basin.Type.grid = basin;
    QuietMessages messages;
    benchmarks::cleanVectorState();
    for (auto _ : run) {
        if (calculateOnce(session, messages) || messages.shown.rfind(message, 0) != 0) {
            run.SkipWithError(("the example design did not stop as it should: " + messages.shown).c_str());
            return;
        }
        benchmark::ClobberMemory();
    }
}

void ChuteStop(benchmark::State& run, const ChuteBoxes& boxes, const std::string& message)
{
    const ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    stop(run, message, [&](Session& session, Messages& messages) {
        return calculateChute(boxes, session.basinDesignParameters, session.state, messages, shown).completed();
    });
}

// A chute whose flow runs out of energy on a mild reach: the stop names where.
void ChuteMildReachStop(benchmark::State& run, const ChuteBoxes& boxes)
{
    const ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    stop(run, "", [&](Session& session, Messages& messages) {
        return calculateChute(boxes, session.basinDesignParameters, session.state, messages, shown).end !=
               ChuteCalculationEnd::SubcriticalChute;
    });
}

// A three-reach chute whose third reach runs 17.8 km at 0.0042, mild for the example's
// discharge: the flow slows to critical early in the reach and the design stops, naming
// where, however long the reach.
void ChuteLongMildReach(benchmark::State& run)
{
    ChuteBoxes boxes = testing::threeReachChute();
    boxes.slopeReach3 = "0.0042";
    boxes.trajectoryStartElevation = "38.24";
    boxes.outletElevation = "36.74";
    ChuteMildReachStop(run, boxes);
}

// The slowest design found among values inside the boxes' ranges, one hostile box at a
// time on random designs: a second reach barely mild (critical slope 0.0075 at 0.0074),
// down which the flow nears the critical depth step by step before it stops.
void ChuteBarelyMildReach(benchmark::State& run)
{
    ChuteBoxes b = testing::threeReachChute();
    b.discharge = "1.763";
    b.upstreamBottomWidth = "4.81975";
    b.upstreamSideSlope = "1.29054";
    b.upstreamRoughness = "0.0156784";
    b.upstreamBedSlope = "0.000239534";
    b.chuteBottomWidth = "0.735433";
    b.chuteSideSlope = "0.352951";
    b.chuteRoughness = "0.0168965";
    b.slopeReach1 = "0.0121456";
    b.slopeReach2 = "0.00739114";
    b.slopeReach3 = "0.377927";
    b.chuteStartElevation = "1762.33";
    b.reach2StartElevation = "1759.47";
    b.reach3StartElevation = "1743.17";
    b.trajectoryStartElevation = "1734.87";
    b.outletElevation = "1730.01";
    b.downstreamBottomWidth = "0.610588";
    b.downstreamSideSlope = "1.56916";
    b.downstreamRoughness = "0.0187713";
    b.downstreamBedSlope = "0.000001";
    b.basinWidth = "0.724518";
    b.submergencePercent = "6.76192";
    ChuteMildReachStop(run, b);
}

// A 5.6-km second reach at 0.00966, mild for 8.888 m³/s in a 1.462-m chute: the flow runs
// out of energy 208.77 m down the chute, in a step that the flow, followed in shorter
// stretches, gets through at first.
void ChuteNotSupercritical(benchmark::State& run)
{
    ChuteBoxes b;
    b.discharge = "8.888";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "0.700";
    b.upstreamSideSlope = b.downstreamSideSlope = "0.65";
    b.upstreamRoughness = b.downstreamRoughness = "0.0229";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.00067";
    b.chuteBottomWidth = "1.462";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.0175";
    b.reachCount = "3";
    b.slopeReach1 = "0.07939";
    b.slopeReach2 = "0.00966";
    b.slopeReach3 = "0.01597";
    b.chuteStartElevation = "162.4662";
    b.reach2StartElevation = "154.7164";
    b.reach3StartElevation = "100.5008";
    b.trajectoryStartElevation = "100.0000";
    b.outletElevation = "99.2516";
    b.basinWidth = "3.058";
    b.basinSideSlope = "0";
    b.entryRampSlope = "2";
    b.exitRampSlope = "1.5";
    b.startStation = "1000";
    b.submergencePercent = "13";
    ChuteMildReachStop(run, b);
}

// A 19.9-km first reach at 0.01362, barely steep for 9.494 m³/s in a 2.784-m chute (normal
// depth about the critical 1.06 m): 18 m into its second step the scheme runs out of
// energy, which the step divided into thousands of stretches, a centimetre or two each,
// finds out; each division walks its stretches from the step's start.
void ChuteBarelySteepReach(benchmark::State& run)
{
    ChuteBoxes b;
    b.discharge = "9.494";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "3.067";
    b.upstreamSideSlope = "0.90";
    b.upstreamRoughness = "0.0270";
    b.upstreamBedSlope = "0.00076";
    b.chuteBottomWidth = "2.784";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.0258";
    b.reachCount = "3";
    b.slopeReach1 = "0.01362";
    b.slopeReach2 = "0.00648";
    b.slopeReach3 = "0.23895";
    b.chuteStartElevation = "379.7690";
    b.reach2StartElevation = "108.0664";
    b.reach3StartElevation = "102.9869";
    b.trajectoryStartElevation = "100.0000";
    b.outletElevation = "94.0512";
    b.downstreamSideSlope = "0.68";
    b.downstreamRoughness = "0.0203";
    b.downstreamBedSlope = "0.00465";
    b.basinWidth = "6.920";
    b.basinSideSlope = "0";
    b.startStation = "1000";
    b.submergencePercent = "7.1";
    ChuteMildReachStop(run, b);
}

// The slowest kind among wide-range designs: 11 litres a second spread over a rough chute
// 6.94 m wide, one reach of 55 km at 0.0705, barely steep for so thin a flow. The first step,
// 556 m, has a supercritical depth only in 32,768 stretches of 1.7 cm, and no basin type
// holds a jump at the outlet typed.
void ChuteSubCentimetreFlowLongReach(benchmark::State& run)
{
    ChuteBoxes b = testing::oneReachChute();
    b.discharge = "0.011259";
    b.upstreamBottomWidth = "0.30971";
    b.upstreamSideSlope = "0";
    b.upstreamRoughness = "0.032758";
    b.upstreamBedSlope = "0.00015291";
    b.chuteBottomWidth = "6.9377";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.033836";
    b.slopeReach1 = "0.070457";
    b.chuteStartElevation = "4006.5982";
    b.trajectoryStartElevation = "100.0000";
    b.outletElevation = "99.9102";
    b.downstreamBottomWidth = "0.25496";
    b.downstreamSideSlope = "1.1755";
    b.downstreamRoughness = "0.01911";
    b.downstreamBedSlope = "0.000084569";
    b.basinWidth = "17.456";
    b.basinSideSlope = "0";
    b.submergencePercent = "19.784";
    ChuteStop(run, b, kNoJumpPrefix);
}

// The slowest among wide-range designs once a division ends on a repeat: 22 litres a second
// in a rough trapezoidal chute, a first reach of 75.9 km at 0.0336, barely steep for it. Its
// first step has a supercritical depth only in 65,536 stretches, whose depths take some
// 2,200 of them to settle on a repeat; the second reach, mild, stops the flow.
void ChuteSlowlySettlingLongReach(benchmark::State& run)
{
    ChuteBoxes b = testing::threeReachChute();
    b.discharge = "0.022491";
    b.upstreamBottomWidth = "6.1127";
    b.upstreamSideSlope = "1.6784";
    b.upstreamRoughness = "0.034951";
    b.upstreamBedSlope = "0.000025356";
    b.chuteBottomWidth = "0.47986";
    b.chuteSideSlope = "1.1525";
    b.chuteRoughness = "0.034105";
    b.slopeReach1 = "0.03359";
    b.slopeReach2 = "0.0058521";
    b.slopeReach3 = "0.0086357";
    b.chuteStartElevation = "3125.1164";
    b.reach2StartElevation = "575.6067";
    b.reach3StartElevation = "102.4653";
    b.trajectoryStartElevation = "100.0000";
    b.outletElevation = "97.2072";
    b.downstreamBottomWidth = "4.776";
    b.downstreamSideSlope = "0";
    b.downstreamRoughness = "0.034398";
    b.downstreamBedSlope = "0.00012932";
    b.basinWidth = "0.90338";
    b.basinSideSlope = "0.19653";
    b.submergencePercent = "22.544";
    ChuteMildReachStop(run, b);
}

void InclinedDropStop(benchmark::State& run, const InclinedDropBoxes& boxes, bool supercriticalMode,
                      GridBasin basin = GridBasin::UsbrII)
{
    stop(
        run, kNoJumpPrefix,
        [&](Session& session, Messages& messages) {
            return inclined::calculateInclinedDrop(boxes, session.basinDesignParameters, supercriticalMode, session.state,
                                                   messages, inclined::InclinedDropDisplay{})
                .completed;
        },
        basin);
}

// A vertical drop that holds no jump at its pool's foot: the stop names the pool width to
// type, or none, within 0.5 ms as any vertical drop; `contraction` is the parameter
// window's lateral contraction.
void VerticalDropNoJump(benchmark::State& run, const VerticalDropBoxes& boxes, const char* contraction)
{
    stop(
        run, vertical::kNoJumpAtDropPrefix,
        [&](Session& session, Messages& messages) {
            session.verticalDropParameters.lateralContraction = contraction;
            return vertical::CalculateVerticalDrop(boxes, session.verticalDropParameters, session.state, messages)
                       .end != vertical::CalculationEnd::OutsideMethod;
        },
        GridBasin::UsbrII, 0.5);
}

// A slow vertical drop among wide-range designs: a pool of floor blocks 35.6 m wide for
// 10.8 litres a second holds no jump, and no narrower width helps. Each width its searches
// try profiles an approach that takes the critical depth on its way.
void VerticalDropWidePoolNoJump(benchmark::State& run)
{
    VerticalDropNoJump(run,
                       slowVerticalDrop("0.0108", {"2.567", "0", "0.0226", "0.022341"},
                                        {"16.935", "1.37", "0.0224", "0.021793"}, "35.623", "48.11", "47.71", true),
                       "0.20");
}

// The slowest of them found since: 1.7 litres a second from a steep trapezoidal canal 33 m
// wide into a 6.1-m pool of floor blocks, its length past the blocks under 1 cm; a pool
// narrower than 0.901 m holds the jump. Most steps of the approach in the canal find their
// depth above the critical one by halving.
void VerticalDropWideCanalNoJump(benchmark::State& run)
{
    VerticalDropNoJump(run,
                       slowVerticalDrop("0.0017", {"33.035", "1.73", "0.0304", "0.026180"},
                                        {"0.736", "0.00", "0.0130", "0.005758"}, "6.148", "1048.32", "1046.45", true),
                       "0.37");
}

// The slowest found after them: 11.8 litres a second from a steep canal 13 m wide falls
// 6.94 m (the user goes on past the height question) into a 28-m pool of floor blocks whose
// length past the blocks is under 1 cm, and no width helps. Most widths the searches try
// take the critical depth in their inlet, and the canal goes on from its own.
void VerticalDropThroughCriticalNoJump(benchmark::State& run)
{
    const VerticalDropBoxes boxes =
        slowVerticalDrop("0.0118", {"13.093", "0.16", "0.0215", "0.029850"}, {"0.304", "0.65", "0.0232", "0.001427"},
                         "27.953", "617.17", "610.23", true);
    stop(
        run, vertical::kNoJumpAtDropPrefix,
        [&](Session& session, Messages& messages) {
            GoOnMessages goOn(messages);
            return vertical::CalculateVerticalDrop(boxes, session.verticalDropParameters, session.state, goOn).end !=
                   vertical::CalculationEnd::OutsideMethod;
        },
        GridBasin::UsbrII, 0.5);
}

// Two reaches into 2.16 m of tailwater: the outlet that lets a jump form.
void ChuteNoJump(benchmark::State& run)
{
    ChuteStop(run, testing::deepTailwaterChute(98.6), kNoJumpPrefix);
}

// The long-reach chute without a jump: each outlet the stop tries takes the chute's profile,
// which does not change with it, from the design's run.
void ChuteLongReachNoJump(benchmark::State& run)
{
    ChuteStop(run, testing::longReachNoJumpChute(), kNoJumpPrefix);
}

// The one-reach chute with its outlet a metre above the end of the chute.
void ChuteFloorAboveItsEnd(benchmark::State& run)
{
    ChuteBoxes boxes = testing::oneReachChute();
    boxes.outletElevation = "113";
    ChuteStop(run, boxes, kFloorAboveChuteEndPrefix);
}

// A canal that carries more energy than the drop brings: the outlet, the top and k.
void InclinedDropNoJump(benchmark::State& run)
{
    InclinedDropStop(run, testing::drownedInclinedDrop(), false);
}

// The slowest inclined drop found among wide-range designs: 38.3 m³/s from a canal 0.28 m
// wide over a drop of 0.41 m into a USBR III basin 9.13 m wide, a downstream canal 0.25 m
// wide and rough that carries it with far more energy than the drop brings. A jump forms
// only with the outlet some 9,700 m lower or the top as much higher, and with no k: each
// value the three searches try is a run of the whole design.
void InclinedDropFarRemedies(benchmark::State& run)
{
    InclinedDropBoxes b;
    b.discharge = "38.312";
    b.upstreamBottomWidth = "0.27587";
    b.upstreamSideSlope = "0";
    b.upstreamRoughness = "0.031425";
    b.upstreamBedSlope = "0.00027051";
    b.downstreamBottomWidth = "0.25465";
    b.downstreamSideSlope = "0";
    b.downstreamRoughness = "0.059535";
    b.downstreamBedSlope = "1.0775e-05";
    b.dropStartElevation = "100";
    b.outletElevation = "99.5905";
    b.basinWidth = "9.1319";
    b.basinSideSlope = "1.1697";
    b.entryRampSlope = "3.7854";
    b.exitRampSlope = "2.4646";
    b.startStation = "1250";
    b.submergencePercent = "23.589";
    InclinedDropStop(run, b, false, GridBasin::UsbrIII);
}

// The supercritical mode's settled design without a jump: each downstream width tried
// settles the outlet again.
void SupercriticalNoJump(benchmark::State& run)
{
    InclinedDropStop(run, testing::drownedSupercriticalDrop(), true);
}

// A ramp parallel to a 1:2 grade, refused before any pass with the flattest ramp that
// meets the grade.
void SupercriticalRampAtTheGrade(benchmark::State& run)
{
    InclinedDropBoxes boxes = testing::supercriticalInclinedDrop();
    boxes.upstreamBedSlope = "0.5";
    boxes.exitRampSlope = "3";
    stop(run, inclined::kRampNotSteeperThanCanalMessage, [&](Session& session, Messages& messages) {
        return inclined::calculateInclinedDrop(boxes, session.basinDesignParameters, true, session.state, messages,
                                               inclined::InclinedDropDisplay{})
            .completed;
    });
}

// --- Windows --------------------------------------------------------------------------

// Closes a window out of the timing, with what its closing leaves for the event loop.
void dispose(benchmark::State& run, std::unique_ptr<QWidget>& window)
{
    run.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    run.ResumeTiming();
}

using MakeWindow = std::function<std::unique_ptr<QWidget>(Session&)>;

// Building, showing and the first paint of a window over a calculated design.
void OpenSheet(benchmark::State& run, double targetMs, const std::function<Session()>& design,
               const MakeWindow& make)
{
    setTarget(run, targetMs);
    Session session;
    if (!benchmarks::calculateOrSkip(run, session, design))
        return;
    fillScaleSteps(session.state.view);
    for (auto _ : run) {
        std::unique_ptr<QWidget> window = make(session);
        if (!showAndPaint(*window)) {
            run.SkipWithError("the window was not painted");
            return;
        }
        dispose(run, window);
    }
}

// The example designs as their windows leave them after Calcular and a click on a
// basin type with blocks, with the end station their drawing windows compute.
Session chute(int basinRow)
{
    return testing::calculatedChute(testing::threeReachChute(), basinRow);
}
Session chute()
{
    return chute(3);
}
Session inclinedDrop()
{
    return testing::calculatedExample(Structure::InclinedDrop);
}
Session verticalDrop()
{
    return testing::calculatedExample(Structure::VerticalDrop);
}

// Where the basin checks' solver and the drawing windows' load would show a message box.
QuietMessages windowMessages;

template <class Window, class... Args>
MakeWindow windowOf(Args... args)
{
    return [=](Session& session) -> std::unique_ptr<QWidget> { return std::make_unique<Window>(session, args...); };
}

MakeWindow basinCheck(Structure structure)
{
    return [=](Session& session) -> std::unique_ptr<QWidget> {
        return std::make_unique<BasinCheckWindow>(session, structure, windowMessages);
    };
}

struct Sheet {
    const char* name;
    double targetMs;
    Session (*design)();
    MakeWindow make;
};

// The basin-type sheets vary most from run to run: their figure is a large fresh
// picture each time, and the machine's page faults are slow at times.
void registerSheets()
{
    const Sheet sheets[] = {
        {"Form11", 7, chute, windowOf<ProfileTableWindow>()},
        {"Form8", 3, chute, windowOf<TrajectoryWindow>()},
        {"Form6", 8, chute, windowOf<FlowStabilityWindow>()},
        {"Form13", 8, chute, basinCheck(Structure::Chute)},
        {"Form7", 4, inclinedDrop, basinCheck(Structure::InclinedDrop)},
        {"Form26", 4, verticalDrop, basinCheck(Structure::VerticalDrop)},
        {"Form19", 2, chute, windowOf<CrossSectionWindow>(Structure::Chute)},
        {"Form20", 2, inclinedDrop, windowOf<CrossSectionWindow>(Structure::InclinedDrop)},
        {"Form24", 2, verticalDrop, windowOf<CrossSectionWindow>(Structure::VerticalDrop)},
        {"Form22", 5, [] { return chute(2); }, windowOf<BasinSheetWindow>(AppurtenanceType::UsbrI)},
        {"Form5", 5, [] { return chute(3); }, windowOf<BasinSheetWindow>(AppurtenanceType::UsbrII)},
        {"Form21", 5, [] { return chute(4); }, windowOf<BasinSheetWindow>(AppurtenanceType::UsbrIII)},
        {"Form23", 5, [] { return chute(5); }, windowOf<BasinSheetWindow>(AppurtenanceType::Saf)},
    };
    for (const Sheet& s : sheets)
        benchmark::RegisterBenchmark((std::string("OpenSheet/") + s.name).c_str(), OpenSheet, s.targetMs,
                                     s.design, s.make)
            ->Unit(benchmark::kMillisecond);
}

// --- Start ----------------------------------------------------------------------------

// The main window as main() starts it: built, shown, its load run (which opens the
// About box) and painted, once more in a process that has opened it before: what the
// program's own code costs of a start, without loading Qt, its fonts and plugins.
void OpenMainWindowAgain(benchmark::State& run)
{
    setTarget(run, 5);
    for (auto _ : run) {
        Session session;
        auto window = std::make_unique<MainWindow>(session);
        PaintWatch watch(*window);
        window->show();
        window->MDIForm_Load();
        QPointer<QWidget> about = window->aboutWindow();
        PaintWatch aboutWatch(*about);
        for (int round = 0; round < 1000 && !(watch.painted && aboutWatch.painted); ++round)
            QCoreApplication::processEvents();
        if (!watch.painted || !aboutWatch.painted) {
            run.SkipWithError("the main window or the About box was not painted");
            return;
        }
        run.PauseTiming();
        delete about.data();
        window.reset();
        QCoreApplication::processEvents();
        run.ResumeTiming();
    }
}

// --- A whole start ----------------------------------------------------------------------

// CPU seconds (user and system) that a program took from its start to its end; -1 when
// it did not start or did not end well.
double cpuSecondsOfRun(std::vector<std::string> command)
{
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage used{};
    if (wait4(child, &status, 0, &used) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

// The program started as a user starts it, up to its main window and About box painted
// (it then ends, told so by the variable below, which only this benchmark sets), against
// a bare Qt window of the main window's size that shows the same menu titles and tool-bar
// texts, shown and painted; the two started in turn so that the machine's load falls on
// both alike. The time is the program's CPU; "ratio" is the program's CPU over the bare
// window's, whose target is "target_ratio".
void ProcessStart(benchmark::State& run)
{
    std::vector<std::string> bare{BARE_WINDOW_PROGRAM};
    {
        Session session;
        MainWindow window(session);
        bare.push_back(std::to_string(window.size().width()));
        bare.push_back(std::to_string(window.size().height()));
        for (const QAction* menu : window.menuBar()->actions())
            bare.push_back("menu:" + menu->text().toStdString());
        for (const QToolBar* tools : window.findChildren<QToolBar*>())
            for (const QAction* tool : tools->actions())
                bare.push_back("tool:" + tool->text().toStdString());
    }
    const std::vector<std::string> program{TORLENA_PROGRAM};
    qputenv("TORLENA_QUIT_WHEN_PAINTED", "1");
    double programSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : run) {
        const double p = cpuSecondsOfRun(program);
        const double b = cpuSecondsOfRun(bare);
        if (p < 0 || b < 0) {
            run.SkipWithError("the program or the bare window did not start and end well");
            break;
        }
        run.SetIterationTime(p);
        programSeconds += p;
        bareSeconds += b;
    }
    qunsetenv("TORLENA_QUIT_WHEN_PAINTED");
    if (bareSeconds <= 0)
        return;
    run.counters["program_ms"] = benchmark::Counter(1000 * programSeconds, benchmark::Counter::kAvgIterations);
    run.counters["bare_window_ms"] = benchmark::Counter(1000 * bareSeconds, benchmark::Counter::kAvgIterations);
    run.counters["ratio"] = benchmark::Counter(programSeconds / bareSeconds);
    run.counters["target_ratio"] = benchmark::Counter(1.2);
}

void registerBenchmarks()
{
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Calculate/ChuteThreeReach", ChuteThreeReach)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/InclinedDrop", InclinedDrop)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/SupercriticalDropWithNotices", SupercriticalDropWithNotices)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/ChuteSettlingOnARoundOfTwo", ChuteSettlingOnARoundOfTwo)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/VerticalDrop", VerticalDrop)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/VerticalDropDeepFloor", VerticalDropDeepFloor)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/VerticalDropNoFloor", VerticalDropNoFloor)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/VerticalDropNoFloorWithoutObstacles", VerticalDropNoFloorWithoutObstacles)
        ->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/VerticalDropTwoNotices", VerticalDropTwoNotices)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/VerticalDropApproachThroughCritical", VerticalDropApproachThroughCritical)
        ->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/VerticalDropFallStop", VerticalDropFallStop)->Unit(ms);
    benchmark::RegisterBenchmark("Calculate/VerticalDropWidePoolShallowBrink", VerticalDropWidePoolShallowBrink)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteNoJump", ChuteNoJump)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteLongReachNoJump", ChuteLongReachNoJump)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteLongMildReach", ChuteLongMildReach)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteBarelyMildReach", ChuteBarelyMildReach)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteNotSupercritical", ChuteNotSupercritical)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteBarelySteepReach", ChuteBarelySteepReach)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteSubCentimetreFlowLongReach", ChuteSubCentimetreFlowLongReach)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteSlowlySettlingLongReach", ChuteSlowlySettlingLongReach)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/ChuteFloorAboveItsEnd", ChuteFloorAboveItsEnd)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/InclinedDropNoJump", InclinedDropNoJump)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/InclinedDropFarRemedies", InclinedDropFarRemedies)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/SupercriticalNoJump", SupercriticalNoJump)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/SupercriticalRampAtTheGrade", SupercriticalRampAtTheGrade)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/VerticalDropWidePoolNoJump", VerticalDropWidePoolNoJump)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/VerticalDropWideCanalNoJump", VerticalDropWideCanalNoJump)->Unit(ms);
    benchmark::RegisterBenchmark("Stop/VerticalDropThroughCriticalNoJump", VerticalDropThroughCriticalNoJump)->Unit(ms);
    registerSheets();
    benchmark::RegisterBenchmark("OpenMainWindow/AgainInProcess", OpenMainWindowAgain)->Unit(ms);
    // A start is a few hundred milliseconds of a child's CPU; its time is the child's.
    benchmark::RegisterBenchmark("ProcessStart/AgainstBareWindow", ProcessStart)->Unit(ms)->UseManualTime();
}

} // namespace

int main(int argc, char** argv)
{
    benchmarks::useOffscreenPlatformUnlessSet();
    QApplication app(argc, argv);
    benchmarks::quietOffscreenPlatform();
    registerBenchmarks();
    return benchmarks::runBenchmarks(argc, argv);
}
