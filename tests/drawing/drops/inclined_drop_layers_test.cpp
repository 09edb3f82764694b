// The inclined drop's layers on a recording picture: what each hands to the graph, in order,
// with the picture state it sets and leaves.
#include "drawing/drops/inclined_drop_layers.h"
#include "drawing/drops/inclined_drop_water.h"

#include "app/session.h"
#include "drawing/frame/redraw.h"
#include "drawing/frame/recording_canvas.h"

#include "tests/drawing/drops/inclined_drop_fixture.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace torlena;
using torlena::testing::FixedTextMeasures;

namespace {

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.rfind(prefix, 0) == 0;
}

// The anchor of the first "Print 'text' at x,y" entry, and its index in the log.
struct Printed {
    size_t index = 0;
    double x = 0;
    double y = 0;
};
Printed printed(const std::vector<std::string>& log, const std::string& text)
{
    const std::string prefix = "Print '" + text + "' at ";
    for (size_t i = 0; i < log.size(); ++i)
        if (startsWith(log[i], prefix)) {
            const std::string at = log[i].substr(prefix.size());
            const size_t comma = at.find(',');
            return {i, std::stod(at.substr(0, comma)), std::stod(at.substr(comma + 1))};
        }
    ADD_FAILURE() << "not printed: " << text;
    return {};
}

long countStarting(const std::vector<std::string>& log, const std::string& prefix)
{
    return std::count_if(log.begin(), log.end(), [&](const std::string& e) { return startsWith(e, prefix); });
}

// The hand drop in a 22-m high view (x −10 to 34, y 92 to 114).
struct LayerFrame {
    Session session;
    RecordingCanvas graf;
    FixedTextMeasures text{90, 230};
    DrawingWindowValues values;
    LayerContext context{graf, session, session.state, values, text};
    InclinedDropLayers layers;

    LayerFrame()
    {
        session.state = torlena::testing::handInclinedDrop();
        values.PlanAxisY = 110;
        graf.Scale(-10, 114, 34, 92);
        graf.log.clear();
    }
};

} // namespace

TEST(InclinedDropLayers, DimensionChainsThenDashDotDotRadiusLines)
{
    LayerFrame f;
    f.layers.sectionDimensions(f.context);
    const auto& log = f.graf.log;
    EXPECT_EQ(countStarting(log, "Line "), 91);
    // In the fore colour (black); the two radius lines dash-dot-dot, then solid again.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 4], "DrawStyle 4");
    EXPECT_EQ(log[log.size() - 3], "Line 0,100.2-0,99.2 0,0,0");
    EXPECT_TRUE(startsWith(log[log.size() - 2], "Line 0.4472136,100.0944-0,99.2"));
    EXPECT_EQ(log.back(), "DrawStyle 0");
    EXPECT_EQ(f.graf.DrawStyle(), kDrawSolid);
}

TEST(InclinedDropLayers, DimensionChainsWithoutRiseDrawEightyFour)
{
    LayerFrame f;
    f.session.state.control.Rise = 0;
    f.layers.sectionDimensions(f.context);
    EXPECT_EQ(countStarting(f.graf.log, "Line "), 84);
}

TEST(InclinedDropLayers, DimensionChainsFailingAtTheSillKeepWhatWasDrawn)
{
    LayerFrame f;
    f.session.state.profile.SillFaceSlope = 0;
    EXPECT_THROW(f.layers.sectionDimensions(f.context), CalcError);
    EXPECT_EQ(countStarting(f.graf.log, "Line "), 62);
    EXPECT_EQ(countStarting(f.graf.log, "DrawStyle"), 0);
}

TEST(InclinedDropLayers, SlopedTextsEachWithAFontOfItsOwn)
{
    LayerFrame f;
    f.layers.slopedTexts(f.context);
    const auto& log = f.graf.log;
    // A 22-m view: cell height 55/22 = 2.5, to the even 2 pixels.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "SelectFont Arial 2 3334");
    EXPECT_TRUE(startsWith(log[1], "Print '1:2' at "));
    EXPECT_EQ(log[2], "SelectFont picture");
    EXPECT_EQ(countStarting(log, "Print "), 16);
    EXPECT_EQ(countStarting(log, "SelectFont Arial 2 "), 16);
    EXPECT_EQ(countStarting(log, "SelectFont picture"), 16);
    EXPECT_FALSE(f.graf.selectedFont().has_value());
    const Printed station = printed(log, "Est:1+234.50");
    EXPECT_NEAR(station.x, -0.1533333, 1e-4);
    EXPECT_NEAR(station.y, 100.75, 1e-4);
}

