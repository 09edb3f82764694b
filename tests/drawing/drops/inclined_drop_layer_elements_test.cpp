// The inclined drop's filled and lined layers as element lists: colours and styles in
// their order, polygon sizes, and where a failure ends a layer.
#include "drawing/drops/inclined_drop_layer_elements.h"
#include "drawing/drops/inclined_drop_water.h"

#include "tests/drawing/drops/inclined_drop_fixture.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace torlena;
using namespace torlena::drops;
using torlena::testing::handInclinedDrop;

namespace {

constexpr double kPlanAxis = 110;

// One short word per element, with its colour index or style, e.g. "Fill 11", "Polygon 52".
std::vector<std::string> kinds(const LayerElements& layer)
{
    auto colour = [](const Rgb& c) {
        if (c == kLineRed)
            return std::string("red");
        if (c == kLineGrey)
            return std::string("grey");
        for (int i = 0; i < 16; ++i)
            if (paletteColor(i) == c)
                return std::to_string(i);
        return std::string("?");
    };
    std::vector<std::string> out;
    for (const DrawingElement& e : layer.elements()) {
        std::visit(
            [&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, element::ForeColor>)
                    out.push_back("Fore " + colour(item.colour));
                else if constexpr (std::is_same_v<T, element::FillColor>)
                    out.push_back("Fill " + colour(item.colour));
                else if constexpr (std::is_same_v<T, element::FillStyle>)
                    out.push_back("FillStyle " + std::to_string(item.style));
                else if constexpr (std::is_same_v<T, element::DrawStyle>)
                    out.push_back("DrawStyle " + std::to_string(item.style));
                else if constexpr (std::is_same_v<T, element::Clear>)
                    out.push_back("Clear");
                else if constexpr (std::is_same_v<T, element::MoveTo>)
                    out.push_back("MoveTo");
                else if constexpr (std::is_same_v<T, element::Polygon>)
                    out.push_back("Polygon " + std::to_string(item.points.size()));
                else if constexpr (std::is_same_v<T, element::Segment>)
                    out.push_back("Segment " + colour(item.colour));
                else if constexpr (std::is_same_v<T, element::LineTo>)
                    out.push_back("LineTo " + colour(item.colour));
                else if constexpr (std::is_same_v<T, element::Box>)
                    out.push_back("Box " + colour(item.colour));
            },
            e);
    }
    return out;
}

using Kinds = std::vector<std::string>;
using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;

Kinds repeated(const std::string& kind, int n)
{
    return Kinds(static_cast<size_t>(n), kind);
}

