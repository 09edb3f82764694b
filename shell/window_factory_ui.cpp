#include "app/window_factory_ui.h"

#include "app/conjugate_depths_window.h"
#include "app/normal_critical_window.h"
#include "design/chute_window.h"
#include "design/inclined_drop_window.h"
#include "design/vertical_drop_window.h"

#include <QDialog>

namespace torlena {

QDialog* createMainMenuWindow(const QString& formName, Session& session)
{
    if (formName == QLatin1String("Form10"))
        return new ChuteWindow(session);
    if (formName == QLatin1String("Form1"))
        return new InclinedDropWindow(session);
    if (formName == QLatin1String("Form16"))
        return new VerticalDropWindow(session);
    if (formName == QLatin1String("Form14"))
        return new NormalCriticalWindow(session);
    if (formName == QLatin1String("Form15"))
        return new ConjugateDepthsWindow(session);
    return nullptr;
}

} // namespace torlena
