#pragma once
// The two parameter windows live for the whole run once shown: their buttons only
// hide them, so a value once edited stays until edited again. The values themselves
// are in the session's models (`Session::basinDesignParameters`, `Session::verticalDropParameters`), which every
// other window reads and writes; these windows are only the user's view of them.
#include "app/session.h"

class QDialog;
class QWidget;

namespace torlena {

// Shows Form2 (chute and inclined drop) modally over `over`; returns when it is hidden.
void showForm2(Session& session, QWidget* over);
// Shows Form25 (vertical drop) modally over `over`; returns when it is hidden.
void showForm25(Session& session, QWidget* over);

// A parameter window as the "Opciones" menu of a design window opens it.
struct ParameterWindowItem {
    const char* menuCaption;
    // Shows the window modally over `over`; true when a value that the calculation reads
    // changed.
    bool (*edit)(Session& session, QWidget* over);
};
extern const ParameterWindowItem kBasinParametersItem; // Form2
extern const ParameterWindowItem kPoolParametersItem;  // Form25

// The one Form2 / Form25 of the run: created hidden and centred at first use, bound
// to `session` and refreshed from its model; deleted only when the application ends.
QDialog* form2Instance(Session& session);
QDialog* form25Instance(Session& session);

} // namespace torlena
