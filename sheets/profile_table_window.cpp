#include "sheets/profile_table_window.h"

#include "app/common_widget.h"
#include "sheets/profile_table.h"
#include "sheets/sheet_grid_ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace torlena {

ProfileTableWindow::ProfileTableWindow(Session& session, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(qs(kProfileTableCaption));

    const SheetTable table = hydraulicProfileTable(session.state);
    grid_ = makeSheetGrid(this, table, {kProfileTableFixedRows, 0, {}, false});
    showWholeGrid(grid_);

    auto* label1 = new QLabel(qs(kProfileTableNote), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* command4 = new QPushButton(QStringLiteral("&Cerrar"), this);
    command4->setObjectName(QStringLiteral("Command4"));
    command4->setAutoDefault(false);
    command4->setFixedSize(1515 / 15, 435 / 15);
    connect(command4, &QPushButton::clicked, this, &ProfileTableWindow::Command4_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(addSheetToolBar(this));
    layout->addWidget(grid_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(label1, 0, Qt::AlignTop);
    bottom->addStretch(1);
    bottom->addWidget(command4);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centerOnScreen(this);
}

void showProfileTable(Session& session)
{
    ProfileTableWindow window(session);
    window.exec();
}

} // namespace torlena
