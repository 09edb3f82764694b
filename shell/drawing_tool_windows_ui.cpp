#include "shell/drawing_tool_windows_ui.h"

#include "app/common_widget.h"
#include "cadexport/export_window.h"
#include "sheets/cross_section_window.h"
#include "sheets/profile_table_window.h"
#include "sheets/trajectory_window.h"

namespace torlena {

void ModalToolWindows::crossSections(Session& session, DrawingStructure structure)
{
    const SectionStructure sections = structure == DrawingStructure::Chute          ? SectionStructure::Chute
                                      : structure == DrawingStructure::InclinedDrop ? SectionStructure::InclinedDrop
                                                                                    : SectionStructure::VerticalDrop;
    CrossSectionWindow::showModal(session, sections, nullptr);
}

void ModalToolWindows::profileTable(Session& session)
{
    showProfileTable(session);
}

void ModalToolWindows::trajectory(Session& session)
{
    showTrajectory(session);
}

void ModalToolWindows::exportWindow(Session& session, DrawingStructure structure)
{
    // Form12, Form9 or Form18, modal and without an owner.
    const ExportKind kind = structure == DrawingStructure::Chute          ? ExportKind::Chute
                            : structure == DrawingStructure::InclinedDrop ? ExportKind::InclinedDrop
                                                                          : ExportKind::VerticalDrop;
    showExportWindow(session, kind, nullptr);
}

void ModalToolWindows::print(QWidget* window)
{
    printWindow(window);
}

void ModalToolWindows::copy(QWidget* window)
{
    copyWindow(window);
}

} // namespace torlena
