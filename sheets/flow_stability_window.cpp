/*
 * Builds the Form6 dialog: computes the stability table once from the session's design state and
 * shows it in a grid with two fixed header rows, with the Nv and M notes and a close button.
 */
#include "sheets/flow_stability_window.h"

#include "app/common_widget.h"
#include "sheets/flow_stability.h"
#include "sheets/sheet_grid_ui.h"

#include <QTableWidget>

namespace torlena {

FlowStabilityWindow::FlowStabilityWindow(Session& session, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(qs(kStabilityCaption));

    const SheetTable table = flowStabilityTable(session.state.Discharge, session.state.profile, session.state.control, session.state.chute);
    const std::vector<int> widths(std::begin(kStabilityColumnWidths), std::end(kStabilityColumnWidths));
    grid_ = makeSheetGrid(this, table, {kStabilityFixedRows, 0, widths, true});
    layOutTableSheet(this, grid_, {{"Label1", kVedernikovNote}, {"Label2", kMontuoriNote}}, "Command4",
                     session.state.file);
}

void showFlowStability(Session& session)
{
    // exec blocks until the window closes, and the stack object is then destroyed.
    FlowStabilityWindow window(session);
    window.exec();
}

} // namespace torlena
