/*
 * Builds the modal window for the hydraulic-profile table. The table is computed once, in the
 * constructor, from the session's state, then copied into a grid and laid out with its note and
 * close button.
 */
#include "sheets/profile_table_window.h"

#include "app/common_widget.h"
#include "sheets/profile_table.h"
#include "sheets/sheet_grid_ui.h"

#include <QTableWidget>

namespace torlena {

ProfileTableWindow::ProfileTableWindow(Session& session, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(qs(kProfileTableCaption));

    const SheetTable table = hydraulicProfileTable(session.state);
    // The first kProfileTableFixedRows rows take the header colours. There is no fixed column,
    // widths come from the texts, and row 0 is not merged.
    grid_ = makeSheetGrid(this, table, {kProfileTableFixedRows, 0, {}, false});
    layOutTableSheet(this, grid_, {{"Label1", kProfileTableNote}}, "Command4", session.state.file);
}

void showProfileTable(Session& session)
{
    ProfileTableWindow window(session);
    window.exec();
}

} // namespace torlena
