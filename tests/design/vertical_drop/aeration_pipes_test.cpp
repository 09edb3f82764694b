#include "app/checked.h"
#include "app/design_state.h"
#include "app/parameters.h"
#include "design/vertical_drop/aeration_pipes.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace torlena;

namespace {

// The basin example (Q = 1, B = 1, pool depth 0.7659193) below a canal b = 1,
// z = 1 at normal depth 0.595.
DesignState exampleDrop()
{
    DesignState s;
    s.Discharge = 1;
    s.upstream.BottomWidth = 1;
    s.upstream.SideSlope = 1;
    s.upstream.NormalDepth = 0.595f;
    s.basin.Width = 1;
    s.verticalDrop.PoolDepth = 0.7659193f;
    return s;
}

// A larger drop: Q = 3, canal b = 2, z = 1.5 at normal depth 0.9, B = 2.5, pool
// depth 1.2, 10 m pipes of 2 inches.
DesignState largerDrop()
{
    DesignState s;
    s.Discharge = 3;
    s.upstream.BottomWidth = 2;
    s.upstream.SideSlope = 1.5f;
    s.upstream.NormalDepth = 0.9f;
    s.basin.Width = 2.5f;
    s.verticalDrop.PoolDepth = 1.2f;
    return s;
}

VerticalDropParameters pipes(const std::string& material, const std::string& length, const std::string& inches)
{
    VerticalDropParameters p;
    p.ventPipeMaterial = material;
    p.ventPipeLength = length;
    p.ventPipeDiameter = inches;
    return p;
}

} // namespace

// Diameters in inches times 2.54/100, in single precision; a typed diameter that
// is not in the list is taken all the same.
TEST(AerationPipes, DiameterInMetres)
{
    const struct {
        const char* inches;
        float metres;
    } cases[] = {{"2.5", 0.0635f}, {"6", 0.1524f}, {"3.5", 0.0889f}, {"2", 0.0508f}};
    for (const auto& c : cases) {
        DesignState s = exampleDrop();
        sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, pipes("Tubería de PVC", "2", c.inches));
        EXPECT_FLOAT_EQ(s.verticalDrop.VentPipeDiameter, c.metres) << c.inches;
    }
}

// Area ratio stored in single, rounded half to even, plus one.
TEST(AerationPipes, CountFromAreaRatio)
{
    EXPECT_EQ(VentPipeCountFromAreaRatio(2.5), 3.0f);
    EXPECT_EQ(VentPipeCountFromAreaRatio(3.5), 5.0f);
    EXPECT_EQ(VentPipeCountFromAreaRatio(0.3), 1.0f);
    EXPECT_EQ(VentPipeCountFromAreaRatio(0), 1.0f);
}

struct PipeCase {
    const char* what;
    DesignState (*drop)();
    const char* material;
    const char* length;
    const char* inches;
    float count;
};

class AerationPipeCount : public ::testing::TestWithParam<PipeCase> {};

// Hand calculation with python3 of the same steps: air demand 0.1·B·qs/(Yp/yn)^1.5,
// Newton on C5·D⁵ = C1·D + C0 from 0.5 m, area ratio (D/d)².
TEST_P(AerationPipeCount, MatchesHandCalculation)
{
    const auto& c = GetParam();
    DesignState s = c.drop();
    sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, pipes(c.material, c.length, c.inches));
    EXPECT_EQ(s.verticalDrop.VentPipeCount, c.count) << c.what;
    EXPECT_EQ(s.verticalDrop.VentPipeMaterial, c.material) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AerationPipeCount,
    ::testing::Values(
        // Qa = 0.0532997 m³/s, D = 0.068865 m
        PipeCase{"2 in: ratio 1.838", exampleDrop, "Tubería de PVC", "2", "2", 3},
        PipeCase{"2.5 in: ratio 1.176", exampleDrop, "Tubería de Fierro", "2", "2.5", 2},
        PipeCase{"6 in: ratio 0.204", exampleDrop, "Tubería de PVC", "2", "6", 1},
        // Qa = 0.222688 m³/s; with friction D = 0.148558 (ratio 8.552), without
        // D = 0.133842 (ratio 6.942): only the two listed texts carry friction.
        PipeCase{"PVC", largerDrop, "Tubería de PVC", "10", "2", 10},
        PipeCase{"iron", largerDrop, "Tubería de Fierro", "10", "2", 10},
        PipeCase{"text without accent", largerDrop, "Tuberia de PVC", "10", "2", 8},
        PipeCase{"lower case", largerDrop, "tubería de pvc", "10", "2", 8},
        PipeCase{"empty material", largerDrop, "", "10", "2", 8}));

TEST(AerationPipes, StoresPipeDataAndUpstreamVelocity)
{
    DesignState s = exampleDrop();
    sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, pipes("Tubería de Fierro", "3.5m", "2"));
    EXPECT_FLOAT_EQ(s.verticalDrop.VentPipeLength, 3.5f);
    EXPECT_EQ(s.verticalDrop.VentPipeMaterial, "Tubería de Fierro");
    // V = 1/((1 + 0.595)·0.595)
    EXPECT_NEAR(s.upstream.Velocity, 1.0537130, 1e-6);
}

