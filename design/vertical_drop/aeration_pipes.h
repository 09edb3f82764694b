#pragma once
// Aeration pipes under the nappe of a vertical drop: the air demand of the nappe,
// the diameter of one pipe that would carry it with the allowed head loss, and the
// number of pipes of the commercial diameter chosen in the parameter window.
#include "app/design_state.h"
#include "app/parameters.h"

namespace torlena {

// Reads Discharge, the upstream canal (bottom width, side slope, normal depth),
// basin.Width and verticalDrop.PoolDepth; rewrites upstream.Velocity; takes the pipe length,
// nominal diameter (inches) and material from the parameter texts into
// verticalDrop.VentPipeLength, verticalDrop.VentPipeDiameter (metres) and verticalDrop.VentPipeMaterial; writes
// verticalDrop.VentPipeCount. Throws CalcError at the first failing step.
void sizeVentPipes(float discharge, UpstreamCanalState& upstream, const BasinState& basin, VerticalDropState& drop,
                   const VerticalDropParameters& verticalDropParameters);

// Number of pipes for a required-to-commercial area ratio: the ratio stored in
// single precision, rounded half to even, plus one, so there is always a pipe.
float VentPipeCountFromAreaRatio(double areaRatio);

} // namespace torlena
