/*
 * Checks that paintLayer replays a LayerElements list onto a RecordingCanvas in order, with
 * polygon points rounded to whole pixels. Elements listed before an error are already painted when
 * paintLayer rethrows it. The canvas pen stays where the last segment ended.
 */
#include "app/session.h"
#include "drawing/frame/layer_painting.h"
#include "drawing/frame/recording_canvas.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

using namespace torlena;

TEST(PaintLayer, DrawsInOrderPolygonsInWholePixelsThenFails)
{
    Session session;
    RecordingCanvas graf;
    // The recording logs this scale as "0,431,863,-431": the vertical span counts down.
    graf.Scale(0, 431, 863, 0);  // one unit per pixel, y up
    torlena::testing::FixedTextMeasures text;
    DrawingWindowValues values;
    values.GraphPixelWidth = 1;
    LayerContext c{graf, session, session.state, values, text};
    const LayerElements list = LayerElements::build([](LayerElements& l) {
        l.foreColor(Rgb{0, 0, 0});
        l.fillStyle(kFillDiagonalCross);
        // (10.5, 420.5) → column 10.5 → 10, row 431 − 420.5 = 10.5 → 10 (halves to even)
        l.polygon({{10.5, 420.5}, {20, 420.5}, {20, 400}});
        l.segment({1, 2}, {3, 4}, Rgb{255, 0, 0});
        throw CalcError(Fault::Overflow);
    });
    EXPECT_THROW(paintLayer(c, list), CalcError);
    // The point (20, 400) lands on row 431 − 400 = 31.
    EXPECT_EQ(graf.log, (std::vector<std::string>{"Scale 0,431,863,-431", "ForeColor 0,0,0", "FillStyle 7",
                                                  "Polygon 3: 10,10 20,10 20,31", "Line 1,2-3,4 255,0,0"}));
    // Painting sets GraphPixelWidth to the canvas width, 863, replacing the 1.
    EXPECT_FLOAT_EQ(values.GraphPixelWidth, 863);
    // The picture's pen stays at the segment's end.
    EXPECT_FLOAT_EQ(graf.CurrentX(), 3);
    EXPECT_FLOAT_EQ(graf.CurrentY(), 4);
}
