// The chute export's dimensions on the worked example of the break points from station
// 1000 (inlet from 997, P.C. 1020, P.T. 1024, basin 1028 to 1038, exit ramp to 1039.5,
// outlet to 1042.5, floor 95, outlet bed 96), plan axis 110, top widths upstream 4,
// chute 1.25, basin 2.5 and downstream 5: the plan lengths on 112.5, the inlet on 112.
#include "cadexport/chute_export_dimensions.h"

#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/export_bench.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace torlena;
using torlena::testing::CaseName;
using torlena::testing::entitiesOf;
using torlena::testing::ExportBench;

namespace {

enum Style { L, T, H };

struct Expected {
    CadPoint p1, p2, text;
    Style style;
    const char* value = nullptr; // the text, as the drawing window writes that length
};

struct DimensionBench : ExportBench {
    DimensionBench()
    {
        DesignState& s = state();
        s = torlena::testing::breakPointExample(2);
        s.profile.StartStation = 1000;
        s.basin.Depth = 1;
        s.upstream.TopWidth = 4;
        s.control.TopWidth = 1.25f;
        s.basin.TopWidth = 2.5f;
        s.downstream.TopWidth = 5;
        planAxisY = 110;
    }
    std::vector<CadDimension> run()
    {
        chuteExportDimensions(context());
        return entitiesOf<CadDimension>(drawing);
    }
};

void expectPoint(const CadPoint& got, const CadPoint& want, size_t i, const char* which)
{
    EXPECT_EQ(got.x, want.x) << "dimension " << i << " " << which;
    EXPECT_EQ(got.y, want.y) << "dimension " << i << " " << which;
    EXPECT_EQ(got.z, 0) << "dimension " << i << " " << which;
}

void expectDimensions(const std::vector<CadDimension>& got, const std::vector<Expected>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        expectPoint(got[i].origin1, want[i].p1, i, "first point");
        expectPoint(got[i].origin2, want[i].p2, i, "second point");
        expectPoint(got[i].textPoint, want[i].text, i, "text point");
        const CadDimensionStyle& s = got[i].style;
        const bool small = want[i].style == H;
        EXPECT_EQ(s.textHeight, small ? 0.05 : 0.075) << i;
        EXPECT_EQ(s.extensionLineExtend, small ? 0.05 : 0.075) << i;
        EXPECT_EQ(s.extensionLineOffset, want[i].style == L ? 0.2 : 0.1) << i;
        EXPECT_EQ(s.arrowheadSize, small ? 0.05 : 0.075) << i;
        EXPECT_EQ(s.textGap, (small ? 0.05 : 0.075) / 4) << i; // a quarter of the text height
        EXPECT_EQ(s.textInside, small ? std::optional<bool>(false) : std::nullopt) << i;
        if (want[i].value) {
            EXPECT_EQ(dimensionGeometry(got[i]).text, want[i].value) << i;
        }
    }
}

TEST(ChuteExportDimensions, SeventeenInTableOrder)
{
    DimensionBench bench;
    // The texts as the drawing window writes these lengths: the chains' rounded to three
    // decimals without trailing zeros, the inlet transition by "0.000", the basin depth
    // and the plan widths by "0.00".
    expectDimensions(bench.run(), {
                                      {{997, 112}, {1000, 112}, {1.5, 112.5}, L, "3.000"},
                                      {{997, 112}, {997, 108}, {996.8, 110}, T, "4.00"},
                                      {{1020, 95}, {1024, 95}, {2, 94.5}, L, "4"},
                                      {{1020, 112.5}, {1024, 112.5}, {2, 113}, L, "4"},
                                      {{1024, 95}, {1028, 95}, {2, 94.5}, L, "4"},
                                      {{1024, 112.5}, {1028, 112.5}, {2, 113}, L, "4"},
                                      {{1028, 95}, {1038, 95}, {5, 94.5}, L, "10"},
                                      {{1028, 112.5}, {1038, 112.5}, {5, 113}, L, "10"},
                                      {{1038, 95}, {1039.5, 95}, {0.75, 94.5}, L, "1.5"},
                                      {{1038, 112.5}, {1039.5, 112.5}, {0.75, 113}, L, "1.5"},
                                      {{1039.5, 95}, {1042.5, 95}, {1.5, 94.5}, L, "3"},
                                      {{1039.5, 112.5}, {1042.5, 112.5}, {1.5, 113}, L, "3"},
                                      {{1038, 95}, {1038, 96}, {1037.8, 0.5}, H, "1.00"},
                                      {{1000, 110.625}, {1000, 109.375}, {1000.2, 110}, T, "1.25"},
                                      {{1020, 110.625}, {1020, 109.375}, {1019.8, 110}, T, "1.25"},
                                      {{1033, 111.25}, {1033, 108.75}, {1032.8, 110}, T, "2.50"},
                                      {{1042.5, 112.5}, {1042.5, 107.5}, {1042.7, 110}, T, "5.00"},
                                  });
}

