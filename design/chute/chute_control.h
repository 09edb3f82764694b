#pragma once
// The chute window's live control-section preview and its suggested widths.
// They run on every keystroke in the discharge, upstream-canal and chute-channel
// boxes, so they never stop and never speak to the user: a step whose arithmetic
// fails is skipped, its target keeps what it had, and the next step runs.
#include "app/design_state.h"
#include "design/chute/chute_boxes.h"

#include <optional>
#include <string>

namespace torlena {

// What the chute window shows of its control section.
struct ControlSectionView {
    std::string status;        // panel 1 of the status bar
    std::string riseText;       // the rise of the control-section floor
    bool controlSectionShown = true; // the frame "Sección de control:"
    std::string supercriticalWarning;       // the supercritical warning, or nothing
};

extern const char* const kSupercriticalUpstreamWarning; // "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA"

// The upstream normal flow from the discharge and upstream canal boxes and, for
// subcritical flow, the rise at which the chute channel runs at critical depth.
// Writes the discharge, the four upstream canal values and the canal's normal depth,
// velocity and Froude number and, with a subcritical approach, control.Depth and
// control.Rise; returns the view as it is to be shown, starting from `shown` (what the
// window shows now).
ControlSectionView updateControlSection(const ChuteBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                                        ControlSectionState& control, ControlSectionView shown);

// An emptied discharge box only clears the status; otherwise the
// discharge is taken and updateControlSection runs.
ControlSectionView dischargeChanged(const ChuteBoxes& boxes, float& discharge, UpstreamCanalState& upstream,
                                    ControlSectionState& control, ControlSectionView shown);

// The width buttons and hints below take the discharge box into `discharge`, as the preview
// keeps it, and read nothing else of the design.

// The chute-width button: the suggested chute bottom width for its box, or, with the discharge
// box empty, an empty status text.
struct SuggestedChuteWidth {
    std::optional<std::string> chuteBottomWidth;
    std::optional<std::string> status;
};
SuggestedChuteWidth suggestChuteWidth(const ChuteBoxes& boxes, float& discharge);

// The basin-width button: the suggested basin width (stillingBasinWidth) for its box;
// nothing with the discharge box empty or a discharge without a real width.
std::optional<std::string> suggestBasinWidth(const ChuteBoxes& boxes, float& discharge);

// Status hints when the chute width or the basin width and side slope boxes get the focus:
// the new status text, or nothing to keep the shown one (a discharge without a real width).
std::optional<std::string> chuteWidthHint(const ChuteBoxes& boxes, float& discharge);
std::optional<std::string> basinWidthHint(const ChuteBoxes& boxes, float& discharge);

} // namespace torlena
