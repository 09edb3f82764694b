// Every structure has its whole row in each table of descriptions, and the rows agree
// with one another: a structure added or a row mis-wired fails here before any window
// shows it.
#include "app/structure.h"
#include "drawing/structures/structure_drawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace torlena;

namespace {

class StructureRows : public ::testing::TestWithParam<Structure> {};

const char* nameOf(Structure s)
{
    switch (s) {
    case Structure::Chute: return "Chute";
    case Structure::InclinedDrop: return "InclinedDrop";
    case Structure::VerticalDrop: return "VerticalDrop";
    }
    return "";
}

bool hasCommand(const std::vector<ToolbarButton>& buttons, ToolbarCommand command)
{
    return std::any_of(buttons.begin(), buttons.end(), [&](const ToolbarButton& b) { return b.command == command; });
}

} // namespace

TEST_P(StructureRows, AreItsOwnAndComplete)
{
    const Structure s = GetParam();
    const StructureDescription& description = structureDescription(s);
    EXPECT_NE(description.basinWidth, nullptr);
    EXPECT_NE(description.basinSideSlope, nullptr);

    const StructureDrawing& drawing = structureDrawing(s);
    EXPECT_EQ(drawing.structure, s);
    EXPECT_EQ(makeDrawingLayers(s)->drawing().structure, s);
    for (auto f : {drawing.endStation, drawing.planMaxWidth, drawing.exportPlanAxisY})
        EXPECT_NE(f, nullptr);
    EXPECT_NE(drawing.planAxisY, nullptr);
    // A basin chosen in the grid has its blocks drawn by the frame from where it starts;
    // the pool draws its floor blocks itself.
    EXPECT_EQ(drawing.basinStartX != nullptr, description.basin == BasinKind::TypeGrid);
    EXPECT_TRUE(drawing.wholeDrawing);
    EXPECT_TRUE(drawing.basinView);
    ASSERT_NE(drawing.window.name, nullptr);
}

// Both orders draw the same layers, each once, and every layer the frame does not draw
// first is among them.
TEST_P(StructureRows, RedrawEveryLayerOnceInEitherOrder)
{
    const StructureDrawing& drawing = structureDrawing(GetParam());
    ASSERT_NE(drawing.lastLayersA, nullptr);
    ASSERT_NE(drawing.lastLayersB, nullptr);
    const std::vector<LayerCall>& a = *drawing.lastLayersA;
    const std::vector<LayerCall>& b = *drawing.lastLayersB;
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), b.begin(), b.end()));
    for (LayerCall call : a)
        EXPECT_EQ(std::count(a.begin(), a.end(), call), 1);
    for (LayerCall call : {&DrawingLayers::sectionDimensions, &DrawingLayers::slopedTexts,
                           &DrawingLayers::horizontalLabels, &DrawingLayers::profileLines})
        EXPECT_EQ(std::count(a.begin(), a.end(), call), 1);
}

// A preset is reached by its button and a view button has its preset; keys are unique.
TEST_P(StructureRows, ToolbarButtonsAndPresetsMatch)
{
    const StructureDrawing& drawing = structureDrawing(GetParam());
    ASSERT_NE(drawing.toolbar, nullptr);
    const std::vector<ToolbarButton>& buttons = *drawing.toolbar;
    EXPECT_TRUE(hasCommand(buttons, ToolbarCommand::ShowWholeDrawing));
    EXPECT_TRUE(hasCommand(buttons, ToolbarCommand::ShowBasinView));
    EXPECT_EQ(hasCommand(buttons, ToolbarCommand::ShowBasinPlanView), bool(drawing.basinPlanView));
    EXPECT_EQ(hasCommand(buttons, ToolbarCommand::ShowControlSectionView), bool(drawing.controlSectionView));
    std::set<std::string> keys;
    for (const ToolbarButton& b : buttons) {
        EXPECT_EQ(b.key == nullptr, b.command == ToolbarCommand::None);
        if (b.key) {
            EXPECT_TRUE(keys.insert(b.key).second) << b.key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, StructureRows, ::testing::ValuesIn(kStructures),
                         [](const ::testing::TestParamInfo<Structure>& i) { return std::string(nameOf(i.param)); });

TEST(StructureRows, DrawingWindowsHaveNamesOfTheirOwn)
{
    std::set<std::string> names;
    for (Structure s : kStructures)
        names.insert(structureDrawing(s).window.name);
    EXPECT_EQ(names.size(), std::size(kStructures));
}
