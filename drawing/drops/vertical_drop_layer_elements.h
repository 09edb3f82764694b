#pragma once
// The vertical drop's filled and lined layers as element lists (water body, plan,
// concrete, linings, marks with the aeration pipe, profile lines, floor blocks): what
// the drawing window paints and the CAD export takes, moved to its stations.
#include "app/design_state.h"
#include "basins/floor_blocks.h"
#include "drawing/frame/shapes.h"

namespace torlena::drops {

LayerElements verticalWaterBodyLayer(const DesignState& s);                       // waterBody
LayerElements verticalPlanLayer(const DesignState& s, double planAxisY);          // planView
LayerElements verticalBodyLayer(const DesignState& s);                            // structureBody
LayerElements verticalUpstreamLiningLayer(const DesignState& s);                  // upstreamCanalLining
LayerElements verticalDownstreamLiningLayer(const DesignState& s);                // downstreamCanalLining
LayerElements verticalMarksLayer(const DesignState& s);                           // breakPointMarks
LayerElements verticalProfileLinesLayer(const DesignState& s, double planAxisY);  // profileLines

// The drawing window's layer for a basin with obstacles (PoolBasin::FloorBlocks; nothing
// for the plain pool): fill colour palette 7, solid; then the row's section as a filled polygon
// outlined with the picture's pen and each block as a box in palette colour 7 from its
// downstream upper corner (x0 + 0.4·yc, yHi) to (x0, yLo). Without a row the list ends
// after the fill settings, the three values stored as floorBlocksForDrawing says.
LayerElements floorBlocksLayer(const ProfileState& profile, const ControlSectionState& control, const BasinState& basin,
                               const VerticalDropState& verticalDrop,
                               const VerticalDropParameters& verticalDropParameters, double planAxisY,
                               FloorBlockValues& values);

} // namespace torlena::drops
