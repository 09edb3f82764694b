/*
 * Both functions return at once, leaving the session and widget unused.
 */
#include "app/parameter_windows_ui.h"

namespace torlena {

void showForm2(Session& session, QWidget* over)
{
    (void)session;
    (void)over;
}

void showForm25(Session& session, QWidget* over)
{
    (void)session;
    (void)over;
}

} // namespace torlena
