// Which dimensions the drops' windows and exports write for a design, and where the two
// outputs part on purpose: a window writes some values of 0 that the file leaves out.
#include "basins/basin_type.h"
#include "drawing/drops/inclined_drop_dimensions.h"
#include "drawing/drops/vertical_drop_annotations.h"

#include <gtest/gtest.h>

#include <functional>

namespace torlena::drops {
namespace {

// Every length, depth and rise measurable, basin with floor blocks.
DesignState measurable()
{
    // Each value is nonzero, so a case's change alone decides whether its dimension disappears.
    DesignState s;
    s.transitions.InletLength = 4.5f;
    s.transitions.OutletLength = 4.5f;
    s.control.Length = 1.2f;
    s.control.Rise = 0.3f;
    s.profile.ExitRampSlope = 1.5f;
    s.basin.Depth = 0.8f;
    s.basin.Type.pool = PoolBasin::FloorBlocks;
    return s;
}

// change spoils the baseline design, written asks one dimension's rule for a given output, and
// window and file are its expected answers for Window and Export.
struct RuleCase {
    const char* name;
    std::function<void(DesignState&)> change;
    std::function<bool(const DesignState&, LabelOutput)> written;
    bool window;
    bool file;
};

// This binds one inclined dimension into a predicate over the design's parts, so inclined and
// vertical rules share one table.
std::function<bool(const DesignState&, LabelOutput)> inclined(InclinedDimension d)
{
    return [d](const DesignState& s, LabelOutput o) {
        return inclinedDimensionWritten(d, s.transitions, s.profile, s.control, s.basin, o);
    };
}

// This is the vertical counterpart of inclined: it hands the same five parts and the output to
// verticalDimensionWritten.
std::function<bool(const DesignState&, LabelOutput)> vertical(VerticalDimension d)
{
    return [d](const DesignState& s, LabelOutput o) {
        return verticalDimensionWritten(d, s.transitions, s.profile, s.control, s.basin, o);
    };
}

// For cases that check a dimension is written on the unchanged measurable design.
const auto nothing = [](DesignState&) {};
using I = InclinedDimension;
using V = VerticalDimension;

// A zero inlet length removes the inlet dimension from both outputs, yet the upstream top width
// stays in the window. A zero basin depth is still written as 0 in the window, while the exit ramp
// over it disappears from both.
const RuleCase kCases[] = {
    {"InclinedInletOfZeroNowhere", [](DesignState& s) { s.transitions.InletLength = 0; },
     inclined(I::InletTransition), false, false},
    {"InclinedUpstreamWidthWithoutInletOnlyInTheWindow", [](DesignState& s) { s.transitions.InletLength = 0; },
     inclined(I::UpstreamTopWidth), true, false},
    {"InclinedControlOfZeroOnlyInTheWindow", [](DesignState& s) { s.control.Length = 0; },
     inclined(I::ControlSection), true, false},
    {"InclinedOutletOfZeroOnlyInTheWindow", [](DesignState& s) { s.transitions.OutletLength = 0; },
     inclined(I::OutletTransition), true, false},
    {"InclinedBasinDepthOfZeroOnlyInTheWindow", [](DesignState& s) { s.basin.Depth = 0; },
     inclined(I::BasinDepth), true, false},
    {"InclinedExitRampOverNoDepthNowhere", [](DesignState& s) { s.basin.Depth = 0; }, inclined(I::ExitRamp),
     false, false},
    {"InclinedExitRampOfNoSlopeNowhere", [](DesignState& s) { s.profile.ExitRampSlope = 0; },
     inclined(I::ExitRamp), false, false},
    {"InclinedExitRampBoth", nothing, inclined(I::ExitRamp), true, true},
    {"InclinedRiseOfZeroNowhere", [](DesignState& s) { s.control.Rise = 0; }, inclined(I::Rise), false, false},
    {"InclinedRiseBoth", nothing, inclined(I::Rise), true, true},
    {"InclinedCurveAndRampApartInTheWindow", nothing, inclined(I::EntryRamp), true, false},
    {"InclinedCurveAndRampInOneInTheFile", nothing, inclined(I::CrestToBasin), false, true},
    {"VerticalOutletOfZeroNowhere", [](DesignState& s) { s.transitions.OutletLength = 0; },
     vertical(V::OutletTransition), false, false},
    {"VerticalControlOfZeroOnlyInTheWindow", [](DesignState& s) { s.control.Length = 0; },
     vertical(V::ControlSection), true, false},
    {"VerticalBasinDepthOfZeroOnlyInTheWindow", [](DesignState& s) { s.basin.Depth = 0; },
     vertical(V::BasinDepth), true, false},
    {"VerticalExitRampOverNoDepthNowhere", [](DesignState& s) { s.basin.Depth = 0; }, vertical(V::ExitRamp),
     false, false},
    {"VerticalFloorBlocksBoth", nothing, vertical(V::FloorBlocks), true, true},
    {"VerticalPlainPoolNoBlockDistance", [](DesignState& s) { s.basin.Type.pool = PoolBasin::Plain; },
     vertical(V::FloorBlocks), false, false},
};

class DropDimensionRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(DropDimensionRules, EachOutputWritesWhatItsRuleSays)
{
    // Each case starts from a fresh baseline, so one case's change never reaches another.
    DesignState s = measurable();
    GetParam().change(s);
    // The same spoiled design is asked twice, once per output, which is where the window and the
    // file part.
    EXPECT_EQ(GetParam().written(s, LabelOutput::Window), GetParam().window);
    EXPECT_EQ(GetParam().written(s, LabelOutput::Export), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Cases, DropDimensionRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

} // namespace
} // namespace torlena::drops
