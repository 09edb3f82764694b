#pragma once
// Length of the stilling basin of the chute and the inclined drop, by basin type,
// from the conjugate depths, the Froude number at the toe and the factors K of the
// parameter window.
#include "app/chosen_basin.h"
#include "app/design_state.h"
#include "app/messages.h"
#include "app/parameters.h"

#include <optional>

namespace torlena {

extern const char* const kChooseBasinTypeMessage;

// The basin-length rule of the grid's basin type (basinLengthRule of basins/basin_type.h,
// with y1 = jump.Depth1, y2 = jump.Depth2, F1 = jump.Froude1). The factor K is stored in
// single precision in basin.LengthFactor before the length is formed with it (SAF reads
// none); nothing is rounded. Returns false, changing nothing, when no type is given.
// Arithmetic failures throw.
bool applyBasinLengthRule(BasinState& basin, const JumpState& jump, const BasinDesignParameters& basinDesignParameters,
                          std::optional<GridBasin> type);

// The length the rule gives the type for `jump`, changing nothing.
// Arithmetic failures throw.
float basinLengthOfType(const JumpState& jump, const BasinDesignParameters& basinDesignParameters, GridBasin basin);

// The length by the rule of the chosen grid type, or, when no type is chosen, a basin length of 0
// and the request to choose one ("Seleccione el Tipo de Tanque Amortiguador a
// utilizar"); basin.LengthFactor keeps its value. Returns whether a type was chosen.
bool lengthOfChosenBasin(BasinState& basin, const JumpState& jump, const BasinDesignParameters& basinDesignParameters,
                         Messages& messages);

} // namespace torlena
