#pragma once
// The stations from the top of the entry ramp down to the basin, along it, up the exit
// ramp and through the outlet transition, summed in that order from where the caller
// starts them. The three structures' drawings, the drawing frame's end station and view
// presets, the export and the profile sheet all take them from here. `Number` is double
// where the sums are made in double precision from the single design values, float
// where a station text shows the sum as the single values make it.
#include "app/design_state.h"

#include <type_traits>

namespace torlena {

// The chain takes the whole state, not the profile, basin and transitions it reads: one
// signature for every link, which the drawings, the export and the sheets call alike.

// Horizontal run of the entry ramp, from its top down to the basin floor.
template <class Number>
Number entryRampRun(const DesignState& s)
{
    static_assert(std::is_floating_point_v<Number>);
    return (Number(s.profile.RampTopElevation) - Number(s.basin.FloorElevation)) * Number(s.profile.EntryRampSlope);
}

// What the exit ramp climbs: the outlet above the basin floor, or the basin depth, by
// which the vertical drop's end station and basin view measure it.
enum class ExitRampRise { OutletAboveFloor, BasinDepth };

// Horizontal run of the exit ramp, from the basin floor up to its top.
template <class Number>
Number exitRampRun(const DesignState& s, ExitRampRise rise = ExitRampRise::OutletAboveFloor)
{
    static_assert(std::is_floating_point_v<Number>);
    if (rise == ExitRampRise::BasinDepth)
        return Number(s.basin.Depth) * Number(s.profile.ExitRampSlope);
    return (Number(s.profile.OutletElevation) - Number(s.basin.FloorElevation)) * Number(s.profile.ExitRampSlope);
}

template <class Number>
struct OutletStations {
    Number exitRampTop;  // top of the exit ramp, start of the outlet transition
    Number outletEnd;    // end of the outlet transition
};

// From the foot of the exit ramp, the end of the basin floor.
template <class Number>
OutletStations<Number> outletStations(const DesignState& s, Number basinEnd,
                                      ExitRampRise rise = ExitRampRise::OutletAboveFloor)
{
    const Number exitRampTop = basinEnd + exitRampRun<Number>(s, rise);
    return {exitRampTop, exitRampTop + Number(s.transitions.OutletLength)};
}

template <class Number>
struct BasinStations {
    Number basinStart;   // foot of the entry ramp
    Number basinEnd;     // foot of the exit ramp
    Number exitRampTop;
    Number outletEnd;
};

// From the top of the entry ramp.
template <class Number>
BasinStations<Number> basinStations(const DesignState& s, Number entryRampTop)
{
    const Number basinStart = entryRampTop + entryRampRun<Number>(s);
    const Number basinEnd = basinStart + Number(s.basin.Length);
    const OutletStations<Number> outlet = outletStations(s, basinEnd);
    return {basinStart, basinEnd, outlet.exitRampTop, outlet.outletEnd};
}

} // namespace torlena
