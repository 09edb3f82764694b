#pragma once
// Live preview of the inclined drop's approach flow and control section in its window.
// It runs on every keystroke in the discharge, upstream-canal and basin boxes and
// on focus of the basin boxes: it refreshes the upstream normal flow, shows the
// suggested basin width in the status bar, switches the sketch between a raised
// control section (subcritical approach) and none (supercritical approach) and,
// for a subcritical approach, shows the rise of the control floor.
//
// The preview never shows a message and never stops: a step that fails is
// skipped, whatever it would have set keeps its value, and the next step runs.
// That is why every function takes what the window shows now and returns what it
// must show afterwards.
#include "app/design_state.h"
#include "design/inclined_drop/inclined_drop_boxes.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torlena::inclined {

// Sketch elements that exist only with a raised control section (subcritical
// approach), in the order the window switches them. The level bed line "Line43", the
// canal bed level with the control floor, takes their place with a supercritical approach.
inline constexpr std::array<const char*, 11> kControlSectionElements = {
    "Label7", "Label6", "Label40", "Label18", "Label19", "Line10",
    "Line12", "Line34", "Line33", "Line13", "Line32"};

extern const char* const kSupercriticalWarning;   // "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA"
extern const char* const kBasinWidthHint;         // "Ancho de poza calculado (B): "

// What the window shows of the preview; the defaults are the window as it opens.
struct ControlPreview {
    std::string status;                 // panel 1 of sbStatusBar
    std::string riseText;                // rise of the control floor
    bool controlSectionShown = true;          // frame "Sección de control:"
    std::string supercriticalWarning;                // supercritical warning, or nothing
    bool controlElementsVisible = true; // every element of kControlSectionElements
    bool levelBedLineVisible = false;   // the level bed line "Line43"

    // Every element of kControlSectionElements followed by the level bed line, with its visibility.
    std::vector<std::pair<std::string, bool>> sketchVisibility() const;
    // Visibility of one of those elements; false for a name that is not among them.
    bool elementVisible(const std::string& name) const;
};

// The two approach variants of the sketch (with the control-section frame and the
// supercritical warning), also used by the design calculation and by leaving the
// supercritical mode.
void applySupercriticalApproach(ControlPreview& view);
void applySubcriticalApproach(ControlPreview& view);

// The suggested basin width (stillingBasinWidth) to three decimals; throws CalcError for
// a negative discharge or Q = −10.11.
double suggestedBasinWidth(double discharge);

// The control-section update. `supercriticalMode` is the check of the menu item
// mnsuper: while it is checked only the hint and the upstream flow are refreshed.
// Writes the discharge, the four upstream canal values, upstream.NormalDepth and
// upstream.Froude, and with a subcritical approach control.Depth and control.Rise.
ControlPreview updateControlSection(const InclinedDropBoxes& boxes, bool supercriticalMode, float& discharge,
                                    UpstreamCanalState& upstream, ControlSectionState& control, ControlPreview shown);

// An edit of the discharge box: the hint, then the control-section update.
ControlPreview dischargeChanged(const InclinedDropBoxes& boxes, bool supercriticalMode, float& discharge,
                                UpstreamCanalState& upstream, ControlSectionState& control, ControlPreview shown);

// The suggested-width button: the text to write into the basin-width box (whose change
// then runs updateControlSection), or nothing when that box must stay as it is (discharge box empty, or no
// width for the discharge typed). The discharge it takes goes to `discharge`.
std::optional<std::string> suggestBasinWidth(const InclinedDropBoxes& boxes, float& discharge);

} // namespace torlena::inclined
