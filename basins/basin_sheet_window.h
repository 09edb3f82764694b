#pragma once
// The dimension sheet of a basin type (Form22 "USBR - I", Form5 "USBR - II", Form21
// "USBR - III", Form23 SAF): a tool bar that prints or copies the window, the basin
// figure and the value labels over it, filled once when the window loads.
#include "app/session.h"
#include "basins/basin_sheets.h"

#include <QDialog>

#include <optional>

namespace torlena {

class BasinSheetWindow : public QDialog {
    Q_OBJECT
public:
    BasinSheetWindow(Session& session, AppurtenanceType type, QWidget* parent = nullptr);

    // "botonimprimir" prints the window, "botoncopiar" copies it; other keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);

private:
    const DesignFileState& design_; // the design's file, whose folder and name a print's PDF takes
};

// mntabla's showing: the sheet of the type that basinTypeSheetToShow chose, modally
// over `parent`; none shows nothing.
void showBasinTypeSheet(Session& session, std::optional<AppurtenanceType> type, QWidget* parent);

} // namespace torlena
