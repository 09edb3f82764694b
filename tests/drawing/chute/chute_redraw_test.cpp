// The chute window's layers in the frame's redraw, on a recording picture: the order of
// what they paint, the picture state they hand to each other, and what a failing layer
// leaves.
#include "app/checked.h"
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "drawing/chute/chute_labels.h"
#include "drawing/chute/chute_layers.h"
#include "drawing/chute/chute_sloped_texts.h"
#include "drawing/frame/layer_painting.h"
#include "drawing/frame/recording_canvas.h"
#include "drawing/frame/redraw.h"
#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torlena {
namespace {

struct Frame {
    Session session;
    RecordingCanvas graf;
    RecordingCanvas picture1{929, 41};
    RecordingCanvas picture2{65, 433};
    testing::FixedTextMeasures text;
    DrawingWindowValues values;
    LayerContext context{graf, session, session.state, values, text};
    ChuteLayers layers;

    explicit Frame(const DesignState& design)
    {
        session.state = design;
        fillScaleSteps(session.state.view);
        session.state.view.XMin = -10;
        session.state.view.XMax = 50;
        session.state.view.YMin = 94;
        session.state.view.YMax = 112;
        values.PlanAxisY = 106;
    }

    void redraw(RedrawOrder order = RedrawOrder::B, OnFailure onFailure = OnFailure::SkipStep)
    {
        graf.log.clear();
        RedrawAll(order, context, {picture1, picture2}, layers, onFailure);
    }

