#pragma once
// Each structure's example design as its window leaves it after Calcular and a click on
// a basin type with blocks (the chute's USBR II, the inclined drop's USBR III; the
// vertical drop with floor blocks, aerated by lateral contraction), with the end station
// its drawing window computes when it opens. Throws when the example does not calculate.
#include "tests/support/calculated_chute.h"
#include "tests/support/calculated_inclined_drop.h"
#include "tests/support/calculated_vertical_drop.h"
#include "tests/support/example_designs.h"

namespace torlena::testing {

inline Session calculatedExample(Structure structure)
{
    switch (structure) {
    case Structure::Chute: return calculatedChute(oneReachChute(), 3);
    case Structure::InclinedDrop: return calculatedInclinedDrop(subcriticalInclinedDrop(), false, 4);
    case Structure::VerticalDrop: break;
    }
    return calculatedVerticalDrop(true, false);
}

} // namespace torlena::testing
