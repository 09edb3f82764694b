/*
 * Builds a fixed tool bar with a print button and a copy button. Each button's action carries its
 * key as its object name. When the tool bar reports a triggered action, it passes that name to the
 * caller's callback. The look picks fixed 24 × 24 icons for Pages, or icons drawn to the tool
 * bar's icon size for Windows.
 */
#include "app/print_copy_toolbar_ui.h"

#include "app/pictures_ui.h"

#include <QAction>
#include <QToolBar>

namespace torlena {

QToolBar* addPrintCopyToolBar(QWidget* window, int iconSize, const QString& copyTip, PrintCopyPictures look,
                              std::function<void(const QString&)> clicked)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    const QSize size(iconSize, iconSize);
    bar->setIconSize(size);
    const bool pages = look == PrintCopyPictures::Pages;
    const struct {
        const char* key;
        QIcon icon;
        QString tip;
    } buttons[] = {
        {"botonimprimir", pages ? pictures::printer() : QIcon(pictures::printWindow(size)),
         QStringLiteral("Imprimir ventana activa")},
        {"botoncopiar", pages ? pictures::copyPages() : QIcon(pictures::copyWindow(size)), copyTip},
    };
    // Print is added before copy, so it shows first.
    for (const auto& b : buttons) {
        QAction* action = bar->addAction(b.icon, b.tip);
        action->setObjectName(QLatin1String(b.key));
        action->setToolTip(b.tip);
    }
    // Giving window as the context removes the connection when the window is destroyed; the
    // callback is moved into the lambda, which owns it from then on.
    QObject::connect(bar, &QToolBar::actionTriggered, window,
                     [clicked = std::move(clicked)](QAction* action) { clicked(action->objectName()); });
    return bar;
}

} // namespace torlena
