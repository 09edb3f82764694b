/*
 * Fills the upstream canal from its four boxes and then its normal depth, each in its own
 * skipOnFailure step, so a failing step keeps that field's old value and makes the result false.
 */
#include "design/frame/canal_preview.h"

#include "app/numtext.h"
#include "hydraulics/hydraulics.h"

namespace torlena {

bool readUpstreamCanal(const CanalColumn& boxes, float discharge, UpstreamCanalState& upstream)
{
    bool ok = skipOnFailure([&] { upstream.BottomWidth = single(Val(boxes.width)); });
    ok &= skipOnFailure([&] { upstream.SideSlope = single(Val(boxes.sideSlope)); });
    ok &= skipOnFailure([&] { upstream.ManningN = single(Val(boxes.manningN)); });
    ok &= skipOnFailure([&] { upstream.BedSlope = single(Val(boxes.bedSlope)); });
    // The depth is solved from whatever the four fields now hold, including old values where their
    // own step failed.
    ok &= skipOnFailure([&] {
        upstream.NormalDepth =
            SolveNormalDepth(discharge, upstream.BottomWidth, upstream.SideSlope, upstream.ManningN, upstream.BedSlope);
    });
    return ok;
}

} // namespace torlena
