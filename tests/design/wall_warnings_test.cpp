#include "app/design_state.h"
#include "app/parameters.h"
#include "design/basin_grid.h"
#include "design/basin_length.h"
#include "design/chute_calculation.h"
#include "design/inclined_drop_calculation.h"
#include "design/wall_warnings.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::FakeMessages;
using ::testing::HasSubstr;

namespace {

const std::string kRaiseChuteFreeboard = "Aumente el Bordo libre \"En canal rápida:\" de la ventana \"Bordo Libre - "
                                         "Transición- Tanque Amortiguador\" a por lo menos ";

// --- An independent reference, in double precision, from the hydraulics -------------

double areaOf(double b, double z, double y) { return (b + z * y) * y; }

// Manning's normal depth by halving a bracket.
double normalDepth(double Q, double b, double z, double n, double S)
{
    const auto flow = [&](double y) {
        const double A = areaOf(b, z, y);
        const double R = A / (b + 2 * y * std::sqrt(1 + z * z));
        return A * std::pow(R, 2.0 / 3.0) * std::sqrt(S) / n;
    };
    double low = 0, high = 50;
    for (int i = 0; i < 200; ++i)
        (flow((low + high) / 2) < Q ? low : high) = (low + high) / 2;
    return high;
}

double energyOf(double Q, double b, double z, double y)
{
    const double V = Q / areaOf(b, z, y);
    return y + V * V / 19.62;
}

// The subcritical depth of specific energy E, above the depth `from`.
double deepDepthAtEnergy(double Q, double b, double z, double E, double from)
{
    double low = from, high = E;
    for (int i = 0; i < 200; ++i)
        (energyOf(Q, b, z, (low + high) / 2) < E ? low : high) = (low + high) / 2;
    return high;
}

// The rectangular chute width whose critical energy 1.5·(q²/g)^(1/3) is E.
double rectangularWidthForCriticalEnergy(double Q, double E)
{
    const double yc = 2 * E / 3;
    return Q / std::sqrt(9.81 * yc * yc * yc);
}

std::string threeDecimals(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", x);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// --- The chute's inlet ----------------------------------------------------------------

class ChuteInlet : public ::testing::Test {
protected:
    ChuteOutcome calculate(const ChuteBoxes& boxes)
    {
        return calculateChute(boxes, form2, state, messages, {ControlSectionView{}, basinGridAtLoad()});
    }
    std::vector<std::string> inletMessages() const
    {
        std::vector<std::string> found;
        for (const std::string& text : messages.paragraphs())
            if (text.find("más de energía que la que trae el canal") != std::string::npos)
                found.push_back(text);
        return found;
    }

    Form2Parameters form2;
    DesignState state;
    FakeMessages messages;
};

// The reported canal (b 1.5, Z 1.5, n 0.014, S 0.0008, Q 3) brings E1 = yn + V²/2g.
double exampleCanalEnergy()
{
    const double yn = normalDepth(3, 1.5, 1.5, 0.014, 0.0008);
    return energyOf(3, 1.5, 1.5, yn);
}

TEST_F(ChuteInlet, ExampleCanalWouldStandAboveItsWall)
{
    // Chute 1.2 m wide: Ec = 1.5·(2.5²/9.81)^(1/3) = 1.2907, E1 = 0.9256: the floor misses
    // 0.365 m of rise; the canal rises to the depth of energy Ec (1.266 m), 0.216 m over its
    // 1.05-m wall; a chute 1.98 m wide would need no more than E1.
    const double E1 = exampleCanalEnergy();
    const double Ec = 1.5 * std::cbrt(2.5 * 2.5 / 9.81);
    const double depth = deepDepthAtEnergy(3, 1.5, 1.5, Ec, 0.84);
    const double width = std::ceil(rectangularWidthForCriticalEnergy(3, E1) * 100) / 100;
    ASSERT_EQ(threeDecimals(depth), "1.266");
    ASSERT_EQ(threeDecimals(depth - 1.05), "0.216");

    const ChuteOutcome out = calculate(torlena::testing::oneReachChute());
    ASSERT_TRUE(out.completed());
    EXPECT_FLOAT_EQ(state.ControlSectionRise, 0); // values as before
    EXPECT_FLOAT_EQ(state.UpstreamWallHeight, 1.05f);
    EXPECT_EQ(out.controlSection.Label27, "-0.365");
    const std::vector<std::string> inlet = inletMessages();
    ASSERT_EQ(inlet.size(), 1u);
    EXPECT_EQ(inlet[0], "La sección de la rápida necesita 0.365 m más de energía que la que trae el canal aguas "
                        "arriba: en la entrada el agua del canal subiría a un tirante de " +
                            threeDecimals(depth) + " m, " + threeDecimals(depth - 1.05) +
                            " m sobre el borde de su muro de 1.05 m. Aumente el Ancho de base(b) del canal de la "
                            "rápida a por lo menos " +
                            threeDecimals(width) +
                            " m, o baje el piso de la sección de control 0.365 m bajo el fondo del canal aguas "
                            "arriba.");
    EXPECT_EQ(inlet[0], torlena::testing::kExampleChuteInletMessage);
    // Told once the design is complete, after the request to choose a basin type.
    EXPECT_EQ(messages.texts().back(), inlet[0]);
}

struct RiseCase {
    const char* name;
    double rise;        // E1 − Ec the chute width is chosen for
    bool told;
    const char* side;   // where the canal's water stands against its wall
};

class ChuteInletRise : public ChuteInlet, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(ChuteInletRise, ToldOnlyWhenTheFloorMissesItsRise)
{
    // A rectangular chute as wide as gives the rise asked for: b = Q/√(g·yc³), yc = 2·Ec/3.
    const RiseCase& c = GetParam();
    const double E1 = exampleCanalEnergy();
    const double width = rectangularWidthForCriticalEnergy(3, E1 - c.rise);
    ChuteBoxes boxes = torlena::testing::oneReachChute();
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", width);
    boxes.chuteBottomWidth = text;
    const ChuteOutcome out = calculate(boxes);
    ASSERT_TRUE(out.completed());
    EXPECT_FLOAT_EQ(state.ControlSectionRise, c.rise > 0 ? static_cast<float>(c.rise) : 0.0f);
    const std::vector<std::string> inlet = inletMessages();
    ASSERT_EQ(inlet.size(), c.told ? 1u : 0u);
    if (c.told) {
        const double depth = deepDepthAtEnergy(3, 1.5, 1.5, E1 - c.rise, 0.84);
        EXPECT_THAT(inlet[0], HasSubstr("necesita " + threeDecimals(-c.rise) + " m más"));
        EXPECT_THAT(inlet[0], HasSubstr("tirante de " + threeDecimals(depth) + " m, "));
        EXPECT_THAT(inlet[0], HasSubstr(c.side));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EitherSide, ChuteInletRise,
    ::testing::Values(RiseCase{"JustPositive", 0.002, false, ""},
                      RiseCase{"JustNegative", -0.002, true, " m bajo el borde de su muro de 1.05 m"},
                      // The canal's depth of energy E1 + 0.15 is 1.029 m, under its wall; of E1 + 0.2, 1.086 m.
                      RiseCase{"UnderTheWall", -0.15, true, " m bajo el borde de su muro de 1.05 m"},
                      RiseCase{"OverTheWall", -0.2, true, " m sobre el borde de su muro de 1.05 m"}),
    [](const ::testing::TestParamInfo<RiseCase>& info) { return std::string(info.param.name); });

// --- Walls ------------------------------------------------------------------------------

// The reported three-reach chute whose wall is sized from the depth at its end (0.511 m):
// the independent calculation beside the program has the depth 1.119 m at 5.29 m, 0.319 m
// over the 0.80-m wall.
ChuteBoxes sizedFromTheEndChute()
{
    ChuteBoxes b;
    b.discharge = "11.3";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "2.28";
    b.upstreamSideSlope = b.downstreamSideSlope = "1.5";
    b.upstreamRoughness = b.downstreamRoughness = "0.015";
    b.upstreamBedSlope = b.downstreamBedSlope = "0.001";
    b.chuteBottomWidth = "1.82";
    b.chuteSideSlope = "0";
    b.chuteRoughness = "0.014";
    b.reachCount = "3";
    b.slopeReach1 = "0.072";
    b.slopeReach2 = "0.143";
    b.slopeReach3 = "0.131";
    b.chuteStartElevation = "121.62";
    b.reach2StartElevation = "118.69";
    b.reach3StartElevation = "109.33";
    b.trajectoryStartElevation = "100";
    b.outletElevation = "99.147";
    b.basinWidth = "1.83";
    b.basinSideSlope = "0";
    b.entryRampSlope = "3.4";
    b.exitRampSlope = "1.5";
    b.startStation = "0";
    b.submergencePercent = "13";
    return b;
}

TEST_F(ChuteInlet, ChuteWallSizedFromTheEndIsToldWhereTheWaterStandsAbove)
{
    const ChuteOutcome out = calculate(sizedFromTheEndChute());
    ASSERT_TRUE(out.completed());
    EXPECT_FLOAT_EQ(state.ChuteWallHeight, 0.8f); // values unchanged
    EXPECT_NEAR(state.DropStartDepth, 0.511, 5e-4);
    int told = 0;
    for (const std::string& text : messages.paragraphs()) {
        if (text.rfind("El agua sobrepasa el muro del canal de la rápida (0.8 m): un tirante de ", 0) != 0)
            continue;
        ++told;
        EXPECT_THAT(text, HasSubstr("1.119 m a 5.29 m del inicio de la rápida (progresiva 0+005.29), 0.319 m "
                                    "por encima; con ingreso de aire, "));
        EXPECT_THAT(text, HasSubstr(kRaiseChuteFreeboard));
    }
    EXPECT_EQ(told, 1);
}

// A rectangular chute 2 m wide with a 0.80-m wall, station 1000 at its start, its end at
// 20 m with a depth of 0.5 m, and one profile point `depth` deep at 10 m, flowing with
// Froude number `froude`. A point 1.5 m deep at 2 m lies in the taper, where the drawn
// wall still changes from the canal's height.
DesignState chuteWithPoint(double depth, double froude)
{
    DesignState s;
    s.ChuteWallHeight = 0.8f;
    s.ChuteBottomWidth = 2;
    s.ChuteSideSlope = 0;
    s.StartStation = 1000;
    s.StructureLength = 20;
    s.DropStartDepth = 0.5f;
    s.DropStartVelocity = 2; // Froude 0.90
    s.ChuteProfile.allocate(2, 5);
    s.ChuteProfile(1, 1) = 2;
    s.ChuteProfile(1, 2) = 1.5f;
    s.ChuteProfile(1, 4) = 1;
    s.ChuteProfile(2, 1) = 10;
    s.ChuteProfile(2, 2) = static_cast<float>(depth);
    s.ChuteProfile(2, 4) = static_cast<float>(froude * std::sqrt(9.81 * depth));
    return s;
}

struct ChuteWallCase {
    const char* name;
    double depth, froude;
    std::optional<std::string> message;
};

class ChuteWall : public ::testing::TestWithParam<ChuteWallCase> {};

TEST_P(ChuteWall, WaterOrAirEntrainedDepthAboveTheWallIsTold)
{
    const ChuteWallCase& c = GetParam();
    EXPECT_EQ(chuteWallMessage(chuteWithPoint(c.depth, c.froude)), c.message);
}

// By hand: the air-entrained depth is y up to F = 1.6, 0.906·y·e^(0.061·F) up to 8.2;
// at F = 3 that is 1.2008·0.906·y. The least wall (in 0.05 steps) that holds 0.81 or
// 0.816 is 0.85, which 0.5 m at the end of the chute reaches with a freeboard of 0.35 m.
INSTANTIATE_TEST_SUITE_P(
    EitherSide, ChuteWall,
    ::testing::Values(
        ChuteWallCase{"WaterJustBelow", 0.79, 1.2, std::nullopt},
        ChuteWallCase{"WaterJustAbove", 0.81, 1.2,
                      "El agua sobrepasa el muro del canal de la rápida (0.8 m): un tirante de 0.81 m a 10 m del "
                      "inicio de la rápida (progresiva 1+010.00), 0.01 m por encima; con ingreso de aire, 0.81 m a "
                      "10 m del inicio de la rápida (progresiva 1+010.00), 0.01 m por encima. " +
                          kRaiseChuteFreeboard + "0.35 m."},
        // 0.906·0.7·e^0.183 = 0.7616: under the wall.
        ChuteWallCase{"AirJustBelow", 0.7, 3, std::nullopt},
        // 0.906·0.75·e^0.183 = 0.8159: 0.016 m over it, though the water is not.
        ChuteWallCase{"AirAbove", 0.75, 3,
                      "El tirante con ingreso de aire sobrepasa el muro del canal de la rápida (0.8 m): 0.816 m "
                      "a 10 m del inicio de la rápida (progresiva 1+010.00), 0.016 m por encima. " +
                          kRaiseChuteFreeboard + "0.35 m."}),
    [](const ::testing::TestParamInfo<ChuteWallCase>& info) { return std::string(info.param.name); });

struct BasinWallCase {
    const char* name;
    float k, y2, wall;
    std::optional<std::string> message;
};

class BasinWall : public ::testing::TestWithParam<BasinWallCase> {};

TEST_P(BasinWall, DesignWaterAboveTheBasinWallIsTold)
{
    const BasinWallCase& c = GetParam();
    DesignState s;
    s.SubmergenceFactor = c.k;
    s.JumpDepth2 = c.y2;
    s.BasinWallHeight = c.wall;
    EXPECT_EQ(basinWallMessage(s), c.message);
}

const std::string kRaiseBasinFreeboard = "Aumente el Bordo libre \"En poza de disipación:\" de la ventana \"Bordo "
                                         "Libre - Transición- Tanque Amortiguador\" a por lo menos ";

// (1 + k)·y2 against the wall (equal in single precision holds); the least wall in 0.05
// steps that holds 1.65 is 1.65, 0.15 above y2, and 1.68 needs 1.70, 0.20 above.
INSTANTIATE_TEST_SUITE_P(
    EitherSide, BasinWall,
    ::testing::Values(BasinWallCase{"AtTheWall", 0.1f, 1.5f, 1.65f, std::nullopt},
                      BasinWallCase{"JustAbove", 0.12f, 1.5f, 1.65f,
                                    "El agua de diseño en la poza, (1 + k)·Y2 = 1.68 m, sobrepasa su muro de 1.65 "
                                    "m en 0.03 m. " +
                                        kRaiseBasinFreeboard + "0.2 m."},
                      BasinWallCase{"Above", 0.1f, 1.5f, 1.6f,
                                    "El agua de diseño en la poza, (1 + k)·Y2 = 1.65 m, sobrepasa su muro de 1.6 m "
                                    "en 0.05 m. " +
                                        kRaiseBasinFreeboard + "0.15 m."}),
    [](const ::testing::TestParamInfo<BasinWallCase>& info) { return std::string(info.param.name); });

TEST(RampWall, DepthAtTheTopOfTheDropAboveTheRampWallIsTold)
{
    // The ramp wall is sized from the mean depth (0.9 + 0.1)/2 = 0.5; the water at the top
    // of the drop is 0.9 m deep. A wall of 0.90 holds it: a freeboard of 0.40.
    DesignState s;
    s.DropStartDepth = 0.9f;
    s.JumpDepth1 = 0.1f;
    s.ChuteWallHeight = 0.8f;
    EXPECT_EQ(rampWallMessage(s),
              "El agua sobrepasa el muro de la rampa (0.8 m): un tirante de 0.9 m al inicio de la caída, 0.1 m "
              "por encima. Aumente el Bordo libre \"En canal de rampa:\" de la ventana \"Bordo Libre - "
              "Transición- Tanque Amortiguador\" a por lo menos 0.4 m.");
    s.DropStartDepth = 0.8f;
    EXPECT_EQ(rampWallMessage(s), std::nullopt);
}

// --- Through the calculations ---------------------------------------------------------

struct ToldCase {
    const char* name;
    std::function<std::vector<std::string>()> messages; // of a completed design
    std::string told;                                    // the start of the message it must hold
};

class CompletedDesignTells : public ::testing::TestWithParam<ToldCase> {};

TEST_P(CompletedDesignTells, WaterAboveAWallItSized)
{
    const std::vector<std::string> texts = GetParam().messages();
    const std::string& told = GetParam().told;
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(told, 0) == 0; }),
              1);
}

