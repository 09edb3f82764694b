// The three basin performance sheets computed from calculated example designs. Every
// expected row is a hand calculation (python3 as a calculator, from the formulas, with
// the design values the calculation leaves).
#include "sheets/basin_check_sheets.h"

#include "app/numtext.h"
#include "design/chute/chute_calculation.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "app/masks.h"
#include "hydraulics/hydraulics.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/case_names.h"
#include "tests/support/chute_reach_reference.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace torlena {
namespace {

using testing::FakeMessages;
namespace ref = testing::reference;

// Columns 1 to 9 of one data row.
using Row = std::array<const char*, 9>;

void expectRows(const BasinCheckSheet& sheet, const std::array<Row, 10>& rows)
{
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(sheet.cell(i + 2, 0), std::to_string(i));
        for (int column = 1; column <= 9; ++column)
            EXPECT_EQ(sheet.cell(i + 2, column), rows[static_cast<size_t>(i - 1)][static_cast<size_t>(column - 1)])
                << "row " << i << ", column " << column;
    }
}

const char* const kAccepted = "EL DISEÑO ES ACEPTABLE,\r\nEL RESALTO HIDRAULICO ES CONTENIDO DENTRO DE LA POZA";

DesignState calculatedChute()
{
    DesignState state;
    FakeMessages messages;
    const auto outcome = calculateChute(testing::oneReachChute(), BasinDesignParameters{}, state, messages, ChuteShown{});
    EXPECT_TRUE(outcome.completed());
    return state;
}

DesignState calculatedInclinedDrop()
{
    DesignState state;
    FakeMessages messages;
    inclined::calculateInclinedDrop(testing::subcriticalInclinedDrop(), BasinDesignParameters{}, false, state, messages,
                                    inclined::InclinedDropDisplay{});
    EXPECT_EQ(state.basin.FloorElevation, 96.6158905f);
    return state;
}

DesignState calculatedVerticalDrop(bool withoutObstacles)
{
    DesignState state;
    FakeMessages messages;
    VerticalDropBoxes boxes = testing::verticalDropExample();
    boxes.pool = withoutObstacles ? PoolBasin::Plain : PoolBasin::FloorBlocks;
    const auto outcome = vertical::CalculateVerticalDrop(boxes, VerticalDropParameters{}, state, messages);
    EXPECT_EQ(outcome.end, vertical::CalculationEnd::Completed);
    return state;
}

TEST(BasinCheckHeader, RowsAndFixedColumn)
{
    const BasinCheckCells chute = basinCheckHeader(Structure::Chute);
    const std::vector<std::string> row0{"", "", "TIRANTE", "MOMEMTUM", "TIRANTE", "MOMEMTUM",
                                        "LONGITUD", "NIVEL ENERGIA", "NIVEL ENERGIA", "FUNCIONAMIENTO"};
    const std::vector<std::string> row1{"N°", "CAUDAL", "Y1", "1", "Y2", "2",
                                        "DE RESALTO", "EN POZA", "AGUAS ABAJO", "DE LA POZA"};
    const std::vector<std::string> row2{"", "(M3/S)", "(M)", "Newton/þ(agua)", "(M)", "Newton/þ(agua)",
                                        "(M)", "(M)", "(M)", ""};
    EXPECT_EQ(std::vector<std::string>(chute[0].begin(), chute[0].end()), row0);
    EXPECT_EQ(std::vector<std::string>(chute[1].begin(), chute[1].end()), row1);
    EXPECT_EQ(std::vector<std::string>(chute[2].begin(), chute[2].end()), row2);
    EXPECT_EQ(basinCheckHeader(Structure::InclinedDrop)[1][6], "DE RESALTO");
    EXPECT_EQ(basinCheckHeader(Structure::VerticalDrop)[1][6], "DE POZA");
    EXPECT_EQ(chute[12][0], "10");
    EXPECT_EQ(chute[12][5], "");
}

// The one-reach chute with the rectangular basin chosen (K = 5): the flow of each
// discharge from the critical depth down the 8-m reach, the toe by Newton's method from
// the lossless depth (stopping below 0.00001 m, at the depth its last step started from),
// the jump formed from that toe, which the row shows as plain text ("0.13", "0.06").
TEST(ChuteBasinCheck, WholeSheetOfTheRectangularBasin)
{
    DesignState state = calculatedChute();
    state.basin.Type.grid = GridBasin::Rectangular;
    FakeMessages messages;
    const BasinCheckSheet sheet = chuteBasinCheck(state, BasinDesignParameters{}, messages);
    expectRows(sheet, {{
        {"3.000", "0.13", "2.9580", "1.501", "2.9580", "6.8540", "111.2720", "111.4260", "OK"},
        {"2.700", "0.119", "2.6160", "1.413", "2.6160", "6.4710", "111.1810", "111.3770", "OK"},
        {"2.400", "0.108", "2.2810", "1.322", "2.2810", "6.0680", "111.0870", "111.3260", "OK"},
        {"2.100", "0.096", "1.9530", "1.225", "1.9530", "5.6420", "110.9870", "111.2710", "OK"},
        {"1.800", "0.085", "1.6340", "1.122", "1.6340", "5.1870", "110.8810", "111.2110", "OK"},
        {"1.500", "0.073", "1.3240", "1.012", "1.3240", "4.6980", "110.7670", "111.1460", "OK"},
        {"1.200", "0.06", "1.0250", "0.893", "1.0250", "4.1640", "110.6440", "111.0730", "OK"},
        {"0.900", "0.047", "0.7390", "0.760", "0.7390", "3.5680", "110.5090", "110.9910", "OK"},
        {"0.600", "0.033", "0.4690", "0.608", "0.4690", "2.8790", "110.3530", "110.8920", "OK"},
        {"0.300", "0.017", "0.2200", "0.419", "0.2200", "2.0080", "110.1590", "110.7640", "OK"},
    }});
    EXPECT_EQ(sheet.verdict, kAccepted);
    EXPECT_TRUE(messages.log.empty());
}

