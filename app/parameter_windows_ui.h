#pragma once
// The two parameter windows live for the whole run once shown: their buttons only
// hide them, so a value once edited stays until edited again.
#include "app/session.h"

class QWidget;

namespace torlena {

// Shows Form2 (chute and inclined drop) modally over `over`; returns when it is hidden.
void showForm2(Session& session, QWidget* over);
// Shows Form25 (vertical drop) modally over `over`; returns when it is hidden.
void showForm25(Session& session, QWidget* over);

} // namespace torlena
