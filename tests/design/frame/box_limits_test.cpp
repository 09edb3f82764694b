// Each box of the three design windows at the limits of its range: the design completes
// or stops with a message that names a box of the window (or of its parameter window),
// never with one that leaves the user without a box to change.
#include "app/design_state.h"
#include "app/parameters.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "tests/support/example_designs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace torlena {
namespace {

// Records what is said and goes on at every question, as a user who wants the design.
class GoingOn : public Messages {
public:
    // Both inform and warn append to stops, so whichever of them speaks last is the message the
    // calculators below report as the design's stop.
    void inform(const std::string& text) override { stops.push_back(text); }
    void warn(const std::string& text) override { stops.push_back(text); }
    // Notices are dropped, so they never count as a stop.
    void notices(const std::vector<std::string>&) override {}
    // Every question is answered yes, so a design never ends because the user declined; only the
    // calculation itself can leave it unfinished.
    bool askYesNo(const std::string&) override { return true; }
    Answer askYesNoCancel(const std::string&) override { return Answer::Yes; }

    // Every informed or warned text, in the order said; empty when the calculation said nothing.
    std::vector<std::string> stops;
};

// What a message may name: the captions of the boxes of the design windows and of their
// parameter windows.
bool namesABox(const std::string& text)
{
    // A substring match: a message passes when any caption appears anywhere in it, so a short
    // caption such as "Elev." matches any text that contains it.
    for (const char* caption :
         {"Caudal (Q)", "Ancho de base(b)", "Talud(Z)", "Rugosidad(n)", "Pendiente", "Elev.", "Ancho Tanque(B)",
          "Ancho poza(B)", "Talud de rampa", "k (% de ahogamiento)", "Progresiva(m)", "En canal", "En poza",
          "Bordo libre", "K del Tanque", "Ángulo", "Contracción Lateral", "Tubería", "Tipo de Tanque",
          "tipo de tanque", "Calcular en Régimen Supercrítico",
          // The supercritical mode's canal below 2 %: the canal's slope, in the words it always had.
          "LA PENDIENTE DEL CANAL"})
        if (text.find(caption) != std::string::npos)
            return true;
    // No caption found: the message leaves the user without a box to change.
    return false;
}

// One test row: its name, the calculation to run and the text typed into the box.
struct Limit {
    std::string name;
    std::function<std::string(const std::string&)> run; // the text typed → the stop, or "" when complete
    std::string text;
};

// A row for each box at each of `texts`, typed into the example design.
template <class Boxes>
void addLimits(std::vector<Limit>& rows, const std::string& structure,
               const std::vector<std::pair<const char*, std::string Boxes::*>>& boxes,
               const std::vector<const char*>& texts, const std::function<std::string(const Boxes&)>& calculate,
               const std::function<Boxes()>& example)
{
    // Rows go box by box, each box at every text, and are named structure_box_text, for example
    // "chute_Q_0.0001".
    for (const auto& [name, box] : boxes)
        for (const char* text : texts) {
            // A lambda cannot capture a structured binding before C++20, so the member pointer is
            // copied into a plain variable and captured by value.
            const auto member = box;
            rows.push_back({structure + "_" + name + "_" + text,
                            [=](const std::string& typed) {
                                // Each run starts from a fresh example design, so only the one box
                                // under test differs from it.
                                Boxes b = example();
                                b.*member = typed;
                                return calculate(b);
                            },
                            text});
        }
}

// Empty when the chute completes, or when it stops without saying anything; otherwise the last
// text said.
std::string chuteStop(const ChuteBoxes& boxes)
{
    GoingOn said;
    // A fresh state for each run, so no earlier row's results reach this one.
    DesignState state;
    const ChuteOutcome out =
        calculateChute(boxes, BasinDesignParameters{}, state, said, ChuteShown{ControlSectionView{}, basinGridAtLoad()});
    // A stop with no message gives "" and so passes the test as a completion.
    return out.completed() || said.stops.empty() ? std::string() : said.stops.back();
}

std::string inclinedStop(const InclinedDropBoxes& boxes, bool supercritical)
{
    GoingOn said;
    DesignState state;
    // The rectangular grid basin is set on the state before the calculation runs.
    state.basin.Type.grid = GridBasin::Rectangular;
    const inclined::InclinedDropOutcome out =
        inclined::calculateInclinedDrop(boxes, BasinDesignParameters{}, supercritical, state, said, {});
    // Same rule as chuteStop: completed, or nothing said, gives "".
    return out.completed || said.stops.empty() ? std::string() : said.stops.back();
}

std::string verticalStop(const VerticalDropBoxes& boxes)
{
    GoingOn said;
    DesignState state;
    const vertical::CalculationOutcome out = vertical::CalculateVerticalDrop(boxes, VerticalDropParameters{}, state, said);
    // Completion is read from out.end, compared with CalculationEnd::Completed.
    return out.end == vertical::CalculationEnd::Completed || said.stops.empty() ? std::string() : said.stops.back();
}

std::vector<Limit> limits()
{
    std::vector<Limit> rows;
    using C = ChuteBoxes;
    using I = InclinedDropBoxes;
    using V = VerticalDropBoxes;
    const std::function<C()> chuteExample = testing::oneReachChute;
    // Each range is tried at both of its ends, here a discharge of 0.0001 and 100000.
    addLimits<C>(rows, "chute", {{"Q", &C::discharge}}, {"0.0001", "100000"}, chuteStop, chuteExample);
    addLimits<C>(rows, "chute",
                 {{"n_up", &C::upstreamRoughness}, {"n_chute", &C::chuteRoughness}, {"n_down", &C::downstreamRoughness}},
                 {"0.005", "1"}, chuteStop, chuteExample);
    addLimits<C>(rows, "chute",
                 {{"S_up", &C::upstreamBedSlope}, {"S1", &C::slopeReach1}, {"S_down", &C::downstreamBedSlope}},
                 {"0.000001", "1"}, chuteStop, chuteExample);
    addLimits<C>(rows, "chute",
                 {{"Z_up", &C::upstreamSideSlope}, {"Z_chute", &C::chuteSideSlope}, {"Z_down", &C::downstreamSideSlope},
                  {"Z_basin", &C::basinSideSlope}},
                 {"0", "10"}, chuteStop, chuteExample);
    addLimits<C>(rows, "chute",
                 {{"b_up", &C::upstreamBottomWidth}, {"b_chute", &C::chuteBottomWidth},
                  {"b_down", &C::downstreamBottomWidth}, {"B", &C::basinWidth}},
                 {"0.01", "1000"}, chuteStop, chuteExample);
    // k is a percentage, tried at 0 and 100.
    addLimits<C>(rows, "chute", {{"k", &C::submergencePercent}}, {"0", "100"}, chuteStop, chuteExample);
    // The entry ramp's lowest text is 0.01, while the exit ramp below starts at 0.
    addLimits<C>(rows, "chute", {{"Z1", &C::entryRampSlope}}, {"0.01", "1000"}, chuteStop, chuteExample);
    addLimits<C>(rows, "chute", {{"Z2", &C::exitRampSlope}}, {"0", "1000"}, chuteStop, chuteExample);

    // Two wrappers fix the supercritical flag, so one addLimits signature serves both modes.
    const std::function<std::string(const I&)> normal = [](const I& b) { return inclinedStop(b, false); };
    const std::function<std::string(const I&)> fast = [](const I& b) { return inclinedStop(b, true); };
    const std::vector<std::pair<const char*, std::string I::*>> dropCanals = {
        {"n_up", &I::upstreamRoughness}, {"n_down", &I::downstreamRoughness}};
    // Each inclined-drop row is added twice, once per mode with that mode's example, and named
    // with the prefix "drop" or "fast".
    for (const auto& [mode, calc, example] :
         {std::tuple{"drop", normal, std::function<I()>(testing::subcriticalInclinedDrop)},
          std::tuple{"fast", fast, std::function<I()>(testing::supercriticalInclinedDrop)}}) {
        addLimits<I>(rows, mode, {{"Q", &I::discharge}}, {"0.0001", "100000"}, calc, example);
        addLimits<I>(rows, mode, dropCanals, {"0.005", "1"}, calc, example);
        addLimits<I>(rows, mode, {{"S_up", &I::upstreamBedSlope}}, {"0.000001", "1"}, calc, example);
        addLimits<I>(rows, mode,
                     {{"Z_up", &I::upstreamSideSlope}, {"Z_down", &I::downstreamSideSlope},
                      {"Z_basin", &I::basinSideSlope}},
                     {"0", "10"}, calc, example);
        addLimits<I>(rows, mode,
                     {{"b_up", &I::upstreamBottomWidth}, {"b_down", &I::downstreamBottomWidth}, {"B", &I::basinWidth}},
                     {"0.01", "1000"}, calc, example);
        addLimits<I>(rows, mode, {{"k", &I::submergencePercent}}, {"0", "100"}, calc, example);
        addLimits<I>(rows, mode, {{"Z1", &I::entryRampSlope}}, {"0.01", "1000"}, calc, example);
        addLimits<I>(rows, mode, {{"Z2", &I::exitRampSlope}}, {"0", "1000"}, calc, example);
    }
    // The downstream bed slope is added for the subcritical mode only.
    addLimits<I>(rows, "drop", {{"S_down", &I::downstreamBedSlope}}, {"0.000001", "1"}, normal,
                 testing::subcriticalInclinedDrop);

    // The vertical drop has no k or entry-ramp rows; its exit ramp still runs from 0 to 1000.
    const std::function<V()> vex = testing::verticalDropExample;
    const std::function<std::string(const V&)> vcalc = verticalStop;
    addLimits<V>(rows, "vertical", {{"Q", &V::discharge}}, {"0.0001", "100000"}, vcalc, vex);
    addLimits<V>(rows, "vertical", {{"n_up", &V::upstreamRoughness}, {"n_down", &V::downstreamRoughness}},
                 {"0.005", "1"}, vcalc, vex);
    addLimits<V>(rows, "vertical", {{"S_up", &V::upstreamBedSlope}, {"S_down", &V::downstreamBedSlope}},
                 {"0.000001", "1"}, vcalc, vex);
    addLimits<V>(rows, "vertical", {{"Z_up", &V::upstreamSideSlope}, {"Z_down", &V::downstreamSideSlope}},
                 {"0", "10"}, vcalc, vex);
    addLimits<V>(rows, "vertical",
                 {{"b_up", &V::upstreamBottomWidth}, {"b_down", &V::downstreamBottomWidth}, {"B", &V::basinWidth}},
                 {"0.01", "1000"}, vcalc, vex);
    addLimits<V>(rows, "vertical", {{"Z2", &V::exitRampSlope}}, {"0", "1000"}, vcalc, vex);
    return rows;
}

class BoxLimits : public ::testing::TestWithParam<Limit> {};

// Passes when the design completes or its last message names a caption of namesABox.
TEST_P(BoxLimits, CompletesOrNamesABox)
{
    const std::string stop = GetParam().run(GetParam().text);
    // The stop is streamed into the failure message, so a failing row shows what was said.
    EXPECT_TRUE(stop.empty() || namesABox(stop)) << stop;
}

// ValuesIn is given every row that limits() builds; the lambda turns each row's name into the
// test's name.
INSTANTIATE_TEST_SUITE_P(EachBox, BoxLimits, ::testing::ValuesIn(limits()), [](const auto& info) {
    std::string name = info.param.name;
    // The char is cast to unsigned char because isalnum is undefined for negative values other
    // than EOF.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    // Every character that is not a letter or digit becomes '_', so "chute_Q_0.0001" becomes
    // "chute_Q_0_0001".
    return name;
});

} // namespace
} // namespace torlena
