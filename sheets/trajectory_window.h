#pragma once
// Form8, "Trayectoria de la Rápida": the table of trajectory points and the drawing
// of the parabola with its rulers, made once from the shared design state when the
// window is built.
#include "app/session.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "drawing/frame/window_text_measures_ui.h"

#include <QDialog>

class QTableWidget;

namespace torlena {

class TrajectoryWindow : public QDialog {
    Q_OBJECT
public:
    explicit TrajectoryWindow(Session& session, QWidget* parent = nullptr);
    QTableWidget* Grid1() const { return grid_; }
    const PainterCanvas& P() const { return p_; }
    // "&Cerrar".
    void Command1_Click() { close(); }

private:
    WindowTextMeasures text_;
    PainterCanvas p_;
    PainterCanvas picture1_;
    PainterCanvas picture2_;
    QTableWidget* grid_ = nullptr;
};

// Shows the sheet modally, without an owner, and returns when it is closed.
void showTrajectory(Session& session);

} // namespace torlena
