#pragma once
// The drawing windows' tool bar Toolbar1: its buttons from left to right and what a
// click on each key runs. The chute window has the view presets of its basin plan and
// control section and the chute's two sheets besides what the drops have.
#include "drawing/frame/layers.h"

#include <string_view>
#include <vector>

namespace torlena {

enum class ToolbarCommand {
    None,
    ShowWholeDrawing,
    ZoomIn,
    ZoomOut,
    ShowBasinView,
    ShowBasinPlanView,
    ShowControlSectionView,
    CrossSections,  // the structure's cross-section sheet
    ProfileTable,   // the chute's hydraulic-profile table
    Trajectory,     // the chute's trajectory sheet
    Print,
    Copy,
    Export,         // the structure's CAD export window
};

// A button: key nullptr for a separator; toolTip nullptr where the button has none.
struct ToolbarButton {
    const char* key;
    const char* toolTip;
};

// Chute: 18 buttons; inclined and vertical drop: 12.
const std::vector<ToolbarButton>& drawingToolbarButtons(Structure structure);

// The command of a clicked key: compared exactly, letter case included, with the
// structure's keys in their order; any other key (a separator's empty key) runs nothing.
ToolbarCommand toolbarCommand(Structure structure, std::string_view key);

} // namespace torlena
