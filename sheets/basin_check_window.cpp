/*
 * Builds the modal basin check dialog for one structure and fills it once. The constructor lays
 * out a print/copy tool bar, a read-only table, a read-only verdict box and a close button, then
 * calls Form_Load. Form_Load computes the sheet through basinCheck and passes it to fillGrid and
 * the verdict box. fillGrid gives each column the larger of its twips width and its widest text,
 * then fixes the table and verdict box to that width, so the dialog's fixed-size layout fits
 * around them.
 */
#include "sheets/basin_check_window.h"

#include "app/print_copy_toolbar_ui.h"
#include "app/twips.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace torlena {

namespace {

// Pixels added to a text's measured width, so that a column's widest text is not cut at the cell
// edge.
constexpr int kCellMargin = 12;

// Header cells: rows 0 to 2 and the numbering column 0, which fillGrid paints in the palette's
// button colours.
bool isFixedCell(int row, int column)
{
    return row < 3 || column == 0;
}

} // namespace

QString basinCheckWindowName(Structure structure)
{
    // The vertical drop, and any value outside the listed cases, falls through to Form26.
    switch (structure) {
    case Structure::Chute: return QStringLiteral("Form13");
    case Structure::InclinedDrop: return QStringLiteral("Form7");
    case Structure::VerticalDrop: break;
    }
    return QStringLiteral("Form26");
}

// design_ is a reference into the session, so the session must outlive the window;
// showBasinCheck's stack-held dialog keeps to that.
BasinCheckWindow::BasinCheckWindow(Session& session, Structure structure, Messages& messages,
                                   QWidget* parent)
    : QDialog(parent), structure_(structure), design_(session.state.file)
{
    setObjectName(basinCheckWindowName(structure));
    setWindowTitle(QString::fromUtf8(kBasinCheckCaption));

    QToolBar* bar = addPrintCopyToolBar(this, 20, QStringLiteral("Copiar ventana activa al portapapeles"),
                                        PrintCopyPictures::Windows,
                                        [this](const QString& key) { Toolbar1_ButtonClick(key); });

    grid_ = new QTableWidget(kBasinCheckRows, kBasinCheckColumns, this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    // Rows 0 to 2 are the grid's own header rows and column 0 its fixed column.
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table to read: no current cell, no selection.
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setWordWrap(false);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each row is the font's line height plus 6 pixels; fillGrid sums these heights for the
    // table's fixed height.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    text1_->setFont(courier);
    text1_->setReadOnly(true);
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setFixedHeight(px(1695));

    command1_ = new QPushButton(QStringLiteral("&Cerrar"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAutoDefault(false);
    command1_->setFixedSize(px(1515), px(435));
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    pressFocusedButtonOnEnter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(grid_);
    layout->addWidget(text1_);
    auto* buttons_row = new QHBoxLayout;
    buttons_row->addStretch(1);
    buttons_row->addWidget(command1_);
    layout->addLayout(buttons_row);
    // The dialog takes the layout's size hint, so the fixed sizes set in fillGrid decide the
    // window's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load(session, messages);
}

void BasinCheckWindow::Form_Load(Session& session, Messages& messages)
{
    // The sheet is computed once per opening; the solver's messages go to `messages`.
    sheet_ = basinCheck(structure_, session.state, session.basinDesignParameters, messages);
    fillGrid();
    // The box shows one line per CR LF.
    text1_->setPlainText(qs(sheet_.verdict).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // This must follow fillGrid, so that the dialog fits the table's fixed size before it is
    // centred.
    adjustSize();
    centerOnScreen(this);
}

void BasinCheckWindow::fillGrid()
{
    const QColor fixedBack = palette().color(QPalette::Button);
    const QColor fixedText = palette().color(QPalette::ButtonText);
    for (int row = 0; row < kBasinCheckRows; ++row) {
        for (int column = 0; column < kBasinCheckColumns; ++column) {
            auto* item = new QTableWidgetItem(qs(sheet_.cell(row, column)));
            // Every column centred across, at the top of the cell.
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            if (isFixedCell(row, column)) {
                item->setBackground(fixedBack);
                item->setForeground(fixedText);
                // With only ItemIsEnabled set, header cells can be neither selected nor edited.
                item->setFlags(Qt::ItemIsEnabled);
            }
            grid_->setItem(row, column, item);
        }
    }
    // The widths of the table, widened where a text would be cut off.
    int gridWidth = 2 * grid_->frameWidth();
    for (int column = 0; column < kBasinCheckColumns; ++column) {
        // Example: a column whose twips width converts to 60 px but whose widest text measures 70
        // px becomes 82 px wide (70 + 12).
        int width = px(kBasinCheckColumnWidths[static_cast<size_t>(column)]);
        for (int row = 0; row < kBasinCheckRows; ++row)
            width = std::max(width, grid_->fontMetrics().horizontalAdvance(grid_->item(row, column)->text()) +
                                        kCellMargin);
        grid_->setColumnWidth(column, width);
        gridWidth += width;
    }
    int gridHeight = 2 * grid_->frameWidth();
    for (int row = 0; row < kBasinCheckRows; ++row)
        gridHeight += grid_->rowHeight(row);
    grid_->setFixedSize(gridWidth, gridHeight);
    // The verdict box takes the table's width, so both line up in the fixed-size layout.
    text1_->setFixedWidth(gridWidth);
}

void BasinCheckWindow::Toolbar1_ButtonClick(const QString& key)
{
    printOrCopyWindow(this, key, &design_);
}

void BasinCheckWindow::Command1_Click()
{
    close();
}

void showBasinCheck(QWidget* owner, Session& session, Structure structure, Messages& messages)
{
    BasinCheckWindow window(session, structure, messages, owner);
    // exec blocks until the dialog closes; the dialog is destroyed when this function returns.
    window.exec();
}

} // namespace torlena
