#include "app/design_state.h"
#include "drawing/frame/recording_canvas.h"
#include "drawing/frame/rulers.h"
#include "tests/support/expect_close.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace torlena;
using torlena::testing::FixedTextMeasures;
using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;

namespace {

std::array<float, 32> steps()
{
    DesignState s;
    fillScaleSteps(s.view);
    return s.view.ScaleSteps;
}

struct StepCase {
    double r;
    float step;
};

// x of every vertical line from y1 to y2 in the log.
std::vector<float> verticalLines(const RecordingCanvas& c, const char* ys)
{
    std::vector<float> xs;
    for (const auto& e : c.primitives()) {
        float x1, x2;
        char rest[64];
        if (std::sscanf(e.c_str(), "Line %f,%63[^-]-%f", &x1, rest, &x2) == 3 && x1 == x2 &&
            e.find(std::string(",") + ys) != std::string::npos)
            xs.push_back(x1);
    }
    return xs;
}

std::vector<std::string> prints(const RecordingCanvas& c)
{
    std::vector<std::string> out;
    for (const auto& e : c.primitives())
        if (e.rfind("Print", 0) == 0)
            out.push_back(e);
    return out;
}

// The print position of a "Print 'text' at x,y" entry.
std::pair<double, double> printAt(const std::string& entry)
{
    const size_t at = entry.rfind(" at ");
    double x = 0, y = 0;
    std::sscanf(entry.c_str() + at + 4, "%lf,%lf", &x, &y);
    return {x, y};
}

} // namespace

class RulerStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(RulerStep, NearestTableStepFirstPairWins)
{
    EXPECT_FLOAT_EQ(chooseRulerStep(GetParam().r, 28, steps()), GetParam().step) << "r = " << GetParam().r;
}

INSTANTIATE_TEST_SUITE_P(Ranges, RulerStep,
                         ::testing::Values(StepCase{10, 2}, StepCase{37, 5}, StepCase{4, 1}, StepCase{8, 2},
                                           StepCase{40, 10}, StepCase{7.5, 1}, StepCase{45.6, 5}));

TEST(RulerStep, SheetsSearchUpToAMillion)
{
    EXPECT_FLOAT_EQ(chooseRulerStep(4e6, 28, steps()), 100000);
    EXPECT_FLOAT_EQ(chooseRulerStep(4e6, 31, steps()), 1000000);
}

TEST(StationRuler, TicksFromTruncatedMultiples)
{
    // 12.3 to 57.9: step 5; majors from 15 (10 < From) to 60 (the loop's end, clipped
    // by the picture); minors every metre from 13 on.
    RecordingCanvas ruler(929, 41);
    FixedTextMeasures window;
    stationRuler(12.3, 57.9, ruler, RulerFamily::DrawingWindow, {window}, steps());
    std::vector<float> majors = verticalLines(ruler, "1.98-");
    EXPECT_EQ(majors, (std::vector<float>{15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
    std::vector<float> minors = verticalLines(ruler, "1.97-");
    ASSERT_EQ(minors.size(), 48u);
    EXPECT_FLOAT_EQ(minors.front(), 13);
    EXPECT_FLOAT_EQ(minors.back(), 60);
    EXPECT_EQ(ruler.primitives().front(), "Cls");
}

TEST(StationRuler, LabelsCentredOnThePlainNumberAndClippedAtTheEnds)
{
    // w("15") = 180 twips; half of it in ruler units is 180·45.6/(2·12975) = 0.3163;
    // the label at 10 lies left of From − 0.4217 and the one at 60 ends past To.
    RecordingCanvas ruler(929, 41);
    FixedTextMeasures window;
    stationRuler(12.3, 57.9, ruler, RulerFamily::DrawingWindow, {window}, steps());
    const auto labels = prints(ruler);
    ASSERT_EQ(labels.size(), 9u);
    EXPECT_EQ(labels.front().substr(0, 16), "Print '0+015.00'");
    EXPECT_NEAR(printAt(labels.front()).first, 15 - 0.3163006, 1e-5);
    expectWithin(printAt(labels.front()).second, 1.6, kStationTolerance);
    EXPECT_EQ(labels.back().substr(0, 16), "Print '0+055.00'");
    // The scale puts From at twip 960 of the 13935-twip ruler and To at its right edge.
    EXPECT_NEAR(ruler.ScaleLeft(), 12.3 - 45.6 * 960 / 12975, 1e-5);
    EXPECT_NEAR(ruler.ScaleLeft() + ruler.ScaleWidth(), 57.9, 1e-5);
}

TEST(StationRuler, NegativeStationsCarryTheirSign)
{
    RecordingCanvas ruler(929, 41);
    FixedTextMeasures window;
    // The label at −20 is centred on From, within a sixth of its width.
    stationRuler(-20, 20, ruler, RulerFamily::DrawingWindow, {window}, steps());
    const auto labels = prints(ruler);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front().substr(0, 16), "Print '-0+020.00");
}

TEST(ElevationRuler, LabelsCentredOnTheirTicksInsideTheRange)
{
    // 95 to 105: step 2; ticks 96 .. 106 (94 < From); a label is th·r/(2·H) =
    // 195·10/(2·6495) = 0.1501 high on each side of its tick, so 106 sticks out above.
    RecordingCanvas ruler(65, 433);
    FixedTextMeasures window;
    elevationRuler(95, 105, ruler, RulerFamily::DrawingWindow, {window}, steps());
    const auto labels = prints(ruler);
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0].substr(0, 12), "Print ' 96 '");
    EXPECT_EQ(labels[4].substr(0, 13), "Print ' 104 '");
    // x = 1.5 − 2·180/975 = 1.1307692, y = 96 + 0.1501155
    expectWithin(printAt(labels[0]).first, 1.1307692, kStationTolerance);
    EXPECT_NEAR(printAt(labels[0]).second, 96.1501155, 1e-5);
    // Majors from 1.75 to 2, minors from 1.88.
    int majors = 0, minors = 0;
    for (const auto& e : ruler.primitives()) {
        majors += e.rfind("Line 1.75,", 0) == 0;
        minors += e.rfind("Line 1.88,", 0) == 0;
    }
    EXPECT_EQ(majors, 6);
    EXPECT_EQ(minors, 28);  // b = 94, every 0.4 to 106, from 95.2 on
}

TEST(RulerConstantSets, ThreeFamilies)
{
    EXPECT_EQ(rulerConstants(RulerFamily::DrawingWindow).leftMargin, 960);
    EXPECT_EQ(rulerConstants(RulerFamily::SectionSheet).stepsSearched, 31);
    EXPECT_FLOAT_EQ(rulerConstants(RulerFamily::TrajectorySheet).majorY2, 1.75f);
    EXPECT_FLOAT_EQ(rulerConstants(RulerFamily::SectionSheet).minorX1, 1.9f);
}
