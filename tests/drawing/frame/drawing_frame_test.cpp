#include "app/checked.h"
#include "app/session.h"
#include "drawing/chute/chute_layers.h"
#include "drawing/drops/inclined_drop_drawing.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/recording_canvas.h"
#include "drawing/structures/structure_drawings.h"
#include "tests/support/drawing_design.h"
#include "tests/support/fake_messages.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace torlena;
using torlena::testing::FakeMessages;
using torlena::testing::FixedTextMeasures;
using torlena::testing::fillDrawingDesign;

namespace {

// Velocity head of 1.4 m/s: 1.96/19.62.
constexpr double kHead = 0.0998980632;

class ThrowingLayers : public ChuteLayers {
public:
    void planView(LayerContext&) override { throw CalcError(Fault::Overflow); }
};

struct Window {
    Session session;
    RecordingCanvas graf;
    RecordingCanvas picture1{929, 41};
    RecordingCanvas picture2{65, 433};
    FixedTextMeasures text;
    FakeMessages messages;
    std::unique_ptr<DrawingLayers> layers;
    std::unique_ptr<DrawingFrame> frame;

    explicit Window(Structure structure, std::unique_ptr<DrawingLayers> own = nullptr)
        : layers(own ? std::move(own) : makeDrawingLayers(structure))
    {
        fillDrawingDesign(session.state);
        frame = std::make_unique<DrawingFrame>(session, *layers, graf, picture1, picture2, text, messages);
    }
    const DesignState& s() const { return session.state; }
    double width() const { return double(s().view.XMax) - s().view.XMin; }
    double height() const { return double(s().view.YMax) - s().view.YMin; }
    double cx() const { return (double(s().view.XMax) + s().view.XMin) / 2; }
    double cy() const { return (double(s().view.YMax) + s().view.YMin) / 2; }
    int clears() const
    {
        int n = 0;
        for (const auto& e : graf.log)
            n += e == "Cls";
        return n;
    }
};

} // namespace

TEST(DrawingLoad, ChuteValuesByHand)
{
    Window w(Structure::Chute);
    w.session.state.file.Name = "canal.tch";
    std::string caption = "-";
    ASSERT_TRUE(w.frame->load([&](const std::string& c) { caption = c; }));
    // 1000 + 50 + 4 + (108 − 106)·2 + 10 + (110 − 106)·1.5; the outlet transition left out.
    EXPECT_FLOAT_EQ(w.s().profile.EndStation, 1074);
    EXPECT_FLOAT_EQ(w.frame->values().PlanMaxWidth, 4.8f);
    // (5 + 3)·0.001 + 120 + 1.2 + head + 0.1 + 4.8/2 + 0.15
    EXPECT_FLOAT_EQ(w.frame->values().PlanAxisY, float(0.008 + 120 + 1.2 + kHead + 0.1 + 2.4 + 0.15));
    EXPECT_EQ(caption, "canal.tch");
    EXPECT_TRUE(w.messages.log.empty());
}

TEST(DrawingLoad, InclinedDropValuesByHandAndTheRiseCounts)
{
    Window w(Structure::InclinedDrop);
    ASSERT_TRUE(w.frame->load());
    // 1000 + 4 + 4 + 10 + 6 + 5: the outlet transition included.
    EXPECT_FLOAT_EQ(w.s().profile.EndStation, 1029);
    // (5 + 3 + 1.5)·0.001 + 118 + 0.8 + head + 0.1 + 2.4 + 0.6
    const float axis = w.frame->values().PlanAxisY;
    EXPECT_FLOAT_EQ(axis, float(0.0095 + 118 + 0.8 + kHead + 0.1 + 2.4 + 0.6));
    w.session.state.control.Rise = 0.2f;
    EXPECT_NEAR(kInclinedDropDrawing.planAxisY(w.s(), 4.8f) - axis, 0.1, 1e-5);
}

