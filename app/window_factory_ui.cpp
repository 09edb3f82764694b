/*
 * Every form name is answered with nullptr; the session and the parent go unused.
 */
#include "app/window_factory_ui.h"

#include <QDialog>

namespace torlena {

QDialog* createMainMenuWindow(const QString& formName, Session& session, QWidget* parent)
{
    (void)session;
    (void)parent;
    (void)formName;
    return nullptr;
}

} // namespace torlena
