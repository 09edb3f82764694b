#pragma once
// The chute channel's width: Dadenkov's rule and the least width whose control section
// the upstream canal feeds. The control-section preview suggests it and the inlet notice
// names it, so it stands below both.

#include <optional>

namespace torlena {

// Dadenkov's chute bottom width, b = 0.765·Q^0.4, to three decimals.
double dadenkovWidth(double Q);

// The least chute bottom width, to the millimetre above, whose control section the
// subcritical canal bringing `canalEnergy` feeds with the floor at its bed (a rise that
// the calculation does not take for negative). Nothing when no width up to a million
// metres does (or the sections cannot be formed).
std::optional<double> leastFedChuteWidth(double Q, double canalEnergy, double chuteSideSlope);

// The suggested chute bottom width is Dadenkov's b = 0.765·Q^0.4, to three decimals, but
// never narrower than the least width the upstream canal feeds with the control floor at
// its bed: a narrower chute would need more energy than a subcritical canal brings. The
// canal's energy is taken as the calculation takes it, from its boxes (and the chute's
// side slope) when they are all filled in; otherwise Dadenkov's width stands alone.
// The width so suggested for a subcritical canal bringing `canalEnergy`.
double suggestedChuteWidth(double Q, double canalEnergy, double chuteSideSlope);

} // namespace torlena
