#pragma once
// Creates the modal windows that the main window opens, by their form name
// ("Form10", "Form1", "Form16", "Form14", "Form15"). Returns nullptr for a window
// that the program does not have yet.
#include "app/session.h"

#include <QString>

class QDialog;
class QWidget;

namespace torlena {

QDialog* createMainMenuWindow(const QString& formName, Session& session, QWidget* parent);

} // namespace torlena
