#include "app/checked.h"
#include "app/design_state.h"
#include "sheets/profile_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;

// Expected numbers are hand calculations of the sheet's formulas (python3 as a calculator).

namespace {

struct SampleCase {
    int reaches;
    int first, second, last;
};

class ProfileSamples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ProfileSamples, TwentyPointsNeverTheLast)
{
    const SampleCase& c = GetParam();
    const std::vector<int> i = profileSampleIndexes(100 * c.reaches);
    ASSERT_EQ(i.size(), 20u);
    EXPECT_EQ(i[0], c.first);
    EXPECT_EQ(i[1], c.second);
    EXPECT_EQ(i[19], c.last);
}

INSTANTIATE_TEST_SUITE_P(Reaches, ProfileSamples,
                         ::testing::Values(SampleCase{1, 1, 6, 96}, SampleCase{2, 1, 11, 191},
                                           SampleCase{3, 1, 16, 286}),
                         [](const auto& info) { return std::to_string(info.param.reaches) + "_reaches"; });

// A finished one-reach chute in round numbers. Profile row i lies at x = 0.004 + i,
// depth 0.3 + i/1000, velocity 8, bed 120 − i/10; its stored energy 200 + i is not
// bed + depth + V²/19.62, so the table shows what is stored.
DesignState finishedChute()
{
    DesignState s;
    s.Discharge = 3;
    s.profile.StartStation = 1000.002f;
    s.upstream.NormalDepth = 1;
    s.upstream.Velocity = 2;
    s.upstream.BottomWidth = 2;
    s.upstream.SideSlope = 1.5f;
    s.control.Depth = 0.9f;
    s.chute.StartElevation = 120;
    s.chute.BottomWidth = 1.2f;
    s.chute.SideSlope = 0;
    s.chute.ReachCount = 1;
    s.chute.Profile.allocate(100, 5);
    for (int i = 1; i <= 100; ++i) {
        s.chute.Profile(i, 1) = 0.004f + float(i);
        s.chute.Profile(i, 2) = 0.3f + float(i) / 1000;
        s.chute.Profile(i, 3) = 120 - float(i) / 10;
        s.chute.Profile(i, 4) = 8;
        s.chute.Profile(i, 5) = 200 + float(i);
    }
    s.profile.StructureLength = 50.004f;
    s.profile.DropStartElevation = 110;
    s.control.DropStartDepth = 0.4f;
    s.control.DropStartVelocity = 6.25f;
    s.profile.CurveHorizontalLength = 4;
    s.profile.RampTopElevation = 108;
    s.basin.FloorElevation = 106;
    s.profile.EntryRampSlope = 2;
    s.jump.Depth1 = 0.25f;
    s.jump.Velocity1 = 10;
    s.basin.Length = 12;
    s.jump.Depth2 = 1.75f;
    s.jump.Velocity2 = 1.4285714f;
    s.profile.OutletElevation = 106.001f;
    s.profile.ExitRampSlope = 2;
    s.downstream.NormalDepth = 0.84f;
    s.downstream.Velocity = 1.29f;
    s.downstream.BottomWidth = 1.5f;
    s.downstream.SideSlope = 1.5f;
    return s;
}

std::vector<std::string> row(const SheetTable& t, int r)
{
    std::vector<std::string> out;
    for (int c = 0; c < t.columns(); ++c)
        out.push_back(t.cell(r, c));
    return out;
}

using Row = std::vector<std::string>;

TEST(HydraulicProfileTable, HeadersAndUnits)
{
    const SheetTable t = hydraulicProfileTable(finishedChute());
    ASSERT_EQ(t.rows(), 28);
    ASSERT_EQ(t.columns(), 7);
    EXPECT_EQ(std::string(kProfileTableFormat).size(), 104u);
    EXPECT_EQ(row(t, 0), (Row{"  ESTACION  ", "ELEVACION", "VELOCIDAD", "ELEVACION ENERGIA", "  TIRANTE  ",
                              "  TIRANTE* ", "DESCRIPCION           "}));
    EXPECT_EQ(row(t, 1), (Row{"( Km+m )", "( msnm )", "( m/seg )", "( msnm )", "( m )", "( m )", ""}));
}

