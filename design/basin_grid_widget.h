#pragma once
#include "app/session.h"

#include <QTableWidget>

namespace torlena {

// Grid1: the feasibility grid of the six stilling-basin types in the chute window
// (chute = true) and the inclined-drop window. A click chooses a type.
class BasinGridWidget : public QTableWidget {
    Q_OBJECT
public:
    BasinGridWidget(Session& session, bool chute, QWidget* parent = nullptr);

signals:
    // A click in the grid enables (types 2 to 5) or greys the menu item mntabla.
    void tableMenuEnabled(bool enabled);

private:
    Session& session_;
    bool chute_;
};

} // namespace torlena
