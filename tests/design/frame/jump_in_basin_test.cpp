// A design completes only with a hydraulic jump in its basin: the check of the jump the
// solver found, designs without one through the chute's and the inclined drop's
// calculations, and the worked designs unchanged when every elevation is raised.
#include "app/numtext.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "design/frame/basin_jump_solver.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "tests/support/case_names.h"
#include "tests/support/design_state_compare.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/no_jump_message.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace torlena {
namespace {

using testing::CaseName;
using testing::FakeMessages;

// --- The check ---------------------------------------------------------------------------

// The worked jump of the jump rules (Q 2, B 2, rectangular): y1 0.114, y2 1.283, Froude
// 8.32, floor 0.594 m below the outlet bed.
DesignState workedJump()
{
    DesignState s;
    s.jump.Depth1 = 0.114f;
    s.jump.Depth2 = 1.283f;
    s.jump.Froude1 = 8.32f;
    s.basin.Depth = 0.594f;
    return s;
}

struct CheckCase {
    std::string name;
    std::function<void(DesignState&)> edit;
    bool forms; // whether the jump forms
};

class JumpCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(JumpCheck, FormsOnlyWithEveryConditionMet)
{
    const CheckCase& c = GetParam();
    DesignState s = workedJump();
    c.edit(s);
    EXPECT_EQ(jumpFormsInBasin(s.jump, s.basin), c.forms);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Conditions, JumpCheck,
    ::testing::Values(
        CheckCase{"worked jump", [](DesignState&) {}, true},
        // A floor level with the outlet bed is a basin of depth 0: allowed.
        CheckCase{"no basin depth", [](DesignState& s) { s.basin.Depth = 0; }, true},
        CheckCase{"negative entering depth", [](DesignState& s) { s.jump.Depth1 = -0.114f; },
                  false},
        CheckCase{"entering depth 0", [](DesignState& s) { s.jump.Depth1 = 0; }, false},
        CheckCase{"entering depth not a number", [](DesignState& s) { s.jump.Depth1 = kNaN; },
                  false},
        CheckCase{"negative sequent depth", [](DesignState& s) { s.jump.Depth2 = -15.55f; },
                  false},
        CheckCase{"infinite sequent depth", [](DesignState& s) { s.jump.Depth2 = kInfinity; },
                  false},
        // A pair once reported as a jump (175.86 m twice): equal depths are no jump.
        CheckCase{"equal depths",
                  [](DesignState& s) { s.jump.Depth1 = s.jump.Depth2 = 175.86f; }, false},
        CheckCase{"depths swapped",
                  [](DesignState& s) {
                      s.jump.Depth1 = 1.283f;
                      s.jump.Depth2 = 0.114f;
                  },
                  false},
        CheckCase{"subcritical entry", [](DesignState& s) { s.jump.Froude1 = 0.343f; }, false},
        CheckCase{"Froude exactly 1", [](DesignState& s) { s.jump.Froude1 = 1; }, false},
        CheckCase{"Froude not a number", [](DesignState& s) { s.jump.Froude1 = kNaN; }, false},
        CheckCase{"basin floor above the outlet bed", [](DesignState& s) { s.basin.Depth = -0.05f; },
                  false},
        CheckCase{"basin depth not a number", [](DesignState& s) { s.basin.Depth = kNaN; }, false},
        // A sequent depth 4 mm above the entering one is rounding noise next to the
        // centimetre a jump must rise at least (it once passed in the inclined drop).
        CheckCase{"sequent depth 4 mm above",
                  [](DesignState& s) {
                      s.jump.Depth1 = 1.0f;
                      s.jump.Depth2 = 1.004f;
                      s.jump.Froude1 = 1.5f;
                  },
                  false},
        // The depths of a drop whose start and outlet were once both 1568.58 m.
        CheckCase{"equal to seven digits",
                  [](DesignState& s) {
                      s.jump.Depth1 = 0.367358f;
                      s.jump.Depth2 = 0.3673581f;
                      s.jump.Froude1 = 1.0000001f;
                  },
                  false},
        CheckCase{"sequent depth 1 cm above",
                  [](DesignState& s) {
                      s.jump.Depth1 = 0.5f;
                      s.jump.Depth2 = 0.5100001f;
                      s.jump.Froude1 = 1.02f;
                  },
                  true}),
    CaseName());

// --- Designs without a jump ----------------------------------------------------------------

// What a stopped calculation left for the window.
struct Stopped {
    bool completed = true;
    std::vector<std::string> messages;
    bool verdicts = true;      // the basin grid shows verdicts
    bool labelWritten = true;  // the submergence label was given a text
    bool menusEnabled = true;
    std::string stateChanged; // the first variable a reader would take that the design wrote
};

Stopped stoppedChute(const ChuteBoxes& boxes)
{
    DesignState state;
    state.basin.Type.grid = GridBasin::UsbrII;
    const DesignState before = state;
    FakeMessages messages;
    const ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    const ChuteOutcome out = calculateChute(boxes, BasinDesignParameters{}, state, messages, shown);
    EXPECT_EQ(out.end == ChuteCalculationEnd::NoJump, !out.completed());
    return {out.completed(),
            messages.texts(),
            out.grid && hasBasinVerdicts(*out.grid),
            out.submergenceCaption.has_value(),
            out.resultMenusEnabled || out.tableMenuEnabled,
            testing::firstDifference(state, before)};
}

Stopped stoppedInclinedDrop(const InclinedDropBoxes& boxes, bool supercriticalMode)
{
    DesignState state;
    state.basin.Type.grid = GridBasin::Rectangular;
    const DesignState before = state;
    FakeMessages messages;
    const inclined::InclinedDropOutcome out = inclined::calculateInclinedDrop(
        boxes, BasinDesignParameters{}, supercriticalMode, state, messages, inclined::InclinedDropDisplay{});
    // The computed outlet and submergence are written only by a design that completes.
    EXPECT_EQ(out.boxes.outletElevation, boxes.outletElevation);
    EXPECT_EQ(out.boxes.submergencePercent, boxes.submergencePercent);
    return {out.completed,
            messages.texts(),
            hasBasinVerdicts(out.display.grid),
            !out.display.levelMatchingSubmergence.empty(),
            out.completed,
            testing::firstDifference(state, before)};
}

struct NoJumpCase {
    std::string name;
    std::function<Stopped()> run;
    const char* change; // the change the message names, with its value
};

class NoJumpDesign : public ::testing::TestWithParam<NoJumpCase> {};

TEST_P(NoJumpDesign, StopsWithItsMessageAndNothingOnScreen)
{
    const Stopped s = GetParam().run();
    EXPECT_FALSE(s.completed);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_TRUE(testing::namedValue(s.messages[0], GetParam().change)) << s.messages[0];
    EXPECT_FALSE(s.verdicts);
    EXPECT_FALSE(s.labelWritten);
    EXPECT_FALSE(s.menusEnabled);
    EXPECT_EQ(s.stateChanged, ""); // nothing a sheet, drawing or export would take
}

INSTANTIATE_TEST_SUITE_P(
    Reported, NoJumpDesign,
    ::testing::Values(NoJumpCase{"chute two reaches at 100 m",
                                 [] { return stoppedChute(testing::drownedTwoReachChute(100)); },
                                 testing::kLowerOutletChange},
                      NoJumpCase{"inclined drop normal mode",
                                 [] { return stoppedInclinedDrop(testing::drownedInclinedDrop(), false); },
                                 testing::kLowerOutletChange},
                      // A later pass of the outlet iteration: the verdicts of the first go too.
                      NoJumpCase{"inclined drop supercritical mode",
                                 [] { return stoppedInclinedDrop(testing::drownedSupercriticalDrop(), true); },
                                 testing::kWidenDownstreamChange}),
    CaseName());

// The same chute at every base elevation: which wrong root the solver found once
// depended on it; no elevation may let the design complete, and the outlet the message
// names lies as far below the chute's end at every one.
class NoJumpAtAnyElevation : public ::testing::TestWithParam<double> {};

TEST_P(NoJumpAtAnyElevation, TwoReachChuteStops)
{
    const double base = GetParam();
    const Stopped s = stoppedChute(testing::drownedTwoReachChute(base));
    EXPECT_FALSE(s.completed);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.stateChanged, "");
    const Stopped at100 = stoppedChute(testing::drownedTwoReachChute(100));
    const std::optional<std::string> outlet = testing::namedValue(s.messages[0], testing::kLowerOutletChange);
    const std::optional<std::string> outlet100 = testing::namedValue(at100.messages[0], testing::kLowerOutletChange);
    ASSERT_TRUE(outlet && outlet100) << s.messages[0];
    EXPECT_NEAR(Val(*outlet) - base, Val(*outlet100) - 100, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Sweep, NoJumpAtAnyElevation, ::testing::Values(100, 500, 1000, 1500, 2000, 3000),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "E" + std::to_string(static_cast<int>(info.param));
                         });