// A diameter text reading 0 leaves no commercial area to divide by: the routine
// stops with a CalcError after it has stored the pipe data it read.
TEST(AerationPipes, DiameterReadingZeroFails)
{
    for (const char* inches : {"0", "", "abc"}) {
        DesignState s = exampleDrop();
        s.verticalDrop.VentPipeCount = 7;
        EXPECT_THROW(sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, pipes("Tubería de PVC", "2", inches)), CalcError) << inches;
        EXPECT_EQ(s.verticalDrop.VentPipeDiameter, 0.0f) << inches;
        EXPECT_FLOAT_EQ(s.verticalDrop.VentPipeLength, 2.0f) << inches;
        EXPECT_EQ(s.verticalDrop.VentPipeMaterial, "Tubería de PVC") << inches;
        EXPECT_EQ(s.verticalDrop.VentPipeCount, 7.0f) << inches;
    }
}

TEST(AerationPipes, ZeroPoolDepthFails)
{
    DesignState s = exampleDrop();
    s.verticalDrop.PoolDepth = 0;
    EXPECT_THROW(sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, pipes("Tubería de PVC", "2", "2")), CalcError);
}

// --- The positive root, whatever the air demand ------------------------------------------

namespace {

namespace ref = torlena::testing::reference;

// A large drop: Q = 22.662 from a canal b = 2.863, z = 1.5, n = 0.025, S = 0.000793767
// into a pool 4.045 m wide; the pool depth under the nappe is set for the air demand
// wanted.
DesignState largeDropWithAirDemand(double Qa)
{
    DesignState s;
    s.Discharge = 22.662f;
    s.upstream.BottomWidth = 2.863f;
    s.upstream.SideSlope = 1.5f;
    s.upstream.NormalDepth = static_cast<float>(ref::normalDepth(22.662, 2.863, 1.5, 0.025, 0.000793767));
    s.basin.Width = 4.045f;
    const double E = ref::normalEnergy(22.662, 2.863, 1.5, 0.025, 0.000793767);
    s.verticalDrop.PoolDepth = static_cast<float>(s.upstream.NormalDepth * std::pow(0.1 * 4.045 * 1.48 * std::pow(E, 1.5) / Qa,
                                                                       2.0 / 3.0));
    return s;
}

// The reference's count for the state's own air demand: the diameter carrying it,
// its area over a 2-inch pipe's, stored in single, half to even, plus one.
float referenceCount(const DesignState& s, double length)
{
    const double yn = s.upstream.NormalDepth;
    const double V = s.Discharge / ref::area(s.upstream.BottomWidth, s.upstream.SideSlope, yn);
    const double Qa = ref::airDemand(s.basin.Width, yn + V * V / 19.62, s.verticalDrop.PoolDepth, yn);
    const double D = ref::ventPipeDiameter(Qa, 0.02, length);
    return static_cast<float>(std::nearbyint(static_cast<float>(D * D / (0.0508 * 0.0508))) + 1);
}

} // namespace

// Across the air demand of about 6.95 m³/s, where the pipe equation's slope at 0.5 m
// turns negative, and for pipes from 1 to 5 m: the count is the positive root's, and a
// longer pipe (more friction) never needs fewer.
TEST(AerationPipes, CountAcrossTheAirDemandWhereTheSlopeTurns)
{
    for (double Qa : {5.0, 6.9, 6.95, 7.0, 7.05, 8.0}) {
        float previous = 0;
        for (const char* length : {"1", "2", "3", "5"}) {
            DesignState s = largeDropWithAirDemand(Qa);
            sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, pipes("Tubería de PVC", length, "2"));
            EXPECT_EQ(s.verticalDrop.VentPipeCount, referenceCount(s, std::stod(length))) << Qa << " m³/s, " << length << " m";
            EXPECT_GE(s.verticalDrop.VentPipeCount, previous) << Qa << " m³/s, " << length << " m";
            previous = s.verticalDrop.VentPipeCount;
        }
    }
}

// A 0.43-m drop from 123.93 m to 123.50 m with the pool under the nappe of that fall
// (Yp = 0.9694 m by the drop number): an air demand of 10.04 m³/s needs one pipe 0.902 m
// across, 317 pipes of 2 inches (one pipe was given once).
TEST(AerationPipes, LargeAirDemandGetsItsPipes)
{
    DesignState s = largeDropWithAirDemand(1); // canal and pool; its pool depth follows
    const ref::Nappe n = ref::nappe(22.662 / 4.045, 0.43);
    s.verticalDrop.PoolDepth = static_cast<float>(n.Yp);
    const double yn = s.upstream.NormalDepth;
    const double V = s.Discharge / ref::area(s.upstream.BottomWidth, s.upstream.SideSlope, yn);
    const double Qa = ref::airDemand(s.basin.Width, yn + V * V / 19.62, s.verticalDrop.PoolDepth, yn);
    EXPECT_NEAR(Qa, 10.04, 0.005);
    EXPECT_NEAR(ref::ventPipeDiameter(Qa, 0.02, 2), 0.902, 0.0005);
    sizeVentPipes(s.Discharge, s.upstream, s.basin, s.verticalDrop, pipes("Tubería de PVC", "2", "2"));
    EXPECT_EQ(s.verticalDrop.VentPipeCount, 317.0f);
}
