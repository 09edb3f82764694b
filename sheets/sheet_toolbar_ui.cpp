/*
 * Creates the fixed Toolbar1 with a print button and a copy button, each action tagged with its
 * key. Every triggered action is routed to the caller's callback with that key.
 */
#include "sheets/sheet_toolbar_ui.h"

#include "app/frame_pictures_ui.h"

#include <QAction>
#include <QToolBar>

namespace torlena {

QToolBar* addSheetToolBar(QWidget* window, int iconSize, const QString& copyTip,
                          std::function<void(const QString&)> clicked)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setIconSize(QSize(iconSize, iconSize));
    struct Button {
        const char* key;
        QPixmap (*picture)(QSize);
        QString tip;
    };
    const Button buttons[] = {
        {"botonimprimir", &framepictures::printWindow, QStringLiteral("Imprimir ventana activa")},
        {"botoncopiar", &framepictures::copyWindow, copyTip},
    };
    for (const Button& b : buttons) {
        QAction* action = bar->addAction(QIcon(b.picture(QSize(iconSize, iconSize))), b.tip);
        action->setObjectName(QStringLiteral("Toolbar1_") + QLatin1String(b.key));
        // The key stored in the action's data is exactly what the callback receives.
        action->setData(QString::fromLatin1(b.key));
        action->setToolTip(b.tip);
    }
    QObject::connect(bar, &QToolBar::actionTriggered, window,
                     [clicked = std::move(clicked)](QAction* action) { clicked(action->data().toString()); });
    return bar;
}

} // namespace torlena