// --- Worked designs raised by 3,500 m ----------------------------------------------------------

// What the user reads of a completed design: results rounded to 3 decimals, elevations
// less the raise, the messages and the submergence label.
struct Shown {
    std::map<std::string, double> values;
    std::vector<std::string> messages;
    std::string label;
};

std::string raised(const std::string& text, double raise)
{
    return text.empty() ? text : numText(Val(text) + raise);
}

void addJump(Shown& shown, const DesignState& s, double raise)
{
    const auto put = [&](const char* key, double value) { shown.values[key] = Round(value, 3); };
    put("y0", s.control.DropStartDepth);
    put("y1", s.jump.Depth1);
    put("y2", s.jump.Depth2);
    put("Fr", s.jump.Froude1);
    put("floor", s.basin.FloorElevation - raise);
    put("depth", s.basin.Depth);
    put("length", s.basin.Length);
    put("rampTop", s.profile.RampTopElevation - raise);
    put("xT", s.profile.CurveHorizontalLength);
}

Shown shownChute(ChuteBoxes boxes, int basinType, double raise)
{
    for (std::string* elevation : {&boxes.chuteStartElevation, &boxes.reach2StartElevation, &boxes.reach3StartElevation,
                                   &boxes.trajectoryStartElevation, &boxes.outletElevation})
        *elevation = raised(*elevation, raise);
    DesignState state;
    state.basin.Type.grid = gridBasinAtRow(basinType);
    FakeMessages messages;
    const ChuteShown before{ControlSectionView{}, basinGridAtLoad()};
    const ChuteOutcome out = calculateChute(boxes, BasinDesignParameters{}, state, messages, before);
    EXPECT_TRUE(out.completed());
    Shown shown;
    addJump(shown, state, raise);
    shown.messages = messages.texts();
    shown.label = out.submergenceCaption.value_or("");
    return shown;
}

