/*
 * Builds a fixed-size modal dialog from the BasinSheet that basinSheet computes for a type: a
 * print/copy tool bar along the top, the figure label, then each sheet label at its twip position
 * converted with px. The window grows taller when labels reach below it. The tool bar's callback
 * prints or copies through the design file held in design_.
 */
#include "basins/basin_sheet_window.h"

#include "app/common_widget.h"
#include "app/print_copy_toolbar_ui.h"
#include "app/twips.h"
#include "basins/basin_figures_ui.h"

#include <QLabel>
#include <QToolBar>

#include <algorithm>

namespace torlena {

BasinSheetWindow::BasinSheetWindow(Session& session, AppurtenanceType type, QWidget* parent)
    : QDialog(parent), design_(session.state.file)
{
    const BasinSheet sheet = basinSheet(type, session.state, session.basinDesignParameters, session.designAtBasinWidth);
    setObjectName(qs(sheet.windowName));
    setWindowTitle(qs(sheet.caption));
    setFixedSize(px(sheet.clientWidth), px(sheet.clientHeight));
    // The label places were laid out for a small 8-point sans-serif face.
    QFont small = font();
    // A 10-pixel face, so that the labels fit the places their twip coordinates give them.
    small.setPixelSize(10);
    setFont(small);

    QToolBar* bar = addPrintCopyToolBar(this, 16, QStringLiteral("Copiar Ventana al Portapapeles"),
                                        PrintCopyPictures::Pages,
                                        [this](const QString& key) { Toolbar1_ButtonClick(key); });
    // The tool bar's height equals the figure's top, so the figure starts directly under it.
    bar->setGeometry(0, 0, width(), px(kSheetFigureTop));

    auto* figure = new QLabel(this);
    figure->setObjectName(qs(sheet.figureName));
    figure->setPixmap(basinFigure(type, sheet));
    figure->setGeometry(px(kSheetFigureLeft), px(kSheetFigureTop), kSheetFigureWidth, kSheetFigureHeight);

    // Starts at the fixed height, so the loop can only make the window taller.
    int bottom = height();
    for (const SheetLabel& l : sheet.labels) {
        auto* label = new QLabel(qs(l.text), this);
        label->setObjectName(qs(l.name));
        label->move(px(l.left), px(l.top));
        if (l.white) {
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, Qt::white);
            label->setPalette(palette);
        }
        // A label with a width wraps its text and takes the height that width needs; one without
        // is sized to its text.
        if (l.width > 0) {
            label->setWordWrap(true);
            label->setFixedWidth(px(l.width));
            label->setFixedHeight(label->heightForWidth(px(l.width)));
        } else {
            label->adjustSize();
        }
        label->raise();
        // Each label's bottom edge plus a 60-twip margin; the largest of these, if beyond the
        // window, becomes the new height.
        bottom = std::max(bottom, label->geometry().bottom() + 1 + px(60));
    }
    // A note of several lines lengthens the sheet below its figure.
    if (bottom > height())
        setFixedSize(width(), bottom);
    centerOnScreen(this);
}

void BasinSheetWindow::Toolbar1_ButtonClick(const QString& key)
{
    printOrCopyWindow(this, key, &design_);
}

void showBasinTypeSheet(Session& session, std::optional<AppurtenanceType> type, QWidget* parent)
{
    if (!type)
        return;
    // Built on the stack and run with exec, which blocks until the sheet closes, so the reference
    // to the session's file outlives the dialog.
    BasinSheetWindow window(session, *type, parent);
    window.exec();
}

} // namespace torlena
