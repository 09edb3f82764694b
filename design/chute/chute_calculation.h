#pragma once
// The chute design calculation behind "OK" of the chute window (and behind opening a
// chute design file): from the window's box texts and the basin design parameters it
// designs the chute end to end (upstream canal, control section, the profile of one to
// three reaches, the jump and the basin floor, the trajectory and the entry ramp, the
// basin-type verdicts, the wall heights, the transitions and the basin length), writes
// every result into the shared design state when it completes (a stopped or failed
// calculation writes nothing there), speaks to the user through Messages, and returns
// what the window is to show. The window only applies the outcome.
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_boxes.h"
#include "design/chute/chute_control.h"

#include <optional>
#include <string>

namespace torlena {

extern const char* const kSubcriticalChuteMessage;     // reach 1 does not run supercritical
extern const char* const kSupercriticalApproachQuestion;
extern const char* const kMissingReach2Message;        // "Ingrese datos 2do tramo canal de la rápida"
extern const char* const kMissingReachesMessage;       // "Ingrese cotas y pendientes de los tramos ..."
extern const char* const kReachCountMessage;           // a reach count other than 1, 2 or 3
extern const char* const kFailureSuffix;               // ": Ingresar datos correctamente, verificar"
extern const char* const kFloorAboveChuteEndMessage;   // the floor at or above the end of the chute
// The same stop naming the outlet to type: the prefix, then "bajar la Elev. Salida(m) a … o menos".
extern const char* const kFloorAboveChuteEndPrefix;

// What the window shows now and the calculation starts from.
struct ChuteShown {
    ControlSectionView controlSection; // the control-section preview and the status text
    BasinGridContents grid;            // the basin grid, highlight included
};

// How a calculation ended.
enum class ChuteCalculationEnd {
    Completed,             // every step ran, lengthOfChosenBasin last
    SubcriticalChute,      // reach 1 runs subcritical at normal depth, or a reach cannot keep it supercritical
    SupercriticalDeclined, // No to starting from the upstream normal depth
    ReachCount,            // a reach count other than 1, 2 or 3
    MissingReachData,      // an empty elevation or slope box of reach 2 or 3
    NoJump,                // the energy balance has no hydraulic jump a basin holds
    FloorAboveChuteEnd,    // the basin floor would not lie below the end of the chute
    ShortBasin,            // the chosen basin type's length would be under a centimetre
    RampNotSteeper,        // the entry ramp does not fall faster than the last reach
    Failed,                // a run-time failure, reported with failureMessage
    InvalidInput,          // a box that cannot be used, named in failureMessage; nothing changed
};

// What the window applies after the calculation. Messages and questions have already
// been shown through Messages by then.
struct ChuteOutcome {
    ChuteCalculationEnd end = ChuteCalculationEnd::Failed;
    bool completed() const { return end == ChuteCalculationEnd::Completed; }

    // The control-section preview as the calculation left it: the control-section frame
    // shown or not, the rise, the supercritical warning and status panel 1.
    ControlSectionView controlSection;
    // The corrected entry-ramp slope for correctedEntryRampSlope, when the ramp was corrected.
    std::optional<std::string> correctedEntryRampSlope;
    // The new caption of the level-matching submergence (an empty text clears it), when
    // the calculation got that far.
    std::optional<std::string> submergenceCaption;
    // The grid with the verdicts of this design, when the calculation got that far;
    // otherwise the grid stays as it is.
    std::optional<BasinGridContents> grid;
    // The result menus are greyed when a calculation starts; they are enabled only when
    // it completes, mntabla only for the types USBR I to SAF.
    bool resultMenusEnabled = false;
    bool tableMenuEnabled = false;
    // The failure message shown, for a failed calculation.
    std::string failureMessage;
    // The limit the width check stated ("Ancho de poza debe ser menor de: …"), where it
    // refused the basin width, whatever stopped the calculation afterwards.
    std::optional<double> basinWidthLimit;
};

// After the suggested-width button has written its width into `boxes`: where the chute designed with
// it (run out of sight) reaches its width check and that check refuses the width, the
// status text that names the limit it states, the figure the next "OK" shows, for the user
// to weigh (basinWidthBeyondLimitNote); none otherwise.
std::optional<std::string> suggestedBasinWidthNote(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                                   const ChuteShown& shown, const DesignState& state);

// The chute of `boxes` run again, out of sight, with another basin width typed: what a row
// of basin blocks without room measures the least width that holds one block by.
DesignAtBasinWidth chuteAtBasinWidth(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                     const ChuteShown& shown);

// The design calculation behind "OK" of the chute window.
ChuteOutcome calculateChute(const ChuteBoxes& boxes, const BasinDesignParameters& basinDesignParameters, DesignState& state,
                            Messages& messages, const ChuteShown& shown);

} // namespace torlena