Shown shownInclinedDrop(InclinedDropBoxes boxes, bool supercriticalMode, int basinType, double raise,
                        std::deque<bool> answers = {})
{
    boxes.dropStartElevation = raised(boxes.dropStartElevation, raise);
    boxes.outletElevation = raised(boxes.outletElevation, raise);
    DesignState state;
    state.basin.Type.grid = gridBasinAtRow(basinType);
    FakeMessages messages;
    messages.answers = answers;
    const inclined::InclinedDropOutcome out = inclined::calculateInclinedDrop(
        boxes, BasinDesignParameters{}, supercriticalMode, state, messages, inclined::InclinedDropDisplay{});
    EXPECT_TRUE(out.completed);
    Shown shown;
    addJump(shown, state, raise);
    shown.values["outlet"] = Round(Val(out.boxes.outletElevation) - raise, 3);
    shown.values["submergence"] = Val(out.boxes.submergencePercent);
    shown.messages = messages.texts();
    shown.label = out.display.levelMatchingSubmergence;
    return shown;
}

struct WorkedCase {
    std::string name;
    std::function<Shown(double raise)> run;
    std::map<std::string, double> values; // what the design's own test holds, rounded
    std::vector<std::string> messages;
    const char* label; // nullptr: not given by the design's own test
};

class RaisedDesign : public ::testing::TestWithParam<std::tuple<WorkedCase, double>> {};

TEST_P(RaisedDesign, RoundedResultsStay)
{
    const auto& [c, raise] = GetParam();
    const Shown shown = c.run(raise);
    for (const auto& [key, value] : c.values) {
        SCOPED_TRACE(key);
        ASSERT_EQ(shown.values.count(key), 1u);
        EXPECT_NEAR(shown.values.at(key), value, 1e-9);
    }
    EXPECT_EQ(shown.messages, c.messages);
    if (c.label) {
        EXPECT_EQ(shown.label, c.label);
    }
}

const char* const kChoose = "Seleccione el Tipo de Tanque Amortiguador a utilizar";