TEST(InclinedDropLayers, LabelsInTheLabelFontTitlesBoldAndUnderlined)
{
    LayerFrame f;
    f.layers.horizontalLabels(f.context);
    const auto& log = f.graf.log;
    // 40/22 points; the font name first, then the size.
    EXPECT_EQ(log[0], "Font Arial 8");
    EXPECT_EQ(log[1], "Font Arial 1.818182");
    const Printed canal = printed(log, "Canal Aguas Arriba");
    EXPECT_EQ(canal.index, 2u);
    EXPECT_NEAR(canal.x, -3.5 - 1620.0 / 1150, 1e-4);
    EXPECT_NEAR(canal.y, 96.7, 1e-4);
    EXPECT_EQ(countStarting(log, "Print "), 22);
    // Underline, then bold, before the two titles; both off after them.
    const Printed planta = printed(log, "PLANTA");
    ASSERT_GE(planta.index, 2u);
    EXPECT_NEAR(planta.x, 9.636068 - 0.216, 1e-4);
    EXPECT_NEAR(planta.y, 108.5, 1e-4);
    EXPECT_EQ(log[planta.index - 1], "Font Arial 1.818182 bold underline");
    EXPECT_EQ(log[planta.index - 2], "Font Arial 1.818182 underline");
    EXPECT_TRUE(startsWith(log[planta.index + 1], "Print 'SECCION LONGITUDINAL' at "));
    EXPECT_EQ(log[planta.index + 2], "Font Arial 1.818182 bold");
    EXPECT_EQ(log.back(), "Font Arial 1.818182");
    EXPECT_FALSE(f.graf.font().bold);
    EXPECT_FLOAT_EQ(f.graf.font().size, 40.0f / 22);
}

namespace {

// The picture's primitives as runs of one kind: "Polygon 19", "Line x91", "Print x16".
std::vector<std::string> runs(const std::vector<std::string>& primitives)
{
    std::vector<std::string> out;
    std::string last;
    int count = 0;
    auto flush = [&] {
        if (count == 1 && last.rfind("Polygon", 0) == 0)
            out.push_back(last);
        else if (count > 0)
            out.push_back(last + " x" + std::to_string(count));
    };
    for (const std::string& p : primitives) {
        std::string kind = p.substr(0, p.find(' '));
        if (kind == "Polygon")
            kind = p.substr(0, p.find(':'));
        if (kind == last && kind.rfind("Polygon", 0) != 0) {
            ++count;
            continue;
        }
        flush();
        last = kind;
        count = 1;
    }
    flush();
    return out;
}

struct WholeRedrawCase {
    const char* name;
    RedrawOrder order;
    std::vector<std::string> tail;
};

} // namespace

class InclinedDropWholeRedraw : public ::testing::TestWithParam<WholeRedrawCase> {};

TEST_P(InclinedDropWholeRedraw, EveryLayerInTheWindowsOrder)
{
    LayerFrame f;
    fillScaleSteps(f.session.state.view);
    f.session.state.basin.Type.grid = GridBasin::Rectangular; // no appurtenances
    f.session.state.view.XMin = -10;
    f.session.state.view.XMax = 34;
    f.session.state.view.YMin = 92;
    f.session.state.view.YMax = 114;
    RecordingCanvas picture1{929, 41};
    RecordingCanvas picture2{65, 433};
    RedrawAll(GetParam().order, f.context, {picture1, picture2}, f.layers, OnFailure::Stop);

    // The water body: 41 vertices and the water over the crest and the ramp.
    const std::string waterBody = "Polygon " + std::to_string(41 + drops::crestRampWater(f.session.state).size());
    std::vector<std::string> expected{"Cls x1",     waterBody,   "Polygon 19", "Polygon 19", "Polygon 19",
                                      "Polygon 39", "Polygon 7", "Polygon 5",  "Box x6"};
    expected.insert(expected.end(), GetParam().tail.begin(), GetParam().tail.end());
    EXPECT_EQ(runs(f.graf.primitives()), expected);

    // The water body's first vertex, (InletStartX − 5, 100) = (−8.5, 100), in whole pixels
    // of the fitted scale; and black is left for the later layers.
    const PictureScale& sc = f.graf.scale();
    const long x0 = static_cast<long>(roundHalfEven((-8.5 - sc.left) * 863 / sc.width));
    const long y0 = static_cast<long>(roundHalfEven((100.0 - sc.top) * 431 / sc.height));
    const std::string water = f.graf.primitives().at(1);
    EXPECT_TRUE(startsWith(water, waterBody + ": " + std::to_string(x0) + "," + std::to_string(y0) + " ")) << water;
    EXPECT_EQ(f.graf.DrawStyle(), kDrawSolid);
}

// The profile lines: 5 wall-top steps, 10 ramp-symbol lines, 8 transverse lines, 14 bottom
// edges and 6 energy-line steps. In order B the labels (22) run into the sloped texts (16)
// and the profile lines into the dimension lines (91).
INSTANTIATE_TEST_SUITE_P(
    Orders, InclinedDropWholeRedraw,
    ::testing::Values(WholeRedrawCase{"A", RedrawOrder::A, {"Line x91", "Print x16", "Line x43", "Print x22"}},
                      WholeRedrawCase{"B", RedrawOrder::B, {"Print x38", "Line x134"}}),
    [](const auto& info) { return std::string(info.param.name); });