TEST(DrawingLoad, VerticalDropValuesByHandContractionAddedOnce)
{
    Window w(Structure::VerticalDrop);
    w.session.state.basin.TopWidth = 4.7f;
    w.session.state.verticalDrop.LateralContraction = 0.2f;
    ASSERT_TRUE(w.frame->load());
    // 1000 + 50 + 1.5·0.5 + 5
    EXPECT_FLOAT_EQ(w.s().profile.EndStation, 1055.75f);
    EXPECT_FLOAT_EQ(w.frame->values().PlanMaxWidth, 4.9f);
    // No control-section rise: (5 + 3 + 1.5)·0.001 + 118 + 0.8 + head + 4.9/2 + 0.6
    EXPECT_FLOAT_EQ(w.frame->values().PlanAxisY, float(0.0095 + 118 + 0.8 + kHead + 2.45 + 0.6));
}

// The caption names the design file of the design on screen; a design without one (a new
// window, or New) gets none, whatever file another design window opened before.
TEST(DrawingLoad, CaptionIsTheFileOfTheDesignOnScreen)
{
    struct Case {
        const char* name;
        bool untitled;
        const char* caption;
    };
    const Case cases[] = {
        {"canal.tch", false, "canal.tch"},
        {"caida.tdv", true, ""}, // left by a vertical drop opened earlier
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w(Structure::Chute);
        w.session.state.file.Name = c.name;
        w.session.state.file.IsUntitled = c.untitled;
        std::string caption = "-";
        ASSERT_TRUE(w.frame->load([&](const std::string& text) { caption = text; }));
        EXPECT_EQ(caption, c.caption);
    }
}

// A basin view 200 km long (a 200-km basin) is refused at the load: the message says why
// the picture stays empty.
TEST(DrawingLoad, ViewWiderThanOneHundredKilometresSaysSo)
{
    Window w(Structure::InclinedDrop);
    w.session.state.basin.Length = 200000;
    EXPECT_TRUE(w.frame->load());
    EXPECT_EQ(w.messages.texts(), std::vector<std::string>{kViewTooWideMessage});
    EXPECT_TRUE(w.graf.log.empty());
}

TEST(DrawingLoad, FailureShowsTheMessageAndClears)
{
    Window w(Structure::Chute);
    w.session.state.profile.StructureLength = 3e38f;
    w.session.state.basin.Length = 3e38f;
    EXPECT_FALSE(w.frame->load());
    ASSERT_EQ(w.messages.log.size(), 1u);
    EXPECT_EQ(w.messages.log[0].text, "No es posible procesar, verificar datos");
    EXPECT_EQ(w.graf.log, (std::vector<std::string>{"Cls"}));
}

TEST(DrawingPresets, ChuteBasinViewShowsTheSectionOfTheBasin)
{
    // x from 50 − 1.5 to 50 + 24 + 5 + 1.3; y from 106 to 118 + 0.5 + 0: the window is
    // wide, so x stays and y widens about 112.25.
    Window w(Structure::Chute);
    ASSERT_TRUE(w.frame->load());
    EXPECT_FLOAT_EQ(w.s().view.XMin, 48.5f);
    EXPECT_FLOAT_EQ(w.s().view.XMax, 80.3f);
    EXPECT_NEAR(w.cy(), 112.25, 1e-4);
    EXPECT_NEAR(w.height(), 31.8 * 6495 / 12975, 1e-3);
}

namespace {

// Plan axes of the drawing design: chute (5 + 3)·0.001 + 120 + 1.2 + head + 0.1 + 2.4 + 0.15;
// inclined drop (5 + 3 + 1.5)·0.001 + 118 + 0.8 + head + 0.1 + 2.4 + 0.6; vertical drop the
// same without the rise.
constexpr double kChuteAxis = 0.008 + 120 + 1.2 + kHead + 0.1 + 2.4 + 0.15;
constexpr double kInclinedAxis = 0.0095 + 118 + 0.8 + kHead + 0.1 + 2.4 + 0.6;
constexpr double kVerticalAxis = 0.0095 + 118 + 0.8 + kHead + 2.4 + 0.6;

struct PresetCase {
    const char* name;
    Structure structure;
    void (DrawingFrame::*preset)();
    bool keepsX;  // the asked window is wider than the picture's proportions
    double from, to;  // the kept axis
    double centre;    // of the widened axis
};

} // namespace

