#pragma once
// The drawing windows' tool bar Toolbar1: a button is a key, its tool tip and what a
// click on it runs. Each structure lists its own buttons in its drawing
// (structure_drawing.h): the chute has the view presets of its basin plan and control
// section and the chute's two sheets besides what the drops have.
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
    const char* key = nullptr;
    const char* toolTip = nullptr;
    ToolbarCommand command = ToolbarCommand::None;
};

constexpr ToolbarButton kToolbarSeparator{};

// The tip of the export button, which the export window's button and note repeat.
inline constexpr const char* kSavedAsDxf = "El dibujo se guarda como archivo DXF";

// The command of a clicked key: compared exactly, letter case included, with the
// buttons' keys in their order; any other key (a separator's empty key) runs nothing.
ToolbarCommand toolbarCommand(const std::vector<ToolbarButton>& buttons, std::string_view key);

} // namespace torlena