Kinds joined(std::initializer_list<Kinds> parts)
{
    Kinds all;
    for (const Kinds& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

TEST(InclinedDropLayerElements, WaterBodyClearsThenFillsItsPolygonAndLeavesBlack)
{
    const DesignState s = handInclinedDrop();
    const LayerElements layer = inclinedWaterBodyLayer(s);
    EXPECT_FALSE(layer.failed());
    // Three points upstream, the water over the crest and the ramp, fifteen of the jump, two
    // of the tailwater, the upstream bed point and twenty back along the bed.
    const size_t crestRamp = crestRampWater(s).size();
    EXPECT_EQ(kinds(layer), (Kinds{"Fore 9", "Fill 11", "FillStyle 0", "Clear",
                                   "Polygon " + std::to_string(41 + crestRamp), "Fore 0"}));
    // The jump starts at the ramp toe: point 0 of the surface follows the water over the
    // ramp, point 14 lies at half the basin length and y2 above the floor.
    const auto polygons = layer.polygons();
    const auto& p = polygons.at(0);
    const size_t toe = 4 + crestRamp;
    EXPECT_NEAR(p[toe].x, 6.636068, 1e-4);
    EXPECT_NEAR(p[toe].y, 97.1, 1e-4);
    EXPECT_NEAR(p[toe + 14].x, 9.636068, 1e-4);
    EXPECT_NEAR(p[toe + 14].y, 98.2, 1e-4);
}

TEST(InclinedDropLayerElements, WaterBodyFailureLeavesThePictureClearedWithoutBody)
{
    DesignState s = handInclinedDrop();
    s.profile.SillFaceSlope = 0;
    const LayerElements layer = inclinedWaterBodyLayer(s);
    EXPECT_TRUE(layer.failed());
    EXPECT_EQ(kinds(layer), (Kinds{"Fore 9", "Fill 11", "FillStyle 0", "Clear"}));
}

TEST(InclinedDropLayerElements, PlanThreePolygonsOfNineteen)
{
    const LayerElements layer = inclinedPlanLayer(handInclinedDrop(), kPlanAxis);
    EXPECT_EQ(kinds(layer), (Kinds{"Fill 11", "FillStyle 0", "Polygon 19", "Fill 7", "FillStyle 7", "Polygon 19",
                                   "Polygon 19"}));
    // One straight flare from the control width at the crest to the basin width at the toe:
    // vertex 3 at the crest, vertex 4 at the toe, below the axis.
    const auto polygons = layer.polygons();
    const auto& water = polygons.at(0);
    EXPECT_NEAR(water[3].x, 0, 1e-12);
    expectWithin(water[3].y, kPlanAxis - 1, kStationTolerance);
    EXPECT_NEAR(water[4].x, 6.636068, 1e-4);
    expectWithin(water[4].y, kPlanAxis - 1.2, kStationTolerance);
    // The basin width is kept over the exit ramp.
    expectWithin(water[6].y, kPlanAxis - 1.2, kStationTolerance);
    EXPECT_NEAR(water[18].x, water[0].x, 1e-12);
}

TEST(InclinedDropLayerElements, ConcreteAndLiningsHatchedGrey)
{
    const DesignState s = handInclinedDrop();
    EXPECT_EQ(kinds(inclinedBodyLayer(s)), (Kinds{"Fill 7", "FillStyle 7", "Polygon 39"}));
    EXPECT_EQ(kinds(inclinedUpstreamLiningLayer(s)), (Kinds{"Fill 7", "FillStyle 7", "Polygon 7"}));
    EXPECT_EQ(kinds(inclinedDownstreamLiningLayer(s)), (Kinds{"Fill 7", "FillStyle 7", "Polygon 5"}));
}

TEST(InclinedDropLayerElements, EachConcreteLayerFailsOnItsOwn)
{
    DesignState s = handInclinedDrop();
    s.profile.EntryRampSlope = 0;
    const LayerElements body = inclinedBodyLayer(s);
    EXPECT_TRUE(body.failed());
    EXPECT_TRUE(body.polygons().empty());
    EXPECT_FALSE(inclinedUpstreamLiningLayer(s).failed());
    s = handInclinedDrop();
    s.profile.SillFaceSlope = 0;
    EXPECT_TRUE(inclinedUpstreamLiningLayer(s).polygons().empty());
    EXPECT_FALSE(inclinedBodyLayer(s).failed());
    EXPECT_FALSE(inclinedDownstreamLiningLayer(s).failed());
}

TEST(InclinedDropLayerElements, SixMarks)
{
    EXPECT_EQ(kinds(inclinedMarksLayer(handInclinedDrop())), repeated("Box 0", 6));
}

TEST(InclinedDropLayerElements, ProfileLinesInTheirGroupsAndStyles)
{
    const LayerElements layer = inclinedProfileLinesLayer(handInclinedDrop(), kPlanAxis);
    EXPECT_FALSE(layer.failed());
    EXPECT_EQ(kinds(layer), joined({{"MoveTo"}, repeated("LineTo red", 5), repeated("Segment grey", 10),
                                    {"DrawStyle 3"}, repeated("Segment grey", 8 + 14), {"MoveTo"},
                                    repeated("LineTo grey", 6), {"DrawStyle 0"}}));
}

TEST(InclinedDropLayerElements, ProfileLinesStopWhereTheirDivisorsFail)
{
    // Z1 = 0 stops before any line; a toe at the crest after the wall tops.
    DesignState s = handInclinedDrop();
    s.profile.EntryRampSlope = 0;
    EXPECT_TRUE(kinds(inclinedProfileLinesLayer(s, kPlanAxis)).empty());
    s = handInclinedDrop();
    s.profile.CurveHorizontalLength = 0;
    s.profile.RampTopElevation = s.basin.FloorElevation;
    const LayerElements layer = inclinedProfileLinesLayer(s, kPlanAxis);
    EXPECT_TRUE(layer.failed());
    EXPECT_EQ(kinds(layer), joined({{"MoveTo"}, repeated("LineTo red", 5)}));
}

TEST(InclinedDropLayerElements, ExitRampSymbolRunsFromTheTopEdge)
{
    // Exit ramp: xt = ExitRampTopX, xf = BasinEndX, w = B/2; its ±B/3 lines run from the
    // mid-length back to the top edge.
    const LayerElements layer = inclinedProfileLinesLayer(handInclinedDrop(), kPlanAxis);
    const auto& e = layer.elements();
    const auto& axis = std::get<element::Segment>(e[11]);
    EXPECT_NEAR(axis.from.x, 14.136068, 1e-4);
    EXPECT_NEAR(axis.to.x, 13.386068, 1e-4);
    const auto& upperThird = std::get<element::Segment>(e[12]);
    expectWithin(upperThird.from.y, kPlanAxis + 0.4, kStationTolerance);
    EXPECT_NEAR(upperThird.to.x, 12.636068, 1e-4);
    const auto& outer = std::get<element::Segment>(e[14]);
    EXPECT_NEAR(outer.from.x, 13.386068, 1e-4);
    expectWithin(outer.from.y, kPlanAxis + 0.8, kStationTolerance);
    EXPECT_NEAR(outer.to.x, 14.136068, 1e-4);
}

TEST(InclinedDropLayerElements, NoBasinTypeChosenDrawsABasinOfNoLength)
{
    // Without a chosen type the basin length is 0: the jump collapses onto the toe and
    // nothing fails.
    DesignState s = handInclinedDrop();
    s.basin.Length = 0;
    const LayerElements water = inclinedWaterBodyLayer(s);
    EXPECT_FALSE(water.failed());
    const auto polygons = water.polygons();
    const auto& p = polygons.at(0);
    const size_t jumpEnd = 18 + crestRampWater(s).size();
    EXPECT_NEAR(p[jumpEnd].x, 6.636068, 1e-4);
    EXPECT_NEAR(p[jumpEnd + 6].x, p[jumpEnd + 7].x, 1e-12);
    for (const LayerElements& layer : {inclinedPlanLayer(s, kPlanAxis), inclinedBodyLayer(s),
                                       inclinedUpstreamLiningLayer(s), inclinedDownstreamLiningLayer(s),
                                       inclinedMarksLayer(s), inclinedProfileLinesLayer(s, kPlanAxis)})
        EXPECT_FALSE(layer.failed());
}
