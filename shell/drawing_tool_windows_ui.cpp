/*
 * Each override passes its arguments unchanged to one free function of the sheets, the export or
 * the common widgets, and adds no state of its own.
 */
#include "shell/drawing_tool_windows_ui.h"

#include "app/common_widget.h"
#include "cadexport/export_window.h"
#include "sheets/cross_section_window.h"
#include "sheets/profile_table_window.h"
#include "sheets/trajectory_window.h"

namespace torlena {

void ModalToolWindows::crossSections(Session& session, Structure structure)
{
    // A null parent: the sheet gets no owner.
    CrossSectionWindow::showModal(session, structure, nullptr);
}

void ModalToolWindows::profileTable(Session& session)
{
    showProfileTable(session);
}

void ModalToolWindows::trajectory(Session& session)
{
    showTrajectory(session);
}

void ModalToolWindows::exportWindow(Session& session, Structure structure)
{
    // Form12, Form9 or Form18, modal and without an owner.
    showExportWindow(session, structure, nullptr);
}

void ModalToolWindows::print(QWidget* window, const DesignFileState& design)
{
    printWindow(window, &design);
}

void ModalToolWindows::copy(QWidget* window)
{
    copyWindow(window);
}

} // namespace torlena
