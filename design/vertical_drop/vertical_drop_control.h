#pragma once
// Live preview of the vertical drop's approach flow and control section in its window.
// It runs on every keystroke in the discharge, upstream-canal and basin-width boxes
// and on focus of the width box: it refreshes the upstream normal flow, shows the
// suggested basin width in the status bar and, for a subcritical approach, the rise
// of the control floor at which a rectangular section as wide as the basin carries
// the discharge at critical depth.
//
// The preview never shows a message and never stops: a step that fails is
// skipped, whatever it would have set keeps its value, and the next step runs.
// That is why every function takes what the window shows now and returns what it
// must show afterwards.
#include "app/design_state.h"
#include "design/vertical_drop/vertical_drop_boxes.h"

#include <optional>
#include <string>

namespace torlena::vertical {

extern const char* const kSupercriticalWarning; // "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA"
extern const char* const kBasinWidthHint;       // "Ancho de poza calculado(B): " (no blank before "(")

// What the window shows of the preview; the defaults are the window as it opens.
struct ControlPreview {
    std::string status;        // panel 1 of sbStatusBar
    std::string riseText;       // rise of the control floor
    bool controlSectionShown = true; // frame "Sección de control:"
    std::string supercriticalWarning;       // supercritical warning, or nothing
};

// The control-section update. It stops, blanking the hint and the rise, only when all
// five canal boxes (discharge and upstream canal) are empty or the width box is empty, not a
// number, or 0. Writes the discharge, the four upstream canal values, upstream.NormalDepth,
// upstream.Velocity and upstream.Froude, and with a subcritical approach control.Depth
// and control.Rise.
ControlPreview updateControlSection(const VerticalDropBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                                    ControlSectionState& control, ControlPreview shown);

// An edit of the discharge box: with any of the five canal boxes empty it only blanks the
// hint; otherwise it refreshes the upstream flow and runs updateControlSection.
ControlPreview dischargeChanged(const VerticalDropBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                                ControlSectionState& control, ControlPreview shown);

// The suggested-width button: the text to write into the basin-width box (whose change
// then runs updateControlSection), or nothing when that box must stay as it is (one canal box empty,
// or no width can be worked out from the data typed). Refreshes the upstream flow.
std::optional<std::string> suggestBasinWidth(const VerticalDropBoxes& boxes, float& discharge,
                                             UpstreamCanalState& upstream);

} // namespace torlena::vertical
