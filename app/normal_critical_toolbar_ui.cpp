/*
 * Builds the two-button print and copy tool bar as a free function. The icons are painted at run
 * time, and each action carries its key as data. No handler is connected here: the caller wires
 * actionTriggered and lays out the bar.
 */
#include "app/normal_critical_toolbar_ui.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

#include <functional>

namespace torlena {

namespace {

// A transparent 24×24 pixmap, matching the bar's icon size, painted by the given callback with
// antialiasing.
QIcon drawnIcon(const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return QIcon(pm);
}

QIcon printerIcon()
{
    return drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 2.5, 9, 8));      // sheet going in
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2); // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 15.5, 11, 6));    // printed sheet
        p.setPen(QColor(40, 160, 40));
        p.drawPoint(QPointF(18.5, 12.5));
    });
}

QIcon copyIcon()
{
    return drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(QRectF(3.5, 2.5, 11, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, 7.5, 11, 14));
        p.setPen(QColor(110, 110, 110));
        // Three text lines at y = 11.5, 14.5 and 17.5 on the front sheet.
        for (double y = 11.5; y < 20; y += 3)
            p.drawLine(QPointF(11.5, y), QPointF(18.5, y));
    });
}

} // namespace

// The bar is parented to window, so it is deleted with it.
QToolBar* createCalculatorToolBar(QWidget* window)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setIconSize(QSize(24, 24));
    struct Button {
        const char* key;
        QString tip;
        QIcon icon;
    };
    const Button buttons[] = {
        {"botonimprimir", QStringLiteral("Imprimir ventana activa"), printerIcon()},
        {"botoncopiar", QStringLiteral("Copiar ventana activa al portapapeles"), copyIcon()},
    };
    for (const Button& b : buttons) {
        QAction* action = bar->addAction(b.icon, b.tip);
        action->setObjectName(QStringLiteral("Toolbar1_") + QLatin1String(b.key));
        // The data is the bare key that the window's handler receives.
        action->setData(QString::fromLatin1(b.key));
        action->setToolTip(b.tip);
    }
    return bar;
}

} // namespace torlena