std::vector<std::string> chuteMessages(const ChuteBoxes& boxes, const Form2Parameters& form2)
{
    DesignState state;
    FakeMessages messages;
    const ChuteOutcome out = calculateChute(boxes, form2, state, messages, {ControlSectionView{}, basinGridAtLoad()});
    EXPECT_TRUE(out.completed());
    return messages.paragraphs();
}

std::vector<std::string> inclinedMessages(const InclinedDropBoxes& boxes, const Form2Parameters& form2)
{
    DesignState state;
    FakeMessages messages;
    const inclined::InclinedDropOutcome out =
        inclined::calculateInclinedDrop(boxes, form2, false, state, messages, inclined::InclinedDropDisplay{});
    EXPECT_TRUE(out.completed);
    return messages.paragraphs();
}

// A submergence of 40 % puts the basin's design water 0.4·y2 above y2, more than the 0.30-m
// freeboard over a wall of y2 + 0.30 (rounded to 0.05) holds when y2 exceeds 0.81 m (the
// example chute's y2 is about 1.5 m, the drop's 1.2 m). A steep outlet canal (S 0.02) keeps
// the top of its wall low: its fast water (velocity head near 0.8 m) needs a floor less
// deep, so the basin wall is not raised to reach it. With no ramp freeboard, the example drop's ramp wall is the mean of 0.438 and
// 0.104, 0.271 → 0.25, below the 0.438 m at the top of the drop; 0.45 holds it, a freeboard
// of 0.18.
INSTANTIATE_TEST_SUITE_P(
    Examples, CompletedDesignTells,
    ::testing::Values(
        ToldCase{"ChuteBasin",
                 [] {
                     ChuteBoxes boxes = torlena::testing::oneReachChute();
                     boxes.submergencePercent = "40";
                     boxes.downstreamBedSlope = "0.02";
                     return chuteMessages(boxes, Form2Parameters{});
                 },
                 "El agua de diseño en la poza, (1 + k)·Y2 = "},
        ToldCase{"InclinedDropBasin",
                 [] {
                     InclinedDropBoxes boxes = torlena::testing::subcriticalInclinedDrop();
                     boxes.submergencePercent = "40";
                     boxes.downstreamRoughness = "0.014";
                     boxes.downstreamBedSlope = "0.02";
                     return inclinedMessages(boxes, Form2Parameters{});
                 },
                 "El agua de diseño en la poza, (1 + k)·Y2 = "},
        ToldCase{"InclinedDropRamp",
                 [] {
                     Form2Parameters form2;
                     form2.freeboardSlopingChannel = "0";
                     return inclinedMessages(torlena::testing::subcriticalInclinedDrop(), form2);
                 },
                 "El agua sobrepasa el muro de la rampa (0.25 m): un tirante de 0.438 m al inicio de la caída, "
                 "0.188 m por encima. Aumente el Bordo libre \"En canal de rampa:\" de la ventana \"Bordo Libre - "
                 "Transición- Tanque Amortiguador\" a por lo menos 0.18 m."}),
    [](const ::testing::TestParamInfo<ToldCase>& info) { return std::string(info.param.name); });

TEST(CompletedDesignTells, NothingOfWallsThatHoldTheirWater)
{
    // The example drop keeps its water below every wall: it says nothing of them.
    for (const std::string& text : inclinedMessages(torlena::testing::subcriticalInclinedDrop(), Form2Parameters{}))
        EXPECT_EQ(text.find("sobrepasa"), std::string::npos) << text;
}

} // namespace
