#include "design/frame/parameter_windows_ui.h"

#include "design/frame/chute_parameters_window.h"
#include "design/frame/vertical_parameters_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

namespace torlena {

namespace {

QPointer<ChuteParametersWindow> form2Window;
QPointer<VerticalParametersWindow> form25Window;

// Runs while the application object still exists, so the windows go before it.
void deleteParameterWindows()
{
    delete form2Window.data();
    delete form25Window.data();
}

template <class Window>
Window* instance(QPointer<Window>& window, Session& session)
{
    if (!window) {
        window = new Window;
        window->bind(session);
        window->Form_Load();
        qAddPostRoutine(deleteParameterWindows);
    } else {
        window->bind(session);
    }
    return window.data();
}

void showModally(ParameterWindow* window, QWidget* over)
{
    if (window->isVisible())
        return;
    // Kept above the design window without belonging to it: that window is destroyed
    // when it closes, this one never is.
    window->winId();
    QWindow* handle = window->windowHandle();
    if (handle && over && over->window()->windowHandle())
        handle->setTransientParent(over->window()->windowHandle());
    window->exec();
    if (handle)
        handle->setTransientParent(nullptr);
}

} // namespace

QDialog* form2Instance(Session& session)
{
    return instance(form2Window, session);
}

QDialog* form25Instance(Session& session)
{
    return instance(form25Window, session);
}

void showForm2(Session& session, QWidget* over)
{
    showModally(instance(form2Window, session), over);
}

void showForm25(Session& session, QWidget* over)
{
    showModally(instance(form25Window, session), over);
}

namespace {

// Whether a value the calculation reads differs once the window is hidden.
bool editForm2(Session& session, QWidget* over)
{
    const BasinDesignParameters before = session.basinDesignParameters;
    showForm2(session, over);
    return !sameCalculationInputs(before, session.basinDesignParameters);
}

bool editForm25(Session& session, QWidget* over)
{
    const VerticalDropParameters before = session.verticalDropParameters;
    showForm25(session, over);
    return !sameCalculationInputs(before, session.verticalDropParameters);
}

} // namespace

const ParameterWindowItem kBasinParametersItem{"Bordo Libre, Transición y Tanque Amortiguador", editForm2};
const ParameterWindowItem kPoolParametersItem{"Bordo Libre, Transición, Poza y Ventilación", editForm25};

} // namespace torlena