// Without inlet or outlet transition, a vertical basin end on the outlet bed's level:
// the exit ramp, the outlet end and the top of the exit ramp all at 1038.
TEST(ChuteExportDimensions, TenWithEveryOptionalOneAbsent)
{
    DimensionBench bench;
    DesignState& s = bench.state();
    s.transitions.InletLength = 0;
    s.transitions.OutletLength = 0;
    s.profile.ExitRampSlope = 0;
    s.basin.Depth = 0;
    s.profile.CurveHorizontalLength = 0; // still dimensioned, both origins at P.C.
    expectDimensions(bench.run(), {
                                      {{1020, 95}, {1020, 95}, {0, 94.5}, L},
                                      {{1020, 112.5}, {1020, 112.5}, {0, 113}, L},
                                      {{1020, 95}, {1024, 95}, {2, 94.5}, L},
                                      {{1020, 112.5}, {1024, 112.5}, {2, 113}, L},
                                      {{1024, 95}, {1034, 95}, {5, 94.5}, L},
                                      {{1024, 112.5}, {1034, 112.5}, {5, 113}, L},
                                      {{1000, 110.625}, {1000, 109.375}, {1000.2, 110}, T},
                                      {{1020, 110.625}, {1020, 109.375}, {1019.8, 110}, T},
                                      {{1029, 111.25}, {1029, 108.75}, {1028.8, 110}, T},
                                      {{1034, 112.5}, {1034, 107.5}, {1034.2, 110}, T},
                                  });
}

struct ConditionCase {
    const char* name;
    void (*change)(DesignState&);
    std::vector<int> absent; // dimension numbers, 1 to 17
};

class ChuteExportDimensionConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ChuteExportDimensionConditions, RowsLeftOut)
{
    DimensionBench bench;
    GetParam().change(bench.state());
    const std::vector<DimensionRow> rows = chuteDimensionRows(bench.state(), bench.planAxisY);
    ASSERT_EQ(rows.size(), 17u);
    for (int i = 1; i <= 17; ++i) {
        const auto& absent = GetParam().absent;
        const bool expected = std::find(absent.begin(), absent.end(), i) == absent.end();
        EXPECT_EQ(rows[size_t(i - 1)].added, expected) << "dimension " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChuteExportDimensionConditions,
    ::testing::Values(ConditionCase{"all present", [](DesignState&) {}, {}},
                      ConditionCase{"no inlet transition", [](DesignState& s) { s.transitions.InletLength = 0; }, {1, 2}},
                      ConditionCase{"vertical basin end", [](DesignState& s) { s.profile.ExitRampSlope = 0; }, {9, 10}},
                      ConditionCase{"floor on the outlet bed", [](DesignState& s) { s.basin.Depth = 0; }, {9, 10, 13}},
                      ConditionCase{"no outlet transition", [](DesignState& s) { s.transitions.OutletLength = 0; },
                                    {11, 12}},
                      // Only an exact 0 leaves a row out.
                      ConditionCase{"tiny inlet transition", [](DesignState& s) { s.transitions.InletLength = 1e-7f; },
                                    {}}),
    CaseName{});

// The widest top width decides the plan line even when it is the upstream canal's,
// while the inlet transition keeps the larger of the upstream and chute widths.
TEST(ChuteExportDimensions, PlanLinesFromTheWidestTopWidth)
{
    DimensionBench bench;
    bench.state().upstream.TopWidth = 6;
    const auto d = bench.run();
    ASSERT_EQ(d.size(), 17u);
    EXPECT_EQ(d[0].origin1.y, 113);
    EXPECT_EQ(d[3].origin1.y, 113);
    EXPECT_EQ(d[3].textPoint.y, 113.5);
}

} // namespace
