#pragma once
// The vertical-drop design calculation behind "OK" of its window: reads the
// window's boxes and the vertical drop parameters, checks the height of the drop and
// the upstream flow regime, then computes the upstream canal, the control section,
// the inlet transition, the stilling basin of the option shown, the downstream
// canal, the outlet transition, the wall heights and top widths, the approach
// profile and the aeration pipes. Every result goes into the design state; the
// window only applies the outcome (status text, result menus).
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "design/vertical_drop/approach_profile.h"
#include "design/vertical_drop/vertical_drop_advice.h"
#include "design/vertical_drop/vertical_drop_boxes.h"

#include <optional>
#include <string>
#include <vector>

namespace torlena::vertical {

// "DESNIVEL > 4.6 M; SE RECOMIENDA DISEÑAR COMO RAPIDA, DESEA CONTINUAR EL CALCULO?"
extern const char* const kDropHeightQuestion;
// "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA, SE RECOMIENDA DISEÑAR COMO CAIDA
// INCLINADA EN REGIMEN SUPER CRITICO"
extern const char* const kSupercriticalStop;
// Follows the failure's description: ": Ingresar datos correctamente, verificar"
extern const char* const kFailureSuffix;

// How a calculation ended.
enum class CalculationEnd {
    Completed,     // every step ran, the aeration pipes last
    Declined,      // the user answered No to the drop-height question
    Supercritical, // the upstream flow is supercritical: design it as an inclined drop
    Failed,        // a run-time failure, reported with its description
    OutsideMethod, // the basin's rules do not cover the design: the message says what to change
    InvalidInput,  // a box that cannot be used, named in the message; nothing changed
};

// What the window applies after a calculation. The calculation changes no box or
// label of the window; the basin routine puts the suggested basin width into the
// status bar.
struct CalculationOutcome {
    CalculationEnd end = CalculationEnd::Completed;
    // Text of status panel 1; empty optional = unchanged.
    std::optional<std::string> statusPanel1;
    // The result menus (drawing, cross sections, basin check) are enabled only by a
    // completed calculation; any stop or failure leaves them greyed, so no result
    // window shows a half-updated design.
    bool resultMenusEnabled = false;
    // The approach profile's run: rows filled and the section of each row.
    ProfileRun profile;
    // The notices of a completed design's approach, which ask for another pool width.
    std::vector<ApproachNotice> approachNotices;
};

// Runs the whole calculation. The boxes of the window and the vertical drop parameters
// are checked first. Questions, stops and failures go through `messages`; `state` takes
// the design only when the calculation completes. A completed design whose nappe is
// drowned (drop number above 1) or whose approach water rises above the upstream canal's
// walls is kept as computed, with a notice for each; a basin that cannot be built or holds no jump stops the design.
// Each of these messages names the boxes to change with the value to type.
CalculationOutcome CalculateVerticalDrop(const VerticalDropBoxes& boxes, const VerticalDropParameters& verticalDropParameters,
                                         DesignState& state, Messages& messages);

// What the suggested-width button writes into the pool-width box, and the status text it
// shows after the preview's, if any.
struct SuggestedPoolWidth {
    std::string width;
    std::optional<std::string> note;
};

// After the suggested-width button has worked out `suggested` from `boxes`: the design with
// it typed, run out of sight (Yes to its question). Where it completes with a notice of its
// approach, the width that notice names to be typed alone is written instead, once the
// design with that width completes with no notice of its approach; where no such width is,
// the suggested one. Either way the note names the width written and what "OK" asks with
// the suggested one, in its notices' words and figures. Otherwise the suggested width, no
// note.
SuggestedPoolWidth poolWidthToSuggest(const VerticalDropBoxes& boxes, const std::string& suggested,
                                      const VerticalDropParameters& verticalDropParameters, const DesignState& state);

} // namespace torlena::vertical
