#pragma once
// The example vertical drop as its window leaves it after Calcular, with floor blocks or
// without and aerated by lateral contraction or by pipes, with the end station its
// drawing window computes when it opens: what the export reads.
#include "app/session.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "drawing/drops/vertical_drop_drawing.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/layers.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <stdexcept>

namespace torlena::testing {

// A vertical drop typed in its boxes (Option1 without floor blocks).
inline Session calculatedVerticalDrop(const VerticalDropBoxes& boxes, bool pipes)
{
    Session session;
    if (pipes)
        session.verticalDropParameters.selectPipes();
    FakeMessages messages;
    if (vertical::CalculateVerticalDrop(boxes, session.verticalDropParameters, session.state, messages).end
        != vertical::CalculationEnd::Completed)
        throw std::logic_error("the example vertical drop does not calculate");
    session.state.profile.EndStation = kVerticalDropDrawing.endStation(session.state);
    return session;
}

inline Session calculatedVerticalDrop(bool floorBlocks, bool pipes)
{
    VerticalDropBoxes boxes = verticalDropExample();
    boxes.pool = floorBlocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
    return calculatedVerticalDrop(boxes, pipes);
}

} // namespace torlena::testing
