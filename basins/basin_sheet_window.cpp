#include "basins/basin_sheet_window.h"

#include "app/common_widget.h"
#include "app/pictures_ui.h"
#include "basins/basin_figures_ui.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

namespace torlena {

namespace {

int pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

} // namespace

BasinSheetWindow::BasinSheetWindow(Session& session, AppurtenanceType type, QWidget* parent) : QDialog(parent)
{
    const BasinSheet sheet = basinSheet(type, session.state, session.form2);
    setObjectName(qs(sheet.windowName));
    setWindowTitle(qs(sheet.caption));
    setFixedSize(pixels(sheet.clientWidth), pixels(sheet.clientHeight));
    // The label places were laid out for a small 8-point sans-serif face.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setIconSize(QSize(16, 16));
    const struct {
        const char* key;
        const char* tip;
        QIcon icon;
    } buttons[] = {{"botonimprimir", "Imprimir ventana activa", pictures::printer()},
                   {"botoncopiar", "Copiar Ventana al Portapapeles", pictures::copyPages()}};
    for (const auto& b : buttons) {
        QAction* action = bar->addAction(b.icon, QString::fromUtf8(b.tip));
        action->setObjectName(QStringLiteral("Toolbar1_") + QLatin1String(b.key));
        action->setData(QString::fromLatin1(b.key));
        action->setToolTip(QString::fromUtf8(b.tip));
    }
    connect(bar, &QToolBar::actionTriggered, this,
            [this](QAction* action) { Toolbar1_ButtonClick(action->data().toString()); });
    bar->setGeometry(0, 0, width(), pixels(kSheetFigureTop));

    auto* figure = new QLabel(this);
    figure->setObjectName(qs(sheet.figureName));
    figure->setPixmap(basinFigure(type, sheet));
    figure->setGeometry(pixels(kSheetFigureLeft), pixels(kSheetFigureTop), kSheetFigureWidth, kSheetFigureHeight);

    for (const SheetLabel& l : sheet.labels) {
        auto* label = new QLabel(qs(l.text), this);
        label->setObjectName(qs(l.name));
        label->move(pixels(l.left), pixels(l.top));
        if (l.white) {
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, Qt::white);
            label->setPalette(palette);
        }
        label->adjustSize();
        label->raise();
    }
    centerOnScreen(this);
}

void BasinSheetWindow::Toolbar1_ButtonClick(const QString& key)
{
    printOrCopyWindow(this, key);
}

void showBasinTypeSheet(Session& session, BasinTypeSheet sheet, QWidget* parent)
{
    AppurtenanceType type;
    switch (sheet) {
    case BasinTypeSheet::UsbrI:
        type = AppurtenanceType::UsbrI;
        break;
    case BasinTypeSheet::UsbrII:
        type = AppurtenanceType::UsbrII;
        break;
    case BasinTypeSheet::UsbrIII:
        type = AppurtenanceType::UsbrIII;
        break;
    case BasinTypeSheet::Saf:
        type = AppurtenanceType::Saf;
        break;
    case BasinTypeSheet::None:
    default:
        return;
    }
    BasinSheetWindow window(session, type, parent);
    window.exec();
}

} // namespace torlena
