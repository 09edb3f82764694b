// The cross-section drawing on a recording canvas. Expected numbers come from a hand
// calculation of the drawing rules (python3 as a calculator, the picture's scale
// kept in single precision, pixels rounded half to even). The recording canvas
// measures "0.000" as 33 × 12.65 pixels in Arial 8.
#include "app/checked.h"
#include "app/design_state.h"
#include "drawing/frame/recording_canvas.h"
#include "sheets/cross_section.h"
#include "tests/support/case_names.h"
#include "tests/support/expect_close.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;

namespace {

struct Segment {
    double x1, y1, x2, y2;
    std::string colour;
};

// "Line x1,y1-x2,y2 r,g,b"
Segment parseLine(const std::string& entry)
{
    const char* p = entry.c_str() + 5;
    char* end = nullptr;
    Segment s{};
    s.x1 = std::strtod(p, &end);
    s.y1 = std::strtod(end + 1, &end);
    s.x2 = std::strtod(end + 1, &end);
    s.y2 = std::strtod(end + 1, &end);
    s.colour = end + 1;
    return s;
}

struct Label {
    std::string text;
    double x, y;
};

// "Print 'text' at x,y"
Label parsePrint(const std::string& entry)
{
    const size_t close = entry.find('\'', 7);
    Label l{entry.substr(7, close - 7), 0, 0};
    char* end = nullptr;
    l.x = std::strtod(entry.c_str() + close + 5, &end);
    l.y = std::strtod(end + 1, &end);
    return l;
}

struct SheetPictures {
    RecordingCanvas P{451, 275};
    RecordingCanvas picture1{501, 41};
    RecordingCanvas picture2{73, 277};
    torlena::testing::FixedTextMeasures window;
    SectionPictures pictures{P, picture1, picture2, window};
};

// What follows the lining polygon: its primitives split into lines and labels.
struct Dimensions {
    std::vector<std::string> boxes;
    std::vector<Segment> lines;  // [0] critical depth, [1..8] top width, [9..16] wall height
    std::vector<Label> labels;
};

Dimensions afterLining(const RecordingCanvas& P)
{
    Dimensions d;
    bool seen = false;
    for (const std::string& e : P.primitives()) {
        if (e.rfind("Polygon 9:", 0) == 0) {
            seen = true;
            continue;
        }
        if (!seen)
            continue;
        if (e.rfind("Box ", 0) == 0)
            d.boxes.push_back(e);
        else if (e.rfind("Line ", 0) == 0)
            d.lines.push_back(parseLine(e));
        else if (e.rfind("Print ", 0) == 0)
            d.labels.push_back(parsePrint(e));
    }
    return d;
}

std::vector<std::string> polygons(const RecordingCanvas& P)
{
    std::vector<std::string> out;
    for (const std::string& e : P.primitives())
        if (e.rfind("Polygon ", 0) == 0)
            out.push_back(e);
    return out;
}

struct SectionCase {
    const char* name;
    SectionArguments section;
    float discharge;
    // Hand results.
    float scaleLeft, scaleTop, scaleWidth, scaleHeight;
    const char* water;
    const char* lining;
    double criticalY, criticalHalfWidth;
    double xL, yd;       // left end of the top-width dimension, its line
    double gapHalf;      // lw/2
    double xV;           // wall-height dimension line
    double labelUpperY;  // e + H/2 + lh/2
    double labelLowerY;  // e + H/2 - lh/2
    const char* topLabel;
    const char* wallLabel;
};

// Previous window: 1/64 m per pixel, so lw0 = 33/64 m.
void setPreviousWindow(Canvas& P, double metresPerPixel)
{
    P.Scale(0, 275 * metresPerPixel, 451 * metresPerPixel, 0);
}

const SectionCase kCases[] = {
    // Wide trapezoid: W = 0.75 + 1.2 + 0.1/sin45° + 0.1 + 0.2578125 = 2.44923 (W·r 1.49 > 0.8).
    {"TrapezoidHalfWidthFromItsWidth", sectionWith(100, 1.2f, 0.8f, 1.5f, 1), 2,
     -2.4492337703704834f, 102.09343719482422f, 4.898467540740967f, -2.9868698120117188f,
     "Polygon 5: 156,193 83,119 368,119 295,193 156,193",
     "Polygon 9: 156,193 46,82 33,82 153,202 298,202 418,82 405,82 295,193 156,193",
     100.50287, 1.25287, -1.95, 101.3, 0.1792122, -2.1914214, 100.668698, 100.531302, "3.900", "1.200"},
    // Tall rectangle: W from width 0.958 gives W·r 0.584 < 1.2, so W = 1.64 · 1.2 = 1.968.
    {"RectangleHalfWidthFromTheHeightRule", sectionWith(50, 2, 1, 1, 0), 1,
     -1.968000054359436f, 52.20000076293945f, 3.936000108718872f, -2.4000015258789062f,
     "Polygon 5: 168,252 168,138 283,138 283,252 168,252",
     "Polygon 9: 168,252 168,23 157,23 157,264 294,264 294,23 283,23 283,252 168,252",
     50.467136, 0.5, -0.5, 52.1, 0.144, -0.7, 51.0552, 50.9448, "1.000", "2.000"},
};

class CrossSectionDrawing : public ::testing::TestWithParam<SectionCase> {
protected:
    void SetUp() override { fillScaleSteps(state.view); }
    DesignState state;
    SheetPictures sheet;
};

TEST_P(CrossSectionDrawing, WindowPolygonsDimensionsAndLabels)
{
    const SectionCase& c = GetParam();
    state.Discharge = c.discharge;
    setPreviousWindow(sheet.P, 1.0 / 64);

    drawSection(state.view, state.Discharge, sheet.pictures, c.section);

    const RecordingCanvas& P = sheet.P;
    ASSERT_FALSE(P.primitives().empty());
    EXPECT_EQ(P.primitives().front(), "Cls");
    EXPECT_FLOAT_EQ(sheet.pictures.GraphPixelWidth, 451);
    EXPECT_FLOAT_EQ(sheet.pictures.GraphPixelHeight, 275);
    EXPECT_FLOAT_EQ(P.ScaleLeft(), c.scaleLeft);
    EXPECT_FLOAT_EQ(P.ScaleTop(), c.scaleTop);
    EXPECT_FLOAT_EQ(P.ScaleWidth(), c.scaleWidth);
    EXPECT_FLOAT_EQ(P.ScaleHeight(), c.scaleHeight);

    EXPECT_EQ(polygons(P), (std::vector<std::string>{c.water, c.lining}));

    const Dimensions d = afterLining(P);
    ASSERT_EQ(d.boxes.size(), 4u);
    ASSERT_EQ(d.lines.size(), 17u);
    ASSERT_EQ(d.labels.size(), 2u);

    // Critical depth in red across the section at e + yc.
    const Segment& red = d.lines[0];
    EXPECT_EQ(red.colour, "255,0,0");
    EXPECT_NEAR(red.y1, c.criticalY, 1e-4);
    EXPECT_NEAR(red.y2, c.criticalY, 1e-4);
    EXPECT_NEAR(red.x1, -c.criticalHalfWidth, 1e-4);
    EXPECT_NEAR(red.x2, c.criticalHalfWidth, 1e-4);

    // Top width: barb back 0.025 m and a = 0.025·tan 30° aside, tick ±0.05, segment to the gap.
    const double a = 0.0144332;
    // Elevations near 100 m are single-precision points, logged to seven digits.
    const double dy = 1e-4;
    const Segment& barb = d.lines[1];
    EXPECT_NEAR(barb.x1, c.xL + 0.025, 1e-5);
    EXPECT_NEAR(barb.y1, c.yd - a, dy);
    EXPECT_NEAR(barb.x2, c.xL, 1e-5);
    EXPECT_NEAR(barb.y2, c.yd, dy);
    const Segment& tick = d.lines[3];
    EXPECT_NEAR(tick.x1, c.xL, 1e-5);
    EXPECT_NEAR(tick.y1, c.yd - 0.05, dy);
    EXPECT_NEAR(tick.y2, c.yd + 0.05, dy);
    const Segment& leftSegment = d.lines[4];
    EXPECT_NEAR(leftSegment.x2, -c.gapHalf, 1e-5);
    const Segment& rightSegment = d.lines[8];
    EXPECT_NEAR(rightSegment.x1, -c.xL, 1e-5);
    EXPECT_NEAR(rightSegment.x2, c.gapHalf, 1e-5);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(d.lines[size_t(i)].colour, "0,0,0") << i;

    // Wall height: upper and lower segments stop half a label height from the middle.
    const Segment& upper = d.lines[14];
    EXPECT_NEAR(upper.x1, c.xV, 1e-5);
    EXPECT_NEAR(upper.y1, c.section.BedElevation + c.section.WallHeight, 1e-4);
    EXPECT_NEAR(upper.y2, c.labelUpperY, 1e-4);
    const Segment& lower = d.lines[15];
    EXPECT_NEAR(lower.y1, c.section.BedElevation, 1e-4);
    EXPECT_NEAR(lower.y2, c.labelLowerY, 1e-4);
    const Segment& bottomTick = d.lines[16];
    EXPECT_NEAR(bottomTick.x1, c.xV - 0.05, 1e-5);
    EXPECT_NEAR(bottomTick.x2, c.xV + 0.05, 1e-5);

    EXPECT_EQ(d.labels[0].text, c.topLabel);
    EXPECT_NEAR(d.labels[0].x, -c.gapHalf, 1e-5);
    EXPECT_NEAR(d.labels[0].y, c.yd + (c.labelUpperY - c.labelLowerY) / 2, 1e-4);
    EXPECT_EQ(d.labels[1].text, c.wallLabel);
    EXPECT_NEAR(d.labels[1].x, c.xV - c.gapHalf, 1e-5);
    EXPECT_NEAR(d.labels[1].y, c.labelUpperY, 1e-4);

    // The sheet's current point ends at the foot of the wall-height dimension.
    EXPECT_NEAR(sheet.pictures.current.X, c.xV, 1e-7);
    EXPECT_EQ(sheet.pictures.current.Y, double(c.section.BedElevation));
}

INSTANTIATE_TEST_SUITE_P(Sections, CrossSectionDrawing, ::testing::ValuesIn(kCases),
                         torlena::testing::CaseName());

class CrossSectionState : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillScaleSteps(state.view);
        state.Discharge = 2;
    }
    DesignState state;
    SheetPictures sheet;
    const SectionArguments trapezoid = sectionWith(100, 1.2f, 0.8f, 1.5f, 1);
};

