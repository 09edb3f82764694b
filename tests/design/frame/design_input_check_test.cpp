/*
 * Tests the input checks of the chute, inclined drop and vertical drop windows. Each check reads
 * the text boxes of an example design and returns either the message naming a wrong box or
 * nothing. casesOf expands rows of BoxRow into four InputCase parameters per box. Each
 * parameterized test copies an example, first asserts that it passes, then overwrites one box
 * through a member pointer. Further cases cover the fall of the elevations, numeric ranges through
 * the closures boxOf builds, boxes of reaches not in use, and calculations that must stop on a
 * wrong box and leave the DesignState as it was.
 */
#include "design/chute/chute_calculation.h"
#include "design/chute/chute_input_check.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/inclined_drop/inclined_drop_input_check.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_input_check.h"
#include "tests/support/case_names.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/range_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

namespace torlena {
namespace {

using testing::CaseName;
using testing::FakeMessages;

// What a box must hold, as the user is told. AboveTheNext: a number above the elevation
// that follows it down the structure (0 and -1 lie below every example's).
// Width: not below zero, and above zero in a rectangular section (every example's basin,
// the example chutes' channel).
enum class Must { Number, AboveZero, ZeroOrMore, AboveTheNext, Width };

// One box of a design window in a table: the member pointer lets a single row overwrite that box
// in any copy of the example, and must picks which of the four messages casesOf expects.
template <class Boxes>
struct BoxRow {
    // casesOf appends "_empty", "_abc", "_zero" and "_negative" to it, so "Q" yields the cases
    // Q_empty through Q_negative; the prefix must differ between the rows of one table.
    const char* short_; // for the case name
    // The string member of the boxes struct that the case overwrites, through boxes.*box, after
    // the example has passed unchanged.
    std::string Boxes::*box;
    // The caption exactly as it ends each message, after "en ".
    const char* label;
    Must must;
    // Read only for AboveTheNext rows, where casesOf passes it to mustLieAbove; such a row must
    // give it, since std::string built from a null pointer is undefined.
    const char* next = nullptr; // the caption of the elevation below, for AboveTheNext
};

// One parameter of a BoxIsChecked test: put text into box of an otherwise valid example and expect
// message from the check.
template <class Boxes>
struct InputCase {
    std::string name;
    std::string Boxes::*box;
    std::string text;
    // std::nullopt means the check must accept the text and return nothing.
    std::optional<std::string> message;
};

// The message of an elevation `box` that does not lie above the elevation `next` below it.
std::string mustLieAbove(const char* box, const char* next)
{
    // The caption of the lower box comes first and the checked box last: mustLieAbove("Elev.
    // Inicio de Caída(m)", "Elev. Salida(m)") gives "Ingrese un valor mayor que Elev. Salida(m) en
    // Elev. Inicio de Caída(m)".
    return "Ingrese un valor mayor que " + std::string(next) + " en " + box;
}

// Each box empty, "abc", 0 and -1, with the message a user must get (none where the
// value is allowed and the calculation itself decides).
template <class Boxes>
std::vector<InputCase<Boxes>> casesOf(const std::vector<BoxRow<Boxes>>& rows)
{
    // Four cases per row, in row order, so the cases follow the order of the table.
    std::vector<InputCase<Boxes>> cases;
    for (const BoxRow<Boxes>& r : rows) {
        const std::string label = r.label;
        // Empty text and "abc" get this message whatever must says.
        const std::string number = "Ingrese un valor numérico en " + label;
        // Only AboveZero refuses 0 by itself; Number, ZeroOrMore and AboveTheNext start with 0
        // accepted, and Width is set below.
        std::optional<std::string> zero =
            r.must == Must::AboveZero ? std::optional<std::string>("Ingrese un valor mayor que cero en " + label)
                                      : std::nullopt;
        // Starts equal to the zero message, so AboveZero refuses -1 with "mayor que cero" and
        // Number accepts -1 as it accepts 0.
        std::optional<std::string> negative = zero;
        // ZeroOrMore and Width refuse -1 with "mayor o igual a cero"; for ZeroOrMore, 0 stays
        // accepted.
        if (r.must == Must::ZeroOrMore || r.must == Must::Width)
            negative = "Ingrese un valor mayor o igual a cero en " + label;
        // Width refuses 0 as well, because every example's width row is a rectangle: row "B" gives
        // "mayor que cero en Ancho Tanque(B)" for 0 and "mayor o igual a cero en Ancho Tanque(B)"
        // for -1.
        if (r.must == Must::Width)
            zero = "Ingrese un valor mayor que cero en " + label;
        // Both 0 and -1 lie below the next elevation of every example, so both get the same
        // mustLieAbove message, which replaces whatever was set above.
        if (r.must == Must::AboveTheNext)
            negative = zero = mustLieAbove(r.label, r.next);
        const std::string name = r.short_;
        cases.push_back({name + "_empty", r.box, "", number});
        cases.push_back({name + "_abc", r.box, "abc", number});
        cases.push_back({name + "_zero", r.box, "0", zero});
        cases.push_back({name + "_negative", r.box, "-1", negative});
    }
    return cases;
}

// --- Chute ---------------------------------------------------------------------------

using ChuteRow = BoxRow<ChuteBoxes>;
// Every box the one-reach chute checks; the reach 2 and reach 3 boxes are left out because they
// are not in use there and are tested by the later tests.
std::vector<InputCase<ChuteBoxes>> chuteCases()
{
    return casesOf<ChuteBoxes>({
        {"Q", &ChuteBoxes::discharge, "Caudal (Q)", Must::AboveZero},
        {"station", &ChuteBoxes::startStation, "Progresiva(m)", Must::Number},
        {"k", &ChuteBoxes::submergencePercent, "k (% de ahogamiento)", Must::ZeroOrMore},
        {"chute_start", &ChuteBoxes::chuteStartElevation, "Elev. inicio de la rápida", Must::AboveTheNext,
         "Elev. inicio de trayectoria(m)"},
        {"trajectory_start", &ChuteBoxes::trajectoryStartElevation, "Elev. inicio de trayectoria(m)", Must::Number},
        {"outlet", &ChuteBoxes::outletElevation, "Elev. Salida(m)", Must::Number},
        {"b_up", &ChuteBoxes::upstreamBottomWidth, "Ancho de base(b) aguas arriba", Must::ZeroOrMore},
        {"Z_up", &ChuteBoxes::upstreamSideSlope, "Talud(Z) aguas arriba", Must::ZeroOrMore},
        {"n_up", &ChuteBoxes::upstreamRoughness, "Rugosidad(n) aguas arriba", Must::AboveZero},
        {"S_up", &ChuteBoxes::upstreamBedSlope, "Pendiente(S) aguas arriba", Must::AboveZero},
        {"b_chute", &ChuteBoxes::chuteBottomWidth, "Ancho de base(b) del canal de la rápida", Must::Width},
        {"Z_chute", &ChuteBoxes::chuteSideSlope, "Talud(Z) del canal de la rápida", Must::ZeroOrMore},
        {"n_chute", &ChuteBoxes::chuteRoughness, "Rugosidad(n) del canal de la rápida", Must::AboveZero},
        {"S1", &ChuteBoxes::slopeReach1, "Pendiente tramo 1(S1)", Must::AboveZero},
        {"b_down", &ChuteBoxes::downstreamBottomWidth, "Ancho de base(b) aguas abajo", Must::ZeroOrMore},
        {"Z_down", &ChuteBoxes::downstreamSideSlope, "Talud(Z) aguas abajo", Must::ZeroOrMore},
        {"n_down", &ChuteBoxes::downstreamRoughness, "Rugosidad(n) aguas abajo", Must::AboveZero},
        {"S_down", &ChuteBoxes::downstreamBedSlope, "Pendiente(S) aguas abajo", Must::AboveZero},
        {"B", &ChuteBoxes::basinWidth, "Ancho Tanque(B)", Must::Width},
        {"Z_basin", &ChuteBoxes::basinSideSlope, "Talud(Z) de la poza", Must::ZeroOrMore},
        {"Z1", &ChuteBoxes::entryRampSlope, "Talud de rampa de ingreso (Z1)", Must::AboveZero},
        {"Z2", &ChuteBoxes::exitRampSlope, "Talud de rampa de salida (Z2)", Must::ZeroOrMore},
    });
}

// Holds no state; it only fixes the parameter type to chute cases so the suite can be instantiated
// from chuteCases.
class ChuteInputs : public ::testing::TestWithParam<InputCase<ChuteBoxes>> {};

TEST_P(ChuteInputs, BoxIsChecked)
{
    // A fresh copy for each case, so no case sees another's change.
    ChuteBoxes boxes = testing::oneReachChute();
    // ASSERT rather than EXPECT: if the example itself fails, the test stops, since a message
    // could then come from a box other than the one under test.
    ASSERT_EQ(checkChuteBoxes(boxes), std::nullopt);
    // Overwrites the one box named by the case through the member pointer, leaving every other box
    // as in the example.
    boxes.*GetParam().box = GetParam().text;
    EXPECT_EQ(checkChuteBoxes(boxes), GetParam().message);
}

// ValuesIn runs BoxIsChecked once per case, and CaseName turns each case's name into the test
// name.
INSTANTIATE_TEST_SUITE_P(EachBox, ChuteInputs, ::testing::ValuesIn(chuteCases()), CaseName());

TEST(ChuteInputs, LaterReachesAreCheckedOnlyWhenInUseAndEmptyIsLeftToTheirOwnMessage)
{
    ChuteBoxes boxes = testing::oneReachChute();
    // The one-reach example has reach 2 not in use, so even text that is not a number passes.
    boxes.reach2StartElevation = "abc"; // reach 2 is not in use
    EXPECT_EQ(checkChuteBoxes(boxes), std::nullopt);
    boxes = testing::twoReachChute();
    boxes.reach2StartElevation = "abc";
    // In the two-reach example the same text is checked and refused by its caption.
    EXPECT_EQ(checkChuteBoxes(boxes), "Ingrese un valor numérico en Elev. inicio 2do tramo(m)");
    boxes = testing::twoReachChute();
    // An empty reach slope passes the check, so the calculation below, not the check, has to stop
    // on it.
    boxes.slopeReach2 = "";
    EXPECT_EQ(checkChuteBoxes(boxes), std::nullopt);
    FakeMessages messages;
    DesignState state;
    // Run with the empty slope still in boxes; the end must be MissingReachData rather than
    // InvalidInput, showing the calculation's own step reports it.
    const ChuteOutcome outcome = calculateChute(boxes, BasinDesignParameters{}, state, messages, {});
    EXPECT_EQ(outcome.end, ChuteCalculationEnd::MissingReachData);
}

// A rectangular canal (side slope 0) of no width carries nothing: its normal depth once
// ended in a division by zero. Refused by name in each window; a triangular one (side
// slope above 0) may have no bottom width. A later reach, given, must fall like the first.
TEST(DesignInputs, CanalsOfNoWidthAndLevelReachesAreRefusedByName)
{
    {
        ChuteBoxes b = testing::oneReachChute();
        // The chained assignment puts "0" in both boxes: a rectangle of no width. The message
        // names the width, not the slope.
        b.upstreamBottomWidth = b.upstreamSideSlope = "0";
        EXPECT_EQ(checkChuteBoxes(b), "Ingrese un valor mayor que cero en Ancho de base(b) aguas arriba");
        b = testing::oneReachChute();
        b.downstreamBottomWidth = b.downstreamSideSlope = "0";
        EXPECT_EQ(checkChuteBoxes(b), "Ingrese un valor mayor que cero en Ancho de base(b) aguas abajo");
        b = testing::oneReachChute();
        b.upstreamBottomWidth = "0"; // a triangular canal, Z 1.5
        EXPECT_EQ(checkChuteBoxes(b), std::nullopt);
        b = testing::twoReachChute();
        // A later reach in use must have a slope above zero, like reach 1.
        b.slopeReach2 = "0";
        EXPECT_EQ(checkChuteBoxes(b), "Ingrese un valor mayor que cero en Pendiente tramo 2(S2)");
        b = testing::threeReachChute();
        // A negative slope gets the same "mayor que cero" message as zero.
        b.slopeReach3 = "-0.05";
        EXPECT_EQ(checkChuteBoxes(b), "Ingrese un valor mayor que cero en Pendiente tramo 3(S3)");
    }
    {
        InclinedDropBoxes b = testing::subcriticalInclinedDrop();
        b.upstreamBottomWidth = b.upstreamSideSlope = "0";
        // Checked in subcritical mode.
        EXPECT_EQ(checkInclinedDropBoxes(b, false), "Ingrese un valor mayor que cero en Ancho de base(b) aguas arriba");
        b = testing::subcriticalInclinedDrop();
        b.downstreamBottomWidth = b.downstreamSideSlope = "0";
        // Checked in supercritical mode: the downstream width is still read there, unlike the
        // outlet and the downstream slope.
        EXPECT_EQ(checkInclinedDropBoxes(b, true), "Ingrese un valor mayor que cero en Ancho de base(b) aguas abajo");
    }
    {
        VerticalDropBoxes b = testing::verticalDropExample();
        b.upstreamBottomWidth = b.upstreamSideSlope = "0";
        EXPECT_EQ(checkVerticalDropBoxes(b), "Ingrese un valor mayor que cero en Ancho de base(b) aguas arriba");
        b = testing::verticalDropExample();
        b.downstreamBottomWidth = b.downstreamSideSlope = "0";
        EXPECT_EQ(checkVerticalDropBoxes(b), "Ingrese un valor mayor que cero en Ancho de base(b) aguas abajo");
    }
}

// The chute's elevations must fall from its start through the reaches in use to the
// trajectory. The examples: 120 → 112 m in one reach, 120 → 116 → 112 m in two,
// 120 → 116 → 113 → 112 m in three.
struct FallCase {
    // Printed through CaseName as the test name.
    std::string name;
    ChuteBoxes boxes;
    // std::nullopt where the elevations fall as required.
    std::optional<std::string> message;
};

// Takes the example by value, so the examples in fallCases stay unchanged; an empty string stands
// for a reach box left blank.
ChuteBoxes withElevations(ChuteBoxes b, const char* start, const char* reach2, const char* reach3,
                          const char* trajectory)
{
    b.chuteStartElevation = start;
    b.reach2StartElevation = reach2;
    b.reach3StartElevation = reach3;
    b.trajectoryStartElevation = trajectory;
    return b;
}

// Captions passed to mustLieAbove; they must match the captions the chute check uses in its
// messages, character for character.
const char* const kStart = "Elev. inicio de la rápida";
const char* const kReach2 = "Elev. inicio 2do tramo(m)";
const char* const kReach3 = "Elev. inicio 3er tramo(m)";
const char* const kTrajectory = "Elev. inicio de trayectoria(m)";

std::vector<FallCase> fallCases()
{
    // Built once and copied into each case by withElevations.
    const ChuteBoxes one = testing::oneReachChute();
    const ChuteBoxes two = testing::twoReachChute();
    const ChuteBoxes three = testing::threeReachChute();
    // Each failing case breaks exactly one pair of neighbouring elevations, and the message names
    // that pair: upper box last, lower box first.
    return {
        {"one reach falls", one, std::nullopt},
        {"two reaches fall", two, std::nullopt},
        {"three reaches fall", three, std::nullopt},
        // No fall: a structure 0 m long.
        {"one reach no fall", withElevations(one, "120", "", "", "120"), mustLieAbove(kStart, kTrajectory)},
        {"one reach rises", withElevations(one, "110", "", "", "112"), mustLieAbove(kStart, kTrajectory)},
        // 112.000001 is 112 once stored in single precision, as the calculation stores it.
        {"one reach falls less than single precision holds", withElevations(one, "112.000001", "", "", "112"),
         mustLieAbove(kStart, kTrajectory)},
        {"two reaches, reach 2 starts at the chute start", withElevations(two, "120", "120", "", "112"),
         mustLieAbove(kStart, kReach2)},
        // Reach 2 from 110 m up to the trajectory at 112 m.
        {"two reaches, reach 2 rises", withElevations(two, "120", "110", "", "112"),
         mustLieAbove(kReach2, kTrajectory)},
        {"three reaches, reach 2 rises", withElevations(three, "120", "116", "116.5", "112"),
         mustLieAbove(kReach2, kReach3)},
        {"three reaches, reach 3 without a fall", withElevations(three, "120", "116", "112", "112"),
         mustLieAbove(kReach3, kTrajectory)},
        // Greyed reach boxes keep what was typed and are not compared.
        {"one reach ignores the greyed reach 2", withElevations(one, "120", "130", "", "112"), std::nullopt},
        {"two reaches ignore the greyed reach 3", withElevations(two, "120", "116", "130", "112"), std::nullopt},
        // An empty reach box is left to the calculation's own message.
        {"two reaches without reach 2", withElevations(two, "120", "", "", "112"), std::nullopt},
    };
}

// Parameter type FallCase; no state of its own.
class ChuteFalls : public ::testing::TestWithParam<FallCase> {};

TEST_P(ChuteFalls, EachStartLiesAboveTheNext)
{
    // Compares the whole optional, so a message where none is expected fails as well as a wrong
    // text.
    EXPECT_EQ(checkChuteBoxes(GetParam().boxes), GetParam().message);
}

// One test per FallCase, named by its name field.
INSTANTIATE_TEST_SUITE_P(Elevations, ChuteFalls, ::testing::ValuesIn(fallCases()), CaseName());

TEST(ChuteInputs, WrongBoxStopsTheCalculationBeforeAnythingChanges)
{
    // Q 2 with n 0 once gave yn 0.004 m and V 540 m/s; an empty outlet read as 0 m.
    for (const auto& [box, text, message] :
         {std::tuple{&ChuteBoxes::upstreamRoughness, "0",
                     "Ingrese un valor mayor que cero en Rugosidad(n) aguas arriba"},
          std::tuple{&ChuteBoxes::outletElevation, "", "Ingrese un valor numérico en Elev. Salida(m)"},
          std::tuple{&ChuteBoxes::basinWidth, "-1", "Ingrese un valor mayor o igual a cero en Ancho Tanque(B)"},
          std::tuple{&ChuteBoxes::trajectoryStartElevation, "120",
                     "Ingrese un valor mayor que Elev. inicio de trayectoria(m) en Elev. inicio de la rápida"}}) {
        // A fresh example per tuple, with only the tuple's box overwritten.
        ChuteBoxes boxes = testing::oneReachChute();
        boxes.*box = text;
        FakeMessages messages;
        DesignState state;
        // Values set before the run that the calculation would otherwise replace; finding them
        // unchanged below shows it stopped before writing any state.
        state.Discharge = 9.5f;
        state.basin.Type.grid = GridBasin::UsbrII;
        const ChuteOutcome outcome = calculateChute(boxes, BasinDesignParameters{}, state, messages, {});
        // Each of the four wrong boxes, whether an out-of-range value, an empty box or an
        // elevation with no fall, must end the same way.
        EXPECT_EQ(outcome.end, ChuteCalculationEnd::InvalidInput);
        // Exactly one message, the check's own: no further message from a calculation step.
        EXPECT_EQ(messages.texts(), std::vector<std::string>{message});
        // No grid, caption or result menus are produced when the input is refused.
        EXPECT_FALSE(outcome.grid);
        EXPECT_FALSE(outcome.submergenceCaption);
        EXPECT_FALSE(outcome.resultMenusEnabled);
        EXPECT_EQ(state.Discharge, 9.5f);
        // The basin type set before the run is still UsbrII.
        EXPECT_EQ(state.basin.Type.grid, std::optional(GridBasin::UsbrII));
    }
}

// --- Inclined drop ---------------------------------------------------------------------

std::vector<InputCase<InclinedDropBoxes>> inclinedCases()
{
    using B = InclinedDropBoxes;
    // Checked in subcritical mode, where the outlet and the downstream slope are read.
    return casesOf<B>({
        {"Q", &B::discharge, "Caudal (Q)", Must::AboveZero},
        {"station", &B::startStation, "Progresiva(m)", Must::Number},
        {"drop_start", &B::dropStartElevation, "Elev. Inicio de Caída(m)", Must::AboveTheNext, "Elev. Salida(m)"},
        {"outlet", &B::outletElevation, "Elev. Salida(m)", Must::Number},
        {"k", &B::submergencePercent, "k (% de ahogamiento)", Must::ZeroOrMore},
        {"b_up", &B::upstreamBottomWidth, "Ancho de base(b) aguas arriba", Must::ZeroOrMore},
        {"Z_up", &B::upstreamSideSlope, "Talud(Z) aguas arriba", Must::ZeroOrMore},
        {"n_up", &B::upstreamRoughness, "Rugosidad(n) aguas arriba", Must::AboveZero},
        {"S_up", &B::upstreamBedSlope, "Pendiente(So) aguas arriba", Must::AboveZero},
        {"b_down", &B::downstreamBottomWidth, "Ancho de base(b) aguas abajo", Must::ZeroOrMore},
        {"Z_down", &B::downstreamSideSlope, "Talud(Z) aguas abajo", Must::ZeroOrMore},
        {"n_down", &B::downstreamRoughness, "Rugosidad(n) aguas abajo", Must::AboveZero},
        {"S_down", &B::downstreamBedSlope, "Pendiente(So) aguas abajo", Must::AboveZero},
        {"B", &B::basinWidth, "Ancho Tanque(B)", Must::Width},
        {"Z_basin", &B::basinSideSlope, "Talud(Z) de la poza", Must::ZeroOrMore},
        {"Z1", &B::entryRampSlope, "Talud de rampa de ingreso (Z1)", Must::AboveZero},
        {"Z2", &B::exitRampSlope, "Talud de rampa de salida (Z2)", Must::ZeroOrMore},
    });
}

// Fixes the parameter type to inclined drop cases; no state.
class InclinedDropInputs : public ::testing::TestWithParam<InputCase<InclinedDropBoxes>> {};

TEST_P(InclinedDropInputs, BoxIsChecked)
{
    InclinedDropBoxes boxes = testing::subcriticalInclinedDrop();
    // ASSERT so that a failing example stops the test before its message could be taken for the
    // box's.
    ASSERT_EQ(checkInclinedDropBoxes(boxes, false), std::nullopt);
    boxes.*GetParam().box = GetParam().text;
    // The same subcritical mode as the assertion, so only the overwritten box differs.
    EXPECT_EQ(checkInclinedDropBoxes(boxes, false), GetParam().message);
}

// One test per row expansion of inclinedCases.
INSTANTIATE_TEST_SUITE_P(EachBox, InclinedDropInputs, ::testing::ValuesIn(inclinedCases()), CaseName());

TEST(InclinedDropInputs, SupercriticalModeDoesNotReadTheOutletOrTheDownstreamSlope)
{
    InclinedDropBoxes boxes = testing::supercriticalInclinedDrop();
    // Both boxes empty, which the subcritical check refuses.
    boxes.outletElevation = "";
    boxes.downstreamBedSlope = "";
    // In supercritical mode neither box is read, so nothing is refused.
    EXPECT_EQ(checkInclinedDropBoxes(boxes, true), std::nullopt);
    // Only the outlet is named, so the subcritical check reaches the outlet before the downstream
    // slope.
    EXPECT_EQ(checkInclinedDropBoxes(boxes, false), "Ingrese un valor numérico en Elev. Salida(m)");
}

// The chute's jump and every row of its basin check start from a rectangle of the basin's
// bottom width: a basin with sloping sides and none once completed, every row of its check
// then empty and unexplained. Refused by name, as the calculation stores the width ("1e-308",
// "1e-310" and "1e-46" are 0 in single precision); the least width stored above 0 is taken.
// The inclined drop's basin may be triangular.
TEST(BasinInputs, AChuteBasinWithSlopingSidesMustHaveABottomWidth)
{
    // The one message every refused width must give, from the check and from the calculation
    // alike.
    const std::string refused = "Ingrese un valor mayor que cero en Ancho Tanque(B)";
    // Single precision's least positive value is about 1.4e-45, so 1e-45 rounds to it and is kept,
    // while 1e-46 rounds to 0 and is refused like "-0" and "1e-308".
    for (const auto& [width, message] : {std::pair<const char*, std::optional<std::string>>{"0", refused},
                                         {"-0", refused},
                                         {"1e-308", refused},
                                         {"1e-310", refused},
                                         {"1e-46", refused},
                                         {"1e-45", std::nullopt},
                                         {"0.000001", std::nullopt}}) {
        ChuteBoxes chute = testing::oneReachChute();
        chute.basinWidth = width;
        // A side slope of 0.5 makes the basin trapezoidal, so the rectangle rule of Must::Width
        // alone would not refuse the width.
        chute.basinSideSlope = "0.5";
        // Streams the width into a failure, so a failing value is named.
        EXPECT_EQ(checkChuteBoxes(chute), message) << width;
    }
    ChuteBoxes chute = testing::oneReachChute();
    chute.basinWidth = "0";
    chute.basinSideSlope = "0.5";
    FakeMessages messages;
    DesignState state;
    // The calculation must refuse the same basin with exactly the check's message.
    const ChuteOutcome outcome = calculateChute(chute, BasinDesignParameters{}, state, messages, {});
    EXPECT_EQ(outcome.end, ChuteCalculationEnd::InvalidInput);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{refused});

