// The inclined drop's design calculation, whole designs through calculateInclinedDrop.
//
// Expected numbers come from a hand calculation in python that follows the written
// rules step by step (Newton solvers from y = 1 with every iterate stored in single
// precision, the closed-form toe depth with π = 3.1415, the two-unknown jump solver
// with tolerance 0.0001, the transition and 0.05-m rounding rules), storing every
// shared value in single precision.
#include "design/inclined_drop/inclined_drop_calculation.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_grid.h"
#include "basins/basin_length.h"
#include "hydraulics/hydraulics.h"
#include "tests/support/case_names.h"
#include "tests/support/design_state_compare.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace torlena;
using namespace torlena::inclined;
using namespace torlena::testing;

namespace {

// The designs are the example drops subcriticalInclinedDrop() (slow canal, hand:
// yn = 0.9524, F = 0.3301) and supercriticalInclinedDrop() (steep canal, hand:
// yn = 0.2835, F = 3.642) of tests/support/example_designs.h.

constexpr float kSentinel = 9.5f;

// A state holding values of an earlier design, to see what a stopped calculation leaves.
DesignState earlierDesign(int basinType)
{
    DesignState s;
    for (float* v : {&s.control.Width, &s.control.Depth, &s.control.Rise, &s.control.DropStartDepth, &s.jump.Depth1,
                     &s.jump.Depth2, &s.basin.Length, &s.basin.FloorElevation, &s.profile.OutletElevation,
                     &s.chute.WallHeight, &s.profile.CurveRadius})
        *v = kSentinel;
    s.basin.Type.grid = gridBasinAtRow(basinType);
    return s;
}

// What the window shows before the calculation: an earlier design's texts.
InclinedDropDisplay shownBefore()
{
    InclinedDropDisplay shown;
    shown.preview.status = "Ancho de poza calculado (B): 2.193";
    shown.preview.riseText = "0.5";
    shown.levelMatchingSubmergence = "k=  5%  ;Y2=h+Yw";
    return shown;
}

void expectSupercriticalSketch(const ControlPreview& view)
{
    EXPECT_FALSE(view.controlSectionShown);
    EXPECT_EQ(view.supercriticalWarning, "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA");
    EXPECT_FALSE(view.elementVisible("Label7"));
    EXPECT_TRUE(view.elementVisible("Line43"));
}

struct DesignRun {
    DesignState state;
    FakeMessages messages;
    InclinedDropOutcome outcome;
};

void calculate(DesignRun& run, const InclinedDropBoxes& boxes, bool supercriticalMode,
               const BasinDesignParameters& basinDesignParameters = BasinDesignParameters{})
{
    run.outcome = calculateInclinedDrop(boxes, basinDesignParameters, supercriticalMode, run.state, run.messages, shownBefore());
}

} // namespace

