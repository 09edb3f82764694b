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

template <class Window>
QDialog* designWindow(Session& session)
{
    auto* window = new Window(session);
    window->setDrawingToolWindows(drawingTools);
    window->setDesignFileFormats(allDesignFileFormats());
    return window;
}

} // namespace

QDialog* createMainMenuWindow(const QString& formName, Session& session)
{
    if (formName == QLatin1String("Form10"))
        return designWindow<ChuteWindow>(session);
    if (formName == QLatin1String("Form1"))
        return designWindow<InclinedDropWindow>(session);
    if (formName == QLatin1String("Form16"))
        return designWindow<VerticalDropWindow>(session);
    if (formName == QLatin1String("Form14"))
        return new NormalCriticalWindow(session);
    if (formName == QLatin1String("Form15"))
        return new ConjugateDepthsWindow(session);
    return nullptr;
}

} // namespace torlena
