#pragma once
// The trajectory equation of the chute drawing: its text and where it stands, which the
// labels write, the dimensions underline and lead to the trajectory, and the export
// writes too.
#include "app/design_state.h"
#include "drawing/frame/annotations.h"
#include "drawing/frame/text_measures.h"

#include <string>

namespace torlena {

// The trajectory equation as the label writes it and the dimensions underline it:
// "Y= -0.1000 X  -0.012346 X²".
std::string trajectoryEquationText(const ProfileState& profile);

// Where the drawing and the export write the trajectory equation, from P.C. at
// `trajectoryStartX` (the drawing's abscissa, or the export's station): `point` lies
// Lc/2.75 past it, halfway between the drop start and the basin floor; the label's
// top-left corner w/1250 before it and h/5000 under it (w and h of the measures: the
// equation's width and the height of "0.00").
struct TrajectoryEquationLabel {
    HorizontalLabel label;
    WorldPoint point;
};
TrajectoryEquationLabel trajectoryEquationLabel(const ProfileState& profile, float basinFloorElevation,
                                                double trajectoryStartX, const TextMeasures& measures);

} // namespace torlena