// Every opening starts from a fresh row state: after a sheet with USBR II lengths, a
// sheet with no type chosen shows no length on any row, not the last one.
TEST(ChuteBasinCheck, EveryOpeningStartsFromAFreshRowState)
{
    DesignState state = calculatedChute();
    FakeMessages messages;
    state.basin.Type.grid = GridBasin::UsbrII;
    const BasinCheckSheet first = chuteBasinCheck(state, BasinDesignParameters{}, messages);
    EXPECT_EQ(first.cell(3, 6), "4.2020");
    EXPECT_EQ(first.cell(12, 6), "1.1730");
    state.basin.Type.grid = std::nullopt;
    const BasinCheckSheet second = chuteBasinCheck(state, BasinDesignParameters{}, messages);
    for (int r = 3; r <= 12; ++r)
        EXPECT_EQ(second.cell(r, 6), "") << r;
    EXPECT_EQ(second.cell(3, 4), "1.501");
}

// A design completed before a basin type was chosen has no basin to hold its jump: every row keeps its depths and energy levels but shows
// no length and is marked so, and the verdict asks for a type instead of passing.
TEST(BasinCheck, WithoutABasinTypeNothingPasses)
{
    const std::string refused = std::string("EL DISEÑO NO ES ACEPTABLE.\r\n\r\n") + kNoBasinNote + "\r\n";
    struct Case {
        Structure structure;
    };
    for (const Case& c : {Case{Structure::Chute}, Case{Structure::InclinedDrop}}) {
        DesignState state = c.structure == Structure::Chute ? calculatedChute() : calculatedInclinedDrop();
        state.basin.Type.grid = std::nullopt;
        FakeMessages messages;
        const BasinCheckSheet sheet = basinCheck(c.structure, state, BasinDesignParameters{}, messages);
        for (int r = 3; r <= 12; ++r) {
            EXPECT_EQ(sheet.cell(r, 6), "") << r;
            EXPECT_EQ(sheet.cell(r, 9), kNoBasinMark) << r;
            for (int column : {2, 3, 4, 5, 7, 8})
                EXPECT_NE(sheet.cell(r, column), "") << r << ", " << column;
        }
        EXPECT_EQ(sheet.verdict, refused) << static_cast<int>(c.structure);
    }
}

