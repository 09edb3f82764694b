#pragma once
// Creates the modal windows that the main window opens, by their form name
// ("Form10", "Form1", "Form16", "Form14", "Form15"), and hands the design windows the
// sheets and export windows that their drawing windows open. Returns nullptr for a
// window that the program does not have yet.
#include "app/session.h"

#include <QString>

class QDialog;

namespace torlena {

// The windows have no owner: each is shown modally on its own.
QDialog* createMainMenuWindow(const QString& formName, Session& session);

} // namespace torlena
