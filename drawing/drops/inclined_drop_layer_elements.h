#pragma once
// The inclined drop's filled and lined layers as element lists (water body, plan,
// concrete, linings, marks, profile lines): what the drawing window paints and the CAD
// export takes, moved to its stations.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena::drops {

LayerElements inclinedWaterBodyLayer(const DesignState& s);           // waterBody
LayerElements inclinedPlanLayer(const DesignState& s, double planAxisY); // planView
LayerElements inclinedBodyLayer(const DesignState& s);                // structureBody
LayerElements inclinedUpstreamLiningLayer(const DesignState& s);      // upstreamCanalLining
LayerElements inclinedDownstreamLiningLayer(const DesignState& s);    // downstreamCanalLining
LayerElements inclinedMarksLayer(const DesignState& s);               // breakPointMarks
LayerElements inclinedProfileLinesLayer(const DesignState& s, double planAxisY); // profileLines

} // namespace torlena::drops