// A design whose chosen basin type the design window's grid calls "No Factible" never
// passes its check: the verdict says so in the words of the design's notice, whatever its
// rows show; a type the grid finds feasible passes. The example chute's jump has Fr 8.5
// (feasible for the rectangular basin and USBR II, not USBR I, meant for 2.5 to 4.5); the
// example inclined drop's basin is rectangular (a trapezoidal type is not for it).
TEST(BasinCheck, AChosenTypeNotFeasibleNeverPasses)
{
    const std::string refused = "EL DISEÑO NO ES ACEPTABLE.\r\n\r\nEl tipo de tanque elegido, ";
    struct Case {
        Structure structure;
        GridBasin basin;
        const char* note; // none: the check passes
    };
    const Case cases[] = {
        {Structure::Chute, GridBasin::Rectangular, nullptr},
        {Structure::Chute, GridBasin::UsbrII, nullptr},
        {Structure::Chute, GridBasin::UsbrI, "USBR - I (2.5 <= Fr <4.5), es No Factible para este diseño: Fr > 4.5. Elija un tipo "
                              "Factible en la tabla de tipos de tanque.\r\n"},
        {Structure::InclinedDrop, GridBasin::Trapezoidal, "TANQUE SECCION TRAPEZOIDAL, es No Factible para este diseño: Tanque "
                                                          "Rectangular. Elija un tipo Factible en la tabla de tipos de tanque.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.basin));
        DesignState state = c.structure == Structure::Chute ? calculatedChute() : calculatedInclinedDrop();
        state.basin.Type.grid = c.basin;
        FakeMessages messages;
        const BasinCheckSheet sheet = basinCheck(c.structure, state, BasinDesignParameters{}, messages);
        for (int r = 3; r <= 12; ++r)
            EXPECT_EQ(sheet.cell(r, 9), "OK") << r;
        EXPECT_EQ(sheet.verdict, c.note ? refused + c.note : std::string(kAccepted));
    }
}

// A reach that cannot be followed (a zero slope) leaves no depth at the top of the
// trajectory: the rows keep only their discharge and downstream level, none of them
// borrows a depth from elsewhere, and the verdict names every discharge without advice.
TEST(ChuteBasinCheck, AFailedReachLeavesItsRowsEmpty)
{
    DesignState state = calculatedChute();
    state.basin.Type.grid = GridBasin::Rectangular;
    state.chute.Slope1 = 0;
    FakeMessages messages;
    const BasinCheckSheet sheet = chuteBasinCheck(state, BasinDesignParameters{}, messages);
    for (int r = 3; r <= 12; ++r) {
        for (int column = 2; column <= 7; ++column)
            EXPECT_EQ(sheet.cell(r, column), "") << r << ", " << column;
        EXPECT_EQ(sheet.cell(r, 9), "");
    }
    EXPECT_EQ(sheet.cell(3, 8), "111.4260");
    EXPECT_EQ(sheet.cell(12, 1), "0.300");
    std::string expected = "EL DISEÑO NO ES ACEPTABLE.\r\n\r\n";
    for (const char* q : {"3.000", "2.700", "2.400", "2.100", "1.800", "1.500", "1.200", "0.900", "0.600", "0.300"})
        expected += std::string("Para Q=") + q + ", no es posible calcular el resalto\r\n";
    EXPECT_EQ(sheet.verdict, expected);
    EXPECT_TRUE(messages.log.empty());
}

// The depth at the top of the trajectory: the bracketed standard step of each reach from
// the critical depth at the chute's start (single precision, as the sheet takes it).
double chuteEndDepth(const DesignState& s, double Qi)
{
    const ref::ChuteFlow flow{Qi, s.chute.BottomWidth, s.chute.SideSlope, s.chute.ManningN};
    const int count = s.chute.ReachCount;
    const float slopes[] = {s.chute.Slope1, s.chute.Slope2, s.chute.Slope3};
    float bed[] = {s.chute.StartElevation, s.chute.Reach2StartElevation, s.chute.Reach3StartElevation, 0};
    bed[count] = s.profile.DropStartElevation;
    double y = static_cast<float>(ref::criticalDepth(Qi, flow.b, flow.z));
    for (int k = 0; k < count; ++k)
        y = ref::reachEndDepth(flow, y, slopes[k], bed[k], bed[k + 1]);
    return y;
}

// One row of a chute's check by the reference, from the flow of its discharge at the top
// of the trajectory.
struct ChuteRowReference {
    double H;      // energy at the chute's end over the basin floor
    double toe;    // the supercritical root of y + 1.1·V²/19.62 = H in the basin
    int decimals;  // the sheet's three, or as many as show a smaller toe to three digits
    double y2;     // the toe's sequent depth by equal momentum, above the basin's critical depth
    double y2Spread; // how far y2 moves for a toe as far off as the row's own toe may lie
    double Epool;  // energy level at the end of the jump
    double Edown;  // energy level of the downstream canal at its normal depth
};

// Empty where the chute has no supercritical depth at its end or the head none in the basin.
std::optional<ChuteRowReference> chuteRowReference(const DesignState& s, double Qi)
{
    const double y0 = chuteEndDepth(s, Qi);
    if (std::isnan(y0))
        return std::nullopt;
    const double B = s.basin.ChuteWidth, Z = s.basin.ChuteSideSlope;
    const auto area = [&](double y) { return ref::area(B, Z, y); };
    const double V0 = Qi / ref::area(s.chute.BottomWidth, s.chute.SideSlope, y0);
    ChuteRowReference r{};
    r.H = y0 + V0 * V0 / 19.62 + (static_cast<double>(s.profile.DropStartElevation) - s.basin.FloorElevation);
    const auto headLeft = [&](double y) { return r.H - y - 1.1 * Qi * Qi / (area(y) * area(y)) / 19.62; };
    const double yLeast = ref::bisect(
        [&](double y) { return ref::g * std::pow(area(y), 3) - 1.1 * Qi * Qi * (B + 2 * Z * y); }, 1e-12, 50);
    if (!(headLeft(yLeast) > 0))
        return std::nullopt;
    r.toe = ref::bisect(headLeft, 1e-12, yLeast);
    r.decimals = r.toe < 0.0005 ? 2 - static_cast<int>(std::floor(std::log10(r.toe))) : 3;
    const auto momentum = [&](double y) { return Qi * Qi / (ref::g * area(y)) + y * y * (B / 2 + Z * y / 3); };
    const auto sequent = [&](double toe) {
        return ref::bisect([&](double y) { return momentum(y) - momentum(toe); }, ref::criticalDepth(Qi, B, Z), 50);
    };
    r.y2 = sequent(r.toe);
    // The row's toe is Newton's, which stops within 0.00001 m of the root (below half a
    // millimetre it is bracketed to the last digit); the sequent depth falls as the toe
    // rises. A micrometre at least, for the roundings of the row's single precision.
    const double toeStop = r.toe < 0.0005 ? 0 : 0.00001;
    r.y2Spread = std::max(sequent(r.toe - toeStop) - r.y2, 1e-6);
    const double V2 = Qi / area(r.y2);
    r.Epool = s.basin.FloorElevation + r.y2 + V2 * V2 / 19.62;
    r.Edown = s.profile.OutletElevation + ref::normalEnergy(Qi, s.downstream.BottomWidth, s.downstream.SideSlope,
                                                             s.downstream.ManningN, s.downstream.BedSlope);
    return r;
}

// Whether a value lies so near the half of its last decimal shown that the program's own
// roundings may take it either way.
bool nearAHalf(double value, int decimals)
{
    const double scaled = value * std::pow(10.0, decimals);
    return std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-3;
}

// A computed row of a chute's check against the reference: its toe and sequent depths and
// whether it holds its jump.
void expectChuteRow(const BasinCheckSheet& sheet, int i, const ChuteRowReference& r)
{
    const int row = i + 2;
    ASSERT_NE(sheet.cell(row, 2), "") << "row " << i;
    if (!nearAHalf(r.toe, r.decimals)) {
        EXPECT_DOUBLE_EQ(std::stod(sheet.cell(row, 2)), Round(r.toe, r.decimals)) << "row " << i;
    }
    // The figure, where every sequent depth within the spread shows it; near its rounding's
    // edge, the depth within the spread.
    if (Round(r.y2 - r.y2Spread, 3) == Round(r.y2 + r.y2Spread, 3)) {
        EXPECT_EQ(sheet.cell(row, 4), maskText(Round(r.y2, 3), "0.000")) << "row " << i;
    } else {
        EXPECT_NEAR(std::stod(sheet.cell(row, 4)), r.y2, r.y2Spread + 0.0005) << "row " << i;
    }
    // The energy at the end of the jump moves less than y2 does (1 − F2² of it).
    if (std::fabs(r.Edown - r.Epool) > r.y2Spread) {
        EXPECT_EQ(sheet.cell(row, 9), r.Edown > r.Epool ? "OK" : "--") << "row " << i;
    }
}

// A three-reach chute into a trapezoidal basin with sides of 1.6764, 0.505 m wide at the
// bottom, and narrower ones. Each row's toe depth is the supercritical root of
// y + 1.1·V²/19.62 = H in the trapezoid, H the energy at the chute's end over the floor,
// bracketed and halved here (the chute's end depth from the reference's standard step);
// the sequent depth is the momentum's root above the critical depth. Where a rectangle of
// the bottom width would need more head than H (1.5·(q²/g)^(1/3)) it has no lossless depth
// to start from, while the trapezoid carries the flow. Every row is computed, and no
// message is shown.
TEST(ChuteBasinCheck, ANarrowTrapezoidalBasinComputesEveryRow)
{
    ChuteBoxes b;
    b.discharge = "29.6";
    b.upstreamBottomWidth = "2.8188";
    b.upstreamSideSlope = "0.52";
    b.upstreamRoughness = "0.0237";
    b.upstreamBedSlope = "0.0019443";
    b.chuteBottomWidth = "3.5977";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.011145";
    b.slopeReach1 = "0.115";
    b.slopeReach2 = "0.02638";
    b.slopeReach3 = "0.24784";
    b.reachCount = "3";
    b.chuteStartElevation = "3391.3";
    b.trajectoryStartElevation = "3335.5";
    b.reach2StartElevation = "3377.434";
    b.reach3StartElevation = "3349.9";
    b.outletElevation = "3335.290";
    b.downstreamBottomWidth = "0.785";
    b.downstreamSideSlope = "1.94861";
    b.downstreamRoughness = "0.0227769";
    b.downstreamBedSlope = "0.00041";
    b.entryRampSlope = "3.2058";
    b.exitRampSlope = "3.91";
    b.basinSideSlope = "1.6764";
    b.startStation = "15923.33";
    b.submergencePercent = "29.4247";
    struct Basin {
        const char* width;
        bool rectangleFallsShort; // at the design discharge
    };
    for (const Basin basin : {Basin{"0.504923", false}, Basin{"0.3", false}, Basin{"0.2", true}, Basin{"0.1", true}}) {
        SCOPED_TRACE(basin.width);
        b.basinWidth = basin.width;
        DesignState state;
        FakeMessages calculation;
        ASSERT_TRUE(calculateChute(b, BasinDesignParameters{}, state, calculation, ChuteShown{}).completed());
        state.basin.Type.grid = GridBasin::Trapezoidal; // the one type a basin with sloping sides takes
        const double B = state.basin.ChuteWidth;
        const double Q = state.Discharge;
        FakeMessages messages;
        const BasinCheckSheet sheet = chuteBasinCheck(state, BasinDesignParameters{}, messages);
        EXPECT_TRUE(messages.log.empty());
        for (int i = 1; i <= 10; ++i) {
            const double Qi = (11 - i) * Q / 10;
            const std::optional<ChuteRowReference> r = chuteRowReference(state, Qi);
            ASSERT_TRUE(r) << "row " << i;
            // A rectangle of the bottom width needs 1.5·(q²/g)^(1/3) to carry the row's flow.
            const double q = Qi / B;
            if (i == 1) {
                EXPECT_EQ(1.5 * std::cbrt(q * q / ref::g) > r->H, basin.rectangleFallsShort);
            }
            expectChuteRow(sheet, i, *r);
        }
        EXPECT_EQ(sheet.verdict.find("no es posible calcular"), std::string::npos) << sheet.verdict;
    }
}

// Chutes whose check left rows empty with no reason, each row against the reference: the
// flow of the row's discharge down the reaches by the bracketed standard step, then the
// toe, the sequent depth and the energy levels. A row empty only where the reference has
// no depth at the chute's end, and then marked and named with where the flow stops.
struct EmptyRowsCase {
    const char* name;
    ChuteBoxes boxes;
    int basinRow;
    int rowsWithoutDepth; // the last rows, whose flow cannot stay supercritical down the chute
    bool toeBelowThreeDecimals; // some row's toe rounds to 0.000
};

class ChuteRowsThatWereEmpty : public ::testing::TestWithParam<EmptyRowsCase> {};

TEST_P(ChuteRowsThatWereEmpty, AreComputedOrSayWhyNot)
{
    const EmptyRowsCase& c = GetParam();
    const Session session = testing::calculatedChute(c.boxes, c.basinRow);
    const DesignState& state = session.state;
    FakeMessages messages;
    const BasinCheckSheet sheet = chuteBasinCheck(state, session.basinDesignParameters, messages);
    EXPECT_TRUE(messages.log.empty());
    bool tinyToe = false;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const int row = i + 2;
        const std::optional<ChuteRowReference> r = chuteRowReference(state, (11 - i) * state.Discharge / 10.0);
        ASSERT_EQ(!r, i > 10 - c.rowsWithoutDepth);
        if (r) {
            expectChuteRow(sheet, i, *r);
            tinyToe = tinyToe || Round(r->toe, 3) == 0;
            continue;
        }
        for (int column = 2; column <= 7; ++column)
            EXPECT_EQ(sheet.cell(row, column), "") << column;
        EXPECT_EQ(sheet.cell(row, 9), kSubcriticalMark);
        const std::string why = "Para Q=" + sheet.cell(row, 1) + ", no es posible calcular el resalto: en el tramo ";
        EXPECT_NE(sheet.verdict.find(why), std::string::npos) << sheet.verdict;
    }
    EXPECT_EQ(tinyToe, c.toeBelowThreeDecimals);
    if (c.rowsWithoutDepth == 0) {
        EXPECT_EQ(sheet.verdict.find("no es posible calcular"), std::string::npos) << sheet.verdict;
    }
}

