#pragma once
// What the drawing windows' tool bars open in the program: the structure's sheets and
// its CAD export window, each shown modally, without an owner, until it is closed.
#include "drawing/structures/drawing_window.h"

namespace torlena {

class ModalToolWindows : public DrawingToolWindows {
public:
    void crossSections(Session& session, Structure structure) override;
    void profileTable(Session& session) override;
    void trajectory(Session& session) override;
    void exportWindow(Session& session, Structure structure) override;
    void print(QWidget* window, const DesignFileState& design) override;
    void copy(QWidget* window) override;
};

} // namespace torlena