    // The picture's log, without the scale, with polygons by their vertex count and
    // lines and boxes by their colour.
    std::vector<std::string> outline() const
    {
        std::vector<std::string> out;
        for (const std::string& e : graf.log) {
            if (e.rfind("Scale", 0) == 0)
                continue;
            if (e.rfind("Polygon", 0) == 0)
                out.push_back(e.substr(0, e.find(':')));
            else if (e.rfind("Line", 0) == 0 || e.rfind("Box", 0) == 0)
                out.push_back(e.substr(0, e.find(' ')) + e.substr(e.rfind(' ')));
            else if (e.rfind("Print", 0) == 0)
                out.push_back("Print");
            else if (e.rfind("SelectFont", 0) == 0)
                out.push_back(e == "SelectFont picture" ? e : "SelectFont");
            else if (e.rfind("Font", 0) == 0)
                out.push_back(std::string("Font") + (e.find(" bold") != std::string::npos ? " bold" : "") +
                              (e.find(" underline") != std::string::npos ? " underline" : ""));
            else
                out.push_back(e);
        }
        return out;
    }
    // The texts and the black lines of the labels and dimensions, and everything else.
    static bool annotation(const std::string& e)
    {
        return e.rfind("Font", 0) == 0 || e.rfind("SelectFont", 0) == 0 || e == "Print" || e == "Line 0,0,0";
    }
    std::vector<std::string> annotations() const
    {
        std::vector<std::string> out;
        for (const std::string& e : outline())
            if (annotation(e))
                out.push_back(e);
        return out;
    }
    std::vector<std::string> withoutAnnotations() const
    {
        std::vector<std::string> out;
        for (const std::string& e : outline())
            if (!annotation(e))
                out.push_back(e);
        return out;
    }
    size_t count(const std::string& entry) const
    {
        const auto o = outline();
        return static_cast<size_t>(std::count(o.begin(), o.end(), entry));
    }
};

std::vector<std::string> repeat(const std::string& entry, size_t n) { return std::vector<std::string>(n, entry); }

std::vector<std::string> expectedRedraw(size_t waterPoints, size_t liningPoints, size_t marks, size_t wallSteps,
                                        size_t energySteps)
{
    std::vector<std::string> e{// waterBody
                               "ForeColor 0,0,255", "FillColor 0,255,255", "FillStyle 0", "Cls",
                               "Polygon " + std::to_string(waterPoints), "ForeColor 0,0,0",
                               // planView
                               "FillColor 0,255,255", "FillStyle 0", "Polygon 19", "FillColor 192,192,192",
                               "FillStyle 7", "Polygon 19", "Polygon 19",
                               // structureBody, upstreamCanalLining, downstreamCanalLining
                               "FillColor 192,192,192", "FillStyle 7", "Polygon 36", "FillColor 192,192,192",
                               "FillStyle 7", "Polygon " + std::to_string(liningPoints), "FillColor 192,192,192",
                               "FillStyle 7", "Polygon 5"};
    const auto add = [&e](const std::vector<std::string>& more) { e.insert(e.end(), more.begin(), more.end()); };
    add(repeat("Box 0,0,0", marks));                // breakPointMarks
    add(repeat("Line 255,0,0", wallSteps));         // profileLines: the wall top,
    add(repeat("Line 128,128,128", 10));            // the ramp symbols,
    add({"DrawStyle 3"});
    add(repeat("Line 128,128,128", 22 + energySteps)); // cross lines, bottom edges, energy line
    add({"DrawStyle 0"});
    return e;
}

// The labels, sloped texts and dimension lines in the order of the redraw: A (dragged zoom,
// whole drawing) draws the dimension lines first, B (presets) the labels first.
std::vector<std::string> expectedAnnotations(RedrawOrder order, size_t labels, size_t sloped, size_t lines)
{
    std::vector<std::string> titled{"Font", "Font"};
    titled.insert(titled.end(), labels - 2, "Print");
    for (const char* e : {"Font underline", "Font bold underline", "Print", "Print", "Font bold", "Font"})
        titled.push_back(e);
    std::vector<std::string> rotated;
    for (size_t i = 0; i < sloped; ++i)
        for (const char* e : {"SelectFont", "Print", "SelectFont picture"})
            rotated.push_back(e);
    const std::vector<std::string> dimensions = repeat("Line 0,0,0", lines + 27);
    std::vector<std::string> e;
    for (const auto* block : order == RedrawOrder::A
                                 ? std::vector<const std::vector<std::string>*>{&dimensions, &rotated, &titled}
                                 : std::vector<const std::vector<std::string>*>{&titled, &rotated, &dimensions})
        e.insert(e.end(), block->begin(), block->end());
    return e;
}

DesignState calculated(ChuteBoxes (*boxes)())
{
    DesignState s;
    testing::FakeMessages messages;
    const ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    EXPECT_TRUE(calculateChute(boxes(), BasinDesignParameters{}, s, messages, shown).completed());
    return s;
}

class ChuteRedrawOrders : public ::testing::TestWithParam<RedrawOrder> {};

TEST_P(ChuteRedrawOrders, CalculatedTwoReachChuteDrawsEveryLayerInOrder)
{
    Frame f(calculated(testing::twoReachChute));
    f.redraw(GetParam());
    EXPECT_EQ(f.withoutAnnotations(), expectedRedraw(255, 12, 9, 8, 8));
    // Every label and sloped text of the design is written, each sloped text in a font
    // of its own that is put back at once; the section and plan dimensions have 100 and
    // 27 segments.
    const auto labels = chuteLabels(f.session.state, f.values.PlanAxisY, f.values.PlanMaxWidth, f.text);
    const auto sloped = chuteSlopedTexts(f.session.state, f.text);
    ASSERT_FALSE(labels.failure);
    ASSERT_FALSE(sloped.failure);
    EXPECT_EQ(f.annotations(), expectedAnnotations(GetParam(), labels.items.size(), sloped.items.size(), 100));
    // The picture's font after the titles: regular, not underlined.
    EXPECT_FALSE(f.graf.font().bold);
    EXPECT_FALSE(f.graf.font().underline);
    EXPECT_FALSE(f.graf.selectedFont());
    // What the redraw leaves for the next one: black pen, solid lines, the concrete's fill.
    EXPECT_EQ(f.graf.ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.graf.DrawStyle(), kDrawSolid);
    EXPECT_EQ(f.graf.FillColor(), (Rgb{192, 192, 192}));
    EXPECT_EQ(f.graf.FillStyle(), kFillDiagonalCross);
    // A second redraw paints the same.
    const auto first = f.outline();
    f.redraw(GetParam());
    EXPECT_EQ(f.outline(), first);
}

INSTANTIATE_TEST_SUITE_P(Orders, ChuteRedrawOrders, ::testing::Values(RedrawOrder::A, RedrawOrder::B),
                         [](const auto& info) { return std::string(info.param == RedrawOrder::A ? "A" : "B"); });

TEST(ChuteRedraw, OneAndThreeReaches)
{
    Frame one(calculated(testing::oneReachChute));
    one.redraw();
    EXPECT_EQ(one.withoutAnnotations(), expectedRedraw(154, 10, 8, 7, 7));
    EXPECT_EQ(one.count("Line 0,0,0"), 96u + 27u);
    Frame three(calculated(testing::threeReachChute));
    three.redraw();
    EXPECT_EQ(three.withoutAnnotations(), expectedRedraw(356, 14, 10, 9, 9));
    EXPECT_EQ(three.count("Line 0,0,0"), 104u + 27u);
}

TEST(ChuteRedraw, NoEntryRampSlopeLosesTheBodyAndTheLinesPastTheWallCorner)
{
    DesignState s = testing::breakPointExample(2);
    s.profile.EntryRampSlope = 0;
    Frame f(s);
    f.redraw();
    EXPECT_EQ(f.count("Polygon 36"), 0u);
    EXPECT_EQ(f.count("Polygon 12"), 1u); // upstreamCanalLining and downstreamCanalLining are still drawn
    EXPECT_EQ(f.count("Polygon 5"), 1u);
    EXPECT_EQ(f.count("Box 0,0,0"), 9u);
    EXPECT_EQ(f.count("Line 255,0,0"), 3u); // W1, W2, W3
    EXPECT_EQ(f.count("Line 128,128,128"), 0u);
    EXPECT_EQ(f.graf.DrawStyle(), kDrawSolid);
}

TEST(ChuteRedraw, FirstReachParallelToTheCanalLosesOnlyItsLining)
{
    DesignState s = testing::breakPointExample(2);
    s.chute.Slope1 = s.upstream.BedSlope;
    Frame f(s);
    f.redraw();
    EXPECT_EQ(f.count("Polygon 36"), 1u);
    EXPECT_EQ(f.count("Polygon 12"), 0u);
    EXPECT_EQ(f.count("Polygon 5"), 1u);
}

TEST(ChuteRedraw, FailingWaterBodyLeavesTheBluePenForTheLaterOutlines)
{
    DesignState s = testing::breakPointExample(2);
    s.profile.SegmentLength1 = 0;
    Frame f(s);
    f.redraw();
    const auto o = f.outline();
    ASSERT_GE(o.size(), 4u);
    EXPECT_EQ(o[3], "Cls");
    EXPECT_EQ(o[4], "FillColor 0,255,255"); // straight on to the plan
    EXPECT_EQ(f.graf.ForeColor(), (Rgb{0, 0, 255}));
}

TEST(ChuteRedraw, ZeroDepthLeavesTheDashDotStyleForTheNextRedraw)
{
    DesignState s = testing::breakPointExample(2);
    s.chute.Reach1EndDepth = 0;
    Frame f(s);
    f.redraw();
    EXPECT_EQ(f.graf.DrawStyle(), kDrawDashDot);
    // The next redraw draws the wall top in that style, and leaves it solid once the
    // layer completes.
    f.session.state.chute.Reach1EndDepth = 0.35f;
    f.redraw();
    EXPECT_EQ(f.graf.DrawStyle(), kDrawSolid);
}

TEST(ChuteRedraw, DraggedZoomStopsAtTheFirstFailingLayer)
{
    DesignState s = testing::breakPointExample(2);
    s.profile.EntryRampSlope = 0;
    Frame f(s);
    EXPECT_THROW(f.redraw(RedrawOrder::A, OnFailure::Stop), CalcError);
    EXPECT_EQ(f.count("Polygon 12"), 0u);
}

TEST(FillWorldPolygon, PixelsRoundHalfToEven)
{
    Frame f(testing::breakPointExample(2));
    f.graf.Scale(0, 431, 863, 0); // one world unit per pixel
    FillWorldPolygon(f.context, {{10.5, 0.5}, {11.5, -0.5}, {-0.5, 430.5}});
    ASSERT_EQ(f.graf.log.back(), "Polygon 3: 10,430 12,432 0,0");
    EXPECT_EQ(f.values.GraphPixelWidth, 863);
}

TEST(FillWorldPolygon, APixelBeyondThe32BitRangeFailsBeforePainting)
{
    Frame f(testing::breakPointExample(2));
    f.graf.Scale(0, 1e-6, 1e-6, 0);
    f.graf.log.clear();
    EXPECT_THROW(FillWorldPolygon(f.context, {{0, 0}, {1e6, 0}}), CalcError);
    EXPECT_TRUE(f.graf.log.empty());
}

} // namespace
} // namespace torlena