ChuteBoxes shallowStartOnALongReach()
{
    ChuteBoxes b;
    b.chuteStartElevation = "3411.4";
    b.trajectoryStartElevation = "3372.2";
    b.reach2StartElevation = "3384.7";
    b.outletElevation = "3369.382";
    b.discharge = "0.184618";
    b.upstreamBottomWidth = "4.359";
    b.upstreamSideSlope = "0.129";
    b.upstreamRoughness = "0.034586";
    b.upstreamBedSlope = "0.0011452";
    b.chuteBottomWidth = "2.99";
    b.chuteSideSlope = "1.22";
    b.chuteRoughness = "0.0171";
    b.slopeReach1 = "0.411079";
    b.slopeReach2 = "0.0226966";
    b.reachCount = "2";
    b.downstreamBottomWidth = "0.85843";
    b.downstreamSideSlope = "0.743764";
    b.downstreamRoughness = "0.0246644";
    b.downstreamBedSlope = "0.000551";
    b.entryRampSlope = "2.335240545531317";
    b.exitRampSlope = "2.93553";
    b.basinWidth = "0.53023";
    b.basinSideSlope = "0";
    b.startStation = "49722";
    b.submergencePercent = "37.5988";
    return b;
}

// The example chute with a tenth of its discharge and narrow canals into a basin 4.85 m
// wide, 4 m below the end of the chute: at Q/10 the toe is a third of a millimetre.
ChuteBoxes smallDischargeIntoAWideBasin()
{
    ChuteBoxes b = testing::oneReachChute();
    b.discharge = "0.132";
    b.upstreamBottomWidth = b.chuteBottomWidth = b.downstreamBottomWidth = "0.3";
    b.basinWidth = "4.85";
    b.outletElevation = "108";
    return b;
}