TEST_F(CrossSectionState, LabelRoomIsMeasuredInThePreviousWindow)
{
    // 1/32 m per pixel: lw0 = 33/32, half of it 0.515625 instead of 0.2578125.
    setPreviousWindow(sheet.P, 1.0 / 32);
    drawSection(state.view, state.Discharge, sheet.pictures, trapezoid);
    EXPECT_FLOAT_EQ(sheet.P.ScaleLeft(), -2.70704637f);

    // Drawn again, it measures in the window it left: lw0 = 33 · 5.4140927 / 451.
    drawSection(state.view, state.Discharge, sheet.pictures, trapezoid);
    expectWithin(sheet.P.ScaleLeft(), -(2.19142136 + 0.5 * 33 * 5.41409274 / 451), kStationTolerance);
}

TEST_F(CrossSectionState, RulersSpanTheSectionWindow)
{
    setPreviousWindow(sheet.P, 1.0 / 64);
    drawSection(state.view, state.Discharge, sheet.pictures, trapezoid);
    // Distance ruler: its right edge shows W; elevation ruler: Ym ± r·W.
    EXPECT_NEAR(sheet.picture1.ScaleLeft() + sheet.picture1.ScaleWidth(), 2.4492339, 1e-5);
    EXPECT_NEAR(sheet.picture2.ScaleTop(), 102.093437, 1e-4);
    EXPECT_NEAR(sheet.picture2.ScaleTop() + sheet.picture2.ScaleHeight(), 99.106563, 1e-4);
    EXPECT_EQ(sheet.picture1.primitives().front(), "Cls");
    EXPECT_EQ(sheet.picture2.primitives().front(), "Cls");
}

