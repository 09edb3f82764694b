#pragma once
// The inclined drop's concrete in the longitudinal section: the body of the drop and
// the two canal linings, each one closed polygon (its first vertex repeated last) whose
// top edge follows the bed lines, so that it closes the water body from below.
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/shapes.h"

namespace torlena::drops {

// Thicknesses of the slabs and linings laid off vertically or horizontally.
struct ConcreteOffsets {
    double dB = 0; // control-section slab, 0.15 normal to its floor
    double dD = 0; // outlet-transition slab, 0.15 normal to its bed
    double dU = 0; // upstream lining, 0.1 normal to the bed
    double dL = 0; // downstream lining, 0.1 normal to the bed
};
ConcreteOffsets concreteOffsets(const InclinedDropGeometry& g);

// The bottom of the 0.25-m key under the end of the outlet transition: below the bed
// under the key's upstream face (the drawing), or level with the bed at the outlet end
// (the CAD export), which differ by 0.15 times the downstream slope.
enum class OutletKeyBottom { BelowBedAtKeyFace, BelowBedAtEnd };

// structureBody: 39 vertices from the outlet end back along the top and forward along the
// underside. Fails for an entry-ramp slope of 0 (the ramp-toe mitre).
std::vector<WorldPoint> inclinedDropBody(const InclinedDropGeometry& g,
                                         OutletKeyBottom keyBottom = OutletKeyBottom::BelowBedAtKeyFace);
// upstreamCanalLining: 7 vertices, the lining of the sill face and the upstream canal. Fails for a
// sill slope of 0 or a sill face parallel to the bed.
std::vector<WorldPoint> upstreamLining(const InclinedDropGeometry& g);
// downstreamCanalLining: 5 vertices, the lining of the 5 m of downstream canal.
std::vector<WorldPoint> downstreamLining(const InclinedDropGeometry& g);

} // namespace torlena::drops
