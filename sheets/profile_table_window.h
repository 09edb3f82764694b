#pragma once
// Form11, "Perfil Hidráulico de la Rápida": the chute's hydraulic-profile table,
// computed once from the shared design state when the window is built.
#include "app/session.h"

#include <QDialog>

class QTableWidget;

namespace torlena {

class ProfileTableWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProfileTableWindow(Session& session, QWidget* parent = nullptr);
    QTableWidget* Grid1() const { return grid_; }
    // "&Cerrar".
    void Command4_Click() { close(); }

private:
    QTableWidget* grid_ = nullptr;
};

// Shows the table modally, without an owner, and returns when it is closed.
void showProfileTable(Session& session);

} // namespace torlena
