/*
 * Builds the Grid1 table, keeping the session and chute flag it was created with.
 */
#include "design/basin_grid_widget.h"

namespace torlena {

BasinGridWidget::BasinGridWidget(Session& session, bool chute, QWidget* parent)
    : QTableWidget(parent), session_(session), chute_(chute)
{
    setObjectName(QStringLiteral("Grid1"));
    (void)chute_;
    (void)session_;
}

} // namespace torlena