// The two-reach example 6 m wide with its second reach at 0.0045: steep for 3 m³/s (critical
// slope about 0.0033), mild for 0.3 m³/s (about 0.0049).
ChuteBoxes secondReachMildAtTheLeastDischarge()
{
    ChuteBoxes b = testing::twoReachChute();
    b.chuteBottomWidth = b.basinWidth = "6";
    b.slopeReach2 = "0.0045";
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Chutes, ChuteRowsThatWereEmpty,
    ::testing::Values(
        // Reach 2 (550.7 m at 0.0227) entered at 0.0219 m slows down to its normal depth,
        // 0.0510 m at Q: every row was empty.
        EmptyRowsCase{"ShallowStartOnALongReach", shallowStartOnALongReach(), 4, 0, false},
        EmptyRowsCase{"ToeTooSmallForThreeDecimals", smallDischargeIntoAWideBasin(), 1, 0, true},
        EmptyRowsCase{"SecondReachMildAtTheLeastDischarge", secondReachMildAtTheLeastDischarge(), 1, 1, false}),
    testing::CaseName{});

// A chute 2.9 m wide in three steep reaches (156.07 → 130 → 124.3 → 96.9 m) carrying
// 0.2 m³/s, into a basin 3.97 m wide with sides of 0.113.
ChuteBoxes wideChuteOfThreeReaches()
{
    ChuteBoxes b;
    b.reachCount = "3";
    b.chuteStartElevation = "156.07";
    b.reach2StartElevation = "130";
    b.reach3StartElevation = "124.3";
    b.trajectoryStartElevation = "96.9";
    b.outletElevation = "94.89";
    b.discharge = "0.200562";
    b.upstreamBottomWidth = "1.9";
    b.upstreamSideSlope = "0.5853";
    b.upstreamRoughness = "0.025927";
    b.upstreamBedSlope = "0.0005557";
    b.chuteBottomWidth = "2.9";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.019";
    b.slopeReach1 = "0.07811";
    b.slopeReach2 = "0.062";
    b.slopeReach3 = "0.0478959";
    b.downstreamBottomWidth = "2.43666";
    b.downstreamSideSlope = "0.45";
    b.downstreamRoughness = "0.016";
    b.downstreamBedSlope = "0.00018730389773959693";
    b.entryRampSlope = "1.1205";
    b.exitRampSlope = "1.9";
    b.basinWidth = "3.97";
    b.basinSideSlope = "0.113";
    b.startStation = "43642.864881911031";
    b.submergencePercent = "30.45";
    return b;
}

// At Q/10 (0.02006 m³/s) every reach is steep: the critical depth is 0.01696 m, the
// normal depths 0.0101, 0.0108 and 0.0117 m. The flow entering at the critical depth
// speeds up and never comes back to it; the reference's standard step reaches the drop
// at 0.0117 m, and the jump holds (energy 94.8995 m at its end, 94.9532 m downstream).
// The row once read "SUBCRÍTICO", its reach 1 said to run out of energy 10.03 m down,
// and it alone made the design unacceptable.
TEST(ChuteBasinCheck, ARowOnSteepReachesIsComputed)
{
    const Session session = testing::calculatedChute(wideChuteOfThreeReaches(), 6);
    const DesignState& s = session.state;
    const double Qi = static_cast<double>(s.Discharge) / 10;
    const double yc = ref::criticalDepth(Qi, s.chute.BottomWidth, 0);
    EXPECT_NEAR(yc, 0.01696, 0.000005);
    const double normal[] = {0.0101, 0.0108, 0.0117};
    const float slopes[] = {s.chute.Slope1, s.chute.Slope2, s.chute.Slope3};
    for (int k = 0; k < 3; ++k) {
        const double yn = ref::normalDepth(Qi, s.chute.BottomWidth, 0, s.chute.ManningN, slopes[k]);
        EXPECT_NEAR(yn, normal[k], 0.00005) << "reach " << k + 1;
        EXPECT_LT(yn, yc) << "reach " << k + 1;
    }
    EXPECT_NEAR(chuteEndDepth(s, Qi), 0.0117, 0.00005);
    const std::optional<ChuteRowReference> r = chuteRowReference(s, Qi);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->Epool, 94.8995, 0.00005);
    EXPECT_NEAR(r->Edown, 94.9532, 0.00005);

    FakeMessages messages;
    const BasinCheckSheet sheet = chuteBasinCheck(s, session.basinDesignParameters, messages);
    expectChuteRow(sheet, 10, *r);
    EXPECT_EQ(sheet.cell(12, 9), "OK");
    EXPECT_EQ(sheet.verdict, kAccepted);
    EXPECT_TRUE(messages.log.empty());
}

// A chute 0.21 m wide, two reaches from 1347.26 m down to 1331.99 m, into a rectangular
// basin 1.026 m wide: at 0.7·Q and at Q/10 its toes are 2.3 and 0.6 mm, which the sheet's
// three decimals show as 0.002 and 0.001.
ChuteBoxes narrowChuteIntoAWideBasin()
{
    ChuteBoxes b;
    b.discharge = "0.056342";
    b.upstreamBottomWidth = "0.351";
    b.upstreamSideSlope = "0.5";
    b.upstreamRoughness = "0.0292";
    b.upstreamBedSlope = "0.000556";
    b.chuteBottomWidth = "0.21";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.015";
    b.reachCount = "2";
    b.slopeReach1 = "0.1237";
    b.slopeReach2 = "0.03386";
    b.chuteStartElevation = "1347.26";
    b.reach2StartElevation = "1340.97";
    b.trajectoryStartElevation = "1331.99";
    b.outletElevation = "1327.156";
    b.downstreamBottomWidth = "0.607";
    b.downstreamSideSlope = "0.5";
    b.downstreamRoughness = "0.0297";
    b.downstreamBedSlope = "0.000251";
    b.basinWidth = "1.026";
    b.basinSideSlope = "0";
    b.entryRampSlope = "3.119";
    b.exitRampSlope = "1.5";
    b.startStation = "1000";
    b.submergencePercent = "16.26";
    return b;
}

