#pragma once
// The inclined drop's design calculation (the "OK" button of its window). It reads the
// window's boxes and the parameter window, designs the control section (or none, for
// a supercritical approach), the crest curve, the jump, the basin with its floor,
// walls and length, and both transitions, and, when it completes, leaves everything in
// the shared design state for the sheets, drawings and export.
//
// Two modes, by the check mark of "Calcular en Régimen Supercrítico y Elevación de
// Salida": in the normal mode the outlet elevation and the downstream slope are typed;
// in the supercritical mode the downstream canal continues the upstream slope and the
// outlet elevation and the submergence are found by iteration.
//
// The calculation talks to the user only through Messages and returns what the
// window must show; it stops at its first run-time failure with the failure's text
// followed by ": Ingresar datos correctamente, verificar". A calculation that stops
// writes nothing to the design state.
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/inclined_drop/inclined_drop_boxes.h"
#include "design/inclined_drop/inclined_drop_control.h"

#include <optional>
#include <string>

namespace torlena::inclined {

extern const char* const kDropHeightQuestion;   // "DESNIVEL > 4.50M; DESEA CONTINUAR EL CALCULO?"
extern const char* const kNegativeRiseMessage;  // "Sobreelevación negativo en sección de control, ..."
// The supercritical mode on a canal of 2 % or more whose flow is not supercritical:
// "El flujo del canal aguas arriba no es supercrítico, …", ending with the normal mode.
extern const char* const kSlowApproachPrefix;
extern const char* const kNormalModeRemedy;
extern const char* const kSlopeMessage;         // "LA PENDIENTE DEL CANAL DEBE SER MAYOR O IGUAL A 2%"
extern const char* const kBasinWidthMessage;    // "Ancho de poza debe ser menor de: "
extern const char* const kInputErrorSuffix;     // ": Ingresar datos correctamente, verificar"
// The supercritical mode's entry ramp no steeper than the canal's grade, followed by the
// Z1s, in thousandths, that keep the settled fall within 4.5 m or, where none does, the
// other boxes that do.
extern const char* const kRampNotSteeperThanCanalMessage;
// The supercritical mode's outlet settled outside its box's range (±1,000,000 m).
extern const char* const kOutletOutOfRangePrefix;

// What the calculation shows outside the boxes. The window passes what it shows now
// and gets back what it must show afterwards (a stopped calculation keeps what it
// already wrote).
struct InclinedDropDisplay {
    // The approach variant of the sketch, the control-section frame, the supercritical
    // warning and the rise (the status text is not the calculation's).
    ControlPreview preview;
    // The submergence that levels the basin water with the downstream water.
    std::string levelMatchingSubmergence;
    // The basin-type grid with the verdicts of the jump.
    BasinGridContents grid = basinGridAtLoad();
};

struct InclinedDropOutcome {
    InclinedDropDisplay display;
    // The boxes afterwards: the supercritical mode writes the downstream bed slope, the
    // outlet elevation and the submergence.
    InclinedDropBoxes boxes;
    // Reached its end (after the width check): only then are the result menus enabled.
    bool completed = false;
    // Got past the hydraulic jump: a jump forms in the basin of this design (whatever
    // stops it later).
    bool jumpFormed = false;
    // The window's own values: outlet energy level minus the energy level at the top
    // of the drop, and the submergence that levels the water surfaces.
    float EnergyDifference = 0;
    float LevelMatchSubmergence = 0;
    // Passes of the outlet-elevation iteration (supercritical mode).
    int outletPasses = 0;
    // The fall below the top on which the supercritical mode settled its outlet, where that
    // outlet lies within its box's range.
    std::optional<float> settledFall;
    // The supercritical mode settled its outlet within 4.5 m of the top (beyond, it asks).
    bool fallWithinReach = false;
};

// The iteration on the outlet elevation stops once a pass moves the outlet bed by less than
// kOutletTolerance (m); kMaxIterations passes without settling is a failure.
constexpr double kOutletTolerance = 0.0001;

// The spread of the jet down the entry ramp where basin.Width is not narrower than it:
// the calculation's width check; none where the basin is narrower.
std::optional<float> basinWidthLimit(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                     const ProfileState& profile, const BasinState& basin);

// After the suggested-width button has written its width into `boxes`: where the design with it
// completes (run out of sight) but its width check refuses the width, the status text
// that names the limit for the user to weigh (basinWidthBeyondLimitNote); none otherwise.
std::optional<std::string> suggestedBasinWidthNote(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                                   bool supercriticalMode, const DesignState& state);

// The inclined drop of `boxes` run again, out of sight, with another basin width typed (Yes
// to its questions, as the user's run went on): what a row of basin blocks without room
// measures the least width that holds one block by.
DesignAtBasinWidth inclinedDropAtBasinWidth(const InclinedDropBoxes& boxes,
                                            const BasinDesignParameters& basinDesignParameters, bool supercriticalMode);

// The design calculation behind "OK". `supercriticalMode` is the check mark of the
// supercritical-approach menu item.
InclinedDropOutcome calculateInclinedDrop(const InclinedDropBoxes& boxes, const BasinDesignParameters& basinDesignParameters,
                                          bool supercriticalMode, DesignState& state, Messages& messages,
                                          InclinedDropDisplay shown);

} // namespace torlena::inclined
