#pragma once
// The basin design parameters with every box holding its own name ("f1" .. "f11"), so a
// line of a design file shows which box it came from. The angle alone holds a number
// ("15.25", the ninth box): a design file that keeps it writes it as a number.
#include "app/parameters.h"

namespace torlena::testing {

inline BasinDesignParameters namedBasinDesignParameters()
{
    BasinDesignParameters f;
    f.lengthFactorRectangular = "f1";
    f.lengthFactorUsbrI = "f2";
    f.lengthFactorUsbrII = "f3";
    f.lengthFactorUsbrIII = "f4";
    f.freeboardUpstream = "f5";
    f.freeboardSlopingChannel = "f6";
    f.freeboardBasin = "f7";
    f.freeboardDownstream = "f8";
    f.transitionAngle = "15.25";
    f.lengthFactorTrapezoidal = "f10";
    f.minBlockHeight = "f11";
    return f;
}

} // namespace torlena::testing