TEST(HydraulicProfileTable, SectionRows)
{
    const SheetTable t = hydraulicProfileTable(finishedChute());
    // Upstream canal: velocity, depth, air-entrained depth (F = 0.7632: the depth) and name only.
    EXPECT_EQ(row(t, 2), (Row{"", "", "2", "", "1", "1", "Canal Aguas Arriba"}));
    // Chute start: Vc = 3/(1.2·0.9) = 2.7778, E = 120 + 0.9 + 0.39327 = 121.2933, F = 0.935.
    EXPECT_EQ(row(t, 3), (Row{"1+000.00", "120", "2.7778", "121.2933", "0.9", "0.9", "Inicio de la Rápida"}));
    // Profile index 1 and index 96: the stored energy, F = 8/√(9.81·0.301) = 4.656 → air-entrained depth 0.906·0.301·e^(0.28402).
    EXPECT_EQ(row(t, 4), (Row{"1+001.01", "119.9", "8", "201", "0.301", "0.3623", ""}));
    EXPECT_EQ(row(t, 23)[4], "0.396");
    EXPECT_EQ(row(t, 23)[3], "296");
    // P.C.: E = 110 + 0.4 + 6.25²/19.62 = 112.3910; F = 6.25/√(9.81·0.4) = 3.1550 → air-entrained depth 0.4393.
    EXPECT_EQ(row(t, 24), (Row{"1+050.00", "110", "6.25", "112.391", "0.4", "0.4393", "Inicio de la Trayectoria"}));
    // The jump rows repeat the depth under TIRANTE*.
    EXPECT_EQ(row(t, 25), (Row{"1+058.00", "106", "10", "111.3468", "0.25", "0.25", "Inicio del Resalto"}));
    EXPECT_EQ(row(t, 26), (Row{"1+070.00", "106", "1.4286", "107.854", "1.75", "1.75", "Final del Resalto"}));
    // Downstream canal: E = 106.001 + 0.84 + 1.29²/19.62 = 106.9258.
    EXPECT_EQ(row(t, 27), (Row{"1+070.00", "106.001", "1.29", "106.9258", "0.84", "0.84", "Canal Aguas Abajo"}));
}

TEST(HydraulicProfileTable, ThreeStationRoundings)
{
    // Start 1000.002. Profile x = 1.004: the whole sum rounds, 1001.006 → 1+001.01.
    // P.C. x = 50.004: x rounds first, 50.00 + 1000.002 → 1+050.00 (the sum would give 1+050.01).
    // Downstream canal: Xb + LB = 70.004 rounds to 70.00, the ramp adds 0.002 unrounded,
    // then the start: 1070.004 → 1+070.00 (rounding 70.006 first would give 1+070.01).
    const SheetTable t = hydraulicProfileTable(finishedChute());
    EXPECT_EQ(t.cell(4, 0), "1+001.01");
    EXPECT_EQ(t.cell(24, 0), "1+050.00");
    EXPECT_EQ(t.cell(27, 0), "1+070.00");
}

TEST(HydraulicProfileTable, StationMask)
{
    DesignState s = finishedChute();
    s.profile.StartStation = 0;
    s.profile.StructureLength = 12.5f;
    EXPECT_EQ(hydraulicProfileTable(s).cell(24, 0), "0+012.50");
}

TEST(HydraulicProfileTable, ValuesThatCannotBeFormedLeaveTheirCellsEmpty)
{
    DesignState s = finishedChute();
    s.downstream.BottomWidth = 0;
    s.downstream.SideSlope = 0;
    const SheetTable t = hydraulicProfileTable(s);
    EXPECT_EQ(t.cell(27, 5), "");
    EXPECT_EQ(t.cell(27, 4), "0.84");
    EXPECT_EQ(t.cell(27, 6), "Canal Aguas Abajo");
}

TEST(HydraulicProfileTable, ProfileNeverComputedLeavesItsRowsEmpty)
{
    DesignState s = finishedChute();
    s.chute.Profile.clear();
    const SheetTable t = hydraulicProfileTable(s);
    for (int r = 4; r <= 23; ++r)
        EXPECT_EQ(row(t, r), Row(7, "")) << "row " << r;
    EXPECT_EQ(t.cell(24, 6), "Inicio de la Trayectoria");
}

TEST(HydraulicProfileTable, ThreeReachesListEveryFifteenthRow)
{
    DesignState s = finishedChute();
    s.chute.ReachCount = 3;
    s.chute.Profile.allocate(300, 5);
    for (int i = 1; i <= 300; ++i)
        s.chute.Profile(i, 5) = float(i);
    const SheetTable t = hydraulicProfileTable(s);
    EXPECT_EQ(t.cell(4, 3), "1");
    EXPECT_EQ(t.cell(5, 3), "16");
    EXPECT_EQ(t.cell(23, 3), "286");
}

} // namespace