class DrawingPresetWindows : public ::testing::TestWithParam<PresetCase> {};

TEST_P(DrawingPresetWindows, AskedWindowFittedToThePicture)
{
    const PresetCase& c = GetParam();
    Window w(c.structure);
    ASSERT_TRUE(w.frame->load());
    (w.frame.get()->*c.preset)();
    if (c.keepsX) {
        EXPECT_NEAR(w.s().view.XMin, c.from, 1e-4);
        EXPECT_NEAR(w.s().view.XMax, c.to, 1e-4);
        EXPECT_NEAR(w.cy(), c.centre, 1e-4);
    } else {
        EXPECT_NEAR(w.s().view.YMin, c.from, 1e-4);
        EXPECT_NEAR(w.s().view.YMax, c.to, 1e-4);
        EXPECT_NEAR(w.cx(), c.centre, 1e-4);
    }
}

// Ls = 50, Xr = 4 + 2·2 + 10 + 4·1.5 = 24, Lti = 3, Lto = 5, Lcs = 1.5, Eb = 106, W = 4.8.
INSTANTIATE_TEST_SUITE_P(
    Presets, DrawingPresetWindows,
    ::testing::Values(
        // x −3 − 5 to 50 + 24 + 5 + 5; y 106 − 0.6 to Ya + W + 0.15
        PresetCase{"ChuteWhole", Structure::Chute, &DrawingFrame::ShowWholeDrawing, true, -8, 84,
                   (105.4 + kChuteAxis + 4.8 + 0.15) / 2},
        // x −5 − 3 − 1.5 to 24 + 5 + 5; y 106 − 0.8 to W/2 + Ya + 0.15
        PresetCase{"InclinedWhole", Structure::InclinedDrop, &DrawingFrame::ShowWholeDrawing, true, -9.5, 34,
                   (105.2 + 2.4 + kInclinedAxis + 0.15) / 2},
        // x −9.5 to (110 − 106)·1.5 + 50 + 5 + 5; y 106 − 1.1 to W/2 + Ya + 0.15
        PresetCase{"VerticalWhole", Structure::VerticalDrop, &DrawingFrame::ShowWholeDrawing, true, -9.5, 66,
                   (104.9 + 2.4 + kVerticalAxis + 0.15) / 2},
        // x −2 − 1.5 − 3 to 24 + 5 + 1.5; y 105.2 to W/2 + Ya + 0.2: proportionally tall, y kept
        PresetCase{"InclinedBasin", Structure::InclinedDrop, &DrawingFrame::ShowBasinView, false, 105.2,
                   2.4 + kInclinedAxis + 0.2, 12},
        // x −6.5 to 1.5·0.5 + 50 + 5 + 1.5; y 104.9 to W/2 + Ya + 0.2
        PresetCase{"VerticalBasin", Structure::VerticalDrop, &DrawingFrame::ShowBasinView, true, -6.5, 57.25,
                   (104.9 + 2.4 + kVerticalAxis + 0.2) / 2},
        // x 48.5 to 80.3; y Ya ± 3.5
        PresetCase{"ChutePlan", Structure::Chute, &DrawingFrame::ShowBasinPlanView, true, 48.5, 80.3,
                   kChuteAxis},
        // x −6 to 3; y 118 to (1.5 + 2·1.5·1.2)/2 + Ya + 1: tall, y kept
        PresetCase{"ChuteControlSection", Structure::Chute, &DrawingFrame::ShowControlSectionView, false, 118,
                   2.55 + kChuteAxis + 1, -1.5}),
    [](const ::testing::TestParamInfo<PresetCase>& i) { return std::string(i.param.name); });

TEST(DrawingPresets, ZoomInHalvesZoomOutGrowsByHalf)
{
    Window w(Structure::InclinedDrop);
    ASSERT_TRUE(w.frame->load());
    const double width = w.width(), height = w.height(), cx = w.cx(), cy = w.cy();
    w.frame->ZoomIn();
    EXPECT_NEAR(w.width(), width / 2, 1e-3);
    EXPECT_NEAR(w.height(), height / 2, 1e-3);
    EXPECT_NEAR(w.cx(), cx, 1e-3);
    EXPECT_NEAR(w.cy(), cy, 1e-3);
    w.frame->ZoomOut();
    EXPECT_NEAR(w.width(), width * 0.75, 1e-3);
    EXPECT_NEAR(w.height(), height * 0.75, 1e-3);
}

