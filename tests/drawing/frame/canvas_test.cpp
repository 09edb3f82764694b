/*
 * Tests RecordingCanvas: drawing calls move the current point, Print places text there and steps
 * down one text line, a font size change drops a selected picture font, and a point outside the
 * pixel range throws CalcError before anything is recorded.
 */
#include "app/checked.h"
#include "drawing/frame/recording_canvas.h"

#include <gtest/gtest.h>

using namespace torlena;

TEST(Canvas, LinesMoveTheCurrentPoint)
{
    RecordingCanvas c;
    c.Scale(0, 10, 20, 0);
    c.Line(1, 2, 3, 4, Rgb{255, 0, 0});
    // LineTo starts at the previous end 3,4 and draws in 0,0,0, so the colour given to Line is not
    // kept.
    c.LineTo(5, 6);
    c.Box(0, 1, 2, 0);
    EXPECT_EQ(c.primitives(), (std::vector<std::string>{"Line 1,2-3,4 255,0,0", "Line 3,4-5,6 0,0,0",
                                                        "Box 0,1-2,0 0,0,0"}));
    // After Box the current point is its second corner, 2,0.
    EXPECT_FLOAT_EQ(c.CurrentX(), 2);
    EXPECT_FLOAT_EQ(c.CurrentY(), 0);
}

TEST(Canvas, PrintAtTheCurrentPointThenNextLine)
{
    RecordingCanvas c(100, 100);
    c.Scale(0, 100, 100, 0);  // one unit per pixel, y up
    c.setFont({"Arial", 9, false, false});  // 12 pixels, cell 13.8
    c.setCurrentX(10);
    c.setCurrentY(50);
    c.Print("ab");
    EXPECT_EQ(c.primitives().back(), "Print 'ab' at 10,50");
    EXPECT_DOUBLE_EQ(c.TextWidth("ab"), 14.4);
    EXPECT_NEAR(c.TextHeight("ab"), -13.8, 1e-12);
    // After Print, x returns to 0 and y drops by one cell height, 13.8.
    EXPECT_FLOAT_EQ(c.CurrentX(), 0);
    EXPECT_NEAR(c.CurrentY(), 50 - 13.8, 1e-5);
}

TEST(Canvas, PictureFontChangeDropsTheSelectedFont)
{
    RecordingCanvas c;
    EXPECT_FALSE(c.selectFont(SelectedFont{"Arial", 6, 900}).has_value());
    ASSERT_TRUE(c.selectedFont().has_value());
    const auto previous = c.selectFont(std::nullopt);
    ASSERT_TRUE(previous.has_value());
    EXPECT_EQ(previous->escapement, 900);
    c.selectFont(SelectedFont{"Arial", 6, 3334});
    c.setFontSize(10);
    EXPECT_FALSE(c.selectedFont().has_value());
}

TEST(Canvas, PointOutsideTheWholePixelRangeFailsBeforeDrawing)
{
    RecordingCanvas c;
    c.Scale(0, 1, 1e-6, 0);
    EXPECT_THROW(c.Line(0, 0, 1e6, 0), CalcError);
    // The throw happens before recording, so nothing is left half drawn.
    EXPECT_TRUE(c.primitives().empty());
    c.Scale(0, 1, 863, 0);
    EXPECT_EQ(c.devicePoint(431.5, 0).x, 432);  // halves to the even neighbour
    EXPECT_EQ(c.devicePoint(432.5, 0).x, 432);
}