TEST(InclinedDropCalculation, NormalModeWithSubcriticalApproach)
{
    DesignRun run;
    run.state = earlierDesign(1);
    calculate(run, subcriticalInclinedDrop(), false);
    const DesignState& s = run.state;
    const InclinedDropOutcome& out = run.outcome;

    EXPECT_TRUE(out.completed);
    EXPECT_TRUE(run.messages.log.empty());
    // Inputs, in their variables.
    EXPECT_FLOAT_EQ(s.profile.StartStation, 1250);
    EXPECT_FLOAT_EQ(s.jump.SubmergenceFactor, 0.1f);
    EXPECT_FLOAT_EQ(s.transitions.Angle, 12.5f);
    EXPECT_FLOAT_EQ(s.profile.SillFaceSlope, 2);
    EXPECT_NEAR(s.upstream.BedAngle, 0.000999999714164, 1e-15); // atan of the single 0.001
    // Upstream canal.
    EXPECT_NEAR(s.upstream.NormalDepth, 0.952427, 1e-6);
    EXPECT_NEAR(s.upstream.Velocity, 0.856253, 1e-6);
    EXPECT_NEAR(s.upstream.Froude, 0.330067, 1e-6);
    EXPECT_FLOAT_EQ(s.upstream.WallHeight, 1.15f);
    // Control section of the basin's width: rise 0.332, the top of the drop raised by it.
    EXPECT_FLOAT_EQ(s.control.Width, 2.2f);
    EXPECT_NEAR(s.control.Depth, 0.438378, 1e-6);
    EXPECT_FLOAT_EQ(s.control.DropStartDepth, s.control.Depth);
    EXPECT_NEAR(s.control.DropStartVelocity, 2.073760, 1e-5);
    EXPECT_FLOAT_EQ(s.control.Rise, 0.332f);
    EXPECT_FLOAT_EQ(s.profile.DropStartElevation, 100.332f);
    EXPECT_FLOAT_EQ(s.control.Length, 1.55f); // round05(3.5 · 0.4384)
    EXPECT_EQ(out.display.preview.riseText, "0.332");
    // Crest curve of radius 1.55 onto the 1:2 ramp.
    EXPECT_FLOAT_EQ(s.profile.CurveRadius, 1.55f);
    EXPECT_NEAR(s.profile.CurveHorizontalLength, 0.691631, 1e-5);
    EXPECT_NEAR(s.profile.CurveInnerHorizontalLength, 0.624699, 1e-5);
    EXPECT_NEAR(s.profile.RampTopElevation, 100.168365, 1e-4);
    // Jump and basin.
    EXPECT_NEAR(s.jump.Depth1, 0.104176, 1e-5);
    EXPECT_NEAR(s.jump.Depth2, 1.220738, 1e-5);
    EXPECT_NEAR(s.jump.Froude1, 8.63248, 1e-3);
    EXPECT_NEAR(s.jump.Velocity2, 0.744702, 1e-5);
    EXPECT_NEAR(s.downstream.NormalDepth, 0.952427, 1e-6);
    EXPECT_NEAR(s.downstream.Velocity, 0.856253, 1e-6);
    EXPECT_NEAR(s.basin.FloorElevation, 96.61589, 1e-4);
    EXPECT_FLOAT_EQ(s.basin.Depth, 0.4f);
    EXPECT_NEAR(s.basin.Length, 5.582813, 1e-4); // type 1: 5 · (y2 − y1)
    EXPECT_FLOAT_EQ(s.basin.LengthFactor, 5);
    // Walls: the basin wall is raised to the top of the downstream wall (97 + 1.15).
    EXPECT_FLOAT_EQ(s.downstream.WallHeight, 1.15f);
    EXPECT_FLOAT_EQ(s.chute.WallHeight, 0.55f);
    EXPECT_NEAR(s.basin.WallHeight, 1.534109, 1e-4);
    // Transitions and top widths at wall height.
    EXPECT_FLOAT_EQ(s.transitions.InletLength, 3.6f);
    EXPECT_FLOAT_EQ(s.transitions.OutletLength, 3.6f);
    EXPECT_FLOAT_EQ(s.upstream.TopWidth, 3.8f);
    EXPECT_FLOAT_EQ(s.downstream.TopWidth, 3.8f);
    EXPECT_FLOAT_EQ(s.control.TopWidth, 2.2f);
    EXPECT_FLOAT_EQ(s.basin.TopWidth, 2.2f);
    // What the window shows.
    EXPECT_NEAR(out.LevelMatchSubmergence, 0.0072877, 1e-6);
    EXPECT_EQ(out.display.levelMatchingSubmergence, "k=  0.73%  ;Y2=h+Yw");
    EXPECT_TRUE(out.display.preview.controlSectionShown);
    EXPECT_EQ(out.display.preview.supercriticalWarning, "");
    EXPECT_TRUE(out.display.preview.elementVisible("Line33"));
    EXPECT_FALSE(out.display.preview.elementVisible("Line43"));
    EXPECT_EQ(out.display.preview.status, "Ancho de poza calculado (B): 2.193"); // not the calculation's
    EXPECT_EQ(out.display.grid.text(1, 2), "Factible");
    EXPECT_EQ(out.display.grid.text(1, 3), "Fr= 8.632; Y1= 0.104 m");
    EXPECT_EQ(out.display.grid.text(6, 3), "Tanque Rectangular");
    // The boxes stay as typed.
    EXPECT_EQ(out.boxes.outletElevation, "97");
    EXPECT_EQ(out.boxes.submergencePercent, "10");
}

TEST(InclinedDropCalculation, RepeatedRunsDoNotAccumulateTheRise)
{
    DesignRun run;
    calculate(run, subcriticalInclinedDrop(), false);
    calculate(run, subcriticalInclinedDrop(), false);
    EXPECT_FLOAT_EQ(run.state.profile.DropStartElevation, 100.332f);
}

// The question on a drop above 4.5 m, asked before the top is raised by the rise, with
// the fall between the typed elevations (the outlet at 97), written with the digits that
// show it above 4.5 m.
struct DropQuestionCase {
    const char* top;
    std::deque<bool> answers;
    const char* fallAsked; // none: not asked
    bool completed;
    const char* typeNotice = nullptr; // the chosen type (the rectangular basin) not feasible
};

class InclinedDropHeight : public ::testing::TestWithParam<DropQuestionCase> {};