// The jump of a row is that of the toe found, whatever the decimals the row shows it
// with. Rounded to them, row 7's toe of 2.3 mm entered the jump as 2 mm, its sequent depth
// 1.6 cm too deep, and the row failed; row 10's 0.6 mm entered as 1 mm, its sequent depth
// 2.4 cm too shallow, and the row passed. Each row's sequent depth against Bélanger's of
// the reference's toe (the root of y + 1.1·V²/19.62 = H, bracketed), and its mark against
// the energies that depth gives, more than 5 mm apart.
TEST(ChuteBasinCheck, TheJumpIsThatOfTheToeFoundNotOfItsShownDecimals)
{
    const Session session = testing::calculatedChute(narrowChuteIntoAWideBasin(), 1);
    const DesignState& s = session.state;
    FakeMessages messages;
    const BasinCheckSheet sheet = chuteBasinCheck(s, session.basinDesignParameters, messages);
    struct Case {
        int i;
        const char* shownToe;
        const char* mark;
    };
    for (const Case c : {Case{7, "0.002", "OK"}, Case{10, "0.001", "--"}}) {
        SCOPED_TRACE(c.i);
        const int row = c.i + 2;
        const double Qi = (11 - c.i) * static_cast<double>(s.Discharge) / 10;
        const std::optional<ChuteRowReference> r = chuteRowReference(s, Qi);
        ASSERT_TRUE(r);
        const double q = Qi / s.basin.ChuteWidth;
        const double F1 = q / std::sqrt(ref::g * std::pow(r->toe, 3));
        const double y2 = r->toe / 2 * (std::sqrt(1 + 8 * F1 * F1) - 1);
        // The shown toe's own sequent depth lies far off.
        const double shown = std::stod(c.shownToe);
        const double F1shown = q / std::sqrt(ref::g * std::pow(shown, 3));
        EXPECT_GT(std::fabs(shown / 2 * (std::sqrt(1 + 8 * F1shown * F1shown) - 1) - y2), 0.015);
        EXPECT_EQ(sheet.cell(row, 2), c.shownToe);
        EXPECT_NEAR(std::stod(sheet.cell(row, 4)), y2, r->y2Spread + 0.0005);
        EXPECT_GT(std::fabs(r->Edown - r->Epool), 0.005);
        EXPECT_EQ(r->Edown > r->Epool, std::string(c.mark) == "OK");
        EXPECT_EQ(sheet.cell(row, 9), c.mark);
    }
}

// The inclined drop's example with the trapezoidal basin chosen: K from the side-slope
// polynomial, 5.00 for Z = 0 (the trapezoidal factor box says 6 and is not read); y1 unrounded, "0.000".
TEST(InclinedDropBasinCheck, WholeSheetOfTheTrapezoidalBasin)
{
    DesignState state = calculatedInclinedDrop();
    state.basin.Type.grid = GridBasin::Trapezoidal;
    FakeMessages messages;
    const BasinCheckSheet sheet = inclinedDropBasinCheck(state, BasinDesignParameters{}, messages);
    expectRows(sheet, {{
        {"2.000", "0.104", "1.7910", "1.221", "1.7910", "5.5830", "97.8650", "97.9900", "OK"},
        {"1.800", "0.094", "1.6040", "1.158", "1.6040", "5.3190", "97.7990", "97.9360", "OK"},
        {"1.600", "0.084", "1.4190", "1.092", "1.4190", "5.0370", "97.7300", "97.8790", "OK"},
        {"1.400", "0.074", "1.2350", "1.021", "1.2350", "4.7350", "97.6570", "97.8170", "OK"},
        {"1.200", "0.064", "1.0530", "0.945", "1.0530", "4.4070", "97.5780", "97.7510", "OK"},
        {"1.000", "0.053", "0.8720", "0.863", "0.8720", "4.0470", "97.4930", "97.6800", "OK"},
        {"0.800", "0.043", "0.6930", "0.772", "0.6930", "3.6440", "97.3990", "97.6000", "OK"},
        {"0.600", "0.032", "0.5160", "0.668", "0.5160", "3.1800", "97.2930", "97.5100", "OK"},
        {"0.400", "0.022", "0.3410", "0.546", "0.3410", "2.6210", "97.1670", "97.4040", "OK"},
        {"0.200", "0.011", "0.1690", "0.386", "0.1690", "1.8770", "97.0050", "97.2690", "OK"},
    }});
    // Every row passes, but the trapezoidal type is not one for this rectangular basin.
    EXPECT_EQ(sheet.verdict, "EL DISEÑO NO ES ACEPTABLE.\r\n\r\nEl tipo de tanque elegido, TANQUE SECCION "
                             "TRAPEZOIDAL, es No Factible para este diseño: Tanque Rectangular. Elija un tipo "
                             "Factible en la tabla de tipos de tanque.\r\n");
}

// The head is taken from profile.DropStartElevation, which the calculation has already raised
// to the control-section floor: at the design discharge the toe depth is the design's
// own (hand: 0.1041738 against jump.Depth1 0.1041755; with the rise added twice 0.1003032).
TEST(InclinedDropBasinCheck, ToeDepthAtTheDesignDischargeIsTheDesigns)
{
    const DesignState state = calculatedInclinedDrop();
    FakeMessages messages;
    const float y1 = SolveToeDepth(messages, state.Discharge, SolveCriticalDepth(state.Discharge, state.control.Width, 0),
                         state.control.Width, 0, state.basin.Width, 0, state.profile.DropStartElevation,
                         state.basin.FloorElevation).value();
    EXPECT_NEAR(y1, 0.1041738, 1e-6);
    EXPECT_NEAR(y1, state.jump.Depth1, 1e-5);
}