    InclinedDropBoxes drop = testing::subcriticalInclinedDrop();
    drop.basinWidth = "0";
    drop.basinSideSlope = "0.5";
    // The inclined drop accepts a zero width under sloping sides.
    EXPECT_EQ(checkInclinedDropBoxes(drop, false), std::nullopt);
}

TEST(DropInputs, TopOfTheDropMustLieAboveTheOutlet)
{
    // The drop whose start and outlet were both 1568.58 m once completed with a jump of
    // rounding noise; a start above the outlet by less than single precision holds is
    // no fall either. The supercritical mode computes its outlet below the top.
    const std::string message = mustLieAbove("Elev. Inicio de Caída(m)", "Elev. Salida(m)");
    // Near 1568 single precision steps by about 0.000122, so 1568.58001 stores as 1568.58 and
    // shows no fall; 1568.6 lies 0.02 above and is accepted; 97 under 97.8 rises.
    for (const auto& [start, outlet, refused] : {std::tuple{"1568.58", "1568.58", true},
                                                 std::tuple{"1568.58001", "1568.58", true},
                                                 std::tuple{"97", "97.8", true},
                                                 std::tuple{"1568.6", "1568.58", false}}) {
        InclinedDropBoxes boxes = testing::subcriticalInclinedDrop();
        boxes.dropStartElevation = start;
        boxes.outletElevation = outlet;
        // The subcritical inclined drop reads the typed outlet and refuses every case marked
        // refused.
        EXPECT_EQ(checkInclinedDropBoxes(boxes, false), refused ? std::optional<std::string>(message) : std::nullopt)
            << start << " over " << outlet;
        // The supercritical mode accepts all four, since it does not read the outlet.
        EXPECT_EQ(checkInclinedDropBoxes(boxes, true), std::nullopt);
        // A vertical drop whose outlet was not below its top ended in a division by zero
        // (no fall) or an invalid argument (a rising outlet).
        VerticalDropBoxes vertical = testing::verticalDropExample();
        vertical.dropStartElevation = start;
        vertical.outletElevation = outlet;
        // The vertical drop refuses exactly the same cases, with the same message.
        EXPECT_EQ(checkVerticalDropBoxes(vertical), refused ? std::optional<std::string>(message) : std::nullopt)
            << start << " over " << outlet;
    }
}

TEST(InclinedDropInputs, WrongBoxStopsTheCalculationBeforeAnythingChanges)
{
    InclinedDropBoxes boxes = testing::subcriticalInclinedDrop();
    // A negative discharge, refused with the "mayor que cero" message of an AboveZero box.
    boxes.discharge = "-2";
    FakeMessages messages;
    DesignState state;
    state.Discharge = 9.5f;
    // The inclined calculation takes the subcritical flag as false, matching the example.
    const auto outcome =
        inclined::calculateInclinedDrop(boxes, BasinDesignParameters{}, false, state, messages, inclined::InclinedDropDisplay{});
    // A refused input leaves the drop not completed.
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Ingrese un valor mayor que cero en Caudal (Q)"});
    // The discharge set before the run is kept, so the calculation stopped before writing to the
    // state.
    EXPECT_EQ(state.Discharge, 9.5f);
}

// --- Ranges ----------------------------------------------------------------------------

using testing::BoxCheckOf;
using testing::kAtLeast;
using testing::kAtMost;
using testing::RangeCase;

// Builds the check for one box of one example: the returned closure copies the example's function,
// the member pointer and the mode, and each call builds a fresh example, so cases never share
// boxes.
template <class Boxes>
BoxCheckOf boxOf(Boxes (*example)(), std::string Boxes::*box,
                                                                    bool supercritical = false)
{
    // Captures by copy, so the closure outlives the arguments of boxOf.
    return [=](const std::string& text) {
        Boxes boxes = example();
        boxes.*box = text;
        // if constexpr picks the check at compile time from Boxes; any type other than the chute
        // or inclined boxes goes to the vertical check.
        if constexpr (std::is_same_v<Boxes, ChuteBoxes>)
            return checkChuteBoxes(boxes);
        else if constexpr (std::is_same_v<Boxes, InclinedDropBoxes>)
            return checkInclinedDropBoxes(boxes, supercritical);
        else
            return checkVerticalDropBoxes(boxes);
    };
}

std::vector<RangeCase> rangeCases()
{
    using C = ChuteBoxes;
    using I = InclinedDropBoxes;
    using V = VerticalDropBoxes;
    // Binds the one-reach chute, so reach 2 and reach 3 are not in use.
    const auto chute = [](std::string C::*box) { return boxOf<C>(testing::oneReachChute, box); };
    // Binds the three-reach chute, where the S2 and S3 boxes are in use and so checked.
    const auto three = [](std::string C::*box) { return boxOf<C>(testing::threeReachChute, box); };
    const auto drop = [](std::string I::*box) { return boxOf<I>(testing::subcriticalInclinedDrop, box); };
    // Binds the supercritical example and passes true, so the check skips the boxes that mode
    // computes.
    const auto fast = [](std::string I::*box) { return boxOf<I>(testing::supercriticalInclinedDrop, box, true); };
    const auto vertical = [](std::string V::*box) { return boxOf<V>(testing::verticalDropExample, box); };
    // A message is the prefix kAtLeast or kAtMost, then the limit, then " en " and the caption.
    const std::string q = "Caudal (Q)";
    // Each pair of cases puts the limit itself, which must be accepted, against a value just
    // beyond it, which must be refused by name.
    return {
        // A tenth of a litre a second up to the size limit.
        {"chute_Q_least", chute(&C::discharge), "0.0001", std::nullopt},
        {"chute_Q_below", chute(&C::discharge), "0.000099", kAtLeast + "0.0001 en " + q},
        {"drop_Q_below", drop(&I::discharge), "1e-308", kAtLeast + "0.0001 en " + q},
        {"vertical_Q_below", vertical(&V::discharge), "1e-9", kAtLeast + "0.0001 en " + q},
        // Manning's n from 0.005 to 1.
        {"chute_n_least", chute(&C::chuteRoughness), "0.005", std::nullopt},
        {"chute_n_below", chute(&C::chuteRoughness), "0.0049",
         kAtLeast + "0.005 en Rugosidad(n) del canal de la rápida"},
        {"drop_n_below", drop(&I::upstreamRoughness), "1e-9", kAtLeast + "0.005 en Rugosidad(n) aguas arriba"},
        {"vertical_n_most", vertical(&V::downstreamRoughness), "1", std::nullopt},
        {"vertical_n_above", vertical(&V::downstreamRoughness), "1.001", kAtMost + "1 en Rugosidad(n) aguas abajo"},
        // Bed slopes from a millimetre a kilometre to 45 degrees, the later reaches in use too.
        {"chute_S1_least", chute(&C::slopeReach1), "0.000001", std::nullopt},
        {"chute_S1_below", chute(&C::slopeReach1), "0.00000099", kAtLeast + "0.000001 en Pendiente tramo 1(S1)"},
        {"chute_S1_most", chute(&C::slopeReach1), "1", std::nullopt},
        {"chute_S1_above", chute(&C::slopeReach1), "1.001", kAtMost + "1 en Pendiente tramo 1(S1)"},
        {"chute_S2_below", three(&C::slopeReach2), "1e-7", kAtLeast + "0.000001 en Pendiente tramo 2(S2)"},
        {"chute_S3_above", three(&C::slopeReach3), "1e39", kAtMost + "1 en Pendiente tramo 3(S3)"},
        {"chute_S_up_below", chute(&C::upstreamBedSlope), "1e-308", kAtLeast + "0.000001 en Pendiente(S) aguas arriba"},
        {"drop_S_down_above", drop(&I::downstreamBedSlope), "2", kAtMost + "1 en Pendiente(So) aguas abajo"},
        {"vertical_S_down_least", vertical(&V::downstreamBedSlope), "0.000001", std::nullopt},
        // The supercritical mode computes the downstream slope: whatever its greyed box
        // holds, which the user cannot type in there, is neither read nor refused.
        {"fast_S_down_zero", fast(&I::downstreamBedSlope), "0.0000", std::nullopt},
        {"fast_S_down_empty", fast(&I::downstreamBedSlope), "", std::nullopt},
        {"fast_S_down_above", fast(&I::downstreamBedSlope), "2", std::nullopt},
        {"fast_S_down_words", fast(&I::downstreamBedSlope), "1,000.5", std::nullopt},
        {"drop_S_down_zero", drop(&I::downstreamBedSlope), "0",
         "Ingrese un valor mayor que cero en Pendiente(So) aguas abajo"},
        // Side slopes up to 10.
        {"chute_Z_most", chute(&C::chuteSideSlope), "10", std::nullopt},
        {"chute_Z_above", chute(&C::chuteSideSlope), "10.01", kAtMost + "10 en Talud(Z) del canal de la rápida"},
        {"drop_Z_basin_above", drop(&I::basinSideSlope), "3427.7", kAtMost + "10 en Talud(Z) de la poza"},
        {"vertical_Z_up_above", vertical(&V::upstreamSideSlope), "11", kAtMost + "10 en Talud(Z) aguas arriba"},
        // A rectangular section at least a centimetre wide; a triangular one may have none.
        {"chute_rectangle_least", chute(&C::chuteBottomWidth), "0.01", std::nullopt},
        {"chute_rectangle_below", chute(&C::chuteBottomWidth), "0.0099",
         kAtLeast + "0.01 en Ancho de base(b) del canal de la rápida"},
        {"drop_basin_below", drop(&I::basinWidth), "1e-308", kAtLeast + "0.01 en Ancho Tanque(B)"},
        {"chute_triangle_tiny", chute(&C::upstreamBottomWidth), "1e-9", std::nullopt},
        {"vertical_pool_least", vertical(&V::basinWidth), "0.01", std::nullopt},
        {"vertical_pool_below", vertical(&V::basinWidth), "0.0099", kAtLeast + "0.01 en Ancho poza(B)"},
        // k up to 100 %.
        {"chute_k_most", chute(&C::submergencePercent), "100", std::nullopt},
        {"chute_k_above", chute(&C::submergencePercent), "100.1", kAtMost + "100 en k (% de ahogamiento)"},
        {"drop_k_above", drop(&I::submergencePercent), "500", kAtMost + "100 en k (% de ahogamiento)"},
        // The supercritical mode shows the submergence it settles on, 200 % and more.
        {"fast_k_settled", fast(&I::submergencePercent), "500", std::nullopt},
        // An entry ramp no flatter than 0.01.
        {"chute_Z1_least", chute(&C::entryRampSlope), "0.01", std::nullopt},
        {"chute_Z1_below", chute(&C::entryRampSlope), "0.0099", kAtLeast + "0.01 en Talud de rampa de ingreso (Z1)"},
        {"fast_Z1_below", fast(&I::entryRampSlope), "1e-9", kAtLeast + "0.01 en Talud de rampa de ingreso (Z1)"},
    };
}

// Parameter type RangeCase; no state.
class BoxRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(BoxRanges, LimitTakenAndNextValueRefusedByName)
{
    // Calls the closure from boxOf with the case's text and compares the optional message.
    EXPECT_EQ(GetParam().check(GetParam().text), GetParam().message);
}

// One test per RangeCase, named through CaseName.
INSTANTIATE_TEST_SUITE_P(EachKindOfBox, BoxRanges, ::testing::ValuesIn(rangeCases()), CaseName());

// The boxes of a reach not in use are greyed and keep what they held: neither checked
// nor read. A 1e39 in reach 3 of a two-reach chute once overflowed.
TEST(ChuteInputs, BoxesOfAReachNotInUseAreNotRead)
{
    ChuteBoxes boxes = testing::twoReachChute();
    // Runs a full calculation on fresh messages and state, and returns the messages shown with the
    // structure length, so two runs can be compared as one pair.
    const auto outcomeWith = [](const ChuteBoxes& b) {
        FakeMessages messages;
        DesignState state;
        state.basin.Type.grid = GridBasin::UsbrII;
        calculateChute(b, BasinDesignParameters{}, state, messages, {});
        return std::pair{messages.texts(), state.profile.StructureLength};
    };
    // The result of the two-reach example as given, before the unused reach 3 boxes are changed.
    const auto typed = outcomeWith(boxes);
    // Values far outside the ranges in a reach that is not in use: the check must still pass.
    boxes.reach3StartElevation = "1e39";
    boxes.slopeReach3 = "1e-308";
    EXPECT_EQ(checkChuteBoxes(boxes), std::nullopt);
    // The messages and the length must be exactly those of the unchanged run, so nothing from
    // reach 3 was read.
    EXPECT_EQ(outcomeWith(boxes), typed);
    ChuteBoxes one = testing::oneReachChute();
    one.reach2StartElevation = "abc";
    one.slopeReach2 = "1e39";
    // The reference comes from a fresh one-reach example, not from one, which has reach 2 changed.
    const auto oneTyped = outcomeWith(testing::oneReachChute());
    EXPECT_EQ(outcomeWith(one), oneTyped);
}

// --- Vertical drop ---------------------------------------------------------------------

std::vector<InputCase<VerticalDropBoxes>> verticalCases()
{
    using B = VerticalDropBoxes;
    // The vertical drop has no k, basin side slope or entry ramp rows, so casesOf makes no cases
    // for them.
    return casesOf<B>({
        {"Q", &B::discharge, "Caudal (Q)", Must::AboveZero},
        {"station", &B::startStation, "Progresiva(m)", Must::Number},
        {"drop_start", &B::dropStartElevation, "Elev. Inicio de Caída(m)", Must::AboveTheNext, "Elev. Salida(m)"},
        {"outlet", &B::outletElevation, "Elev. Salida(m)", Must::Number},
        {"b_up", &B::upstreamBottomWidth, "Ancho de base(b) aguas arriba", Must::ZeroOrMore},
        {"Z_up", &B::upstreamSideSlope, "Talud(Z) aguas arriba", Must::ZeroOrMore},
        {"n_up", &B::upstreamRoughness, "Rugosidad(n) aguas arriba", Must::AboveZero},
        {"S_up", &B::upstreamBedSlope, "Pendiente(S) aguas arriba", Must::AboveZero},
        {"b_down", &B::downstreamBottomWidth, "Ancho de base(b) aguas abajo", Must::ZeroOrMore},
        {"Z_down", &B::downstreamSideSlope, "Talud(Z) aguas abajo", Must::ZeroOrMore},
        {"n_down", &B::downstreamRoughness, "Rugosidad(n) aguas abajo", Must::AboveZero},
        {"S_down", &B::downstreamBedSlope, "Pendiente(S) aguas abajo", Must::AboveZero},
        // A pool of no width holds no nappe.
        {"B", &B::basinWidth, "Ancho poza(B)", Must::AboveZero},
        {"Z2", &B::exitRampSlope, "Talud de rampa de salida (Z2)", Must::ZeroOrMore},
    });
}

// Fixes the parameter type to vertical drop cases; no state.
class VerticalDropInputs : public ::testing::TestWithParam<InputCase<VerticalDropBoxes>> {};

TEST_P(VerticalDropInputs, BoxIsChecked)
{
    VerticalDropBoxes boxes = testing::verticalDropExample();
    // ASSERT so a failing example stops the test before its message could be taken for the box's.
    ASSERT_EQ(checkVerticalDropBoxes(boxes), std::nullopt);
    boxes.*GetParam().box = GetParam().text;
    // The check takes no mode, unlike the inclined drop.
    EXPECT_EQ(checkVerticalDropBoxes(boxes), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(EachBox, VerticalDropInputs, ::testing::ValuesIn(verticalCases()), CaseName());

TEST(VerticalDropInputs, WrongBoxStopsTheCalculationBeforeAnythingChanges)
{
    VerticalDropBoxes boxes = testing::verticalDropExample();
    // Text that is not a number, refused with the numeric message of that caption.
    boxes.downstreamRoughness = "abc";
    FakeMessages messages;
    DesignState state;
    state.Discharge = 9.5f;
    // The vertical calculation takes its own parameter type and no display argument.
    const auto outcome = vertical::CalculateVerticalDrop(boxes, VerticalDropParameters{}, state, messages);
    // Ends as InvalidInput with no result menus enabled.
    EXPECT_EQ(outcome.end, vertical::CalculationEnd::InvalidInput);
    EXPECT_FALSE(outcome.resultMenusEnabled);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Ingrese un valor numérico en Rugosidad(n) aguas abajo"});
    // The discharge set before the run is kept, so nothing in the state was written.
    EXPECT_EQ(state.Discharge, 9.5f);
}

} // namespace
} // namespace torlena
