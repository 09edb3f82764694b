#pragma once
// Form6, "Estabilidad del flujo en el canal de la Rápida": the chute's flow-stability
// sheet for the design discharge, half and a fifth of it, computed once from the
// shared design state when the window is built.
#include "app/session.h"

#include <QDialog>

class QTableWidget;

namespace torlena {

class FlowStabilityWindow : public QDialog {
    Q_OBJECT
public:
    explicit FlowStabilityWindow(Session& session, QWidget* parent = nullptr);
    QTableWidget* Grid1() const { return grid_; }
    // "&Cerrar".
    void Command4_Click() { close(); }

private:
    QTableWidget* grid_ = nullptr;
};

// Shows the sheet modally, without an owner, and returns when it is closed.
void showFlowStability(Session& session);

} // namespace torlena