// The floor 0.1 m above the crest of a 2.2-m control, into a 4-m basin: from 0.6 m³/s
// down the energy at the crest cannot reach a supercritical depth in the basin. Those
// rows keep only their discharge and downstream level; the others go on.
TEST(InclinedDropBasinCheck, RowsWithoutAToeDepthStayEmptyAndAreNamed)
{
    DesignState state;
    state.Discharge = 2;
    state.upstream.BottomWidth = state.downstream.BottomWidth = 1.5f;
    state.upstream.SideSlope = state.downstream.SideSlope = 1;
    state.upstream.ManningN = state.downstream.ManningN = 0.025f;
    state.upstream.BedSlope = state.downstream.BedSlope = 0.001f;
    state.control.Width = 2.2f;
    state.basin.Width = 4;
    state.basin.SideSlope = 0;
    state.profile.DropStartElevation = 100;
    state.basin.FloorElevation = 100.1f;
    state.profile.OutletElevation = 100;
    state.basin.Type.grid = GridBasin::UsbrI;
    FakeMessages messages;
    const BasinCheckSheet sheet = inclinedDropBasinCheck(state, BasinDesignParameters{}, messages);

    EXPECT_EQ(messages.texts(), std::vector<std::string>(3, kNoLowerConjugateMessage));
    for (int r = 3; r <= 9; ++r)
        EXPECT_NE(sheet.cell(r, 9), "") << r;
    for (int r = 10; r <= 12; ++r) {
        for (int column : {2, 3, 4, 5, 6, 7, 9})
            EXPECT_EQ(sheet.cell(r, column), "") << r << ", " << column;
        EXPECT_NE(sheet.cell(r, 1), "");
        EXPECT_NE(sheet.cell(r, 8), "");
    }
    EXPECT_NE(sheet.verdict.find("EL DISEÑO NO ES ACEPTABLE.\r\n\r\n"), std::string::npos);
    const std::string noToe = std::string(", no es posible calcular el resalto: ") + kNoToeDepthReason + "\r\n";
    EXPECT_NE(sheet.verdict.find("Para Q=0.600" + noToe + "Para Q=0.400" + noToe + "Para Q=0.200" + noToe),
              std::string::npos)
        << sheet.verdict;
}

// The vertical drop without obstacles (K = 5, W = 1 + 2·0.2) on the floor 99.60 that a
// depth rounded to the nearest 0.05 m with the fall taken to the outlet bed gave it: the
// two largest discharges sweep the jump out, so the verdict names them with the pool
// advice.
TEST(VerticalDropBasinCheck, WholeSheetWithoutObstacles)
{
    DesignState state = calculatedVerticalDrop(true);
    ASSERT_EQ(state.basin.Type.pool, PoolBasin::Plain);
    state.basin.FloorElevation = 99.6f;
    const BasinCheckSheet sheet = verticalDropBasinCheck(state);
    expectRows(sheet, {{
        {"1.000", "0.161", "0.4710", "1.058", "0.8530", "7.2290", "100.6810", "100.6510", "--"},
        {"0.900", "0.147", "0.4160", "1.000", "0.7590", "6.8530", "100.6210", "100.6160", "--"},
        {"0.800", "0.133", "0.3630", "0.938", "0.6660", "6.4560", "100.5570", "100.5780", "OK"},
        {"0.700", "0.119", "0.3100", "0.873", "0.5740", "6.0320", "100.4900", "100.5370", "OK"},
        {"0.600", "0.104", "0.2590", "0.803", "0.4840", "5.5750", "100.4180", "100.4940", "OK"},
        {"0.500", "0.089", "0.2100", "0.728", "0.3960", "5.0780", "100.3400", "100.4460", "OK"},
        {"0.400", "0.074", "0.1620", "0.645", "0.3090", "4.5280", "100.2550", "100.3930", "OK"},
        {"0.300", "0.058", "0.1160", "0.552", "0.2250", "3.9040", "100.1600", "100.3340", "OK"},
        {"0.200", "0.041", "0.0720", "0.444", "0.1440", "3.1640", "100.0490", "100.2640", "OK"},
        {"0.100", "0.023", "0.0320", "0.305", "0.0680", "2.2030", "99.9080", "100.1750", "OK"},
    }});
    const std::string swept = ", La energía al final del resalto es mayor que aguas abajo, resalto barrido!!\r\n";
    EXPECT_EQ(sheet.verdict, "EL DISEÑO NO ES ACEPTABLE.\r\n\r\nPara Q=1.000" + swept + "Para Q=0.900" + swept +
                                 "\r\nSE RECOMIENDA INCREMENTAR LA PROFUNDIDAD DE LA POZA");
}

// The example as designed now, its floor 0.45 m below the outlet bed (the reference's
// balance depth 0.433 m with the nappe falling to the floor, rounded up): every row holds
// its jump, and the design discharge's row is the design's own jump.
TEST(VerticalDropBasinCheck, TheDesignPassesAtItsDischarge)
{
    const DesignState state = calculatedVerticalDrop(true);
    EXPECT_FLOAT_EQ(state.basin.FloorElevation, 99.55f);
    const BasinCheckSheet sheet = verticalDropBasinCheck(state);
    EXPECT_EQ(sheet.verdict, kAccepted);
    const ref::Nappe n = ref::nappe(1, 2.45);
    EXPECT_EQ(sheet.cell(3, 2), maskText(Round(n.y1, 3), "0.000"));
    EXPECT_EQ(sheet.cell(3, 4), maskText(Round(n.y2, 3), "0.000"));
    EXPECT_FLOAT_EQ(state.jump.Depth2, static_cast<float>(n.y2));
}