// Each row's values are those of the design's own calculation test (hand calculations),
// rounded to 3 decimals; the Froude numbers are those of the toe depths shown.
const WorkedCase kWorkedDesigns[] = {
    {"one reach chute",
     [](double raise) { return shownChute(testing::oneReachChute(), 1, raise); },
     {{"y0", 0.344},
      {"y1", 0.130},
      {"y2", 1.501},
      {"Fr", 8.502},
      {"floor", 109.736},
      {"depth", 0.764},
      {"length", 6.854},
      {"rampTop", 110.532},
      {"xT", 5.061}},
     {"Ancho de poza debe ser menor de: 2.052", testing::kExampleChuteInletMessage},
     "k=  3.25%  ;Y2=h+Yw"},
    {"two reach chute",
     [](double raise) { return shownChute(testing::twoReachChute(), 0, raise); },
     {{"y0", 0.275}, {"floor", 109.613}},
     {"Ancho de poza debe ser menor de: 1.842", kChoose,
      Messages::paragraphText({testing::kExampleChuteInletMessage, testing::kTwoReachChuteWallMessage})},
     "k=  3.33%  ;Y2=h+Yw"},
    {"three reach chute",
     [](double raise) { return shownChute(testing::threeReachChute(), 0, raise); },
     {{"y0", 0.346}, {"floor", 109.739}},
     {"Ancho de poza debe ser menor de: 2.061", kChoose, testing::kExampleChuteInletMessage},
     "k=  3.24%  ;Y2=h+Yw"},
    {"inclined drop subcritical approach",
     [](double raise) { return shownInclinedDrop(testing::subcriticalInclinedDrop(), false, 1, raise); },
     {{"y0", 0.438},
      {"y1", 0.104},
      {"y2", 1.221},
      {"Fr", 8.632},
      {"floor", 96.616},
      {"depth", 0.4},
      {"length", 5.583},
      {"rampTop", 100.168},
      {"xT", 0.692}},
     {},
     "k=  0.73%  ;Y2=h+Yw"},
    {"inclined drop of 5.5 m",
     [](double raise) { return shownInclinedDrop(testing::highInclinedDrop(), false, 1, raise, {true}); },
     {{"y1", 0.081}, {"y2", 1.398}, {"Fr", 12.48}, {"floor", 99.428}, {"depth", 0.55}, {"length", 6.582}},
     {"DESNIVEL > 4.50M; DESEA CONTINUAR EL CALCULO?\n\nDesnivel calculado: 5.5 m."},
     nullptr},
    {"inclined drop supercritical approach",
     [](double raise) { return shownInclinedDrop(testing::steepApproachInclinedDrop(), false, 2, raise); },
     {{"y0", 0.283},
      {"y1", 0.102},
      {"y2", 1.233},
      {"floor", 97.291},
      {"length", 7.524},
      {"rampTop", 99.755},
      {"xT", 0.934}},
     // USBR I, chosen, is not meant for a Froude number of 11: the design says so.
     {"Ancho de poza debe ser menor de: 2.109",
      "El tipo de tanque elegido, USBR - I (2.5 <= Fr <4.5), es No Factible para este diseño: Fr > 4.5. Elija un "
      "tipo Factible en la tabla de tipos de tanque."},
     "k=  0.25%  ;Y2=h+Yw"},
    {"inclined drop supercritical mode",
     [](double raise) { return shownInclinedDrop(testing::supercriticalInclinedDrop(), true, 1, raise); },
     {{"y1", 0.127},
      {"y2", 1.090},
      {"Fr", 6.416},
      {"floor", 98.822},
      {"depth", 0.75},
      {"length", 4.817},
      {"outlet", 99.564},
      {"submergence", 8.85}},
     {"Ancho de poza debe ser menor de: 1.482"},
     "k=  8.85%  ;Y2=h+Yw"},
};

INSTANTIATE_TEST_SUITE_P(Examples, RaisedDesign,
                         ::testing::Combine(::testing::ValuesIn(kWorkedDesigns), ::testing::Values(0.0, 3500.0)),
                         [](const ::testing::TestParamInfo<std::tuple<WorkedCase, double>>& info) {
                             return testing::readableName(std::get<0>(info.param).name) + "_plus" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

// Designs at the edges of the jump raised by 3,500 m: every rounded value the user reads
// stays as it was, the elevations by the raise, up to the last digit that single
// precision keeps there (2.4e-4 m at 3,600 m). The jump's Froude number is that of the
// toe depth shown, at either elevation.
struct EdgeDesign {
    std::string name;
    std::function<Shown(double raise)> run;
};

class RaisedEdgeDesign : public ::testing::TestWithParam<EdgeDesign> {};

TEST_P(RaisedEdgeDesign, ShowsTheSameJump)
{
    const Shown base = GetParam().run(0);
    const Shown raised = GetParam().run(3500);
    for (const auto& [key, value] : base.values) {
        SCOPED_TRACE(key);
        const bool elevation = key == "floor" || key == "rampTop" || key == "outlet";
        EXPECT_NEAR(raised.values.at(key), value, elevation ? 0.0010001 : 1e-9);
    }
    EXPECT_EQ(raised.messages, base.messages);
    EXPECT_EQ(raised.label, base.label);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RaisedEdgeDesign,
    ::testing::Values(
        // The toe held up the ramp by 2.16 m of tailwater.
        EdgeDesign{"chute toe up the ramp", [](double r) { return shownChute(testing::deepTailwaterChute(98.47), 1, r); }},
        EdgeDesign{"chute toe on the held floor",
                   [](double r) { return shownChute(testing::deepTailwaterChute(98), 1, r); }},
        // The free jump 0.92 m up the ramp, under 1.77 m of tailwater (at 103.1 it is drowned).
        EdgeDesign{"inclined drop toe up the ramp",
                   [](double r) { return shownInclinedDrop(testing::deepTailwaterDrop(102.7), false, 6, r); }},
        EdgeDesign{"supercritical mode with its own canal",
                   [](double r) { return shownInclinedDrop(testing::ownCanalSupercriticalDrop("8"), true, 6, r); }}),
    CaseName());

} // namespace
} // namespace torlena
