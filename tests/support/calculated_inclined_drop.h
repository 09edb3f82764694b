#pragma once
// An inclined drop as its window leaves it after Calcular and a click on a row of the
// basin grid, with the end station its drawing window computes when it opens: what the
// export reads. The row is chosen before Calcular too, as the supercritical mode needs.
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "drawing/drops/inclined_drop_drawing.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/layers.h"
#include "tests/support/fake_messages.h"

#include <deque>
#include <stdexcept>
#include <utility>

namespace torlena::testing {

// A design set by hand as the drawing window leaves it for the export: with its end station.
inline Session inclinedDropExportSession(const DesignState& state)
{
    Session session;
    session.state = state;
    session.state.profile.EndStation = kInclinedDropDrawing.endStation(session.state);
    return session;
}

// `answers` are the user's to the calculation's questions (Yes to a drop of more than 4.5 m).
inline Session calculatedInclinedDrop(const InclinedDropBoxes& boxes, bool supercriticalMode, int basinRow,
                                      std::deque<bool> answers = {})
{
    Session session;
    session.state.basin.Type.grid = gridBasinAtRow(basinRow);
    FakeMessages messages;
    messages.answers = std::move(answers);
    const inclined::InclinedDropOutcome out = inclined::calculateInclinedDrop(
        boxes, session.basinDesignParameters, supercriticalMode, session.state, messages, inclined::InclinedDropDisplay{});
    if (!out.completed)
        throw std::logic_error("the example inclined drop does not calculate");
    BasinGridContents grid = out.display.grid;
    basinGridClick(grid, session.state.basin, session.state.jump, session.basinDesignParameters, basinRow, Structure::InclinedDrop);
    session.designAtBasinWidth = inclined::inclinedDropAtBasinWidth(boxes, session.basinDesignParameters, supercriticalMode);
    session.state.profile.EndStation = kInclinedDropDrawing.endStation(session.state);
    return session;
}

} // namespace torlena::testing