TEST(DrawingPresets, ZoomIsBoundedOnBothSides)
{
    Window w(Structure::VerticalDrop);
    ASSERT_TRUE(w.frame->load());
    // Every press that would pass a bound keeps the view and says which bound.
    const auto refusedPresses = [&w](void (DrawingFrame::*press)(), int times, const char* message) {
        w.messages.log.clear();
        int refused = 0;
        for (int i = 0; i < times; ++i) {
            const float xMin = w.s().view.XMin;
            const size_t said = w.messages.log.size();
            (w.frame.get()->*press)();
            if (w.messages.log.size() > said) {
                ++refused;
                EXPECT_EQ(w.messages.log.back().text, message);
                EXPECT_EQ(w.s().view.XMin, xMin);
            }
        }
        return refused;
    };
    EXPECT_GT(refusedPresses(&DrawingFrame::ZoomOut, 60, kViewTooWideMessage), 0);
    EXPECT_LE(w.width(), kViewMaxExtent);
    EXPECT_GT(w.width(), kViewMaxExtent / 1.5);
    EXPECT_GT(refusedPresses(&DrawingFrame::ZoomIn, 80, kViewTooNarrowMessage), 0);
    EXPECT_GE(w.height(), kViewMinExtent);
    EXPECT_LT(w.height(), kViewMinExtent * 2);
}

TEST(DrawingPresets, AFitThatFailsKeepsThePreviousView)
{
    Window w(Structure::Chute);
    ASSERT_TRUE(w.frame->load());
    const DesignState before = w.s();
    const int clears = w.clears();
    w.session.state.transitions.InletLength = -6;  // control-section view from 3 to 3
    w.frame->ShowControlSectionView();
    EXPECT_EQ(w.s().view.XMin, before.view.XMin);
    EXPECT_EQ(w.s().view.YMax, before.view.YMax);
    EXPECT_EQ(w.clears(), clears);
}

TEST(DrawingPresets, AFailingFormulaKeepsItsValueOnly)
{
    Window w(Structure::Chute);
    ASSERT_TRUE(w.frame->load());
    const float yMax = w.s().view.YMax;
    w.session.state.control.DropStartVelocity = 3e30f;  // the top edge overflows
    w.frame->ShowBasinView();
    // x from 48.5 to 80.3 again, y from 106 to the old top, fitted.
    EXPECT_NEAR(w.cx(), 64.4, 1e-4);
    EXPECT_NEAR(w.cy(), (106 + double(yMax)) / 2, 1e-3);
}

TEST(DrawingZoom, DragInAnyDirectionGivesTheSameWindow)
{
    for (bool reverse : {false, true}) {
        Window w(Structure::InclinedDrop);
        ASSERT_TRUE(w.frame->load());
        reverse ? w.frame->mouseDown(30, 95) : w.frame->mouseDown(10, 100);
        EXPECT_TRUE(w.frame->band().visible);
        EXPECT_TRUE(reverse ? w.frame->mouseUp(10, 100) : w.frame->mouseUp(30, 95));
        EXPECT_FALSE(w.frame->band().visible);
        // x 10 to 30 kept; y 95 to 100 widened about 97.5 to 20·6495/12975.
        EXPECT_FLOAT_EQ(w.s().view.XMin, 10);
        EXPECT_FLOAT_EQ(w.s().view.XMax, 30);
        EXPECT_NEAR(w.cy(), 97.5, 1e-4);
        EXPECT_NEAR(w.height(), 20.0 * 6495 / 12975, 1e-3);
    }
}