TEST_P(InclinedDropHeight, AsksAboveFourAndAHalfMetres)
{
    const DropQuestionCase& c = GetParam();
    InclinedDropBoxes boxes = subcriticalInclinedDrop();
    boxes.dropStartElevation = c.top;
    DesignRun run;
    run.state = earlierDesign(1);
    run.messages.answers = c.answers;
    calculate(run, boxes, false);

    EXPECT_EQ(run.outcome.completed, c.completed);
    std::vector<std::string> shown;
    if (c.fallAsked)
        shown.push_back(std::string("DESNIVEL > 4.50M; DESEA CONTINUAR EL CALCULO?\n\nDesnivel calculado: ") +
                        c.fallAsked + " m.");
    if (c.typeNotice)
        shown.push_back(c.typeNotice);
    EXPECT_EQ(run.messages.texts(), shown);
    if (c.completed) {
        EXPECT_FLOAT_EQ(run.state.control.Rise, 0.332f);
    } else {
        // No: nothing of the design reaches the state, the earlier one stays whole.
        EXPECT_EQ(firstDifference(run.state, earlierDesign(1)), "");
        EXPECT_EQ(run.outcome.display.levelMatchingSubmergence, "k=  5%  ;Y2=h+Yw");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InclinedDropHeight,
                         ::testing::Values(DropQuestionCase{"101.5", {}, nullptr, true},    // exactly 4.5 m
                                           // Yes goes on; the jet then enters the basin above Fr 15
                                           DropQuestionCase{"105.5", {true}, "8.5", true,
                                                            "El tipo de tanque elegido, TANQUE RECTANG. SIN "
                                                            "OBSTACULOS (4.5 < Fr < 15), es No Factible para este "
                                                            "diseño: Fr > 15. Elija un tipo Factible en la tabla de "
                                                            "tipos de tanque."},
                                           DropQuestionCase{"105.5", {false}, "8.5", false},
                                           // a tenth of a millimetre above (in single precision
                                           // 101.5001 lies within 4e-6 of it): not written as 4.5
                                           DropQuestionCase{"101.5001", {false}, "4.5001", false},
                                           // a top slipped by a digit, 106.82 for 100.82
                                           DropQuestionCase{"106.82", {false}, "9.82", false}));

TEST(InclinedDropCalculation, AfterYesToTheHighDropTheDesignGoesOn)
{
    const InclinedDropBoxes boxes = highInclinedDrop();
    DesignRun run;
    run.state = earlierDesign(1);
    run.messages.answers = {true};
    calculate(run, boxes, false);
    // hand: a 5.5-m drop plus the 0.332-m rise.
    EXPECT_FLOAT_EQ(run.state.profile.DropStartElevation, 105.832f);
    EXPECT_NEAR(run.state.jump.Depth1, 0.0814773, 1e-5);
    EXPECT_NEAR(run.state.jump.Depth2, 1.397873, 1e-5);
    // The Froude number of the depth shown: V1 = 2/(2.2·0.0814773) = 11.1576,
    // F = V1/√(9.81·0.0814773) = 12.4801.
    EXPECT_NEAR(run.state.jump.Froude1, 12.4801, 2e-3);
    EXPECT_NEAR(run.state.basin.FloorElevation, 99.42843, 1e-4);
    EXPECT_FLOAT_EQ(run.state.basin.Depth, 0.55f);
    EXPECT_NEAR(run.state.basin.Length, 6.581979, 1e-4);
    EXPECT_NEAR(run.state.basin.WallHeight, 1.721571, 1e-4);
}

TEST(InclinedDropCalculation, NegativeRiseStopsWithTheRiseShown)
{
    // A 1-m basin: its critical flow needs more energy than the canal brings (hand: rise −0.123).
    InclinedDropBoxes boxes = subcriticalInclinedDrop();
    boxes.basinWidth = "1";
    DesignRun run;
    run.state = earlierDesign(1);
    calculate(run, boxes, false);

    // The stop names the least basin, in centimetres, the canal feeds with the floor at its
    // bed: E = 0.98980 m by hand, so a rectangle with 1.5·yc ≤ E + 0.0005 (a rise that
    // rounds to 0), yc ≤ 0.66020 m, B ≥ Q/√(g·yc³) = 1.1904 m: 1.2.
    EXPECT_FALSE(run.outcome.completed);
    EXPECT_EQ(run.messages.texts(),
              std::vector<std::string>{"Sobreelevación negativo en sección de control, modificar ancho de poza: "
                                       "aumentar el Ancho Tanque(B) a 1.2 o más"});
    EXPECT_EQ(run.outcome.display.preview.riseText, "-0.123");
    // The rise is shown, but nothing of the stopped design reaches the state.
    EXPECT_EQ(firstDifference(run.state, earlierDesign(1)), "");
    // Typed, the width gets past the stop; a centimetre less does not.
    for (const auto& [width, stops] : {std::pair{"1.2", false}, std::pair{"1.19", true}}) {
        boxes.basinWidth = width;
        DesignRun again;
        again.state = earlierDesign(1);
        calculate(again, boxes, false);
        EXPECT_EQ(!again.messages.texts().empty() && again.messages.texts()[0].rfind("Sobreelevación", 0) == 0, stops)
            << width;
    }
}

// The basin width a negative-rise stop names, and what it names with it.
struct NegativeRiseCase {
    std::string name;
    InclinedDropBoxes boxes;
    int type;
    const char* width;        // named, as typed
    std::vector<std::pair<std::string InclinedDropBoxes::*, double>> with; // each named besides, as typed, and its step
};

class NegativeRise : public ::testing::TestWithParam<NegativeRiseCase> {};

// The design run once with the boxes typed: whether it stopped at the negative rise, what
// it said, and its notices of the water and the walls (the chosen basin type's own
// verdict is the row's, whatever the widths).
struct Typed {
    bool completed;
    std::vector<std::string> texts;
    std::vector<std::string> waterNotices;
};

Typed typedDesign(const InclinedDropBoxes& boxes, int type)
{
    DesignRun run;
    run.state.basin.Type.grid = gridBasinAtRow(type);
    run.messages.answers = {true};
    calculate(run, boxes, false);
    Typed typed{run.outcome.completed, run.messages.texts(), {}};
    for (const std::vector<std::string>& box : run.messages.noticeBoxes)
        for (const std::string& notice : box)
            if (notice.rfind("El tipo de tanque elegido", 0) != 0)
                typed.waterNotices.push_back(notice);
    return typed;
}

bool stopsAtTheRise(const Typed& t)
{
    return !t.completed && t.texts.size() == 1 && t.texts[0].rfind(kNegativeRiseMessage, 0) == 0;
}

// The width named typed alone completes where it is named alone ("… o más"); where it
// needs another box, each change named with it typed together with it completes; a
// centimetre less width stops at the rise again, and a step short of the other value
// has no jump. Neither brings a notice of water over a wall.
TEST_P(NegativeRise, NamedWidthTypedCompletes)
{
    const NegativeRiseCase& c = GetParam();
    const Typed stopped = typedDesign(c.boxes, c.type);
    ASSERT_TRUE(stopsAtTheRise(stopped)) << (stopped.texts.empty() ? "" : stopped.texts[0]);
    const std::string& text = stopped.texts[0];
    const std::string lead = std::string(kNegativeRiseMessage) + ": aumentar el Ancho Tanque(B) a " + c.width;
    ASSERT_EQ(text.rfind(lead, 0), 0u) << text;
    InclinedDropBoxes widened = c.boxes;
    widened.basinWidth = c.width;
    InclinedDropBoxes narrower = c.boxes;
    narrower.basinWidth = numText(Round(Val(c.width) - 0.01, 2));
    if (c.with.empty()) {
        EXPECT_EQ(text, lead + " o más");
        const Typed typed = typedDesign(widened, c.type);
        EXPECT_TRUE(typed.completed) << (typed.texts.empty() ? "" : typed.texts.back());
        EXPECT_EQ(typed.waterNotices, std::vector<std::string>{});
        EXPECT_TRUE(stopsAtTheRise(typedDesign(narrower, c.type)));
        return;
    }
    EXPECT_EQ(text.rfind(lead + " y, con ese ancho, ", 0), 0u) << text;
    for (const auto& [box, step] : c.with) {
        const std::string caption = box == &InclinedDropBoxes::outletElevation ? "bajar la Elev. Salida(m) a "
                                                                                : "subir la Elev. Inicio de Caída(m) a ";
        const size_t at = text.find(caption);
        ASSERT_NE(at, std::string::npos) << caption << text;
        const std::string value = text.substr(at + caption.size(), text.find(' ', at + caption.size()) - at - caption.size());
        SCOPED_TRACE(caption + value);
        InclinedDropBoxes both = widened;
        both.*box = value;
        const Typed typed = typedDesign(both, c.type);
        EXPECT_TRUE(typed.completed) << (typed.texts.empty() ? "" : typed.texts.back());
        EXPECT_EQ(typed.waterNotices, std::vector<std::string>{});
        InclinedDropBoxes narrowerBoth = narrower;
        narrowerBoth.*box = value;
        EXPECT_TRUE(stopsAtTheRise(typedDesign(narrowerBoth, c.type)));
        both.*box = numText(Round(Val(value) - step, 2));
        const Typed shortOf = typedDesign(both, c.type);
        EXPECT_FALSE(shortOf.completed);
        ASSERT_FALSE(shortOf.texts.empty());
        EXPECT_EQ(shortOf.texts.back().rfind("No se forma el resalto hidráulico", 0), 0u) << shortOf.texts.back();
    }
}

InclinedDropBoxes negativeRiseExample()
{
    InclinedDropBoxes boxes = subcriticalInclinedDrop();
    boxes.basinWidth = "1";
    return boxes;
}

// The issue's: Q 24.318; upstream b 3.47, Z 1, n 0.029, S 0.0037; downstream b 3.8, Z 0,
// n 0.014, S 0.0006; basin 3.2; top 102.922, outlet 102.149; Z1 1.8, Z2 0.2; k 35 %; the
// fourth row. The stop named 4.35 alone, which typed has no jump (lower the outlet to
// 101.61 or raise the top to 103.46).
InclinedDropBoxes narrowBasinUnderAWideCanal()
{
    InclinedDropBoxes b;
    b.discharge = "24.318";
    b.upstreamBottomWidth = "3.47";
    b.upstreamSideSlope = "1";
    b.upstreamRoughness = "0.029";
    b.upstreamBedSlope = "0.0037";
    b.downstreamBottomWidth = "3.8";
    b.downstreamSideSlope = "0";
    b.downstreamRoughness = "0.014";
    b.downstreamBedSlope = "0.0006";
    b.basinWidth = "3.2";
    b.basinSideSlope = "0";
    b.dropStartElevation = "102.922";
    b.outletElevation = "102.149";
    b.entryRampSlope = "1.8";
    b.exitRampSlope = "0.2";
    b.submergencePercent = "35";
    b.startStation = "0";
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, NegativeRise,
    ::testing::Values(NegativeRiseCase{"example 1-m basin", negativeRiseExample(), 1, "1.2", {}},
                      NegativeRiseCase{"narrow basin under a wide canal",
                                       narrowBasinUnderAWideCanal(),
                                       4,
                                       "4.35",
                                       {{&InclinedDropBoxes::outletElevation, -0.01},
                                        {&InclinedDropBoxes::dropStartElevation, 0.01}}}),
    CaseName());

TEST(InclinedDropCalculation, NormalModeWithSupercriticalApproach)
{
    // The steep canal without the supercritical mode: no control section, the crest
    // starts at the upstream normal depth; downstream a level canal 2 m lower.
    const InclinedDropBoxes boxes = steepApproachInclinedDrop();
    DesignRun run;
    run.state = earlierDesign(2);
    calculate(run, boxes, false);
    const DesignState& s = run.state;

    EXPECT_TRUE(run.outcome.completed);
    expectSupercriticalSketch(run.outcome.display.preview);
    EXPECT_EQ(run.outcome.display.preview.riseText, "0.5"); // left as it was
    EXPECT_FLOAT_EQ(s.control.Depth, kSentinel);
    EXPECT_FLOAT_EQ(s.control.Width, 1);
    EXPECT_FLOAT_EQ(s.control.Rise, 0);
    EXPECT_FLOAT_EQ(s.control.Length, 0.15f);
    EXPECT_FLOAT_EQ(s.profile.SillFaceSlope, 20);
    EXPECT_FLOAT_EQ(s.profile.DropStartElevation, 100);
    EXPECT_NEAR(s.control.DropStartDepth, 0.283464, 1e-6);
    EXPECT_FLOAT_EQ(s.profile.CurveRadius, 2.35f); // 0.2835 / (e^(1.5/F²) − 1) = 2.356, to 0.05 m
    EXPECT_NEAR(s.profile.CurveHorizontalLength, 0.933599, 1e-5);
    EXPECT_NEAR(s.profile.RampTopElevation, 99.754837, 1e-4);
    EXPECT_NEAR(s.jump.Depth1, 0.102267, 1e-5);
    EXPECT_NEAR(s.jump.Depth2, 1.233454, 1e-5);
    EXPECT_NEAR(s.basin.FloorElevation, 97.29115, 1e-4);
    EXPECT_NEAR(s.basin.Length, 7.524068, 1e-4); // USBR I: 6.1 · y2
    EXPECT_FLOAT_EQ(s.transitions.InletLength, 2.25f);
    EXPECT_FLOAT_EQ(s.transitions.OutletLength, 7.55f);
    EXPECT_EQ(run.outcome.display.levelMatchingSubmergence, "k=  0.25%  ;Y2=h+Yw");
    // The basin is wider than the jet spreads: the check only informs. USBR I, chosen, is
    // not meant for this Froude number: the design says so.
    EXPECT_EQ(run.messages.texts(),
              (std::vector<std::string>{"Ancho de poza debe ser menor de: 2.109",
                                        "El tipo de tanque elegido, USBR - I (2.5 <= Fr <4.5), es No Factible para "
                                        "este diseño: Fr > 4.5. Elija un tipo Factible en la tabla de tipos de "
                                        "tanque."}));
}

TEST(InclinedDropCalculation, NegativeLevelMatchSubmergenceClearsItsLabel)
{
    // A wide downstream canal flows slower than the end of the jump (hand: −0.00242).
    InclinedDropBoxes boxes = subcriticalInclinedDrop();
    boxes.downstreamBottomWidth = "6";
    boxes.downstreamSideSlope = "1.5";
    DesignRun run;
    calculate(run, boxes, false);
    EXPECT_TRUE(run.outcome.completed);
    EXPECT_NEAR(run.outcome.LevelMatchSubmergence, -0.00241915, 1e-6);
    EXPECT_EQ(run.outcome.display.levelMatchingSubmergence, "");
}

TEST(InclinedDropCalculation, NoBasinTypeInTheNormalModeAsksAndGoesOn)
{
    DesignRun run;
    run.state = earlierDesign(0);
    calculate(run, subcriticalInclinedDrop(), false);
    EXPECT_TRUE(run.outcome.completed);
    EXPECT_EQ(run.messages.texts(), std::vector<std::string>{"Seleccione el Tipo de Tanque Amortiguador a utilizar"});
    EXPECT_FLOAT_EQ(run.state.basin.Length, 0.0f); // no length left from the earlier design
    EXPECT_FLOAT_EQ(run.state.transitions.InletLength, 3.6f); // the tail ran
}

TEST(InclinedDropCalculation, RunTimeFailuresEndWithTheirDescription)
{
    // A level upstream canal has no normal depth: once a division by zero, now refused by
    // name before anything runs.
    {
        InclinedDropBoxes boxes = subcriticalInclinedDrop();
        boxes.upstreamBedSlope = "0";
        DesignRun run;
        run.state = earlierDesign(1);
        calculate(run, boxes, false);
        EXPECT_FALSE(run.outcome.completed);
        EXPECT_EQ(run.messages.texts(),
                  std::vector<std::string>{"Ingrese un valor mayor que cero en Pendiente(So) aguas arriba"});
        // Not even what was read before the failure reaches the state.
        EXPECT_EQ(firstDifference(run.state, earlierDesign(1)), "");
    }
    // An outlet above the top of the drop once ended with the toe-depth solver's message
    // and a division by zero; the boxes are refused by name before anything runs.
    {
        InclinedDropBoxes boxes = subcriticalInclinedDrop();
        boxes.dropStartElevation = "97";
        boxes.outletElevation = "97.8";
        DesignRun run;
        run.state = earlierDesign(1);
        calculate(run, boxes, false);
        EXPECT_FALSE(run.outcome.completed);
        EXPECT_EQ(run.messages.texts(),
                  std::vector<std::string>{"Ingrese un valor mayor que Elev. Salida(m) en Elev. Inicio de Caída(m)"});
        EXPECT_EQ(firstDifference(run.state, earlierDesign(1)), "");
    }
    // A transition angle of 0, which once failed in the tail after the jump and the basin
    // ("División por cero"), is named before anything is computed, as a design file may
    // bring it.
    {
        BasinDesignParameters basinDesignParameters;
        basinDesignParameters.transitionAngle = "0";
        DesignRun run;
        run.state = earlierDesign(1);
        calculate(run, subcriticalInclinedDrop(), false, basinDesignParameters);
        EXPECT_FALSE(run.outcome.completed);
        EXPECT_EQ(run.messages.texts(), std::vector<std::string>{
                                            "Ingrese un ángulo mayor que 0 y menor que 90 en Ángulo de la transición (Ø)"});
        EXPECT_EQ(run.outcome.display.grid.text(1, 2), "");
        EXPECT_EQ(firstDifference(run.state, earlierDesign(1)), "");
    }
}

TEST(InclinedDropCalculation, SupercriticalModeNeedsASteepSupercriticalCanal)
{
    struct Case {
        const char* slope;
        const char* manningN;
        bool passes;
    };
    const Case cases[] = {
        {"0.019", "0.014", false}, // below 2 %
        {"0.02", "0.014", true},   // 2 % itself passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        InclinedDropBoxes boxes = supercriticalInclinedDrop();
        boxes.upstreamBedSlope = c.slope;
        boxes.upstreamRoughness = c.manningN;
        DesignRun run;
        run.state = earlierDesign(1);
        calculate(run, boxes, true);
        const bool slopeMessage =
            !run.messages.log.empty() &&
            run.messages.log.front().text ==
                "LA PENDIENTE DEL CANAL DEBE SER MAYOR O IGUAL A 2%: subir la Pendiente(So) aguas arriba a 0.02 o "
                "más, o diseñar sin \"Calcular en Régimen Supercrítico y Elevación de Salida\", que toma un flujo "
                "subcrítico";
        EXPECT_EQ(slopeMessage, !c.passes);
        EXPECT_EQ(run.outcome.completed, c.passes);
        if (!c.passes) {
            EXPECT_EQ(run.messages.log.size(), 1u);
            EXPECT_FLOAT_EQ(run.state.control.Width, kSentinel); // nothing of the branch written
            EXPECT_EQ(run.outcome.boxes.downstreamBedSlope, boxes.downstreamBedSlope);
        }
    }
}

// An independent reference in double precision: the critical slope of a trapezoidal
// canal, at which Manning's normal depth is the critical depth (Q²·T = g·A³ by halving,
// Sc = n²·V²/R^(4/3) there). A canal steeper than it runs supercritical; Sc grows with n².
double criticalSlopeOf(double Q, double b, double z, double n)
{
    double low = 1e-9, high = 50;
    for (int i = 0; i < 200; ++i) {
        const double y = (low + high) / 2;
        const double A = (b + z * y) * y;
        (Q * Q * (b + 2 * z * y) > 9.81 * A * A * A ? low : high) = y;
    }
    const double A = (b + z * high) * high;
    const double R = A / (b + 2 * high * std::sqrt(1 + z * z));
    return n * n * (Q / A) * (Q / A) / std::pow(R, 4.0 / 3.0);
}

double numberAfter(const std::string& text, const std::string& before)
{
    const size_t at = text.find(before);
    return at == std::string::npos ? -1 : std::stod(text.substr(at + before.size()));
}

// A canal under 2 % too rough to run supercritical at 2 % is named the slope at which it
// gets past both refusals, not 2 %: the first typed slope above its critical slope.
TEST(InclinedDropCalculation, SupercriticalModeOnAFlatRoughCanalNamesTheSlopeThatHelps)
{
    // The steep canal (Q 2, b 1, Z 1) with n 0.05: the reference gives Sc = 0.0424.
    InclinedDropBoxes boxes = supercriticalInclinedDrop();
    boxes.upstreamBedSlope = "0.01";
    boxes.upstreamRoughness = "0.05";
    DesignRun run;
    calculate(run, boxes, true);
    ASSERT_EQ(run.messages.texts().size(), 1u);
    const std::string text = run.messages.texts()[0];
    const std::string head =
        "LA PENDIENTE DEL CANAL DEBE SER MAYOR O IGUAL A 2%: subir la Pendiente(So) aguas arriba a ";
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    const double slope = numberAfter(text, head);
    EXPECT_NEAR(slope, criticalSlopeOf(2, 1, 1, 0.05), 0.0005) << text;
    // Typed, the slope completes; a step short it is refused as a slow canal.
    const auto firstMessage = [&](double typed) {
        InclinedDropBoxes changed = boxes;
        changed.upstreamBedSlope = numText(typed);
        DesignRun again;
        calculate(again, changed, true);
        return again.messages.texts().empty() ? std::string() : again.messages.texts()[0];
    };
    EXPECT_EQ(firstMessage(slope).rfind("El flujo del canal", 0), std::string::npos);
    EXPECT_EQ(firstMessage(slope - 0.000001).rfind("El flujo del canal", 0), 0u);
}

// A canal of 2 % or more whose flow is not supercritical is not blamed on its slope: the
// refusal says what it measured and names the slope and the roughness that help, each
// the first typed value that gets past it, and the normal mode.
TEST(InclinedDropCalculation, SupercriticalModeOnASlowCanalSaysWhatHelps)
{
    // The steep canal (Q 2, b 1, Z 1) at 5 % with n 0.2: F = 0.29 by hand; the reference
    // gives Sc = 0.67836 and, at 5 %, n = 0.2·√(0.05/Sc) = 0.05430 (named 0.054).
    InclinedDropBoxes boxes = supercriticalInclinedDrop();
    boxes.upstreamBedSlope = "0.05";
    boxes.upstreamRoughness = "0.2";
    DesignRun run;
    run.state = earlierDesign(1);
    calculate(run, boxes, true);
    EXPECT_FALSE(run.outcome.completed);
    ASSERT_EQ(run.messages.texts().size(), 1u);
    const std::string text = run.messages.texts()[0];
    EXPECT_EQ(text.rfind("El flujo del canal aguas arriba no es supercrítico, como lo pide el régimen supercrítico: "
                         "su número de Froude es 0.29 con Pendiente(So) aguas arriba 0.05 y Rugosidad(n) aguas "
                         "arriba 0.2: subir la Pendiente(So) aguas arriba a ",
                         0),
              0u)
        << text;
    const std::string tail = " o más, bajar la Rugosidad(n) aguas arriba a 0.054 o menos, o diseñar sin \"Calcular "
                             "en Régimen Supercrítico y Elevación de Salida\", que toma un flujo subcrítico";
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << text;
    EXPECT_FLOAT_EQ(run.state.control.Width, kSentinel);

    const double slope = numberAfter(text, "subir la Pendiente(So) aguas arriba a ");
    EXPECT_NEAR(slope, criticalSlopeOf(2, 1, 1, 0.2), 0.003) << text;
    // Typed, each named value gets past the refusal; a step short does not.
    const auto refused = [&](std::string InclinedDropBoxes::*box, const std::string& typed) {
        InclinedDropBoxes changed = boxes;
        changed.*box = typed;
        DesignRun again;
        calculate(again, changed, true);
        return !again.messages.texts().empty() && again.messages.texts()[0].rfind("El flujo del canal", 0) == 0;
    };
    EXPECT_FALSE(refused(&InclinedDropBoxes::upstreamBedSlope, numText(slope)));
    EXPECT_TRUE(refused(&InclinedDropBoxes::upstreamBedSlope, numText(slope - 0.000001)));
    EXPECT_FALSE(refused(&InclinedDropBoxes::upstreamRoughness, "0.054"));
    EXPECT_TRUE(refused(&InclinedDropBoxes::upstreamRoughness, "0.055"));
}

// The greyed downstream slope of the supercritical mode is neither refused nor read: a
// "0" left in it designs as the example does, its box then showing the canal's slope.
TEST(InclinedDropCalculation, SupercriticalModeIgnoresTheGreyedDownstreamSlope)
{
    for (const char* left : {"0", "", "1,000.5"}) {
        SCOPED_TRACE(left);
        InclinedDropBoxes boxes = supercriticalInclinedDrop();
        boxes.downstreamBedSlope = left;
        DesignRun run;
        run.state = earlierDesign(1);
        calculate(run, boxes, true);
        DesignRun example;
        example.state = earlierDesign(1);
        calculate(example, supercriticalInclinedDrop(), true);
        EXPECT_TRUE(run.outcome.completed);
        EXPECT_EQ(run.messages.texts(), example.messages.texts());
        EXPECT_EQ(run.outcome.boxes.downstreamBedSlope, "0.05");
        EXPECT_EQ(run.outcome.boxes.outletElevation, example.outcome.boxes.outletElevation);
    }
}

TEST(InclinedDropCalculation, SupercriticalModeFindsTheOutletElevation)
{
    DesignRun run;
    run.state = earlierDesign(1);
    calculate(run, supercriticalInclinedDrop(), true);
    const DesignState& s = run.state;
    const InclinedDropOutcome& out = run.outcome;

    EXPECT_TRUE(out.completed);
    // Each pass places the outlet with the jump that levels the basin water with the
    // canal's, solved for the fall the entry ramp's height holds: four passes settle it.
    EXPECT_EQ(out.outletPasses, 4);
    // The downstream canal continues the upstream slope; the outlet lies on that grade.
    EXPECT_FLOAT_EQ(s.downstream.BedSlope, 0.05f);
    EXPECT_NEAR(s.downstream.NormalDepth, 0.348778, 1e-5);
    EXPECT_NEAR(s.profile.OutletElevation, 99.563591, 1e-4);
    EXPECT_NEAR(s.jump.SubmergenceFactor, 0.0884647, 1e-5);
    EXPECT_NEAR(out.LevelMatchSubmergence, 0.0884647, 1e-5);
    EXPECT_EQ(out.boxes.downstreamBedSlope, "0.05");
    EXPECT_EQ(out.boxes.outletElevation, "99.564");
    EXPECT_EQ(out.boxes.submergencePercent, "8.85");
    EXPECT_EQ(out.display.levelMatchingSubmergence, "k=  8.85%  ;Y2=h+Yw");
    // No control section; the crest and the jump of the last pass.
    EXPECT_FLOAT_EQ(s.control.Rise, 0);
    EXPECT_FLOAT_EQ(s.control.Length, 0.15f);
    EXPECT_FLOAT_EQ(s.control.Depth, kSentinel);
    EXPECT_FLOAT_EQ(s.profile.CurveRadius, 2.35f);
    EXPECT_NEAR(s.profile.CurveInnerHorizontalLength, 0.874007, 1e-5);
    EXPECT_NEAR(s.jump.Depth1, 0.126956, 1e-5);
    EXPECT_NEAR(s.jump.Depth2, 1.090290, 1e-5);
    EXPECT_NEAR(s.jump.Froude1, 6.41691, 1e-3);
    EXPECT_NEAR(s.basin.FloorElevation, 98.82204, 1e-4);
    EXPECT_FLOAT_EQ(s.basin.Depth, 0.75f);
    EXPECT_NEAR(s.basin.Length, 4.816670, 1e-4);
    EXPECT_FLOAT_EQ(s.basin.WallHeight, 1.4f);
    EXPECT_FLOAT_EQ(s.downstream.WallHeight, 0.55f);
    EXPECT_FLOAT_EQ(s.chute.WallHeight, 0.5f);
    EXPECT_FLOAT_EQ(s.transitions.InletLength, 2.25f);
    EXPECT_FLOAT_EQ(s.transitions.OutletLength, 5.55f);
    // The sketch and the rise label belong to the normal mode: untouched.
    EXPECT_TRUE(out.display.preview.controlSectionShown);
    EXPECT_EQ(out.display.preview.riseText, "0.5");
    // The Froude number of the depth shown: 2/(2.2·0.1269578)/√(9.81·0.1269578) = 6.4163.
    EXPECT_EQ(out.display.grid.text(1, 3), "Fr= 6.416; Y1= 0.127 m");
    EXPECT_EQ(run.messages.texts(), std::vector<std::string>{"Ancho de poza debe ser menor de: 1.482"});
}

TEST(InclinedDropCalculation, SupercriticalModeWithoutBasinTypeAsksOnceAndStops)
{
    DesignRun run;
    run.state = earlierDesign(0);
    calculate(run, supercriticalInclinedDrop(), true);

    EXPECT_FALSE(run.outcome.completed);
    EXPECT_EQ(run.outcome.outletPasses, 1);
    EXPECT_EQ(run.messages.texts(), std::vector<std::string>{"Seleccione el Tipo de Tanque Amortiguador a utilizar"});
    // The first pass ran: the grid shows its verdicts; the outlet is still the first estimate.
    EXPECT_EQ(run.outcome.display.grid.text(1, 2), "Factible");
    // Stopped: the earlier design stays whole for the readers, whose menus are greyed.
    EXPECT_EQ(firstDifference(run.state, earlierDesign(0)), "");
    EXPECT_EQ(run.outcome.boxes.outletElevation, "98");
    EXPECT_EQ(run.outcome.display.levelMatchingSubmergence, "k=  5%  ;Y2=h+Yw");
}

TEST(InclinedDropCalculation, SupercriticalModeWithARampNoSteeperThanTheGradeIsRefused)
{
    // On a 1:2 grade the entry ramp 1:2 runs parallel to the grade line, which it never
    // meets below the top: every pass once lowered the outlet further (hand: 99.5, 93.76,
    // 85.49, 76.21, ...) until the iteration gave up. Refused by name before any pass.
    // With an exit ramp of 3 on so steep a grade, no entry ramp keeps the fall within
    // 4.5 m: the refusal says so and names the flatter canal that does.
    InclinedDropBoxes boxes = supercriticalInclinedDrop();
    boxes.upstreamBedSlope = "0.5";
    boxes.exitRampSlope = "3";
    DesignRun run;
    run.state = earlierDesign(1);
    calculate(run, boxes, true);
    EXPECT_FALSE(run.outcome.completed);
    EXPECT_EQ(run.outcome.outletPasses, 0);
    ASSERT_EQ(run.messages.texts().size(), 1u);
    const std::string refusal = run.messages.texts()[0];
    const std::string named = std::string(kRampNotSteeperThanCanalMessage) +
                              "; ningún Talud de rampa de ingreso (Z1) deja el desnivel dentro de 4.50 m: bajar la "
                              "Pendiente(So) aguas arriba a un valor entre 0.02 y ";
    EXPECT_EQ(refusal.rfind(named, 0), 0u) << refusal;
    EXPECT_EQ(run.outcome.boxes.outletElevation, "98"); // no outlet written into the box
}

// What the basin-width button writes, the next OK accepts, or the button names the limit
// that OK will state. B = 18.78·√2/(10.11 + 2) = 2.193 for 2 m³/s (hand). Through a
// control section the jet leaves as wide as the basin, which it then never outgrows; from
// a 1-m canal at normal depth it spreads to less than 2.193 m down the ramp.
TEST(InclinedDropCalculation, TheSuggestedWidthIsAcceptedOrItsLimitNamed)
{
    struct Case {
        const char* name;
        InclinedDropBoxes boxes;
        bool refused;
    };
    for (Case c : {Case{"control section", subcriticalInclinedDrop(), false},
                   Case{"supercritical approach", steepApproachInclinedDrop(), true}}) {
        SCOPED_TRACE(c.name);
        DesignState preview;
        const std::optional<std::string> width = inclined::suggestBasinWidth(c.boxes, preview.Discharge);
        ASSERT_EQ(width, std::optional<std::string>("2.193"));
        c.boxes.basinWidth = *width;
        const std::optional<std::string> note = suggestedBasinWidthNote(c.boxes, BasinDesignParameters{}, false, DesignState{});
        DesignRun run;
        run.state = earlierDesign(2);
        calculate(run, c.boxes, false);
        ASSERT_TRUE(run.outcome.completed);
        std::optional<std::string> limit;
        for (const std::string& text : run.messages.texts())
            if (text.rfind(kBasinWidthMessage, 0) == 0)
                limit = text.substr(std::string(kBasinWidthMessage).size());
        EXPECT_EQ(limit.has_value(), c.refused);
        ASSERT_EQ(note.has_value(), c.refused);
        if (note && limit) {
            EXPECT_NE(note->find("2.193 m: el cálculo pide un ancho menor de " + *limit + " m"), std::string::npos)
                << *note;
        }
    }
}
