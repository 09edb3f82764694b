#include "sheets/flow_stability_window.h"

#include "app/common_widget.h"
#include "sheets/flow_stability.h"
#include "sheets/sheet_grid_ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace torlena {

FlowStabilityWindow::FlowStabilityWindow(Session& session, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(qs(kStabilityCaption));

    const SheetTable table = flowStabilityTable(session.state);
    const std::vector<int> widths(std::begin(kStabilityColumnWidths), std::end(kStabilityColumnWidths));
    grid_ = makeSheetGrid(this, table, {kStabilityFixedRows, 0, widths, true});
    showWholeGrid(grid_);

    auto* notes = new QVBoxLayout;
    for (const auto& [name, text] : {std::pair{"Label1", kVedernikovNote}, std::pair{"Label2", kMontuoriNote}}) {
        auto* label = new QLabel(qs(text), this);
        label->setObjectName(QLatin1String(name));
        notes->addWidget(label);
    }
    auto* command4 = new QPushButton(QStringLiteral("&Cerrar"), this);
    command4->setObjectName(QStringLiteral("Command4"));
    command4->setAutoDefault(false);
    command4->setFixedSize(1515 / 15, 435 / 15);
    connect(command4, &QPushButton::clicked, this, &FlowStabilityWindow::Command4_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(addSheetToolBar(this));
    layout->addWidget(grid_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(notes);
    bottom->addStretch(1);
    bottom->addWidget(command4);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centerOnScreen(this);
}

void showFlowStability(Session& session)
{
    FlowStabilityWindow window(session);
    window.exec();
}

} // namespace torlena