TEST(DrawingZoom, ShortSideOnlyHidesTheBand)
{
    Window w(Structure::Chute);
    ASSERT_TRUE(w.frame->load());
    const float xMin = w.s().view.XMin;
    w.frame->mouseDown(10, 100);
    EXPECT_FALSE(w.frame->mouseUp(10.005f, 95));
    EXPECT_FALSE(w.frame->band().visible);
    EXPECT_EQ(w.s().view.XMin, xMin);
    EXPECT_TRUE(draggedFarEnough(0, 0, 0.01, 0.01));
    EXPECT_FALSE(draggedFarEnough(0, 0, 0.0099999, 5));
}

TEST(DrawingZoom, FailureHidesClearsAndDisables)
{
    Window w(Structure::Chute, std::make_unique<ThrowingLayers>());
    ASSERT_TRUE(w.frame->load());
    ASSERT_TRUE(w.frame->grafEnabled());
    w.graf.log.clear();
    w.frame->mouseDown(50, 106);
    w.frame->mouseUp(60, 108);
    EXPECT_FALSE(w.frame->band().visible);
    EXPECT_FALSE(w.frame->grafEnabled());
    EXPECT_EQ(w.graf.log.back(), "Cls");
}

TEST(DrawingZoom, ReadoutAndBandFollowThePointer)
{
    Window w(Structure::VerticalDrop);
    w.session.state.profile.StartStation = 10;
    EXPECT_EQ(w.frame->mouseMove(2.5f, 2.25f), "(12.500,2.250)");
    w.frame->mouseDown(5, 5);
    w.frame->mouseMove(3, 7);  // left and up
    EXPECT_FLOAT_EQ(w.frame->band().left, 3);
    EXPECT_FLOAT_EQ(w.frame->band().top, 7);
    w.frame->mouseMove(5, 9);  // straight up: size changes, corner stays
    EXPECT_FLOAT_EQ(w.frame->band().left, 3);
    EXPECT_FLOAT_EQ(w.frame->band().top, 7);
    EXPECT_FLOAT_EQ(w.frame->band().width, 0);
    EXPECT_FLOAT_EQ(w.frame->band().height, 4);
}

// USBR I chute blocks, one box each in the plan: h1 = 2·y1 = 0.2 m and N1 =
// B / (1.3125·h1), so a 262.5-m basin has a row of 1000, drawn; a 1e8-m basin would have
// 380,952,381, which is not laid out at all: every action of the window stays a few
// hundred primitives instead of holding it for minutes.
TEST(DrawingBounds, BlocksOfAnyBasinWidthDrawInBoundedWork)
{
    struct Case {
        float width;
        size_t blocks;
    };
    for (const Case& c : {Case{262.5f, 1000}, Case{1e8f, 0}}) {
        SCOPED_TRACE(c.width);
        Window w(Structure::Chute);
        DesignState& s = w.session.state;
        s.jump.Depth1 = 0.1f;
        s.jump.Depth2 = 1;
        s.jump.Froude1 = 8;
        s.basin.ChuteWidth = c.width;
        const auto boxes = [&w] {
            size_t n = 0;
            for (const std::string& e : w.graf.primitives())
                n += e.rfind("Box ", 0) == 0;
            return n;
        };
        // The same drawing without a basin type gives the boxes that are not blocks.
        s.basin.Type.grid = std::nullopt;
        ASSERT_TRUE(w.frame->load());
        const size_t others = boxes();
        s.basin.Type.grid = GridBasin::UsbrI;
        const std::function<void()> actions[] = {
            [&w] { w.frame->ShowBasinView(); },      [&w] { w.frame->ShowWholeDrawing(); },
            [&w] { w.frame->ZoomIn(); },             [&w] { w.frame->ZoomOut(); },
            [&w] { w.frame->ShowBasinPlanView(); },  [&w] { w.frame->ShowControlSectionView(); },
            [&w] {
                w.frame->mouseDown(50, 106);
                w.frame->mouseUp(70, 110);
            },
        };
        for (const auto& action : actions) {
            w.graf.log.clear();
            action();
            EXPECT_LT(w.graf.primitives().size(), 2000u + c.blocks);
        }
        w.graf.log.clear();
        w.frame->ShowBasinView();
        EXPECT_EQ(boxes(), others + c.blocks);
    }
}
