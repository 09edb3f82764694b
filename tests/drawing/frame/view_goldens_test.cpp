// Each drawing window's picture in every view its tool bar and a drag zoom reach,
// pinned as the recorded state changes and primitives of the graph and the two rulers
// (positions in world units, colours, texts). Texts are measured by fixed numbers, so
// the goldens hold on any machine whatever its fonts; the pixels the window paints from
// these primitives are checked against each other in redraw_pixels_uitest.
#include "drawing/frame/recording_canvas.h"
#include "tests/support/case_names.h"
#include "tests/support/example_drawing.h"
#include "tests/support/fixed_text_measures.h"
#include "tests/support/golden_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;
using namespace torlena::testing;

namespace {

using RecordedDrawing = ExampleDrawing<RecordingCanvas, FixedTextMeasures>;

struct GoldenCase {
    Structure structure;
    const char* name; // the window
    const char* file;
};

const GoldenCase kCases[] = {
    {Structure::Chute, "Form3", "chute"},
    {Structure::InclinedDrop, "Form4", "inclined_drop"},
    {Structure::VerticalDrop, "Form17", "vertical_drop"},
};

// What the three pictures recorded since the last view, under the view's name; the
// logs start afresh for the next one.
std::string takeView(RecordedDrawing& d, const std::string& view)
{
    std::string text;
    for (auto [name, canvas] : {std::pair<const char*, RecordingCanvas*>{"GRAF", &d.graf},
                                {"Picture1", &d.picture1},
                                {"Picture2", &d.picture2}}) {
        text += "== " + view + ": " + name + "\n";
        for (const std::string& entry : canvas->log)
            text += entry + "\n";
        canvas->log.clear();
    }
    return text;
}

class ViewGoldens : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ViewGoldens, EveryViewDrawsAsItsGoldenSays)
{
    const GoldenCase& c = GetParam();
    RecordedDrawing d;
    ASSERT_TRUE(d.load(c.structure));
    std::string recorded;
    for (const DrawingView& view : drawingViews(c.structure)) {
        ASSERT_TRUE(view.step(*d.frame)) << view.name;
        recorded += takeView(d, view.name);
    }
    ASSERT_TRUE(d.zoomToSmallestView());
    recorded += takeView(d, "smallest view");

    const std::string file = std::string("tests/drawing/goldens/") + c.file + ".txt";
    expectGolden(std::string(TORLENA_SOURCE_DIR) + "/" + file,
                 {std::string("The drawing window ") + c.name + " of the example design: what GRAF and the rulers "
                                                                 "(Picture1, Picture2) record",
                  "in each view the tool bar reaches, then at the smallest view a drag zooms to; texts measured by "
                  "fixed numbers.",
                  "Made by view_goldens_test.cpp. Make it again on purpose with",
                  "  TORLENA_UPDATE_GOLDENS=1 build/core_tests --gtest_filter='*ViewGoldens*'",
                  "and review the difference with `git diff -- " + file +
                      "`: each changed line is a primitive that moved, or",
                  "changed its colour or text, or a state change; a change no one meant is a fault to mend "
                  "instead."},
                 recorded, GoldenHeader::HashLines);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewGoldens, ::testing::ValuesIn(kCases), CaseName());

} // namespace