// With floor blocks and end sill: y2 = 2.15·yc at the drop width, y1 its conjugate in W.
TEST(VerticalDropBasinCheck, WholeSheetWithFloorBlocks)
{
    const DesignState state = calculatedVerticalDrop(false);
    ASSERT_EQ(state.basin.Type.pool, PoolBasin::FloorBlocks);
    const BasinCheckSheet sheet = verticalDropBasinCheck(state);
    expectRows(sheet, {{
        {"1.000", "0.094", "0.7790", "1.004", "0.7790", "3.5640", "100.6300", "100.6510", "OK"},
        {"0.900", "0.088", "0.6770", "0.936", "0.6770", "3.3810", "100.5600", "100.6160", "OK"},
        {"0.800", "0.081", "0.5780", "0.866", "0.5780", "3.1910", "100.4880", "100.5780", "OK"},
        {"0.700", "0.074", "0.4840", "0.792", "0.4840", "2.9910", "100.4120", "100.5370", "OK"},
        {"0.600", "0.067", "0.3940", "0.714", "0.3940", "2.7790", "100.3330", "100.4940", "OK"},
        {"0.500", "0.059", "0.3090", "0.633", "0.3090", "2.5520", "100.2490", "100.4460", "OK"},
        {"0.400", "0.051", "0.2290", "0.545", "0.2290", "2.3030", "100.1590", "100.3930", "OK"},
        {"0.300", "0.042", "0.1560", "0.450", "0.1560", "2.0250", "100.0620", "100.3340", "OK"},
        {"0.200", "0.032", "0.0910", "0.343", "0.0910", "1.6980", "99.9520", "100.2640", "OK"},
        {"0.100", "0.020", "0.0360", "0.216", "0.0360", "1.2720", "99.8220", "100.1750", "OK"},
    }});
    EXPECT_EQ(sheet.verdict, kAccepted);
}

// Rows whose toe depth is not below the basin's critical depth hold no jump: a narrow
// contraction-free pool 0.01 m below a crest (drop number far above 1 at every row).
// Their sequent-depth cells stay empty, they are marked and counted as not passing.
TEST(VerticalDropBasinCheck, RowsWithoutAJumpAreMarkedAndNamed)
{
    DesignState state = calculatedVerticalDrop(true);
    state.verticalDrop.LateralContraction = 0;
    state.basin.FloorElevation = state.profile.DropStartElevation - 0.01f;
    const BasinCheckSheet sheet = verticalDropBasinCheck(state);
    const double fall = static_cast<double>(state.profile.DropStartElevation) - state.basin.FloorElevation;
    for (int i = 1; i <= 10; ++i) {
        const double Qi = (11 - i) / 10.0;
        const ref::Nappe n = ref::nappe(Qi, fall);
        ASSERT_GE(n.y1, ref::criticalDepth(Qi, 1, 0)) << i;
        EXPECT_EQ(sheet.cell(i + 2, 9), kNoJumpMark) << i;
        for (int column : {4, 5, 6, 7})
            EXPECT_EQ(sheet.cell(i + 2, column), "") << i << ", " << column;
    }
    EXPECT_EQ(
        sheet.verdict.rfind("EL DISEÑO NO ES ACEPTABLE.\r\n\r\nPara Q=1.000, no se forma el resalto hidráulico", 0),
        0u);
}

// Trapezoidal basins at low discharges: the inclined drop's example in a basin with
// sides of 0.95 (and the chute's in one of 1.5). No row shows a negative or absurd
// depth: each sequent depth lies above the basin's critical depth, its momentum equals
// the toe's, and its energy level stays near the floor.
TEST(TrapezoidalBasinCheck, RowsTakeTheSequentDepthAboveCritical)
{
    DesignState inclined = calculatedInclinedDrop();
    inclined.basin.Type.grid = GridBasin::Trapezoidal;
    inclined.basin.SideSlope = 0.95f;
    DesignState chute = calculatedChute();
    chute.basin.ChuteSideSlope = 1.5f;
    FakeMessages messages;
    struct Sheet {
        BasinCheckSheet sheet;
        double B, Z, floor;
    };
    const Sheet sheets[] = {
        {inclinedDropBasinCheck(inclined, BasinDesignParameters{}, messages), inclined.basin.Width, 0.95,
         inclined.basin.FloorElevation},
        {chuteBasinCheck(chute, BasinDesignParameters{}, messages), chute.basin.ChuteWidth, 1.5, chute.basin.FloorElevation},
    };
    for (const Sheet& s : sheets) {
        for (int i = 1; i <= 10; ++i) {
            const int r = i + 2;
            const double Qi = std::stod(s.sheet.cell(r, 1));
            ASSERT_NE(s.sheet.cell(r, 4), "") << "row " << i;
            const double y2 = std::stod(s.sheet.cell(r, 4));
            EXPECT_GT(y2, ref::criticalDepth(Qi, s.B, s.Z)) << "row " << i;
            EXPECT_NEAR(std::stod(s.sheet.cell(r, 3)), std::stod(s.sheet.cell(r, 5)), 0.0015) << "row " << i;
            EXPECT_LT(std::stod(s.sheet.cell(r, 7)), s.floor + 5) << "row " << i;
        }
    }
}

// A zero drop height leaves no drop number: every row keeps only its discharge and its
// downstream level, and every discharge is named.
TEST(VerticalDropBasinCheck, ZeroDropHeightComputesNoJump)
{
    DesignState state = calculatedVerticalDrop(true);
    state.basin.FloorElevation = state.profile.DropStartElevation;
    const BasinCheckSheet sheet = verticalDropBasinCheck(state);
    for (int r = 3; r <= 12; ++r) {
        for (int column = 2; column <= 7; ++column)
            EXPECT_EQ(sheet.cell(r, column), "") << r << ", " << column;
        EXPECT_EQ(sheet.cell(r, 9), "");
        EXPECT_NE(sheet.cell(r, 8), "");
    }
    EXPECT_EQ(
        sheet.verdict.rfind("EL DISEÑO NO ES ACEPTABLE.\r\n\r\nPara Q=1.000, no es posible calcular el resalto\r\n", 0),
        0u);
    EXPECT_EQ(sheet.verdict.find("SE RECOMIENDA"), std::string::npos);
}

} // namespace
} // namespace torlena