namespace torlena {
namespace {

// The first text of the sloped-text layer and the label font in a view `height` metres high.
struct SizedView {
    std::string firstFont;
    float labelPoints;
};

SizedView sizesIn(double height)
{
    Frame f(testing::breakPointExample(2));
    f.graf.Scale(-10, 90 + height, -10 + 2 * height, 90);
    f.graf.log.clear();
    f.layers.slopedTexts(f.context);
    f.layers.horizontalLabels(f.context);
    return {f.graf.log.front(), f.graf.font().size};
}

TEST(ChuteAnnotationLayers, TextSizesFollowTheViewHeight)
{
    // 55/20 = 2.75 → 3 pixels; the entry ramp's 1:2 along 3334.
    EXPECT_EQ(sizesIn(20).firstFont, "SelectFont Arial 3 3334");
    EXPECT_FLOAT_EQ(sizesIn(20).labelPoints, 2);
    // Above 100 m the cell stays one pixel high.
    EXPECT_EQ(sizesIn(150).firstFont, "SelectFont Arial 1 3334");
    // Above 40 000 m the label font stays at 0.001 points.
    EXPECT_FLOAT_EQ(sizesIn(50000).labelPoints, 0.001f);
}

TEST(ChuteAnnotationLayers, FailingSlopedTextLeavesNoFontSelected)
{
    DesignState s = testing::breakPointExample(2);
    s.profile.CurveHorizontalLength = 0;
    s.profile.RampTopElevation = s.basin.FloorElevation;
    Frame f(s);
    f.graf.Scale(-10, 110, 30, 90);
    f.graf.log.clear();
    EXPECT_THROW(f.layers.slopedTexts(f.context), CalcError);
    EXPECT_EQ(f.count("Print"), 5u);
    EXPECT_FALSE(f.graf.selectedFont());
}

} // namespace
} // namespace torlena
