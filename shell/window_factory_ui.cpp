/*
 * createMainMenuWindow visits the variant, and the type of the alternative it holds picks a
 * createWindow overload. Design windows go through designWindow, which hands each the one
 * file-scope ModalToolWindows and all design file formats before returning it. Calculators are
 * created bare.
 */
#include "shell/window_factory_ui.h"

#include "calculators/conjugate_depths_window.h"
#include "calculators/normal_critical_window.h"
#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/structures/design_file_formats.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "shell/drawing_tool_windows_ui.h"

#include <QDialog>

namespace torlena {

namespace {

// A design window's drawing window opens the sheets and the export through these.
ModalToolWindows drawingTools;

// Window must take a Session& and provide setDrawingToolWindows and setDesignFileFormats; the
// caller owns the returned window.
template <class Window>
QDialog* designWindow(Session& session)
{
    auto* window = new Window(session);
    window->setDrawingToolWindows(drawingTools);
    window->setDesignFileFormats(allDesignFileFormats());
    return window;
}

QDialog* createWindow(Structure structure, Session& session)
{
    switch (structure) {
    case Structure::Chute: return designWindow<ChuteWindow>(session);
    case Structure::InclinedDrop: return designWindow<InclinedDropWindow>(session);
    case Structure::VerticalDrop: return designWindow<VerticalDropWindow>(session);
    }
    return nullptr;
}

QDialog* createWindow(CanalCalculator calculator, Session& session)
{
    switch (calculator) {
    case CanalCalculator::NormalCritical: return new NormalCriticalWindow(session);
    case CanalCalculator::ConjugateDepths: return new ConjugateDepthsWindow(session);
    }
    return nullptr;
}

} // namespace

QDialog* createMainMenuWindow(MainMenuWindow window, Session& session)
{
    // The generic lambda's parameter has the held type, Structure or CanalCalculator.
    return std::visit([&](auto which) { return createWindow(which, session); }, window);
}

} // namespace torlena
