// The sections of the three cross-section sheets: their lists and the values each
// section is drawn from. Depths expected here are hand solutions of Manning's and
// the critical-flow equation (python3 bisection), within the solvers' 0.001 m.
#include "app/design_state.h"
#include "app/parameters.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "drawing/frame/recording_canvas.h"
#include "sheets/section_catalogue.h"
#include "tests/support/case_names.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;

namespace {

using Names = std::vector<std::string>;

// --- Lists ---------------------------------------------------------------------------

struct ListCase {
    // Also the test's name, through torlena::testing::CaseName() at the instantiation.
    const char* name;
    Structure structure;
    // Cast to int16_t into state.chute.ReachCount; zero is the reach count of a chute never
    // calculated, and that case expects an empty list.
    int reachCount;
    // The two inclined-drop cases straddle one: at exactly 1.0 the list keeps "Sección de
    // control", at 1.0001 it drops it.
    float upstreamFroude;
    Names expected;
};

// A one-reach chute lists a single unnumbered "Canal rápida"; two and three reaches list "tramo 1"
// onward, between the control section and the basin.
const ListCase kLists[] = {
    {"ChuteOfOneReach", Structure::Chute, 1, 0.3f,
     {"Canal aguas arriba", "Sección de control", "Canal rápida", "Poza", "Canal aguas abajo"}},
    {"ChuteOfTwoReaches", Structure::Chute, 2, 0.3f,
     {"Canal aguas arriba", "Sección de control", "Canal rápida tramo 1", "Canal rápida tramo 2", "Poza",
      "Canal aguas abajo"}},
    {"ChuteOfThreeReaches", Structure::Chute, 3, 0.3f,
     {"Canal aguas arriba", "Sección de control", "Canal rápida tramo 1", "Canal rápida tramo 2",
      "Canal rápida tramo 3", "Poza", "Canal aguas abajo"}},
    {"ChuteWithoutACalculatedReachCount", Structure::Chute, 0, 0.3f, {}},
    {"InclinedDropAtFroudeExactlyOne", Structure::InclinedDrop, 0, 1.0f,
     {"Canal aguas arriba", "Sección de control", "Canal tramo inclinado", "Poza", "Canal aguas abajo"}},
    {"InclinedDropAboveFroudeOne", Structure::InclinedDrop, 0, 1.0001f,
     {"Canal aguas arriba", "Canal tramo inclinado", "Poza", "Canal aguas abajo"}},
    {"VerticalDrop", Structure::VerticalDrop, 0, 3.0f,
     {"Canal aguas arriba", "Sección de control", "Poza", "Canal aguas abajo"}},
};

class SectionLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(SectionLists, FollowTheCalculatedDesign)
{
    const ListCase& c = GetParam();
    // sectionNames receives only the chute and upstream parts of this default state, so the two
    // fields set below are the only inputs besides the structure.
    DesignState state;
    state.chute.ReachCount = int16_t(c.reachCount);
    state.upstream.Froude = c.upstreamFroude;
    EXPECT_EQ(sectionNames(c.structure, state.chute, state.upstream), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Structures, SectionLists, ::testing::ValuesIn(kLists),
                         torlena::testing::CaseName());

// --- Arguments of each section --------------------------------------------------------

// A design whose every field differs, so that a section taking the wrong one shows.
DesignState handDesign(int16_t reaches)
{
    DesignState s;
    s.Discharge = 3;
    s.chute.ReachCount = reaches;
    s.chute.StartElevation = 120;
    // Each reach's section stands on the elevation where it ends: with three reaches, reach 1
    // takes 116 (reach 2's start), reach 2 takes 113, reach 3 takes the drop start 112; with two,
    // reach 2 takes 112.
    s.chute.Reach2StartElevation = 116;
    s.chute.Reach3StartElevation = 113;
    s.profile.DropStartElevation = 112;
    s.upstream.WallHeight = 1.3f;
    s.upstream.NormalDepth = 0.9f;
    s.upstream.BottomWidth = 1.5f;
    s.upstream.SideSlope = 1.5f;
    s.chute.BottomWidth = 1.2f;
    s.chute.SideSlope = 0;
    s.chute.ManningN = 0.014f;
    s.chute.Slope1 = 0.08f;
    s.chute.Slope2 = 0.2f;
    s.chute.Slope3 = 0.05f;
    s.chute.WallHeight = 0.8f;
    s.basin.FloorElevation = 108.5f;
    s.basin.WallHeight = 2.1f;
    // Depth1 is unused by the chute cases; the inclined-drop test averages it with the drop-start
    // depth.
    s.jump.Depth1 = 0.1f;
    s.jump.Depth2 = 1.6f;
    // A chute's "Poza" takes its width and side slope from these two fields (2.4, 0.25), not from
    // basin.Width or basin.SideSlope, which the inclined-drop basin uses instead.
    s.basin.ChuteWidth = 2.4f;
    s.basin.ChuteSideSlope = 0.25f;
    s.profile.OutletElevation = 110.5f;
    s.downstream.WallHeight = 1.25f;
    s.downstream.NormalDepth = 0.95f;
    s.downstream.BottomWidth = 1.7f;
    s.downstream.SideSlope = 2;
    return s;
}

struct ArgumentCase {
    const char* name;
    Structure structure;
    int16_t reaches;
    const char* section;
    // Compared in order with BedElevation, WallHeight, FlowDepth, BottomWidth and SideSlope.
    float e, H, y, b, Z;
};

// Chute yn: S 0.08 → 0.34186, 0.2 → 0.24915, 0.05 → 0.40378; control yc 0.86047.
const ArgumentCase kArguments[] = {
    {"ChuteUpstream", Structure::Chute, 1, "Canal aguas arriba", 120, 1.3f, 0.9f, 1.5f, 1.5f},
    {"ChuteControl", Structure::Chute, 1, "Sección de control", 120, 1.3f, 0.86047f, 1.2f, 0},
    {"ChuteSingleReach", Structure::Chute, 1, "Canal rápida", 112, 0.8f, 0.34186f, 1.2f, 0},
    {"ChuteReach1", Structure::Chute, 3, "Canal rápida tramo 1", 116, 0.8f, 0.34186f, 1.2f, 0},
    {"ChuteReach2OfTwo", Structure::Chute, 2, "Canal rápida tramo 2", 112, 0.8f, 0.24915f, 1.2f, 0},
    {"ChuteReach2OfThree", Structure::Chute, 3, "Canal rápida tramo 2", 113, 0.8f, 0.24915f, 1.2f, 0},
    {"ChuteReach3", Structure::Chute, 3, "Canal rápida tramo 3", 112, 0.8f, 0.40378f, 1.2f, 0},
    {"ChuteBasin", Structure::Chute, 1, "Poza", 108.5f, 2.1f, 1.6f, 2.4f, 0.25f},
    {"ChuteDownstream", Structure::Chute, 1, "Canal aguas abajo", 110.5f, 1.25f, 0.95f, 1.7f, 2},
};

class SectionArgumentsOfTheChute : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(SectionArgumentsOfTheChute, ComeFromTheirDesignValues)
{
    // In "ChuteControl" the bed is the chute start 120, the wall height is the upstream canal's
    // 1.3 and the width is the chute's 1.2, while the depth is critical rather than normal.
    const ArgumentCase& c = GetParam();
    const DesignState state = handDesign(c.reaches);
    const auto a = sectionArguments(c.structure, c.section, state);
    ASSERT_TRUE(a.has_value());
    // Every chute case expects these same two values.
    EXPECT_EQ(a->AxisX, 0);
    EXPECT_EQ(a->LiningThickness, 0.1);
    EXPECT_FLOAT_EQ(a->BedElevation, c.e);
    EXPECT_FLOAT_EQ(a->WallHeight, c.H);
    // Only the depth is solved, so it alone gets the solvers' 0.001 m; the other fields are
    // expected to equal design values exactly as floats.
    EXPECT_NEAR(a->FlowDepth, c.y, 0.001);
    EXPECT_FLOAT_EQ(a->BottomWidth, c.b);
    EXPECT_FLOAT_EQ(a->SideSlope, c.Z);
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionArgumentsOfTheChute, ::testing::ValuesIn(kArguments),
                         torlena::testing::CaseName());

TEST(SectionArgumentsOfTheDrops, InclinedDropRampStandsHalfwayDown)
{
    DesignState s = handDesign(1);
    // Discharge 2 replaces the hand design's 3 and so changes the control section's critical
    // depth.
    s.Discharge = 2;
    s.profile.DropStartElevation = 100.332f;
    s.basin.FloorElevation = 97.5f;
    s.control.DropStartDepth = 0.6f;
    s.jump.Depth1 = 0.1f;
    s.control.Width = 2.2f;
    s.basin.Width = 2.6f;
    s.basin.SideSlope = 0.5f;

    // Halfway down in every value: bed (100.332 + 97.5)/2 = 98.916, depth (0.6 + 0.1)/2 = 0.35,
    // width (2.2 + 2.6)/2 = 2.4; the wall height is the chute's 0.8 and the side slope the basin's
    // 0.5.
    const auto ramp = sectionArguments(Structure::InclinedDrop, "Canal tramo inclinado", s);
    ASSERT_TRUE(ramp.has_value());
    EXPECT_FLOAT_EQ(ramp->BedElevation, 98.916f);
    EXPECT_FLOAT_EQ(ramp->WallHeight, 0.8f);
    EXPECT_FLOAT_EQ(ramp->FlowDepth, 0.35f);
    EXPECT_FLOAT_EQ(ramp->BottomWidth, 2.4f);
    EXPECT_FLOAT_EQ(ramp->SideSlope, 0.5f);

    // Control section: the critical depth of the control width at the basin's side slope (0.42404).
    const auto control = sectionArguments(Structure::InclinedDrop, "Sección de control", s);
    ASSERT_TRUE(control.has_value());
    EXPECT_FLOAT_EQ(control->BedElevation, 100.332f);
    // The upstream canal's wall height from handDesign.
    EXPECT_FLOAT_EQ(control->WallHeight, 1.3f);
    EXPECT_NEAR(control->FlowDepth, 0.42404, 0.001);
    EXPECT_FLOAT_EQ(control->BottomWidth, 2.2f);

    const auto basin = sectionArguments(Structure::InclinedDrop, "Poza", s);
    ASSERT_TRUE(basin.has_value());
    EXPECT_FLOAT_EQ(basin->BottomWidth, 2.6f);
    EXPECT_FLOAT_EQ(basin->SideSlope, 0.5f);
    EXPECT_FLOAT_EQ(basin->BedElevation, 97.5f);
}

TEST(SectionArgumentsOfTheDrops, VerticalDropPoolReachesTheUpstreamWallTops)
{
    DesignState s = handDesign(1);
    // For Q = 1 in the 2 m control width, q = 0.5 and (0.25/9.81)^(1/3) = 0.29428, the control
    // depth checked below.
    s.Discharge = 1;
    s.profile.DropStartElevation = 102;
    s.basin.FloorElevation = 99.6f;
    s.upstream.WallHeight = 0.9f;
    s.basin.Width = 2;
    s.verticalDrop.LateralContraction = 0.2f;
    s.control.Width = 2;

    const auto pool = sectionArguments(Structure::VerticalDrop, "Poza", s);
    ASSERT_TRUE(pool.has_value());
    EXPECT_FLOAT_EQ(pool->BedElevation, 99.6f);
    // 102 − 99.6 in single precision is 2.4000015.
    EXPECT_NEAR(pool->WallHeight, 3.3, 1e-5);
    // Basin width 2 becomes 2.4 with the lateral contraction 0.2.
    EXPECT_FLOAT_EQ(pool->BottomWidth, 2.4f);
    EXPECT_EQ(pool->SideSlope, 0);

    // Rectangular control section at critical depth (0.29428).
    const auto control = sectionArguments(Structure::VerticalDrop, "Sección de control", s);
    ASSERT_TRUE(control.has_value());
    EXPECT_NEAR(control->FlowDepth, 0.29428, 0.001);
    EXPECT_EQ(control->SideSlope, 0);
    EXPECT_FLOAT_EQ(control->BedElevation, 102);
}

TEST(SectionNamesCompare, ExactlyWithCaseAndAccents)
{
    const DesignState s = handDesign(1);
    // Missing accent, lower case, trailing blank, missing accent in another word, empty: none
    // matches, so names must be given byte for byte.
    for (const char* near : {"Seccion de control", "sección de control", "Canal aguas arriba ", "Canal rapida", ""})
        EXPECT_FALSE(sectionArguments(Structure::Chute, near, s).has_value()) << near;
}

TEST(drawNamedSection, UnknownNameLeavesThePictureAsItWas)
{
    DesignState s = handDesign(1);
    // The view's scale steps are filled before any drawing, as in expectEverySectionDraws.
    fillScaleSteps(s.view);
    RecordingCanvas P(451, 275), ruler1(501, 41), ruler2(73, 277);
    torlena::testing::FixedTextMeasures window;
    SectionPictures pictures{P, ruler1, ruler2, window};
    // False means the name matched no section, and nothing was recorded on the picture or the
    // first ruler.
    EXPECT_FALSE(drawNamedSection(Structure::Chute, "Canal", s, pictures));
    EXPECT_TRUE(P.log.empty());
    EXPECT_TRUE(ruler1.log.empty());
}

// --- Every section of calculated designs -------------------------------------------

// Draws every listed section of the design in `state`; each one draws both polygons.
void expectEverySectionDraws(Structure structure, DesignState& state, size_t expectedCount)
{
    // Fill the scale steps first, since sectionNames and drawing both read the calculated state.
    fillScaleSteps(state.view);
    const Names names = sectionNames(structure, state.chute, state.upstream);
    ASSERT_EQ(names.size(), expectedCount);
    torlena::testing::FixedTextMeasures window;
    for (const std::string& name : names) {
        // Fresh canvases for each section, so the polygon count below belongs to that section
        // alone.
        RecordingCanvas P(451, 275), ruler1(501, 41), ruler2(73, 277);
        SectionPictures pictures{P, ruler1, ruler2, window};
        ASSERT_TRUE(drawNamedSection(structure, name, state, pictures)) << name;
        size_t polygonsDrawn = 0;
        for (const std::string& e : P.primitives())
            polygonsDrawn += e.rfind("Polygon ", 0) == 0;
        EXPECT_EQ(polygonsDrawn, 2u) << name;
    }
}

TEST(CalculatedDesigns, ChutesOfOneTwoAndThreeReachesDrawEverySection)
{
    // The counts match the list sizes of kLists for one, two and three reaches.
    const std::pair<ChuteBoxes, size_t> chutes[] = {{torlena::testing::oneReachChute(), 5},
                                                    {torlena::testing::twoReachChute(), 6},
                                                    {torlena::testing::threeReachChute(), 7}};
    for (const auto& [boxes, count] : chutes) {
        DesignState state;
        torlena::testing::FakeMessages messages;
        BasinDesignParameters basinDesignParameters;
        // The calculation fills the state; the expected count then checks that sectionNames agrees
        // with it.
        calculateChute(boxes, basinDesignParameters, state, messages, ChuteShown{ControlSectionView{}, basinGridAtLoad()});
        expectEverySectionDraws(Structure::Chute, state, count);
    }
}

TEST(CalculatedDesigns, InclinedDropsDrawEverySection)
{
    // The supercritical drop lists one section fewer, matching the case above Froude one in
    // kLists.
    const std::pair<InclinedDropBoxes, size_t> drops[] = {{torlena::testing::subcriticalInclinedDrop(), 5},
                                                          {torlena::testing::supercriticalInclinedDrop(), 4}};
    for (const auto& [boxes, count] : drops) {
        DesignState state;
        torlena::testing::FakeMessages messages;
        inclined::calculateInclinedDrop(boxes, BasinDesignParameters{}, false, state, messages,
                                        inclined::InclinedDropDisplay{});
        expectEverySectionDraws(Structure::InclinedDrop, state, count);
    }
}

TEST(CalculatedDesigns, VerticalDropDrawsEverySection)
{
    DesignState state;
    torlena::testing::FakeMessages messages;
    vertical::CalculateVerticalDrop(torlena::testing::verticalDropExample(), VerticalDropParameters{}, state, messages);
    // Upstream canal, control section, basin and downstream canal, as kLists expects for a
    // vertical drop.
    expectEverySectionDraws(Structure::VerticalDrop, state, 4);
}

} // namespace