TEST_F(CrossSectionState, LeavesBlackGreyCrossHatchAndSolidLines)
{
    drawSection(state.view, state.Discharge, sheet.pictures, trapezoid);
    EXPECT_EQ(sheet.P.ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(sheet.P.FillColor(), (Rgb{192, 192, 192}));
    EXPECT_EQ(sheet.P.FillStyle(), kFillDiagonalCross);
    EXPECT_EQ(sheet.P.DrawStyle(), kDrawSolid);
    // The critical-depth line alone is dash-dot.
    const auto& log = sheet.P.log;
    size_t dashDot = 0;
    while (dashDot < log.size() && log[dashDot] != "DrawStyle 3")
        ++dashDot;
    ASSERT_LT(dashDot + 2, log.size());
    EXPECT_EQ(log[dashDot + 1].substr(log[dashDot + 1].size() - 7), "255,0,0");
    EXPECT_EQ(log[dashDot + 2], "DrawStyle 0");
}

TEST_F(CrossSectionState, FailingCriticalDepthStopsAfterTheWaterBody)
{
    // No width at all: the critical depth cannot be found; the water polygon is already drawn.
    EXPECT_THROW(drawSection(state.view, state.Discharge, sheet.pictures, sectionWith(100, 1, 0.5f, 0, 0)), CalcError);
    const std::vector<std::string> drawn = polygons(sheet.P);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rfind("Polygon 5:", 0), 0u);
}

// A canal 1e-7 m wide runs some 10¹² m deep: its section would need millions of ruler
// ticks. Refused before anything is drawn, the rulers of the section before it left
// as they were.
TEST(CrossSection, SectionWiderThanADrawingShowsIsRefusedAtOnce)
{
    DesignState state;
    fillScaleSteps(state.view);
    state.Discharge = 3;
    SheetPictures sheet;
    const SectionArguments ordinary = sectionWith(100, 1.2f, 0.8f, 1.5f, 1.5f);
    drawSection(state.view, state.Discharge, sheet.pictures, ordinary);
    const size_t rulerEntries = sheet.picture1.log.size();
    ASSERT_GT(rulerEntries, 0u);
    for (const float height : {7e4f, 1e12f}) {
        SCOPED_TRACE(height);
        EXPECT_THROW(drawSection(state.view, state.Discharge, sheet.pictures, sectionWith(100, height, height, 1e-7f, 0)), SectionTooLarge);
        EXPECT_EQ(sheet.picture1.log.size(), rulerEntries);
    }
    // Just within the bound (a window 2·1.64·(H/2 + 0.2) wide) it is drawn.
    EXPECT_NO_THROW(drawSection(state.view, state.Discharge, sheet.pictures, sectionWith(100, 30000, 1, 1, 0)));
}

} // namespace
