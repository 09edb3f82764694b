#pragma once
// Creates the modal windows that the main window opens: a structure's design window,
// handed the sheets and export windows that its drawing window opens, or one of the
// canal calculators.
#include "app/session.h"
#include "app/structure.h"

#include <variant>

class QDialog;

namespace torlena {

// The calculators of the menu "&Canal".
enum class CanalCalculator { NormalCritical, ConjugateDepths };

// A window the main window opens.
using MainMenuWindow = std::variant<Structure, CanalCalculator>;

// The windows have no owner: each is shown modally on its own.
QDialog* createMainMenuWindow(MainMenuWindow window, Session& session);

} // namespace torlena
