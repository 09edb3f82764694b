#pragma once
// A chute as its window leaves it after Calcular and a click on a row of the basin grid,
// with the end station its drawing window computes when it opens: what the export reads.
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "drawing/chute/chute_drawing.h"
#include "drawing/frame/drawing_frame.h"
#include "tests/support/fake_messages.h"

#include <stdexcept>

namespace torlena::testing {

inline Session calculatedChute(const ChuteBoxes& boxes, int basinRow)
{
    Session session;
    FakeMessages messages;
    const ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    const ChuteOutcome out = calculateChute(boxes, session.basinDesignParameters, session.state, messages, shown);
    if (!out.completed() || !out.grid)
        throw std::logic_error("the example chute does not calculate");
    BasinGridContents grid = *out.grid;
    basinGridClick(grid, session.state.basin, session.state.jump, session.basinDesignParameters, basinRow, Structure::Chute);
    session.designAtBasinWidth = chuteAtBasinWidth(boxes, session.basinDesignParameters, shown);
    session.state.profile.EndStation = kChuteDrawing.endStation(session.state);
    return session;
}

} // namespace torlena::testing
